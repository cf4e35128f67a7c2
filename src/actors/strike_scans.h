// Where the search of each arrow, fireball and bomb for the first solid object it hits takes up
// again, room by room, during one team tick. Every link's object pass asks for the hit of every
// live arrow, fireball and bomb of its room; searched from the top of the list every time, a
// room would cost its links × its strikers × its objects a tick. Here each search starts where
// the same object's last search in the tick stopped, so that a room costs about one whole
// search per striker a tick, and every further pass only looks at what was appended since.
//
// Why every search finds what a search from the top would find. The search for the object at
// index i tests the other objects k in list order for solid, alive and objectHitsObject(object
// i, object k), and the first that passes is the hit. It may start at starts[i] because no
// object in front of starts[i] (i itself aside) passes, and the team tick keeps that true:
// - Nothing in the tick moves, resizes or turns a room object, changes whether it is solid, or
//   makes it an arrow, fireball or bomb or stop being one: the tick writes only alive, moving,
//   frame and trigger, and the codes of chests, floor switches and levers, and a hit test reads
//   the mover's code only to tell a bomb. Whether the quad of i hits that of k stays as it was.
// - Objects die in many ways, which only takes hits away. They come alive only through their
//   trigger group, and toggleTriggerGroup calls forget: every search starts at the top again.
// - New objects (an arrow shot, a bomb thrown) are appended behind every start.
// - The only erasure is the object pass's, of a dead object at its cursor; erase moves every
//   start behind it one place up, as the objects move.
// A search that finds k starts at k the next time, since k may have died meanwhile; one that
// finds nothing starts at the end of the list as it then was. Between ticks the map update moves
// and burns everything, so begin forgets every search. A search also passes over the objects
// of the mover's own quad without testing them (a crowd's arrows fly as one), since a quad
// never hits an equal one.
#pragma once

#include <cstddef>
#include <vector>

class Map;
class RoomObject;

class StrikeScans {
public:
    // Forgets every search and lays the rooms out as the map has them; at the start of every
    // team tick.
    void begin(const Map& map);
    // The index of the first solid live object of the list, other than the live object at
    // index, that this object hits (objectHitsObject); objects.size() when there is none. The
    // list is that of the room at (col, row) of the map given to begin.
    std::size_t firstHit(int col, int row, const std::vector<RoomObject>& objects,
                         std::size_t index);
    // The object at index of that room's list is about to be erased.
    void erase(int col, int row, std::size_t index);
    // Objects may have come alive: every search starts at the top of its list again.
    void forget();

    // Every search from the top of the list, testing every object and keeping nothing: the
    // reference that the tests compare the searches with.
    bool plain = false;

private:
    // The searches of one room's objects.
    struct RoomScans {
        bool fresh = false;  // starts belong to this tick and to the room's list as it is
        // Where the next search of the object at the same index starts. Appended objects have
        // no entry until the room's next search, which gives them 0.
        std::vector<std::size_t> starts;
    };

    RoomScans& roomAt(int col, int row);

    std::vector<std::size_t> row_start_;  // index in rooms_ of each map row's first room, and
                                          // after the last row the number of rooms
    std::vector<RoomScans> rooms_;        // by map row, then column
};
