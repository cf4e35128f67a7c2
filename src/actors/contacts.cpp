// The facing-contact tests.
#include "actors/contacts.h"

bool facesLink(const Link&, const Link&) { return false; }  // Not built yet.
bool checkFacesLink(const Link&, const Link&) { return false; }  // Not built yet.
bool facesObject(const Link&, const RoomObject&) { return false; }  // Not built yet.
bool objectHitsObject(const RoomObject&, const RoomObject&) { return false; }  // Not built yet.
