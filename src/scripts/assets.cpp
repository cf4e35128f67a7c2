#include "scripts/assets.h"

const char* const sprite_files[TextureId::count] = {
    "sprites/basic_room.png", "sprites/blue_link.png", "sprites/green_link.png",
    "sprites/purple_link.png", "sprites/red_link.png", "sprites/fonts.png",
    "sprites/rupee.png", "sprites/enemies.png", "sprites/navi.png",
};

const char* const sound_files[SoundId::count] = {
    "audio/arrowHit.ogg",      "audio/getItem.ogg",     "audio/getRupee.ogg",
    "audio/linkArrow.ogg",     "audio/linkChoke.ogg",   "audio/linkHey.ogg",
    "audio/linkHurt1.ogg",     "audio/linkSlash1.ogg",  "audio/linkSlash2.ogg",
    "audio/linkSlash3.ogg",    "audio/linkSlash4.ogg",  "audio/openChest.ogg",
    "audio/stoneStep.ogg",     "audio/eyegoreAttack.wav", "audio/skelAttack.wav",
    "audio/shootFire.wav",     "audio/enemyHit.wav",    "audio/enemyKill.wav",
    "audio/shootFire.wav",     "audio/switch.wav",      "audio/splosion.wav",
    "audio/throw.wav",         "audio/hammerSwing.wav", "audio/hammerHit.wav",
};
