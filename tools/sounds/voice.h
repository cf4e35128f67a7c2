// A rough voice for the links' shouts, cries and chokes: a buzzing source at a moving pitch,
// shaped by three moving resonances (the formants that make a vowel) and mixed with breath.
#pragma once

#include <cstdint>

#include "sounds/synth.h"

namespace synth {

struct VoiceShape {
    Curve pitch;   // Hz
    Curve f1;      // formant centres, Hz
    Curve f2;
    Curve f3;
    Curve breath;  // share of noise in the source, 0 (clear voice) to 1 (a whisper)
    double jitter = 0.01;  // random pitch wander, as a share of the pitch
};

Signal voice(double seconds, const VoiceShape& shape, uint32_t seed);

}  // namespace synth
