/*
 * Plays particle bursts with their sounds from timers. A request stores what to play and sets a
 * timer, whose callback adds the particles to this layer. The single burst and the finale have
 * timers of their own, so one can be pending while the other plays.
 */
#include "toolkit/ParticleSetup.h"

#include <array>

#include "toolkit/Factories.h"

namespace game {
namespace {

constexpr int kBurstZ = 10000;
constexpr int kFinaleZ = 100000;
constexpr float kFinaleInterval = 0.5f;
constexpr std::array<Vec2, 4> kFinalePositions{{{134, 836}, {556, 605}, {209, 296}, {621, 122}}};

}  // namespace

void ParticleSetup::ResetParticle(bool allOver, Vec2 position, float delay) {
    finaleBurstsPlayed_ = 0;
    if (allOver) {
        schedule(&ParticleSetup::ResetTimer1, kFinaleInterval, delay);
    } else {
        ResetParticle("ToolCompleteParticle.plist", position, delay);
    }
}

void ParticleSetup::ResetParticle(const char* file, Vec2 position, float delay) {
    file_ = file;
    burstPosition_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, delay);
}

void ParticleSetup::ResetTimer() {
    audio().playEffect("particle 1.mp3");
    AddParticle(this, file_, burstPosition_, false, false, kBurstZ);
}

void ParticleSetup::ResetTimer1() {
    // The count serves as an index before it goes up, and as a file number after: the first call
    // takes (134, 836) and sparkel1.plist. A call after the fourth burst, without a reset, would
    // make at() throw.
    const Vec2 position = kFinalePositions.at(finaleBurstsPlayed_++);
    audio().playEffect("level finish particle.mp3");
    AddParticle(this, format("sparkel%zu.plist", finaleBurstsPlayed_), position, false, false, kFinaleZ);
    // Stops the timer right after the last position is used.
    if (finaleBurstsPlayed_ == kFinalePositions.size()) unschedule(&ParticleSetup::ResetTimer1);
}

}  // namespace game
