/*
 * Checks where nodes are placed, in what order they draw and what keeps them alive. Coloured
 * blocks go on the stage, a property changes, and a pixel or a box shows the result. Pixels take
 * in the transforms of the parents, while a bounding box does not.
 */
#include "support/EngineTest.h"

namespace game::test {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, YPointsUpRotationIsClockwiseAndChildrenStartAtTheLowerLeft) {
    auto* arm = stage->addChild(block(kRed, {200, 600}, 200, 20));
    arm->addChild(block(kBlue, {0, 0}, 10, 10));
    // The arm's lower left is at 200 - 100, 600 - 10, and the image counts its rows from the top.
    EXPECT_EQ(screenshot().at(100, 768 - 590), kBlue);
    arm->setRotation(90);
    // A quarter turn clockwise takes the offset -100, -10 from the centre to -10, 100.
    EXPECT_EQ(pixelAt({190, 700}), kBlue);
    EXPECT_EQ(pixelAt({200, 510}), kRed);
}

TEST_F(Nodes, LayersScaleAboutTheWindowsCentre) {
    stage->addChild(block(kRed, {0, 0}, 20, 20));
    stage->setScale(0.5f);
    // The centre at 512, 384 stays put, so the corner at 0, 0 moves half way towards it.
    EXPECT_EQ(pixelAt({256, 192}), kRed);
    EXPECT_THAT(stage->locate({{256, 192}}), IsAt(0, 0));
}

TEST_F(Nodes, ABoundingBoxFollowsTheNodesOwnTransformAlone) {
    stage->setScale(3);
    auto* node = stage->addChild(block(kRed, {100, 100}, 40, 20));
    node->addChild(block(kRed, {500, 500}));
    node->setVisible(false);
    EXPECT_THAT(node->boundingBox(), IsBox(80, 90, 40, 20));
    EXPECT_TRUE(node->contains({80, 90}) && node->contains({120, 110}));
    // Edges belong to the box: 120 is in and 120.1 is out.
    EXPECT_FALSE(node->contains({120.1f, 110}));
    EXPECT_TRUE(node->meets(*block(kRed, {170, 100})));

    node->setAnchor({0, 0});
    node->setScale({-2, 1});
    // From the anchor at 100, a width of 40 * -2 = -80 reaches left to 20; the turn below stands
    // the box upright, 80 high.
    EXPECT_THAT(node->boundingBox(), IsBox(20, 100, 80, 20));
    node->setRotation(90);
    EXPECT_THAT(node->boundingBox(), IsBox(100, 100, 20, 80));
    node->setScale(0);
    // At scale zero there is no area left, so not even the node's own position hits it.
    EXPECT_FALSE(node->contains({100, 100}));
    EXPECT_FALSE(node->meets(*block(kRed, {100, 100})));
}

TEST_F(Nodes, EqualZDrawsInOrderOfArrivalAndSettingZMovesLast) {
    auto* first = stage->addChild(block(kRed, {100, 100}), 1);
    stage->addChild(block(kGreen, {100, 100}), 1);
    stage->addChild(block(kBlue, {100, 100}), 0);
    EXPECT_EQ(pixelAt({100, 100}), kGreen);
    // Setting the same value again still puts the node behind the others in arrival, so it draws
    // last.
    first->setZ(1);
    EXPECT_EQ(pixelAt({100, 100}), kRed);
}

TEST_F(Nodes, NegativeZDrawsUnderTheParentUnlessGlobalZLiftsIt) {
    auto* parent = stage->addChild(block(kRed, {100, 100}));
    auto* child = parent->addChild(block(kBlue, {100, 50}), -1);
    // x = 125 lies on both blocks, x = 175 on the child alone.
    EXPECT_EQ(pixelAt({125, 100}), kRed);
    EXPECT_EQ(pixelAt({175, 100}), kBlue);
    stage->addChild(block(kGreen, {100, 100}), 99);
    child->setGlobalZ(1);
    EXPECT_EQ(pixelAt({125, 100}), kBlue);
    parent->setVisible(false);
    EXPECT_EQ(pixelAt({175, 100}), kBlack);
}

TEST_F(Nodes, AChildThatIsHeldOutlivesItsParent) {
    const auto child = block(kRed, {});
    EXPECT_EQ(child->tag(), -1);
    make<Node>()->addChild(child);
    // The nameless parent dies with this statement, so the child must no longer point to it.
    EXPECT_EQ(child->parent(), nullptr);
    stage->addChild(child)->setTag(4);
    EXPECT_EQ(stage->childByTag(4), child.get());
}

}  // namespace
}  // namespace game::test
