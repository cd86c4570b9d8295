/*
 * Runs one game from command line to exit status: it parses the options, seeds the random numbers,
 * sets the clock, picks a backend, opens the script if one is given, then builds a runtime and
 * loops over its frames. The static methods have no instance to work on, so they share one
 * AppState with Run. Quit only raises a flag there, which the loop reads between frames. The
 * status is 0 for a normal end, 1 when the script counted failures and 2 when the run could not
 * start.
 */
#include "engine/platform/Application.h"

#include <fstream>
#include <iostream>
#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/driver/CoreCommands.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/platform/EngineModules.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/scene/Runtime.h"
#include "engine/services/ServiceModules.h"

namespace engine {
namespace {

// Ends a headless run that has neither a script nor a frame count, as no window could be closed to
// stop it.
constexpr long long kHeadlessDefaultFrames = 600;

struct AppState {
    std::string dataPath;
    PlatformBackend* backend = nullptr;
    bool quit = false;
    int vibrations = 0;
};

AppState& app() {
    static AppState s;
    return s;
}

// Null means either no script or one that could not be opened; Run tells them apart by whether the
// option was empty. The driver commands get the script's folder: "tests/menu/run.txt" gives
// "tests/menu", and a bare "run.txt" gives ".".
std::unique_ptr<ScriptDriver> OpenScript(const std::string& script) {
    if (script.empty()) return nullptr;
    if (script == "-") {
        RegisterCoreDriverCommands(".");
        // The driver owns its stream; standard input is borrowed through a non-owning buffer.
        auto in = std::make_unique<std::istream>(std::cin.rdbuf());
        return std::make_unique<ScriptDriver>(std::move(in), "stdin");
    }
    auto file = std::make_unique<std::ifstream>(script);
    if (!*file) return nullptr;
    auto slash = script.find_last_of('/');
    RegisterCoreDriverCommands(slash == std::string::npos ? "." : script.substr(0, slash));
    return std::make_unique<ScriptDriver>(std::move(file), script);
}

}  // namespace

int Application::Run(int argc, const char* const* argv, const GameDefinition& game) {
    std::string error;
    auto parsed = ParseOptions(argc, argv, error);
    const std::string program = argc > 0 ? argv[0] : "tovrik";
    if (!parsed) {
        std::cerr << error << "\n" << OptionsHelp(program);
        return 2;
    }
    Options options = *parsed;
    if (options.help) {
        std::cout << OptionsHelp(program);
        return 0;
    }
    if (!options.logFile.empty() && !Log::SetFile(options.logFile))
        Log::Error("The log file {} could not be opened.", options.logFile);

    // Logged even when drawn at random, so that a run can be repeated by passing its seed as an
    // option.
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    Random::Seed(seed);
    Log::Trace("Random seed {}", seed);
    if (!options.now.empty()) {
        auto start = DateTime::ParseUtc(options.now);
        if (!start) {
            std::cerr << "--now takes an ISO-8601 UTC time, e.g. 2024-03-01T09:00:00Z\n";
            return 2;
        }
        DateTime::SetStart(start);
    }

    AppState& state = app();
    state.dataPath = options.dataDir.empty() ? DefaultDataFolder() : options.dataDir;
    if (auto made = CreateFolder(state.dataPath); !made.Ok())
        Log::Error("The data folder {} could not be made: {}", state.dataPath, made.error);

    std::unique_ptr<PlatformBackend> backend;
    if (!options.headless) backend = PlatformBackend::CreateSdl(options);
    if (!backend) {
        if (!options.headless) Log::Warning("Running headless.");
        // Set after a failed window as well, because the frame limit below depends on it.
        options.headless = true;
        backend = PlatformBackend::CreateNull(options);
    }
    state.backend = backend.get();
    // A quit asked for in an earlier run, or before this one, must not end the new loop.
    state.quit = false;

    auto driver = OpenScript(options.script);
    if (!options.script.empty() && !driver) {
        std::cerr << "The script " << options.script << " could not be opened.\n";
        return 2;
    }
    // Headless without a script gives 600 frames; with a script or a window the limit is -1, which
    // a frame count rising from 0 does not meet. An explicit count wins over both.
    long long frameLimit =
        options.frames.value_or(options.headless && !driver ? kHeadlessDefaultFrames : -1);

    int status = 0;
    {
        Runtime rt;
        DateTime::SetElapsedSource([] { return Time::realtimeSinceStartup(); });
        // Opened before the modules, the content and the first scene are set up, so that saved
        // preferences can be read from the start.
        rt.prefs() = PreferenceStore::Open(PathJoin(state.dataPath, "prefs.json"));
        AddEngineModules(rt, *backend);
        AddServiceModules(rt, state.dataPath);
        if (game.registerContent) game.registerContent(rt);
        backend->Poll();  // screen facts before the first scene is built
        const std::string first = options.scene.empty() ? game.firstScene : options.scene;
        if (!rt.scenes().LoadSceneNow(first)) {
            status = 2;
        } else {
            for (long long frame = 0; !state.quit && frame != frameLimit; ++frame) {
                PlatformEvents events = backend->Poll();
                // A quit event ends the loop before another frame, while Quit() called within a
                // frame lets that frame finish.
                if (events.quit) break;
                if (events.paused) rt.NotifyPause(*events.paused);
                // The script starts once the first scene has had its first frame, as a player
                // sees the scene only then: its start steps have run.
                if (driver && frame > 0) {
                    driver->BeforeFrame();
                    // A script that has just finished ends the run without a further frame.
                    if (driver->finished()) break;
                }
                rt.Frame(backend->NextFrameDelta());
            }
            // Reached from each way out of the loop, but not when the first scene failed to load.
            rt.NotifyQuit();
        }
        if (driver && driver->failures() > 0) status = 1;
        // After NotifyQuit, so that preferences changed while quitting are written too.
        rt.prefs().Flush();
        DateTime::SetElapsedSource({});
    }
    Input::Reset();
    state.backend = nullptr;
    return status;
}

// Before Run has set the path, the first call settles on the default folder without creating it.
// The reference is to the shared state, so its text changes when Run sets the path.
const std::string& Application::persistentDataPath() {
    AppState& s = app();
    if (s.dataPath.empty()) s.dataPath = DefaultDataFolder();
    return s.dataPath;
}

std::string Application::version() {
    return TOVRIK_VERSION;
}
bool Application::isHeadless() {
    return !app().backend || app().backend->headless();
}
void Application::Quit() {
    app().quit = true;
}

// Counted before the backend is asked, so the count rises with no backend too.
void Application::Vibrate() {
    ++app().vibrations;
    Log::Trace("Vibrate");
    if (app().backend) app().backend->Vibrate();
}

int Application::vibrationCount() {
    return app().vibrations;
}

void Application::StartTextInput() {
    if (app().backend) app().backend->StartTextInput();
}

void Application::StopTextInput() {
    if (app().backend) app().backend->StopTextInput();
}

}  // namespace engine
