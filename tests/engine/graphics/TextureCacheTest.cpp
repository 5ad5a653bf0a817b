/*
 * Checks how pictures get from files to sprites through a cache that answers by file name. Tests
 * write small files, make sprites from them by name, then read pixels or hold weak pointers, which
 * show whether a texture is alive without keeping it so. A file has to be written before the first
 * sprite that names it.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using namespace std::string_view_literals;
using Pictures = EngineTest;

/// One pixel of pure red at alpha 128.
constexpr auto kTranslucentPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
    "\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xd0"
    "\x00\x00\x04\x81\x01\x80\x2c\x55\xce\xb0\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

TEST_F(Pictures, ArePremultipliedWhenLoaded) {
    addFile("veil.png", kTranslucentPng);
    // Premultiplied red is 255 * 128 / 255 = 128, with the alpha left at 128.
    EXPECT_EQ(Image::loadPng(assetPath("veil.png")).value().at(0, 0), (Color{128, 0, 0, 128}));
}

TEST_F(Pictures, EmptyingTheCacheSparesLiveSpritesAndLoadsARewrittenFileAfresh) {
    const auto showAt = [this](Vec2 point) { stage->addChild(make<Sprite>("photo.png"))->setPosition(point); };
    addPicture("photo.png", Image(8, 8, kRed));
    showAt({10, 10});
    // Rewriting the file changes nothing by itself: the next sprite still gets the cached red
    // picture, until the cache is cleared.
    addPicture("photo.png", Image(8, 8, kBlue));
    showAt({30, 10});
    textures().clear();
    showAt({50, 10});
    EXPECT_EQ(pixelAt({10, 10}), kRed);
    EXPECT_EQ(pixelAt({30, 10}), kRed);
    EXPECT_EQ(pixelAt({50, 10}), kBlue);
}

TEST_F(Pictures, GoWithTheLastSceneThatUsesThem) {
    addPicture("wall.png", Image(8, 8, kRed));
    stage->addChild(make<Sprite>("wall.png"));
    const std::weak_ptr<Texture> wall = textures().load("wall.png");
    draw();
    EXPECT_FALSE(wall.expired());
    // The new scene takes the place of the one that held the wall sprite, its last user.
    show(make<Layer>());
    EXPECT_TRUE(wall.expired());
}

TEST_F(Pictures, AKeptOneOutlivesEveryUserUntilTheCacheIsEmptied) {
    addPicture("mask.png", Image(8, 8, kRed));
    const std::weak_ptr<Texture> mask = textures().keep("mask.png");
    show(make<Layer>());
    // Were the kept texture gone, lock() would give null and load() a fresh one, and the two would
    // differ.
    EXPECT_EQ(textures().load("mask.png"), mask.lock());
    textures().clear();
    EXPECT_TRUE(mask.expired());
}

TEST_F(Pictures, OneThatWontLoadIsReportedOnceAndLeavesAnEmptySprite) {
    addFile("empty.png", "");
    addFile("text.png", "no picture at all");
    addFile("cut.png", kTranslucentPng.substr(0, 45));
    for (const std::string file : {"missing.png", "empty.png", "text.png", "cut.png"}) {
        EXPECT_FALSE(stage->addChild(make<Sprite>(file))->hasPicture());
        // Even an explicit 5 by 5 cut-out gives no box, and asking for the file again adds no
        // second report.
        EXPECT_TRUE(stage->addChild(make<Sprite>(file, Rect{0, 0, 5, 5}))->boundingBox().isEmpty());
        expectReport(file, file == "missing.png" ? "No such file" : "is no picture");
    }
    EXPECT_EQ(pixelAt({1, 1}), kBlack);
}

}  // namespace
}  // namespace game::test
