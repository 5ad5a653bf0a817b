/*
 * Takes two screenshots, one with the canvas hidden, and samples them on a grid for plain
 * differences.
 */
#include "support/SeenDirt.h"

#include "level/RevealCanvas.h"
#include "support/SceneSearch.h"

namespace game::test {
namespace {

constexpr int kSpacing = 8;  // pixels
constexpr int kPlainDifference = 40;

bool differPlainly(Color a, Color b) {
    // The three channels' differences are added up: 13 in each makes 39 and is passed over, while
    // 14 in each makes 42 and counts.
    return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) > kPlainDifference;
}

}  // namespace

std::vector<Vec2> seenDirt(HeadlessEngine& game) {
    auto* canvas = find<RevealCanvas>();
    if (canvas == nullptr) return {};
    const Image now = game.screenshot();
    const bool wasVisible = canvas->isVisible();
    canvas->setVisible(false);
    const Image clean = game.screenshot();
    // Put back as it was, so that looking leaves the scene unchanged.
    canvas->setVisible(wasVisible);

    const Vec2 toDesign{kDesignSize.width / game.host.frame.width, kDesignSize.height / game.host.frame.height};
    std::vector<Vec2> points;
    for (int y = 0; y < now.height; y += kSpacing) {
        for (int x = 0; x < now.width; x += kSpacing) {
            if (!differPlainly(now.at(x, y), clean.at(x, y))) continue;
            // Image rows count down from the top and design space counts up from the bottom, hence
            // the flip.
            points.push_back(Vec2{static_cast<float>(x), static_cast<float>(now.height - y)} * toDesign);
        }
    }
    return points;
}

}  // namespace game::test
