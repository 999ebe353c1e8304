/*
 * Opens SDL's default audio device and lets its callback pull samples from the mixer, which Mix
 * fills with voices from the game's side. Open gives a playing backend or nullptr; only the first
 * failure in the process is logged.
 */
#include "platform/backend/sdl/sdl_audio_backend.h"

#include <string>

#include <SDL.h>

#include "platform/core/log.h"

namespace {
bool warned = false;

void silent(const std::string& why) {
    if (warned) return;
    warned = true;
    Log::Warning("Audio: no sound device (" + why + "); the game runs silent");
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend);
    SDL_AudioSpec want{}, have{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioBackend::callback;
    want.userdata = backend.get();
    // No deviations are allowed, so SDL converts where the hardware differs and the callback can
    // rely on stereo floats.
    backend->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (backend->device_ == 0) {
        silent(SDL_GetError());
        backend.reset();  // the destructor leaves the subsystem again
        return nullptr;
    }
    backend->rate_ = have.freq;
    // A device opens paused; rate_ is set before the first callback reads it.
    SDL_PauseAudioDevice(backend->device_, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for the callback to finish
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::callback(void* self, unsigned char* stream, int bytes) {
    auto* backend = static_cast<SdlAudioBackend*>(self);
    // A stereo float frame is 8 bytes: 8192 bytes make 1024 frames.
    backend->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), backend->rate_);
}
