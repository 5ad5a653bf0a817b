/*
 * Creates Box2D bodies at positions given in game units, which are divided by kUnitsPerMetre on
 * the way in. addBody makes the body and stores its node as user data, which nodeOf reads back.
 * AddBox and AddWall then give it a box fixture.
 */
#include "toolkit/PhysicsHelpers.h"

namespace game {
namespace {

constexpr int kBoxZ = 10;

b2Body* addBody(b2World& world, b2BodyType type, Vec2 position, Node* node) {
    b2BodyDef definition;
    definition.type = type;
    definition.position.Set(position.x / kUnitsPerMetre, position.y / kUnitsPerMetre);
    // The body keeps a bare address, so the node has to live as long as anyone may call nodeOf on
    // it.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(node);
    definition.bullet = node != nullptr;
    b2Body* body = world.CreateBody(&definition);

    // Fixtures have no density by default, and a dynamic body without mass would hang in the air.
    const b2MassData oneKilogram{.mass = 1, .center = b2Vec2_zero, .I = 0};
    body->SetMassData(&oneKilogram);
    return body;
}

void addBoxFixture(b2Body& body, Vec2 halfExtents, b2FixtureDef fixture = {}) {
    b2PolygonShape box;
    box.SetAsBox(halfExtents.x / kUnitsPerMetre, halfExtents.y / kUnitsPerMetre);
    // A local shape is enough, because Box2D copies it in CreateFixture.
    fixture.shape = &box;
    body.CreateFixture(&fixture);
}

}  // namespace

b2Body* AddBox(b2World* world, Node* parent, const std::string& picture, float x, float y) {
    auto* sprite = parent->addChild(make<Sprite>(picture), kBoxZ);
    b2Body* body = addBody(*world, b2_dynamicBody, {x, y}, sprite);
    // The centre of the size is half of it, which is what the fixture wants: an 80 by 40 picture
    // gives 40 and 20.
    addBoxFixture(*body, sprite->size().centre());
    return body;
}

b2Body* AddWall(b2World* world, float halfWidth, float halfHeight, float x, float y) {
    b2FixtureDef surface;
    surface.density = 1;
    surface.friction = 1;
    surface.restitution = 0.1f;
    b2Body* body = addBody(*world, b2_staticBody, {x, y}, nullptr);
    addBoxFixture(*body, {halfWidth, halfHeight}, surface);
    return body;
}

b2Body* AddBodyUsingShapes(b2World* world, Node* node, const std::string& /*shapeName*/, float x, float y,
                           bool isDynamic) {
    return addBody(*world, isDynamic ? b2_dynamicBody : b2_staticBody, {x, y}, node);
}

// Null for a body from AddWall, so code that walks over all bodies must check.
Node* nodeOf(b2Body* body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): a body keeps its user data as a number
    return reinterpret_cast<Node*>(body->GetUserData().pointer);
}

}  // namespace game
