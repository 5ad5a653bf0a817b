#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace game::test {

/// A figure is within its goal up to these.
namespace goal {
constexpr double kTimesTheFloor = 3;
constexpr double kFrameMs = 16.7;
constexpr double kBuildMs = 50;
constexpr double kPhotoMs = 100;
constexpr double kFirstPictureMs = 190;
constexpr double kMainScreenMiB = 160;
constexpr double kPeakMiB = 220;
constexpr double kGrowthMiB = 0.5;  // none, but for the caches of the allocator and the GL driver
constexpr double kMinimisedPercentOfACore = 1;
constexpr double kPageFaultsASecond = 250;  // at rest
}  // namespace goal

class Stopwatch {
public:
    [[nodiscard]] double milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Measurements of one thing. With none, each of its figures is NaN.
class Samples {
public:
    void add(double value) { values_.push_back(value); }

    [[nodiscard]] bool isEmpty() const { return values_.empty(); }
    [[nodiscard]] double percentile(double percent) const;
    [[nodiscard]] double median() const { return percentile(50); }
    [[nodiscard]] double worst() const { return percentile(100); }

private:
    std::vector<double> values_;
};

double residentMiB(pid_t process);
double peakResidentMiB(pid_t process);
/// Minor and major, since the process began.
long pageFaults(pid_t process);

/// A figure as a cell of a table, marked if it misses its goal.
std::string cell(double figure, double goal);
void printFigure(const std::string& name, double figure, const char* unit);
void printFigure(const std::string& name, double figure, const char* unit, double goal);

}  // namespace game::test
