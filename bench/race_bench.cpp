// The race's cost: (a) a whole 60 s race on the proving ground, simulated headless as the game
// runs it; (b) a clone storm of 1,000 racing squares in a walled arena, one frame a fixed step;
// (c) the same storm's bodies stepped by bare Box2D, for the ratio of the two. Prints a summary
// and the process's peak memory. `race_bench storm SECONDS` runs only the storm, that long in game
// time, for the peak memory of a long storm.
#include <box2d/box2d.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "content/Content.h"
#include "content/race/RaceTemplates.h"
#include "engine/app/EngineModules.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameManager.h"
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

// (b) and (c): squares spread over a walled arena, launched, then stepped.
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
    // One fixed step a frame, so every frame does the same work.
    const double step = engine::Clock::kFixedStep;
    const auto start = WallClock::now();
    for (int i = 0; i < frames; ++i) game.rt.Frame(step);
    const double engineMs = Seconds(start) * 1000 / frames;

    // The same bodies in a bare world.
    b2World world({0, 0});
    auto body = [&](Vec2 at, Vec2 extent, b2BodyType type, Vec2 v) {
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
        fixture.density = 1;
        world.CreateBody(&def)->CreateFixture(&fixture);
    };
    body({0, half}, {half, 0.5f}, b2_staticBody, {});
    body({0, -half}, {half, 0.5f}, b2_staticBody, {});
    body({half, 0}, {0.5f, half}, b2_staticBody, {});
    body({-half, 0}, {0.5f, half}, b2_staticBody, {});
    for (auto* s : squares)
        if (s->isActiveAndEnabled())
            body(s->transform().position().xy(), {0.4f, 0.4f}, b2_dynamicBody,
                 s->body()->velocity());
    const auto rawStart = WallClock::now();
    for (int i = 0; i < frames; ++i)
        world.Step(static_cast<float>(engine::Clock::kFixedStep), 8, 3);
    const double rawMs = Seconds(rawStart) * 1000 / frames;
    std::printf("clone_storm squares=%d frame_ms=%.3f raw_box2d_ms=%.3f ratio=%.2f\n", count,
                engineMs, rawMs, engineMs / rawMs);
}

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // KiB on Linux
}

}  // namespace

int main(int argc, char** argv) {
    Log::SetConsoleLevel(LogType::Error);  // the races' own lines would bury the figures
    if (argc == 3 && std::string_view(argv[1]) == "storm") {
        const double seconds = std::atof(argv[2]);
        CloneStorm(1000, static_cast<int>(std::lround(seconds / engine::Clock::kFixedStep)));
    } else {
        for (std::uint64_t seed : {1, 7, 11}) WholeRace(seed);
        CloneStorm(1000, 300);
    }
    std::printf("peak_memory_mb=%.1f\n", PeakMemoryMb());
    return 0;
}
