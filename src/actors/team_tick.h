// The team tick's helpers that the link interpreter shares: the room a link stands in and the
// trigger-group toggle of floor switches and levers.
#pragma once

class Link;
class Map;
class Room;
class RoomObject;
class StrikeScans;

// The room in row room_row, column room_col of the map, or null when those lie outside it.
Room* linkRoom(Map& map, const Link& link);

// Toggles the source's trigger group in the room: every other object and every enemy of the
// group is switched on when inactive and off when live, and leaves the group; the source
// leaves its group too, so it cannot fire again. A source without a group toggles nothing. A
// toggle makes the strike searches given, those of the game whose tick switches the group,
// start at the top again (StrikeScans::forget).
void toggleTriggerGroup(StrikeScans& scans, Room& room, RoomObject& source);
