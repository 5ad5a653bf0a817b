#pragma once

#include "desktop/Notifier.h"
#include "desktop/Viewer.h"
#include "shell/JavaSide.h"

namespace desktop {

/// The desktop's answer to the calls meant for Java. It saves and shows pictures, and only logs the rest. A picture
/// that is saved is told in a notification, and one that is not in a message box.
class DesktopJavaSide final : public game::JavaSide {
public:
    DesktopJavaSide(std::filesystem::path picturesFolder, std::string viewerProgram)
        : picturesFolder_(std::move(picturesFolder)), viewer_(std::move(viewerProgram)) {}

    bool call(const game::JavaMethod& method, const game::JavaArguments& arguments) override;
    void callOnResult(const game::JavaMethod& getter, const char* name) override;

    /// Once a frame: tells the player if the viewer has given up, and logs what no notification could tell.
    void watch();

private:
    std::filesystem::path picturesFolder_;
    Viewer viewer_;
    Notifier notifier_{"Tolvenhurst"};
};

}  // namespace desktop
