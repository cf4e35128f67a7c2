// The voice: a band-limited buzz with pitch jitter through three formant band-passes.
#include "sounds/voice.h"

#include <cmath>

namespace synth {

namespace {

constexpr double formant_bandwidths[3] = {90.0, 110.0, 150.0};  // Hz
constexpr double formant_gains[3] = {1.0, 0.6, 0.3};
constexpr double source_tilt_hz = 900.0;   // the buzz loses its top above this
constexpr double jitter_smoothing_hz = 12.0;

// The buzz: a saw whose pitch follows the curve and wanders a little.
Signal source(double seconds, const VoiceShape& shape, uint32_t seed) {
    Noise wander(seed);
    Noise breath(seed * 7919u + 1u);
    Signal out(samplesFor(seconds));
    double phase = 0.0;
    double drift = 0.0;
    const double drift_factor = 1.0 - std::exp(-2.0 * pi * jitter_smoothing_hz / sample_rate);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sample_rate;
        drift += drift_factor * (wander.next() - drift);
        const double pitch = curveAt(shape.pitch, t) * (1.0 + shape.jitter * drift * 8.0);
        phase += pitch / sample_rate;
        phase -= std::floor(phase);
        const double buzz = 1.0 - 2.0 * phase;
        const double air = curveAt(shape.breath, t);
        out[i] = static_cast<float>((1.0 - air) * buzz + air * breath.next());
    }
    lowPass(out, {{0.0, source_tilt_hz}});
    return out;
}

}  // namespace

Signal voice(double seconds, const VoiceShape& shape, uint32_t seed) {
    const Signal buzz = source(seconds, shape, seed);
    const Curve* centres[3] = {&shape.f1, &shape.f2, &shape.f3};
    Signal out(buzz.size(), 0.0f);
    for (int f = 0; f < 3; ++f) {
        Signal band = buzz;
        const double centre = curveAt(*centres[f], 0.0);
        bandPass(band, *centres[f], centre / formant_bandwidths[f]);
        mixInto(out, band, 0.0, formant_gains[f]);
    }
    return out;
}

}  // namespace synth
