// A small synthesiser for the game's sound effects: mono signals at 44100 Hz held as floats,
// oscillators with moving pitch, a noise source of its own, filters whose frequency moves,
// envelopes and mixing. Everything is deterministic: the same calls give the same samples on
// every run, so the generated files are byte-identical.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace synth {

constexpr unsigned sample_rate = 44100;
constexpr double pi = 3.14159265358979323846;

using Signal = std::vector<float>;

// A breakpoint of a curve: value at a time in seconds. Between breakpoints the value moves
// linearly; before the first and after the last it holds.
using Point = std::pair<double, double>;
using Curve = std::vector<Point>;

// The value of a curve at time t.
double curveAt(const Curve& curve, double t);

size_t samplesFor(double seconds);
double durationOf(const Signal& signal);

// White noise in -1..1 from a generator of its own (xorshift), so that the noise does not
// depend on the platform's random generator.
class Noise {
public:
    explicit Noise(uint32_t seed);
    float next();

private:
    uint32_t state_;
};

enum class Wave { sine, triangle, square, saw };

Signal silence(double seconds);
// An oscillator whose frequency follows a curve (Hz over time).
Signal tone(Wave wave, double seconds, const Curve& frequency);
// The same with a frequency moving exponentially from f0 to f1 over the whole length.
Signal glide(Wave wave, double seconds, double f0, double f1);
Signal whiteNoise(double seconds, uint32_t seed);
// A sum of sine partials (frequency in Hz, amplitude, decay time constant in seconds), as a
// struck bell, bar or plate rings.
struct Partial {
    double frequency;
    double amplitude;
    double decay;
};
Signal partials(double seconds, const std::vector<Partial>& list);
// A plucked string (a delay line with an averaging filter): a bow string's twang.
Signal pluck(double seconds, double frequency, double damping, uint32_t seed);

// Filters, in place. Cutoffs and centres are curves in Hz.
void lowPass(Signal& signal, const Curve& cutoff);
void highPass(Signal& signal, const Curve& cutoff);
// A resonant band-pass; q sets its narrowness.
void bandPass(Signal& signal, const Curve& centre, double q);

// Envelopes, in place.
void shape(Signal& signal, const Curve& gain);
// A linear rise over attack seconds, then an exponential fall with the given time constant.
void strike(Signal& signal, double attack, double decay);
// Amplitude wobble at rate Hz; depth 0 (none) to 1 (down to silence).
void tremolo(Signal& signal, double rate, double depth);
// Raised-cosine ramps at both ends, so that no sound starts or stops with a click.
void fadeEdges(Signal& signal, double fade_in, double fade_out);

// Combining.
// Adds part, times gain, into the signal from at_seconds on, growing the signal as needed.
// The part gets short ramps at both ends first, so that it joins without a click.
void mixInto(Signal& into, const Signal& part, double at_seconds, double gain);
void gainBy(Signal& signal, double gain);
double peakOf(const Signal& signal);
double rmsOf(const Signal& signal);
// Scales the signal so that its largest magnitude is peak (0..1).
void normalise(Signal& signal, double peak);
// Scales the signal to a loudness (its root mean square, in dB of full scale), but never so far
// that its largest magnitude passes ceiling.
void level(Signal& signal, double rms_db, double ceiling);
// Soft saturation, for grit in growls and blasts.
void saturate(Signal& signal, double drive);

// 16-bit samples, rounded and clamped.
std::vector<int16_t> toPcm(const Signal& signal);

}  // namespace synth
