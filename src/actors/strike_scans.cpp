// The searches of a room's arrows, fireballs and bombs for the first solid object each hits,
// taken up where they stopped during one team tick, and kept in step with the room's list as
// the object pass erases from it and the script steps append to it.
#include "actors/strike_scans.h"

#include <cassert>
#include <cstddef>

#include "actors/contacts.h"
#include "world/map.h"
#include "world/room.h"
#include "world/room_object.h"

void StrikeScans::begin(const Map& map) {
    row_start_.clear();
    std::size_t room_count = 0;
    for (const std::vector<Room>& row : map.rooms) {
        row_start_.push_back(room_count);
        room_count += row.size();
    }
    row_start_.push_back(room_count);
    rooms_.resize(room_count);
    forget();
}

void StrikeScans::forget() {
    for (RoomScans& room : rooms_) room.fresh = false;
}

StrikeScans::RoomScans& StrikeScans::roomAt(int col, int row) {
    assert(row >= 0 && static_cast<std::size_t>(row) + 1 < row_start_.size() &&
           "the room's row is a row of the map given to begin");
    const std::size_t index = row_start_[row] + static_cast<std::size_t>(col);
    assert(col >= 0 && index < row_start_[row + 1] &&
           "the room's column is a column of its row of the map given to begin");
    return rooms_[index];
}

std::size_t StrikeScans::firstHit(int col, int row, const std::vector<RoomObject>& objects,
                                  std::size_t index) {
    if (plain) return firstSolidHit(objects, index, 0, OwnQuad::tested);
    RoomScans& room = roomAt(col, row);
    if (!room.fresh) {
        room.starts.clear();
        room.fresh = true;
    }
    assert(room.starts.size() <= objects.size() &&
           "a room's list only grows at its end between the erasures that erase reports");
    // Every object of a fresh room, and every one appended since the last search, from the top.
    if (room.starts.size() < objects.size()) room.starts.resize(objects.size(), 0);
    std::size_t& start = room.starts[index];
    start = firstSolidHit(objects, index, start, OwnQuad::passed_over);
    return start;
}

void StrikeScans::erase(int col, int row, std::size_t index) {
    if (plain) return;
    RoomScans& room = roomAt(col, row);
    if (!room.fresh) return;
    std::vector<std::size_t>& starts = room.starts;
    if (index < starts.size()) starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(index));
    for (std::size_t& start : starts) {
        if (start > index) --start;
    }
}
