// Sound through SDL2_mixer. An effect is decoded when it is first played, and mixed by us; music is streamed.
#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

class Assets;

// A silent device when the machine has no other. Only one may be open at a time.
std::unique_ptr<AudioDevice> OpenAudioDevice(const Assets& assets);
