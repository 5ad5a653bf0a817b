#include "bathroom/CleanWindow.h"

namespace game::bathroom {
namespace {

constexpr Vec2 kFramePlace{510, 555};
constexpr Vec2 kDustPlace{515, 610};
constexpr Vec2 kWaterPlace{515, 600};
constexpr const char* kDust = "Phs1_Window_Clean_View_Dust1.png";
constexpr const char* kWater = "Phs1_Window_Clean_View_Water.png";
constexpr const char* kShine = "Phs1_Window_Clean_View_Dust2.png";

/// Where the towel squeaks.
constexpr Rect kGlass{260, 360, 500, 450};

RubbingSetup windowWork(const char* tool, const ToolSoundSetup& sound, Vec2 workingEnd = {}) {
    return {
        .tool = {.picture = tool, .home = {900, 410}, .z = 20, .entry = {.from = {800, 0}, .wait = 1}, .lift = Vec2{0, 80}},
        .sound = sound,
        .stamp = {.scale = {5, 5}},
        .workingEnd = workingEnd,
        .checkpoints = {{.first = {345, 745}, .step = {100, -60}, .columns = 4, .rows = 7}},
        .guide = {.at = {512, 650}},
        .burst = {510, 450}};
}

}  // namespace

WindowView::WindowView(LevelLayer& level) : RubbingView(level) {
    level.addBackground("Phs1_Window_Clean_View_BG.png");
    level.addNarrowed("Phs1_Window_Clean_View_Object1.png", kFramePlace, 5);
    level.addNarrowed("Phs1_Window_Clean_View_Object2.png", {520, 170}, 1);
    level.addNarrowed("Phs1_Window_Clean_View_Object3.png", {505, 510});
    level.addNarrowed("Phs1_Window_Clean_View_Glass.png", {695, 260}, 1);
}

Sprite* WindowView::addPanes(int z) const {
    return level_.addNarrowed("Phs1_Window_Clean_View_Object4.png", {505, 510}, z);
}

/// Until the first stroke, the stamp waits in the middle of the window.
void WindowView::onPickedUp(Vec2 finger) {
    RubbingView::onPickedUp(finger);
    stamp().setPosition(stamp().position() - tool().position() + kFramePlace);
}

SprayWindow::SprayWindow(LevelLayer& level) : WindowView(level) {
    auto* panes = addPanes(0);
    auto* dust = level.addNarrowed(kDust, kDustPlace);
    level.addNarrowed(kWater, kWaterPlace);

    constexpr ToolSoundSetup kPuff{
        .file = kSpraySound, .playing = ToolSoundSetup::Playing::Now, .stopping = ToolSoundSetup::Stopping::ByItself};
    rubAway({panes, dust}, windowWork("Phs2_Dressing_Table_Tool_Spray.png", kPuff, {-100, 100}));
    setDirt(dust);
    mist_ = addMist(tool(), kWaterMist, {0, 235});
    startPuffing(level, *mist_, toolSound());
    level.say("OH THIS WINDOW LOOKS SO DIRTY WE NEED TO CLEAN IT .mp3", 4.07f);
}

void SprayWindow::onCleaned() {
    stopPuffing(level_);
    mist_->stop();
}

SpongeWindow::SpongeWindow(LevelLayer& level) : WindowView(level) {
    auto* panes = addPanes(kBehindBackground);
    auto* dust = level.addNarrowed(kDust, kDustPlace, kBehindBackground);
    auto* water = level.addNarrowed(kWater, kWaterPlace, kBehindBackground);

    constexpr ToolSoundSetup kRub{
        .file = "Window Sponge Rub.mp3", .cooldown = 0.8f, .stopping = ToolSoundSetup::Stopping::ByItself};
    rubAway({panes, dust, water}, windowWork("Phs1_Window_Clean_View_Tool2.png", kRub));
    setDirt(dust);
    froth_ = std::make_unique<Froth>(tool());
    level.say("USE THE SPONGE .mp3", 1.72f);
}

void SpongeWindow::onRubbed(bool isOnDirt) {
    WindowView::onRubbed(isOnDirt);
    froth_->setFrothing(isOnDirt);
}

void SpongeWindow::onLetGo() {
    WindowView::onLetGo();
    froth_->setFrothing(false);
}

PolishWindow::PolishWindow(LevelLayer& level) : WindowView(level) {
    auto* panes = addPanes(0);
    setDirt(level.addNarrowed(kShine, kDustPlace));
    level.addNarrowed(kShine, {660, 460});
    rubAway({panes}, windowWork("Phs1_Window_Clean_View_Tool3.png", {.file = "Window Towel Rub.mp3"}));
    level.say("LET'S MAKE THE WINDOW MOW SHINY .mp3", 2.5f);
}

void PolishWindow::onRubbed(bool /*isOnDirt*/) {
    if (stamp().boundingBox().intersects(kGlass)) {
        toolSound().onRubbed();
    } else {
        toolSound().stop();
        toolSound().endCooldown();
    }
}

void PolishWindow::onLetGo() {
    WindowView::onLetGo();
    toolSound().endCooldown();
}

}  // namespace game::bathroom
