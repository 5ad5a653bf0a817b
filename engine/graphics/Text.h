#pragma once

#include <string>

#include "engine/graphics/Image.h"

namespace engine {

struct Font {
    /// Installed families, the most wanted first, separated by commas. Others fill in missing glyphs.
    std::string families;
    /// A packaged TrueType file, which comes before the families.
    std::string file;
    float size = 20;
    bool bold = false;
};

/// Shapes UTF-8 text and draws it in white, on a picture just as large as its lines.
Image renderText(const std::string& text, const Font& font);

/// How many characters of the text no installed font can draw.
int countMissingGlyphs(const std::string& text, const Font& font);

}  // namespace engine
