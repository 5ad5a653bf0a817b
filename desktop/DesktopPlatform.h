/*
 * Answers the engine's questions about its host. The two folders are fixed at construction, while
 * language, frame size and messages go to the machine or the window on each call, so a resized
 * window is seen at once.
 */
#pragma once

#include <utility>

#include "desktop/Machine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Window.h"

namespace desktop {

class DesktopPlatform final : public engine::Platform {
public:
    DesktopPlatform(const engine::Window& window, std::filesystem::path assets, std::filesystem::path writable)
        : window_(window), assets_(std::move(assets)), writable_(std::move(writable)) {}

    [[nodiscard]] std::filesystem::path assetFolder() const override { return assets_; }
    [[nodiscard]] std::filesystem::path writableFolder() const override { return writable_; }
    [[nodiscard]] std::string languageCode() const override { return userLanguage(); }
    [[nodiscard]] engine::Size frameSize() const override { return window_.pixelSize(); }
    void showMessage(const std::string& title, const std::string& text) override { window_.showMessage(title, text); }

private:
    // Borrowed, not owned: the window must outlive this object, so DesktopGame declares its window
    // first.
    const engine::Window& window_;
    std::filesystem::path assets_;
    std::filesystem::path writable_;
};

}  // namespace desktop
