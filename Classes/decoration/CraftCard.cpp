/*
 * Makes the card in four stages: cutting it out, painting it, gluing it and placing a house on it.
 * The first three are handed a callback and call it when their work is complete, whereas the last
 * ends the whole task through the layer. Painting and gluing both work by rubbing away a covering
 * sprite to show the one beneath. Sprites belong to the layer, so a stage has to park what the
 * next should not show, and can leave behind what it still needs.
 */
#include "decoration/CraftCard.h"

namespace game::decoration {
namespace {

constexpr Vec2 kCardPlace{543, 355};
constexpr Vec2 kGluePlace{553, 414};
constexpr Vec2 kGlueMarker{560, 419};
constexpr int kOverCardZ = kToolZ + 1;

// Runs clockwise from the upper left once around the card. The last point, {429, 603}, lies about
// 13 units from the first, which closes the loop.
const ScratchArea kOutline{.checkpoints = {{420, 593}, {474, 623}, {540, 628}, {607, 620}, {664, 598}, {725, 556},
                                           {765, 514}, {795, 459}, {816, 392}, {814, 326}, {794, 265}, {777, 222},
                                           {750, 182}, {699, 140}, {647, 112}, {591, 95},  {540, 94},  {472, 106},
                                           {421, 129}, {361, 168}, {319, 222}, {295, 274}, {281, 340}, {284, 401},
                                           {303, 462}, {329, 511}, {353, 546}, {389, 578}, {429, 603}}};

// An outer ring, an inner ring and four points in the middle, so that the checkpoints cover the
// whole face and not just its rim.
const ScratchArea kFace{
    .workingEnd = {-100, -110},
    .checkpoints = {{388, 552}, {441, 584}, {488, 602}, {536, 607}, {590, 602}, {645, 589}, {691, 569}, {726, 536},
                    {754, 496}, {777, 452}, {791, 403}, {791, 353}, {781, 302}, {760, 260}, {734, 220}, {708, 191},
                    {675, 166}, {630, 148}, {576, 133}, {521, 134}, {466, 144}, {415, 176}, {375, 211}, {350, 260},
                    {332, 305}, {319, 364}, {321, 429}, {340, 481}, {379, 461}, {387, 413}, {384, 356}, {386, 305},
                    {413, 518}, {472, 537}, {533, 556}, {604, 543}, {653, 525}, {692, 493}, {720, 454}, {725, 392},
                    {737, 330}, {711, 275}, {677, 239}, {626, 206}, {557, 192}, {489, 199}, {432, 237}, {482, 389},
                    {560, 386}, {637, 384}, {566, 297}},
    .marker = Vec2{529, 391}};

const ScratchArea kGlueSpot{.workingEnd = {-245, 160},
                            .checkpoints = {{493, 423},
                                            {525, 436},
                                            {568, 440},
                                            {604, 430},
                                            {596, 397},
                                            {560, 396},
                                            {523, 395},
                                            {493, 407},
                                            {549, 419},
                                            {573, 417}},
                            .marker = kGlueMarker};

}  // namespace

CutCard::CutCard(DecorationLayer& layer, NextStage next)
    : ScissorsView(layer, eraser({10, 6}, 0)), next_(std::move(next)) {
    auto* uncut = layer.addTrue("Phase_4_Card_View_Object-1.png", kCardPlace);
    cutOut(uncut, layer.addTrue("Phase_4_Card_View_Round.png", {517, 397}), kOutline);
}

PaintCard::PaintCard(DecorationLayer& layer, NextStage next)
    : ScratchView(layer, eraser({6, 6})),
      next_(std::move(next)),
      blank_(layer.addTrue("Phase_4_Card_View_Object-2.png", kCardPlace)),
      painted_(layer.addTrue("Phase_4_Card_View_Object-3.png", kCardPlace)) {
    audio().playEffect("NOW PAINT IT .mp3");
    ToolSetup brush = craftTool("Phase_4_Card_View_Brush.png", kCardPlace);
    brush.idle = brushWobble;
    brush.putBack.ease = Ease::BackInOut;
    bringTool(brush, kPaintSound);
    reset_2();
}

void PaintCard::reset_2() {
    reset({blank_}, kFace);
}

void PaintCard::onComplete() {
    sendToolAway();
    // Both cards go, because the glue stage brings its own picture of the card to the same place.
    park(blank_);
    park(painted_);
    layer_.burst(kDesignCentre, 0.1f);
    layer_.lockInput(1);
    // Comes last, so that nothing of this stage is used once the next has taken over.
    next_();
}

GlueCard::GlueCard(DecorationLayer& layer, NextStage next)
    : ScratchView(layer, eraser({4, 4})),
      next_(std::move(next)),
      card_(layer.addTrue("Phase_4_Card_View_Object-4.png", kCardPlace)),
      glue_(layer.addTrue("Phase_4_Card_View_Object-6.png", kGluePlace)) {
    audio().playEffect("APPLY SOME GLUE .mp3");
    // A second copy of the glue picture blinks above the card to show where to rub, since glue_
    // itself is covered until then.
    layer.addTrue(glue_->picture(), kGluePlace, kOverCardZ)->run(blink());

    ToolSetup bottle = craftTool("Phase_4_Card_View_Glue.png", {800, 355});
    // Puts the bottle on the level of the blinking copy, as at kToolZ it would be drawn beneath
    // it.
    bottle.z = kOverCardZ;
    bottle.anchor = {0.9f, 0.2f};
    bottle.entry.seconds = 1;
    bringTool(bottle, kGlueSound);
    reset_3();
}

void GlueCard::reset_3() {
    reset({card_}, kGlueSpot);
}

void GlueCard::onComplete() {
    sendToolAway();
    // Card and glue stay in view for the last stage, one level below its marker and two below its
    // house.
    card_->setZ(kToolZ);
    glue_->setZ(kToolZ);
    layer_.burst(kDesignCentre, 0.1f);
    layer_.lockInput(0.5f);
    // The wait equals the input lock above, so no touch reaches this finished stage in between.
    plans().scheduleOnce("next stage", 0.5f, next_);
}

PlaceHouse::PlaceHouse(DecorationLayer& layer) : PlacingView(layer), marker_(layer.addRoundMarker()) {
    constexpr Vec2 kHome{153, 88};
    audio().playEffect("NOW PLACE IT .mp3");
    marker_->setZ(kOverCardZ);

    // The house starts below the window, straight under its home, and then swells and shrinks
    // gently until it is used.
    auto* house = layer.addPicture("Phase_4_Card_View_Object-7.png", {kHome.x, -250}, kOverCardZ + 1);
    house->setAnchor({0.5f, 0.2f});
    house->run(act::sequence(springTo(0.5f, kHome), act::forever(act::scaleTo(2, 0.95f), act::scaleTo(2, 1))));
    pieces_.add(house, kHome);
}

void PlaceHouse::onPickedUp() {
    marker_->setPosition(kGlueMarker);
}

bool PlaceHouse::hasArrived(const Piece& piece) const {
    // Any overlap with the glue area counts, which spans 488 to 563 across and 385 to 435 up. The
    // house need not be centred on it.
    return piece.sprite->boundingBox().intersects({488, 385, 75, 50});
}

void PlaceHouse::onPlaced(const Piece& piece) {
    park(marker_);
    piece.sprite->run(act::moveTo(0.5f, {548, 440}));
    // Before finishLastTask, because announce stops all actions of the layer.
    layer_.announce("Table Stand Put.mp3", 1);
    layer_.finishLastTask(0.5f);
}

}  // namespace game::decoration
