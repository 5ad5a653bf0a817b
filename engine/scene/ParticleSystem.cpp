/*
 * Simulates particles and draws them. An update ages and moves the living ones, drops the expired
 * and only then emits, so newcomers start unaged at their birth spot. Positions are kept in the
 * emitter's own space, and each particle also carries the emitter's world transform from its
 * birth; the position type decides at drawing time which of the two places it.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

/// The space's turn and size about a point of it, with the window's stretch taken out so that round stays round.
Transform unstretchedAt(const Transform& space, Vec2 point) {
    // Compares how long the two axes come out in real pixels and narrows x to match y. If a design
    // of 400 x 300 fills 800 x 300 pixels, unit axes measure 2 and 1, so x is scaled by 0.5.
    // Lengths carry no sign, so mirroring survives.
    const Size design = windowSize();
    const Size pixels = platform().frameSize();
    const float drawnWidth = space.xAxis.length() * pixels.width / design.width;
    const float drawnHeight = space.yAxis.length() * pixels.height / design.height;
    const float narrowing = drawnWidth > 0 ? drawnHeight / drawnWidth : 1;
    return Transform::placing(space.apply(point), 0, {narrowing, 1}) * Transform{space.xAxis, space.yAxis, {}};
}

}  // namespace

ParticleSystem::ParticleSystem(const std::string& file) : file_(file), recipe_(ParticleRecipe::load(file)) {
    // An empty recipe names no picture. Without a texture, emit stops the system on its first
    // step.
    if (recipe_.maxParticles > 0) texture_ = textures().load(recipe_.texture);
}

void ParticleSystem::restart() {
    particles_.clear();
    emittedFor_ = 0;
    particlesDue_ = 0;
    isEmitting_ = true;
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Drag takes its share of the current velocity: at drag 0.5, a speed of 100 loses 5 in 0.1
        // seconds. The position then moves with the new velocity.
        particle.velocity += (recipe_.gravity - particle.velocity * recipe_.drag) * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Dropping these before emitting makes room for new ones, and keeps age / lifespan below 1 for
    // drawing.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifespan; });

    if (isEmitting_) {
        emit(seconds);
    } else if (removesItself_ && particles_.empty()) {
        // The node is kept until the frame ends, so it may remove itself from within its own
        // update.
        removeFromParent();
    }
}

void ParticleSystem::emit(float seconds) {
    const Transform birthplace = toWorld();
    const auto room = static_cast<float>(recipe_.maxParticles - particleCount());
    // Fractions carry over between steps: at 50 per second and 60 steps per second, 0.83 is due
    // after the first step and 1.67 after the second, which emits one and keeps 0.67. The cap at
    // the free room stops a backlog from building up and bursting out later.
    particlesDue_ = std::min(particlesDue_ + recipe_.emissionRate * seconds, room);
    while (particlesDue_ >= 1) {
        particles_.push_back(newParticle(birthplace));
        --particlesDue_;
    }
    emittedFor_ += seconds;
    // The check follows the emission, so a duration of 0 still emits for one step.
    if (!texture_ || (recipe_.duration >= 0 && emittedFor_ >= recipe_.duration)) stop();
}

ParticleSystem::Particle ParticleSystem::newParticle(const Transform& birthplace) const {
    const float heading = radians(recipe_.angle.draw());
    return {
        .birthplace = birthplace,
        .position = recipe_.spread * Vec2{randomBetween(-1, 1), randomBetween(-1, 1)},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * recipe_.speed.draw(),
        .width = recipe_.startSize.draw(),
        .rotation = recipe_.rotation.draw(),
        .spin = recipe_.spin.draw(),
        .lifespan = std::max(recipe_.lifespan.draw(), static_cast<float>(kStepSeconds)),
        .color = recipe_.colors.empty() ? kWhite : randomOf(recipe_.colors),
    };
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform) const {
    if (!texture_ || particles_.empty()) return;
    const float proportion = texture_->size().height / texture_->size().width;
    // The scene is not always drawn as it stands: a transition can scale it, and a part can be painted elsewhere.
    const Transform emitter = toWorld();
    // The given transform leads from the emitter's space to the target. Undoing the emitter's
    // world transform first leaves the step from scene to target, which also suits particles
    // placed by their birthplace.
    const Transform sceneToTarget = transform * emitter.inverse();
    for (const Particle& particle : particles_) {
        const float width = particle.width * std::lerp(1.0f, recipe_.endSizeFactor, particle.age / particle.lifespan);
        const float heading =
            recipe_.alignToFlight ? std::atan2(particle.velocity.y, particle.velocity.x) / radians(1) : 0;
        const auto pose = unstretchedAt(sceneToTarget * spaceOf(particle, emitter), particle.position) *
                          Transform::placing({}, heading + particle.rotation);
        renderer.draw(texture_, {.source = texture_->whole(),
                                 .area = Rect::around({}, {width, width * proportion}),
                                 .transform = pose,
                                 .tint = colorOf(particle)});
    }
}

Transform ParticleSystem::spaceOf(const Particle& particle, const Transform& emitter) const {
    switch (positionType_) {
        case PositionType::Free:
            return particle.birthplace;
        case PositionType::Relative:
            // Direction and size come from the birth, the origin from where the emitter is now.
            return {particle.birthplace.xAxis, particle.birthplace.yAxis, emitter.origin};
        case PositionType::Grouped:
            break;
    }
    return emitter;
}

Color ParticleSystem::colorOf(const Particle& particle) const {
    const float life = particle.age / particle.lifespan;
    float strength = static_cast<float>(opacity()) / 255;
    // At fadeIn 0.2, a life of 0.1 gives half strength. A share of 0 never passes its test, so
    // nothing is divided by zero.
    if (life < recipe_.fadeIn) strength *= life / recipe_.fadeIn;
    if (1 - life < recipe_.fadeOut) strength *= (1 - life) / recipe_.fadeOut;
    return particle.color.withAlpha(static_cast<std::uint8_t>(static_cast<float>(particle.color.alpha) * strength));
}

}  // namespace engine
