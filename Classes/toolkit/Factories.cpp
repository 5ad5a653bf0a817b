/*
 * Makes sprites, labels, buttons and particles, moves them into a parent and returns plain
 * pointers to them. The createSprite forms share addIfLoaded, and both kinds of label share
 * addLabel, so position, anchor and failure are handled alike. Where a factory can return null, it
 * checks the file before adding, so a failed node never enters the tree. The file also holds a hit
 * test between coordinate spaces and integer counters that live in the settings.
 */
#include "toolkit/Factories.h"

#include "shell/Globals.h"
#include "toolkit/Lettering.h"

namespace game {
namespace {

// On failure the Ref is still held here, so the sprite is dropped on return and the parent is left
// as it was.
Sprite* addIfLoaded(Node& parent, Ref<Sprite> sprite, Vec2 position, int z) {
    if (!sprite->hasPicture()) return nullptr;
    sprite->setPosition(position);
    return parent.addChild(std::move(sprite), z);
}

Label* addLabel(Node& parent, const std::string& text, Font font, Vec2 position, Color color, int tag) {
    auto* label = parent.addChild(make<Label>(text, std::move(font)), 1);
    // The given point lies midway across the text and at 0.7 of its height, so a label isn't
    // centred vertically on its position.
    label->setAnchor({0.5f, 0.7f});
    label->setPosition(position);
    label->setColor(color);
    label->setTag(tag);
    return label;
}

// Reads, adds and writes back, then flushes, so each change is stored before the call returns.
// There is no lower bound: decrementing a counter that was never set gives -1.
void addToCounter(const std::string& key, int amount) {
    settings().setInt(key, GetValueForKey(key) + amount);
    settings().flush();
}

}  // namespace

Sprite* addSprite(Node& parent, const std::string& picture, Vec2 position, int z) {
    auto* sprite = parent.addChild(make<Sprite>(picture), z);
    sprite->setPosition(position);
    return sprite;
}

// The item is a grandchild of `parent`. Its own position counts from the menu, so moving the
// returned item to (10, 0) puts it 10 to the right of `position`.
MenuItem* addMenuItem(Node& parent, Ref<MenuItem> item, Vec2 position) {
    auto* menu = parent.addChild(make<Menu>());
    menu->setPosition(position);
    return menu->addChild(std::move(item));
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return addIfLoaded(*parent, make<Sprite>(file), position, z);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, Vec2{x, y}, z);
}

Sprite* createSprite(Node* parent, const std::string& file, const Rect& part, float x, float y) {
    return addIfLoaded(*parent, make<Sprite>(file, part), {x, y}, 0);
}

Sprite* createSprite(Node* parent, Ref<Texture> texture, float x, float y, int z) {
    return addIfLoaded(*parent, make<Sprite>(std::move(texture)), {x, y}, z);
}

// The wide file is used only if one is given and isIphone5 is set; in any other case `file` is.
Sprite* createBackground(Node* parent, const std::string& file, const char* wideFile) {
    return createSprite(parent, wideFile != nullptr && isIphone5 ? wideFile : file, windowCentre());
}

// The item is made first and asked for its picture before a menu exists, so a failed button leaves
// no empty menu behind.
MenuItem* createButton(Node* parent, const std::string& picture, const std::string& pressedPicture,
                       MenuItem::Handler handler, float x, float y) {
    auto button = make<MenuItem>(picture, pressedPicture, std::move(handler));
    return button->hasPicture() ? addMenuItem(*parent, std::move(button), {x, y}) : nullptr;
}

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, float x, float y, float size,
                   Color color, int tag) {
    // Tested before the label is made, so a missing font gives a report and null. Callers have to
    // check the result, as addText in LoadingScreen.cpp does.
    if (!fileExists(assetPath(fontFile))) {
        reportBadFile(assetPath(fontFile), "is missing");
        return nullptr;
    }
    return addLabel(*parent, text, fontFromFile(fontFile, size), {x, y}, color, tag);
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, float x, float y,
                         float size, Color color, int tag) {
    return addLabel(*parent, text, systemFont(fontName, size), {x, y}, color, tag);
}

ParticleSystem* AddParticle(Node* parent, const std::string& file, Vec2 position, bool stopAtOnce,
                            bool removeWhenFinished, int z) {
    auto particles = make<ParticleSystem>(file);
    if (!particles->hasPicture()) return nullptr;
    particles->setPosition(position);
    particles->setRemovesItself(removeWhenFinished);
    // Stopped before it joins the parent, so it is never in the tree while still emitting.
    if (stopAtOnce) particles->stop();
    return parent->addChild(std::move(particles), z);
}

// A direct child of `space` is asked itself. For any other node the position goes through its
// parent to the world and then into `space`, and a rectangle of the node's plain size is laid
// about it. With `space` at the world's origin, a 40 by 40 node at (10, 20) in a parent shifted by
// (100, 0) covers x from 90 to 130 and y from 0 to 40. A node without a parent has its position
// taken as a world position.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space) {
    const Node* parent = node->parent();
    if (parent == space) return node->contains(point);
    const Vec2 inWorld = parent != nullptr ? parent->toWorld().apply(node->position()) : node->position();
    return Rect::around(space->fromWorld(inWorld), node->size()).contains(point);
}

std::string getFormatedString(const char* pattern, int value) {
    return format(pattern, value);
}

void IncrementItem(const std::string& key) {
    addToCounter(key, 1);
}

void DecrementItem(const std::string& key) {
    addToCounter(key, -1);
}

int GetValueForKey(const std::string& key) {
    return settings().getInt(key);
}

}  // namespace game
