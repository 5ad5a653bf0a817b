#pragma once

#include <vector>

#include "menus/MenuLayer.h"

namespace game {

class Sticker;

/// The sticker wall. It is reached from the level selection, or lies over the level that has just earned a sticker.
class StickerView : public MenuLayer {
public:
    static Ref<StickerView> create() { return make<StickerView>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    StickerView();

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;

private:
    void addStickers();
    MenuButton* addButton(const std::string& picture, Vec2 position);
    void showButtons(bool visible);
    void pickUpAt(Vec2 point);
    void drop(Sticker& sticker);
    void goToMenu();
    void goBack();
    void onBackKey() override;

    ParticleSystem* shine_ = nullptr;
    MenuButton* menuButton_ = nullptr;
    MenuButton* backButton_ = nullptr;
    std::vector<Sticker*> stickers_;
    Sticker* held_ = nullptr;
    EffectId putSound_ = kNoEffect;
    bool takesTouches_ = false;
};

}  // namespace game
