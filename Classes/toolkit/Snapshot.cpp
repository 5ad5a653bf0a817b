#include "toolkit/Snapshot.h"

#include "shell/demoClass.h"

namespace game {

Image snapshotOf(Node& node) {
    // Painting leaves out the transforms of the node's ancestors, so only a scene brings the squeeze with it.
    const Vec2 scale = node.scale();
    if (dynamic_cast<Scene*>(&node) != nullptr) node.setScaleY(1);
    RenderTexture canvas(windowSize());
    canvas.paint(node);
    node.setScale(scale);
    return canvas.toImage();
}

bool saveShareImage(const Image& image) {
    const auto path = writablePath(kShareImage);
    if (!image.savePng(path)) {
        platform().showMessage("Tolvenhurst", "The picture could not be saved.");
        return false;
    }
    logDebug("Image Captured Successfully");
    logDebug("%s", engine::printable(path.string()).c_str());
    return true;
}

void shareSnapshotOf(Node& node) {
    logDebug("getsscalex===%f", node.scale().x);
    if (saveShareImage(snapshotOf(node))) demoClass::Open_Share_Sheet();
}

}  // namespace game
