#pragma once

#include "desktop/Viewer.h"
#include "shell/JavaSide.h"

namespace desktop {

/// The desktop's answer to the calls meant for Java. It saves and shows pictures, and only logs the rest.
class DesktopJavaSide final : public game::JavaSide {
public:
    DesktopJavaSide(std::filesystem::path picturesFolder, std::string viewerProgram)
        : picturesFolder_(std::move(picturesFolder)), viewer_(std::move(viewerProgram)) {}

    bool call(const game::JavaMethod& method, const game::JavaArguments& arguments) override;
    void callOnResult(const game::JavaMethod& getter, const char* name) override;

    /// Once a frame: tells the player if the viewer has given up.
    void watchViewer();

private:
    std::filesystem::path picturesFolder_;
    Viewer viewer_;
};

}  // namespace desktop
