#pragma once

#include <string>

namespace engine {

using EffectId = unsigned;

/// The id of an effect that did not start. Stopping it, like stopping one that is over, does nothing.
constexpr EffectId kNoEffect = 0;

/// Sound effects and one piece of background music, from packaged files.
class Audio {
public:
    virtual ~Audio() = default;

    /// An empty file name is silence.
    EffectId playEffect(const std::string& file, bool loop = false) {
        return !file.empty() && startEffect(++lastId_, file, loop) ? lastId_ : kNoEffect;
    }
    virtual void stopEffect(EffectId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Concerns the effects that play now. One that was paused twice goes on when it has been resumed twice.
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// From 0 to 1, for the effects that play now and later.
    virtual void setEffectsVolume(float volume) = 0;

    /// Replaces the music that plays.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void setMusicVolume(float volume) = 0;

protected:
    virtual bool startEffect(EffectId id, const std::string& file, bool loop) = 0;

private:
    EffectId lastId_ = kNoEffect;
};

}  // namespace engine
