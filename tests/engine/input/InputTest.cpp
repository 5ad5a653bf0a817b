/*
 * Checks how touches, the back key and accelerometer readings reach layers and menus. Listeners
 * and menu items append short texts to one shared list; a test plays a finger or a tilt, runs
 * frames and compares that list, order included. Taking the events out empties the list, so a test
 * can check in stages. Several tests change the scene, the node tree or the input lock while a
 * touch is held, since a touch outlasts a single call.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using engine::Acceleration;

class Listener final : public Layer {
public:
    Listener(std::string name, std::vector<std::string>& events) : name_(std::move(name)), events_(events) {
        // Keys are on from the start, while touches and tilt need a further call.
        listenToKeys();
    }

    bool onTouchesBegan(const Touch& /*touch*/) override {
        tell("began");
        // Runs after the entry is written and before the answer is given, so a test can change the
        // tree in mid-dispatch.
        if (whenTouched) whenTouched();
        return takes;
    }
    void onTouchesMoved(const Touch& touch) override {
        tell(format("moved %ld,%ld", std::lround(touch.location.x), std::lround(touch.location.y)));
    }
    void onTouchesEnded(const Touch& /*touch*/) override { tell("ended"); }
    void onTouchLost() override { tell("lost"); }
    void onKeyReleased(Key /*key*/) override { tell("key"); }
    void OnAcceleration(const Acceleration& tilt) override { tell(format("tilted %g,%g,%g", tilt.x, tilt.y, tilt.z)); }

    bool takes = true;
    std::function<void()> whenTouched;

private:
    void tell(const std::string& what) { events_.push_back(name_ + " " + what); }

    std::string name_;
    // Borrowed, so the list must outlive the listener.
    std::vector<std::string>& events_;
};

class Touches : public EngineTest {
protected:
    Listener* listen(const std::string& name, int z = 0, Layer::Touches touches = Layer::Touches::Share) {
        auto* listener = stage->addChild(make<Listener>(name, events), z);
        listener->listenToTouches(touches);
        return listener;
    }
};

// Global z puts "lifted" ahead despite its local -5. A refused touch travels on even from a
// swallowing layer, whereas "swallows" takes it, hidden as it is, and keeps it from "below". Only
// the two that took the touch hear its move and its end.
TEST_F(Touches, GoInReverseDrawingOrderAndStayWithThoseThatTookThem) {
    listen("lifted", -5)->setGlobalZ(1);
    listen("declines", 2, Layer::Touches::Swallow)->takes = false;
    listen("swallows", 1, Layer::Touches::Swallow)->setVisible(false);
    listen("below");
    drag({10, 10}, {20, 10});
    EXPECT_THAT(events, ElementsAre("lifted began", "declines began", "swallows began", "lifted moved 20,10",
                                    "swallows moved 20,10", "lifted ended", "swallows ended"));
}

TEST_F(Touches, MoveOnceAFrameWithinTheWindowAndNotWhileStill) {
    listen("it");
    moveFinger({5, 5});
    press({10, 10});
    moveFinger({10, 10});
    input().fingerMoved({0.5f, 0.5f});
    // Replaces the reading of 0.5, 0.5 before a frame has sent it. The fractions run down from the
    // window's top, so x = 5000 is held to 1024, and y = 768 - 808 = -40 to 0.
    input().fingerMoved({5000.0f / 1024, 1 + 40.0f / 768});  // a mouse dragged out of the window
    step(3);
    EXPECT_THAT(events, ElementsAre("it began", "it moved 1024,0"));
}

TEST_F(Touches, TheLockDropsEventsButFreesTheTouch) {
    listen("it");
    press({10, 10});
    input().setEnabled(false);
    // Locking twice neither sends a second loss nor calls for a second unlock.
    input().setEnabled(false);
    moveFinger({20, 20});
    release();
    pressBack();
    // Pressed under the lock, this finger stays unknown once the lock opens, so its move and
    // release tell nothing.
    press({10, 10});
    input().setEnabled(true);
    moveFinger({30, 30});
    release();
    EXPECT_THAT(takeEvents(), ElementsAre("it began", "it lost"));
    tap({10, 10});
    pressBack();
    EXPECT_THAT(events, ElementsAre("it began", "it ended", "it key"));
}

TEST_F(Touches, NothingArrivesWhileTheSceneChangesWhateverTheLockSays) {
    const auto next = make<Listener>("next", events);
    next->listenToTouches();
    listen("below");
    // The touch is shared and "below" would be next in turn, but the change of scene stops the
    // dispatch before it is asked.
    listen("top")->whenTouched = [&] { director().replaceScene(make<TransitionFade>(1, Scene::holding(next))); };
    tap({10, 10});
    EXPECT_FALSE(input().isEnabled());
    input().setEnabled(true);
    tap({10, 10});
    pressBack();
    EXPECT_THAT(takeEvents(), ElementsAre("top began", "top lost"));

    // A lock set during the fade does not outlast it: the new scene hears the next tap.
    input().setEnabled(false);
    wait(1);
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("next began", "next ended"));
}

