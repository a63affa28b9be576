#pragma once
// Sound: each module has a library of synthesised sounds by class name; a
// play gives a channel that belongs to the module and stops when it unloads.
// Output goes through an AudioBackend: SDL in the front end, a recording one
// in tests and in the replay driver.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ql/scheduler.hpp"

namespace ql {

class Clip;
class Module;
class Runtime;

constexpr int kSoundRate = 22050;

// Mono signed 16-bit samples.
struct Pcm {
    int rate = kSoundRate;
    std::vector<std::int16_t> samples;
    TimeMs lengthMs() const { return rate > 0 ? TimeMs(samples.size()) * 1000 / rate : 0; }
};
using PcmPtr = std::shared_ptr<const Pcm>;

enum class SoundKind {
    Music,    // a seamless loop of 8 to 12 s: melody, chords and bass
    Click,    // a short soft tick
    Chime,    // two rising bell notes (a pickup)
    Whoosh,   // a swept noise burst (an arrow, a page turn)
    Fanfare,  // a rising arpeggio into a held chord (a win)
};

// How to make a sound. Equal recipes give equal samples, made once a process.
struct SoundRecipe {
    SoundKind kind = SoundKind::Click;
    std::uint32_t seed = 0;  // music: key, tempo, chords, melody
    double pitch = 1;        // frequency factor, 0.25 to 4
    double gain = 1;         // 0 to 1

    auto operator<=>(const SoundRecipe&) const = default;

    static SoundRecipe music(std::uint32_t seed) { return {SoundKind::Music, seed, 1, 1}; }
    static SoundRecipe click(double pitch = 1) { return {SoundKind::Click, 0, pitch, 1}; }
    static SoundRecipe chime(double pitch = 1) { return {SoundKind::Chime, 0, pitch, 1}; }
    static SoundRecipe whoosh(double pitch = 1) { return {SoundKind::Whoosh, 0, pitch, 1}; }
    static SoundRecipe fanfare(double pitch = 1) { return {SoundKind::Fanfare, 0, pitch, 1}; }
};

// The samples of a recipe: made on first use, then shared for the process.
// Safe from any thread; a second caller waits for the first one's samples.
PcmPtr synthesize(const SoundRecipe& recipe);
// The samples if they are made already, else nullptr; never waits.
PcmPtr synthesizedIfReady(const SoundRecipe& recipe);

// A module's sounds by class name; modules fill it in ModuleDef::onCreate
// through Module::ext<SoundLibrary>(). Adding costs nothing: the sound
// service makes the samples on a worker thread once the module is made.
class SoundLibrary {
public:
    void add(const std::string& className, const SoundRecipe& recipe) { sounds_[className] = recipe; }
    bool has(std::string_view className) const { return find(className) != nullptr; }
    const SoundRecipe* find(std::string_view className) const;
    std::vector<SoundRecipe> recipes() const;

private:
    std::map<std::string, SoundRecipe, std::less<>> sounds_;
};

using VoiceId = std::uint64_t;  // 0: nothing plays

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Plays pcm from startMs (0 <= startMs < its length); each of the `loops`
    // passes (at least 1) starts at startMs. Returns 0 when no output is free.
    virtual VoiceId play(const PcmPtr& pcm, const std::string& className, TimeMs startMs, int loops,
                         double volume) = 0;
    virtual void setVolume(VoiceId voice, double volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void stopAll() = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // The app lost or regained focus: output holds, then goes on where it was.
    virtual void setPaused(bool) {}
};

// No output at all: every channel is silent.
class SilentBackend : public AudioBackend {
public:
    VoiceId play(const PcmPtr&, const std::string&, TimeMs, int, double) override { return 0; }
    void setVolume(VoiceId, double) override {}
    void stop(VoiceId) override {}
    void stopAll() override {}
    bool isPlaying(VoiceId) const override { return false; }
};

// Plays nothing but records what played, when (scheduler time), at which
// volume, and what stopped. A voice plays until its passes have run out on
// the scheduler's clock, or it is stopped.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(const Scheduler& clock, int voices = 32);

