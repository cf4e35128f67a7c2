// The synthesiser's oscillators, filters, envelopes and mixing.
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// The ramps that mixInto puts on each part, in seconds.
constexpr double join_in = 0.0005;
// At 44100 Hz, join_in is lround(22.05) = 22 samples and join_out is lround(220.5) = 221.
constexpr double join_out = 0.005;

// Seconds from the start of a signal; every curve and envelope is read at this time.
double timeOf(size_t index) { return static_cast<double>(index) / sample_rate; }

// The correction that takes the aliasing edge off a naive saw or square at a jump (phase and
// step are in cycles).
double polyBlep(double phase, double step) {
    // At a jump, t runs from 0 to 1 over one step after the wrap and from -1 to 0 over one step
    // before it; the two quadratics meet at 0 there. Away from the jump the correction is 0.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// phase is in cycles, 0 up to but not including 1, and step is the phase gained per sample,
// frequency / sample_rate.
double oscillator(Wave wave, double phase, double step) {
    switch (wave) {
    case Wave::sine: return std::sin(2.0 * pi * phase);
    // Rises from -1 at phase 0 to +1 at 0.5 and falls back to -1.
    case Wave::triangle: return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
    case Wave::saw: return 2.0 * phase - 1.0 - polyBlep(phase, step);
    // The rise at phase 0 gets a positive correction and the fall at 0.5 a negative one, applied
    // to the phase shifted by half a cycle.
    case Wave::square: {
        double value = phase < 0.5 ? 1.0 : -1.0;
        value += polyBlep(phase, step);
        double shifted = phase + 0.5;
        if (shifted >= 1.0) shifted -= 1.0;
        return value - polyBlep(shifted, step);
    }
    }
    return 0.0;
}

// One biquad section with coefficients normalised by a0.
struct Biquad {
    // Direct form I: x1 and x2 hold the last two inputs, y1 and y2 the last two outputs, all
    // starting at 0.
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A band-pass with 0 dB at its centre.
void setBandPass(Biquad& filter, double centre, double q) {
    // The centre is held between 10 Hz and 19845 Hz, 0.45 of the sample rate, so that w0 stays
    // below pi.
    const double nyquist_guard = sample_rate * 0.45;
    const double w0 = 2.0 * pi * std::min(std::max(centre, 10.0), nyquist_guard) / sample_rate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    filter.b0 = alpha / a0;
    filter.b1 = 0.0;
    filter.b2 = -alpha / a0;
    filter.a1 = -2.0 * std::cos(w0) / a0;
    filter.a2 = (1.0 - alpha) / a0;
}

// The smoothing step of a one-pole filter: a 1000 Hz cutoff gives 1 − exp(−0.1425) ≈ 0.133.
// Cutoffs below 1 Hz count as 1 Hz.
double onePoleFactor(double cutoff) {
    return 1.0 - std::exp(-2.0 * pi * std::max(cutoff, 1.0) / sample_rate);
}

}  // namespace

// Example: for {{0, 0}, {0.1, 1}, {0.2, 0}}, t = 0.05 gives 0.5. Two points at the same time make
// a jump, and an empty curve gives 0.
double curveAt(const Curve& curve, double t) {
    if (curve.empty()) return 0.0;
    if (t <= curve.front().first) return curve.front().second;
    for (size_t i = 1; i < curve.size(); ++i) {
        const Point& a = curve[i - 1];
        const Point& b = curve[i];
        if (t <= b.first) {
            const double span = b.first - a.first;
            if (span <= 0.0) return b.second;
            return a.second + (b.second - a.second) * (t - a.first) / span;
        }
    }
    return curve.back().second;
}

// Negative lengths give 0 samples; 0.011 s gives lround(485.1) = 485.
size_t samplesFor(double seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * sample_rate));
}

double durationOf(const Signal& signal) { return static_cast<double>(signal.size()) / sample_rate; }

// A xorshift state of 0 would stay 0 forever, so seed 0 is replaced by a fixed nonzero state.
Noise::Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}

float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is never 0, so the result lies just above -1 and below 1.
    return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

