/*
 * Turns a string into a white picture, with Pango for the layout and cairo for the drawing.
 * Drawing and counting missing glyphs both start from the same layout step, so they go by the same
 * fonts. That step first installs the packaged font file with fontconfig, if one is named, and
 * puts its family ahead of the wanted ones.
 */
#include "engine/graphics/Text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <map>
#include <memory>

#include "engine/Geometry.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Takes over the caller's reference and drops it at the end. The lambda is there because
// g_object_unref takes an untyped pointer, which does not match the deleter's type.
template <class T>
Owned<T> ownedObject(T* object) {
    return {object, [](T* owned) { g_object_unref(owned); }};
}

struct FontFile {
    std::string family;
    bool bold = false;
};

FontFile install(const std::filesystem::path& path) {
    const auto* name = reinterpret_cast<const FcChar8*>(path.c_str());
    int faces = 0;
    const Owned<FcPattern> pattern(FcFreeTypeQuery(name, 0, nullptr, &faces), FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!pattern || FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) != FcResultMatch ||
        FcConfigAppFontAddFile(nullptr, name) == FcFalse) {
        reportBadFile(path, "is missing or no font");
        return {};
    }
    // The font map has listed the fonts already: make it start over.
    pango_cairo_font_map_set_default(nullptr);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pattern.get(), FC_WEIGHT, 0, &weight);
    // The family name belongs to the pattern, so it is copied into the result before the pattern
    // is destroyed.
    return {reinterpret_cast<const char*>(family), weight >= FC_WEIGHT_BOLD};
}

FontFile fontIn(const std::string& file) {
    static std::map<std::filesystem::path, FontFile> installed;
    if (file.empty()) return {};
    const auto path = assetPath(file);
    // A failure is remembered too, as an empty family, so a bad file is reported once and not
    // tried again.
    if (!installed.contains(path)) installed[path] = install(path);
    return installed[path];
}

Owned<PangoLayout> layOut(const std::string& text, const Font& font) {
    // Comes before the default font map is asked for below, since installing a font resets that
    // map.
    const FontFile file = fontIn(font.file);
    const Owned<PangoFontDescription> description(pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(description.get(), (file.family + "," + font.families).c_str());
    pango_font_description_set_weight(description.get(),
                                      font.bold || file.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Pango counts 1024 units to the pixel, so a size of 20 is passed as 20480.
    pango_font_description_set_absolute_size(description.get(), static_cast<double>(font.size) * PANGO_SCALE);

    const auto context = ownedObject(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    auto layout = ownedObject(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), description.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

}  // namespace

Image renderText(const std::string& text, const Font& font) {
    const auto layout = layOut(text, font);
    PangoRectangle ink;
    PangoRectangle lines;
    pango_layout_get_pixel_extents(layout.get(), &ink, &lines);
    const auto rect = [](const PangoRectangle& box) {
        return Rect{static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                    static_cast<float>(box.height)};
    };
    // Some scripts reach beyond their lines.
    const Rect box = rect(ink).united(rect(lines));
    Image image(static_cast<int>(box.width), static_cast<int>(box.height));
    if (box.isEmpty()) return image;

    // Cairo draws straight into the image's own pixels, so the image has to outlive the surface
    // and must not be resized meanwhile.
    const Owned<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * static_cast<int>(sizeof(Color))),
        cairo_surface_destroy);
    const Owned<cairo_t> pen(cairo_create(surface.get()), cairo_destroy);
    cairo_set_source_rgb(pen.get(), 1, 1, 1);
    // Shifts the layout so that the box's top left lands on the picture's corner: a box that
    // starts at x = -2 puts the origin at 2, and no overhang is cut off.
    cairo_move_to(pen.get(), static_cast<double>(-box.x), static_cast<double>(-box.y));
    // As outlines, which are never smoothed in colour: all four channels come out equal, in any byte order.
    pango_cairo_layout_path(pen.get(), layout.get());
    cairo_fill(pen.get());
    cairo_surface_flush(surface.get());
    return image;
}

int countMissingGlyphs(const std::string& text, const Font& font) {
    return pango_layout_get_unknown_glyphs_count(layOut(text, font).get());
}

}  // namespace engine
