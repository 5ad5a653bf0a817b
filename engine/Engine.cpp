/*
 * Builds the engine's services as one block and lets free functions reach them through a single
 * pointer. The host's platform and audio are borrowed and must outlive the engine; the rest is
 * owned here. The accessors do not check the pointer, so they may be called only while an Engine
 * exists.
 */
#include "engine/Engine.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"

namespace engine {

struct Engine::Services {
    Services(Platform& hostPlatform, Audio& hostAudio)
        : platform(hostPlatform), audio(hostAudio), settings(hostPlatform.writableFolder() / "settings.json") {}

    Platform& platform;
    Audio& audio;
    Settings settings;
    Renderer renderer;
    TextureCache textures;
    Input input;
    Director director;  // last, so that the scenes go first
};

namespace {

Engine::Services* current = nullptr;

}  // namespace

Engine::Engine(Platform& platform, Audio& audio) : services_(std::make_unique<Services>(platform, audio)) {
    current = services_.get();
}

Engine::~Engine() {
    services_->settings.commit();
    // The pointer is cleared only after this, so scenes that end here can still reach the
    // services.
    services_.reset();
    current = nullptr;
}

bool Engine::exists() {
    return current != nullptr;
}

void Engine::step() {
    // A pause holds back only the director's step: input, the end of the frame and the settings go
    // on.
    if (!services_->director.isPaused()) services_->director.step();
    services_->input.dispatch();
    services_->director.endFrame();
    services_->settings.commit();
}

void Engine::draw() {
    // Takes the real size in pixels and the size that scenes see, which differ once a design size
    // is set.
    services_->renderer.drawToWindow(services_->platform.frameSize(), windowSize());
    services_->director.draw(services_->renderer);
    services_->renderer.flush();
}

Audio& audio() {
    return current->audio;
}

Director& director() {
    return current->director;
}

Input& input() {
    return current->input;
}

Platform& platform() {
    return current->platform;
}

Renderer& renderer() {
    return current->renderer;
}

Settings& settings() {
    return current->settings;
}

TextureCache& textures() {
    return current->textures;
}

Size windowSize() {
    return director().designSize().value_or(platform().frameSize());
}

Vec2 windowCentre() {
    return windowSize().centre();
}

}  // namespace engine
