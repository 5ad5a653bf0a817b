#include "platform_ext/TransitionRoundFade.h"

#include <algorithm>
#include <array>

#include "engine/graphics/Renderer.h"

namespace game {
namespace {

constexpr int kMaskZ = 2;
constexpr float kOpenScale = 17;  // the hole clears the window's corners
constexpr float kClosedScale = 1;

/// The mask's middle drawn again at more detail, so that it stays sharp while magnified: one picture for each of
/// these magnifications, which covers what the window shows of the mask at that scale.
constexpr std::array<int, 3> kDetails{2, 4, 8};

/// The mask picture, which draws the finest of its pictures that still covers the window at its scale, and the
/// rest of the coarser one around it.
class RoundMask : public Sprite {
public:
    RoundMask() : Sprite(textures().keep("Round_Mask.png")) {
        for (const int detail : kDetails) details_.push_back(textures().keep(format("Round_Mask_x%d.png", detail)));
    }

    void draw(Renderer& renderer, const Transform& transform) const override {
        const float magnified = std::min(transform.xAxis.length(), transform.yAxis.length());
        const auto finer = std::ranges::find_if(kDetails, [&](int detail) { return detail > magnified; });
        const auto level = std::distance(kDetails.begin(), finer);
        if (level == 0 || !texture() || !details_[level - 1]) {
            Sprite::draw(renderer, transform);
            return;
        }
        const Size whole = size();
        const Transform centred = transform * Transform{.origin = whole.centre()};
        const auto drawPart = [&](const Ref<Texture>& texture, const Rect& source, const Rect& area) {
            renderer.draw(texture,
                          {.source = source, .area = area, .transform = centred, .tint = kWhite.withAlpha(opacity())});
        };
        // Around the middle, the whole picture: four strips, since its blurred hole must not show through.
        const auto scale = static_cast<float>(kDetails[level - 1]);
        const Rect middle = Rect::around({}, {whole.width / scale, whole.height / scale});
        const Rect all = Rect::around({}, whole);
        const auto strip = [&](const Rect& area) {
            drawPart(texture(), {area.x - all.x, all.top() - area.top(), area.width, area.height}, area);
        };
        strip({all.x, all.y, all.width, middle.y - all.y});
        strip({all.x, middle.top(), all.width, all.top() - middle.top()});
        strip({all.x, middle.y, middle.x - all.x, middle.height});
        strip({middle.right(), middle.y, all.right() - middle.right(), middle.height});
        drawPart(details_[level - 1], details_[level - 1]->whole(), middle);
    }

private:
    std::vector<Ref<Texture>> details_;
};

}  // namespace

Ref<TransitionRoundFade> TransitionRoundFade::create(float duration, Ref<Scene> incoming, Color color) {
    return make<TransitionRoundFade>(duration, std::move(incoming), color);
}

TransitionRoundFade::TransitionRoundFade(float duration, Ref<Scene> incoming, Color color)
    : Transition(duration, std::move(incoming)), color_(color.withAlpha(0)) {}

void TransitionRoundFade::onEnter(const Ref<Scene>& previous) {
    Transition::onEnter(previous);
    auto* mask = addChild(make<RoundMask>(), kMaskZ);
    mask->setPosition(windowCentre());
    mask->setScale(kOpenScale);
    mask->setTag(kMaskTag);
    swapBehind(*mask, act::scaleTo(duration() / 2, kClosedScale), act::scaleTo(duration() / 2, kOpenScale));
}

void TransitionRoundFade::onExit() {
    Transition::onExit();
    if (Node* mask = childByTag(kMaskTag)) mask->removeFromParent();
}

}  // namespace game
