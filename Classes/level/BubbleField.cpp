/*
 * Keeps ten bubbles drifting between random points and turns taps into pops. A bubble's tag holds
 * its state: busy while it travels and rests, ready when it may be sent on, spent once popped.
 * move_Bubble, run in every frame, sends on those that are neither busy nor spent, while pop skips
 * the spent ones. Popped bubbles stay in the list, so its size remains the total that areAllPopped
 * compares with.
 */
#include "level/BubbleField.h"

#include "toolkit/TimedActions.h"

namespace game {
namespace {

constexpr int kBubbles = 10;
constexpr int kBubbleZ = 10;
constexpr int kPuffZ = 100;
constexpr Size kHitBox{80, 80};

Vec2 randomPointIn(const Rect& area) {
    // The 1 added lets the far edge come up too: a width of 800 from x 100 gives whole positions
    // from 100 to 900.
    const auto within = [](float length) { return static_cast<float>(randomBelow(static_cast<int>(length) + 1)); };
    return {area.x + within(area.width), area.y + within(area.height)};
}

}  // namespace

BubbleField::BubbleField(LevelLayer& level, Plans& plans, const BubbleSetup& setup) : level_(level), setup_(setup) {
    for (int i = 0; i < kBubbles; ++i) {
        auto* bubble = bubbles_.emplace_back(level.addChild(make<Node>(), kBubbleZ));
        bubble->setPosition(randomPointIn(setup.startArea));
        const std::string name = setup.variants > 0 ? format(setup.kind, randomBelow(setup.variants) + 1) : setup.kind;
        auto* film = bubble->addChild(make<Sprite>(name + ".png"));
        film->run(act::forever(act::rotateBy(10, randomBelow(2) == 0 ? 360 : -360)));
    }
    // The callback holds `this`, so the field has to live as long as the plan can run.
    plans.schedule("move_Bubble", 0, [this] { move_Bubble(); });
}

bool BubbleField::pop(Vec2 point) {
    const auto hit = std::ranges::find_if(bubbles_, [&](const Node* bubble) {
        // Bubbles can be popped on the move as well as at rest. The box reaches 40 units to each
        // side of the centre, whatever the picture's size.
        return bubble->tag() != kSpentTag && Rect::around(bubble->position(), kHitBox).contains(point);
    });
    if (hit == bubbles_.end()) return false;

    audio().playEffect("BUBBLE POP.mp3");
    burst(**hit);
    if (++popped_ % 3 == 0) cheer();
    level_.lockInput(setup_.lock);
    return true;
}

void BubbleField::move_Bubble() {
    const Drift& drift = setup_.drift;
    for (Node* bubble : bubbles_) {
        if (bubble->tag() == kBusyTag || bubble->tag() == kSpentTag) continue;
        const Vec2 target = randomPointIn(drift.area);
        // Without secondsPerUnit the time ignores the distance, so far targets are reached faster.
        // At 0.01, a way of 300 units would add 3 seconds.
        const float seconds = randomBetween(drift.leastSeconds, drift.mostSeconds) +
                              distance(bubble->position(), target) * drift.secondsPerUnit;
        bubble->setTag(kBusyTag);
        bubble->run(act::sequence(act::moveTo(seconds, target), act::delay(drift.rest), TagChange::create(kReadyTag)));
    }
}

void BubbleField::burst(Node& bubble) {
    const auto frame = [this](int number, float delay) {
        return ImageChange::create(format("%s_Anim%d.png", setup_.kind, number), delay);
    };
    bubble.setTag(kSpentTag);
    // Also drops the pending TagChange, which would make the spent bubble ready again and send it
    // drifting.
    bubble.stopAllActions();
    Node& film = *bubble.children().front();
    film.stopAllActions();
    if (setup_.variants > 0) {
        film.run(act::sequence(act::eased(Ease::BounceInOut, act::scaleTo(0.1f, 0)), act::hide()));
    } else {
        film.run(act::sequence(frame(1, 0), frame(2, 0.05f), frame(3, 0.05f), act::delay(0.05f), act::hide()));
    }

    auto* puff = level_.addPicture("Monster1_right.png", bubble.position(), kPuffZ);
    puff->setScale(0);
    puff->run(act::sequence(act::eased(Ease::BounceInOut, act::scaleTo(0.1f, bubble.scale() * 0.6f)), act::delay(0.3f),
                            act::removeSelf()));
}

void BubbleField::cheer() const {
    switch (randomOf(setup_.cheers)) {
        case BubbleSetup::Cheer::LoveOfBubbles:
            audio().playEffect("I LOVE BUBBLES .mp3");
            break;
        case BubbleSetup::Cheer::Praise:
            level_.appreciation_Vocal();
            break;
        case BubbleSetup::Cheer::Nothing:
            break;
    }
}

}  // namespace game
