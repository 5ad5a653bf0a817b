#pragma once

#include <map>

#include <string>
#include <vector>

#include "platform_ext/Prelude.h"

namespace game::test {

using engine::Audio;

/// Notes what is played in place of playing it. A file that is not packaged is reported, as the mixer would.
class RecordedAudio final : public Audio {
public:
    struct Effect {
        EffectId id;
        std::string file;
        bool loop;
        double startedAt;  ///< game time
        std::optional<double> stoppedAt;
        bool isPaused = false;
    };

    explicit RecordedAudio(const double& clock) : clock_(clock) {}

    [[nodiscard]] int timesPlayed(const std::string& file) const;
    /// The looping effects that have been neither stopped nor paused.
    [[nodiscard]] std::vector<std::string> loops() const;

    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override { setPaused(true); }
    void resumeAllEffects() override { setPaused(false); }
    void setEffectsVolume(float volume) override { effectsVolume = volume; }
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override { musicVolume = volume; }

    std::vector<Effect> played;
    std::vector<std::string> musicStarted;
    float effectsVolume = 1;
    float musicVolume = 1;
    bool areEffectsPaused = false;

private:
    bool startEffect(EffectId id, const std::string& file, bool loop) override;
    void setPaused(bool paused);

    const double& clock_;
    std::map<EffectId, int> pauses_;
};

}  // namespace game::test
