// Engine physics against bare Box2D: the same N boxes bouncing in a walled arena without gravity,
// stepped through the engine (components, contact dispatch, transform write-back, the frame's
// phases) and through a plain b2World, alternately in one run. Both worlds get identical bodies
// and stay in step (the run checks that they end bit for bit in the same place). The last lines
// give engine time / raw time per N.
#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/TimeInTurns.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// What a game component does with contacts: counts the hard ones.
class ImpactCounter : public Component {
    ENGINE_COMPONENT(ImpactCounter)
public:
    int impacts = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (c.relativeVelocity.SqrLength() > 4) ++impacts;
    }
};

struct Box {
    Vec2 position, velocity;
};
struct Wall {
    Vec2 position, size;
};

struct Arena {
    std::vector<Box> boxes;
    std::vector<Wall> walls;
};

// Unit boxes on a loose grid, each launched on a diagonal at 8 units a second.
Arena MakeArena(int n) {
    Arena arena;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    const float spacing = 2.0f, half = side * spacing / 2 + 1;
    std::mt19937 random(42);
    std::uniform_int_distribution<int> diagonal(0, 3);
    for (int i = 0; i < n; ++i) {
        const float angle = (90.0f * diagonal(random) + 45.0f) * kDeg2Rad;
        arena.boxes.push_back({{-half + 1 + spacing * (i % side) + 0.5f,
                                -half + 1 + spacing * static_cast<float>(i / side) + 0.5f},
                               Vec2{std::cos(angle), std::sin(angle)} * 8});
    }
    const float length = 2 * half + 2;
    arena.walls = {{{0, half + 0.5f}, {length, 1}},
                   {{0, -half - 0.5f}, {length, 1}},
                   {{half + 0.5f, 0}, {1, length}},
                   {{-half - 0.5f, 0}, {1, length}}};
    return arena;
}

class EngineArena {
public:
    explicit EngineArena(const Arena& arena) {
        rt_.AddModule(std::make_unique<PhysicsWorld>()).SetGravity({0, 0});
        for (const Wall& w : arena.walls) {
            auto* go = GameObject::Create("Wall");
            go->transform().SetPosition({w.position.x, w.position.y, 0});
            Material(go->AddComponent<BoxCollider2D>())->SetSize(w.size);
        }
        for (const Box& b : arena.boxes) {
            auto* go = GameObject::Create("Box");
            go->transform().SetPosition({b.position.x, b.position.y, 0});
            // Body first, so that Box2D sees the same calls in the same order as below.
            go->AddComponent<Rigidbody2D>()->SetVelocity(b.velocity);
            Material(go->AddComponent<BoxCollider2D>());
            go->AddComponent<ImpactCounter>();
            boxes_.push_back(&go->transform());
        }
    }
    void Step() { rt_.Frame(engine::Clock::kFixedStep); }
    Vec2 Position(std::size_t i) const { return boxes_[i]->position().xy(); }

private:
    static BoxCollider2D* Material(BoxCollider2D* box) {
        box->SetFriction(0);
        box->SetBounciness(1);
        return box;
    }
    Runtime rt_;
    std::vector<Transform*> boxes_;
};

// The same bodies as the engine makes them: defaults of a new body and collider.
class RawArena {
public:
    explicit RawArena(const Arena& arena) : world_({0, 0}) {
        for (const Wall& w : arena.walls) Add(b2_staticBody, w.position, {}, w.size);
        for (const Box& b : arena.boxes)
            boxes_.push_back(Add(b2_dynamicBody, b.position, b.velocity, {1, 1}));
    }
    void Step() { world_.Step(0.02f, 8, 3); }
    Vec2 Position(std::size_t i) const {
        return {boxes_[i]->GetPosition().x, boxes_[i]->GetPosition().y};
    }

private:
    b2Body* Add(b2BodyType type, Vec2 at, Vec2 velocity, Vec2 size) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.linearVelocity.Set(velocity.x, velocity.y);
        def.angularDamping = 0.05f;
        b2Body* body = world_.CreateBody(&def);
        b2PolygonShape shape;
        shape.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;  // a unit box: mass 1, as the engine sets it
        fixture.friction = 0;
        fixture.restitution = 1;
        body->CreateFixture(&fixture);
        return body;
    }
    b2World world_;
    std::vector<b2Body*> boxes_;
};

// The median over rounds of engine time / raw time for the same stretch of the simulation, so
// that a burst of noise in one round does not move the result.
double Measure(int n) {
    const Arena arena = MakeArena(n);
    EngineArena engineArena(arena);
    RawArena raw(arena);
    const int chunk = 10, rounds = n <= 100 ? 200 : n <= 1000 ? 60 : 16;
    auto engineStep = [&] { engineArena.Step(); };
    auto rawStep = [&] { raw.Step(); };
    TimeInTurns(1, chunk, engineStep, rawStep);  // warm-up
    const TurnTimes times = TimeInTurns(rounds, chunk, engineStep, rawStep);
    int drifted = 0;
    for (std::size_t i = 0; i < arena.boxes.size(); ++i)
        if (engineArena.Position(i) != raw.Position(i)) ++drifted;
    const int steps = chunk * rounds;
    std::printf("N=%d steps=%d engine=%.3f ms/step raw=%.3f ms/step boxes off the raw track=%d\n",
                n, steps, times.firstSeconds / steps * 1e3, times.secondSeconds / steps * 1e3,
                drifted);
    return times.medianRatio;
}

}  // namespace

// Usage: physics_overhead [N ...] (default 100 1000 5000)
int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100, 1000, 5000};
    std::vector<std::pair<int, double>> ratios;
    for (int n : sizes) ratios.emplace_back(n, Measure(n));
    for (auto [n, ratio] : ratios) std::printf("physics_overhead N=%d ratio=%.2f\n", n, ratio);
}
