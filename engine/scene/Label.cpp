#include "engine/scene/Label.h"

namespace engine {
namespace {

/// The window magnifies the design space, so letters are drawn larger than they measure.
constexpr float kPixelsPerUnit = 2;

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
}

void Label::setFontSize(float size) {
    font_.size = size;
    setText(text_);
}

}  // namespace engine
