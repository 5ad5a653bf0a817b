#include "desktop/DesktopJavaSide.h"

#include <string_view>

#include "desktop/Gallery.h"
#include "engine/Api.h"
#include "shell/demoClass.h"
#include "toolkit/Snapshot.h"

namespace desktop {
namespace {

constexpr const char* kNotShown = "The picture could not be opened.";

/// A failure, which is rare, and must be seen even if it stops the game until it is read.
void tellPlayer(const std::string& text) {
    engine::platform().showMessage("Tolvenhurst", text);
}

std::filesystem::path pictureIn(const game::JavaArguments& arguments) {
    return engine::writablePath(std::get<std::string>(arguments.at(0)));
}

/// The share image as the game encoded it, whatever another program may have put at its name since.
engine::Saved addShareImage(const std::filesystem::path& picture, const std::filesystem::path& folder) {
    const auto& encoded = game::savedShareImage();
    if (picture != engine::writablePath(game::kShareImage) || !encoded) {
        engine::reportBadFile(picture, "is no picture that the game made");
        return engine::Saved::failed("The game made no such picture.");
    }
    return addToGallery(*encoded, folder);
}

}  // namespace

bool DesktopJavaSide::call(const game::JavaMethod& method, const game::JavaArguments& arguments) {
    engine::logDebug("Java: %s", engine::printable(game::describeCall(method, arguments)).c_str());
    const std::string_view name = method.name;
    if (name == "SaveImageToGallery") {
        // Told either way: a save that says nothing is tapped again, and makes a second copy.
        if (const auto copy = addShareImage(pictureIn(arguments), picturesFolder_)) {
            notifier_.tell("The photo was saved in " + picturesFolder_.string() + " as " +
                           copy.file().filename().string() + ".");
        } else {
            tellPlayer("The picture could not be saved in " + picturesFolder_.string() + ". " + copy.why());
        }
    }
    if (name == "SaveImageAndroidJNI" && !viewer_.open(pictureIn(arguments))) tellPlayer(kNotShown);
    return true;
}

void DesktopJavaSide::callOnResult(const game::JavaMethod& getter, const char* name) {
    engine::logDebug("Java: %s.%s", getter.name, name);
}

void DesktopJavaSide::watch() {
    if (viewer_.takeFailure()) tellPlayer(kNotShown);
    notifier_.watch();
}

}  // namespace desktop
