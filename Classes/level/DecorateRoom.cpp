/*
 * Lets the player furnish a room: a tap on the panel makes an ornament, a touch picks one up
 * again, and letting go leaves it in the room, sends it back from the panel or throws it into the
 * dustbin. The held item is always the last in items_, which is what touchMoved and touchEnded
 * rely on. The dustbin unfolds at each lift and folds away at each drop.
 */
#include "level/DecorateRoom.h"

#include "level/Guides.h"

namespace game {
namespace {

constexpr int kFirstItemZ = 10;
constexpr int kItemZ = 20;
constexpr int kHeldItemZ = 21;
constexpr Vec2 kLift{0, 70};
constexpr Vec2 kDustbinPlace{825, 0};

/// The room comes first, under everything else.
LevelLayer& furnished(LevelLayer& level, const DecorationSetup& setup) {
    setup.addScenery(level);
    return level;
}

}  // namespace

DecorateRoom::DecorateRoom(LevelLayer& level, const DecorationSetup& setup)
    : View(furnished(level, setup)),
      setup_(setup),
      panel_(level, setup.panel),
      dustbin_(level.addPicture(setup.dustbin, kDustbinPlace + Vec2{sideInset(), 0})),
      shine_(addShine(level)),
      camera_(level, {925 + sideInset(), setup.cameraY}, setup.camera) {
    dustbin_->setAnchor({0.5f, 0});
    dustbin_->setScaleY(0);
    for (const Ornament& kind : panel_.ornaments()) addItem(kind, 1, kind.firstPlace);
    level.say(setup.line, setup.lineSeconds);
    level.offerNextLevel();
}

void DecorateRoom::touchBegan(Vec2 point) {
    // An ornament made here is already held, so the same touch neither picks up another item nor
    // reaches the camera.
    if (const auto variant = panel_.tap(point)) makeItem(*variant, point);
    if (!isHolding_) takeItemAt(point);
    if (!isHolding_) camera_.tap(point);
}

void DecorateRoom::touchMoved(Vec2 point) {
    if (isHolding_) items_.back().sprite->setPosition(point + kLift);
}

void DecorateRoom::touchEnded(Vec2 point) {
    if (!std::exchange(isHolding_, false)) return;
    Sprite& item = *items_.back().sprite;
    item.setZ(kItemZ);
    item.setGlobalZ(0);
    item.setTag(nextTag_++);

    // Tested before the dustbin, so a drop too near the panel is not thrown away. The item slides
    // into the room, and the shine waits the 0.4 seconds that this takes.
    if (point.x < panel_.variantsX() + setup_.panelReach.value_or(item.size().width)) {
        item.run(act::moveTo(0.4f, {671, 378}));
        flashShine({600, 380}, 0.4f);
    } else if (dustbin_->contains(point)) {
        audio().playEffect("Put in Toy Box.mp3");
        item.removeFromParent();
        // Its record goes along with the sprite, so that no later touch looks at a sprite that has
        // left the room.
        items_.pop_back();
    } else {
        flashShine(item.position(), 0);
    }
    dustbin_->stopAllActions();
    dustbin_->run(act::spawn(act::scaleTo(0.2f, {1, 0}), act::moveBy(0.2f, {0, -300})));
    level_.lockInputApart("after the drop", 0.4f);
}

bool DecorateRoom::hidesButtons() const {
    return areButtonsInTheWay_ || (isHolding_ && setup_.dragsClearButtons);
}

void DecorateRoom::addItem(const Ornament& kind, int variant, Vec2 position) {
    auto* sprite = level_.addPicture(kind.picture(variant), position, kFirstItemZ);
    sprite->setTag(nextTag_++);
    // Keeps the ornament's address, which is also the key in made_, so the panel's ornaments must
    // stay where they are in memory.
    items_.push_back({sprite, &kind});
    ++made_[&kind];
}

void DecorateRoom::makeItem(int variant, Vec2 point) {
    const Ornament& kind = panel_.chosen();
    // Counts items made, including the first one from the constructor; throwing one away does not
    // lower it. Praise at 4 therefore comes with the third that the player makes.
    if (made_[&kind] >= kind.most) return;
    addItem(kind, variant, point);
    if (kind.earnsPraise && made_[&kind] % 4 == 0) level_.appreciation_Vocal();
    if (kind.clearsButtons) areButtonsInTheWay_ = true;
    liftLastItem();
}

void DecorateRoom::takeItemAt(Vec2 point) {
    // Searches from the back, so where items overlap, the one held most recently is taken.
    const auto taken = std::find_if(items_.rbegin(), items_.rend(), [&](const Item& item) {
        const auto isTakenAt = item.kind->isTakenAt;
        return isTakenAt != nullptr ? isTakenAt(item.sprite->position(), point) : item.sprite->contains(point);
    });
    if (taken == items_.rend()) return;
    // Moves the taken item to the end and keeps the order of the others. The base of a reverse
    // iterator lies one past its element, hence the prev.
    std::rotate(std::prev(taken.base()), taken.base(), items_.end());
    audio().playEffect(kPickUpSound);
    liftLastItem();
}

void DecorateRoom::liftLastItem() {
    isHolding_ = true;
    Sprite& item = *items_.back().sprite;
    item.stopAllActions();
    item.setZ(kHeldItemZ);
    item.setGlobalZ(1);  // over the progress layer too

    dustbin_->stopAllActions();
    dustbin_->setPosition(kDustbinPlace);
    dustbin_->run(act::scaleTo(0.1f, 1));
}

void DecorateRoom::flashShine(Vec2 point, float delay) {
    // Otherwise an earlier flash could park the shine in the middle of this one.
    shine_->stopAllActions();
    shine_->run(act::sequence(act::delay(delay), act::place(point), act::delay(0.3f), act::place(ParkPosition)));
}

}  // namespace game
