/*
 * Checks which language the game settles on, from a pick stored in the settings or else the
 * device's code, and which texts the table then gives. The tests work through the global settings
 * and LanguageID, each under a HeadlessGame of its own. A lookup takes up a changed language
 * without a relaunch.
 */
#include <gmock/gmock.h>

#include "shell/Globals.h"
#include "shell/Language.h"
#include "support/HeadlessGame.h"

namespace game::test {
namespace {

void pick(int languageId) {
    settings().setBool("IsLocalAppLanguage", true);
    settings().setInt("MyMultiLanguageID", languageId);
    settings().flush();
}

TEST(Language, FollowsTheDeviceOrElseIsEnglish) {
    // A code has to match exactly: other case, a third letter or no code at all ends at 13,
    // English.
    const std::pair<const char*, int> cases[] = {{"ad", 0},  {"de", 10}, {"hr", 22}, {"pt", 38},  {"th", 49},
                                                 {"zh", 54}, {"xx", 13}, {"DE", 13}, {"deu", 13}, {"", 13}};
    HeadlessGame game;
    for (const auto& [code, id] : cases) {
        game.host.language = code;
        game.relaunch();
        EXPECT_EQ(LanguageID, id) << code;
    }
}

TEST(Language, ThePlayersPickOutlivesTheRunAndBeatsTheDevice) {
    HeadlessGame game;
    game.host.language = "de";
    EXPECT_STRCASEEQ(OrvMultiLanguageString("bedroom"), "Schlafzimmer");
    EXPECT_EQ(LanguageID, 10);

    pick(19);
    game.relaunch();
    EXPECT_EQ(LanguageID, 19);
    EXPECT_THAT(game.java.calls, testing::Contains("call_multilang(19)"));
    EXPECT_STRCASEEQ(OrvMultiLanguageString("Kitchen"), "Cuisine");
}

TEST(Language, TheTableTellsEveryNameInEveryLanguage) {
    const std::array<std::string, 6> keys{"bathroom", "bedroom", "Kitchen", "room decoration", "stickers", "Loading"};
    const auto namesIn = [&](int languageId) {
        pick(languageId);
        std::vector<std::string> names;
        names.reserve(keys.size());
        for (const auto& key : keys) names.emplace_back(OrvMultiLanguageString(key));
        return names;
    };
    HeadlessGame game;
    const auto english = namesIn(kEnglish);
    for (int id = 0; id < std::ssize(kLanguageCodes); ++id) {
        SCOPED_TRACE(kLanguageCodes[static_cast<std::size_t>(id)]);
        const auto names = namesIn(id);
        EXPECT_THAT(names, testing::Each(testing::Not(testing::IsEmpty())));
        int translated = 0;
        for (std::size_t key = 0; key < keys.size(); ++key) translated += names[key] != english[key] ? 1 : 0;
        // These codes have no words of their own, so their names must equal the English ones.
        const bool isNoLanguage =
            id == kEnglish || id == languageIdOf("ad") || id == languageIdOf("em") || id == languageIdOf("px");
        if (isNoLanguage) {
            EXPECT_EQ(names, english);
        } else {
            // Up to two of the six names may be spelt as in English.
            EXPECT_GE(translated, 4);
        }
    }
}

TEST(Language, WhatTheTableLacksIsAnEmptyText) {
    HeadlessGame game;
    EXPECT_STREQ(OrvMultiLanguageString("attic"), "");
    // The ids that have names run from 0 to 54, so these two lie just outside; the id is kept as
    // picked, not set back to English.
    for (const int id : {-1, 55}) {
        pick(id);
        EXPECT_STREQ(OrvMultiLanguageString("stickers"), "");
        EXPECT_EQ(LanguageID, id);
    }
}

}  // namespace
}  // namespace game::test
