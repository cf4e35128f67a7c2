// The game's sound effects, each built from tones, noise, envelopes and sweeps. Every one ends
// short (the explosion is the longest), starts and stops without a click and is scaled to a
// peak that sits comfortably beside the others; quick repeated sounds (footsteps, the switch)
// are quieter.
#include "sounds/recipes.h"

#include <cmath>

#include "sounds/voice.h"

namespace synth {

namespace {

// The fades that finish puts on every sound: 2 ms is 88 samples at the start and 15 ms is 662
// samples (661.5 rounded by lround) at the end.
constexpr double fade_in = 0.002;   // seconds
constexpr double fade_out = 0.015;
// Loudness (root mean square, dB of full scale) and the peak that no sound passes.
constexpr double usual_level = -19.0;
// Targets for level: soft_level sits 6 dB under usual_level and blast_level 4 dB over it.
constexpr double soft_level = -25.0;   // footsteps and clicks, heard often
constexpr double blast_level = -15.0;
// The peak limit that level keeps to, for every sound but the explosion, which passes
// blast_ceiling instead.
constexpr double ceiling = 0.6;
constexpr double blast_ceiling = 0.75;

// Levels first, then fades: the fades only scale samples down, so the peak limit from level still
// holds in the returned sound.
Signal finish(Signal signal, double rms_db, double peak_ceiling = ceiling) {
    level(signal, rms_db, peak_ceiling);
    fadeEdges(signal, fade_in, fade_out);
    return signal;
}

// A burst of band-passed noise that strikes and dies away.
Signal noiseHit(double seconds, uint32_t seed, const Curve& centre, double q, double decay) {
    // A fixed seed per call gives the same noise on each run; callers give each noise a distinct
    // seed so that two parts of a sound do not share one noise pattern.
    Signal hit = whiteNoise(seconds, seed);
    bandPass(hit, centre, q);
    strike(hit, 0.001, decay);
    return hit;
}

// A falling sine: the body of a knock or a thud.
Signal thump(double seconds, double from, double to, double decay) {
    // glide moves exponentially, so the fall from from to to is even in musical steps.
    Signal body = glide(Wave::sine, seconds, from, to);
    strike(body, 0.001, decay);
    return body;
}

// Air rushing past: band-passed noise whose centre follows a curve, swelling to its loudest at
// peak_at seconds and gone at the end.
Signal whoosh(double seconds, uint32_t seed, const Curve& centre, double q, double peak_at) {
    Signal air = whiteNoise(seconds, seed);
    bandPass(air, centre, q);
    // The envelope climbs from silence at 0 to full at peak_at and back to silence at seconds;
    // peak_at must lie inside the length for it to rise and then fall.
    shape(air, {{0.0, 0.0}, {peak_at, 1.0}, {seconds, 0.0}});
    return air;
}

// A struck bell at a fundamental.
Signal bell(double seconds, double fundamental) {
    // The fourth partial at 4.2 times the fundamental is not a whole multiple, and higher partials
    // die away faster, as in a real bell.
    return partials(seconds, {{fundamental, 1.0, 0.15},
                              {fundamental * 2.0, 0.35, 0.08},
                              {fundamental * 3.0, 0.15, 0.05},
                              {fundamental * 4.2, 0.08, 0.03}});
}

// One note of the fanfare: a bright mix of square and triangle that settles after its attack.
Signal fanfareNote(double seconds, double frequency) {
    // Equal start and end frequencies make glide's ratio 1, so the pitch stays steady.
    Signal note = glide(Wave::triangle, seconds, frequency, frequency);
    mixInto(note, glide(Wave::square, seconds, frequency, frequency), 0.0, 0.3);
    lowPass(note, {{0.0, 4000.0}});
    // The breakpoints stay in time order only when seconds exceeds 0.08 (0.05 plus 0.03); getItem
    // uses 0.11, so its sustain point sits at 0.08 s.
    shape(note, {{0.0, 0.0}, {0.006, 1.0}, {0.05, 0.7}, {seconds - 0.03, 0.6}, {seconds, 0.0}});
    return note;
}

// A vibrato around a centre that falls exponentially from one pitch to another.
Curve wobblingFall(double seconds, double from, double to, double rate, double depth) {
    // 401 points, between which curveAt draws straight lines. Example: from 700 to 90 Hz over 0.72
    // s, the centre at 0.36 s is 700 × sqrt(90/700) ≈ 251 Hz. With from equal to to, as in
    // getItem, only the vibrato remains.
    Curve curve;
    constexpr int points = 400;
    for (int i = 0; i <= points; ++i) {
        const double t = seconds * i / points;
        const double centre = from * std::pow(to / from, t / seconds);
        curve.push_back({t, centre * (1.0 + depth * std::sin(2.0 * pi * rate * t))});
    }
    return curve;
}

Signal arrowHit() {
    Signal sound;
    // A short bright tap, a low thump and a fainter ringing shaft that tremolo makes quiver, all
    // starting together.
    mixInto(sound, noiseHit(0.06, 11, {{0.0, 2500.0}, {0.06, 1200.0}}, 1.5, 0.012), 0.0, 0.8);
    mixInto(sound, thump(0.18, 220.0, 140.0, 0.04), 0.0, 0.9);
    Signal shaft = glide(Wave::sine, 0.26, 330.0, 320.0);
    tremolo(shaft, 40.0, 0.6);
    strike(shaft, 0.005, 0.07);
    mixInto(sound, shaft, 0.0, 0.3);
    return finish(sound, usual_level);
}

Signal getItem() {
    // Notes begin at 0, 0.09, 0.18 and 0.27 s and each lasts 0.11 s, so neighbours overlap by 0.02
    // s.
    const double rising[4] = {392.0, 523.25, 659.25, 783.99};  // G4 C5 E5 G5
    constexpr double step = 0.09;
    Signal sound;
    for (int i = 0; i < 4; ++i) mixInto(sound, fanfareNote(0.11, rising[i]), i * step, 0.8);
    const double chord[3] = {1046.5, 783.99, 659.25};  // C6 over G5 and E5
    for (int i = 0; i < 3; ++i) {
        Signal held = tone(Wave::triangle, 0.45, wobblingFall(0.45, chord[i], chord[i], 6.0, 0.006));
        shape(held, {{0.0, 0.0}, {0.01, 1.0}, {0.2, 0.7}, {0.45, 0.0}});
        // The chord enters at 0.36 s, just as the last rising note fades, and runs to 0.81 s; the
        // top note is louder than the two below it.
        mixInto(sound, held, 4 * step, i == 0 ? 0.8 : 0.45);
    }
    return finish(sound, usual_level);
}

Signal getRupee() {
    Signal sound;
    mixInto(sound, bell(0.35, 987.77), 0.0, 1.0);    // B5
    // The second bell enters 0.07 s later and rings to 0.49 s, a two-note chime.
    mixInto(sound, bell(0.42, 1318.51), 0.07, 1.0);  // E6
    return finish(sound, usual_level);
}

Signal linkArrow() {
    // A 180 Hz pluck gives a 245-sample delay line (44100 / 180); damping 0.995 lets it ring
    // through most of its 0.3 s before strike cuts it shorter.
    Signal sound = pluck(0.3, 180.0, 0.995, 31);
    lowPass(sound, {{0.0, 6000.0}});
    strike(sound, 0.004, 0.09);
    mixInto(sound, whoosh(0.22, 32, {{0.0, 3000.0}, {0.22, 900.0}}, 2.0, 0.05), 0.0, 0.5);
    // A 12 ms high click starting 2 ms in, for the string letting go.
    Signal release = whiteNoise(0.012, 33);
    highPass(release, {{0.0, 3000.0}});
    strike(release, 0.002, 0.003);
    mixInto(sound, release, 0.002, 0.4);
    return finish(sound, usual_level);
}

Signal linkChoke() {
    VoiceShape shape_of;
    shape_of.pitch = {{0.0, 165.0}, {0.3, 140.0}, {0.65, 115.0}};
    shape_of.f1 = {{0.0, 380.0}, {0.65, 330.0}};
    shape_of.f2 = {{0.0, 950.0}, {0.65, 850.0}};
    shape_of.f3 = {{0.0, 2300.0}};
    shape_of.breath = {{0.0, 0.45}, {0.65, 0.6}};
    shape_of.jitter = 0.03;
    Signal sound = voice(0.65, shape_of, 41);
    // A 28 Hz amplitude wobble laid over the voice before the gasp envelope.
    tremolo(sound, 28.0, 0.7);  // the gurgle
    // Three gasps, each weaker.
    shape(sound, {{0.0, 0.0}, {0.03, 1.0}, {0.13, 0.8}, {0.17, 0.1}, {0.22, 0.8}, {0.33, 0.6},
                  {0.38, 0.08}, {0.43, 0.5}, {0.58, 0.3}, {0.65, 0.0}});
    return finish(sound, usual_level);
}

Signal linkHey() {
    VoiceShape shape_of;
    shape_of.pitch = {{0.0, 220.0}, {0.12, 300.0}, {0.36, 230.0}};
    shape_of.f1 = {{0.0, 560.0}, {0.15, 520.0}, {0.36, 340.0}};    // "e" gliding to "i"
    shape_of.f2 = {{0.0, 1800.0}, {0.15, 1900.0}, {0.36, 2300.0}};
    shape_of.f3 = {{0.0, 2600.0}, {0.36, 3000.0}};
    shape_of.breath = {{0.0, 1.0}, {0.05, 0.9}, {0.08, 0.15}};     // the "h"
    Signal sound = voice(0.36, shape_of, 51);
    // The envelope dips to 0.6 at 40 ms before it swells, which leaves the breathy start quieter
    // than the vowel.
    shape(sound, {{0.0, 0.0}, {0.04, 0.6}, {0.08, 1.0}, {0.26, 0.9}, {0.36, 0.0}});
    return finish(sound, usual_level);
}

Signal linkHurt() {
    VoiceShape shape_of;
    shape_of.pitch = {{0.0, 340.0}, {0.05, 360.0}, {0.33, 200.0}};
    shape_of.f1 = {{0.0, 780.0}, {0.33, 640.0}};                   // an open "a"
    shape_of.f2 = {{0.0, 1250.0}, {0.33, 1100.0}};
    shape_of.f3 = {{0.0, 2500.0}};
    shape_of.breath = {{0.0, 0.3}, {0.33, 0.4}};
    shape_of.jitter = 0.02;
    Signal sound = voice(0.33, shape_of, 61);
    // A light 35 Hz wobble (gain between 0.75 and 1) makes the cry shake.
    tremolo(sound, 35.0, 0.25);
    // A fast 12 ms attack, then a long fall to silence at the end of the voice.
    shape(sound, {{0.0, 0.0}, {0.012, 1.0}, {0.12, 0.85}, {0.33, 0.0}});
    return finish(sound, usual_level);
}

// The ring of a blade: a few high inharmonic partials.
Signal shing(double seconds, double base) {
    // The ratios 1.41 and 1.83 are not whole numbers, so the partials sound metallic rather than
    // like a pitched note.
    return partials(seconds, {{base, 0.6, 0.09}, {base * 1.41, 0.4, 0.07}, {base * 1.83, 0.3, 0.05}});
}

Signal linkSlash1() {
    // The band centre rises from 600 to 2400 Hz; linkSlash2 uses a falling sweep so that two
    // swings in a row differ.
    return finish(whoosh(0.22, 71, {{0.0, 600.0}, {0.22, 2400.0}}, 2.5, 0.09), usual_level);
}

Signal linkSlash2() {
    return finish(whoosh(0.25, 81, {{0.0, 2600.0}, {0.25, 700.0}}, 2.5, 0.1), usual_level);
}

Signal linkSlash3() {
    // The centre rises to 3200 Hz at 0.12 s and falls again; a faint ring of the blade enters at
    // 0.08 s.
    Signal sound = whoosh(0.28, 91, {{0.0, 900.0}, {0.12, 3200.0}, {0.28, 1200.0}}, 3.0, 0.11);
    mixInto(sound, shing(0.2, 2900.0), 0.08, 0.2);
    return finish(sound, usual_level);
}

Signal linkSlash4() {
    Signal sound = whoosh(0.12, 101, {{0.0, 800.0}, {0.12, 2000.0}}, 2.5, 0.05);
    // The second whoosh starts at 0.1 s, 0.02 s before the first ends, so the two run together as
    // one double swing, with the ring entering at 0.16 s.
    mixInto(sound, whoosh(0.15, 102, {{0.0, 1200.0}, {0.15, 3000.0}}, 2.5, 0.06), 0.1, 1.0);
    mixInto(sound, shing(0.18, 3400.0), 0.16, 0.18);
    return finish(sound, usual_level);
}

Signal openChest() {
    // The hinge creaks (a buzz that sticks and slips through a wooden resonance), the lid
    // lands with a clunk, and a little sparkle follows.
    Signal creak = tone(Wave::saw, 0.46, {{0.0, 90.0}, {0.15, 112.0}, {0.3, 84.0}, {0.46, 124.0}});
    bandPass(creak, {{0.0, 1000.0}}, 3.0);
    tremolo(creak, 18.0, 0.8);
    shape(creak, {{0.0, 0.0}, {0.05, 1.0}, {0.4, 0.8}, {0.46, 0.0}});
    // The creak fills the first 0.46 s; the clunk lands exactly where it ends, and the two bells
    // at 0.56 and 0.62 s stretch the sound to 0.92 s.
    Signal sound = creak;
    Signal clunk = thump(0.16, 160.0, 90.0, 0.035);
    Signal knock = whiteNoise(0.08, 111);
    lowPass(knock, {{0.0, 800.0}});
    strike(knock, 0.001, 0.02);
    // The knock is mixed into the clunk first so that both reach the main mix as a single part
    // with one gain.
    mixInto(clunk, knock, 0.0, 0.7);
    mixInto(sound, clunk, 0.46, 0.6);
    mixInto(sound, bell(0.3, 1567.98), 0.56, 0.12);  // G6
    mixInto(sound, bell(0.3, 2093.0), 0.62, 0.1);    // C7
    return finish(sound, usual_level);
}

Signal stoneStep() {
    // A low broad noise tap, a low thump and a fine high grit 4 ms later; finish uses the softer
    // level because steps repeat.
    Signal sound = noiseHit(0.11, 121, {{0.0, 1800.0}, {0.11, 900.0}}, 0.9, 0.025);
    mixInto(sound, thump(0.08, 120.0, 70.0, 0.02), 0.0, 0.6);
    Signal grit = whiteNoise(0.03, 122);
    highPass(grit, {{0.0, 4000.0}});
    strike(grit, 0.001, 0.008);
    mixInto(sound, grit, 0.004, 0.3);
    return finish(sound, soft_level);
}

Signal eyegoreAttack() {
    // A falling zap with a growl beneath it.
    Signal zap = glide(Wave::square, 0.5, 900.0, 180.0);
    lowPass(zap, {{0.0, 2500.0}});
    Signal ring = glide(Wave::sine, 0.5, 55.0, 55.0);
    // zap and ring have the same length, so indexes line up. The factor 0.4 + 0.6 × ring swings
    // between -0.2 and 1.0 at 55 Hz, giving the zap a buzzing edge.
    for (size_t i = 0; i < zap.size(); ++i) zap[i] *= 0.4f + 0.6f * ring[i];
    Signal growl = tone(Wave::saw, 0.5, {{0.0, 70.0}, {0.5, 62.0}});
    tremolo(growl, 22.0, 0.6);
    bandPass(growl, {{0.0, 400.0}}, 1.2);
    Signal sound = zap;
    // The growl gets gain 1.4 so it is not buried under the brighter zap.
    mixInto(sound, growl, 0.0, 1.4);
    shape(sound, {{0.0, 0.0}, {0.02, 1.0}, {0.3, 0.6}, {0.5, 0.0}});
    return finish(sound, usual_level);
}

Signal skelAttack() {
    // Bones rattling through a swing.
    Signal sound = whoosh(0.32, 131, {{0.0, 1500.0}, {0.32, 600.0}}, 2.0, 0.12);
    // This sets the balance of swing against clicks only; finish later rescales the whole sound.
    gainBy(sound, 0.4);
    const double clicks[9] = {0.0, 0.035, 0.07, 0.1, 0.14, 0.17, 0.21, 0.24, 0.28};
    Noise spread(132);
    for (int i = 0; i < 9; ++i) {
        // next() lies in -1..1, so each click's pitch falls between 1020 and 1380 Hz and the
        // clicks do not all ring alike.
        const double pitch = 1200.0 * (1.0 + 0.15 * spread.next());
        Signal click = partials(0.04, {{pitch, 1.0, 0.012}, {pitch * 2.3, 0.5, 0.008}});
        // Seeds 140 to 148 give each click's noise its own pattern.
        mixInto(click, noiseHit(0.02, 140 + i, {{0.0, 2000.0}}, 4.0, 0.006), 0.0, 0.8);
        // Gain drops by 0.06 per click, from 1.0 to 0.52 at the ninth, so the rattle fades through
        // the swing.
        mixInto(sound, click, clicks[i], 1.0 - 0.06 * i);
    }
    return finish(sound, usual_level);
}

Signal shootFire() {
    // A roar that flares and fades, with crackles.
    Signal sound = whiteNoise(0.6, 151);
    lowPass(sound, {{0.0, 400.0}, {0.15, 2500.0}, {0.6, 600.0}});
    // A second pass of the same one-pole filter doubles the roll-off above the cutoff, so the roar
    // is duller than one pass would make it.
    lowPass(sound, {{0.0, 400.0}, {0.15, 2500.0}, {0.6, 600.0}});
    shape(sound, {{0.0, 0.0}, {0.1, 1.0}, {0.25, 0.8}, {0.6, 0.0}});
    Noise sparks(152);
    Signal crackle = silence(0.6);
    for (size_t i = 0; i < crackle.size(); ++i) {
        const float chance = sparks.next();
        // next() is spread over -1..1, so about 0.15% of the 26460 samples, roughly 40, get a
        // spark, whose value comes from a further draw.
        if (chance > 0.997f) crackle[i] = sparks.next();
    }
    bandPass(crackle, {{0.0, 3000.0}}, 1.0);
    shape(crackle, {{0.0, 0.0}, {0.08, 1.0}, {0.6, 0.2}});
    mixInto(sound, crackle, 0.0, 1.2);
    Signal roar = glide(Wave::saw, 0.6, 60.0, 45.0);
    lowPass(roar, {{0.0, 300.0}});
    shape(roar, {{0.0, 0.0}, {0.1, 1.0}, {0.6, 0.0}});
    mixInto(sound, roar, 0.0, 0.4);
    return finish(sound, usual_level);
}

Signal enemyHit() {
    // The thump, a low smack and a falling square blip 10 ms later combine into one hit.
    Signal sound = thump(0.16, 180.0, 60.0, 0.04);
    Signal smack = whiteNoise(0.06, 161);
    lowPass(smack, {{0.0, 1500.0}});
    strike(smack, 0.001, 0.02);
    mixInto(sound, smack, 0.0, 0.5);
    Signal blip = glide(Wave::square, 0.09, 620.0, 310.0);
    lowPass(blip, {{0.0, 3000.0}});
    strike(blip, 0.002, 0.03);
    mixInto(sound, blip, 0.01, 0.35);
    return finish(sound, usual_level);
}

Signal enemyKill() {
    // The pitch falls from 700 to 90 Hz with a 12 Hz wobble of ±8%, a descending warble.
    Signal sound = tone(Wave::square, 0.72, wobblingFall(0.72, 700.0, 90.0, 12.0, 0.08));
    lowPass(sound, {{0.0, 2500.0}});
    shape(sound, {{0.0, 0.0}, {0.01, 1.0}, {0.4, 0.7}, {0.72, 0.0}});
    Signal puff = whiteNoise(0.25, 171);
    bandPass(puff, {{0.0, 700.0}}, 0.8);
    strike(puff, 0.02, 0.08);
    // A soft puff of noise enters at 0.45 s and ends at 0.7 s, just before the warble is done.
    mixInto(sound, puff, 0.45, 0.6);
    return finish(sound, usual_level);
}

Signal switchClick() {
    Signal sound;
    mixInto(sound, noiseHit(0.01, 181, {{0.0, 3500.0}}, 3.0, 0.002), 0.0, 1.0);
    Signal ping = partials(0.03, {{2200.0, 0.6, 0.006}});
    mixInto(sound, ping, 0.0, 1.0);
    Signal clack = noiseHit(0.012, 182, {{0.0, 2000.0}}, 3.0, 0.003);
    mixInto(clack, partials(0.04, {{1600.0, 0.6, 0.008}}), 0.0, 1.0);
    // The second click is a clack 45 ms after the first, which ends near 0.085 s.
    mixInto(sound, clack, 0.045, 0.9);
    // Mixing silence at gain 0 only lengthens the sound to 0.1 s, so the 15 ms fade-out of finish
    // starts at 0.085 s, after the clack, instead of cutting into it.
    mixInto(sound, silence(0.1), 0.0, 0.0);
    return finish(sound, soft_level);
}

Signal splosion() {
    Signal rumble = whiteNoise(1.6, 191);
    lowPass(rumble, {{0.0, 3000.0}, {0.3, 900.0}, {1.5, 200.0}});
    strike(rumble, 0.004, 0.35);
    Signal sound = rumble;
    // A long deep thump from 70 to 32 Hz under the rumble; the explosion lasts 1.6 s, the longest
    // sound.
    mixInto(sound, thump(1.2, 70.0, 32.0, 0.3), 0.0, 0.9);
    Signal crack = whiteNoise(0.05, 192);
    highPass(crack, {{0.0, 1500.0}});
    strike(crack, 0.001, 0.015);
    mixInto(sound, crack, 0.0, 0.6);
    // Normalising to 1 first lets the drive of saturate act on a known range; saturate keeps the
    // peak at 1, and finish then lowers it to the blast targets.
    normalise(sound, 1.0);
    saturate(sound, 2.0);
    return finish(sound, blast_level, blast_ceiling);
}

Signal throwToss() {
    Signal sound = whoosh(0.22, 201, {{0.0, 500.0}, {0.22, 1400.0}}, 2.5, 0.08);
    tremolo(sound, 45.0, 0.3);
    return finish(sound, usual_level);
}

Signal hammerSwing() {
    // A slow whoosh that peaks at 0.3 s, the heaviest moment of the swing, with a low hum
    // following the same rise and fall.
    Signal sound = whoosh(0.5, 211, {{0.0, 250.0}, {0.3, 650.0}, {0.5, 300.0}}, 1.8, 0.3);
    tremolo(sound, 9.0, 0.25);
    Signal hum = tone(Wave::sine, 0.5, {{0.0, 90.0}, {0.3, 130.0}, {0.5, 100.0}});
    shape(hum, {{0.0, 0.0}, {0.3, 1.0}, {0.5, 0.0}});
    mixInto(sound, hum, 0.0, 0.2);
    return finish(sound, usual_level);
}

Signal hammerHit() {
    Signal sound = thump(0.55, 90.0, 40.0, 0.12);
    Signal crunch = whiteNoise(0.15, 221);
    lowPass(crunch, {{0.0, 1200.0}});
    strike(crunch, 0.001, 0.04);
    mixInto(sound, crunch, 0.0, 0.7);
    mixInto(sound,
            partials(0.45, {{523.0, 0.3, 0.2}, {1310.0, 0.2, 0.12}, {2210.0, 0.15, 0.08},
                            {3190.0, 0.1, 0.05}}),
            0.0, 1.0);
    // Same order as splosion: peak at 1, a gentler drive of 1.5, then the usual level.
    normalise(sound, 1.0);
    saturate(sound, 1.5);
    return finish(sound, usual_level);
}

}  // namespace

// The position of each recipe must follow SoundId, since gen_sounds picks the recipe by slot;
// shootFire sits at two positions. A slot left without a recipe would be null, and gen_sounds
// stops with an error on a null recipe.
const Recipe sound_recipes[SoundId::count] = {
    arrowHit,    getItem,       getRupee,   linkArrow,  linkChoke,  linkHey,
    linkHurt,    linkSlash1,    linkSlash2, linkSlash3, linkSlash4, openChest,
    stoneStep,   eyegoreAttack, skelAttack, shootFire,  enemyHit,   enemyKill,
    shootFire,   switchClick,   splosion,   throwToss,  hammerSwing, hammerHit,
};

}  // namespace synth
