/*
 * Checks particle emitters as they are read from property lists, run and drawn. A recipe fills in
 * whatever a test does not change, the fixture writes it to a file and puts the emitter on the
 * stage, and the test lets time pass before it looks at pixels or counts live particles. The
 * defaults give a single particle with a known path, which makes its position exact; tests of
 * counts raise the limit.
 */
#include "engine/graphics/Renderer.h"
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::seedRandom;

class Particles : public EngineTest {
protected:
    Particles() { addPicture("dot.png", Image(4, 4, kRed)); }

    static std::string recipe(const std::map<std::string, std::string>& changes) {
        auto values = changes;
        // Inserting into a map leaves the keys that are already there, so a test's changes win
        // over these defaults.
        values.insert({{"texture", "dot.png"},
                       {"maxParticles", "1"},
                       {"emissionRate", "600"},
                       {"lifespan", "2"},
                       {"speed", "100"},
                       {"startSize", "10"}});
        std::string entries;
        for (const auto& [key, value] : values)
            entries += format("<key>%s</key><string>%s</string>", key.c_str(), value.c_str());
        return "<plist><dict>" + entries + "</dict></plist>";
    }

    /// By default one particle, which flies to the right at 100 a second.
    ParticleSystem* addEmitter(const std::string& file = recipe({})) {
        // One file name serves all the emitters, so it has to be rewritten before each is made.
        addFile("dots.plist", file);
        auto* emitter = stage->addChild(make<ParticleSystem>("dots.plist"));
        emitter->setPosition({300, 300});
        return emitter;
    }
};

TEST_F(Particles, ThePositionTypeDecidesHowTheyFollowTheEmitter) {
    using enum ParticleSystem::PositionType;
    const std::pair<ParticleSystem::PositionType, Vec2> cases[] = {
        {Free, {400, 300}}, {Relative, {400, 500}}, {Grouped, {300, 400}}};
    // After a second the particle is 100 to the right, at 400, 300. Then the emitter rises by 200
    // and turns: Free ignores both, Relative takes the rise alone and gets to 400, 500, and
    // Grouped takes the turn too, which puts it 100 below the emitter, at 300, 400.
    for (const auto& [type, expected] : cases) {
        auto* emitter = addEmitter();
        emitter->setPositionType(type);
        wait(1);
        emitter->setPosition({300, 500});
        emitter->setRotation(90);
        EXPECT_EQ(pixelAt(expected), kRed) << static_cast<int>(type);
        emitter->removeFromParent();
    }
}

TEST_F(Particles, ANegativeScaleMirrorsTheFlight) {
    addEmitter()->setScaleX(-1);
    wait(1);
    EXPECT_EQ(pixelAt({200, 300}), kRed);
}

TEST_F(Particles, FreeOnesArePaintedIntoACanvasWithTheirLayer) {
    addEmitter();
    director().runningScene()->setPosition({0, 200});
    wait(1);
    RenderTexture canvas({600, 600});
    canvas.paint(*stage);
    // The canvas takes the stage without the scene's shift of 200, so the particle lies at height
    // 300, which is row 600 - 300. With the shift it would be at height 500.
    EXPECT_EQ(canvas.toImage().at(400, 300), kRed);
}

TEST_F(Particles, LiveOnAfterAStopAndStartOverOnARestart) {
    auto* emitter = addEmitter(recipe({{"maxParticles", "50"}, {"emissionRate", "10"}}));
    // Ten a second makes 10 by now, with the eleventh still half an interval away.
    wait(1.05f);
    emitter->stop();
    wait(0.5f);
    EXPECT_EQ(emitter->particleCount(), 10);
    emitter->restart();
    wait(0.35f);
    // 0.35 seconds make 3; had the old ones stayed, there would be 13.
    EXPECT_EQ(emitter->particleCount(), 3);
}

TEST_F(Particles, ABurstKeepsToItsLimitAndLeavesWhenSpent) {
    auto* emitter = addEmitter(recipe({{"maxParticles", "20"}, {"duration", "0.5"}}));
    emitter->setRemovesItself(true);
    wait(1);
    // Without the limit, 600 a second for half a second would make 300. The 20 are born within a
    // few frames and live for 2 seconds, so at 2.2 they are gone, and the emitter with them.
    EXPECT_EQ(emitter->particleCount(), 20);
    wait(1.2f);
    EXPECT_THAT(stage->children(), IsEmpty());
}

TEST_F(Particles, ASpentBurstThatStaysCostsNoDrawCall) {
    addEmitter(recipe({{"maxParticles", "20"}, {"duration", "0.5"}}));
    const auto drawCallsOfAFrame = [this] {
        // The counter runs on from frame to frame, so only the difference belongs to this one.
        const long before = renderer().drawCalls();
        draw();
        return renderer().drawCalls() - before;
    };
    wait(1);
    EXPECT_GT(drawCallsOfAFrame(), 0);
    wait(1.2f);
    // The emitter is still on the stage here, but its last particles died soon after 2 seconds.
    EXPECT_EQ(drawCallsOfAFrame(), 0);
}

TEST_F(Particles, TheSameSeedScattersThemTheSameWayEachTime) {
    const auto shower = [this](std::uint32_t seed) {
        // Seeded before the emitter is made, so that no random number of its own comes from the
        // run before.
        seedRandom(seed);
        auto* emitter = addEmitter(recipe({{"maxParticles", "30"}, {"angleVariance", "180"}, {"speedVariance", "80"}}));
        wait(0.5f);
        auto pixels = screenshot().pixels;
        // Left in place, this shower would appear in the next picture too.
        emitter->removeFromParent();
        return pixels;
    };
    const auto first = shower(1);
    EXPECT_EQ(shower(1), first);
    EXPECT_NE(shower(2), first);
}

TEST_F(Particles, ADamagedFileIsReportedAndShowsNothing) {
    const std::string cases[][3] = {
        {"", "dots.plist", "no property list"},
        {recipe({}).substr(0, 60), "dots.plist", "no property list"},
        {"<plist><array/></plist>", "dots.plist", "no dictionary"},
        {"<plist><dict><key>lifespan</key></dict></plist>", "dots.plist", "lacks"},
        {recipe({{"maxParticles", "-5"}}), "dots.plist", "lacks"},
        {recipe({{"lifespan", "nan"}}), "dots.plist", "lacks"},
        {recipe({{"texture", "gone.png"}}), "gone.png", "cannot be read"},
    };
    // A key without a value, a negative count and a lifespan that is not a number are all reported
    // as something the file lacks, while a texture that cannot be read is blamed on its own name.
    for (const auto& [content, file, reason] : cases) {
        SCOPED_TRACE(content);
        auto* emitter = addEmitter(content);
        step(2);
        EXPECT_FALSE(emitter->isEmitting());
        EXPECT_EQ(pixelAt({300, 300}), kBlack);
        expectReport(file, reason);
    }
}

TEST_F(Particles, AnAbsurdCountIsBounded) {
    // 1e30 is beyond the range of a 64-bit integer, so it has to be bounded before it is converted
    // to one.
    auto* emitter = addEmitter(recipe({{"maxParticles", "1e30"}, {"emissionRate", "1e30"}, {"colors", "#z"}}));
    step(2);
    EXPECT_LE(emitter->particleCount(), 2000);
}

}  // namespace
}  // namespace game::test
