#include "platform/sound_device.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cstdio>

#include <unistd.h>

#include "platform/mixer_library.h"
#include "platform/sound_file_check.h"
#include "state/byte_stream.h"

namespace gh {
namespace {

// The mixer's functions. Every object below exists only once the device has opened, and with it
// the libraries.
const MixerLibrary& Mixer() { return *Mixer_Library(); }

// The game's sounds are a few hundred kilobytes at most; a longer file is not one of them.
constexpr uint64_t MAX_SOUND_FILE_BYTES = uint64_t(64) << 20;

// The sound file opened as every file of the game is (a pipe or a device of its name is not
// waited on) and handed to the mixer as a stream that closes the file with it; null when refused.
SDL_RWops* Open_Sound_File(const std::string& path)
{
    FileRead refused;
    const int fd = Open_Regular_File(path, MAX_SOUND_FILE_BYTES, refused);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* stream = Mixer().RWFromFP(file, SDL_TRUE);
    if (!stream) std::fclose(file);
    return stream;
}

int Mixer_Volume(float volume)
{
    return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

// The audio output: SDL's audio subsystem and the mixer, open while this object lives.
class MixerDevice : public SoundDevice {
public:
    ~MixerDevice() override
    {
        Mixer().CloseAudio();
        Mixer().QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<Sound> Open_Sound(const std::string& path, bool streamed) override;
};

// A sound decoded whole at its first play; each play takes a free channel, so copies overlap.
class LoadedSound : public Sound {
public:
    LoadedSound(std::shared_ptr<SoundDevice> device, std::string path)
        : device_(std::move(device)), path_(std::move(path)) {}
    ~LoadedSound() override
    {
        Stop();
        if (chunk_) Mixer().FreeChunk(chunk_);
    }

    void Play() override
    {
        if (!Decode()) return;
        Mixer().VolumeChunk(chunk_, Mixer_Volume(volume_));
        channel_ = Mixer().PlayChannel(-1, chunk_, repeat_ ? -1 : 0);
    }
    void Stop() override
    {
        if (Is_Playing()) Mixer().HaltChannel(channel_);
        channel_ = -1;
    }
    bool Is_Playing() const override
    {
        return chunk_ && channel_ >= 0 && Mixer().Playing(channel_) && Mixer().GetChunk(channel_) == chunk_;
    }
    void Set_Repeat(bool repeat) override { repeat_ = repeat; }
    bool Repeats() const override { return repeat_; }
    void Set_Volume(float volume) override
    {
        volume_ = volume;
        if (chunk_) Mixer().VolumeChunk(chunk_, Mixer_Volume(volume_));
    }
    float Volume() const override { return volume_; }
    bool Decoded() const override { return chunk_ != nullptr; }

private:
    bool Decode()
    {
        if (!chunk_ && !failed_) {
            SDL_RWops* file = Open_Sound_File(path_);
            chunk_ = file ? Mixer().LoadWAV_RW(file, 1) : nullptr;
            failed_ = chunk_ == nullptr;
        }
        return chunk_ != nullptr;
    }

    std::shared_ptr<SoundDevice> device_;
    std::string path_;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;  // the file did not decode: the sound stays silent
    int channel_ = -1;     // the channel of the latest play
    bool repeat_ = false;
    float volume_ = 1.0f;
};

// Whether the file is a whole sound file of a kind the mixer decodes (platform/sound_file_check.h).
bool Is_Whole_Sound(const std::string& path)
{
    std::vector<uint8_t> bytes;
    return Read_File(path, bytes, MAX_SOUND_FILE_BYTES).outcome == FileRead::Read && Is_Whole_Sound_File(bytes);
}

// A sound read from its file while it plays: the mixer's one music stream.
class StreamedSound : public Sound {
public:
    StreamedSound(std::shared_ptr<SoundDevice> device, Mix_Music* music)
        : device_(std::move(device)), music_(music) {}
    ~StreamedSound() override
    {
        Stop();
        Mixer().FreeMusic(music_);
    }

    void Play() override
    {
        if (Is_Playing()) return;
        Mixer().VolumeMusic(Mixer_Volume(volume_));
        if (Mixer().PlayMusic(music_, repeat_ ? -1 : 0) == 0) current_ = this;
    }
    void Stop() override
    {
        if (Is_Playing()) Mixer().HaltMusic();
        if (current_ == this) current_ = nullptr;
    }
    bool Is_Playing() const override { return current_ == this && Mixer().PlayingMusic(); }
    void Set_Repeat(bool repeat) override { repeat_ = repeat; }
    bool Repeats() const override { return repeat_; }
    void Set_Volume(float volume) override
    {
        volume_ = volume;
        if (current_ == this) Mixer().VolumeMusic(Mixer_Volume(volume_));
    }
    float Volume() const override { return volume_; }
    bool Decoded() const override { return true; }

private:
    // The mixer plays one music stream at a time: the stream that holds it.
    static inline const StreamedSound* current_ = nullptr;

    std::shared_ptr<SoundDevice> device_;
    Mix_Music* music_;
    bool repeat_ = false;
    float volume_ = 1.0f;
};

std::shared_ptr<Sound> MixerDevice::Open_Sound(const std::string& path, bool streamed)
{
    // A file cut short or damaged after a good beginning would open, and then stay silent or
    // stop short: it opens no sound, and start-up reports it.
    if (!Is_Whole_Sound(path)) return nullptr;
    if (streamed) {
        // The mixer keeps the file open while the music plays, and closes it with the music.
        SDL_RWops* file = Open_Sound_File(path);
        Mix_Music* music = file ? Mixer().LoadMUS_RW(file, 1) : nullptr;
        if (!music) return nullptr;
        return std::make_shared<StreamedSound>(shared_from_this(), music);
    }
    return std::make_shared<LoadedSound>(shared_from_this(), path);
}

} // namespace

std::shared_ptr<SoundDevice> SoundDevice::Open_Default()
{
    // Without the libraries the game plays in silence, as without an audio output.
    if (!Mixer_Library()) return nullptr;
    // SDL would otherwise take SIGINT and SIGTERM for an event queue the game never reads.
    Mixer().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (Mixer().InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mixer().Init(MIX_INIT_OGG);
    if (Mixer().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        Mixer().QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mixer().AllocateChannels(MIXER_CHANNELS);
    return std::make_shared<MixerDevice>();
}

} // namespace gh
