/*
 * Lets three tiles slide in and be carried to three gaps, each of which takes one tile. CarryView
 * handles the touches and calls land, which looks for a gap under the tile and strikes it off the
 * list.
 */
#include "kitchen/LayTiles.h"

#include "kitchen/WallRepair.h"
#include "level/Guides.h"

namespace game::kitchen {
LayTiles::LayTiles(LevelLayer& level) : CarryView(level, {.heldZ = 3, .secondsHome = 0.3f, .secondsToNextView = 2}) {
    level.addBackground(kWall);
    addBareWall(level, 1);
    addGlue(level);

    addTile({592, 1200}, {592, 618});
    addTile({1500, 464}, {849, 464});
    addTile({1500, 234}, {865, 234});

    addGap({262, 365}, {362, 465}, {366, 462});
    addGap({262, 137}, {362, 237}, {366, 243});
    addGap({490, 137}, {590, 236}, {598, 243});
    level.say("WELL DONE NOW PLACE THE TILES .mp3", 3.52f, kLineDelay);
}

void LayTiles::addTile(Vec2 from, Vec2 home) {
    auto* tile = level_.addPicture("Tiles.png", from, 2);
    tile->run(act::sequence(act::delay(1), act::moveTo(0.5f, home)));
    // The home is passed in because the tile is still at its starting point here.
    pieces_.add(tile, home);
}

void LayTiles::addGap(Vec2 corner, Vec2 tilePlace, Vec2 markerPlace) {
    auto* marker = addTargetMarker(level_, 2);
    marker->setPosition(markerPlace);
    // A square of 200 from its lower corner: {262, 365} reaches to {462, 565}, with the tile's
    // place {362, 465} in the middle.
    gaps_.push_back({{corner.x, corner.y, 200, 200}, tilePlace, marker});
}

bool LayTiles::land(const Piece& tile, Vec2 /*finger*/) {
    // Judged by the tile and not the finger, which it is carried above.
    const auto gap =
        std::ranges::find_if(gaps_, [&](const Gap& each) { return each.catchment.contains(tile.sprite->position()); });
    if (gap == gaps_.end()) return false;
    tile.sprite->run(act::moveTo(0.2f, gap->tilePlace));
    park(gap->marker);
    // Comes last, because erasing invalidates the iterator that the lines above read. A filled gap
    // can then take no second tile.
    gaps_.erase(gap);
    audio().playEffect("New Tile Put.mp3");
    return true;
}

}  // namespace game::kitchen
