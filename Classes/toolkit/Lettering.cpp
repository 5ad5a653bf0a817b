/*
 * Builds font descriptions that all carry the same list of families, so every label has the same
 * fallbacks.
 */
#include "toolkit/Lettering.h"

namespace game {
namespace {

// As `.lettering` in assets/pictures/menus/kit.svg.
constexpr const char* kFamilies =
    "Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Hebrew,Noto Sans Devanagari,Noto Sans Bengali,"
    "Noto Sans Gurmukhi,Noto Sans Kannada,Noto Sans Tamil,Noto Sans Telugu,Noto Sans Thai,Noto Sans Georgian,"
    "WenQuanYi Micro Hei";

}  // namespace

Font lettering(float size) {
    return {.families = kFamilies, .size = size, .bold = true};
}

// The rounded name is never looked up but stands for the bold lettering. Any other name goes
// before the families, so "Arial" gives "Arial,Quicksand," and so on.
Font systemFont(const std::string& name, float size) {
    return name == kRoundedFontName ? lettering(size) : Font{.families = name + "," + kFamilies, .size = size};
}

Font fontFromFile(const std::string& file, float size) {
    return {.families = kFamilies, .file = file, .size = size};
}

}  // namespace game
