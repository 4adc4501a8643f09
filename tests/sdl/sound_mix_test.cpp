// The game's sound mix as a speaker would get it, measured from what SDL's disk audio driver
// writes: at the default volumes the music and every effect lie within a few dB of each other,
// and a burst of everything at once over the music never reaches full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "art/sounds.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_audio.h"
#include "presentation/sound/level_sounds.h"
#include "presentation/sound/sound_master.h"
#include "presentation/sound/sound_master_setup.h"

namespace qv {
namespace {

constexpr int kRate = 44100;  // the disk driver's output: 16-bit stereo

class DiskOutput {
public:
    explicit DiskOutput(std::filesystem::path file) : file_(std::move(file)) {}
    // Frames the driver has written so far.
    std::size_t Frames() const {
        std::error_code ec;
        const auto size = std::filesystem::file_size(file_, ec);
        return ec ? 0 : static_cast<std::size_t>(size / 4);
    }
    // Waits until the driver has written this many frames more than now.
    bool WaitFor(std::size_t frames) const {
        const std::size_t until = Frames() + frames;
        for (int i = 0; i < 3000 && Frames() < until; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return Frames() >= until;
    }
    std::vector<std::int16_t> Samples() const {
        std::ifstream in(file_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<std::int16_t> s(bytes.size() / 2);
        for (std::size_t k = 0; k < s.size(); ++k)
            s[k] = static_cast<std::int16_t>((bytes[2 * k] & 0xFF) | (bytes[2 * k + 1] << 8));
        return s;
    }

private:
    std::filesystem::path file_;
};

// The RMS (dBFS) of the loudest tenth of a second between two frames, and of each tenth.
std::vector<float> TenthsDbfs(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    std::vector<float> out;
    const std::size_t window = kRate / 10;
    for (std::size_t f = from; f + window <= to && 2 * (f + window) <= s.size(); f += window / 2) {
        double sum = 0.0;
        for (std::size_t i = 2 * f; i < 2 * (f + window); ++i) sum += static_cast<double>(s[i]) * s[i];
        const double rms = std::sqrt(sum / static_cast<double>(2 * window)) / 32768.0;
        out.push_back(rms > 0 ? static_cast<float>(20.0 * std::log10(rms)) : -120.0f);
    }
    return out;
}

TEST(SoundMix, MusicAndEffectsAreWithinAFewDecibelsAndABurstNeverClips) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "qv_sound_mix.raw";
    std::filesystem::remove(file);
    setenv("SDL_DISKAUDIOFILE", file.string().c_str(), 1);
    // A millisecond between buffers: the driver writes faster than real time, and the test waits
    // for written frames, not for seconds.
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto dev = CreateSdlAudioDevice({.driver = "disk", .fallbackToDummy = false});
    if (dev->IsSilent()) GTEST_SKIP() << "no disk audio driver in this SDL build";
    DiskOutput out(file);

    // The volumes the game plays at by default: the sound manager's music share and volume, the
    // level's effect and pop shares, the windows' and the click's full volume.
    Runtime rt;
    SoundLibrary lib;
    SoundMaster& master = CreateSoundMaster(rt, lib);
    rt.Step(1.0f / 35.0f);
    const float music = master.MusicTargetVolume();
    GameObject& level = rt.CreateObject("LevelSounds");
    const LevelSounds& levelSounds = *level.AddComponent<LevelSounds>();
    const float effects = levelSounds.effectsVolume * master.Volume();
    const float pops = levelSounds.popVolume * master.Volume();
    struct Played {
        const char* clip;
        float volume;
        std::size_t from = 0, to = 0;
    };
    std::vector<Played> effectsPlayed = {{"pop", pops},
                                         {"bounce", effects},
                                         {"land", effects},
                                         {"swap", effects},
                                         {"click", master.Volume()},
                                         {"window_open", master.Volume()},
                                         {"window_close", master.Volume()},
                                         {"win", effects},
                                         {"lose", effects}};

    ASSERT_TRUE(out.WaitFor(kRate / 10));
    const std::size_t musicFrom = out.Frames();
    const VoiceId loop = dev->Play(lib.FindSound("music"), music, true);
    ASSERT_TRUE(out.WaitFor(2 * kRate));
    const std::size_t musicTo = out.Frames();
    dev->Stop(loop);
    ASSERT_TRUE(out.WaitFor(kRate / 10));
    for (Played& p : effectsPlayed) {
        p.from = out.Frames();
        dev->Play(lib.FindSound(p.clip), p.volume, false);
        ASSERT_TRUE(out.WaitFor(static_cast<std::size_t>(lib.FindSound(p.clip)->LengthSeconds() * kRate) +
                                kRate / 5));
        p.to = out.Frames();
    }
    // Everything at once over the music: a big burst.
    const std::size_t burstFrom = out.Frames();
    dev->Play(lib.FindSound("music"), music, true);
    for (int i = 0; i < 4; ++i) dev->Play(lib.FindSound("pop"), pops, false);
    for (const char* clip : {"bounce", "land", "win", "window_open", "click"})
        dev->Play(lib.FindSound(clip), 1.0f, false);
    ASSERT_TRUE(out.WaitFor(kRate));
    const std::size_t burstTo = out.Frames();
    dev.reset();
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIODELAY");

    const std::vector<std::int16_t> s = out.Samples();
    std::vector<float> musicTenths = TenthsDbfs(s, musicFrom + kRate / 5, musicTo);
    ASSERT_GT(musicTenths.size(), 10u);
    std::nth_element(musicTenths.begin(), musicTenths.begin() + static_cast<long>(musicTenths.size() / 2),
                     musicTenths.end());
    const float musicLevel = musicTenths[musicTenths.size() / 2];
    EXPECT_GT(musicLevel, -40.0f) << "the music is heard";
    for (const Played& p : effectsPlayed) {
        const std::vector<float> tenths = TenthsDbfs(s, p.from, p.to);
        ASSERT_FALSE(tenths.empty()) << p.clip;
        const float loudest = *std::max_element(tenths.begin(), tenths.end());
        EXPECT_NEAR(loudest, musicLevel, 6.0f) << p.clip << " against the music at " << musicLevel << " dBFS";
    }
    int peak = 0;
    for (std::size_t i = 2 * burstFrom; i < std::min(s.size(), 2 * burstTo); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(s[i])));
    EXPECT_GT(peak, 8000) << "the burst is loud";
    EXPECT_LT(peak, 32000) << "and does not reach full scale";
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace qv
