/*
 * Chooses the kind of title to build and paces its replays with the node's tag. `stayBusyFor` sets
 * `kBusyTag` at once and restores `kReadyTag` after a delay; until then `touch` ignores taps.
 */
#include "menus/Title.h"

#include "menus/EnglishTitle.h"
#include "menus/TranslatedTitle.h"
#include "platform_ext/DeviceLanguage.h"
#include "shell/Design.h"
#include "toolkit/Factories.h"
#include "toolkit/TimedActions.h"

namespace game {

Ref<Title> Title::inLanguage(int languageId) {
    const std::string picture = format("Title_Language%d.png", languageId);
    if (languageId == kEnglish || !fileExists(assetPath(picture))) return make<EnglishTitle>();
    return make<TranslatedTitle>(picture);
}

Title::Title(const std::string& boardPicture) : board_(addSprite(*this, boardPicture, {675, 545})) {
    board_->setScale(0);
    stayBusyFor(3.5f);
}

void Title::touch(Vec2 point) {
    if (tag() == kBusyTag || !board_->contains(point)) return;
    sayName();
    stayBusyFor(replay());
}

ActionRef Title::swell() {
    return act::sequence(act::scaleTo(0.3f, 1.1f), act::scaleTo(0.2f, 1));
}

ActionRef Title::pulse() {
    return act::forever(act::delay(2), swell());
}

// The timer runs on the title and not on the board, so a replay that stops the board's actions
// cannot cancel the unlocking.
void Title::stayBusyFor(float seconds) {
    setTag(kBusyTag);
    run(act::sequence(act::delay(seconds), TagChange::create(kReadyTag)));
}

}  // namespace game
