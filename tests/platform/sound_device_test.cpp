// The sound layer on SDL2_mixer (run with SDL_AUDIODRIVER=dummy: no sound hardware needed).

#include <cstdlib>
#include <string>

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/mixer_library.h"
#include "platform/sound_device.h"
#include "support/build_paths.h"
#include "support/named_pipes.h"

namespace gh {
namespace {

// Each sound path is built by appending a file name to this directory, which already ends in a
// slash.
const std::string SOUND_DIR = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Sound/";

// The mixer's libraries are opened at run time, once, with every function the layer calls.
TEST(MixerLibrary, OpensOnceWithEveryFunction)
{
    const MixerLibrary* library = Mixer_Library();
    ASSERT_NE(library, nullptr);
    // A second call must return the same pointer, so the libraries are opened once and then
    // reused.
    EXPECT_EQ(Mixer_Library(), library);
    // The list has 21 entries, one for each function pointer the layer calls through MixerLibrary.
    const void* functions[] = {
        reinterpret_cast<const void*>(library->SetHint),      reinterpret_cast<const void*>(library->InitSubSystem),
        reinterpret_cast<const void*>(library->QuitSubSystem), reinterpret_cast<const void*>(library->RWFromFP),
        reinterpret_cast<const void*>(library->Init),
        reinterpret_cast<const void*>(library->OpenAudio),    reinterpret_cast<const void*>(library->CloseAudio),
        reinterpret_cast<const void*>(library->AllocateChannels), reinterpret_cast<const void*>(library->LoadWAV_RW),
        reinterpret_cast<const void*>(library->FreeChunk),    reinterpret_cast<const void*>(library->VolumeChunk),
        reinterpret_cast<const void*>(library->PlayChannel),  reinterpret_cast<const void*>(library->HaltChannel),
        reinterpret_cast<const void*>(library->Playing),      reinterpret_cast<const void*>(library->GetChunk),
        reinterpret_cast<const void*>(library->LoadMUS_RW),      reinterpret_cast<const void*>(library->FreeMusic),
        reinterpret_cast<const void*>(library->PlayMusic),    reinterpret_cast<const void*>(library->HaltMusic),
        reinterpret_cast<const void*>(library->PlayingMusic), reinterpret_cast<const void*>(library->VolumeMusic),
    };
    // This ties the list to the struct: 21 pointers must fill MixerLibrary exactly, for example 21
    // × 8 = 168 bytes on a 64-bit build. If a member is added or removed, the test stops compiling
    // until the list is updated.
    static_assert(sizeof functions / sizeof functions[0] * sizeof(void*) == sizeof(MixerLibrary));
    for (const void* function : functions) EXPECT_NE(function, nullptr);
}

TEST(SoundDevice, LoadedSoundsPlayOverlappingAndStop)
{
    // Each test opens its own default device, so no state is carried from one test to the next.
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    std::shared_ptr<Sound> shot = device->Open_Sound(SOUND_DIR + "RIFLE.ogg", false);
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->Is_Playing());
    shot->Set_Volume(0.5f);
    // A loaded sound is not decoded when it is opened, and setting its volume does not decode it
    // either. The first Play does.
    EXPECT_FALSE(shot->Decoded()) << "decoded before its first play";
    shot->Play();
    EXPECT_TRUE(shot->Decoded());
    EXPECT_TRUE(shot->Is_Playing());
    // Play while the first copy is still sounding must start an overlapping copy. Stop below must
    // then halt both, or Is_Playing would stay true.
    shot->Play();  // a second copy on another channel
    EXPECT_TRUE(shot->Is_Playing());
    shot->Stop();
    EXPECT_FALSE(shot->Is_Playing());
    // A volume set while the sound is stopped is kept and read back unchanged.
    shot->Set_Volume(0.25f);
    EXPECT_FLOAT_EQ(shot->Volume(), 0.25f);
}

TEST(SoundDevice, StreamedSoundRepeatsAndStops)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    // The second argument true opens the sound streamed rather than loaded.
    std::shared_ptr<Sound> loop = device->Open_Sound(SOUND_DIR + "Background.ogg", true);
    ASSERT_NE(loop, nullptr);
    loop->Set_Repeat(true);
    EXPECT_TRUE(loop->Repeats());
    loop->Play();
    EXPECT_TRUE(loop->Is_Playing());
    loop->Stop();
    EXPECT_FALSE(loop->Is_Playing());
}

