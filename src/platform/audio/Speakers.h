#pragma once

#include "platform/audio/Audio.h"

namespace velmor {

/// The machine's sound device, or null when it has none.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace velmor
