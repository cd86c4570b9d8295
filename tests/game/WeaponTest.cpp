/*
 * Covers picking up, using and dropping the knife and the gun, and the life of a bullet. An item's
 * trigger offers it to a moving square, which holds one at a time; a knife falls at its first
 * kill, while a gun fires a single bullet and is dropped when that bullet ends. Some tests call
 * the trigger and collision handlers directly, which fixes the contact and the order of events
 * exactly, and others run frames so that aiming, flight and delays play out in time. Items are
 * often placed at (9, 9) so that none is picked up by accident before the test hands it over.
 */
#include "engine/physics/CircleCollider2D.h"
#include "game/race/BulletController.h"
#include "game/race/GunController.h"
#include "game/race/KnifeController.h"
#include "tests/game/RaceFixture.h"
#include "tests/support/LogCapture.h"

namespace race_test {
namespace {

using engine::LogType;
using Tovrik::Entities::BulletController;
using Tovrik::Entities::GunController;
using Tovrik::Entities::KnifeController;
using State = SquareController::State;
using GunStep = SquareController::GunStep;

// StillRacer() gives squares in the Move state and Square() idle ones, the difference that decides
// who may carry, kill or be killed.
class WeaponTest : public RaceFixture {
protected:
    // The bullet as content makes it: a sensor on a dynamic body without gravity.
    const engine::Template& bullet = MakeTemplate("Bullet", [](GameObject& root) {
        // Nothing here makes the collider a trigger. The bullet test further down checks that it
        // is one after Init().
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
        root.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
        root.AddComponent<BulletController>();
    });

