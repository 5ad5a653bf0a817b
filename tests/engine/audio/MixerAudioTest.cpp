/*
 * Checks the mixer by the samples it puts out. SDL's disk driver writes the mix to a file, and
 * since each test sound is one steady level, the levels add up to a sum that tells which sounds
 * play and how loudly. The fixture sets the driver before any mixer exists, because SDL reads
 * these variables when it opens the audio. Each test then changes what plays and waits for the
 * output to settle at the expected sum.
 */
#include "engine/audio/MixerAudio.h"

#include <cstring>
#include <thread>

#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::MixerAudio;
using engine::readFile;

/// Mixes into a file. Every sound is one steady level, so the level that comes out tells which of them play.
class Mixer : public EngineTest {
protected:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        addSound("100.wav", 100);
        addSound("2000.wav", 2000);
    }

    static void addSound(const std::string& name, std::int16_t level, std::uint32_t frames = 4410) {
        // The type of an argument sets its width in the file: a plain int gives four bytes and a
        // Short two. The bytes keep the machine's order, which has to be little-endian to suit
        // WAV.
        const auto bytes = [](auto... numbers) {
            return (std::string(reinterpret_cast<const char*>(&numbers), sizeof numbers) + ...);
        };
        // A frame is two channels of 16 bits, so 4410 frames, a tenth of a second, take 17640
        // bytes.
        const std::uint32_t size = 4 * frames;
        using Short = std::uint16_t;
        std::string file = "RIFF" + bytes(36 + size) + "WAVEfmt " +
                           bytes(16, Short{1}, Short{2}, 44100, 4 * 44100, Short{4}, Short{16}) + "data" + bytes(size);
        for (std::uint32_t i = 0; i < frames; ++i) file += bytes(level, level);
        addFile(name, file);
    }

    /// Waits until the level has lasted for longer than a short sound, in what is mixed from now on.
    [[nodiscard]] bool settlesAt(std::int16_t level) const {
        constexpr std::size_t kSamples = 4 * 4410;
        std::vector<std::int16_t> tail(kSamples);
        const std::size_t tailBytes = kSamples * sizeof level;
        // The file must grow by a whole tail beyond its present size, so that nothing mixed before
        // this call is judged.
        const std::size_t enough = std::filesystem::file_size(output_) + tailBytes;
        // The device mixes in real time, more slowly on a busy machine.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
             std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string mixed = readFile(output_).value();
            if (mixed.size() < enough) continue;
            std::memcpy(tail.data(), &mixed[mixed.size() - tailBytes], tailBytes);
            // A single sample of another level, such as the end of a sound just stopped, rejects
            // this tail, and the next round looks at a later one.
            if (std::ranges::count(tail, level) == kSamples) return true;
        }
        return false;
    }

private:
    std::filesystem::path output_ = writablePath("mixed.raw");
};

TEST_F(Mixer, EffectsLoopAndStopSinglyOrAllTogether) {
    MixerAudio mixer;
    const EffectId over = mixer.playEffect("2000.wav");
    EXPECT_TRUE(settlesAt(0));
    const EffectId first = mixer.playEffect("100.wav", true);
    mixer.playEffect("100.wav", true);
    mixer.playEffect("2000.wav", true);
    // This effect has already ended. Its old id must not stop one of the newer effects, even if
    // that one has taken its place in the mixer.
    mixer.stopEffect(over);
    mixer.stopEffect(mixer.playEffect(""));
    // 100 + 100 + 2000: both loops of the same file play side by side, and stopping the first
    // leaves the other.
    EXPECT_TRUE(settlesAt(2200));
    mixer.stopEffect(first);
    EXPECT_TRUE(settlesAt(2100));
    mixer.stopAllEffects();
    EXPECT_TRUE(settlesAt(0));
}

TEST_F(Mixer, MusicAndEffectsHaveTheirOwnVolumeAndOnlyEffectsPause) {
    MixerAudio mixer;
    mixer.setEffectsVolume(0.5f);
    mixer.playMusic("100.wav", true);
    // Takes the place of the first piece of music instead of adding to it, so the sum is 2000 +
    // 0.5 * 100 = 2050.
    mixer.playMusic("2000.wav", true);
    mixer.playEffect("100.wav", true);
    EXPECT_TRUE(settlesAt(2050));
    mixer.pauseAllEffects();
    EXPECT_TRUE(settlesAt(2000));
    mixer.resumeAllEffects();
    mixer.setMusicVolume(0);
    // Music started after the volume was set to zero must be silent too, which leaves the effect's
    // 50.
    mixer.playMusic("2000.wav", true);
    EXPECT_TRUE(settlesAt(50));
}

TEST_F(Mixer, AnEffectThatWasPausedTwiceWaitsForTheSecondResumption) {
    MixerAudio mixer;
    mixer.playEffect("2000.wav", true);
    mixer.pauseAllEffects();
    mixer.playEffect("100.wav", true);
    mixer.pauseAllEffects();
    // The 2000 has been paused twice and the 100 once, so a single resumption brings back only the
    // 100.
    mixer.resumeAllEffects();
    EXPECT_TRUE(settlesAt(100));
    mixer.resumeAllEffects();
    EXPECT_TRUE(settlesAt(2100));
}

TEST_F(Mixer, ALoopPlaysOnWhenLongClipsCrowdItOutOfMemory) {
    // Thirty seconds at four bytes a frame come to about 5.3 MB of samples. The level of 0 lets
    // the clip take up memory without changing the sum.
    addSound("long.wav", 0, 30 * 44100);
    MixerAudio mixer;
    mixer.playEffect("100.wav", true);
    mixer.playEffect("long.wav");
    mixer.playEffect("2000.wav", true);
    EXPECT_TRUE(settlesAt(2100));
}

TEST_F(Mixer, AFileThatWontPlayIsReportedOnce) {
    addFile("empty.mp3", "");
    addFile("text.mp3", "this is no sound, whatever its name says");
    MixerAudio mixer;
    for (const std::string file : {"missing.mp3", "empty.mp3", "text.mp3"}) {
        EXPECT_EQ(mixer.playEffect(file), kNoEffect);
        // The second attempt fails like the first but adds no report. Playing the same file as
        // music brings one of its own.
        EXPECT_EQ(mixer.playEffect(file), kNoEffect);
        expectReport(file, "cannot be played");
        mixer.playMusic(file, true);
        expectReport(file, "cannot be played");
    }
}

TEST_F(Mixer, WithoutADeviceItSaysSoOnceAndStaysSilent) {
    // Overrides the fixture's driver before the mixer is made, so that no device opens. All the
    // calls below must then do nothing and leave one error between them.
    setenv("SDL_AUDIODRIVER", "none", 1);
    MixerAudio mixer;
    mixer.playMusic("100.wav", true);
    EXPECT_EQ(mixer.playEffect("100.wav"), kNoEffect);
    mixer.pauseAllEffects();
    mixer.resumeAllEffects();
    mixer.setEffectsVolume(1);
    mixer.setMusicVolume(1);
    mixer.stopAllEffects();
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no audio device")));
}

}  // namespace
}  // namespace game::test
