/*
 * Two tidying tasks run on one class and differ only in their setup: clearing a table onto a tray,
 * and moving dishes into a sink. The constructor lets the setup build the scenery, then adds one
 * numbered picture for each thing. A drop counts when the thing meets the picture that the scenery
 * returned or, if it returned none, when the finger is inside a given area. The order of the
 * things in the setup ties each piece to its data.
 */
#include "kitchen/PutAway.h"

#include "kitchen/Scenery.h"

namespace game::kitchen {
namespace {

using Thing = PutAwaySetup::Thing;

constexpr Vec2 kTrayPlace{840, 266};

// Read as start, place, z in place and z after a miss. The first thing ends at z 10 on the tray,
// but drops to z 5 when it misses.
constexpr Thing kOnTheTable[]{{{171, 288}, {905.354187f, 248.223663f}, 10, 5},
                              {{403, 359}, {809, 310}, 6, 5},
                              {{527, 108}, {841, 247}, 7, 5},
                              {{587, 361}, {768, 238}, 8, 5},
                              {{284, 122}, {782, 304}, 9, 5}};

// The first two have no z for a miss, so theirs is left alone then. The third goes to z 5 and
// global z 1.
constexpr Thing kOnTheDrainingBoard[]{
    {{775, 130}, {413, 134}, 5}, {{718, 246}, {296, 137}, 5}, {{844, 156}, {455, 134}, 10, 5, 1}};

Sprite* addTableWithTray(LevelLayer& level) {
    addWideBackground(level, kTable);
    addTableDust(level, 0);
    return level.addPicture("TableView_Tray.png", kTrayPlace);
}

// Returning null makes land judge by the finger area instead of a picture.
Sprite* addSink(LevelLayer& level) {
    addWideBackground(level, kSink);
    return nullptr;
}

}  // namespace

const PutAwaySetup kOntoTheTray{.addScenery = addTableWithTray,
                                .pictures = "TableView_object_%d.png",
                                .things = kOnTheTable,
                                .target = kTrayPlace,
                                .secondsToPlace = 0.1f,
                                .easeToPlace = Ease::BackIn,
                                .secondsToNextView = 0.8f,
                                .line = "CLEAN THE TABLE PLEASE.mp3",
                                .lineSeconds = 1.88f};

// The finger area spans x 165 to 465 and y 108 to 258, with the hint's target inside it.
const PutAwaySetup kIntoTheSink{.addScenery = addSink,
                                .pictures = "BassingView_Plate_%d.png",
                                .things = kOnTheDrainingBoard,
                                .target = {320, 146},
                                .fingerArea = {165, 108, 300, 150},
                                .secondsToPlace = 0.2f,
                                .secondsToNextView = 1.5f,
                                .line = "PUT THE VESSELS IN TO SINK .mp3",
                                .lineSeconds = 2.37f};

// Only a reference to the setup is kept, so it must outlive the view. The scenery is added among
// the initialisers, and so before any thing.
PutAway::PutAway(LevelLayer& level, const PutAwaySetup& setup)
    : CarryView(level, {.secondsHome = 0.1f,
                        .easeHome = Ease::BackInOut,
                        .takesTheLast = true,
                        .secondsToNextView = setup.secondsToNextView}),
      setup_(setup),
      hints_(level),
      catcher_(setup.addScenery(level)) {
    int number = 0;
    for (const Thing& thing : setup.things) {
        // Pictures count from 1 but pieces are looked up from 0, so the pieces must be added in
        // the order of the things.
        pieces_.add(level.addPicture(format(setup.pictures, ++number), thing.start));
    }
    hints_.ShowHint(setup.things.front().start, setup.target, 1);
    level.say(setup.line, setup.lineSeconds, kLineDelay);
}

void PutAway::onTaken(const Piece& piece) {
    // Lifts the thing over the others while it is carried. Both land and onMissed set the global z
    // again.
    piece.sprite->setGlobalZ(1);
    hints_.HideHint();
    hints_.ShowTargerHint(setup_.target);
}

bool PutAway::land(const Piece& piece, Vec2 finger) {
    hints_.HideRoundHint();
    Sprite& sprite = *piece.sprite;
    if (catcher_ != nullptr ? !sprite.meets(*catcher_) : !setup_.fingerArea.contains(finger)) return false;
    sprite.run(act::eased(setup_.easeToPlace, act::moveTo(setup_.secondsToPlace, thingOf(piece).place)));
    sprite.setZ(thingOf(piece).zInPlace);
    sprite.setGlobalZ(0);
    audio().playEffect("Plates Put.mp3");
    return true;
}

void PutAway::onMissed(const Piece& piece) {
    const Thing& thing = thingOf(piece);
    if (thing.zAfterMiss) piece.sprite->setZ(*thing.zAfterMiss);
    piece.sprite->setGlobalZ(thing.globalZAfterMiss);
    hints_.ShowHint(piece.home, setup_.target, 0.3f);
}

const Thing& PutAway::thingOf(const Piece& piece) const {
    return setup_.things[static_cast<std::size_t>(piece.index)];
}

}  // namespace game::kitchen
