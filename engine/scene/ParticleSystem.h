#pragma once

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleRecipe.h"

namespace engine {

/// Emits particles from its position, starting at once. A negative scale mirrors the flight.
class ParticleSystem : public Node {
public:
    /// What living particles do when the emitter moves.
    enum class PositionType {
        Free,      ///< stay where they are in the scene
        Relative,  ///< move along, but keep their direction and size
        Grouped,   ///< move, turn and scale with it
    };

    explicit ParticleSystem(const std::string& file);

    void setPositionType(PositionType type) { positionType_ = type; }
    /// Has it leave its parent once it has stopped and its last particle is gone.
    void setRemovesItself(bool removes) { removesItself_ = removes; }

    /// Ends the emission. The particles that are out live on.
    void stop() { isEmitting_ = false; }
    /// Drops all particles and emits from the beginning.
    void restart();

    /// False when its recipe or its picture did not load.
    [[nodiscard]] bool hasPicture() const { return texture_ != nullptr; }
    [[nodiscard]] bool isEmitting() const { return isEmitting_; }
    [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
    [[nodiscard]] const std::string& file() const { return file_; }

    void draw(Renderer& renderer, const Transform& transform) const override;

protected:
    void update(float seconds) override;

private:
    struct Particle {
        Transform birthplace;  // the emitter's place in the scene at that moment
        Vec2 position;
        Vec2 velocity;
        float width;
        float rotation;
        float spin;
        float lifespan;
        Color color;
        float age = 0;
    };

    void emit(float seconds);
    [[nodiscard]] Particle newParticle(const Transform& birthplace) const;
    [[nodiscard]] Transform spaceOf(const Particle& particle, const Transform& emitter) const;
    [[nodiscard]] Color colorOf(const Particle& particle) const;

    std::string file_;
    ParticleRecipe recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Free;
    float emittedFor_ = 0;
    float particlesDue_ = 0;
    bool isEmitting_ = true;
    bool removesItself_ = false;
};

}  // namespace engine
