/*
 * Checks how layer names map to indices and masks, and how the world's matrix of layer pairs
 * decides which colliders touch. The first test needs no world, while the fixture sends boxes at 5
 * units per second towards walls at x = 3 and reads their contact logs. Adding a name again
 * returns its old index, so each test can register its layers without regard to order.
 */
#include <gtest/gtest.h>

#include "engine/physics/Layers.h"
#include "tests/engine/PhysicsTestSupport.h"

namespace physics_test {
namespace {

TEST(PhysicsLayersTest, NamesMapToIndicesAndMasksSkipUnknownNames) {
    const int wall = Layers::Add("Wall");
    const int obstacle = Layers::Add("Obstacle");
    const int ghost = Layers::Add("EditorGhost");
    EXPECT_EQ(Layers::Add("Wall"), wall);  // naming twice changes nothing
    struct {
        const char* name;
        int index;
    } names[] = {{"Default", 0},         {"Wall", wall},  {"Obstacle", obstacle},
                 {"EditorGhost", ghost}, {"Nowhere", -1}, {"", -1}};
    for (const auto& n : names) {
        EXPECT_EQ(Layers::NameToLayer(n.name), n.index) << n.name;
        // Unknown names carry -1, which has no name to map back to.
        if (n.index >= 0) {
            EXPECT_EQ(Layers::LayerToName(n.index), n.name);
        }
    }
    EXPECT_EQ(Layers::LayerToName(40), "");
    EXPECT_EQ(Layers::GetMask({"Wall", "Obstacle", "Nowhere"}),
              Layers::Bit(wall) | Layers::Bit(obstacle));
    EXPECT_EQ(Layers::GetMask({"Nowhere"}), 0u);
    // An index of 32 gives an empty mask instead of wrapping round to bit 0.
    EXPECT_EQ(Layers::Bit(32), 0u);
}

class PhysicsMatrixTest : public PhysicsTest {
protected:
    int wall = Layers::Add("Wall");
    int ghost = Layers::Add("EditorGhost");
    GameObject* MoverOn(const char* name, int layer, float y) {
        // The layer is set after the collider and body are added, so it must reach components that
        // already exist.
        auto* go = Mover(name, {0, y}, {5, 0});
        go->SetLayer(layer);
        return go;
    }
    GameObject* WallOn(int layer, float y, bool trigger = false) {
        auto* go = Wall("Wall", {3, y});
        go->SetLayer(layer);
        go->GetComponent<BoxCollider2D>()->SetTrigger(trigger);
        return go;
    }
};

// The three lanes lie 5 apart in y and the boxes are 1 high, so no lane disturbs another.
TEST_F(PhysicsMatrixTest, LayerPairsSetApartMakeNoContactsSolidOrTrigger) {
    world.SetLayerCollision(wall, ghost, false);
    // The pair was set as (wall, ghost) and is asked as (ghost, wall): the matrix is symmetric.
    EXPECT_FALSE(world.collisionMatrix().Collide(ghost, wall));
    auto* ghostMover = MoverOn("Ghost", ghost, 0);
    WallOn(wall, 0);
    auto* plainMover = MoverOn("Plain", Layers::kDefault, 5);
    WallOn(wall, 5);
    auto* ghostThroughTrigger = MoverOn("GhostTrigger", ghost, 10);
    WallOn(wall, 10, true);
    Step(60);
    EXPECT_GT(ghostMover->transform().position().x, 5);
    EXPECT_TRUE(LogOf(ghostMover).events().empty());
    EXPECT_TRUE(LogOf(ghostThroughTrigger).events().empty());
    // The wall's near face is at 2.5 and the mover's half width is 0.5, so it stops near x = 2.
    EXPECT_LT(plainMover->transform().position().x, 2.1f);
    EXPECT_EQ(LogOf(plainMover).Count("Enter:Wall"), 1);
}

TEST_F(PhysicsMatrixTest, TheMatrixChangesAtRunTimeAndASceneLoadResetsIt) {
    auto* mover = MoverOn("Ghost", ghost, 0);
    WallOn(wall, 0);
    Step(20);
    ASSERT_EQ(LogOf(mover).Count("Enter:Wall"), 1);
    world.SetLayerCollision(ghost, wall, false);
    // The wall has stopped the mover, so it needs its speed back to show that the way is now open.
    mover->GetComponent<Rigidbody2D>()->SetVelocity({5, 0});
    Step(40);
    EXPECT_EQ(LogOf(mover).Count("Exit:Wall"), 1);
    // At x = 4 the mover's rear edge is at 3.5, the wall's far face, so it has passed right
    // through.
    EXPECT_GT(mover->transform().position().x, 4);

    rt.scenes().Register("Next", [] {});
    rt.scenes().LoadSceneNow("Next");
    EXPECT_TRUE(world.collisionMatrix().Collide(ghost, wall));
}

}  // namespace
}  // namespace physics_test
