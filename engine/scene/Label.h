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

private:
    std::string text_;
    Font font_;
};

}  // namespace engine
