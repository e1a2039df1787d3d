// The sound layer on SDL2_mixer (run with SDL_AUDIODRIVER=dummy: no sound hardware needed).

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/sound_device.h"

namespace gh {
namespace {

const std::string SOUND_DIR = std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Sound/";

TEST(SoundDevice, LoadedSoundsPlayOverlappingAndStop)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
    std::shared_ptr<Sound> shot = device->Open_Sound(SOUND_DIR + "RIFLE.ogg", false);
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->Is_Playing());
    shot->Set_Volume(0.5f);
    EXPECT_FALSE(shot->Decoded()) << "decoded before its first play";
    shot->Play();
    EXPECT_TRUE(shot->Decoded());
    EXPECT_TRUE(shot->Is_Playing());
    shot->Play();  // a second copy on another channel
    EXPECT_TRUE(shot->Is_Playing());
    shot->Stop();
    EXPECT_FALSE(shot->Is_Playing());
    shot->Set_Volume(0.25f);
    EXPECT_FLOAT_EQ(shot->Volume(), 0.25f);
}

TEST(SoundDevice, StreamedSoundRepeatsAndStops)
{
    std::shared_ptr<SoundDevice> device = SoundDevice::Open_Default();
    ASSERT_NE(device, nullptr);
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
    for (bool streamed : {false, true}) {
        EXPECT_EQ(device->Open_Sound(SOUND_DIR + "NO_SUCH.ogg", streamed), nullptr);
        EXPECT_EQ(device->Open_Sound(std::string(GRIMHOLLOW_RUNTIME_DIR) + "/Graphics/JumpMap.bmp",
                                     streamed),
                  nullptr);
    }
}

TEST(SoundDevice, NoAudioOutputOpensNoDevice)
{
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(SoundDevice::Open_Default(), nullptr);
    if (driver) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(SoundDevice::Open_Default(), nullptr);
}

} // namespace
} // namespace gh
