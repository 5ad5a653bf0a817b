/*
 * Pairs a room picture with its name, and swells both to answer a tap. The name picture is made in
 * every language and merely hidden when a label replaces it, so name_ can be used without asking
 * for the language.
 */
#include "menus/LevelCard.h"

#include "platform_ext/LabelFit.h"
#include "shell/Globals.h"
#include "shell/Language.h"
#include "toolkit/Effects.h"
#include "toolkit/Factories.h"
#include "toolkit/Lettering.h"

namespace game {
namespace {

ActionRef swing() {
    return act::forever(act::rotateTo(1, -10), act::rotateTo(2, 10), act::rotateTo(1, 0));
}

ActionRef swell() {
    return scaleThrough(0.1f, {{1.1f, 1.1f}, {1, 1}});
}

}  // namespace

LevelCard::LevelCard(const Setup& setup)
    : number_(setup.number),
      room_(addSprite(*this, format("LS_Level%d.png", number_), setup.roomAt)),
      name_(addSprite(*this, format("LS_Level_Name%d.png", number_), setup.nameAt)) {
    name_->run(swing());
    if (LanguageID == kEnglish) return;

    name_->setVisible(false);
    Label* label = addChild(make<Label>(OrvMultiLanguageString(setup.labelKey), systemFont(kRoundedFontName, 40)));
    wrapText(*label, setup.labelBox);
    label->setColor(kBlack);
    label->setPosition(setup.nameAt + Vec2{0, setup.labelLift});
    label->run(swing());
}

void LevelCard::pop(std::function<void()> then) {
    room_->run(swell());
    // The callback hangs on the name's sequence, so it comes after the swell. The endless swing
    // goes on meanwhile, since it turns the picture and does not scale it.
    name_->run(act::sequence(swell(), act::call(std::move(then))));
}

}  // namespace game
