#include "level/DecorationPanel.h"

#include "level/Motions.h"

namespace game {
namespace {

constexpr float kRowSpacing = 160;

Sprite* addFace(Sprite& button) {
    auto* face = button.addChild(make<Sprite>());
    face->setPosition(button.size().centre());
    return face;
}

}  // namespace

DecorationPanel::DecorationPanel(LevelLayer& level, PanelSetup setup) : level_(level), setup_(std::move(setup)) {
    float y = setup_.topRow;
    for (const Ornament& ornament : setup_.ornaments) {
        auto* kindButton = level.addPicture(setup_.button, {80 - sideInset(), y});
        addFace(*kindButton)->setPicture(ornament.icon);
        auto* variantButton = level.addPicture(setup_.button, {230 - sideInset(), y});
        rows_.push_back({kindButton, variantButton, addFace(*variantButton)});
        y -= kRowSpacing;
    }
    choose(0);
}

std::optional<int> DecorationPanel::tap(Vec2 point) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (row != chosen_ && rows_[row].kindButton->contains(point)) {
            level_.Tap_Sound();
            choose(row);
            break;
        }
        if (rows_[row].variantButton->contains(point)) {
            level_.Tap_Sound();
            return static_cast<int>(row) + 1;
        }
    }
    return std::nullopt;
}

void DecorationPanel::choose(std::size_t kind) {
    chosen_ = kind;
    const char* pictures = chosen().panelPictures != nullptr ? chosen().panelPictures : chosen().pictures;
    int variant = 0;
    for (const Row& row : rows_) {
        row.kindButton->stopAllActions();
        row.kindButton->setScale(1);
        row.variantPicture->setPicture(format(pictures, ++variant));
        row.variantPicture->setScale(chosen().panelScale);
    }
    rows_[kind].kindButton->run(throb());
}

}  // namespace game
