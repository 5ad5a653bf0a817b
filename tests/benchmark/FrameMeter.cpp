/*
 * Times each frame of a game from the start of its step until its drawing is finished, and sorts
 * the time by view and kind. The two hooks work as a pair: the one before the step notes counters
 * and starts the stopwatch, the one after it draws and compares the counters to tell a build, a
 * photo, a swipe or an ordinary frame. The rows pile up while the meter lives and are printed on
 * request.
 */
#include "FrameMeter.h"

#include <cstdio>

#include "engine/graphics/Renderer.h"
#include "menus/AlbumView.h"
#include "menus/LevelScreen.h"
#include "menus/MainScreen.h"
#include "menus/StickerView.h"
#include "support/Player.h"

namespace game::test {
namespace {

using engine::kWhite;

// The floor is measured among the frames, so that whatever else the machine does slows both alike.
constexpr int kFramesPerFloor = 8;
constexpr float kLeap = 200;  // units in a frame
constexpr const char* kShutter = "CAMERA CLICK.mp3";

std::string currentView() {
    // The first match wins, so an album found while a level is there counts as the album.
    if (find<AlbumView>() != nullptr) return "album";
    if (const LevelLayer* level = Player::level()) return format("%2d %s", level->viewNumber(), Player::script().name);
    if (find<StickerView>() != nullptr) return "sticker wall";
    if (find<LevelScreen>() != nullptr) return "level selection";
    return find<MainScreen>() != nullptr ? "main screen" : "splash";
}

}  // namespace

FrameMeter::FrameMeter(HeadlessGame& game)
    : game_(game), veil_(make<Texture>(Image(1024, 768, kWhite.withAlpha(128).premultiplied()))) {
    // Done before the hooks are set, so its time falls into no frame.
    renderer().warmUp();  // as the desktop host does once its first picture is up
    game_.beforeStep = [this] { beginFrame(); };
    game_.afterStep = [this] { endFrame(); };
}

FrameMeter::~FrameMeter() {
    // The hooks hold a pointer to this meter and must not outlive it.
    game_.beforeStep = game_.afterStep = nullptr;
}

void FrameMeter::beginFrame() {
    drawCallsBefore_ = renderer().drawCalls();
    photosBefore_ = game_.sounds.timesPlayed(kShutter);
    wasHolding_ = Player::level() != nullptr && Player::level()->isHolding();
    // Started last, so that taking the notes above is not timed.
    stopwatch_ = {};
}

void FrameMeter::endFrame() {
    game_.draw();
    // Without this wait, the time could leave out drawing that is only queued.
    renderer().finish();
    const double time = stopwatch_.milliseconds();
    // Stands before the early return, so that the finger is noted in frames of building too and
    // the next travel spans one frame.
    const float travel = distance(std::exchange(lastFinger_, game_.finger()), game_.finger());

    // A scene is built in one frame and takes over in the next, which tells whose it was.
    if (director().nextScene() != nullptr) {
        timeBuilding_ += time;
        return;
    }
    ViewFigures& view = figuresOf(currentView());
    // Time carried over from building goes to the view that follows: 30 ms of building and a first
    // frame of 12 ms make a build of 42 ms.
    const double timeBuilding = std::exchange(timeBuilding_, 0);
    // The last view starts out empty, so the first view measured counts as a build as well.
    if (std::exchange(lastView_, view.name) != view.name) {
        view.builds.add(timeBuilding + time);
    } else if (game_.sounds.timesPlayed(kShutter) > photosBefore_) {
        photos_.add(time);
    } else if (wasHolding_ && travel > kLeap) {
        view.swipes.add(time);
    } else {
        view.frames.add(time);
        view.drawCalls.add(static_cast<double>(renderer().drawCalls() - drawCallsBefore_));
        // Such a frame is in both lists: rubbing is a part of the ordinary frames.
        if (wasHolding_ && travel > 0) view.rubbing.add(time);
    }
    // Comes after the frame's time and draw calls are taken, so the extra quad adds to neither.
    if (++frame_ % kFramesPerFloor == 0) view.floor.add(measureFloor());
}

FrameMeter::ViewFigures& FrameMeter::figuresOf(const std::string& view) {
    const auto known = std::ranges::find(views_, view, &ViewFigures::name);
    // The reference holds until another view is added, as growing the vector may move the rows.
    return known != views_.end() ? *known : views_.emplace_back(ViewFigures{.name = view});
}

double FrameMeter::measureFloor() const {
    const Stopwatch stopwatch;
    renderer().draw(veil_, {.source = veil_->whole(), .area = renderer().view()});
    renderer().finish();
    return stopwatch.milliseconds();
}

void FrameMeter::print() const {
    std::printf("%-28s%8s %8s %8s %8s %8s %8s %8s %8s %8s\n", "ms (! misses the goal)", "floor", "median", "floors",
                "p99", "rub p99", "rub max", "swipe", "build", "calls");
    std::printf("%-28s%8s %8s %8g %8s %8g %8g %8g %8g\n", "goal", "", "", goal::kTimesTheFloor, "", goal::kFrameMs,
                goal::kFrameMs, goal::kFrameMs, goal::kBuildMs);
    for (const ViewFigures& view : views_) {
        std::printf(
            "%-28s%8.2f %8.2f %s%8.1f %s%s%s%s%8.0f\n", view.name.c_str(), view.floor.median(), view.frames.median(),
            cell(view.frames.median() / view.floor.median(), goal::kTimesTheFloor).c_str(), view.frames.percentile(99),
            cell(view.rubbing.percentile(99), goal::kFrameMs).c_str(),
            cell(view.rubbing.worst(), goal::kFrameMs).c_str(), cell(view.swipes.worst(), goal::kFrameMs).c_str(),
            cell(view.builds.worst(), goal::kBuildMs).c_str(), view.drawCalls.median());
    }
    if (!photos_.isEmpty()) printFigure("Taking a photo", photos_.worst(), "ms", goal::kPhotoMs);
}

}  // namespace game::test
