// Where the live links of the four teams stand during one team tick, room by room, so that the
// link pass of a turn tests only the links that stand near the link whose turn it is.
//
// A link changes only in its own turn: nothing in another link's turn moves it, resizes it,
// takes it to another room or kills it. So the grid is made anew from the teams at the start
// of every tick and follows each link after its turn, and every turn sees the other links
// exactly as they stand at that moment. Links that share one quad (every link of a team starts
// on one spot) are kept once, with their number, so a crowd on one spot costs one test. The
// grid keeps its memory from one tick to the next; nothing else of it outlives the tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Link;
class Map;
struct Team;

class LinkGrid {
public:
    // Holds the live links of the teams (team_count of them) that stand in rooms of the map,
    // as they stand now, and nothing else.
    void rebuild(const Map& map, const Team* teams);

    // Whether the link at index i of team t, which has not changed since the grid last placed
    // it, faces another live link of its room (facesLink).
    bool facesOtherLink(int t, std::size_t i, const Link& link) const;
    // After the turn of the link at index i of team t: counted where it stands now, or not at
    // all once it is dead.
    void follow(int t, std::size_t i, const Link& link);
    // The link at index i of team t has left its team; the links behind it move up one place.
    void erase(int t, std::size_t i);

private:
    // The quad of one or more links.
    struct Quad {
        float x = 0;
        float y = 0;
        float width = 0;
        float height = 0;
        bool operator==(const Quad& other) const;
    };
    // A quad and the number of live links that have it, in one cell.
    struct Crowd {
        Quad quad;
        uint32_t count = 0;
    };
    // Where a link is counted: a room of the map, a cell of that room, and its quad.
    struct Place {
        int32_t room = -1;  // index in rooms_; -1 when the link is not counted
        uint32_t cell = 0;
        Quad quad;
    };
    // The cells of one room: square cells over the area where links stand, and one more for
    // the links outside that area, which every query looks at.
    using RoomCells = std::vector<std::vector<Crowd>>;

    int32_t roomIndex(const Link& link) const;
    void place(Place& spot, const Link& link);
    void remove(const Place& spot);
    bool facesCrowdIn(const std::vector<Crowd>& cell, const Link& link, const Place& own) const;

    std::vector<std::size_t> row_start_;      // index in rooms_ of each map row's first room
    std::vector<std::size_t> row_size_;       // rooms in each map row
    std::vector<RoomCells> rooms_;            // by map row, then column; empty until first used
    std::vector<uint8_t> occupied_;           // by room: a link was counted there since the rebuild
    std::vector<std::vector<Place>> places_;  // [team][index in Team::links]
    float widest_ = 0;   // the largest width and height any counted quad has had; a query
    float tallest_ = 0;  // reaches this far below and left of the link
};