Signal silence(double seconds) { return Signal(samplesFor(seconds), 0.0f); }

Signal tone(Wave wave, double seconds, const Curve& frequency) {
    Signal out(samplesFor(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        // Negative frequencies count as 0, and the oscillator gets a step of at least 1e-9 so that
        // polyBlep never divides by zero.
        const double step = std::max(curveAt(frequency, timeOf(i)), 0.0) / sample_rate;
        out[i] = static_cast<float>(oscillator(wave, phase, std::max(step, 1e-9)));
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Signal glide(Wave wave, double seconds, double f0, double f1) {
    Signal out(samplesFor(seconds));
    const double ratio = f1 / f0;
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double progress = timeOf(i) / std::max(seconds, 1e-9);
        // Example: from 900 to 180 Hz, halfway through the step is 900 × sqrt(0.2) ≈ 402.5 Hz per
        // sample rate.
        const double step = f0 * std::pow(ratio, progress) / sample_rate;
        out[i] = static_cast<float>(oscillator(wave, phase, step));
        phase += step;
        phase -= std::floor(phase);
    }
    return out;
}

Signal whiteNoise(double seconds, uint32_t seed) {
    Noise noise(seed);
    Signal out(samplesFor(seconds));
    for (float& sample : out) sample = noise.next();
    return out;
}

Signal partials(double seconds, const std::vector<Partial>& list) {
    Signal out(samplesFor(seconds), 0.0f);
    for (const Partial& partial : list) {
        for (size_t i = 0; i < out.size(); ++i) {
            const double t = timeOf(i);
            // Each partial starts at full amplitude at t = 0 and falls by a factor of e every
            // decay seconds.
            out[i] += static_cast<float>(partial.amplitude * std::exp(-t / partial.decay) *
                                         std::sin(2.0 * pi * partial.frequency * t));
        }
    }
    return out;
}

Signal pluck(double seconds, double frequency, double damping, uint32_t seed) {
    // Example: 180 Hz gives a 245-sample line. The resize makes the line exactly one period long,
    // whatever samplesFor rounds its noise to.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(sample_rate / frequency));
    Signal line = whiteNoise(static_cast<double>(period) / sample_rate, seed);
    line.resize(period);
    Signal out(samplesFor(seconds));
    size_t at = 0;
    for (float& sample : out) {
        const size_t next = (at + 1) % period;
        sample = line[at];
        // Each pass replaces a sample by the damped mean of itself and its neighbour, so high
        // frequencies die first and the tone softens as it rings.
        line[at] = static_cast<float>(damping * 0.5 * (line[at] + line[next]));
        at = next;
    }
    return out;
}

void lowPass(Signal& signal, const Curve& cutoff) {
    double state = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        state += onePoleFactor(curveAt(cutoff, timeOf(i))) * (signal[i] - state);
        signal[i] = static_cast<float>(state);
    }
}

void highPass(Signal& signal, const Curve& cutoff) {
    double state = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The high-pass is the input minus the low-passed signal, built from the same one-pole
        // state.
        state += onePoleFactor(curveAt(cutoff, timeOf(i))) * (signal[i] - state);
        signal[i] = static_cast<float>(signal[i] - state);
    }
}

void bandPass(Signal& signal, const Curve& centre, double q) {
    Biquad filter;
    for (size_t i = 0; i < signal.size(); ++i) {
        // Coefficients are recomputed each sample so that the centre can move, while the filter's
        // state carries on unbroken.
        setBandPass(filter, curveAt(centre, timeOf(i)), q);
        signal[i] = static_cast<float>(filter.run(signal[i]));
    }
}

void shape(Signal& signal, const Curve& gain) {
    for (size_t i = 0; i < signal.size(); ++i) {
        signal[i] = static_cast<float>(signal[i] * curveAt(gain, timeOf(i)));
    }
}

void strike(Signal& signal, double attack, double decay) {
    for (size_t i = 0; i < signal.size(); ++i) {
        const double t = timeOf(i);
        // With attack 0 the rise is skipped and the decay starts at the first sample.
        const double gain = t < attack ? t / attack : std::exp(-(t - attack) / decay);
        signal[i] = static_cast<float>(signal[i] * gain);
    }
}

