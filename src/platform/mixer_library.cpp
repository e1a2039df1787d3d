/*
 * Opens SDL2 and SDL2_mixer at run time with dlopen and fills a MixerLibrary with the addresses of
 * the functions the sound layer calls. Mixer_Library does this once, also across threads, and
 * hands out that table, or null when either library or any of its functions is missing.
 */
#include "platform/mixer_library.h"

#include <dlfcn.h>

#include <mutex>

namespace gh {
namespace {

// The libraries by the names their packages install for programs (the major version's link).
constexpr const char* SDL_LIBRARY = "libSDL2-2.0.so.0";
constexpr const char* MIXER_LIBRARY = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Look_Up(void* library, const char* name, Function& function)
{
    // dlsym gives null for a name it cannot find; the address is cast to the member's own pointer
    // type, taken from the SDL headers.
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

bool Open(MixerLibrary& m)
{
    // Kept open for the rest of the run: the sounds' memory and the audio thread belong to them.
    void* sdl = dlopen(SDL_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    // The mixer is tried only once SDL has opened.
    void* mixer = sdl ? dlopen(MIXER_LIBRARY, RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (!mixer) return false;
    // The chain stops at the first missing function and leaves the later members unset.
    return Look_Up(sdl, "SDL_SetHint", m.SetHint) && Look_Up(sdl, "SDL_InitSubSystem", m.InitSubSystem) &&
           Look_Up(sdl, "SDL_QuitSubSystem", m.QuitSubSystem) && Look_Up(sdl, "SDL_RWFromFP", m.RWFromFP) &&
           Look_Up(mixer, "Mix_Init", m.Init) &&
           Look_Up(mixer, "Mix_OpenAudio", m.OpenAudio) && Look_Up(mixer, "Mix_CloseAudio", m.CloseAudio) &&
           Look_Up(mixer, "Mix_AllocateChannels", m.AllocateChannels) && Look_Up(mixer, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
           Look_Up(mixer, "Mix_FreeChunk", m.FreeChunk) && Look_Up(mixer, "Mix_VolumeChunk", m.VolumeChunk) &&
           Look_Up(mixer, "Mix_PlayChannel", m.PlayChannel) && Look_Up(mixer, "Mix_HaltChannel", m.HaltChannel) &&
           Look_Up(mixer, "Mix_Playing", m.Playing) && Look_Up(mixer, "Mix_GetChunk", m.GetChunk) &&
           Look_Up(mixer, "Mix_LoadMUS_RW", m.LoadMUS_RW) && Look_Up(mixer, "Mix_FreeMusic", m.FreeMusic) &&
           Look_Up(mixer, "Mix_PlayMusic", m.PlayMusic) && Look_Up(mixer, "Mix_HaltMusic", m.HaltMusic) &&
           Look_Up(mixer, "Mix_PlayingMusic", m.PlayingMusic) && Look_Up(mixer, "Mix_VolumeMusic", m.VolumeMusic);
}

} // namespace

const MixerLibrary* Mixer_Library()
{
    static MixerLibrary library;
    static bool opened = false;
    static std::once_flag once;
    // Concurrent first calls wait for the single Open. A failed open is not retried, so every
    // later call returns null too.
    std::call_once(once, [] { opened = Open(library); });
    return opened ? &library : nullptr;
}

} // namespace gh
