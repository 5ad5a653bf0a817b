/*
 * Builds the two columns of buttons and turns a touch into a choice. The constructor lays out one
 * row per ornament and chooses the first kind. After that, tap() either passes a new kind to
 * choose(), which repaints the variants' column, or hands a variant's number back to the caller.
 */
#include "level/DecorationPanel.h"

#include "level/Motions.h"
#include "toolkit/Effects.h"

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
    const Vec2 inset{sideInset(), 0};
    float y = setup_.topRow;
    for (const Ornament& ornament : setup_.ornaments) {
        // rows_ grows at the end of each pass, so its size is the index of the row being built.
        // Explicit rows must number at least as many as the ornaments, or at() throws. Without
        // them y steps down: 600, 440, 280.
        const PanelRow places = setup_.rows.empty() ? PanelRow{{80, y}, {230, y}} : setup_.rows.at(rows_.size());
        auto* kindButton = level.addPicture(setup_.button, places.kind - inset, setup_.z);
        addFace(*kindButton)->setPicture(ornament.icon);
        auto* variantButton = level.addPicture(setup_.button, places.variant - inset, setup_.z);
        rows_.push_back({kindButton, variantButton, addFace(*variantButton)});
        y -= kRowSpacing;
    }
    // Fills the variant faces, which are still blank. It needs at least one ornament.
    choose(0);
}

std::optional<int> DecorationPanel::tap(Vec2 point) {
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if ((row != chosen_ || setup_.wobbles) && rows_[row].kindButton->contains(point)) {
            soundTap();
            choose(row);
            // Must follow choose(), which stops every button's actions and would end the wobble at
            // once.
            if (setup_.wobbles) JellyEffect(rows_[row].kindButton, true);
            break;
        }
        Sprite* variantButton = rows_[row].variantButton;
        if (variantButton->contains(point) && variantButton->runningActions() == 0) {
            soundTap();
            if (setup_.wobbles) JellyEffect(variantButton, false);
            return static_cast<int>(row) + 1;
        }
    }
    return std::nullopt;
}

void DecorationPanel::soundTap() const {
    if (setup_.tapSound != nullptr) {
        setup_.tapSound();
    } else {
        level_.Tap_Sound();
    }
}

void DecorationPanel::choose(std::size_t kind) {
    chosen_ = kind;
    const char* pictures = chosen().panelPictures != nullptr ? chosen().panelPictures : chosen().pictures;
    int variant = 0;
    for (const Row& row : rows_) {
        for (Sprite* button : {row.kindButton, row.variantButton}) {
            button->stopAllActions();
            // A stopped throb or wobble may leave a button at an in-between size.
            button->setScale(1);
        }
        row.variantPicture->setPosition(row.variantButton->size().centre() + chosen().panelShift);
        row.variantPicture->setPicture(format(pictures, ++variant));
        row.variantPicture->setScale(chosen().panelScale);
    }
    if (!setup_.wobbles) rows_[kind].kindButton->run(throb());
}

}  // namespace game
