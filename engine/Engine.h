#pragma once

#include <memory>

#include "engine/Geometry.h"

namespace engine {

class Audio;
class Director;
class Input;
class Platform;
class Renderer;
class Settings;
class TextureCache;

/// The length of one step of game time, in seconds.
constexpr double kStepSeconds = 1.0 / 60;

/// Owns the engine's services. A host makes one, with a GL context current, and steps and draws it.
/// While it lives, the functions below reach its services from anywhere.
class Engine {
public:
    Engine(Platform& platform, Audio& audio);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool exists();

    /// One frame of game time: scene change, actions and timers, input, and the settings to disk.
    void step();
    /// Draws the running scene into the window.
    void draw();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

Audio& audio();
Director& director();
Input& input();
Platform& platform();
Renderer& renderer();
Settings& settings();
TextureCache& textures();

/// The window as scenes see it: the design size once one is set, and pixels before that.
Size windowSize();
Vec2 windowCentre();

}  // namespace engine
