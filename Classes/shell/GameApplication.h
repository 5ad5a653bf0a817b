#pragma once

#include "platform_ext/DeviceLanguage.h"
#include "shell/Routes.h"

namespace game {

/// The game's launch, and what it does when it goes to the background and comes back.
class GameApplication : public LocalizedApplication {
public:
    explicit GameApplication(const Routes& gameRoutes);
    /// Must go before the drawing surface does.
    ~GameApplication() override;
    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    [[nodiscard]] SurfaceBits surfaceBits() const override { return {.depth = 24, .stencil = 8}; }
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

}  // namespace game
