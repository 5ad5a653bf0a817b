/*
 * Turns a level number into the list of its views and builds the rows that the level scripts are
 * made of. Each builder wraps one kind of play in an attempt that holds copies of its arguments,
 * and sets how the view ends where that is not the default.
 */
#include "support/LevelScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace game::test {

const LevelScript& scriptOfLevel(int level) {
    // Built on the first call and kept, so the returned reference stays valid; a number without a
    // script makes at() throw.
    static const std::map<int, LevelScript> kScripts{
        {kBathroom, bathroomScript()},
        {kBedroom, bedroomScript()},
        {kKitchen, kitchenScript()},
        {kDecoration, decorationScript()},
    };
    return kScripts.at(level);
}

int cameraViewOf(int level) {
    const LevelScript& script = scriptOfLevel(level);
    // The position counts from 0, hence the 1 added: the decoration level's camera row is at 10,
    // so the result is 11. A script without such a row would give its size plus 1.
    return static_cast<int>(std::ranges::find(script, ViewScript::Ending::Never, &ViewScript::ending) -
                            script.begin()) +
           1;
}

ViewScript rubbing(const char* name, const SeenTool& tool) {
    return {name, [tool](Player& player) { player.rubWhatIsSeen(tool); }};
}

ViewScript sweeping(const char* name, const SeenTool& tool, const Rect& area) {
    return {name, [tool, area](Player& player) { player.sweep(tool, area); }};
}

ViewScript popping(const char* name, const char* picture) {
    return {name, [picture](Player& player) { player.popBubble(picture); }};
}

ViewScript watching(const char* name, Vec2 tapped) {
    const auto attempt = [tapped](Player& player) {
        player.game.tap(Player::inWindow(tapped));
        player.game.wait(0.2f);
        player.reach(Player::Moment::Halfway);
    };
    return {name, attempt, ViewScript::Ending::ByItself};
}

ViewScript decorating(const char* name, const char* buttonPicture, std::vector<Vec2> places,
                      std::vector<Rearranged> firstMoved) {
    const auto attempt = [buttonPicture, places = std::move(places),
                          firstMoved = std::move(firstMoved)](Player& player) {
        for (const Rearranged& thing : firstMoved) {
            player.game.waitForInput();
            const Sprite* piece = findPicture(thing.picture);
            // A failure here leaves the attempt before anything is decorated or photographed.
            ASSERT_NE(piece, nullptr) << thing.picture << " is not in sight";
            player.dragTo(*piece, thing.place);
        }
        player.decorate(buttonPicture, places);
        player.takePhoto();
    };
    return {name, attempt, ViewScript::Ending::Never};
}

}  // namespace game::test