    GunController* Gun(Vec2 at) {
        GameObject* go = GameObject::Create("Gun");
        go->transform().SetPosition({at, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.3f});
        return go->AddComponent<GunController>();
    }
    KnifeController* Knife(Vec2 at) {
        GameObject* go = GameObject::Create("Knife");
        go->transform().SetPosition({at, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.6f});
        return go->AddComponent<KnifeController>();
    }
    // Without a bullet template a square can carry a gun but not fire it, so tests that need a
    // real shot start here.
    SquareController* Shooter(Vec2 at) {
        SquareController* square = StillRacer("Shooter", at);
        square->bulletPrefab = &bullet;
        return square;
    }
    static engine::Collider2D& ColliderOf(SquareController* square) {
        return *square->GetComponent<engine::Collider2D>();
    }
};

TEST_F(WeaponTest, ASquareCarriesOneItemAndOnlyWhileMoving) {
    SquareController* idle = Square("Idle", {0, 0});
    SquareController* racer = StillRacer("Racer", {0, 3});
    GunController* gun = Gun({5, 0});
    KnifeController* knife = Knife({-5, 0});

    // Called directly with no frame stepped, so the square's state alone decides and not physics.
    gun->OnTriggerEnter2D(ColliderOf(idle));
    EXPECT_EQ(gun->Owner(), nullptr);

    knife->OnTriggerEnter2D(ColliderOf(racer));
    EXPECT_EQ(racer->HeldKnife(), knife);
    EXPECT_EQ(knife->transform().parent(), &racer->transform());
    // The knife becomes a child of its carrier, so these are local values: half a unit above the
    // centre, tilted by 45 degrees. Its collider goes off as well, or other squares could still
    // touch it while it is carried.
    EXPECT_EQ(knife->transform().localPosition(), (engine::Vec3{0, 0.5f, 0}));
    EXPECT_FLOAT_EQ(knife->transform().localRotation(), 45);
    EXPECT_FALSE(knife->GetComponent<engine::Collider2D>()->enabled());

    gun->OnTriggerEnter2D(ColliderOf(racer));  // hands full: the gun stays pickable
    EXPECT_EQ(racer->HeldGun(), nullptr);
    EXPECT_EQ(gun->Owner(), nullptr);
    EXPECT_TRUE(gun->CanPick());
    // A null item is refused even though this square could not have taken a real one either.
    EXPECT_FALSE(racer->PickupItem(nullptr));
}

TEST_F(WeaponTest, KnifeKillsOnceWithoutBouncingAndFallsAtTheContact) {
    SquareController* holder = StillRacer("Holder", {0, 0});
    SquareController* victim = StillRacer("Victim", {1, 0});
    SquareController* idle = Square("Idle", {-1, 0});
    KnifeController* knife = Knife({9, 9});
    ASSERT_TRUE(holder->PickupItem(knife));
    holder->body()->SetVelocity({3, 3});
    holder->Update();

    // A square that is not moving is not killed; the holder keeps the knife and bounces.
    holder->OnCollisionEnter2D(Contact(idle->gameObject(), {1, 0}, {}, {-0.5f, 0}));
    // Touching an idle square uses up nothing: the knife stays in hand for the next contact, and
    // the holder's x velocity turns from 3 to negative as in any bounce.
    EXPECT_EQ(idle->CurrentState(), State::Idle);
    EXPECT_EQ(holder->HeldKnife(), knife);
    EXPECT_LT(holder->body()->velocity().x, 0);

    holder->body()->SetVelocity({3, 3});
    holder->OnCollisionEnter2D(Contact(victim->gameObject(), {-1, 0}, {}, {0.5f, 0.2f}));
    EXPECT_EQ(victim->CurrentState(), State::Dead);
    EXPECT_EQ(holder->HeldKnife(), nullptr);
    // Exact equality is meant: the kill must not touch the velocity at all.
    EXPECT_EQ(holder->body()->velocity(), (Vec2{3, 3}));  // no bounce off the victim
    EXPECT_EQ(knife->transform().parent(), nullptr);
    // The knife lands at the contact point passed in above, not at the holder or the victim, and
    // loses the tilt it had while carried.
    EXPECT_EQ(knife->transform().position(), (engine::Vec3{0.5f, 0.2f, 0}));
    EXPECT_FLOAT_EQ(knife->transform().rotation(), 0);

    // Once per pickup: the next moving square it meets only gets a bounce.
    SquareController* next = StillRacer("Next", {0, 1});
    // The holder has no knife now, so a contact that would have killed a moment ago only turns its
    // y velocity round.
    holder->OnCollisionEnter2D(Contact(next->gameObject(), {0, -1}, {}, {0, 0.5f}));
    EXPECT_EQ(next->CurrentState(), State::Move);
    EXPECT_LT(holder->body()->velocity().y, 0);

    // Dropped: not pickable for its delay, then by anyone.
    knife->OnTriggerEnter2D(ColliderOf(holder));
    EXPECT_EQ(holder->HeldKnife(), nullptr);
    // The checks at 0.4 s and 0.6 s bracket the delay. After it the collider is on again, which a
    // trigger needs in order to fire.
    Seconds(0.4);
    EXPECT_FALSE(knife->CanBePickedUp());
    Seconds(0.2);
    EXPECT_TRUE(knife->CanBePickedUp());
    EXPECT_TRUE(knife->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(WeaponTest, GunFiresOnceAfterClearSightAndItsBulletLivesThreeSeconds) {
    SquareController* shooter = Shooter({0, 0});
    // At speed 6 for three seconds a bullet covers 18 units, so a target 30 away is in sight but
    // cannot be hit. The bullet has to end by age.
    SquareController* target = StillRacer("Target", {30, 0});  // beyond the bullet's reach
    GunController* gun = Gun({9, 9});
    ASSERT_TRUE(shooter->PickupItem(gun));
    EXPECT_EQ(shooter->gunStep, GunStep::Aiming);

    // A step is 0.02 s, so 17 steps make 0.34 s and the 18th 0.36 s. The shot has to fall on
    // exactly that step.
    Step(17);  // 0.34 s
    EXPECT_EQ(Live<BulletController>(), 0);
    EXPECT_FLOAT_EQ(gun->transform().rotation(), 0);  // turned towards the target
    Step();  // 0.36 s: the summed frame times reached the aim time
    ASSERT_EQ(Live<BulletController>(), 1);
    EXPECT_EQ(shooter->gunStep, GunStep::Cooldown);
    BulletController* shot = engine::FindObjectOfType<BulletController>();
    EXPECT_NEAR(shot->Direction().x, 1, 1e-5);
    EXPECT_EQ(shot->Speed(), 6);

    Seconds(2.8);  // 2.8 s of flight; the cooldown ended, yet the gun never aims again
    EXPECT_EQ(Live<BulletController>(), 1);
    // The target is still in plain sight, so a gun that could fire twice would be aiming again by
    // now.
    EXPECT_EQ(shooter->gunStep, GunStep::None);
    EXPECT_EQ(shooter->HeldGun(), gun);

    shooter->transform().SetPosition({0, 4, 0});  // the gun drops where the muzzle is then
    // 3.1 s after the shot, past the bullet's lifetime. Its end is what makes the shooter let go
    // of the gun.
    Seconds(0.3);
    EXPECT_EQ(Live<BulletController>(), 0);
    EXPECT_EQ(shooter->HeldGun(), nullptr);
    EXPECT_EQ(gun->Owner(), nullptr);
    // The muzzle sits 0.3 to the right of the shooter, who has moved to (0, 4) since firing. A
    // position remembered from the shot would give y = 0.
    EXPECT_EQ(gun->transform().position(), (engine::Vec3{0.3f, 4, 0}));
    EXPECT_EQ(target->CurrentState(), State::Move);

    // Not even its last carrier may take it back within the re-pick delay.
    gun->OnTriggerEnter2D(ColliderOf(shooter));
    EXPECT_EQ(shooter->HeldGun(), nullptr);
    Seconds(0.52);
    gun->OnTriggerEnter2D(ColliderOf(shooter));
    EXPECT_EQ(shooter->HeldGun(), gun);
}

TEST_F(WeaponTest, OnlyObstaclesHoldTheShotAndTheBulletEndsAtWhatItMeets) {
    struct Case {
        const char* between;
        bool fired;
        bool targetDies;
    };
    // A wall does not stop the shooter from firing, but the bullet ends there and the target
    // lives. An obstacle blocks the line of sight, so no shot is fired and the gun stays in hand.
    for (Case c :
         {Case{"Nothing", true, true}, Case{"Wall", true, false}, Case{"Obstacle", false, false}}) {
        SCOPED_TRACE(c.between);
        // A fresh runtime for each case, so squares and bullets of the previous one cannot
        // interfere. Its physics world has to be added before the objects below are created.
        engine::Runtime local;
        local.AddModule(std::make_unique<engine::PhysicsWorld>());
        if (std::string(c.between) != "Nothing") Block(c.between, {3, 0}, {0.5f, 4}, c.between);
        SquareController* shooter = Shooter({0, 0});
        SquareController* target = StillRacer("Target", {6, 0});
        GunController* gun = Gun({9, 9});
        ASSERT_TRUE(shooter->PickupItem(gun));
        int shots = 0;
        // Aiming takes 0.36 s and six units at speed 6 one more second, so 2 s leave room for the
        // hit and the drop.
        for (int i = 0; i < 100; ++i) {  // 2 s
            local.Frame(kStep);
            // Records whether a cooldown was ever seen; it stops at 1 and does not count shots.
            if (shooter->gunStep == GunStep::Cooldown && shots == 0) ++shots;
        }
        EXPECT_EQ(shots == 1, c.fired);
        EXPECT_EQ(target->CurrentState() == State::Dead, c.targetDies);
        EXPECT_EQ(Live<BulletController>(), 0);
        EXPECT_EQ(shooter->HeldGun() == nullptr, c.fired);  // the ended bullet dropped the gun
    }
}

TEST_F(WeaponTest, BulletIsSpentAtItsFirstKillAndPassesItsShooterAndIdleSquares) {
    // This shooter has no bullet template, so it fires nothing of its own and the bullet created
    // below is the only one.
    SquareController* shooter = StillRacer("Shooter", {0, 0});
    SquareController* first = StillRacer("First", {4, 0});
    SquareController* second = StillRacer("Second", {4, 0.5f});
    SquareController* idle = Square("Idle", {2, 0});
    GunController* gun = Gun({9, 9});
    // The gun has to be in hand, because the test also checks that the spent bullet makes its
    // shooter drop it.
    ASSERT_TRUE(shooter->PickupItem(gun));
    auto* shot = engine::Instantiate(bullet, {1, 0, 0}, 0)->GetComponent<BulletController>();
    shot->Init({2, 0}, 6, gun, shooter, "Wall", "Obstacle", "Square");

    shot->OnTriggerEnter2D(ColliderOf(shooter));
    shot->OnTriggerEnter2D(ColliderOf(idle));
    // Neither the shooter nor an idle square stops the bullet, so it is still there for the hit
    // that follows.
    EXPECT_FALSE(shot->gameObject().IsMarkedForDestroy());
    shot->OnTriggerEnter2D(ColliderOf(first));
    // Destruction waits until later, so physics can still report a second contact to a bullet that
    // is already spent. It has to ignore it, or one shot would kill two squares.
    shot->OnTriggerEnter2D(ColliderOf(second));  // later in the same dispatch
    EXPECT_EQ(first->CurrentState(), State::Dead);
    EXPECT_EQ(second->CurrentState(), State::Move);
    EXPECT_EQ(shooter->CurrentState(), State::Move);
    EXPECT_EQ(idle->CurrentState(), State::Idle);
    EXPECT_TRUE(shot->gameObject().IsMarkedForDestroy());
    EXPECT_EQ(shooter->HeldGun(), nullptr);
    EXPECT_TRUE(shot->GetComponent<engine::Collider2D>()->isTrigger());
}

TEST_F(WeaponTest, ABulletTemplateWithoutControllerOrColliderFiresNothing) {
    tests::LogCapture capture;
    const auto& noController = MakeTemplate(
        "Bare", [](GameObject& root) { root.AddComponent<engine::CircleCollider2D>(); });
    const auto& noCollider =
        MakeTemplate("Ghost", [](GameObject& root) { root.AddComponent<BulletController>(); });
    // The cast gives the null entry the same type as the other two; with a bare nullptr the list's
    // type could not be deduced.
    for (const engine::Template* t :
         {&noController, &noCollider, static_cast<const engine::Template*>(nullptr)}) {
        SquareController* shooter = Shooter({0, 0});
        GunController* gun = Gun({9, 9});
        ASSERT_TRUE(shooter->PickupItem(gun));
        shooter->bulletPrefab = t;
        const auto before = rt.scenes().active().ObjectCount();
        shooter->Shoot({1, 0}, {0.3f, 0});
        // Counted right after the call, with no step between, so a bullet created and then given
        // up would still be noticed.
        EXPECT_EQ(rt.scenes().active().ObjectCount(), before);
        // With no bullet there is nothing whose end would drop the gun, so it stays with the
        // shooter.
        EXPECT_EQ(shooter->HeldGun(), gun);
    }
    // All three faulty templates, the null one included, end in the same message, logged once per
    // attempt.
    EXPECT_EQ(CountLogged(LogType::Error, "needs a BulletController and a collider"), 3);
    EXPECT_EQ(capture.Of(engine::LogType::Error),
              (std::vector<std::string>{
                  "[Shooter] The bullet template needs a BulletController and a collider.",
                  "[Shooter] The bullet template needs a BulletController and a collider.",
                  "[Shooter] The bullet template needs a BulletController and a collider."}));
}

}  // namespace
}  // namespace race_test
