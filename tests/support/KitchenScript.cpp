/*
 * Plays the kitchen level as a list of named views. The carrying views share one builder, which
 * moves a single random piece per call and tells placed pieces by where they lie, so nothing is
 * remembered between calls. Views that need an order, a path or a pause have their own function.
 */
#include "support/KitchenScript.h"

#include "support/LevelScripts.h"

namespace game::test {
namespace {

/// The sprites in sight that show any of the numbered pictures.
std::vector<Sprite*> findNumbered(const char* pictures, int first, int last) {
    // The result is grouped by number. A name without a placeholder, such as Tiles.png, needs a
    // range of one number, or its sprites would be found again for each further number.
    std::vector<Sprite*> found;
    for (int number = first; number <= last; ++number) {
        std::ranges::copy(findPictures(format(pictures, number)), std::back_inserter(found));
    }
    return found;
}

/// The broken tiles count only in their order, so whatever was scraped out of turn is scraped again in turn.
void scrapeTiles(Player& player) {
    constexpr Vec2 kInTurn[]{{266, 560}, {342, 563}, {424, 561}, {436, 492},
                             {315, 144}, {349, 195}, {377, 148}, {430, 169}};
    // This first pass takes the tiles in whatever order the rub meets them; the eight small sweeps
    // after it follow the order that counts.
    player.rubWhatIsSeen(kTrowel);
    for (const Vec2 spot : kInTurn) {
        if (!input().isOpen()) return;  // done
        player.sweep(kTrowel, Rect::around(spot, {10, 10}));
    }
}

/// Carries one of the pieces that do not lie in the area of the placed ones yet to where the finger is to be lifted.
ViewScript carrying(const char* name, const char* pictures, int first, int last, const Rect& placed, Vec2 (*goal)()) {
    const auto attempt = [=](Player& player) {
        player.game.wait(0.4f);
        auto pieces = findNumbered(pictures, first, last);
        std::erase_if(pieces, [&](const Sprite* piece) { return placed.contains(piece->position()); });
        if (pieces.empty()) return;
        // Half of the numbered pictures, rounded up: 1 to 5 gives (5 - 1 + 2) / 2 = 3 pieces left,
        // 1 to 1 gives 1. It counts numbers, not sprites, so the tiles reach it with their last
        // piece.
        if (std::ssize(pieces) <= (last - first + 2) / 2) player.reach(Player::Moment::Halfway);
        player.dragTo(*randomOf(pieces), goal());
    };
    return {name, attempt};
}

/// A piece is carried above the finger.
Vec2 belowMarker() {
    // With the marker at (400, 500) the finger goes to (400, 380); with none in sight it goes to
    // the centre.
    const Sprite* marker = findPicture("Indication.png");
    return marker != nullptr ? marker->position() - Vec2{0, 120} : kDesignCentre;
}

void paintFlower(Player& player) {
    constexpr SeenTool kBrush{"SecondView_Brush.png", {-80, -100}};
    if (player.pickUp(kBrush)) {
        // Taking the tip off the target puts the finger where the tip meets it: (560, 540) less
        // (-80, -100) is (640, 640).
        player.game.slideTo(Vec2{560, 540} - kBrush.tip);
        player.game.slideTo(Vec2{560, 420} - kBrush.tip);
        player.reach(Player::Moment::Halfway);
    }
    player.game.release();
    player.rubWhatIsSeen(kBrush);
}

void placeFlowerPot(Player& player) {
    player.game.wait(0.4f);
    player.game.press(Player::inWindow({293, 271}));
    player.game.slideTo(Player::inWindow({470, 260}));
    player.game.wait(0.2f);
    player.reach(Player::Moment::Halfway);
    player.game.slideTo(Player::inWindow({621, 280}));
    player.game.release();
}

void collectDish(Player& player) {
    const auto dishes = findNumbered("Dish_Poping_%d.png", 1, 5);
    player.game.wait(0.2f);
    if (dishes.empty()) return;
    player.game.tap(windowBox(*randomOf(dishes)).centre());
    // The size is that from before the tap, so six left includes the dish just tapped.
    if (dishes.size() <= 6) player.reach(Player::Moment::Halfway);
}

}  // namespace

LevelScript kitchenScript() {
    return {
        watching("messy-kitchen", kDesignCentre),
        {"scrape-tiles", scrapeTiles},
        rubbing("spread-glue", {"SecondView_Glue.png", {-272, -105}}),
        carrying("lay-tiles", "Tiles.png", 1, 1, {262, 137, 428, 428}, belowMarker),
        carrying("throw-waste", "SecondView_Tiles%d.png", 2, 3, {}, belowMarker),
        rubbing("vacuum-floor", kKitchenVacuum),
        {"paint-flower", paintFlower},
        carrying("clear-table", "TableView_object_%d.png", 1, 5, {700, 200, 280, 150},
                 [] {
                     // Without a capture the lambda converts to the plain function pointer that
                     // carrying takes.
                     return Vec2{840, 160};
                 }),
        rubbing("spray-table", {"TableView_Spray.png", {-110, 90}}),
        popping("pop-bubbles", "Phs1_Common_View_Balloon6.png"),
        rubbing("sponge-table", {"TableView_sponge.png"}),
        {"place-flower-pot", placeFlowerPot},
        carrying("fill-sink", "BassingView_Plate_%d.png", 1, 3, {165, 108, 300, 150},
                 [] {
                     return Vec2{320, 146};
                 }),
        rubbing("soap-first-plate", kSoapHand),
        rubbing("soap-second-plate", kSoapHand),
        sweeping("soap-cup", kSoapHand, {300, 430, 140, 150}),
        rubbing("rinse-dishes", kHandShower),
        {"collect-dishes", collectDish},
        decorating("decorate", "Dressup_Button.png", {{671, 308}, {675, 500}, {930, 568}, {420, 56}}),
    };
}

}  // namespace game::test
