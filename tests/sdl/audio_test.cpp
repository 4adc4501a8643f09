// Sound without a sound card: the device falls back to SDL's dummy driver or to silence, and the
// game's calls keep working either way.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "art/sounds.h"
#include "platform/audio.h"
#include "platform/sdl/sdl_audio.h"

namespace qv {
namespace {

TEST(SdlAudio, NoDeviceAtAllMeansSilenceNotACrash) {
    auto dev = CreateSdlAudioDevice({.driver = "no_such_driver", .fallbackToDummy = false});
    ASSERT_TRUE(dev);
    EXPECT_TRUE(dev->IsSilent());
    VoiceId v = dev->Play(MakePopSound(), 1.0f, false);
    EXPECT_EQ(v, kNoVoice);
    dev->SetVolume(v, 0.5f);
    dev->Stop(v);
    dev->StopAll();
    EXPECT_FALSE(dev->IsPlaying(v));
}

TEST(SdlAudio, FallsBackToTheDummyDriverAndPlaysVoices) {
    auto dev = CreateSdlAudioDevice({.driver = "no_such_driver", .fallbackToDummy = true});
    ASSERT_TRUE(dev);
    if (dev->IsSilent()) GTEST_SKIP() << "no dummy audio driver in this SDL build";
    SoundClipPtr music = MakeMusicLoop();
    VoiceId a = dev->Play(music, 0.3f, true);
    VoiceId b = dev->Play(MakeClickSound(), 1.0f, false);
    ASSERT_NE(a, kNoVoice);
    ASSERT_NE(b, kNoVoice);
    EXPECT_NE(a, b);
    EXPECT_TRUE(dev->IsPlaying(a));
    dev->Stop(a);
    EXPECT_FALSE(dev->IsPlaying(a));
    // A stopped voice stays stopped even when its channel is reused.
    VoiceId c = dev->Play(music, 0.3f, true);
    dev->Stop(a);
    EXPECT_TRUE(dev->IsPlaying(c));
    // Bad clips are refused without touching the device.
    EXPECT_EQ(dev->Play(nullptr), kNoVoice);
    auto empty = std::make_shared<SoundClip>();
    EXPECT_EQ(dev->Play(empty), kNoVoice);
    dev->StopAll();
}

// SDL's disk driver writes what the mixer plays to a file: the clip reaches the output.
TEST(SdlAudio, APlayedClipReachesTheOutput) {
    auto file = std::filesystem::temp_directory_path() / "qv_audio_test.raw";
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto dev = CreateSdlAudioDevice({.driver = "disk", .fallbackToDummy = false});
    if (dev->IsSilent()) GTEST_SKIP() << "no disk audio driver in this SDL build";
    ASSERT_NE(dev->Play(MakeWinSound(), 1.0f), kNoVoice);
    bool heard = false;
    // The driver writes as the mixer runs; give it a few seconds at most on a busy machine.
    for (int i = 0; i < 300 && !heard; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t k = 0; k + 1 < bytes.size() && !heard; k += 2) {
            auto sample = static_cast<std::int16_t>((bytes[k] & 0xFF) | (bytes[k + 1] << 8));
            heard = std::abs(sample) > 1000;
        }
    }
    dev.reset();
    std::filesystem::remove(file);
    EXPECT_TRUE(heard);
}

TEST(SdlAudio, TheProgramDeviceIsSilentUntilOneIsInstalled) {
    EXPECT_TRUE(GetAudioDevice().IsSilent());
    auto dev = CreateSdlAudioDevice({.driver = "no_such_driver", .fallbackToDummy = false});
    SetAudioDevice(dev.get());
    EXPECT_EQ(&GetAudioDevice(), dev.get());
    SetAudioDevice(nullptr);
    EXPECT_TRUE(GetAudioDevice().IsSilent());

    auto real = CreateSdlAudioDevice({.driver = "dummy"});
    SetAudioDevice(real.get());
    real.reset();
    EXPECT_TRUE(GetAudioDevice().IsSilent()) << "a destroyed device uninstalls itself";
    GetAudioDevice().Play(MakeClickSound());
}

}  // namespace
}  // namespace qv
