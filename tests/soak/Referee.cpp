/*
 * Watches a long, seeded run of the game and reports what must not happen in it: logged errors, a
 * progress step taken twice in one visit, loops that sound on in a scene they do not belong to,
 * and input that stays shut. afterStep drives it and is meant to follow each step of the game. It
 * first works out which scene and view the game has settled in, and the later checks judge against
 * that. Faults pass through one function, which tells each kind once.
 */
#include "soak/Referee.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include "engine/scene/DrawOrder.h"
#include "menus/StickerView.h"
#include "support/LevelScripts.h"

namespace game::test {
namespace {

using engine::HiddenNodes;

constexpr double kLongestShut = 60;  // seconds of game time in front, without a touch getting through
constexpr std::string_view kProgressLine = "check_progress_value==";

std::string className(const Node& node) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free. If it fails, the mangled
    // name has to do.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : typeid(node).name();
}

/// The scene that takes touches once the change that is under way or pending is over.
Scene* sceneInCharge() {
    // A pending scene goes before the running one, and a transition stands for the scene it brings
    // in.
    Scene* scene = director().nextScene() != nullptr ? director().nextScene() : director().runningScene();
    if (const auto* transition = dynamic_cast<Transition*>(scene)) return transition->incoming().get();
    return scene;
}

/// The first node of a class in a scene, in drawing order, or null.
template <class T>
const T* findIn(Scene& scene) {
    // Hidden nodes count too, so a level is recognised even while it is invisible.
    for (const auto& placed : drawOrder(scene, {}, HiddenNodes::Include)) {
        if (const auto* match = dynamic_cast<const T*>(placed.node)) return match;
    }
    return nullptr;
}

// Held weakly, so that watching a node does not keep it alive. An expired one matches nothing, not
// even a new node at the same address.
bool isSame(const std::weak_ptr<const Node>& held, const Node* node) {
    return node != nullptr && !held.expired() && held.lock().get() == node;
}

/// A level that the sticker wall lies over waits beneath it, and its sounds play on.
bool isUnderTheWall(const std::weak_ptr<const Node>& held, Scene* running) {
    return !held.expired() && running != nullptr && findIn<StickerView>(*running) != nullptr;
}

}  // namespace

Referee::Referee(HeadlessGame& game, std::uint32_t seed) : game_(game), seed_(seed) {}

// The order matters: followVisit starts a new visit with no steps before countSteps adds to it,
// and updates the settled scene that checkLoops reads.
void Referee::afterStep() {
    for (const auto& error : game_.takeErrors()) fault("logged: " + error, "logged in " + whereWeAre() + ": " + error);
    followVisit();
    countSteps();
    checkLoops();
    checkInput();
}

std::string Referee::whereWeAre() {
    const std::string where = describe(sceneInCharge());
    return director().isChangingScene() ? where + ", while the scene changes" : where;
}

std::string Referee::describe(Scene* scene) {
    if (scene == nullptr) return "no scene";
    if (const auto* level = findIn<LevelLayer>(*scene)) {
        const auto& script = scriptOfLevel(which_level);
        // View numbers count from 1, the script from 0. A number outside the script is named "?".
        const auto number = static_cast<std::size_t>(level->viewNumber());
        return format("view %zu of level %d (%s)", number, which_level,
                      number >= 1 && number <= script.size() ? script[number - 1].name : "?");
    }
    const auto* screen = findIn<Layer>(*scene);
    return screen != nullptr ? className(*screen) : className(*scene);
}

