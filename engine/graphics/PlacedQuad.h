#pragma once

#include "engine/Ref.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A quad on the pixels of its target, and the tiles of the target in which it is worth drawing.
/// Without a graphics card a frame costs as much as the pixels that it fills, so the other tiles are cut away.
class PlacedQuad {
public:
    /// What must be the same for quads to share a draw call.
    struct Material {
        Ref<Texture> texture;
        Blend blend;
        bool usesMipmaps = false;

        friend bool operator==(const Material&, const Material&) = default;
    };

    /// `position` and `source` are in pixels from the top left of the target and of the texture.
    struct Vertex {
        Vec2 position;
        Vec2 source;
        Color tint;
    };

    /// `toPixels` leads from the space that the quad's transform maps to, to the pixels of `target`.
    PlacedQuad(Ref<Texture> texture, const Quad& quad, const Transform& toPixels, const Rect& target, bool canMipmap);

    /// Brings the map of a texture that it is drawn into up to date, and gives up the tiles with nothing to erase.
    void drawInto(InkMap& target);
    /// Gives up the tiles that are solid in `cover`, the map of what is drawn after it, and adds its own solid ones.
    void slideUnder(InkMap& cover);

    [[nodiscard]] bool isSeen() const { return tiles_.has(Ink::Some) || tiles_.has(Ink::Solid); }
    [[nodiscard]] Material material() const;
    void appendTriangles(std::vector<Vertex>& vertices) const;

private:
    [[nodiscard]] Ink inkIn(const Rect& area) const;

    Rect source_;
    Transform fromSource_;
    Transform toSource_;
    Color tint_;
    Material material_;
    InkMap tiles_;  // solid where nothing under it shows
};

}  // namespace engine
