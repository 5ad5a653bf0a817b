#pragma once

#include "level/Tool.h"
#include "level/ToolSound.h"
#include "toolkit/Plans.h"

// What comes out of spray bottles and sponges.
namespace game {

constexpr const char* kWaterMist = "Phs2_Water_Particle.plist";
constexpr const char* kSpraySound = "Window Cleaning Spray.mp3";

/// Particles that fly to the left from a point of the tool's picture, and move with the tool.
ParticleSystem* addMist(Tool& tool, const char* file, Vec2 nozzle, int z = -1);

/// From now on the bottle puffs by itself every one and a half seconds, for as long as these plans run.
void startPuffing(Plans& plans, ParticleSystem& mist, ToolSound& sound);
void stopPuffing(Plans& plans);

/// Soap that froths out from under a sponge while it is on the dirt.
class Froth {
public:
    explicit Froth(Tool& sponge);

    void setFrothing(bool frothing);

private:
    ParticleSystem* particles_;
};

}  // namespace game
