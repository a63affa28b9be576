/*
 * Plays a module's sounds through an audio backend and ties each playing sound to the module that
 * started it. When a module is created, a worker thread begins making its samples; a play uses
 * them if ready, otherwise it makes them on the spot or, with startWhenReady set, waits and is
 * polled by the scheduler. Channels handed to callers hold a weak link to the shared SoundCore and
 * an id, so they go quiet once the system is gone. Unloading a module stops its voices and joins
 * its workers. RecordingBackend makes no sound but works out from the scheduler's clock what would
 * be playing.
 */
#include "ql/sound.hpp"

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <thread>

#include "ql/clip.hpp"
#include "ql/log.hpp"
#include "ql/module.hpp"
#include "ql/runtime.hpp"

namespace ql {

namespace {

// Limits a volume to 0 to 1: -0.5 gives 0, 1.5 gives 1.
double clampVolume(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v < 1 ? v : 1;
}

}  // namespace

const SoundRecipe* SoundLibrary::find(std::string_view className) const {
    auto it = sounds_.find(className);
    return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<SoundRecipe> SoundLibrary::recipes() const {
    std::vector<SoundRecipe> out;
    for (const auto& [name, recipe] : sounds_) out.push_back(recipe);
    return out;
}

// --- RecordingBackend ---

RecordingBackend::RecordingBackend(const Scheduler& clock, int voices) : clock_(clock), voices_(voices) {}

namespace {
// Appends, dropping the oldest half once the list holds twice what is kept.
template <class T>
void keepLatest(std::vector<T>& list, T entry) {
    // Trimming half at a time keeps the cost of appending low on average. It moves the remaining
    // entries, so pointers into the list do not survive it.
    if (list.size() >= 2 * RecordingBackend::kKept)
        list.erase(list.begin(), list.begin() + std::ptrdiff_t(list.size() - RecordingBackend::kKept));
    list.push_back(std::move(entry));
}
}  // namespace

// Returns 0 when all voices are in use. Ended voices are dropped before the limit is tested, so
// they do not take up a place.
VoiceId RecordingBackend::play(const PcmPtr& pcm, const std::string& className, TimeMs startMs, int loops,
                               double volume) {
    // Forget the voices that have ended, so a long run stays linear; their
    // plays, volume changes and stops stay on record.
    for (auto it = live_.begin(); it != live_.end();) it = isPlaying(it->first) ? std::next(it) : live_.erase(it);
    if (live_.size() >= size_t(std::max(voices_, 0))) return 0;
    VoiceId id = next_++;
    // Missing samples count as length 0, which positionMs treats as ended at once.
    Play p{id, className, clock_.now(), startMs, pcm ? pcm->lengthMs() : 0, std::max(loops, 1), volume};
    live_[id] = {p, volume};
    keepLatest(plays_, std::move(p));
    // Counted apart from plays_, whose old entries are dropped, so countPlays stays right over a
    // long run.
    auto counted = playsByClass_.find(className);
    if (counted == playsByClass_.end()) counted = playsByClass_.emplace(className, 0).first;
    ++counted->second;
    return id;
}

void RecordingBackend::setVolume(VoiceId voice, double volume) {
    auto it = live_.find(voice);
    if (it == live_.end()) return;
    it->second.volume = volume;
    keepLatest(volumes_, VolumeChange{voice, clock_.now(), volume});
}

void RecordingBackend::stop(VoiceId voice) {
    auto it = live_.find(voice);
    // A voice that ran out by itself, or was stopped before, adds no stop to the record.
    if (it == live_.end() || !isPlaying(voice)) return;
    it->second.stopped = true;
    keepLatest(stops_, Stop{voice, clock_.now()});
}

void RecordingBackend::stopAll() {
    ++stopAllCalls_;
    // stop marks entries but does not erase them, so the loop over live_ stays valid.
    for (auto& [id, v] : live_) stop(id);
}

// Gives the place within the sample, or -1 once the voice is stopped, finished or unknown. Each
// pass starts again at startMs: with a length of 1000, a start of 200 and 2 loops, a pass takes
// 800, so 900 ms in the position is 300, and at 1600 it has ended.
TimeMs RecordingBackend::positionMs(VoiceId voice) const {
    auto it = live_.find(voice);
    if (it == live_.end() || it->second.stopped) return -1;
    const Play& p = it->second.play;
    TimeMs pass = p.lengthMs - p.startMs;
    // Also keeps zero and negative values out of the division below.
    if (pass <= 0) return -1;
    TimeMs elapsed = clock_.now() - p.at;
    // Divide rather than multiply pass by loops: 2^31-1 passes must not overflow.
    if (elapsed / pass >= p.loops) return -1;
    return p.startMs + elapsed % pass;
}

bool RecordingBackend::isPlaying(VoiceId voice) const { return positionMs(voice) >= 0; }

const RecordingBackend::Play* RecordingBackend::find(VoiceId voice) const {
    // Live voices come first because a long-running one may already have been dropped from plays_.
    if (auto it = live_.find(voice); it != live_.end()) return &it->second.play;
    // Voices are numbered in play order.
    auto it = std::lower_bound(plays_.begin(), plays_.end(), voice,
                               [](const Play& p, VoiceId v) { return p.voice < v; });
    return it == plays_.end() || it->voice != voice ? nullptr : &*it;
}

// Looks in three places: the live entry, then the newest recorded change, then the volume the play
// began with. A voice found in none of them gives 0.
double RecordingBackend::volumeOf(VoiceId voice) const {
    if (auto it = live_.find(voice); it != live_.end()) return it->second.volume;
    // A voice that has ended keeps the volume it last had.
    for (auto v = volumes_.rbegin(); v != volumes_.rend(); ++v)
        if (v->voice == voice) return v->volume;
    const Play* p = find(voice);
    return p ? p->volume : 0;
}

std::vector<std::string> RecordingBackend::playing() const {
    std::vector<std::string> names;
    for (auto& [id, v] : live_)
        if (isPlaying(id)) names.push_back(v.play.className);
    return names;
}

size_t RecordingBackend::countPlays(std::string_view className) const {
    auto it = playsByClass_.find(className);
    return it == playsByClass_.end() ? 0 : it->second;
}

// --- SoundSystem ---

namespace detail {

// State shared by SoundSystem, its channels and its timer callbacks. It is held by shared_ptr so
// that those callbacks can keep weak links and notice when it has gone. A channel with voice 0 has
// a matching entry in waiting; code that removes one must remove the other.
struct SoundCore : std::enable_shared_from_this<SoundCore> {
    std::shared_ptr<AudioBackend> backend;
    Scheduler* scheduler = nullptr;
    bool startWhenReady = false;
    struct Live {
        ModuleId module = 0;
        VoiceId voice = 0;  // 0 while its samples are being made
    };
    struct Waiting {
        SoundRecipe recipe;
        std::string className;
        TimeMs startMs = 0;
        int loops = 1;
        double volume = 1;
    };
    std::map<std::uint64_t, Live> channels;
    std::map<std::uint64_t, Waiting> waiting;  // by channel
    // True while a poll timer is pending, so that many waiting channels share one timer.
    bool polling = false;
    std::uint64_t next = 1;
    // Each module's sound makers; a jthread is cancelled and joined as it goes.
    std::map<ModuleId, std::vector<std::jthread>> makers;

    // Joins the workers before the other members are destroyed.
    ~SoundCore() { makers.clear(); }

    void make(ModuleId m, std::vector<SoundRecipe> recipes) {
        // Music first: it takes longest and the first press on Play wants it.
        std::stable_partition(recipes.begin(), recipes.end(), [](const SoundRecipe& r) { return r.kind == SoundKind::Music; });
        // The worker owns its copy of the recipes and touches none of the maps here, which stay
        // with the calling thread.
        makers[m].emplace_back([recipes = std::move(recipes)](std::stop_token stop) {
            for (const SoundRecipe& r : recipes) {
                // Tested between recipes, so a cancelled worker still finishes the sound it is on,
                // and whoever joins it waits that long.
                if (stop.stop_requested()) return;
                // The result is dropped here; later plays pick up finished samples through
                // synthesizedIfReady.
                synthesize(r);
            }
        });
    }

    // A channel still waiting for samples counts as playing, which keeps prune from dropping it
    // before it starts.
    bool playing(const Live& l) const { return l.voice ? backend->isPlaying(l.voice) : true; }
    // Forgets channels whose sound has ended on its own.
    void prune() {
        std::erase_if(channels, [&](const auto& c) { return !playing(c.second); });
    }
    // The pointer holds until the channel is erased, so don't keep it across prune, forget or
    // stopModule.
    Live* live(std::uint64_t id) {
        auto it = channels.find(id);
        return it == channels.end() ? nullptr : &it->second;
    }
    void forget(std::uint64_t id) {
        channels.erase(id);
        waiting.erase(id);
    }
    void stopModule(ModuleId m) {
        for (auto it = channels.begin(); it != channels.end();) {
            if (it->second.module == m) {
                if (it->second.voice) backend->stop(it->second.voice);
                waiting.erase(it->first);
                it = channels.erase(it);
            } else {
                ++it;
            }
        }
        // Destroying the threads requests a stop and joins them, so this can block until the
        // current sound is made.
        makers.erase(m);
    }

    // The voice for pcm, or 0 (logged when the start is past its end).
    VoiceId start(const PcmPtr& pcm, const std::string& className, TimeMs startMs, int loops, double volume) {
        // Needs samples that exist: pcm is read without a null test. A start equal to the length
        // is refused as well, as nothing would be left to play.
        if (startMs >= pcm->lengthMs()) {
            logLine("sound: start " + std::to_string(startMs) + " ms is past the end of " + escapeForLog(className));
            return 0;
        }
        return backend->play(pcm, className, startMs, loops, volume);
    }

    // Starts the waiting channels whose samples are made; looks again
    // shortly while any still wait.
    void startReady() {
        for (auto it = waiting.begin(); it != waiting.end();) {
            // Asks without waiting, so a sound still being made leaves the scheduler's thread
            // free.
            PcmPtr pcm = synthesizedIfReady(it->second.recipe);
            if (!pcm) {
                ++it;
                continue;
            }
            const Waiting& w = it->second;
            VoiceId voice = start(pcm, w.className, w.startMs, w.loops, w.volume);
            // A voice of 0 means the start was refused; the channel goes too, or it would count as
            // playing for ever.
            if (voice) channels[it->first].voice = voice;
            else channels.erase(it->first);
            // w refers into this entry, so it must be used before the erase.
            it = waiting.erase(it);
        }
        pollSoon();
    }
    void pollSoon() {
        if (polling || waiting.empty() || !scheduler) return;
        polling = true;
        constexpr TimeMs kPollMs = 10;
        // The weak link lets the timer fire harmlessly after the sound system has been destroyed.
        scheduler->once(kPollMs, [weak = weak_from_this()] {
            if (auto core = weak.lock()) {
                // Cleared before startReady, whose pollSoon could not set the next timer
                // otherwise.
                core->polling = false;
                core->startReady();
            }
        });
    }
};

}  // namespace detail

void Channel::setVolume(double volume) {
    auto core = core_.lock();
    if (!core) return;
    auto* l = core->live(id_);
    if (!l) return;
    // A channel without a voice keeps the new volume in its waiting entry, to be used when it
    // starts.
    if (l->voice) core->backend->setVolume(l->voice, clampVolume(volume));
    else core->waiting[id_].volume = clampVolume(volume);
}

void Channel::stop() {
    auto core = core_.lock();
    if (!core) return;
    if (auto* l = core->live(id_)) {
        if (l->voice) core->backend->stop(l->voice);
        // Also drops a waiting entry, so a sound stopped before its samples are ready never
        // starts.
        core->forget(id_);
    }
}

bool Channel::isPlaying() const {
    auto core = core_.lock();
    if (!core) return false;
    auto* l = core->live(id_);
    return l && core->playing(*l);
}

SoundSystem::SoundSystem(Runtime& rt, std::shared_ptr<AudioBackend> backend)
    : core_(std::make_shared<detail::SoundCore>()) {
    // Without a backend a silent one takes its place, so the rest can use backend without a null
    // test.
    core_->backend = backend ? std::move(backend) : std::make_shared<SilentBackend>();
    core_->scheduler = &rt.scheduler();
    // The runtime keeps its listeners for good; these must not outlive the service.
    rt.onAnyCreate([weak = std::weak_ptr<detail::SoundCore>(core_)](Module& m) {
        if (auto core = weak.lock()) core->make(m.id(), m.ext<SoundLibrary>().recipes());
    });
    rt.onAnyUnload([weak = std::weak_ptr<detail::SoundCore>(core_)](Module& m) {
        if (auto core = weak.lock()) core->stopModule(m.id());
    });
}

SoundSystem::~SoundSystem() = default;

Channel SoundSystem::play(Module& module, std::string_view className, TimeMs startMs, int loops, double volume) {
    if (!module.loaded()) return {};  // its channels would never be stopped
    const SoundRecipe* recipe = module.ext<SoundLibrary>().find(className);
    if (!recipe) {
        logLine("sound: no sound class \"" + escapeForLog(className) + "\" in module " + escapeForLog(module.name()));
        return {};
    }
    startMs = std::max<TimeMs>(startMs, 0);
    loops = std::max(loops, 1);
    volume = clampVolume(volume);
    // Ended channels are cleared on each play, so the map does not grow with every sound ever
    // started.
    core_->prune();
    // Ids are not reused, so an old Channel cannot come to control a newer sound.
    std::uint64_t id = core_->next++;
    PcmPtr pcm = synthesizedIfReady(*recipe);
    if (!pcm && core_->startWhenReady) {
        // The module's worker makes it; one of its own also covers a sound
        // added to the library after the module was made (it waits for the first).
        core_->make(module.id(), {*recipe});
        core_->channels[id] = {module.id(), 0};
        core_->waiting[id] = {*recipe, std::string(className), startMs, loops, volume};
        // The sound starts from a later poll, not within this call, though the returned channel
        // already counts as playing.
        core_->pollSoon();
        return Channel(core_, id);
    }
    // Makes the samples on the calling thread, which holds up the caller until they are done.
    if (!pcm) pcm = synthesize(*recipe);
    VoiceId voice = core_->start(pcm, std::string(className), startMs, loops, volume);
    // Refused by the backend or started past the end: the caller gets an empty channel and nothing
    // is stored.
    if (!voice) return {};
    core_->channels[id] = {module.id(), voice};
    return Channel(core_, id);
}

Channel SoundSystem::play(const Clip& ctx, std::string_view className, TimeMs startMs, int loops, double volume) {
    Module* m = ctx.module();
    if (!m) {
        logLine("sound: \"" + escapeForLog(className) + "\" played by a clip of no module");
        return {};
    }
    return play(*m, className, startMs, loops, volume);
}

void SoundSystem::stopAll() {
    // Waiting sounds have no voice for the backend to stop; clearing waiting is what keeps them
    // from starting later. Workers go on making samples.
    core_->backend->stopAll();
    core_->channels.clear();
    core_->waiting.clear();
}

void SoundSystem::setPaused(bool paused) { core_->backend->setPaused(paused); }
void SoundSystem::setStartWhenReady(bool on) { core_->startWhenReady = on; }

size_t SoundSystem::playingCount(ModuleId module) const {
    // Drops ended channels first, so the count covers sounds still playing and those waiting for
    // samples.
    core_->prune();
    return size_t(std::count_if(core_->channels.begin(), core_->channels.end(),
                                [&](const auto& c) { return c.second.module == module; }));
}

AudioBackend& SoundSystem::backend() const { return *core_->backend; }

// Without a runtime or a SoundSystem service this quietly returns an empty channel, so clips can
// ask for sound in a runtime that has none.
Channel playSound(const Clip& ctx, std::string_view className, TimeMs startMs, int loops, double volume) {
    Runtime* rt = ctx.runtime();
    SoundSystem* sound = rt ? rt->service<SoundSystem>() : nullptr;
    if (!sound) return {};
    return sound->play(ctx, className, startMs, loops, volume);
}

void stopAllSounds(Runtime& rt) {
    if (auto* sound = rt.service<SoundSystem>()) sound->stopAll();
}

}  // namespace ql
