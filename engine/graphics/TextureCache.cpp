/*
 * Decodes a picture only when neither a live texture nor an earlier failure is on record for its
 * name.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/storage/Files.h"

namespace engine {

Ref<Texture> TextureCache::load(const std::string& file) {
    // An expired entry, or the empty one that this lookup creates, falls through to a fresh load.
    if (auto texture = textures_[file].lock()) return texture;
    if (failed_.contains(file)) return nullptr;
    const auto image = Image::loadPng(assetPath(file));
    if (!image) {
        failed_.insert(file);
        return nullptr;
    }
    auto texture = make<Texture>(*image);
    textures_[file] = texture;
    return texture;
}

Ref<Texture> TextureCache::keep(const std::string& file) {
    Ref<Texture>& kept = kept_[file];
    if (!kept) kept = load(file);
    return kept;
}

void TextureCache::clear() {
    textures_.clear();
    kept_.clear();
    failed_.clear();
}

}  // namespace engine
