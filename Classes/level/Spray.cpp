/*
 * Hangs particle systems on a tool's sprite as children, so that they move with it, and starts or
 * stops them. A named timer on the caller's plans restarts the mist together with its sound; the
 * froth starts out stopped and waits to be switched on.
 */
#include "level/Spray.h"

namespace game {
namespace {

constexpr const char* kPuffTimer = "puff";

ParticleSystem* attach(Tool& tool, const char* file, Vec2 position, int z) {
    auto* particles = tool.sprite().addChild(make<ParticleSystem>(file), z);
    particles->setPosition(position);
    particles->setPositionType(ParticleSystem::PositionType::Grouped);
    return particles;
}

/// One puff.
void reset_Water_Particle(ParticleSystem& mist, ToolSound& sound) {
    sound.play();
    mist.restart();
}

}  // namespace

ParticleSystem* addMist(Tool& tool, const char* file, Vec2 nozzle, int z) {
    auto* mist = attach(tool, file, nozzle, z);
    mist->setScaleX(-1);
    return mist;
}

void startPuffing(Plans& plans, ParticleSystem& mist, ToolSound& sound) {
    // The timer keeps references to both, so they must live until it is unscheduled or the plans
    // end.
    plans.schedule(kPuffTimer, 1.5f, [&mist, &sound] { reset_Water_Particle(mist, sound); });
}

void stopPuffing(Plans& plans) {
    plans.unschedule(kPuffTimer);
}

Froth::Froth(Tool& sponge) : particles_(attach(sponge, "Prtcl_Soap.plist", sponge.sprite().size().centre(), -1)) {
    particles_->stop();
}

// Can be called repeatedly with the same value: particles that are already flowing are not started
// over.
void Froth::setFrothing(bool frothing) {
    if (!frothing) {
        particles_->stop();
    } else if (!particles_->isEmitting()) {
        particles_->restart();
    }
}

}  // namespace game
