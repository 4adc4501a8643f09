// Sound without a sound card: the device falls back to SDL's dummy driver or to silence, and the
// game's calls keep working either way.

#include <gtest/gtest.h>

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
