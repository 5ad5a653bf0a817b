#pragma once

#include <vector>

#include "platform_ext/Prelude.h"

namespace game {

/// The popup that offers eleven languages. The screen beneath it sees to the back key.
class LanguageSelection : public Layer {
public:
    static Ref<LanguageSelection> create() { return make<LanguageSelection>(); }
    static Ref<Scene> createScene() { return Scene::holding(create()); }

    LanguageSelection();

    void onTouchesEnded(const Touch& touch) override;

private:
    MenuItem* addItem(const std::string& picture, Vec2 position, int tag);
    void addBackdrop();
    /// Answers every item, by its tag.
    void Button_TouchMethod(MenuItem& item);
    void close();
    void pick(int languageId);
    /// Builds the main screen anew, in the picked language.
    void navigate();

    std::vector<MenuItem*> languageItems_;
};

}  // namespace game
