// Sound synthesis from recipes: everything the game hears is made here at
// start-up, so the game ships no audio files.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <vector>

#include "ql/sound.hpp"

namespace ql {

namespace {

constexpr double kTau = 6.283185307179586;

// splitmix32-style generator: tiny, seedable, the same on every platform.
struct Rng {
    std::uint32_t state;
    // Multiplying by a large odd number spreads neighbouring seeds such as 1 and 2 far apart.
    // Unsigned arithmetic wraps by definition, which keeps the result the same everywhere.
    explicit Rng(std::uint32_t seed) : state(seed * 0x9E3779B9u + 0x7F4A7C15u) {}
    std::uint32_t next() {
        std::uint32_t z = (state += 0x9E3779B9u);
        z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
        z = (z ^ (z >> 13)) * 0xC2B2AE35u;
        return z ^ (z >> 16);
    }
    // Gives 0 to n - 1; n must be above zero.
    int below(int n) { return int(next() % std::uint32_t(n)); }
    // Keeps the top 24 bits and divides by 2 to the 24th, so the result runs from 0 up to but not
    // including 1. That makes chance(0) always false and chance(1) always true.
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    bool chance(double p) { return unit() < p; }
};

// Note 69 is 440 Hz and twelve steps double it, so 81 gives 880. Fractions are allowed;
// makeMusic() relies on that for its pitch shift.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

enum class Wave { Sine, Triangle, Soft, Bell, Brass };

// One sample of a wave from the sine and cosine of its phase: harmonics by
// the recurrence sin(kx) = 2 cos(x) sin((k-1)x) - sin((k-2)x), no lookups.
template <Wave W>
double waveAt(double c, double s, double phase) {
    if constexpr (W == Wave::Sine) {
        return s;
    } else if constexpr (W == Wave::Triangle) {
        // The only wave that reads phase: 1 at phase 0, 0 at a quarter, -1 at a half. The others
        // need just c and s.
        return 4 * std::abs(phase - 0.5) - 1;
    } else {
        // Second and third harmonics from the recurrence, with sin(0) = 0 as its start. In each
        // mix below the weights add up to 1, so no wave can exceed the range -1 to 1.
        double s2 = 2 * c * s, s3 = 2 * c * s2 - s;
        if constexpr (W == Wave::Soft) return 0.8 * s + 0.15 * s2 + 0.05 * s3;
        if constexpr (W == Wave::Bell) return 0.7 * s + 0.2 * s2 + 0.1 * s3;
        double s4 = 2 * c * s3 - s2, s5 = 2 * c * s4 - s3;
        return 0.5 * s + 0.25 * s2 + 0.13 * s3 + 0.08 * s4 + 0.04 * s5;
    }
}

struct Envelope {
    double attack = 0.01;   // s to full level
    double decay = 0.5;     // s: time constant of the fall after the attack
    double sustain = 0;     // level the fall tends to
    double release = 0.05;  // s of fade after the note's length
};

struct Note {
    // amp matters only relative to the other notes of the same buffer, because toPcm() rescales
    // the sum.
    double startSec, lengthSec, hz, amp;
    Envelope env;
    bool wrap;  // what runs past the end continues at the start: a loop has no seam
    // Depth as a fraction of the frequency: 0.004 swings the pitch by 0.4 percent either way.
    double vibrato = 0;
};

template <Wave W>
void renderNote(std::vector<float>& buf, const Note& note) {
    const double rate = kSoundRate;
    const size_t n = buf.size();
    const size_t first = size_t(std::lround(note.startSec * rate));
    // All times become sample counts: held is the note's length, and total adds the release fade
    // behind it. A note thus sounds longer than lengthSec.
    const size_t held = size_t(note.lengthSec * rate), total = held + size_t(note.env.release * rate);
    // At least one sample for a normal note, and no longer than the note itself, so the release
    // always starts from a level that was reached.
    const size_t attack = std::min(held, std::max<size_t>(1, size_t(note.env.attack * rate)));
    const size_t wobbleFrom = size_t(0.15 * rate);
    // The phase turns as a rotation: a multiply-add per sample instead of a sine.
    double step = note.hz / rate, phase = 0;
    double c = 1, s = 0, cw = std::cos(kTau * step), sw = std::sin(kTau * step);
    // A wrapped note plays in full and runs round the buffer. Any other is cut at the end of the
    // buffer, and one that starts past the end plays nothing.
    const size_t last = note.wrap ? total : std::min(total, n > first ? n - first : 0);
    // The factor per sample that brings fall to 1/e, about 0.37, after decay seconds. With sustain
    // 0.25 the level is then 0.25 + 0.75 * 0.37, about 0.53.
    const double fallStep = std::exp(-1.0 / (note.env.decay * rate));
    const double sustain = note.env.sustain, invAttack = 1.0 / double(attack);
    const double invRelease = total > held ? 1.0 / double(total - held) : 0;
    double fall = 1, heldLevel = 0;
    size_t at = first % n;
    for (size_t i = 0; i < last; ++i) {
        double level;
        if (i < attack) {
            // heldLevel remembers the last level before the release, so the fade goes on from
            // there without a jump, even if the note ended during its attack.
            level = heldLevel = double(i + 1) * invAttack;
        } else if (i < held) {
            level = heldLevel = sustain + (1 - sustain) * fall;
            fall *= fallStep;
        } else {
            double r = 1 - double(i - held) * invRelease;
            // Squaring makes the fade fast at first and gentle near silence.
            level = heldLevel * r * r;
        }
        // Added and not assigned: notes mix by piling up in the same buffer.
        buf[at] += float(note.amp * level * waveAt<W>(c, s, phase));
        if (++at == n) at = 0;
        // The new cosine waits in nc because the sine on the next line still needs the old one.
        double nc = c * cw - s * sw;
        s = s * cw + c * sw;
        c = nc;
        if ((i & 255) == 255) {  // hold the rotation on the unit circle
            // Rounding slowly changes the length of (c, s), and the note would grow or fade with
            // it. This is one step towards 1/sqrt of the squared length: 1.0002 gives 0.9999.
            // Every 256 samples is enough, as the drift is tiny.
            double r = 1.5 - 0.5 * (c * c + s * s);
            c *= r, s *= r;
            if (note.vibrato > 0 && i >= wobbleFrom) {
                // A 5 Hz wobble that sets in after 0.15 s. Changing the turn per sample, and not
                // the angle itself, keeps the wave continuous, so the steps make no click.
                step = note.hz / rate * (1 + note.vibrato * std::sin(kTau * 5 * double(i) / rate));
                cw = std::cos(kTau * step), sw = std::sin(kTau * step);
            }
        }
        if constexpr (W == Wave::Triangle) {
            phase += step;
            if (phase >= 1) phase -= 1;
        }
    }
}

// Picks the renderNote() version for the wave once per note, so the loop over the samples has no
// wave test. An empty buffer is turned away because positions are taken modulo its size, and a
// frequency of zero or less adds nothing.
void addNote(std::vector<float>& buf, double startSec, double lengthSec, double hz, double amp, Wave wave,
             const Envelope& env, bool wrap, double vibrato = 0) {
    if (buf.empty() || hz <= 0) return;
    Note note{startSec, lengthSec, hz, amp, env, wrap, vibrato};
    switch (wave) {
        case Wave::Sine: renderNote<Wave::Sine>(buf, note); break;
        case Wave::Triangle: renderNote<Wave::Triangle>(buf, note); break;
        case Wave::Soft: renderNote<Wave::Soft>(buf, note); break;
        case Wave::Bell: renderNote<Wave::Bell>(buf, note); break;
        case Wave::Brass: renderNote<Wave::Brass>(buf, note); break;
    }
}

PcmPtr toPcm(const std::vector<float>& buf, double peak) {
    float top = 0;
    for (float v : buf) top = std::max(top, std::abs(v));
    // Scales the loudest sample to peak, whatever the notes add up to: with a top of 2 and a peak
    // of 0.6 the factor is 0.3. A silent buffer gets 0, which avoids dividing by zero.
    double scale = top > 0 ? peak / top : 0;
    auto pcm = std::make_shared<Pcm>();
    pcm->samples.resize(buf.size());
    for (size_t i = 0; i < buf.size(); ++i) {
        double v = std::clamp(buf[i] * scale, -1.0, 1.0) * 32767;
        // The cast cuts towards zero, so half a step is added away from zero to round: -3.7
        // becomes -4.2 and then -4. The largest value, 32767.5, still ends as 32767.
        pcm->samples[i] = std::int16_t(v + (v >= 0 ? 0.5 : -0.5));
    }
    return pcm;
}

// --- music: a seeded melody over a four-bar chord pattern ---

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
// Semitones above the root for each of the seven scale degrees, indexed by note() in makeMusic().
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
// Chord roots as scale degrees; each a well-worn, easy-listening pattern.
constexpr std::array<std::array<int, 4>, 6> kMajorChords{
    {{0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 5, 4}, {0, 2, 3, 4}, {3, 4, 2, 5}}};
constexpr std::array<std::array<int, 4>, 5> kMinorChords{
    {{0, 5, 2, 6}, {0, 3, 5, 4}, {0, 6, 5, 6}, {0, 5, 3, 4}, {0, 3, 6, 2}}};
// One bar of melody rhythm in eighths; negative: a rest.
const std::vector<std::vector<int>> kRhythms{
    {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 4}, {1, 1, 2, 1, 1, 2}, {4, 2, 2},
    {2, 2, 4},    {3, 3, 2},    {2, -2, 2, 2}, {1, 1, 1, 1, 4},   {2, 2, 2, -2}};

// Builds a four-bar loop: pads, perhaps an arpeggio, bass and melody go into one buffer. Every
// choice is drawn from one generator, so the same seed gives the same tune. Adding, removing or
// reordering a draw changes all later choices and so the tune of existing seeds.
PcmPtr makeMusic(std::uint32_t seed, double pitch, double gain) {
    Rng rng(seed);
    const bool minor = rng.chance(0.35);
    const auto& scale = minor ? kMinor : kMajor;
    const int roots[] = {53, 55, 57, 58, 60, 62};  // F3 to D4
    // The pitch factor becomes a shift in semitones: 2 adds 12, 0.5 takes 12 away. It must be
    // above zero, which normalised() ensures.
    const double root = roots[rng.below(6)] + 12 * std::log2(pitch);
    const double bpm = 84 + rng.below(29);  // 16 beats: 8.6 to 11.4 s
    const double beat = 60.0 / bpm;
    const std::array<int, 4> chords =
        minor ? kMinorChords[size_t(rng.below(int(kMinorChords.size())))]
              : kMajorChords[size_t(rng.below(int(kMajorChords.size())))];
    auto note = [&](int degree) {  // semitone offset of a scale degree (any octave)
        // Division rounded down, since plain integer division rounds towards zero. Degree -1 gives
        // octave -1 and scale step 6, the note just below the root; degree 9 gives octave 1 and
        // step 2.
        int oct = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
        return root + 12 * oct + scale[size_t(degree - 7 * oct)];
    };
    // Exactly sixteen beats long. Releases that run past the end wrap to the start, so the last
    // bar fades under the first when the loop repeats.
    std::vector<float> buf(size_t(std::lround(16 * beat * kSoundRate)));

    const Wave padWave = rng.chance(0.5) ? Wave::Triangle : Wave::Sine;
    const bool arpeggio = rng.chance(0.6);
    const Envelope pad{0.35, 1.2, 0.55, 0.5};
    const Envelope pluck{0.008, 0.25, 0.0, 0.08};
    const Envelope bass{0.012, 0.45, 0.25, 0.1};
    const Envelope lead{0.015, 0.6, 0.35, 0.09};

    for (int bar = 0; bar < 4; ++bar) {
        const int c = chords[size_t(bar)];
        const double t0 = bar * 4 * beat;
        // Every other scale degree from the chord's root makes a triad: c, c + 2, c + 4. The pads'
        // release is longer than the gap at the end of the bar, so neighbouring chords overlap.
        for (int k = 0; k < 3; ++k)
            addNote(buf, t0, 4 * beat - 0.05, midiHz(note(c + 2 * k)), 0.07, padWave, pad, true);
        if (arpeggio) {
            const int pattern[] = {0, 1, 2, 4, 2, 1, 0, 1};  // chord steps, 4 = the octave's root
            for (int e = 0; e < 8; ++e) {
                int d = pattern[e] == 4 ? c + 7 : c + 2 * pattern[e];
                addNote(buf, t0 + e * beat / 2, beat / 2, midiHz(note(d)), 0.07, Wave::Triangle, pluck, true);
            }
        }
        // Twelve semitones down puts the bass an octave below the pad's root. The second half of
        // the bar either repeats that root or takes the chord's fifth, four degrees up.
        addNote(buf, t0, 2 * beat - 0.04, midiHz(note(c) - 12), 0.22, Wave::Soft, bass, true);
        addNote(buf, t0 + 2 * beat, 2 * beat - 0.04, midiHz(note(c + (rng.chance(0.5) ? 4 : 0)) - 12), 0.2,
                Wave::Soft, bass, true);
    }

    // Melody: bars A B A C in rhythm; a walk on the scale whose strong beats
    // land on chord tones and whose weak ones keep to the pentatonic notes.
    const size_t ra = size_t(rng.below(int(kRhythms.size())));
    const size_t rb = size_t(rng.below(int(kRhythms.size())));
    const size_t rc = size_t(rng.below(int(kRhythms.size())));
    const size_t barRhythm[4] = {ra, rb, ra, rc};
    // Leaves out the fourth and seventh degrees in major and the second and sixth in minor,
    // counted from 0 as 3 and 6, or 1 and 5.
    auto pentatonic = [&](int d) {
        int m = ((d % 7) + 7) % 7;
        return minor ? m != 1 && m != 5 : m != 3 && m != 6;
    };
    // Starts an octave above the root on degree 7, 9 or 11.
    int degree = 7 + 2 * rng.below(3);
    for (int bar = 0; bar < 4; ++bar) {
        const int c = chords[size_t(bar)];
        // Each rhythm adds up to eight eighths with rests counted by their size, so pos stays
        // within the bar. A new rhythm must do the same, or notes would run into the next bar.
        const auto& rhythm = kRhythms[barRhythm[bar]];
        int pos = 0;
        for (size_t i = 0; i < rhythm.size(); ++i) {
            int len = std::abs(rhythm[i]);
            bool rest = rhythm[i] < 0;
            // Makes the tune's final note strong so that it ends on a chord tone. If the last
            // rhythm ends in a rest, no sounding note gets this treatment.
            bool last = bar == 3 && i + 1 == rhythm.size();
            if (!rest) {
                // A step of -2 to 2 degrees from the previous note. The corrections below may go
                // slightly outside 5 to 14; the clamp pulls the next note back.
                degree += rng.below(5) - 2;
                degree = std::clamp(degree, 5, 14);
                bool strong = pos % 4 == 0 || last;
                if (strong) {  // nearest chord tone
                    int best = degree, dist = 99;
                    // Chord tones lie at most three degrees apart, so one is always in reach. The
                    // search goes upward and needs a strictly smaller distance, so of two equally
                    // near tones the lower wins.
                    for (int d = degree - 3; d <= degree + 3; ++d) {
                        int rel = ((d - c) % 7 + 7) % 7;
                        if ((rel == 0 || rel == 2 || rel == 4) && std::abs(d - degree) < dist) {
                            best = d;
                            dist = std::abs(d - degree);
                        }
                    }
                    degree = best;
                } else if (!pentatonic(degree)) {
                    // One step is enough, because both neighbours of each left-out degree are in
                    // the pentatonic set.
                    degree += rng.chance(0.5) ? 1 : -1;
                }
                addNote(buf, (bar * 8 + pos) * beat / 2, len * beat / 2 - 0.03, midiHz(note(degree)), 0.2,
                        Wave::Soft, lead, true, 0.004);
            }
            // Rests move the position too, which keeps the following notes in time.
            pos += len;
        }
    }
    return toPcm(buf, 0.45 * gain);
}

// --- effects ---

PcmPtr makeClick(double pitch, double gain) {
    std::vector<float> buf(size_t(0.045 * kSoundRate));
    Envelope env{0.0008, 0.006, 0, 0.01};
    // Two short high tones make the tick, and the lower one below decays half as fast to give it
    // body. Each lasts 0.03 s with its release, so all end inside the 0.045 s buffer.
    addNote(buf, 0, 0.02, 1500 * pitch, 1.0, Wave::Sine, env, false);
    addNote(buf, 0, 0.02, 2900 * pitch, 0.35, Wave::Sine, env, false);
    addNote(buf, 0, 0.02, 380 * pitch, 0.5, Wave::Sine, {0.001, 0.012, 0, 0.01}, false);
    return toPcm(buf, 0.6 * gain);
}

PcmPtr makeChime(double pitch, double gain) {
    // The length has to cover the later note: 0.075 + 0.35 + 0.12 = 0.545 s. These notes do not
    // wrap, so a longer one would be cut off.
    std::vector<float> buf(size_t(0.55 * kSoundRate));
    Envelope bell{0.004, 0.16, 0, 0.12};
    addNote(buf, 0, 0.3, midiHz(88) * pitch, 1.0, Wave::Bell, bell, false);     // E6
    addNote(buf, 0.075, 0.35, midiHz(95) * pitch, 0.9, Wave::Bell, bell, false);  // B6
    return toPcm(buf, 0.6 * gain);
}

PcmPtr makeWhoosh(double pitch, double gain) {
    const size_t n = size_t(0.3 * kSoundRate);
    std::vector<float> buf(n);
    // A fixed seed, so the noise is the same each time and the sound depends on pitch and gain
    // alone.
    Rng rng(0x5EED);
    // Noise through a state-variable band-pass whose centre sweeps up and down.
    double low = 0, band = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = double(i) / double(n);
        double centre = (350 + 2200 * std::sin(3.14159265 * t)) * pitch;
        // Filter coefficient for the current centre, which rises from 350 Hz to 2550 and falls
        // back at pitch 1. The cap at a fifth of the sample rate keeps the coefficient below 1.18,
        // as this kind of filter becomes unstable when it grows too large.
        double f = 2 * std::sin(3.14159265 * std::min(centre / kSoundRate, 0.2));
        double noise = rng.unit() * 2 - 1;
        // The order matters: high uses the previous low and band, band takes in the new high, and
        // low takes in the new band. The 0.6 is the damping; a smaller value makes the filter ring
        // more.
        double high = noise - low - 0.6 * band;
        band += f * high;
        low += f * band;
        // Half a sine wave, squared below, so the noise swells from silence and returns to it with
        // no click at either end.
        double shape = std::sin(3.14159265 * t);
        buf[i] = float(band * shape * shape);
    }
    return toPcm(buf, 0.5 * gain);
}

PcmPtr makeFanfare(double pitch, double gain) {
    // Long enough for the closing chord: it starts at 0.4 s, lasts 1 s and fades for 0.25, which
    // ends at 1.65 s.
    std::vector<float> buf(size_t(1.7 * kSoundRate));
    Envelope brass{0.02, 0.5, 0.6, 0.25};
    const int rising[] = {72, 76, 79};  // C5 E5 G5
    for (int i = 0; i < 3; ++i)
        addNote(buf, 0.13 * i, 0.11, midiHz(rising[i]) * pitch, 0.8, Wave::Brass, brass, false);
    // The three rising notes again with the octave on top, which is louder to carry the tune. The
    // line after the loop adds a bass two octaves below the first note.
    const int chord[] = {72, 76, 79, 84};
    for (int k = 0; k < 4; ++k)
        addNote(buf, 0.4, 1.0, midiHz(chord[k]) * pitch, k == 3 ? 0.7 : 0.45, Wave::Brass, brass, false, 0.003);
    addNote(buf, 0.4, 1.0, midiHz(48) * pitch, 0.5, Wave::Soft, brass, false);
    return toPcm(buf, 0.7 * gain);
}

// Brings recipes that would sound the same to one cache key, and values into the range the makers
// need. NaN has to go because it cannot be ordered, which would upset the map. Only music reads
// the seed, so other kinds get 0 and share one entry.
SoundRecipe normalised(SoundRecipe r) {
    r.pitch = std::isfinite(r.pitch) ? std::clamp(r.pitch, 0.25, 4.0) : 1;
    r.gain = std::isfinite(r.gain) ? std::clamp(r.gain, 0.0, 1.0) : 1;
    if (r.kind != SoundKind::Music) r.seed = 0;
    return r;
}

}  // namespace

