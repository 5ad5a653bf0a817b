#pragma once

#include "menus/MenuLayer.h"

namespace game {

class MenuGirl;
class ParticleSetup;
class SettingsDrawer;
class Title;

/// The title screen.
class MainScreen : public MenuLayer {
public:
    static Ref<MainScreen> create() { return make<MainScreen>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    MainScreen();

    bool onTouchesBegan(const Touch& touch) override;

private:
    void addButtons();
    void showButtons(bool visible);
    /// Starts the background music, which plays for the rest of the run.
    void Entry_Sound() override;
    void Start_Vocal() override;
    void play();
    /// Leaves for the level selection.
    void redirect_To_View();
    void share();
    void onBackKey() override;

    ParticleSetup* particles_ = nullptr;
    Title* title_ = nullptr;
    MenuGirl* girl_ = nullptr;
    MenuButton* playButton_ = nullptr;
    MenuButton* languageButton_ = nullptr;
    SettingsDrawer* drawer_ = nullptr;
};

}  // namespace game
