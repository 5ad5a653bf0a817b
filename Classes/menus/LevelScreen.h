#pragma once

#include <vector>

#include "menus/MenuLayer.h"

namespace game {

class LevelCard;
class MenuGirl;
class ParticleSetup;

/// The level selection: a doll's house cut open, whose rooms lead to the four levels and the sticker wall.
class LevelScreen : public MenuLayer {
public:
    static Ref<LevelScreen> create() { return make<LevelScreen>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    LevelScreen();

    bool onTouchesBegan(const Touch& touch) override;

private:
    static constexpr int kNoCard = 0;

    void addHouse();
    void addButtons();
    void addGirls();
    /// Brings back the more-games button. No voice speaks on this screen.
    void Start_Vocal() override;
    void goHome();
    void choose(LevelCard& card);
    void prepareToLeave();
    /// Leaves for where the selected card leads, or without one for the main screen.
    void redirect_To_View();
    void onBackKey() override;

    ParticleSetup* particles_ = nullptr;
    MenuButton* homeButton_ = nullptr;
    MenuButton* languageButton_ = nullptr;
    std::vector<LevelCard*> cards_;
    std::vector<MenuGirl*> girls_;
    int selectedCard_ = kNoCard;
};

}  // namespace game
