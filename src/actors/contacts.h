// The facing-contact tests: an actor touches a thing only when a point a short reach beyond
// the edge it faces lies inside that thing. They read their arguments and change nothing.
#pragma once

class Link;
class RoomObject;

// Does the actor face the other, by position alone (neither is tested for alive or navi)?
bool facesLink(const Link& actor, const Link& other);
// Does a live actor that is not a navi face the other, and is the other alive?
bool checkFacesLink(const Link& actor, const Link& other);
// Does a live actor that is not a navi face the live object, with its shorter object box?
bool facesObject(const Link& actor, const RoomObject& object);
// Does the live mover, flying along its dir (a bomb or blast: on every side), hit the live target?
bool objectHitsObject(const RoomObject& mover, const RoomObject& target);
