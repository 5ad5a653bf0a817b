#pragma once

#include "engine/Api.h"

// The names of the engine that the game uses, so that no other name of the engine can stand in for one of the game's.
namespace game {

// Geometry, memory, chance and the log
using engine::distance;
using engine::format;
using engine::lerp;
using engine::logDebug;
using engine::logError;
using engine::make;
using engine::random32;
using engine::randomBelow;
using engine::randomBetween;
using engine::randomOf;
using engine::Rect;
using engine::Ref;
using engine::Saved;
using engine::Size;
using engine::Transform;
using engine::Vec2;

// The engine's services
using engine::audio;
using engine::director;
using engine::Engine;
using engine::input;
using engine::platform;
using engine::renderer;
using engine::settings;
using engine::textures;
using engine::windowCentre;
using engine::windowSize;

// Actions
namespace act = engine::act;
using engine::ActionRef;
using engine::Ease;
using engine::TimedAction;

// Scenes
using engine::Key;
using engine::Label;
using engine::Layer;
using engine::Menu;
using engine::MenuItem;
using engine::Node;
using engine::ParticleSystem;
using engine::ProgressTimer;
using engine::RenderTexture;
using engine::Scene;
using engine::Sprite;
using engine::Touch;
using engine::Transition;
using engine::TransitionFade;

// Drawing
using engine::Blend;
using engine::BlendFactor;
using engine::Color;
using engine::Font;
using engine::Image;
using engine::kBlack;
using engine::kTransparent;
using engine::kWhite;
using engine::Renderer;
using engine::Texture;

// Skeletons, sound, files and the platform
using engine::Application;
using engine::assetPath;
using engine::Atlas;
using engine::EffectId;
using engine::fileExists;
using engine::kNoEffect;
using engine::PropertyList;
using engine::reportBadFile;
using engine::Skeleton;
using engine::SkeletonData;
using engine::SurfaceBits;
using engine::writablePath;

}  // namespace game
