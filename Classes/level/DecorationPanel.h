#pragma once

#include <vector>

#include "level/LevelLayer.h"

namespace game {

/// One kind of thing to decorate with. It comes in as many variants as the panel has rows.
struct Ornament {
    const char* icon;
    const char* pictures;                 ///< with "%d" for the variant
    const char* panelPictures = nullptr;  ///< the same for the buttons, where they show others
    float panelScale = 1;
    Vec2 panelShift;  ///< from the middle of the button
    Vec2 firstPlace;  ///< of the one that is in the room from the start
    /// Whether a touch takes it, where its bounding box would hide too much.
    bool (*isTakenAt)(Vec2 position, Vec2 touch) = nullptr;
    bool earnsPraise = true;
    bool clearsButtons = false;  ///< once one was made, every drag hides the progress layer's buttons
    int most = 9999;

    [[nodiscard]] std::string picture(int variant) const { return format(pictures, variant); }
};

/// Where the two buttons of a row stand, before the side inset.
struct PanelRow {
    Vec2 kind;
    Vec2 variant;
};

struct PanelSetup {
    const char* button = "Phs1_Bath_Decoration_Panel_Button.png";
    int z = 0;
    float topRow = 600;
    std::vector<PanelRow> rows;  ///< without, they are evenly spaced down from the top row
    /// Every tapped button wobbles like jelly, and a variant's takes no tap meanwhile. Otherwise the chosen kind
    /// throbs.
    bool wobbles = false;
    void (*tapSound)() = nullptr;  ///< without, the level's
    std::vector<Ornament> ornaments;
};

/// Two columns of buttons at the left edge: the kinds of ornament, and the variants of the chosen kind.
class DecorationPanel {
public:
    DecorationPanel(LevelLayer& level, PanelSetup setup);

    /// A tap on another kind chooses that. A tap on a variant returns its number, from 1.
    std::optional<int> tap(Vec2 point);

    [[nodiscard]] const std::vector<Ornament>& ornaments() const { return setup_.ornaments; }
    [[nodiscard]] const Ornament& chosen() const { return setup_.ornaments[chosen_]; }
    [[nodiscard]] std::size_t chosenRow() const { return chosen_; }
    /// The middle of the variants' column.
    [[nodiscard]] float variantsX() const { return rows_.front().variantButton->position().x; }

private:
    struct Row {
        Sprite* kindButton;
        Sprite* variantButton;
        Sprite* variantPicture;
    };

    void soundTap() const;
    void choose(std::size_t kind);

    LevelLayer& level_;
    PanelSetup setup_;
    std::vector<Row> rows_;
    std::size_t chosen_ = 0;
};

}  // namespace game