TEST(SoundDevice, MissingOrUnreadableFileOpensNoSound)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    // Each bad path is tried both loaded and streamed. The bitmap exists and can be read but is
    // not a sound, so it must fail too.
    for (bool streamed : {false, true}) {
        EXPECT_EQ(device->Open_Sound(SOUND_DIR + "NO_SUCH.ogg", streamed), nullptr);
        EXPECT_EQ(device->Open_Sound(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Graphics/JumpMap.bmp",
                                     streamed),
                  nullptr);
    }
}

// A file that begins as a sound but is not whole opens no sound, loaded or streamed: it would
// stay silent, or stop short, when played.
TEST(SoundDevice, ASoundFileThatIsNotWholeOpensNoSound)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile shipped(QString::fromStdString(SOUND_DIR + "click.ogg"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QByteArray whole = shipped.readAll();
    const QString cut = dir.filePath("cut.ogg"), garbage = dir.filePath("garbage.ogg");
    QFile cutFile(cut), garbageFile(garbage);
    // The cut copy keeps the first 300 bytes of a real Ogg file, so it begins with a genuine
    // header but stops short.
    ASSERT_TRUE(cutFile.open(QIODevice::WriteOnly) && cutFile.write(whole.left(300)) == 300);
    // The garbage copy starts with the four bytes "OggS" and then has 296 filler bytes, 300 bytes
    // in all.
    ASSERT_TRUE(garbageFile.open(QIODevice::WriteOnly) && garbageFile.write("OggS" + QByteArray(296, '\x5a')) == 300);
    // Both files are closed so their bytes are written out before the device reads them.
    cutFile.close();
    garbageFile.close();
    for (bool streamed : {false, true}) {
        EXPECT_EQ(device->Open_Sound(cut.toStdString(), streamed), nullptr) << streamed;
        EXPECT_EQ(device->Open_Sound(garbage.toStdString(), streamed), nullptr) << streamed;
        // The intact shipped file must still open, which shows that the null results above come
        // from the damage and not from a failed device.
        EXPECT_NE(device->Open_Sound(SOUND_DIR + "click.ogg", streamed), nullptr) << streamed;
    }
}

// A pipe named like a sound is not waited on: not when the sound is opened, nor when a sound
// whose file became a pipe since is first played.
TEST(SoundDevice, APipeNamedLikeASoundOpensNoSound)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    QTemporaryDir dir;
    const std::string pipe = dir.path().toStdString() + "/pipe.ogg";
    ASSERT_TRUE(test::Replace_By_Named_Pipe(pipe));
    const test::TimeLimit limit(10, "a sound of a named pipe");
    for (bool streamed : {false, true}) EXPECT_EQ(device->Open_Sound(pipe, streamed), nullptr) << streamed;

    const std::string changed = dir.path().toStdString() + "/RIFLE.ogg";
    ASSERT_TRUE(QFile::copy(QString::fromStdString(SOUND_DIR + "RIFLE.ogg"), QString::fromStdString(changed)));
    // The sound is opened while its file is still a real copy. Only then is the file replaced by a
    // pipe.
    std::shared_ptr<Sound> shot = device->Open_Sound(changed, false);
    ASSERT_NE(shot, nullptr);
    ASSERT_TRUE(test::Replace_By_Named_Pipe(changed));
    // A loaded sound decodes on its first Play, so Play here meets the pipe. It must neither
    // decode nor start playing.
    shot->Play();
    EXPECT_FALSE(shot->Decoded());
    EXPECT_FALSE(shot->Is_Playing());
}

TEST(SoundDevice, NoAudioOutputOpensNoDevice)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = driver ? driver : "";
    // Naming a driver that SDL cannot find leaves no audio output, so Open_Default must return
    // null.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SoundDevice::Open_Default(), nullptr);
    // The original value is put back, or the variable is removed if it was unset. Then the next
    // open must succeed again, so later tests still get a device.
    if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(SoundDevice::Open_Default(), nullptr);
}

} // namespace
} // namespace gh