namespace {

// Each recipe's samples, made by whichever thread asks first; others asking
// meanwhile wait for that one rather than make them again.
struct SynthCache {
    // Guards the map but is not held while samples are made, so different recipes can be made at
    // the same time.
    std::mutex mutex;
    // A shared future lets any number of threads wait for and read one result. Entries are not
    // removed, so finished samples stay in memory until the program ends.
    std::map<SoundRecipe, std::shared_future<PcmPtr>> made;
};

SynthCache& synthCache() {
    static SynthCache cache;
    return cache;
}

PcmPtr make(const SoundRecipe& r) {
    switch (r.kind) {
    case SoundKind::Music: return makeMusic(r.seed, r.pitch, r.gain);
    case SoundKind::Click: return makeClick(r.pitch, r.gain);
    case SoundKind::Chime: return makeChime(r.pitch, r.gain);
    case SoundKind::Whoosh: return makeWhoosh(r.pitch, r.gain);
    case SoundKind::Fanfare: return makeFanfare(r.pitch, r.gain);
    }
    // Reached only for a kind outside the listed values, such as one cast from a number; it then
    // sounds as a click.
    return makeClick(r.pitch, r.gain);
}

}  // namespace

// The first thread to ask for a recipe leaves a future in the map and makes the samples itself;
// later callers find that future and wait for it. The first call for a recipe can therefore take
// as long as the synthesis.
PcmPtr synthesize(const SoundRecipe& recipe) {
    SoundRecipe r = normalised(recipe);
    SynthCache& cache = synthCache();
    std::promise<PcmPtr> mine;
    std::shared_future<PcmPtr> made;
    {
        std::lock_guard lock(cache.mutex);
        auto [it, first] = cache.made.try_emplace(r);
        // The future goes in while the lock is held, so no other thread can see the new entry
        // before it is valid. made stays invalid for the thread that has to do the work.
        if (first) it->second = mine.get_future().share();
        else made = it->second;
    }
    // Waits outside the lock: holding it here would stop every other recipe until this one is
    // done.
    if (made.valid()) return made.get();
    PcmPtr pcm = make(r);
    mine.set_value(pcm);
    return pcm;
}

// For callers that must not wait for synthesis. Gives null if the recipe was never asked for or is
// still being made, and does not start it; synthesize() has to be called for that.
PcmPtr synthesizedIfReady(const SoundRecipe& recipe) {
    SoundRecipe r = normalised(recipe);
    SynthCache& cache = synthCache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.made.find(r);
    // A wait of zero seconds only asks for the state. Once it is ready, get() below returns at
    // once, so the lock is held briefly.
    if (it == cache.made.end() || it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return nullptr;
    return it->second.get();
}

}  // namespace ql
