/*
 * Starts the real program as a process of its own and measures it from outside: the time to its
 * first picture, then its use of processor, memory and page faults at rest and minimised. The
 * figures are printed against their goals, and a missed goal fails no test; a missing picture
 * does.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <thread>

#include "Figures.h"
#include "support/VirtualDisplay.h"

namespace game::test {
namespace {

using namespace std::chrono_literals;

constexpr int kStarts = 9;

// Reads the clock of the whole process, which adds up the time of its threads.
double processorMilliseconds(const Process& process) {
    clockid_t clock = 0;
    timespec used{};
    EXPECT_EQ(clock_getcpuclockid(process.id(), &clock), 0);
    clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// Over the next few seconds, with all its threads.
double percentOfACore(const Process& process) {
    // Processor time over elapsed time: 30 ms used in 3000 ms is 1%, and two threads that are
    // always busy make 200%.
    const Stopwatch stopwatch;
    const double before = processorMilliseconds(process);
    std::this_thread::sleep_for(3s);
    return 100 * (processorMilliseconds(process) - before) / stopwatch.milliseconds();
}

/// The real program on a virtual display, for a new user.
class Program : public testing::Test {
protected:
    [[nodiscard]] Process start() const {
        return Process({"env", "XDG_DATA_HOME=" + home.path().string(), "XDG_CACHE_HOME=" + home.path().string(),
                        "DISPLAY=" + display.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", PROGRAM});
    }

    double timeToFirstPicture() {
        // Runs from before the launch, and is read before the process object is destroyed, so
        // ending the program is not counted.
        const Stopwatch stopwatch;
        const Process game = start();
        EXPECT_NE(display.waitForPicture(), Size{}) << game.output();
        return stopwatch.milliseconds();
    }

    ScratchFolder home;
    VirtualDisplay display;
};

TEST_F(Program, Starting) {
    printFigure("First picture ever, before the GL driver has a shader cache", timeToFirstPicture(), "ms");
    Samples starts;
    // These starts share the home folder of the first one, so they find whatever it left in the
    // cache.
    for (int i = 0; i < kStarts; ++i) starts.add(timeToFirstPicture());
    printFigure(format("First picture, median of %d starts", kStarts), starts.median(), "ms", goal::kFirstPictureMs);
}

TEST_F(Program, OnTheMainScreenAndMinimised) {
    const Process game = start();
    ASSERT_NE(display.waitForPicture(), Size{}) << game.output();
    std::this_thread::sleep_for(4s);
    const long faults = pageFaults(game.id());
    const Stopwatch stopwatch;
    // Its sleep of three seconds is also the time over which the page faults are counted: 600 of
    // them in 3000 ms make 200 a second.
    printFigure("Share of a core on the main screen", percentOfACore(game), "%");
    printFigure("Page faults a second on the main screen",
                static_cast<double>(pageFaults(game.id()) - faults) * 1000 / stopwatch.milliseconds(), "",
                goal::kPageFaultsASecond);
    printFigure("Resident on the main screen", residentMiB(game.id()), "MiB", goal::kMainScreenMiB);

    display.minimiseWindow();
    std::this_thread::sleep_for(500ms);
    const long sleeps = game.sleeps();
    printFigure("Share of a core while minimised", percentOfACore(game), "%", goal::kMinimisedPercentOfACore);
    // The count spans the measurement above. With a goal of 0, a single waking is a miss.
    printFigure("Wakings while minimised (each frame drawn takes one)", static_cast<double>(game.sleeps() - sleeps), "",
                0);
}

}  // namespace
}  // namespace game::test
