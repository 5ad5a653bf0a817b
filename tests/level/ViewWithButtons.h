#pragma once

#include <gmock/gmock.h>

#include "shell/Design.h"
#include "shell/Routes.h"
#include "support/HeadlessGame.h"

namespace game::test {

/// An empty view of a level, in a game whose other screens are empty scenes that tell by their tag which they are.
class ViewWithButtons : public testing::Test {
protected:
    static constexpr int kLevelScreen = 100;

    ViewWithButtons() {
        routes.levelScreen = taggedScene<kLevelScreen>;
        routes.bathroom = taggedScene<kBathroom>;
        routes.bedroom = taggedScene<kBedroom>;
        routes.kitchen = taggedScene<kKitchen>;
        routes.decoration = taggedScene<kDecoration>;
    }

    template <class Buttons>
    Buttons* showView(int level, float narrowing = kWideLayerScale) {
        which_level = level;
        auto view = make<Layer>();
        view->setScaleX(narrowing);
        auto* buttons = view->addChild(Buttons::create());
        game.show(view);
        game.step();
        return buttons;
    }

    /// The tag of the scene that runs once a transition has had its time.
    int arrival() {
        game.wait(1.1f);
        return director().runningScene()->tag();
    }

    HeadlessGame game;

private:
    template <int Tag>
    static Ref<Scene> taggedScene() {
        auto scene = make<Scene>();
        scene->setTag(Tag);
        return scene;
    }
};

}  // namespace game::test
