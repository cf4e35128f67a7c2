// What one link's turn found in its room, handed from the contact passes of the team tick to
// the link's script step. Lives for one turn; nothing is appended to the room's lists between
// the passes that fill it and the command that reads it, so the pointers stay valid.
#pragma once

#include <cstdint>

class Enemy;
class RoomObject;

struct TurnContacts {
    // The last faced non-solid hazard, rupee, key or unthrown lever. A found rupee is erased
    // from its room at once, so for a rupee only contact_code is kept and contact is null.
    RoomObject* contact = nullptr;
    uint8_t contact_code = 0;  // the contact's code when it was found; 0 = no contact
    RoomObject* chest = nullptr;  // the last faced closed chest
    Enemy* foe = nullptr;         // the last live enemy of the room that the link faces
};
