/*
 * Measures the samples of synthesised clips rather than comparing them with stored recordings. The
 * first test walks the library's known names for level, length, clipping and caching, the second
 * calls the makers directly to look at the ends of the samples, and the last asks for names the
 * library does not have.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/sounds.h"

namespace qv {
namespace {

// Dividing by 32768 puts full scale at 1. A clip without samples gives 0/0, which is not a number
// and so fails the caller's comparison.
double Rms(const SoundClip& c) {
    double sum = 0;
    for (std::int16_t s : c.samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(c.samples.size())) / 32768.0;
}

TEST(Sounds, EverySoundIsAudibleAndOfASaneLength) {
    SoundLibrary lib;
    for (const std::string& name : SoundLibrary::KnownNames()) {
        SCOPED_TRACE(name);
        SoundClipPtr c = lib.FindSound(name);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->name, name);
        EXPECT_EQ(c->channels, 1);
        EXPECT_EQ(c->sampleRate, 44100);
        EXPECT_GT(c->LengthSeconds(), 0.03f);
        EXPECT_LT(c->LengthSeconds(), name == "music" ? 40.0f : 2.5f);
        EXPECT_GT(Rms(*c), 0.02);
        int peak = 0, clipped = 0;
        for (std::int16_t s : c->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            // Both 32767 and -32768 count as clipped.
            clipped += std::abs(static_cast<int>(s)) >= 32767;
        }
        // Effects are made equally loud, well below full scale, so several can sound at once.
        EXPECT_GT(peak, 4000);
        if (name != "music") {
            EXPECT_NEAR(LoudestTenthDbfs(*c), kEffectLoudnessDbfs, 0.5f);
        }
        EXPECT_LT(clipped, 4) << "normalised below full scale";
        EXPECT_EQ(lib.FindSound(name), c) << "made once";
    }
}

TEST(Sounds, ShortSoundsStartAndEndAtSilenceAndTheMusicLoopsLong) {
    for (SoundClipPtr c : {MakePopSound(), MakeClickSound(), MakeWinSound(), MakeLoseSound()}) {
        SCOPED_TRACE(c->name);
        // 200 is about 0.6 % of full scale; a bigger jump from or to silence is heard as a click.
        EXPECT_LT(std::abs(c->samples.front()), 200);
        EXPECT_LT(std::abs(c->samples.back()), 200);
    }
    SoundClipPtr music = MakeMusicLoop();
    EXPECT_GT(music->LengthSeconds(), 8.0f);
    // Tails wrap round to the start, so the seam carries sound rather than a gap.
    double seam = 0;
    // At 44100 Hz, 2000 samples are the first 45 ms.
    for (std::size_t i = 0; i < 2000; ++i) seam += std::abs(music->samples[i]);
    EXPECT_GT(seam / 2000.0, 100.0);
}

TEST(Sounds, UnknownSoundIsNone) {
    SoundLibrary lib;
    EXPECT_EQ(lib.FindSound("trumpet"), nullptr);
    EXPECT_EQ(lib.FindSound(""), nullptr);
}

}  // namespace
}  // namespace qv
