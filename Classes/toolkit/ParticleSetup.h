#pragma once

#include "toolkit/TouchProbe.h"

namespace game {

/// A clear layer over a screen, on which it celebrates with bursts of particles.
class ParticleSetup : public TouchProbe {
public:
    static Ref<ParticleSetup> create() { return make<ParticleSetup>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    /// Asks for the completion burst at a point or, with `allOver`, for a finale of four all over the window.
    void ResetParticle(bool allOver, Vec2 position, float delay);
    /// Asks for one burst. While one is pending, a new request changes its look and place but not its time.
    void ResetParticle(const char* file, Vec2 position, float delay);

    /// Plays the burst that was asked for.
    void ResetTimer();
    /// Plays the finale's next burst.
    void ResetTimer1();

private:
    std::string file_;
    Vec2 burstPosition_;
    std::size_t finaleBurstsPlayed_ = 0;
};

}  // namespace game
