// The facing-contact tests: an actor touches a thing only when a point a short reach beyond
// the edge it faces lies inside that thing. They read their arguments and change nothing.
#pragma once

class Link;
class RoomObject;

bool facesLink(const Link& actor, const Link& other);
bool checkFacesLink(const Link& actor, const Link& other);
bool facesObject(const Link& actor, const RoomObject& object);
bool objectHitsObject(const RoomObject& mover, const RoomObject& target);
