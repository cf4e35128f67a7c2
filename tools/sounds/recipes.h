// The recipe of every sound slot: each makes the samples of one of the game's sound effects.
#pragma once

#include "scripts/assets.h"
#include "sounds/synth.h"

namespace synth {

using Recipe = Signal (*)();

// Index = SoundId. Slots that name the same file have the same recipe.
extern const Recipe sound_recipes[SoundId::count];

}  // namespace synth
