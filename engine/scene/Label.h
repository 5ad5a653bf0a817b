#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A text, as large as it measures. It is white until it is given a colour.
class Label : public Sprite {
public:
    Label(const std::string& text, Font font);

    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    [[nodiscard]] const Font& font() const { return font_; }
    void setFontSize(float size);
    /// The part of its box that the letters cover, in its own space. Scripts differ in how high their letters stand
    /// in their lines, so what is centred on a text goes by this rather than by the box.
    [[nodiscard]] const Rect& ink() const { return ink_; }

private:
    std::string text_;
    Font font_;
    Rect ink_;
};

}  // namespace engine
