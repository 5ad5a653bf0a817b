/*
 * Paints a node into a picture, writes that as a PNG to one fixed file, and opens the share sheet
 * only if the write succeeded. The encoded bytes also stay in a static that savedShareImage hands
 * out by reference, so what a caller holds changes with the next save.
 */
#include "toolkit/Snapshot.h"

#include "shell/demoClass.h"

namespace game {

Image snapshotOf(Node& node) {
    // Painting leaves out the transforms of the node's ancestors, so only a scene brings the squeeze with it.
    const Vec2 scale = node.scale();
    if (dynamic_cast<Scene*>(&node) != nullptr) node.setScaleY(1);
    RenderTexture canvas(windowSize());
    canvas.paint(node);
    // Undoes the change to a scene's scale, so it has to follow the painting.
    node.setScale(scale);
    return canvas.toImage();
}

namespace {

std::optional<std::string>& lastShareImage() {
    static std::optional<std::string> encoded;
    return encoded;
}

Saved writeEncoded(const std::filesystem::path& path, const std::optional<std::string>& encoded) {
    // Nothing is written then, so an older file stays as it was.
    if (!encoded) {
        reportBadFile(path, "cannot be written (the picture cannot be encoded)");
        return Saved::failed("The picture cannot be encoded.");
    }
    if (!engine::writeFile(path, *encoded)) return Saved::failedWith(errno, path.parent_path());
    return Saved::as(path);
}

}  // namespace

bool saveShareImage(const Image& image) {
    const auto path = writablePath(kShareImage);
    auto& kept = lastShareImage();
    kept = image.encodePng();
    if (const auto saved = writeEncoded(path, kept); !saved) {
        // The bytes were kept before the write, so a failure has to empty them again.
        kept.reset();
        platform().showMessage("Tolvenhurst", "The picture could not be saved. " + saved.why());
        return false;
    }
    logDebug("Image Captured Successfully");
    logDebug("%s", engine::printable(path.string()).c_str());
    return true;
}

const std::optional<std::string>& savedShareImage() {
    return lastShareImage();
}

void shareSnapshotOf(Node& node) {
    logDebug("getsscalex===%f", node.scale().x);
    if (saveShareImage(snapshotOf(node))) demoClass::Open_Share_Sheet();
}

}  // namespace game
