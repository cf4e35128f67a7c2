// The six frame tables: where each numbered frame lies on its sprite sheet, and which table
// belongs to which of the nine texture slots. Entries that nothing draws are all zero.
#pragma once

#include <cstdint>

#include "presentation/textures.h"
#include "scripts/assets.h"

// Entries per table. The tables are declared without a bound so that their definitions count
// their own rows and the static_asserts beside them catch a missing or extra row.
constexpr uint16_t room_frame_count = 60;
constexpr uint16_t link_frame_count = 140;
constexpr uint16_t font_frame_count = 104;
constexpr uint16_t rupee_frame_count = 12;
constexpr uint16_t enemy_frame_count = 72;
constexpr uint16_t navi_frame_count = 28;

// The room sheet: 0 to 12 the wall ring, doors and floor (by tile code), 13 to 54 and 56, 57
// the room objects (by object code), 55 the mini-map's view marker, 58 its cell, 59 empty.
extern const FrameRect room_frames[];
// The four link sheets share one layout: runs by action and facing (up, sideways, down),
// sideways drawn facing left.
extern const FrameRect link_frames[];
// Digits, "-", A to Z, a to z, ":", "." and the score panel's backdrop.
extern const FrameRect font_frames[];
// Three glinting frames per team: team t at 3t to 3t + 2.
extern const FrameRect rupee_frames[];
// Skeletons six per facing (three walking, three attacking); the eyegore's walking frames,
// then its attacking frames, three per facing.
extern const FrameRect enemy_frames[];
// Six flutter frames per team: team t at 6t to 6t + 5.
extern const FrameRect navi_frames[];

// The table and its entry count for every texture slot, index = TextureId.
extern const FrameRect* const slot_frame_tables[];
extern const uint16_t slot_frame_counts[];
