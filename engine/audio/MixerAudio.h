#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/audio/Audio.h"

struct Mix_Chunk;

namespace engine {

/// Plays through the sound card. Without one it says so once and stays silent.
class MixerAudio final : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    void playMusic(const std::string& file, bool loop) override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int kChannels = 32;

    struct Music;
    struct Channel {
        EffectId id = kNoEffect;
        std::shared_ptr<Mix_Chunk> clip;
        int pauses = 0;
    };

    /// Not before it is needed, so that the first picture does not wait for the sound card.
    bool open();
    bool startEffect(EffectId id, const std::string& file, bool loop) override;
    std::shared_ptr<Mix_Chunk> decoded(const std::string& file);
    void forgetIdleClips();

    bool hasTriedToOpen_ = false;
    bool isOpen_ = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> clips_;
    std::size_t clipBytes_ = 0;
    std::array<Channel, kChannels> channels_;
    std::unique_ptr<Music> music_;
};

}  // namespace engine
