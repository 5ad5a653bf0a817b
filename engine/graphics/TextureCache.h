#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/Ref.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// Shares each picture among those who use it. It owns none but those it is told to keep: any other texture goes
/// with its last user.
class TextureCache {
public:
    /// A packaged picture by its name, or any other by its absolute path. Null, reported once, when it won't load.
    Ref<Texture> load(const std::string& file);
    /// The same, held until the cache is emptied: for a picture that every scene change shows, which would
    /// otherwise be decoded afresh each time.
    Ref<Texture> keep(const std::string& file);

    /// Makes every file load afresh. Live sprites keep what they show.
    void clear();

private:
    std::map<std::string, std::weak_ptr<Texture>> textures_;
    std::set<std::string> failed_;
    std::map<std::string, Ref<Texture>> kept_;
};

}  // namespace engine
