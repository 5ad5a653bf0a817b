#pragma once

#include <box2d/box2d.h>

#include "platform_ext/Prelude.h"

// Bodies for a physics world, placed and sized in design units. Whoever steps the world moves their nodes.
namespace game {

constexpr float kUnitsPerMetre = 32;

/// A falling box as large as its picture. The sprite is added to the parent, but not placed.
b2Body* AddBox(b2World* world, Node* parent, const std::string& picture, float x, float y);
b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y);
/// No shapes are on file, so the body collides with nothing until the caller gives it a fixture.
b2Body* AddBodyUsingShapes(b2World* world, Node* node, const std::string& shapeName, float x, float y, bool isDynamic);
/// Files of shapes are not read.
inline void AddGB2ShapeFile(const std::string& /*file*/) {}

/// The node that a body stands for. A wall has none.
Node* nodeOf(b2Body* body);

}  // namespace game
