// The game's own mix: voices summed at the output's rate, and a limiter that keeps a burst of
// sounds under full scale instead of clipping it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/voice_mixer.h"

namespace qv {
namespace {

constexpr int kRate = 44100;

// A mono sine at this share of full scale.
SoundClipPtr Tone(float level, float seconds, int rate = kRate, float hz = 440.0f) {
    auto c = std::make_shared<SoundClip>();
    c->sampleRate = rate;
    c->samples.resize(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
    for (std::size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = static_cast<std::int16_t>(std::lround(
            level * 32767.0f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate))));
    return c;
}

std::vector<std::int16_t> Render(VoiceMixer& m, float seconds) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seconds * kRate) * 2);
    m.Render(out.data(), static_cast<int>(out.size() / 2), 2, kRate);
    return out;
}

int Peak(const std::vector<std::int16_t>& s) {
    int p = 0;
    for (std::int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

TEST(VoiceMixer, AQuietVoicePassesUnchangedInBothChannels) {
    VoiceMixer m;
    SoundClipPtr tone = Tone(0.5f, 0.2f);
    ASSERT_NE(m.Play(tone, 0.5f, false), kNoVoice);
    std::vector<std::int16_t> out = Render(m, 0.1f);
    for (std::size_t f = 0; f < out.size() / 2; ++f) {
        ASSERT_EQ(out[2 * f], out[2 * f + 1]);
        ASSERT_NEAR(out[2 * f], tone->samples[f] * 0.5f, 1.0f) << "frame " << f;
    }
    EXPECT_FLOAT_EQ(m.LimiterGain(), 1.0f);
}

TEST(VoiceMixer, ABurstOfLoudVoicesNeverPassesTheCeilingAndTheVolumeComesBack) {
    VoiceMixer m;
    SoundClipPtr loud = Tone(0.9f, 0.3f);
    for (int i = 0; i < 10; ++i) ASSERT_NE(m.Play(loud, 1.0f, false), kNoVoice);
    const std::vector<std::int16_t> burst = Render(m, 0.3f);
    EXPECT_LE(Peak(burst), static_cast<int>(0.89f * 32767.0f) + 1)
        << "ten voices at 0.9 would reach 9 times full scale";
    EXPECT_GT(Peak(burst), static_cast<int>(0.8f * 32767.0f)) << "the burst stays loud, only not clipped";
    EXPECT_LT(m.LimiterGain(), 0.2f);
    // After it, a quiet sound is soon heard at its own volume again.
    Render(m, 0.6f);
    ASSERT_NE(m.Play(Tone(0.3f, 0.1f), 1.0f, false), kNoVoice);
    Render(m, 0.05f);
    EXPECT_GT(m.LimiterGain(), 0.95f);
}

TEST(VoiceMixer, VoicesEndLoopStopAndRunOut) {
    VoiceMixer m(VoiceMixerSettings{.voices = 2});
    const VoiceId once = m.Play(Tone(0.2f, 0.05f), 1.0f, false);
    const VoiceId loop = m.Play(Tone(0.2f, 0.05f), 1.0f, true);
    EXPECT_EQ(m.Play(Tone(0.2f, 0.05f), 1.0f, false), kNoVoice) << "every voice is busy";
    Render(m, 0.2f);
    EXPECT_FALSE(m.IsPlaying(once));
    EXPECT_TRUE(m.IsPlaying(loop));
    const VoiceId next = m.Play(Tone(0.2f, 0.5f), 1.0f, false);
    ASSERT_NE(next, kNoVoice);
    m.Stop(once);  // a stale voice stops nothing
    EXPECT_TRUE(m.IsPlaying(next));
    m.Stop(loop);
    EXPECT_FALSE(m.IsPlaying(loop));
    // The remaining voice is heard at its own level and runs out within the time.
    EXPECT_NEAR(Peak(Render(m, 0.6f)), 0.2f * 32767.0f, 2.0f);
    EXPECT_FALSE(m.IsPlaying(next));
}

TEST(VoiceMixer, AClipOfAnotherRateIsReadAtTheOutputRate) {
    VoiceMixer m;
    const VoiceId v = m.Play(Tone(0.5f, 0.1f, kRate / 2, 220.0f), 1.0f, false);
    Render(m, 0.09f);
    EXPECT_TRUE(m.IsPlaying(v)) << "a tenth of a second at half the rate still lasts a tenth of a second";
    Render(m, 0.02f);
    EXPECT_FALSE(m.IsPlaying(v));
}

}  // namespace
}  // namespace qv
