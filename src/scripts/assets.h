// The asset lists: the nine sprite sheets (index = TextureId = slot of Game::textures) and the
// twenty-four sound slots (index = SoundId = slot of Game::sound_buffers).
#pragma once

#include <cstdint>

namespace TextureId {
enum Value : uint8_t {
    basic_room = 0,
    blue_link,
    green_link,
    purple_link,
    red_link,
    fonts,
    rupee,
    enemies,
    navi,
    count
};
}

namespace SoundId {
enum Value : uint16_t {
    snd_arrow_hit = 0,
    snd_get_item,
    snd_get_rupee,
    snd_link_arrow,
    snd_link_choke,
    snd_link_hey,
    snd_link_hurt1,
    snd_link_slash1,
    snd_link_slash2,
    snd_link_slash3,
    snd_link_slash4,
    snd_open_chest,
    snd_stone_step,
    snd_eyegore_attack,
    snd_skel_attack,
    snd_shoot_fire,
    snd_enemy_hit,
    snd_enemy_kill,
    snd_shoot_fire_2,
    snd_switch,
    snd_splosion,
    snd_throw,
    snd_hammer_swing,
    snd_hammer_hit,
    count
};
}
using namespace SoundId;  // the snd_ prefix keeps these names apart from everything else

// Declared without a bound: each definition counts its own entries, and a static_assert beside
// it holds them to the enum's count, so a missing entry cannot become a null path.
extern const char* const sprite_files[];
// Slots 15 and 18 name the same file; they are two separate slots.
extern const char* const sound_files[];
