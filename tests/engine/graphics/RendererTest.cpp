/*
 * Draws small scenes and reads the pixels back, so that the renderer is judged by what can be
 * seen; further tests count draw calls and the driver's live objects. Design coordinates have y
 * upwards, as pixelAt() takes them, while the rows of a screenshot run downwards: in a window 768
 * high, a node at y 668 is centred on row 100. Several tests draw the same scene twice, once as a
 * reference, to show that a shortcut or preparation leaves the picture alone.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/graphics/GlProgram.h"

#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::InkMap;
using engine::kWhite;
using engine::makeProgram;

using Drawing = EngineTest;

/// How many shaders and programs the driver holds among the names up to a little past those it hands out now.
int liveShadersAndPrograms() {
    // The throwaway shader shows how high the driver's names have climbed. Zero is no valid name,
    // so the count starts at 1.
    const GLuint next = glCreateShader(GL_VERTEX_SHADER);
    glDeleteShader(next);
    int live = 0;
    for (GLuint name = 1; name <= next + 64; ++name) {
        live += static_cast<int>(glIsShader(name) == GL_TRUE) + static_cast<int>(glIsProgram(name) == GL_TRUE);
    }
    return live;
}

TEST_F(Drawing, ShadersThatTheDriverRefusesAreAnErrorWithItsLogAndLeaveNothingBehind) {
    constexpr const char* kVertex =
        "attribute vec2 p; varying vec2 v; void main() { v = p; gl_Position = vec4(p, 0, 1); }";
    constexpr const char* kFragment =
        "precision mediump float; varying vec2 v; void main() { gl_FragColor = vec4(v, 0, 1); }";
    // Each case fails in one place: a vec2 assigned to the vec4 gl_Position, an undeclared colour,
    // and a varying w that the vertex shader does not write, which only the linker can notice.
    const struct {
        const char* vertex;
        const char* fragment;
        const char* error;
    } cases[] = {
        {"attribute vec2 p; void main() { gl_Position = p; }", kFragment, "does not compile the vertex shader: "},
        {kVertex, "void main() { gl_FragColor = colour; }", "does not compile the fragment shader: "},
        {kVertex, "precision mediump float; varying vec3 w; void main() { gl_FragColor = vec4(w, 1); }",
         "does not link the shaders: "},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.error);
        const int before = liveShadersAndPrograms();
        try {
            makeProgram({.vertex = each.vertex, .fragment = each.fragment, .attributes = {"p"}});
            ADD_FAILURE() << "a program was made";
        } catch (const std::runtime_error& refusal) {
            const std::string message = refusal.what();
            EXPECT_THAT(message, HasSubstr(each.error));
            // More than five characters must follow the fixed text, which shows that the driver's
            // own log was appended.
            EXPECT_GT(message.size(), message.find(each.error) + std::string_view(each.error).size() + 5)
                << "no log of the driver's";
        }
        EXPECT_EQ(liveShadersAndPrograms(), before) << "a shader or a program was left behind";
    }
    const int before = liveShadersAndPrograms();
    const GLuint program = makeProgram({.vertex = kVertex, .fragment = kFragment, .attributes = {"p"}});
    EXPECT_EQ(glIsProgram(program), GL_TRUE);
    // Deleting the program alone has to bring the count back, so makeProgram() must already have
    // detached its shaders or marked them for deletion.
    glDeleteProgram(program);
    EXPECT_EQ(liveShadersAndPrograms(), before) << "its shaders do not go with it";
}

TEST_F(Drawing, OpacityAndTintApplyToTheSpriteButNotToItsChildren) {
    stage->addChild(block(kBlue, {100, 100}));
    auto* veil = stage->addChild(block(kWhite, {100, 100}));
    veil->addChild(block(kGreen, {10, 10}, 10, 10));
    veil->setColor(kRed);
    // The white tinted red covers 64/255 of the blue: red 64, blue 255 - 64 = 191. The child keeps
    // its full green, although its parent is tinted and nearly transparent.
    veil->setOpacity(64);
    EXPECT_THAT(pixelAt({100, 100}), LooksLike(Color{64, 0, 191}));
    EXPECT_EQ(pixelAt({60, 60}), kGreen);
}

TEST_F(Drawing, ASpriteShowsItsPartAndFlipsWithinItsBox) {
    addPicture("halves.png", twoHalves(100, 20));
    // The part starts at 40 in a picture whose red half ends at 50, so 10 columns of red come
    // first and 50 of green follow. Flipped, the red lies at 50 to 60 while the box still ends at
    // 60.
    auto* sprite = stage->addChild(make<Sprite>("halves.png", Rect{40, 0, 60, 20}));
    sprite->setAnchor({});
    EXPECT_EQ(pixelAt({5, 10}), kRed);
    EXPECT_EQ(pixelAt({15, 10}), kGreen);
    sprite->setFlippedX(true);
    EXPECT_EQ(pixelAt({55, 10}), kRed);
    EXPECT_EQ(pixelAt({65, 10}), kBlack);
}

TEST_F(Drawing, ASkewLeansTheSpriteAboutItsAnchor) {
    auto* post = stage->addChild(block(kRed, {300, 300}, 10, 100));
    // At 45 degrees a point moves sideways by its height above the anchor: 40 up goes 40 to the
    // right, and 40 down goes 40 to the left.
    post->setSkew({45, 0});
    EXPECT_EQ(pixelAt({340, 340}), kRed);
    EXPECT_EQ(pixelAt({260, 260}), kRed);
    EXPECT_EQ(pixelAt({300, 340}), kBlack);

    auto* beam = stage->addChild(block(kBlue, {700, 300}, 100, 10));
    beam->setSkew({0, 45});
    EXPECT_EQ(pixelAt({740, 340}), kBlue);
    EXPECT_EQ(pixelAt({660, 260}), kBlue);
    EXPECT_EQ(pixelAt({740, 300}), kBlack);
}

TEST_F(Drawing, AProgressBarUncoversItsPictureFromTheLeft) {
    auto* bar = stage->addChild(make<ProgressTimer>(make<Texture>(twoHalves(100, 20))));
    bar->setAnchor({});
    // Shows the first 60 of 100 columns at their true size. Squeezing the whole picture into 60
    // would put the change of colour at 30 instead of 50.
    bar->setPercentage(60);
    EXPECT_EQ(pixelAt({45, 10}), kRed);
    EXPECT_EQ(pixelAt({55, 10}), kGreen);
    EXPECT_EQ(pixelAt({65, 10}), kBlack);
}

TEST_F(Drawing, TheDesignSpaceIsStretchedOverTheWindow) {
    // The scale is 1280 / 1024 = 1.25 across and 384 / 768 = 0.5 down. A quarter of the block, 40
    // by 40, is in view at the top right corner, so it fills columns 1230 to 1279 and rows 0 to
    // 19.
    host.frame = {1280, 384};
    stage->addChild(block(kRed, {1024, 768}, 80, 80));
    const Image shot = screenshot();
    EXPECT_EQ(shot.at(1231, 19), kRed);
    EXPECT_EQ(shot.at(1228, 19), kBlack);
    EXPECT_EQ(shot.at(1231, 21), kBlack);
}

TEST_F(Drawing, WhatIsParkedOrBehindABackdropCostsNoDrawCall) {
    stage->addChild(block(kRed, {100, 100}));
    auto* backdrop = stage->addChild(block(kBlue, windowCentre(), 1024, 768));
    stage->addChild(block(kGreen, {100000, 100000}));
    const long before = renderer().drawCalls();
    draw();
    // Only the backdrop is drawn: it hides the red block completely, and the green one lies far
    // outside the window.
    EXPECT_EQ(renderer().drawCalls() - before, 1);
    // Once the backdrop lets light through, the red block behind it has to be drawn again.
    backdrop->setOpacity(128);
    EXPECT_THAT(pixelAt({100, 100}), LooksLike(Color{127, 0, 128}));
}

/// Red squares on green, which end where tiles do.
Ref<Texture> chequers(std::uint8_t redAlpha, std::uint8_t greenAlpha) {
    constexpr int kSquare = 4 * InkMap::kTileSize;
    // The odd 7 pixels make the picture end in the middle of a square rather than on a border
    // between two.
    Image image(5 * kSquare + 7, 4 * kSquare - 7);
    for (int i = 0; Color & pixel : image.pixels) {
        const bool isRed = (i % image.width / kSquare + i / image.width / kSquare) % 2 == 0;
        pixel = (isRed ? kRed.withAlpha(redAlpha) : kGreen.withAlpha(greenAlpha)).premultiplied();
        ++i;
    }
    return make<Texture>(image);
}

TEST_F(Drawing, LeavingOutEmptyAndHiddenTilesChangesNothingThatIsSeen) {
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};
        float rotation = 0;
    };
    // With this window size the stretch is no whole number, so the edges of tiles fall between
    // pixels.
    host.frame = {1277, 763};
    stage->addChild(block(kBlue, windowCentre(), 1024, 768));
    auto* sprite = stage->addChild(make<Sprite>());
    for (const Pose& pose : {Pose{{500, 400}},
                             {{20.3f, 750}, {-1.3f, 0.7f}},
                             {{512, 384}, {1.5f, 1.5f}, 33},
                             {{300, 300}, {17, 17}},
                             {{700, 200}, {0.3f, 0.3f}, 90}}) {
        sprite->setPosition(pose.position);
        sprite->setScale(pose.scale);
        sprite->setRotation(pose.rotation);
        sprite->setTexture(chequers(254, 1));  // no tile of this one is empty or solid
        const Image whole = screenshot();
        // Alphas of 255 and 0 make solid and empty tiles, which the renderer may treat in its own
        // way. They differ from the reference by a single step of alpha, too little to see, so any
        // gap or seam stands out.
        sprite->setTexture(chequers(255, 0));
        const auto looksAlike = [](Color a, Color b) { return testing::Value(a, LooksLike(b)); };
        EXPECT_TRUE(std::ranges::equal(screenshot().pixels, whole.pixels, looksAlike)) << pose.position.x;
    }
}

TEST_F(Drawing, ThinLinesDoNotBreakUpOnAPictureShownSmall) {
    // A white line in every fourth row: an even dark grey from afar.
    Image lines(300, 300, kBlack);
    // One white row in four averages 255 / 4, or about 64.
    for (std::ptrdiff_t row = 0; row < 300; row += 4) std::fill_n(lines.pixels.begin() + row * 300, 300, kWhite);
    auto* sprite = stage->addChild(make<Sprite>(make<Texture>(lines)));
    sprite->setPosition({100, 668});
    sprite->setScale(0.15f);
    const Image shot = screenshot();
    // The sprite is 300 * 0.15 = 45 rows high around row 100, so these rows lie well inside it.
    // Picking single rows of the picture instead of averaging them would give bands of black and
    // white.
    for (int row = 85; row < 115; ++row) EXPECT_NEAR(shot.at(100, row).red, 64, 8) << row;

    sprite->setScale(1);
    // At full size the lines must be sharp again: picture row 150 is at screen row 100, so screen
    // row 102 shows row 152, a multiple of four.
    EXPECT_EQ(screenshot().at(100, 102), kWhite);
}

TEST_F(Drawing, WarmingTheDriverUpChangesNothingThatIsDrawnBeforeOrAfter) {
    Image lines(300, 300, kBlack);
    for (std::ptrdiff_t row = 0; row < 300; row += 4) std::fill_n(lines.pixels.begin() + row * 300, 300, kWhite);
    const auto addSmall = [&](Vec2 position) {
        auto* sprite = stage->addChild(make<Sprite>(make<Texture>(lines)));
        sprite->setPosition(position);
        sprite->setScale(0.15f);
    };
    stage->addChild(block(kRed, {700, 400}, 50, 50));
    addSmall({100, 668});
    const Image before = screenshot();

    renderer().warmUp();
    EXPECT_TRUE(std::ranges::equal(screenshot().pixels, before.pixels));
    // This texture is made after the warm-up and must be averaged when shrunk just like the one
    // made before it.
    addSmall({300, 668});
    EXPECT_NEAR(screenshot().at(300, 100).red, 64, 8);
    EXPECT_EQ(screenshot().at(700, 368), kRed);
}

TEST_F(Drawing, ALabelIsAsLargeAsItsTextAndTakesItsColour) {
    auto* label = stage->addChild(make<Label>("I", Font{.families = "sans-serif", .size = 100, .bold = true}));
    label->setPosition({300, 300});
    label->setColor(kRed);
    // The height depends on the font that the system supplies, hence the wide margin of 100 to
    // 150.
    EXPECT_NEAR(label->size().height, 125, 25);
    EXPECT_EQ(pixelAt({300, 300}), kRed);
    const float oneLetter = label->size().width;
    label->setText("III");
    EXPECT_NEAR(label->size().width, 3 * oneLetter, 3);
    label->setText("");
    EXPECT_EQ(pixelAt({300, 300}), kBlack);
}

TEST_F(Drawing, ADamagedFontIsReportedOnceAndAnotherStandsIn) {
    addFile("bad.ttf", "no font");
    Label label("a", {.file = "bad.ttf"});
    // Both the constructor and this call need a font, yet only one report may come, and the label
    // must still get its picture.
    label.setText("b");
    EXPECT_TRUE(label.hasPicture());
    expectReport("bad.ttf", "no font");
}

}  // namespace
}  // namespace game::test
