// The grid of the links' quads during one team tick: made from the teams, queried by the link
// pass of every turn, and moved along with each link after its turn.
#include "actors/link_grid.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "actors/contacts.h"
#include "core/game.h"
#include "world/map.h"

namespace {

// Square cells over the area of a room where links stand: the movement limits, the door
// arrivals and the largest quads all lie within -512 to 512 on both axes.
constexpr double area_low = -512;
constexpr double cell_side = 128;
constexpr int cells_across = 8;
constexpr uint32_t outside_cell = cells_across * cells_across;  // every quad beyond the area
constexpr std::size_t cells_per_room = outside_cell + 1;

// The column (or row) of the cell that holds coordinate v, or -1 outside the area (NaN too).
int cellAlong(double v) {
    const double offset = (v - area_low) / cell_side;
    if (!(offset >= 0 && offset < cells_across)) return -1;
    return static_cast<int>(offset);
}

// The column (or row) of the cell that holds v, pulled into the area.
int cellAlongWithin(double v) {
    const double offset = (v - area_low) / cell_side;
    if (!(offset >= 0)) return 0;
    if (!(offset < cells_across)) return cells_across - 1;
    return static_cast<int>(offset);
}

// More than the rounding of a top edge to single precision at coordinates of that magnitude,
// so that the range of a query holds every quad that the facing test can find.
double roundingMargin(double magnitude) { return 1 + magnitude * 1e-5; }

}  // namespace

// Quads are the same when their bits are: a quad is always found again under its own bits.
bool LinkGrid::Quad::operator==(const Quad& other) const {
    static_assert(sizeof(Quad) == 4 * sizeof(float), "a quad is four floats without padding");
    return std::memcmp(this, &other, sizeof(Quad)) == 0;
}

void LinkGrid::rebuild(const Map& map, const Team* teams) {
    for (std::size_t room = 0; room < occupied_.size(); ++room) {
        if (occupied_[room] == 0) continue;
        for (std::vector<Crowd>& cell : rooms_[room]) cell.clear();
        occupied_[room] = 0;
    }
    row_start_.clear();
    row_size_.clear();
    std::size_t room_count = 0;
    for (const std::vector<Room>& row : map.rooms) {
        row_start_.push_back(room_count);
        row_size_.push_back(row.size());
        room_count += row.size();
    }
    rooms_.resize(room_count);
    occupied_.resize(room_count, 0);
    widest_ = 0;
    tallest_ = 0;
    places_.resize(team_count);
    for (int t = 0; t < team_count; ++t) {
        const std::vector<Link>& links = teams[t].links;
        places_[t].resize(links.size());
        for (std::size_t i = 0; i < links.size(); ++i) place(places_[t][i], links[i]);
    }
}

int32_t LinkGrid::roomIndex(const Link& link) const {
    if (link.room_row >= row_start_.size() || link.room_col >= row_size_[link.room_row]) {
        return -1;
    }
    return static_cast<int32_t>(row_start_[link.room_row] + link.room_col);
}

// Counts a live link in the cell of its quad's corner; a dead link, or one outside the map's
// rooms, is not counted.
void LinkGrid::place(Place& spot, const Link& link) {
    spot = Place{};
    if (link.alive == 0) return;
    const int32_t room = roomIndex(link);
    if (room < 0) return;
    const int col = cellAlong(link.x);
    const int row = cellAlong(link.y);
    spot.room = room;
    spot.cell = col < 0 || row < 0 ? outside_cell : static_cast<uint32_t>(row * cells_across + col);
    spot.quad = Quad{link.x, link.y, link.width, link.height};
    widest_ = std::max(widest_, link.width);
    tallest_ = std::max(tallest_, link.height);
    RoomCells& cells = rooms_[static_cast<std::size_t>(room)];
    if (cells.empty()) cells.resize(cells_per_room);
    occupied_[static_cast<std::size_t>(room)] = 1;
    std::vector<Crowd>& cell = cells[spot.cell];
    for (Crowd& crowd : cell) {
        if (crowd.quad == spot.quad) {
            ++crowd.count;
            return;
        }
    }
    cell.push_back(Crowd{spot.quad, 1});
}

void LinkGrid::remove(const Place& spot) {
    if (spot.room < 0) return;
    std::vector<Crowd>& cell = rooms_[static_cast<std::size_t>(spot.room)][spot.cell];
    for (Crowd& crowd : cell) {
        if (!(crowd.quad == spot.quad)) continue;
        if (--crowd.count == 0) {
            crowd = cell.back();
            cell.pop_back();
        }
        return;
    }
    assert(false && "a counted link's quad is in the cell it was counted in");
}

void LinkGrid::follow(int t, std::size_t i, const Link& link) {
    Place& own = places_[t][i];
    const Quad now{link.x, link.y, link.width, link.height};
    if (link.alive != 0 && own.room == roomIndex(link) && own.quad == now) return;
    remove(own);
    place(own, link);
}

void LinkGrid::erase(int t, std::size_t i) {
    std::vector<Place>& places = places_[t];
    remove(places[i]);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
}

// Whether the link faces a quad of the cell; its own quad counts only when another link
// shares it.
bool LinkGrid::facesCrowdIn(const std::vector<Crowd>& cell, const Link& link,
                            const Place& own) const {
    for (const Crowd& crowd : cell) {
        if (crowd.count == 1 && crowd.quad == own.quad) continue;
        const Quad& q = crowd.quad;
        if (facesQuad(link, q.x, q.y, q.width, q.height)) return true;
    }
    return false;
}

// The facing test can hold only for a quad that overlaps the link's own box grown by the
// reach: its corner then lies below the box's right and top edges and above its left and
// bottom edges less the quad's size, which is at most the widest and tallest quad counted.
bool LinkGrid::facesOtherLink(int t, std::size_t i, const Link& link) const {
    const Place& own = places_[t][i];
    if (own.room < 0) return false;
    const RoomCells& cells = rooms_[static_cast<std::size_t>(own.room)];
    const double x = link.x;
    const double y = link.y;
    assert(own.quad == (Quad{link.x, link.y, link.width, link.height}) &&
           "the link is queried as the grid placed it");
    const double x_margin = facing_reach + roundingMargin(std::abs(x) + widest_);
    const double y_margin = facing_reach + roundingMargin(std::abs(y) + tallest_);
    const int col_low = cellAlongWithin(x - widest_ - x_margin);
    const int col_high = cellAlongWithin(x + actor_box_width + x_margin);
    const int row_low = cellAlongWithin(y - tallest_ - y_margin);
    const int row_high = cellAlongWithin(y + actor_box_height_vs_link + y_margin);
    for (int row = row_low; row <= row_high; ++row) {
        for (int col = col_low; col <= col_high; ++col) {
            if (facesCrowdIn(cells[static_cast<std::size_t>(row * cells_across + col)], link,
                             own)) {
                return true;
            }
        }
    }
    return facesCrowdIn(cells[outside_cell], link, own);
}