// Game time as hours, minutes and seconds: 3725 seconds read 1:02:05. With the seed it tells where
// in which run to look.
std::string Referee::when() const {
    const auto seconds = static_cast<long>(game_.now());
    return format("seed %u at %ld:%02ld:%02ld", seed_, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The kind is the key that keeps a fault from being told again, so it should leave out what varies
// between repeats; the message may hold such details.
void Referee::fault(const std::string& kind, const std::string& message) {
    if (faultsTold_.insert(kind).second) ADD_FAILURE() << message << " (" << when() << ")";
}

void Referee::followVisit() {
    if (director().isChangingScene()) return;
    const Node* scene = director().runningScene();
    if (!isSame(settledScene_, scene)) {
        settledScene_ = scene != nullptr ? scene->weak_from_this() : std::weak_ptr<const Node>{};
        settledName_ = whereWeAre();
    }
    const LevelLayer* level = Player::level();
    // Another view in the same layer is a new visit, and so is the same view in a new layer. Only
    // then does the step count start again.
    if (level == nullptr || (isSame(visit_.layer, level) && visit_.viewNumber == level->viewNumber())) return;
    visit_ = {level->weak_from_this(), which_level, level->viewNumber(), 0, whereWeAre()};
    ++visits_;
    // A view counts as reached once it takes touches. If input is still shut here, countSteps adds
    // the view later.
    if (input().isOpen()) viewsReached_.emplace(which_level, level->viewNumber());
}

void Referee::countSteps() {
    if (const LevelLayer* level = Player::level(); level != nullptr && input().isOpen()) {
        viewsReached_.emplace(which_level, level->viewNumber());
    }
    // The progress bar tells of each step that it takes.
    for (const auto& line : game_.debugLog) {
        // The count rises for progress lines alone. The first in a visit is expected, and any
        // further one is a fault.
        if (!line.starts_with(kProgressLine) || ++visit_.steps == 1) continue;
        fault("counted twice: " + visit_.name, format("%s took its progress step twice in one visit, the second to %s",
                                                      visit_.name.c_str(), line.c_str() + kProgressLine.size()));
    }
    // Clearing also keeps a line from being counted again after the next step.
    game_.debugLog.clear();  // or ten hours of it would fill the memory
}

void Referee::checkLoops() {
    const auto& played = game_.sounds.played;
    // Loops are keyed by their index in the list of played effects, so that list must only ever
    // grow.
    for (; effectsSeen_ < played.size(); ++effectsSeen_) {
        if (!played[effectsSeen_].loop) continue;
        Scene* owner = sceneInCharge();
        // A loop started during a change may belong to the scene left or to the one coming, so
        // both are kept. Started in a settled scene, both are that scene.
        loops_[effectsSeen_] = {settledScene_, owner != nullptr ? owner->weak_from_this() : std::weak_ptr<const Node>{},
                                describe(owner)};
    }
    const bool isSettled = !director().isChangingScene();
    Scene* scene = director().runningScene();
    for (auto loop = loops_.begin(); loop != loops_.end();) {
        const auto& effect = played[loop->first];
        if (effect.stoppedAt) {
            loop = loops_.erase(loop);
            continue;
        }
        const bool belongsHere = isSame(loop->second.before, scene) || isSame(loop->second.after, scene) ||
                                 isUnderTheWall(loop->second.before, scene) ||
                                 isUnderTheWall(loop->second.after, scene);
        // Judged once the change is over, as a loop may still sound while its scene fades out.
        if (isSettled && !effect.isPaused && !belongsHere) {
            fault("loop: " + effect.file + " of " + loop->second.startedIn,
                  format("the loop %s, started in %s, sounds on in %s", effect.file.c_str(),
                         loop->second.startedIn.c_str(), whereWeAre().c_str()));
        }
        ++loop;
    }
}

void Referee::checkInput() {
    // In the background the director rests, and so does input.
    if (input().isOpen() || director().isPaused()) {
        shutSince_ = game_.now();
    } else if (game_.now() - shutSince_ > kLongestShut) {
        fault("shut: " + whereWeAre(), "no touch has got through for a minute in " + whereWeAre());
        // Starts a new minute; otherwise moving on to another screen with input still shut would
        // be told as a fresh fault at once.
        shutSince_ = game_.now();
    }
}

}  // namespace game::test
