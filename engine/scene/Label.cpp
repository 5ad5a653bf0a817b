#include "engine/scene/Label.h"

#include <algorithm>

namespace engine {
namespace {

/// The window magnifies the design space, so letters are drawn larger than they measure.
constexpr float kPixelsPerUnit = 2;

/// The smallest rectangle that holds every pixel with some ink, in pixels with y up.
Rect inkOf(const Image& image) {
    int left = image.width;
    int right = -1;
    int top = image.height;
    int bottom = -1;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (image.at(column, row).alpha == 0) continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = std::max(bottom, row);
        }
    }
    if (right < 0) return {};
    return {static_cast<float>(left), static_cast<float>(image.height - 1 - bottom),
            static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

}  // namespace

Label::Label(const std::string& text, Font font) : font_(std::move(font)) {
    setText(text);
}

void Label::setText(const std::string& text) {
    text_ = text;
    Font magnified = font_;
    magnified.size *= kPixelsPerUnit;
    const Image image = renderText(text, magnified);
    setTexture(image.pixels.empty() ? nullptr : make<Texture>(image));
    setSize({size().width / kPixelsPerUnit, size().height / kPixelsPerUnit});
    const Rect ink = inkOf(image);
    ink_ = {ink.x / kPixelsPerUnit, ink.y / kPixelsPerUnit, ink.width / kPixelsPerUnit, ink.height / kPixelsPerUnit};
}

void Label::setFontSize(float size) {
    font_.size = size;
    setText(text_);
}

}  // namespace engine
