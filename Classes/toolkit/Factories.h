#pragma once

#include "platform_ext/Prelude.h"

namespace game {

// Each factory makes a node, adds it to the parent and returns it. A file that won't load is reported.

// These two then leave the node empty, so that a screen can go on without the picture.

Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, int z = 0);
/// The item sits at the origin of a menu of its own, which stands at `position`.
MenuItem* addMenuItem(Node& parent, Ref<MenuItem> item, Vec2 position);

// The others then add nothing, and return null.

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Sprite* createSprite(Node* parent, const std::string& file, const Rect& part, float x, float y);
Sprite* createSprite(Node* parent, Ref<Texture> texture, float x, float y, int z);
/// Centred on the window. The wide-screen layout takes `wideFile`, if there is one.
Sprite* createBackground(Node* parent, const std::string& file, const char* wideFile = nullptr);

MenuItem* createButton(Node* parent, const std::string& picture, const std::string& pressedPicture,
                       MenuItem::Handler handler, float x, float y);
template <std::derived_from<Node> Parent>
MenuItem* createButton(Parent* parent, const std::string& picture, const std::string& pressedPicture,
                       void (Parent::*handler)(MenuItem& sender), float x, float y) {
    return createButton(parent, picture, pressedPicture, std::bind_front(handler, parent), x, y);
}

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y, float size,
                   Color color, int tag);
Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                         float size, Color color, int tag);

ParticleSystem* AddParticle(Node* parent, const std::string& file, Vec2 position, bool stopAtOnce,
                            bool removeWhenFinished, int z);

/// Whether a point of `space` lies on the node. One that is no child of `space` counts as centred and unscaled.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space);

/// `pattern` is printf's, for one int.
std::string getFormatedString(const char* pattern, int value);

// Counters in the settings, which start from 0

void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

}  // namespace game