void tremolo(Signal& signal, double rate, double depth) {
    for (size_t i = 0; i < signal.size(); ++i) {
        // Gain ranges from 1 − depth to 1 and starts at its lowest; depth 0.6 swings between 0.4
        // and 1.
        const double wobble = 0.5 + 0.5 * std::cos(2.0 * pi * rate * timeOf(i));
        signal[i] = static_cast<float>(signal[i] * (1.0 - depth * wobble));
    }
}

void fadeEdges(Signal& signal, double fade_in, double fade_out) {
    const size_t in = std::min(samplesFor(fade_in), signal.size());
    for (size_t i = 0; i < in; ++i) {
        // Gain runs from 0 at the first sample up towards 1; a signal shorter than the ramp gets a
        // ramp over its whole length.
        signal[i] = static_cast<float>(signal[i] * (0.5 - 0.5 * std::cos(pi * i / in)));
    }
    const size_t out = std::min(samplesFor(fade_out), signal.size());
    for (size_t i = 0; i < out; ++i) {
        const size_t at = signal.size() - 1 - i;
        // Counted from the end, so the last sample gets gain 0. Both ramps overlap when the signal
        // is shorter than both together.
        signal[at] = static_cast<float>(signal[at] * (0.5 - 0.5 * std::cos(pi * i / out)));
    }
}

void mixInto(Signal& into, const Signal& part, double at_seconds, double gain) {
    Signal tapered = part;
    // The ramps go on a copy, so the caller's part is left as it was.
    fadeEdges(tapered, join_in, join_out);
    const size_t start = samplesFor(at_seconds);
    // Mixing past the end grows the target with zeros; the part always adds to what is already
    // there.
    if (into.size() < start + tapered.size()) into.resize(start + tapered.size(), 0.0f);
    for (size_t i = 0; i < tapered.size(); ++i) {
        into[start + i] = static_cast<float>(into[start + i] + gain * tapered[i]);
    }
}

void gainBy(Signal& signal, double gain) {
    for (float& sample : signal) sample = static_cast<float>(sample * gain);
}

double peakOf(const Signal& signal) {
    float largest = 0.0f;
    for (const float sample : signal) largest = std::max(largest, std::fabs(sample));
    return largest;
}

double rmsOf(const Signal& signal) {
    double sum = 0.0;
    for (const float sample : signal) sum += static_cast<double>(sample) * sample;
    // An empty signal gives 0, which level treats as nothing to scale.
    return signal.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(signal.size()));
}

void normalise(Signal& signal, double peak) {
    const double largest = peakOf(signal);
    if (largest > 0.0) gainBy(signal, peak / largest);
}

void level(Signal& signal, double rms_db, double ceiling) {
    const double largest = peakOf(signal);
    const double rms = rmsOf(signal);
    if (largest <= 0.0 || rms <= 0.0) return;
    const double wanted = std::pow(10.0, rms_db / 20.0);
    // Example at −19 dB: wanted is about 0.112. With an rms of 0.05 and a peak of 0.5, the
    // loudness gain 2.24 loses to the ceiling gain 1.2, so the peak ends at 0.6.
    gainBy(signal, std::min(wanted / rms, ceiling / largest));
}

void saturate(Signal& signal, double drive) {
    // The scale maps an input of 1 back to 1: with drive 2, 0.5 becomes tanh(1) × 1.037 ≈ 0.79.
    const double scale = 1.0 / std::tanh(drive);
    for (float& sample : signal) sample = static_cast<float>(std::tanh(drive * sample) * scale);
}

std::vector<int16_t> toPcm(const Signal& signal) {
    std::vector<int16_t> pcm(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const double scaled =
            std::lround(std::clamp(static_cast<double>(signal[i]), -1.0, 1.0) * 32767.0);
        pcm[i] = static_cast<int16_t>(scaled);
    }
    return pcm;
}

}  // namespace synth
