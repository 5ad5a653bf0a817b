/*
 * Feeds made-up SDL events to the desktop controls and writes down what a layer hears of them.
 * Mouse and finger are both turned into the one touch that the game knows, in its own space of
 * 1024 by 768 with the height counted from the bottom. Each test gives a whole row of events, and
 * the expected list must match exactly, so anything heard too much fails as well as anything
 * missed.
 */
#include <gmock/gmock.h>

#include "desktop/Controls.h"
#include "support/HeadlessEngine.h"

namespace game::test {
namespace {

using testing::ElementsAre;

// Keeps all it hears in one list, so that the order of touches and keys can be checked together.
// It accepts every touch by returning true, to be told of the moves and the end as well.
class Listener final : public Layer {
public:
    Listener() {
        listenToTouches();
        listenToKeys();
    }

    bool onTouchesBegan(const Touch& touch) override {
        note("down", touch);
        return true;
    }
    void onTouchesMoved(const Touch& touch) override { note("move", touch); }
    void onTouchesEnded(const Touch& touch) override { note("up", touch); }
    void onKeyReleased(Key key) override { heard.emplace_back(key == Key::Back ? "back" : "other"); }

    std::vector<std::string> heard;

private:
    void note(const char* what, const Touch& touch) {
        heard.push_back(format("%s %.0f,%.0f", what, touch.location.x, touch.location.y));
    }
};

// Here which is the button, while mouse goes into SDL's own field named which, the number of the
// device.
SDL_Event button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    return {.button = {.type = type, .which = mouse, .button = which, .x = x, .y = y}};
}

SDL_Event motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

// SDL gives fingers as fractions of the window from 0 to 1, and mouse places in pixels.
SDL_Event touch(Uint32 type, SDL_FingerID finger, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 7, .fingerId = finger, .x = x, .y = y}};
}

SDL_Event key(Uint32 type, SDL_Keycode code) {
    return {.key = {.type = type, .keysym = {.sym = code}}};
}

/// What a layer hears of these events in a window of 400 by 200.
std::vector<std::string> heardOf(std::initializer_list<SDL_Event> events) {
    HeadlessEngine game;
    const auto* listener = game.show(make<Listener>());
    desktop::Controls controls;
    for (const auto& event : events) {
        controls.handle(event, {400, 200});
        // One step after each event, so that each is heard before the next arrives.
        game.step();
    }
    return listener->heard;
}

// The point 100,50 in a window of 400 by 200 becomes 100 * 1024 / 400 = 256 and 768 - 50 * 768 /
// 200 = 576. The move to 500 lies outside the window and is held at the edge, 1024. Moves without
// the button down and all of the right button go unheard.
TEST(Controls, TheLeftButtonIsTheFingerInAWindowOfAnySize) {
    EXPECT_THAT(heardOf({motion(5, 5), button(SDL_MOUSEBUTTONDOWN, 9, 9, SDL_BUTTON_RIGHT),
                         button(SDL_MOUSEBUTTONDOWN, 100, 50), button(SDL_MOUSEBUTTONUP, 100, 50, SDL_BUTTON_RIGHT),
                         motion(500, 100), button(SDL_MOUSEBUTTONUP, 500, 100), motion(5, 5)}),
                ElementsAre("down 256,576", "move 1024,384", "up 1024,384"));
}

// SDL may report a finger a second time as a mouse with the id SDL_TOUCH_MOUSEID. That echo
// neither starts a touch nor ends the one of finger 1, and finger 2 changes nothing while finger 1
// is down.
TEST(Controls, OnlyTheFirstFingerCountsAndItsEchoAsAMouseDoesNot) {
    EXPECT_THAT(
        heardOf({button(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                 touch(SDL_FINGERDOWN, 1, 0.5f, 0.5f), touch(SDL_FINGERDOWN, 2, 0, 0), touch(SDL_FINGERMOTION, 2, 1, 1),
                 touch(SDL_FINGERUP, 2, 1, 1), button(SDL_MOUSEBUTTONUP, 0, 0, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                 touch(SDL_FINGERMOTION, 1, 0.25f, 0.5f), touch(SDL_FINGERUP, 1, 0.25f, 0.5f)}),
        ElementsAre("down 512,384", "move 256,384", "up 256,384"));
}

// The touch ends where it last was, as the button's release may never reach the window. The move
// after it is unheard, and a new finger can start at once.
TEST(Controls, LostFocusLiftsTheFinger) {
    const SDL_Event lostFocus{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    EXPECT_THAT(heardOf({button(SDL_MOUSEBUTTONDOWN, 0, 0), lostFocus, motion(9, 9), touch(SDL_FINGERDOWN, 1, 1, 1)}),
                ElementsAre("down 0,768", "up 0,768", "down 1024,0"));
}

// The second key down stands for the repeat of a held key. Space is not passed on at all, or the
// list would hold an "other".
TEST(Controls, EscapeGoesBackOnceHoweverLongItIsHeld) {
    EXPECT_THAT(heardOf({key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE), key(SDL_KEYUP, SDLK_ESCAPE),
                         key(SDL_KEYUP, SDLK_SPACE)}),
                ElementsAre("back"));
}

}  // namespace
}  // namespace game::test
