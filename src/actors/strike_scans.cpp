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

namespace {

// Whether the two quads are equal. A mover never hits a target of its own quad: every touch
// point lies a reach beyond one of the mover's edges, so outside an equal quad (rounding never
// brings it back in). Arrows shot or bombs thrown from one spot share a quad.
bool sameQuad(const RoomObject& a, const RoomObject& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// The first object at index from or later, other than the mover at index, that is solid and
// alive and that the mover hits; objects.size() when there is none.
std::size_t firstSolidHitFrom(const std::vector<RoomObject>& objects, std::size_t index,
                              std::size_t from) {
    const RoomObject& mover = objects[index];
    for (std::size_t k = from; k < objects.size(); ++k) {
        const RoomObject& target = objects[k];
        if (k == index || target.solid != 1 || target.alive != 1) continue;
        if (sameQuad(mover, target)) continue;
        if (objectHitsObject(mover, target)) return k;
    }
    return objects.size();
}

// The same search as it is defined: every other object of the list in turn, from the top.
std::size_t plainFirstSolidHit(const std::vector<RoomObject>& objects, std::size_t index) {
    const RoomObject& mover = objects[index];
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const RoomObject& target = objects[k];
        if (k == index || target.solid != 1 || target.alive != 1) continue;
        if (objectHitsObject(mover, target)) return k;
    }
    return objects.size();
}

}  // namespace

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
    if (plain) return plainFirstSolidHit(objects, index);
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
    start = firstSolidHitFrom(objects, index, start);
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
