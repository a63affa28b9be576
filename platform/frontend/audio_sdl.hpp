#pragma once
// Sound output through SDL_mixer.
#include <memory>

#include "ql/sound.hpp"

namespace ql {

// Opens the audio device; without one (CI, a machine with no sound card)
// gives a silent back end and logs one line.
std::shared_ptr<AudioBackend> openSdlAudio();

}  // namespace ql
