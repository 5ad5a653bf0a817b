#include "level/RevealCanvas.h"

namespace game {
namespace {

// A soft stamp for every unit of travel would look the same as these few, and cost many frames.
constexpr int kMostStampsOnASpot = 12;
constexpr float kStampsPerStampWidth = 16;

}  // namespace

RevealCanvas* RevealCanvas::addTo(LevelLayer& level, const EraseStamp& stamp, int z) {
    return level.addChild(make<RevealCanvas>(stamp), z);
}

RevealCanvas::RevealCanvas(const EraseStamp& stamp) : RenderTexture(kDesignSize), stamp_(make<Sprite>(stamp.picture)) {
    setPosition(kDesignCentre);
    setStamp(stamp);
    park(stamp_.get());
}

void RevealCanvas::setStamp(const EraseStamp& stamp) {
    setup_ = stamp;
    stamp_->setPicture(stamp.picture);
    stamp_->setScale(stamp.scale);
    stamp_->setBlend(stamp.blend);
    stamp_->setAnchor(stamp.anchor);
    stamp_->setRotation(stamp.rotation.value_or(0));
}

void RevealCanvas::clearTexture(const std::vector<Node*>& pictures, Color ground) {
    clear(ground);
    for (Node* picture : pictures) paint(*picture);
}

bool RevealCanvas::rub(Vec2 finger, Vec2 spot) {
    const Vec2 travel = finger - lastFinger_;
    if (travel.length() <= 1) return false;
    lastFinger_ = finger;

    if (setup_.placing == EraseStamp::Placing::AlongThePath) {
        stampAlong(spot - travel, spot);
    } else {
        const int stamps = std::min(static_cast<int>(travel.length()), kMostStampsOnASpot);
        for (int i = 0; i < stamps; ++i) stampAt(spot);
    }
    return true;
}

void RevealCanvas::stampAt(Vec2 spot) {
    stamp_->setPosition(spot);
    if (!setup_.rotation) stamp_->setRotation(static_cast<float>(randomBelow(360)));
    paint(*stamp_);
}

/// Ends at the last whole unit before `to`, which the next move starts from.
void RevealCanvas::stampAlong(Vec2 from, Vec2 to) {
    const float length = distance(from, to);
    const float reach = std::max(std::floor(length) - 1, 0.0f);
    const float width = std::min(stamp_->size().width * setup_.scale.x, stamp_->size().height * setup_.scale.y);
    // One that wipes its whole rectangle would leave its corners along the track as teeth, unless it comes at
    // every unit.
    const float spacing = setup_.blend == kEraseRectangle ? 1 : std::max(width / kStampsPerStampWidth, 1.0f);
    const int gaps = static_cast<int>(std::ceil(reach / spacing));
    stampAt(from);
    for (int i = 1; i <= gaps; ++i) {
        stampAt(lerp(from, to, reach / length * static_cast<float>(i) / static_cast<float>(gaps)));
    }
}

}  // namespace game
