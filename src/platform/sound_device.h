#pragma once
// The game's sound layer: one output device and the sounds opened on it, with the few calls the
// game makes (open the device, open a sound, play, stop, repeat, volume). Built on SDL2_mixer,
// whose libraries are opened with the device (platform/mixer_library.h):
// a streamed sound is the mixer's music stream (the background loop, read from its file while it
// plays); every other sound is decoded whole into memory when it is first played (a game with
// sound off decodes nothing) and plays on a free mixer channel, so several shots and explosions
// overlap.
//
// Device and sounds are shared: a sound keeps its device open, and the last release of a device
// closes the audio output. With SDL_AUDIODRIVER=dummy the device opens on a machine without
// sound hardware and plays into nothing.

#include <memory>
#include <string>

namespace gh {

class Sound {
public:
    virtual ~Sound() = default;
    // Starts the sound without waiting for it. A loaded sound played again while it still plays
    // starts a second copy on another channel; a streamed one continues.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool Is_Playing() const = 0;
    // A repeating sound starts again at its end until stopped.
    virtual void Set_Repeat(bool repeat) = 0;
    virtual bool Repeats() const = 0;
    // 0.0 silent .. 1.0 the file's own level (the default).
    virtual void Set_Volume(float volume) = 0;
    virtual float Volume() const = 0;
    // Whether the sound's samples are in memory: a loaded sound after its first play, a streamed
    // one always (it reads its file as it plays).
    virtual bool Decoded() const = 0;
};

class SoundDevice : public std::enable_shared_from_this<SoundDevice> {
public:
    virtual ~SoundDevice() = default;

    // The system's default output; null when no audio output can be opened.
    static std::shared_ptr<SoundDevice> Open_Default();

    // The sound of an audio file (format detected from the file); streamed from the file or
    // loaded whole at its first play. Null when the file is missing, or is not a whole file of
    // audio the mixer reads (platform/sound_file_check.h: every sound is checked when it is
    // opened, without being decoded); a streamed file is then opened at once.
    virtual std::shared_ptr<Sound> Open_Sound(const std::string& path, bool streamed) = 0;

    // Mixer channels for loaded sounds: how many may sound at the same time.
    static constexpr int MIXER_CHANNELS = 32;
};

} // namespace gh
