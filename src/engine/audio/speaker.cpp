/*
 * Opens the sound device and has SDL's audio thread pull samples from a mixer shared with the
 * world's AudioSystem. The mixer is created only once the device is open, so a null mixer makes
 * the later calls skip the device.
 */
#include "engine/audio/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_system.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace {

constexpr int stereo = 2;
constexpr int framesPerBuffer = 1024;

void FillBuffer(void* mixer, Uint8* bytes, int length) {
    // SDL counts in bytes, Render in values: 1024 stereo frames are 4096 bytes and 2048 values.
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
}

}  // namespace

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(audioSampleRate, AUDIO_S16SYS, stereo, framesPerBuffer, nullptr, 0) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return;
    }
    mixer = std::make_shared<Mixer>();
    World::Get<AudioSystem>().Connect(mixer);
    SetSuspended(false);
}

Speaker::~Speaker() {
    // Unhooked first, because the callback holds only a bare pointer to the mixer.
    SetSuspended(true);
    if (mixer) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetSuspended(bool suspended) {
    if (mixer) Mix_HookMusic(suspended ? nullptr : FillBuffer, mixer.get());
}
