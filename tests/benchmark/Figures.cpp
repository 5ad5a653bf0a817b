/*
 * Turns raw measurements into benchmark figures: percentiles of samples, memory and page faults
 * read for a process, and the text that sets a figure beside its goal. NaN stands for a figure
 * without samples and reaches the table as a dash.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "support/Process.h"

namespace game::test {

// Takes the nearest rank and does not interpolate: the median of 10 samples has rank lround(9 * 50
// / 100) = 5, the sixth smallest.
double Samples::percentile(double percent) const {
    if (isEmpty()) return NAN;
    // A copy, as nth_element reorders what it searches.
    auto values = values_;
    const auto rank = values.begin() + std::lround(static_cast<double>(values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, rank);
    return *rank;
}

double residentMiB(pid_t process) {
    return static_cast<double>(statusOf(process, "VmRSS")) / 1024;
}

double peakResidentMiB(pid_t process) {
    return static_cast<double>(statusOf(process, "VmHWM")) / 1024;
}

long pageFaults(pid_t process) {
    // If the file can't be read, nothing follows the parenthesis, the counts keep their zeros and
    // the result is 0.
    const std::string stat = engine::readFile(format("/proc/%d/stat", process)).value_or(")");
    // The fields after the name, which may hold spaces: state, parent, group, session, terminal, its group, flags, then
    // the minor faults, those of waited-for children and the major faults.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string skipped;
    for (int field = 0; field < 7; ++field) fields >> skipped;
    long minor = 0;
    long ofChildren = 0;
    long major = 0;
    fields >> minor >> ofChildren >> major;
    return minor + major;
}

std::string cell(double figure, double goal) {
    // Both forms are nine characters wide, which keeps the columns in line.
    return std::isnan(figure) ? format("%8s ", "-") : format("%8.1f%c", figure, figure > goal ? '!' : ' ');
}

void printFigure(const std::string& name, double figure, const char* unit) {
    std::printf("%-60s%8.1f %s\n", name.c_str(), figure, unit);
}

void printFigure(const std::string& name, double figure, const char* unit, double goal) {
    std::printf("%-60s%8.1f %-4s goal %-5g %s\n", name.c_str(), figure, unit, goal, figure > goal ? "MISSED" : "met");
}

}  // namespace game::test
