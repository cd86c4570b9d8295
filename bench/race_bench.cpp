// The race's cost: (a) a whole 60 s race on the proving ground, simulated headless as the game
// runs it; (b) clone storms of 1,000 and 4,000 racing squares in a walled arena, one frame a
// fixed step; (c) the same storm's bodies stepped by bare Box2D in turns with (b), for the ratio
// of the two. Prints a summary and the process's peak memory.
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "bench/TimeInTurns.h"
#include "content/Content.h"
#include "content/race/RaceTemplates.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/scene/Runtime.h"
#include "game/race/GameManager.h"
#include "game/race/SquareController.h"

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

double Seconds(WallClock::time_point since) {
    return std::chrono::duration<double>(WallClock::now() - since).count();
}

struct Game {
    PlatformSettings settings;
    std::unique_ptr<PlatformBackend> backend = PlatformBackend::CreateNull(settings);
    Runtime rt;
    Game() {
        AddEngineModules(rt, *backend);
        content::RegisterGameContent(rt);
        backend->Poll();
    }
};

// (a) 60 s of frames of 1/60 s from the start; the race ends, is settled and then stands
// frozen behind its result.
void WholeRace(std::uint64_t seed) {
    Random::Seed(seed);
    Game game;
    game.rt.scenes().LoadSceneNow("Map01");
    game.rt.Frame(1.0 / 60.0);
    Tovrik::Core::GameManager::Instance()->StartRaceButtonPressed();
    const auto start = WallClock::now();
    int frames = 0;
    double settledAt = 0;
    for (; frames < 60 * 60; ++frames) {
        game.rt.Frame(1.0 / 60.0);
        if (settledAt == 0 && Time::timeScale() == 0) settledAt = Time::realtimeSinceStartup();
    }
    const double wall = Seconds(start);
    const double steps = Time::time() / engine::Clock::kFixedStep;
    std::printf("race seed=%llu settled_at=%.1fs wall_seconds=%.3f steps_per_second=%.0f\n",
                static_cast<unsigned long long>(seed), settledAt, wall, steps / wall);
}

// The bare world: the storm's walls and squares as Box2D bodies with the squares' own material
// (mass 1, frictionless, elastic, no rotation, continuous), placed and launched as they are.
class BareStorm {
public:
    BareStorm(float half, const std::vector<Tovrik::Entities::SquareController*>& squares)
        : world_({0, 0}) {
        Add({0, half}, {half, 0.5f}, b2_staticBody, {});
        Add({0, -half}, {half, 0.5f}, b2_staticBody, {});
        Add({half, 0}, {0.5f, half}, b2_staticBody, {});
        Add({-half, 0}, {0.5f, half}, b2_staticBody, {});
        for (auto* s : squares)
            Add(s->transform().position().xy(), {0.4f, 0.4f}, b2_dynamicBody,
                s->body()->velocity());
    }
    void Frame() {
        world_.Step(static_cast<float>(engine::Clock::kFixedStep), 8, 3);  // as the engine
    }

private:
    void Add(Vec2 at, Vec2 extent, b2BodyType type, Vec2 v) {
        b2BodyDef def;
        def.type = type;
        def.position.Set(at.x, at.y);
        def.linearVelocity.Set(v.x, v.y);
        def.fixedRotation = type == b2_dynamicBody;
        def.bullet = type == b2_dynamicBody;
        b2PolygonShape shape;
        shape.SetAsBox(extent.x, extent.y);
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1 / (4 * extent.x * extent.y);  // mass 1, as the square's body
        fixture.friction = 0;
        fixture.restitution = 1;
        world_.CreateBody(&def)->CreateFixture(&fixture);
    }
    b2World world_;
};

// (b) and (c): squares spread over a walled arena and launched; the engine's storm and the same
// bodies in a bare world then advance in turns, two frames at a time, so that both see the same
// load on a busy machine. The ratio is the median over the turns: fifty of them even in the
// shortest storm, so that a rerun gives the same median.
void CloneStorm(int count, int frames) {
    Random::Seed(3);
    Game game;
    game.rt.scenes().Register("Storm", [] {});
    game.rt.scenes().LoadSceneNow("Storm");
    const content::RaceTemplates& t = content::RaceTemplates::Get();
    const float half = std::sqrt(static_cast<float>(count)) * 1.6f / 2 + 2;
    auto wall = [&](Vec2 at, Vec2 size) {
        GameObject* w = Instantiate(t.wall, {at.x, at.y, 0}, 0);
        w->transform().SetLocalScale({size.x, size.y, 1});
    };
    wall({0, half}, {2 * half, 1});
    wall({0, -half}, {2 * half, 1});
    wall({half, 0}, {1, 2 * half});
    wall({-half, 0}, {1, 2 * half});
    std::vector<Tovrik::Entities::SquareController*> squares;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        const auto color = static_cast<Tovrik::Core::SquareColorType>(1 + i % 6);
        Vec3 at{-half + 1.5f + 1.6f * (i % side),
                -half + 1.5f + 1.6f * static_cast<float>(i / side)};
        squares.push_back(Instantiate(t.Square(color), at, 0)
                              ->GetComponent<Tovrik::Entities::SquareController>());
    }
    game.rt.Frame(0);  // start steps
    for (auto* s : squares) {
        s->Initialize();
        s->StartMoving();
    }
    BareStorm bare(half, squares);
    // One fixed step a frame, so every frame does the same work.
    const double step = engine::Clock::kFixedStep;
    auto engineFrame = [&] { game.rt.Frame(step); };
    auto bareFrame = [&] { bare.Frame(); };
    const int chunk = 2, turns = frames / chunk;
    const TurnTimes times = TimeInTurns(turns, chunk, engineFrame, bareFrame);
    const double perFrame = 1000.0 / (chunk * turns);
    std::printf("clone_storm squares=%d turns=%d frame_ms=%.3f raw_box2d_ms=%.3f ratio=%.3f\n",
                count, turns, times.firstSeconds * perFrame, times.secondSeconds * perFrame,
                times.medianRatio);
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // KiB on Linux
}

}  // namespace

// `race_bench storm SQUARES FRAMES` runs that one storm alone, for a profiler or for the peak
// memory of a long storm (12,000 frames: 200 s).
int main(int argc, char** argv) {
    Log::SetConsoleLevel(LogType::Error);  // the races' own lines would bury the figures
    if (argc == 4 && std::string_view(argv[1]) == "storm") {
        CloneStorm(std::atoi(argv[2]), std::atoi(argv[3]));
    } else {
        for (std::uint64_t seed : {1, 7, 11}) WholeRace(seed);
        CloneStorm(1000, 300);
        CloneStorm(4000, 100);
    }
    std::printf("peak_memory_mb=%.1f\n", PeakMemoryMb());
    return 0;
}
