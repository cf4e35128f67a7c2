/*
 * Defines the file paths that are loaded into the texture and sound slots, in slot order, with
 * compile-time checks that each list matches its enum's count.
 */
#include "scripts/assets.h"

// Order must follow TextureId: loadTextures takes slot i's path from entry i, and gives that slot
// the frame table of the same index.
const char* const sprite_files[] = {
    "sprites/basic_room.png", "sprites/blue_link.png", "sprites/green_link.png",
    "sprites/purple_link.png", "sprites/red_link.png", "sprites/fonts.png",
    "sprites/rupee.png", "sprites/enemies.png", "sprites/navi.png",
};

// Order must follow SoundId: playSound picks the buffer loaded from entry i by the id i.
const char* const sound_files[] = {
    "audio/arrowHit.ogg",      "audio/getItem.ogg",     "audio/getRupee.ogg",
    "audio/linkArrow.ogg",     "audio/linkChoke.ogg",   "audio/linkHey.ogg",
    "audio/linkHurt1.ogg",     "audio/linkSlash1.ogg",  "audio/linkSlash2.ogg",
    "audio/linkSlash3.ogg",    "audio/linkSlash4.ogg",  "audio/openChest.ogg",
    "audio/stoneStep.ogg",     "audio/eyegoreAttack.wav", "audio/skelAttack.wav",
    "audio/shootFire.wav",     "audio/enemyHit.wav",    "audio/enemyKill.wav",
    "audio/shootFire.wav",     "audio/switch.wav",      "audio/splosion.wav",
    "audio/throw.wav",         "audio/hammerSwing.wav", "audio/hammerHit.wav",
};

static_assert(sizeof sprite_files / sizeof sprite_files[0] == TextureId::count,
              "one sprite sheet per texture slot");
static_assert(sizeof sound_files / sizeof sound_files[0] == SoundId::count,
              "one sound file per sound slot");
