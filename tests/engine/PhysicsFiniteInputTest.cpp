// Every call that hands a number to Box2D or to a collider's shape refuses a NaN or an infinity
// with an error line at the call, and the body stays where a finite world left it.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "tests/engine/PhysicsTestSupport.h"
#include "tests/support/LogCapture.h"

namespace physics_test {
namespace {

// One row of the table: which function must name itself in the error, and a call that feeds it the
// bad number. Functions with several arguments or modes take several rows under the same place.
struct Call {
    const char* place;  // the function named in the error line
    std::function<void(GameObject&, float)> make;
};

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

class PhysicsFiniteInputTest : public PhysicsTest {};

// Runs each row with NaN and both infinities on a fresh moving box, then checks for one error line
// and a body whose state is still finite.
TEST_F(PhysicsFiniteInputTest, NaNAndInfinityAreRefusedAtTheCall) {
    // The components are looked up inside each call, since every case creates a new object and a
    // stored pointer would outlive its owner.
    const auto body = [](GameObject& go) { return go.GetComponent<Rigidbody2D>(); };
    const auto box = [](GameObject& go) { return go.GetComponent<BoxCollider2D>(); };
    const std::vector<Call> calls{
        {"SetVelocity",
         [&](GameObject& go, float x) {
             body(go)->SetVelocity({x, 1});
         }},
        {"SetAngularVelocity", [&](GameObject& go, float x) { body(go)->SetAngularVelocity(x); }},
        {"AddForce",
         [&](GameObject& go, float x) {
             // The bad value goes into y here and into x in the impulse row, so between them the
             // two rows cover both components and both force modes.
             body(go)->AddForce({1, x});
         }},
        {"AddForce",
         [&](GameObject& go, float x) {
             body(go)->AddForce({x, 0}, ForceMode2D::Impulse);
         }},
        {"AddTorque", [&](GameObject& go, float x) { body(go)->AddTorque(x); }},
        {"SetMass", [&](GameObject& go, float x) { body(go)->SetMass(x); }},
        {"SetLinearDamping", [&](GameObject& go, float x) { body(go)->SetLinearDamping(x); }},
        {"SetAngularDamping", [&](GameObject& go, float x) { body(go)->SetAngularDamping(x); }},
        {"SetGravityScale", [&](GameObject& go, float x) { body(go)->SetGravityScale(x); }},
        {"MovePosition",
         [&](GameObject& go, float x) {
             body(go)->MovePosition({x, 0});
         }},
        {"SetSize",
         [&](GameObject& go, float x) {
             box(go)->SetSize({1, x});
         }},
        {"SetOffset",
         [&](GameObject& go, float x) {
             box(go)->SetOffset({x, 0});
         }},
        {"SetFriction", [&](GameObject& go, float x) { box(go)->SetFriction(x); }},
        {"SetBounciness", [&](GameObject& go, float x) { box(go)->SetBounciness(x); }},
        {"SetRadius",
         [](GameObject& go, float x) { go.AddComponent<CircleCollider2D>()->SetRadius(x); }},
        {"SetPosition",
         [](GameObject& go, float x) {
             go.transform().SetPosition({x, 0, 0});
         }},
        {"SetLocalPosition",
         [](GameObject& go, float x) {
             go.transform().SetLocalPosition({0, x, 0});
         }},
        {"SetRotation", [](GameObject& go, float x) { go.transform().SetRotation(x); }},
        {"SetLocalRotation", [](GameObject& go, float x) { go.transform().SetLocalRotation(x); }},
        {"SetLocalScale",
         [](GameObject& go, float x) {
             go.transform().SetLocalScale({x, 1, 1});
         }},
        {"SetPositionAndRotation",
         [](GameObject& go, float x) {
             // The position is finite, so only a check of the angle itself can refuse this call.
             go.transform().SetPositionAndRotation({0, 0, 0}, x);
         }},
        {"RaycastAll",
         [](GameObject&, float x) {
             Physics2D::RaycastAll({x, 0}, {1, 0});
         }},
        {"RaycastAll",
         [](GameObject&, float x) {
             Physics2D::RaycastAll({0, 0}, {x, 0});
         }},
        {"BoxCast",
         [](GameObject&, float x) {
             Physics2D::BoxCast({0, 0}, {1, x}, 0, {1, 0}, 1);
         }},
        {"BoxCast",
         [](GameObject&, float x) {
             Physics2D::BoxCast({0, 0}, {1, 1}, x, {1, 0}, 1);
         }},
        {"OverlapCircleAll",
         [](GameObject&, float x) {
             Physics2D::OverlapCircleAll({0, 0}, x);
         }},
        {"OverlapPoint",
         [](GameObject&, float x) {
             Physics2D::OverlapPoint({0, x});
         }},
    };
    // NaN compares false with everything, so a plain range test such as x < 0 lets it through; the
    // infinities need a check on each side.
    for (const float bad :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        for (const Call& call : calls) {
            SCOPED_TRACE(std::string(call.place) + " with " + std::to_string(bad));
            GameObject* go = Mover("Square", {0, 0}, {1, 0});
            // A step with finite values comes first, so the bad call meets a body that is already
            // moving.
            Step();
            // Capture starts after the first step, so the count below covers just the call and the
            // step that follows it.
            tests::LogCapture log;
            call.make(*go, bad);
            // Stepping again would carry a stored bad value into position and velocity, and would
            // show a second error if the refusal came late as well.
            Step();
            const std::vector<std::string> errors = log.Of(LogType::Error);
            // This must be fatal, because errors[0] is read next.
            ASSERT_EQ(errors.size(), 1u);
            // The leading "::" and the closing "(" make the match exact: "::SetPosition(" is not
            // satisfied by SetLocalPosition or SetPositionAndRotation.
            EXPECT_NE(errors[0].find(std::string("::") + call.place + "("), std::string::npos)
                << errors[0];
            EXPECT_NE(errors[0].find("not a"), std::string::npos) << errors[0];
            Rigidbody2D& rb = *go->GetComponent<Rigidbody2D>();
            EXPECT_TRUE(Finite(rb.position()) && Finite(rb.velocity()));
            EXPECT_TRUE(std::isfinite(rb.angularVelocity()) &&
                        std::isfinite(go->transform().rotation()));
            // Every mover starts at the origin, so one left over would overlap the next and push
            // it.
            DestroyImmediate(go);
        }
    }
}

// Only a NaN is refused as a ray's length: an endless ray is the default.
TEST_F(PhysicsFiniteInputTest, AnEndlessRayStillMeetsWhatLiesAhead) {
    // The wall is 1 wide and centred at x = 5, so the ray meets its face at 4.5.
    Wall("Wall", {5, 0});
    Step();
    // kInfinity goes in as the length; the rows above put their bad values into the origin and the
    // direction only.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::kInfinity).size(), 1u);
}

}  // namespace
}  // namespace physics_test
