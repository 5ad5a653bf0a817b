#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <set>

#include "level/AlbumStore.h"
#include "menus/SplashActivity.h"
#include "support/MenuPlayer.h"
#include "support/Player.h"

namespace game::test {
namespace {

using engine::kStepSeconds;
using engine::readFile;

using testing::IsEmpty;
using testing::SizeIs;

/// Until its last sample that can be heard. The mixer must be open.
double audibleSeconds(const std::string& file) {
    constexpr int kAudible = 330;  // -40 dB
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> clip(Mix_LoadWAV(assetPath(file).c_str()),
                                                                    Mix_FreeChunk);
    const std::span samples(reinterpret_cast<const std::int16_t*>(clip->abuf), clip->alen / sizeof(std::int16_t));
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](int each) { return std::abs(each) > kAudible; });
    return static_cast<double>(samples.rend() - last) / MIX_DEFAULT_FREQUENCY;
}

/// Those that were stopped before their end, other than by the line that took over from them.
std::vector<std::string> linesCutOff(const RecordedAudio& sounds) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    EXPECT_EQ(Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0);
    const std::string table = readFile(VOICE_TABLE).value();
    auto lines = sounds.played;
    std::erase_if(lines, [&](const auto& effect) { return table.find('\n' + effect.file) == std::string::npos; });
    EXPECT_GT(lines.size(), 66);

    std::vector<std::string> cut;
    for (auto line = lines.begin(); line + 1 < lines.end(); ++line) {
        if (!line->stoppedAt || *line->stoppedAt == (line + 1)->startedAt) continue;
        const double lost = line->startedAt + audibleSeconds(line->file) - *line->stoppedAt;
        if (lost > kStepSeconds) cut.push_back(format("%s loses %.2f s", line->file.c_str(), lost));
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return cut;
}

// A picture, sound, animation, bone or slot that is missing is logged as an error, which fails the test.
TEST(WholeGame, IsPlayedFromTheSplashThroughEveryViewToTheLastSticker) {
    HeadlessGame game;
    Player player(game);
    std::set<std::pair<int, int>> viewsSeen;
    game.afterStep = [&] {
        if (const LevelLayer* level = Player::level(); level != nullptr && input().isOpen()) {
            viewsSeen.emplace(which_level, level->viewNumber());
        }
    };

    game.step();
    ASSERT_NE(find<SplashActivity>(), nullptr);
    enterLevel(game, kBathroom);
    for (const int level : {kBathroom, kBedroom, kKitchen, kDecoration}) {
        ASSERT_EQ(which_level, level);
        ASSERT_TRUE(player.playLevel());
        EXPECT_THAT(AlbumStore(level).photos(), SizeIs(1));
        EXPECT_TRUE(Image::loadPng(writablePath(AlbumStore(level).fileName(0))));
        EXPECT_THAT(game.sounds.loops(), IsEmpty());
        game.wait(3);
        game.tapPicture(level == kDecoration ? "Setting_Menu.png" : "Setting_nxt.png");
        game.waitForInput();
    }
    EXPECT_THAT(viewsSeen, SizeIs(66));
    EXPECT_EQ(check_progress_value, 14) << "57 steps of 2, and the bar has started again at 100";
    EXPECT_EQ(player.stickerWallsSeen, 5);

    // The last two stickers take one more level.
    enterLevel(game, kBathroom);
    ASSERT_TRUE(player.playLevel());
    EXPECT_EQ(player.stickerWallsSeen, 7);
    EXPECT_EQ(Stricker_check, 7);

    EXPECT_THAT(linesCutOff(game.sounds), IsEmpty());
}

// Progress, stickers and the flags carry over from one playthrough to the next, and the progress wraps twice.
TEST(WholeGame, IsPlayedThreeTimesThroughInOneRun) {
    HeadlessGame game;
    Player player(game);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(format("playthrough %d", round));
        playEveryLevel(player);
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(check_progress_value, 42) << "3 times 57 steps of 2, less 100 twice";
    EXPECT_EQ(Stricker_check, 7);
    EXPECT_EQ(player.stickerWallsSeen, 7);
}

}  // namespace
}  // namespace game::test
