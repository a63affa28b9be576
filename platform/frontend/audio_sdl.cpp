/*
 * Plays sounds through SDL_mixer, or hands out a silent back end when the device cannot be opened.
 * Playing a sound converts its samples once to the device's format, wraps them from the wanted
 * start in a cached chunk, and gives it a free mixer channel. Callers hold voice ids rather than
 * channels, and voiceOn_ maps one to the other. The chunks point into the converted bytes, so an
 * entry of converted_ must stay in place while its chunks exist.
 */
#include "audio_sdl.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

#include "ql/log.hpp"

namespace ql {

namespace {

// The limit on sounds at once: with all channels busy, play refuses the new sound and returns 0
// instead of cutting off an old one.
constexpr int kMixChannels = 32;

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend() : voiceOn_(kMixChannels, 0) {
        Mix_AllocateChannels(kMixChannels);
        // The device may not run at the rate or channel count asked for, so conversion and offsets
        // use what it reports.
        Mix_QuerySpec(&rate_, &format_, &channels_);
    }
    // Channels are halted before the chunks they read are freed. Freeing a chunk made by
    // Mix_QuickLoad_RAW leaves the samples alone; those go with converted_, after this body has
    // closed the device.
    ~SdlAudioBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [key, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    VoiceId play(const PcmPtr& pcm, const std::string&, TimeMs startMs, int loops, double volume) override {
        Mix_Chunk* chunk = chunkFor(pcm, startMs);
        int ch = chunk ? Mix_GroupAvailable(-1) : -1;
        if (ch < 0) return 0;
        // Volume first, so a quiet sound never starts with a blip.
        Mix_Volume(ch, mixVolume(volume));
        // SDL_mixer counts repeats after the first pass: loops - 1 cannot overflow.
        if (Mix_PlayChannel(ch, chunk, loops - 1) < 0) return 0;
        VoiceId id = next_++;
        // Overwrites the id of the sound that last used this channel, so an old handle cannot stop
        // or change the new one.
        voiceOn_[size_t(ch)] = id;
        return id;
    }
    void setVolume(VoiceId voice, double volume) override {
        if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixVolume(volume));
    }
    void stop(VoiceId voice) override {
        if (int ch = channelOf(voice); ch >= 0) {
            Mix_HaltChannel(ch);
            voiceOn_[size_t(ch)] = 0;
        }
    }
    void stopAll() override {
        Mix_HaltChannel(-1);
        std::fill(voiceOn_.begin(), voiceOn_.end(), 0);
    }
    // A sound that ends by itself leaves its id in voiceOn_, so the mixer must be asked too. A
    // paused channel still counts as playing.
    bool isPlaying(VoiceId voice) const override {
        int ch = channelOf(voice);
        return ch >= 0 && Mix_Playing(ch);
    }
    void setPaused(bool paused) override {
        if (paused)
            Mix_Pause(-1);
        else
            Mix_Resume(-1);
    }

private:
    // Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64; values outside are clamped.
    static int mixVolume(double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }

    int channelOf(VoiceId voice) const {
        if (voice == 0) return -1;
        for (size_t c = 0; c < voiceOn_.size(); ++c)
            if (voiceOn_[c] == voice) return int(c);
        return -1;
    }

    // The samples in the device's format, converted once per sound.
    const std::vector<Uint8>* deviceBytes(const PcmPtr& pcm) {
        auto& slot = converted_[pcm.get()];
        if (slot.first) return &slot.second;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, pcm->rate, format_, Uint8(channels_), rate_) < 0) {
            logLine(std::string("audio: cannot convert a sound: ") + SDL_GetError());
            // Removes the empty slot made by the lookup above; a later play tries the conversion
            // again.
            converted_.erase(pcm.get());
            return nullptr;
        }
        cvt.len = int(pcm->samples.size() * sizeof(std::int16_t));
        // SDL converts in place, so the buffer needs room for the largest stage. Going from 22050
        // Hz mono to 44100 Hz stereo in 16 bits, 2000 bytes grow to about 8000; len_cvt then gives
        // the true length.
        std::vector<Uint8> bytes(size_t(cvt.len) * size_t(std::max(cvt.len_mult, 1)));
        std::memcpy(bytes.data(), pcm->samples.data(), size_t(cvt.len));
        if (cvt.needed) {
            cvt.buf = bytes.data();
            SDL_ConvertAudio(&cvt);
            bytes.resize(size_t(cvt.len_cvt));
        } else {
            bytes.resize(size_t(cvt.len));
        }
        slot = {pcm, std::move(bytes)};  // keeps pcm alive while its bytes are in use
        return &slot.second;
    }

    // Each start time of a sound gets its own chunk over the same bytes. Null means nothing to
    // play: a failed conversion, no samples, or a start at or past the end.
    Mix_Chunk* chunkFor(const PcmPtr& pcm, TimeMs startMs) {
        auto key = std::make_pair(pcm.get(), startMs);
        if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
        const std::vector<Uint8>* bytes = deviceBytes(pcm);
        if (!bytes || bytes->empty()) return nullptr;
        const size_t frame = size_t(SDL_AUDIO_BITSIZE(format_) / 8 * channels_);
        // Rounds down to a whole frame before turning into bytes, so the channels cannot swap. At
        // 44100 Hz in 16-bit stereo, 500 ms is 22050 frames of 4 bytes, offset 88200.
        size_t offset = size_t(startMs) * size_t(rate_) / 1000 * frame;
        if (offset >= bytes->size()) return nullptr;
        // Points into the converted bytes, which live as long as this back end.
        Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes->data()) + offset, Uint32(bytes->size() - offset));
        if (chunk) chunks_[key] = chunk;
        return chunk;
    }

    int rate_ = 0, channels_ = 0;
    Uint16 format_ = AUDIO_S16SYS;
    // Starts at 1 because 0 stands for no voice, both in play's result and in voiceOn_.
    VoiceId next_ = 1;
    std::vector<VoiceId> voiceOn_;  // the voice each mixer channel plays
    std::map<const Pcm*, std::pair<PcmPtr, std::vector<Uint8>>> converted_;
    std::map<std::pair<const Pcm*, TimeMs>, Mix_Chunk*> chunks_;
};

}  // namespace

std::shared_ptr<AudioBackend> openSdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("audio: no sound device (") + SDL_GetError() + "); playing silently");
        return std::make_shared<SilentBackend>();
    }
    // A buffer of 1024 frames at 44100 Hz is about 23 ms of sound.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        logLine(std::string("audio: cannot open the sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_shared<SilentBackend>();
    }
    // Built only once both the subsystem and the mixer are open, since its destructor closes both.
    return std::make_shared<SdlAudioBackend>();
}

}  // namespace ql
