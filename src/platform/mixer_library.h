#pragma once
// SDL2_mixer and SDL2, opened when the game first opens its sound device rather than when the
// program starts. Together they bring some forty libraries (the decoders of every sound format,
// the sound servers' clients) that the system would otherwise load and link before the first
// line of the program runs, delaying the splash; opened while the splash shows, they cost the
// player nothing.

#include <SDL.h>
#include <SDL_mixer.h>

namespace gh {

// The functions of the two libraries that the sound layer calls.
struct MixerLibrary {
    decltype(&::SDL_SetHint) SetHint;
    decltype(&::SDL_InitSubSystem) InitSubSystem;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem;
    decltype(&::SDL_RWFromFP) RWFromFP;
    decltype(&::Mix_Init) Init;
    decltype(&::Mix_OpenAudio) OpenAudio;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&::Mix_FreeChunk) FreeChunk;
    decltype(&::Mix_VolumeChunk) VolumeChunk;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Playing) Playing;
    decltype(&::Mix_GetChunk) GetChunk;
    decltype(&::Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&::Mix_FreeMusic) FreeMusic;
    decltype(&::Mix_PlayMusic) PlayMusic;
    decltype(&::Mix_HaltMusic) HaltMusic;
    decltype(&::Mix_PlayingMusic) PlayingMusic;
    decltype(&::Mix_VolumeMusic) VolumeMusic;
};

// The libraries' functions, opened at the first call (later calls return the same); null when a
// library or one of its functions is missing (the game then plays without sound).
const MixerLibrary* Mixer_Library();

} // namespace gh
