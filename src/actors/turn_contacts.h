// What one link's turn found in its room, handed from the contact passes of the team tick to
// the link's script step. Lives for one turn.
//
// The pointers stay valid for the whole turn: the object pass erases only the object it stands
// on, and forgets it as the contact when it does, so an object found earlier never moves;
// nothing is appended to the room's lists before the script step, whose appending commands
// (shoot, throw) read no contact. A faced rupee without a trigger group is erased at once, so
// only its code is kept; one with a group stays listed, switched off, and is kept by pointer.
#pragma once

#include <cstdint>

#include "world/room_object.h"

class Enemy;

struct TurnContacts {
    // The last faced non-solid hazard, rupee, key or unthrown lever; null for a rupee that the
    // object pass erased.
    RoomObject* contact = nullptr;
    uint8_t contact_code = 0;     // the last faced contact's code, rupees included; 0 = none
    RoomObject* chest = nullptr;  // the last faced closed chest
    Enemy* foe = nullptr;         // the last live enemy of the room that the link faces
};
