#include "level/RevealCanvas.h"

namespace game {
namespace {

// A stamp for every unit of travel would look the same as these few, and cost many frames.
constexpr int kMostStampsOnASpot = 12;
constexpr float kStampsPerStampWidth = 16;

}  // namespace

RevealCanvas* RevealCanvas::addTo(LevelLayer& level, const EraseStamp& stamp, int z) {
    return level.addChild(make<RevealCanvas>(stamp), z);
}

RevealCanvas::RevealCanvas(const EraseStamp& stamp)
    : RenderTexture(kDesignSize), stamp_(make<Sprite>(stamp.picture)), band_(make<Sprite>(stamp.picture)) {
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
    band_->setPicture(stamp.picture);
    band_->setBlend(stamp.blend);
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
    // One that wipes its whole rectangle, stamped again and again, would leave its corners along the track as teeth.
    if (setup_.blend == kEraseRectangle && setup_.rotation) {
        sweep(from, lerp(from, to, reach / length));
        return;
    }
    const float width = std::min(stamp_->size().width * setup_.scale.x, stamp_->size().height * setup_.scale.y);
    const int gaps = static_cast<int>(std::ceil(reach / std::max(width / kStampsPerStampWidth, 1.0f)));
    stampAt(from);
    for (int i = 1; i <= gaps; ++i) {
        stampAt(lerp(from, to, reach / length * static_cast<float>(i) / static_cast<float>(gaps)));
    }
}

/// The band is as long as the way between the stamp's middles, and as wide as the stamp reaches to either side of it.
void RevealCanvas::sweep(Vec2 from, Vec2 to) {
    const Size size = stamp_->size();
    const Vec2 middle = Rect{0, 0, size.width, size.height}.centre();
    stampAt(from);
    const Transform start = stamp_->toParent();
    stampAt(to);
    const Vec2 first = start.apply(middle);
    const Vec2 way = stamp_->toParent().apply(middle) - first;
    const float length = way.length();
    if (length < 1) return;

    const Vec2 across = Vec2{-way.y, way.x} * (1 / length);
    const auto reach = [&](Vec2 axis) { return std::abs(axis.x * across.x + axis.y * across.y); };
    const float width = reach(start.xAxis) * size.width + reach(start.yAxis) * size.height;
    band_->setPosition(first + way * 0.5f);
    band_->setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>);
    band_->setScale({length / size.width, width / size.height});
    paint(*band_);
}

}  // namespace game
