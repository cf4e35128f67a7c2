// Links: the team-link constructor, the per-tick action, damage and drawing.
#include "actors/link.h"

Link::Link(uint8_t type, uint16_t id, uint8_t team, uint8_t, uint8_t)
    : type(type), team(team), id(id) {
    // Not built yet.
}

void Link::act(uint8_t) {
    // Not built yet.
}

void Link::takeDamage(int16_t) {
    // Not built yet.
}

void Link::draw() const {
    // Not built yet.
}
