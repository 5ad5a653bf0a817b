#pragma once

#include <vector>

#include "level/LevelLayer.h"

namespace game {

/// Wipes the canvas where the stamp is bright, or where it is opaque, or under its whole rectangle.
constexpr Blend kEraseByColor{BlendFactor::Zero, BlendFactor::OneMinusSrcColor};
constexpr Blend kEraseByAlpha{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
constexpr Blend kEraseRectangle{BlendFactor::Zero, BlendFactor::OneMinusDstAlpha};

/// The eraser that is drawn into a canvas.
struct EraseStamp {
    enum class Placing {
        OnTheSpot,     ///< a move stamps where it ends, the harder the longer it was
        AlongThePath,  ///< a move leaves an unbroken track
    };

    const char* picture = "Phs2_BurnSprite.png";
    Vec2 scale{1, 1};
    Blend blend = kEraseByColor;
    Placing placing = Placing::OnTheSpot;
    Vec2 anchor{0.5f, 0.5f};
    std::optional<float> rotation;  ///< without one, it is turned at random for every stamp
};

/// The "before" look of a view, laid over its "after" look and rubbed away by the child.
class RevealCanvas : public RenderTexture {
public:
    /// Adds an empty canvas over the whole layer.
    static RevealCanvas* addTo(LevelLayer& level, const EraseStamp& stamp, int z = 1);

    explicit RevealCanvas(const EraseStamp& stamp);

    /// Takes another eraser, as a view goes on to its next stage.
    void setStamp(const EraseStamp& stamp);

    /// Starts afresh with a copy of the pictures as they stand now.
    void clearTexture(const std::vector<Node*>& pictures, Color ground = kTransparent);

    /// Has the next move measured from here. Without it, a stroke goes on from the end of the one before.
    void beginStroke(Vec2 finger) { lastFinger_ = finger; }
    /// Stamps for a move of the finger, which has brought the tool's working end to `spot`.
    /// Moves add up until they pass one unit: returns whether this one did.
    bool rub(Vec2 finger, Vec2 spot);

    /// Where the stamp was last put, in the layer's space. It is never seen there, but serves as a hit box.
    [[nodiscard]] Sprite& stamp() const { return *stamp_; }
    /// One stamp where it lies, on the alpha channel alone.
    void drawTexture() { paintAlpha(*stamp_); }

private:
    void stampAt(Vec2 spot);
    void stampAlong(Vec2 from, Vec2 to);
    /// Wipes all that the stamp would pass over on its way, with it at both ends and a band between.
    void sweep(Vec2 from, Vec2 to);

    EraseStamp setup_;
    Ref<Sprite> stamp_;
    Ref<Sprite> band_;           // never seen, like the stamp
    Vec2 lastFinger_{10, -133};  // far enough off that a view's first move wipes its spot clean
};

}  // namespace game