TEST_F(Touches, AScenePushedOverAHeldTouchEndsItAsARelease) {
    listen("it");
    press({10, 10});
    // The push itself brings the end, so the finger's real release after the pop adds nothing.
    director().pushScene(make<Scene>());
    step();
    director().popScene();
    moveFinger({20, 20});
    release();
    EXPECT_THAT(events, ElementsAre("it began", "it ended"));
}

TEST_F(Touches, ListenersComeAndGoDuringADispatch) {
    Listener* below = listen("below");
    Listener* top = listen("top");
    // "below" goes before its turn comes, "top" leaves without being told of an end, and "new" has
    // to wait for the next touch, as the drag under way is not passed on to it.
    top->whenTouched = [&] {
        below->removeFromParent();
        top->removeFromParent();
        listen("new");
    };
    drag({10, 10}, {20, 10});
    tap({10, 10});
    EXPECT_THAT(events, ElementsAre("top began", "new began", "new ended"));
}

TEST_F(Touches, TheAccelerometerTellsItsListenersTheLatestReadingOnceAFrame) {
    listen("deaf");
    listen("level")->listenToAccelerometer();
    input().accelerated({0.1f, 0, 0});
    input().accelerated({0.5f, -1, 0.25f});
    // The first frame sends the later of the two readings, and the second has nothing new to send.
    step(2);
    input().setEnabled(false);
    input().accelerated({0.9f, 0, 0});
    step();
    EXPECT_THAT(events, ElementsAre("level tilted 0.5,-1,0.25"));
}

class Menus : public Touches {
protected:
    static constexpr Vec2 kInside{200, 200};
    // The item is 100 wide and centred on 200, so it ends at 250 and this point lies 10 beyond it.
    static constexpr Vec2 kOutside{260, 200};

    Menus() {
        addPicture("up.png", Image(100, 100, kRed));
        addPicture("down.png", Image(100, 100, kBlue));
        // Lies behind the menu, to hear what the menu lets pass.
        listen("below", -1);
        item = menu->addChild(make<MenuItem>("up.png", "down.png", [this](MenuItem&) { note("fired")(); }));
        item->setPosition(kInside);
    }

    // These are set up before the constructor's body, and in this order: the menu needs its panel,
    // and the item, made in the body, needs both the menu and the pictures.
    Node* panel = stage->addChild(make<Node>());
    Menu* menu = panel->addChild(make<Menu>());
    MenuItem* item = nullptr;
};

TEST_F(Menus, SwallowWhatHitsAnItemAndFireOnReleaseInsideIt) {
    press(kInside);
    EXPECT_EQ(pixelAt(kInside), kBlue);
    slideTo(kOutside);
    EXPECT_EQ(pixelAt(kInside), kRed);
    release();
    // The press was swallowed, so sliding off and letting go tells neither the item nor the layer
    // behind.
    EXPECT_THAT(events, IsEmpty());
    tap(kInside);
    tap(kOutside);
    EXPECT_THAT(events, ElementsAre("fired", "below began", "below ended"));
}

TEST_F(Menus, LetTouchesPassWhenDisabledHiddenOrAtScaleZero) {
    const std::map<std::string, std::function<void(bool)>> switches = {
        {"item disabled", [&](bool on) { item->setEnabled(on); }},
        {"menu disabled", [&](bool on) { menu->setEnabled(on); }},
        {"item hidden", [&](bool on) { item->setVisible(on); }},
        {"ancestor hidden", [&](bool on) { panel->setVisible(on); }},
        {"item at scale 0", [&](bool on) { item->setScale(on ? 1 : 0); }},
        {"ancestor at scale 0", [&](bool on) { panel->setScale(on ? 1 : 0); }},
    };
    // Each switch is turned back before the next one runs, and the second tap fires, which proves
    // that nothing but the switch stood in the way.
    for (const auto& [name, turn] : switches) {
        turn(false);
        tap(kInside);
        turn(true);
        tap(kInside);
        EXPECT_THAT(takeEvents(), ElementsAre("below began", "below ended", "fired")) << name;
    }
}

TEST_F(Menus, AreFreedByAReleaseThatNeverReachesThem) {
    press(kInside);
    input().setEnabled(false);
    release();
    input().setEnabled(true);
    EXPECT_EQ(pixelAt(kInside), kRed);

    press(kInside);
    // Holding the panel keeps the menu and the item alive while they are off the stage.
    const Ref<Node> kept = panel->shared_from_this();
    panel->removeFromParent();
    release();
    stage->addChild(kept);
    EXPECT_EQ(pixelAt(kInside), kRed);
    tap(kInside);
    EXPECT_THAT(events, ElementsAre("fired"));
}

}  // namespace
}  // namespace game::test
