/*
 * Tells what a view shows in two ways: by the names of the sprites under its level, and by
 * comparing its canvas with one painted afresh.
 */
#include "support/ViewContents.h"

#include "level/LevelLayer.h"
#include "level/RevealCanvas.h"
#include "support/SceneSearch.h"

namespace game::test {
namespace {

bool isUnder(const Node* node, const Node* ancestor) {
    // The climb begins at the node itself, so a node counts as under itself.
    for (; node != nullptr; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

std::multiset<std::string> picturesInSight() {
    const auto* level = find<LevelLayer>();
    std::multiset<std::string> pictures;
    if (level == nullptr) return pictures;
    for (const Sprite* sprite : findAll<Sprite>()) {
        if (!isUnder(sprite, level) || isUnder(sprite, level->progress_Bar) ||
            (level->hint_Layer != nullptr && isUnder(sprite, level->hint_Layer)) ||
            isUnder(sprite, level->particle_Layer) || sprite->picture().empty()) {
            continue;
        }
        if (sprite->isShown() && sprite->opacity() > 0 && !windowBox(*sprite).isEmpty()) {
            // A picture shown by two sprites is entered twice, so a missing or doubled one changes
            // the result.
            pictures.insert(sprite->picture());
        }
    }
    return pictures;
}

bool canvasHolds(const std::vector<Copied>& pictures) {
    const auto* canvas = find<RevealCanvas>();
    if (canvas == nullptr) return false;
    const auto expected = make<RenderTexture>(canvas->size());
    for (const Copied& copied : pictures) {
        const auto picture = make<Sprite>(copied.picture);
        picture->setPosition(copied.position);
        picture->setScale(copied.scale);
        expected->paint(*picture);
    }
    const Image held = canvas->toImage();
    const Image drawn = expected->toImage();
    // The comparison allows no tolerance: a shift in position, another scale or, where pictures
    // overlap, another order can make it fail. The sizes are compared too, as equal pixel data
    // alone would not tell the shape.
    return held.width == drawn.width && held.height == drawn.height && held.pixels == drawn.pixels;
}

}  // namespace game::test
