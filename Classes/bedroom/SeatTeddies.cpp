/*
 * Shows the girl walking in with two teddies and lets them be dragged from her arms to their seats
 * on the bed. Each teddy exists twice, as a slot of her skeleton while she holds it and as a
 * parked sprite that takes over while it is carried. Picking one up swaps slot for sprite, and a
 * miss swaps them back. A repeating timer gives her small idle movements once her walk is over.
 */
#include "bedroom/SeatTeddies.h"

#include "bedroom/Bed.h"
#include "level/Girl.h"
#include "level/Motions.h"
#include "toolkit/SkeletonHelpers.h"
#include "toolkit/TimedActions.h"

namespace game::bedroom {
namespace {

constexpr float kWalkSeconds = 5.5f;

struct Teddy {
    const char* picture;
    const char* slot;  ///< which shows it while the girl holds it
    const char* sound;
    Rect grip;
    Vec2 home;
    Vec2 seat;
};

// Pieces are added in this order, so a piece's index also finds its teddy here.
constexpr std::array<Teddy, 2> kTeddies{{
    {"Phs2_BedView_Teddy1.png", "Teddy-1", "Taddy 1 Tap.mp3", {140, 140, 80, 130}, {195, 185}, {575, 260}},
    {"Phs2_BedView_Teddy2.png", "Teddy-2", "Teddy 2 Tap.mp3", {220, 140, 80, 130}, {245, 195}, {830, 260}},
}};

const Teddy& teddyAt(int index) {
    return kTeddies.at(static_cast<std::size_t>(index));
}

struct Furnishing {
    const char* picture;
    Vec2 position;
    float scale;
};

constexpr std::array<Furnishing, 10> kWorkSoFar{{
    {"Phs2_BedView_Bed.png", {695, 290}, 1},
    {kWallPattern, {541, 594}, 0.6f},
    {kWallPattern, {697, 691}, 0.7f},
    {kWallPattern, {870, 594}, 0.6f},
    {kPatternShine, {541, 614}, 0.6f},
    {kPatternShine, {697, 711}, 0.7f},
    {kPatternShine, {870, 614}, 0.6f},
    {kFirstPillow, {843, 357}, 0.8f},
    {kSecondPillow, {590, 359}, 0.8f},
    {kClock, {345, 420}, 0.8f},
}};

}  // namespace

SeatTeddies::SeatTeddies(LevelLayer& level) : ArrangingView(level, {.lift = {0, 70}}, 50) {
    level.addBackground("Phs2_BedView_Bg1.png");
    for (const Furnishing& thing : kWorkSoFar) {
        auto* sprite = level.addNarrowed(thing.picture, thing.position);
        // Multiplies the scale that the sprite already has, so that whatever addNarrowed set is
        // kept.
        sprite->setScale(sprite->scale() * thing.scale);
    }
    // Sets girl_, which the ShowSlot calls below need.
    bringGirl();
    for (const Teddy& teddy : kTeddies) addTarget(teddy.seat, kWalkSeconds);
    for (const Teddy& teddy : kTeddies) {
        ShowSlot(girl_, teddy.slot);
        pieces_.add(level.addNarrowed(teddy.picture, ParkPosition, kPieceZ), teddy.home, teddy.grip);
    }
    level.say("PUT THE TOYS AT THE CORRECT PLACE .mp3", 2.55f);
}

void SeatTeddies::bringGirl() {
    girl_ = addGirl(level_, {-425, -40}, 1.5f);
    narrow({girl_}, kNarrowCharacter);
    girl_->run(act::sequence(act::moveTo(kWalkSeconds, {175, -40}), SetAnimation::create(girl_, "Idle_Teddy", false),
                             act::delay(GetAnimationDuration(girl_, "Idle_Teddy"))));
    // On the level's layer, so that no step is heard after the view was left.
    level_.run(act::repeat(5, act::sequence(SetAnimation::create(girl_, "Teddy_Walk_EB", false),
                                            SoundAction::create("Girl_Teddy_Walk.mp3", 1.15f))));
    plans().schedule("char_Random_Anim", 1.5f, [this] { char_Random_Anim(); });
}

void SeatTeddies::char_Random_Anim() {
    if (girl_->runningActions() > 0) return;
    // Two of the five entries are null, so some draws give no look and only the two idle
    // animations are queued.
    constexpr std::array<const char*, 5> kLooks{"Taddy_Left", "Taddy_Right", "Taddy_Down", nullptr, nullptr};
    const char* look = randomOf(kLooks);

    girl_->clearTracks();
    float seconds = 0;
    for (const char* animation : {look, "Idle_Teddy", "Idle_Teddy_EB"}) {
        if (animation == nullptr) continue;
        girl_->addAnimation(kAnimationTrack, animation, false);
        seconds += GetAnimationDuration(girl_, animation);
    }
    // The delay does nothing but count as a running action, which makes the timer's next calls
    // return early until the queued animations have played. Without a look there is no delay, and
    // the next call, 1.5 seconds later, may start afresh.
    if (look != nullptr) girl_->run(act::delay(seconds));
}

void SeatTeddies::showSlots(int teddy) {
    ShowSlot(girl_, teddyAt(teddy).slot);
}

void SeatTeddies::onPickedUp(const Piece& teddy) {
    audio().playEffect(teddyAt(teddy.index).sound);
    // The slot is hidden as the sprite comes to her arms, or the teddy would be seen twice.
    HideSlot(girl_, teddyAt(teddy.index).slot);
    teddy.sprite->setPosition(teddy.home);
}

void SeatTeddies::onMissed(const Piece& teddy) {
    // The sprite is parked before the slot shows again. The index is copied into the callback,
    // which runs after this method has returned.
    pieces_.sendHome(act::sequence(act::place(ParkPosition),
                                   act::call(plans().guard([this, index = teddy.index] { showSlots(index); }))));
}

}  // namespace game::bedroom