    struct Play {
        VoiceId voice = 0;
        std::string className;
        TimeMs at = 0, startMs = 0, lengthMs = 0;
        int loops = 1;
        double volume = 1;
    };
    struct VolumeChange {
        VoiceId voice = 0;
        TimeMs at = 0;
        double volume = 1;
    };
    struct Stop {
        VoiceId voice = 0;
        TimeMs at = 0;
    };

    VoiceId play(const PcmPtr& pcm, const std::string& className, TimeMs startMs, int loops,
                 double volume) override;
    void setVolume(VoiceId voice, double volume) override;
    void stop(VoiceId voice) override;
    void stopAll() override;
    bool isPlaying(VoiceId voice) const override;

    // The record keeps the latest kKept to 2 * kKept entries of each list, so a
    // long run stays small; the counts per class cover the whole run.
    static constexpr size_t kKept = 4096;
    const std::vector<Play>& plays() const { return plays_; }
    const std::vector<VolumeChange>& volumeChanges() const { return volumes_; }
    const std::vector<Stop>& stops() const { return stops_; }  // one stop, or each voice of a stop all
    int stopAllCalls() const { return stopAllCalls_; }
    const Play* find(VoiceId voice) const;
    double volumeOf(VoiceId voice) const;  // current volume, 0 when unknown
    // Where in the sound the voice is now (ms), or -1 once it no longer plays.
    TimeMs positionMs(VoiceId voice) const;
    // Class names of the voices playing now, in play order.
    std::vector<std::string> playing() const;
    // Plays of the class over the whole run.
    size_t countPlays(std::string_view className) const;

private:
    struct Voice {
        Play play;
        double volume;
        bool stopped = false;
    };
    const Scheduler& clock_;
    int voices_;
    VoiceId next_ = 1;
    std::map<VoiceId, Voice> live_;
    std::vector<Play> plays_;
    std::vector<VolumeChange> volumes_;
    std::vector<Stop> stops_;
    std::map<std::string, size_t, std::less<>> playsByClass_;
    int stopAllCalls_ = 0;
};

namespace detail {
struct SoundCore;
}

// A handle on one playing sound; always safe to use. A channel that never
// played (unknown class, no output free) and one that has ended do nothing.
// One waiting for its samples counts as playing.
class Channel {
public:
    Channel() = default;
    // 0 silences the sound, which plays on; 1 is full volume.
    void setVolume(double volume);
    void stop();
    bool isPlaying() const;

private:
    friend class SoundSystem;
    Channel(std::weak_ptr<detail::SoundCore> core, std::uint64_t id) : core_(std::move(core)), id_(id) {}
    std::weak_ptr<detail::SoundCore> core_;
    std::uint64_t id_ = 0;
};

// The runtime's sound service: rt.setService(std::make_shared<SoundSystem>(rt, backend)).
// Each module's sounds are made on a worker thread started when the module
// is made and ended (cancelled between sounds, joined) when it unloads.
class SoundSystem {
public:
    SoundSystem(Runtime& rt, std::shared_ptr<AudioBackend> backend);
    ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Plays the class from the module's library, from startMs, `loops`
    // passes in all. An unknown class logs one line and gives a silent channel.
    Channel play(Module& module, std::string_view className, TimeMs startMs = 0, int loops = 1,
                 double volume = 1);
    // The same, from the library of the clip's module.
    Channel play(const Clip& ctx, std::string_view className, TimeMs startMs = 0, int loops = 1,
                 double volume = 1);
    // Stops every sound of every module, effects included.
    void stopAll();
    // Focus lost or regained.
    void setPaused(bool paused);
    // On: a sound played before its samples are made starts once they are
    // (the window, so a press never waits). Off (the default): the play
    // waits for them, so runs on virtual time see every play when it is asked.
    void setStartWhenReady(bool on);
    size_t playingCount(ModuleId module) const;
    AudioBackend& backend() const;

private:
    std::shared_ptr<detail::SoundCore> core_;
};

// Through the runtime's sound service; a silent channel when it has none.
Channel playSound(const Clip& ctx, std::string_view className, TimeMs startMs = 0, int loops = 1,
                  double volume = 1);
void stopAllSounds(Runtime& rt);

}  // namespace ql
