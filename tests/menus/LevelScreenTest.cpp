/*
 * Plays the level selection in a headless game, with each test driving it by touches and then
 * reading the scene, the sounds or the labels. Swapping the route fields for tagged scenes shows
 * which level a card starts without building that level. The language test sets the host's
 * language and relaunches before it shows the screen, so that each code gets a fresh start. It
 * then measures the card names and compares rendered pixels to see whether joined scripts are
 * really joined.
 */
#include "MenuTest.h"
#include "menus/MenuGirl.h"
#include "platform_ext/DeviceLanguage.h"
#include "shell/Routes.h"

namespace game::test {
namespace {

using TheLevelScreen = MenuTest;

/// Languages whose letters join, or take another form or place beside their neighbours.
constexpr std::array<std::string_view, 10> kShapedScripts{"ar", "fa", "ur", "hi", "mr", "bn", "pa", "kn", "ta", "te"};

/// The text with a zero-width non-joiner between every two characters, which draws each letter on its own.
std::string keptApart(const std::string& text) {
    std::string apart;
    for (const char byte : text) {
        // In UTF-8 a byte of the form 10xxxxxx continues a character. The Arabic alef is D8 A7: D8
        // & C0 gives C0 and starts one, A7 & C0 gives 80 and does not, so the joiner is never put
        // inside a character.
        const bool startsCharacter = (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        if (!apart.empty() && startsCharacter) apart += "\u200C";
        apart += byte;
    }
    return apart;
}

template <int Level>
Ref<Scene> sceneTagged() {
    auto scene = make<Scene>();
    scene->setTag(Level);
    return scene;
}

TEST_F(TheLevelScreen, StartsEachLevelFromItsCardAtItsFirstView) {
    routes.bathroom = sceneTagged<kBathroom>;
    routes.bedroom = sceneTagged<kBedroom>;
    routes.kitchen = sceneTagged<kKitchen>;
    routes.decoration = sceneTagged<kDecoration>;
    for (const int level : {kBathroom, kBedroom, kKitchen, kDecoration}) {
        enterLevel(game, level);
        EXPECT_EQ(director().runningScene()->tag(), level);
        EXPECT_TRUE(input().isOpen());
        EXPECT_EQ(std::tuple(which_level, Phase1_Level, Phase2_Level, RunningScreen), std::tuple(0, 0, 0, 1));

        which_level = level;
        // Left-over values that differ from the 0, 0, 0, 1 expected above, so that the next round
        // passes only if they are set anew on the way into the level.
        Phase1_Level = Phase2_Level = RunningScreen = 7;
        roundFadeTo(routes.levelScreen());
    }
}

TEST_F(TheLevelScreen, EachGirlGigglesInHerOwnVoice) {
    goToLevelSelection(game);
    game.sounds.played.clear();
    for (const MenuGirl* girl : findAll<MenuGirl>()) game.tap(windowBox(*girl).centre());
    ASSERT_EQ(game.sounds.played.size(), 2);
    EXPECT_EQ(game.sounds.played[0].file, "tap.mp3");
    EXPECT_EQ(game.sounds.played[1].file, "tap2.mp3");
}

TEST_F(TheLevelScreen, EveryCardNameFitsLegiblyInEveryLanguage) {
    for (const auto code : kLanguageCodes) {
        game.host.language = code;
        game.relaunch();
        game.show(LevelScreen::create());
        const auto labels = findAll<Label>();
        EXPECT_EQ(labels.size(), code == "en" ? 0 : 5) << code;
        EXPECT_EQ(findPicture("LS_Level_Name1.png") != nullptr, code == "en") << code;
        std::string names;
        for (std::size_t card = 0; card < labels.size(); ++card) {
            const Label& label = *labels[card];
            SCOPED_TRACE(std::string(code) + " " + label.text());
            EXPECT_GT(label.size().width, 0);
            // The fourth label, at index 3, may be 250 wide, the others 200.
            EXPECT_LE(label.size().width, card == 3 ? 250 : 200);
            EXPECT_GE(label.font().size, 22);
            EXPECT_EQ(countMissingGlyphs(label.text(), label.font()), 0);
            // The name alone swings over the house: nothing is laid behind it.
            EXPECT_THAT(label.children(), IsEmpty());
            names += label.text() + " ";
        }
        if (std::ranges::find(kShapedScripts, code) != kShapedScripts.end()) {
            const Font font = labels.at(0)->font();
            // Equal pixels would mean that keeping the letters apart changed nothing, so they had
            // not been joined or reordered in the first place.
            EXPECT_NE(renderText(names, font).pixels, renderText(keptApart(names), font).pixels) << code << " unshaped";
        }
    }
}

}  // namespace
}  // namespace game::test
