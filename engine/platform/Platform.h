#pragma once

#include <filesystem>
#include <string>

#include "engine/Geometry.h"

namespace engine {

/// What the engine needs to know of the machine that it runs on. Each host has its own.
class Platform {
public:
    virtual ~Platform() = default;

    [[nodiscard]] virtual std::filesystem::path assetFolder() const = 0;
    [[nodiscard]] virtual std::filesystem::path writableFolder() const = 0;
    /// The language part of the device's locale, such as "en".
    [[nodiscard]] virtual std::string languageCode() const = 0;
    /// The drawing surface, in pixels.
    [[nodiscard]] virtual Size frameSize() const = 0;
    virtual void showMessage(const std::string& title, const std::string& text) = 0;
};

}  // namespace engine
