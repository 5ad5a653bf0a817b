/*
 * Drops eleven pieces into place one after another, while the board and the soap swell up after
 * 2.5 seconds. The constructor queues all of this as delayed actions on the sprites; replay
 * cancels those of the pieces and swells them again in the same order.
 */
#include "menus/EnglishTitle.h"

#include <array>

#include "toolkit/Factories.h"

namespace game {
namespace {

// clang-format off
constexpr std::array<Vec2, 11> kLandings{{
    {665, 710},                                                  // the roof
    {542, 612}, {641, 625}, {736, 623}, {820, 622},              // TIDY
    {519, 496}, {621, 515}, {702, 514}, {784, 516}, {868, 512},  // HOUSE
    {715, 431},                                                  // the ribbon
}};
// clang-format on

/// The pieces that lie under their neighbours, the lowest first.
constexpr std::array<std::size_t, 3> kTuckedPieces{5, 10, 9};
constexpr int kPieceZ = 1;
constexpr float kBoardDelay = 2.5f;

}  // namespace

EnglishTitle::EnglishTitle() : Title("MS_Title_Bg.png") {
    board().run(act::sequence(act::delay(kBoardDelay), swell()));
    for (int number = 1; const Vec2 landing : kLandings) dropPiece(number++, landing);

    Sprite* soap = addSprite(*this, "MS_Title_Soap.png", {655, 570}, kPieceZ);
    soap->setScale(0);
    soap->run(act::sequence(act::delay(kBoardDelay), swell(), pulse()));

    // Pieces are numbered from 1, like their pictures: number 5 is pieces_[4], the last letter of
    // TIDY.
    for (const std::size_t number : kTuckedPieces) pieces_[number - 1]->setZ(0);
}

void EnglishTitle::dropPiece(int number, Vec2 landing) {
    Sprite* piece = addSprite(*this, format("MS_Title_Part%d.png", number), landing + Vec2{0, 800}, kPieceZ);
    // The last piece sets off after 11 * 0.25 = 2.75 seconds and settles at 3.25, before the pulse
    // below begins at 3.5.
    piece->run(act::sequence(act::delay(0.25f * static_cast<float>(number)), act::moveTo(0.3f, landing - Vec2{0, 20}),
                             act::moveTo(0.2f, landing)));
    piece->run(act::sequence(act::delay(3.5f), pulse()));
    pieces_.push_back(piece);
}

float EnglishTitle::replay() {
    float wait = 0;
    for (Sprite* piece : pieces_) {
        wait += 0.2f;
        // Would also cut short a fall, so the pieces must have landed before a replay.
        piece->stopAllActions();
        piece->setScale(1);
        piece->run(act::sequence(act::delay(wait), swell(), pulse()));
    }
    // A fixed number, which does not follow the loop: the last piece starts to swell after 11 *
    // 0.2 = 2.2 seconds.
    return 2.68f;
}

}  // namespace game
