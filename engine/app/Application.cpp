#include "engine/app/Application.h"

#include <fmt/format.h>

#include <fstream>
#include <future>
#include <iostream>
#include <random>
#include <variant>

#include "engine/app/EngineModules.h"
#include "engine/app/Options.h"
#include "engine/app/StartupPhases.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/driver/CoreCommands.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/platform/TerminationWatch.h"
#include "engine/scene/Runtime.h"
#include "engine/services/ServiceModules.h"

namespace engine {
namespace {

constexpr long long kHeadlessDefaultFrames = 600;

struct AppState {
    std::string version;
    bool quit = false;
};

AppState& app() {
    static PerRun<AppState> s;
    return *s;
}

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

// The run's machine services, forgotten however the run ends (its input and clock source go
// with its runtime).
struct RunServices {
    RunServices(PlatformBackend& backend, std::string dataFolder) {
        Device::Attach(backend, std::move(dataFolder));
    }
    ~RunServices() { Device::Detach(); }
    RunServices(const RunServices&) = delete;
    RunServices& operator=(const RunServices&) = delete;
};

// The command line as options, or the exit status that ends the run at once (help printed,
// a bad option reported).
std::variant<Options, int> ReadCommandLine(int argc, const char* const* argv,
                                           const GameDefinition& game) {
    std::string error;
    auto parsed = ParseOptions(argc, argv, error);
    const OptionsHelpFacts facts{argc > 0 ? argv[0] : game.name, game.dataFolder, game.firstScene};
    if (!parsed) {
        std::cerr << error << "\n" << OptionsHelp(facts);
        return 2;
    }
    if (parsed->help) {
        std::cout << OptionsHelp(facts);
        return 0;
    }
    return *parsed;
}

// The log file, the seed of all randomness and the UTC clock's start. False on a bad --now.
bool ApplyRunSettings(const Options& options) {
    if (!options.logFile.empty() && !Log::SetFile(options.logFile))
        Log::Error("The log file {} could not be opened.", options.logFile);
    const std::uint64_t seed = options.seed.value_or(std::random_device{}());
    Random::Seed(seed);
    Log::Trace("Random seed {}", seed);
    if (options.now.empty()) return true;
    auto start = DateTime::ParseUtc(options.now);
    if (!start) {
        std::cerr << "--now takes an ISO-8601 UTC time, e.g. 2024-03-01T09:00:00Z\n";
        return false;
    }
    DateTime::SetStart(start);
    return true;
}

// Makes the data folder when it is missing and removes what interrupted writes left in it.
void TidyDataFolder(const std::string& dataPath) {
    if (auto made = CreateFolder(dataPath); !made.Ok())
        Log::Error("The data folder {} could not be made: {}", dataPath, made.error);
    if (auto removed = RemoveUnfinishedWrites(dataPath); !removed.Ok())
        Log::Warning("Unfinished writes in {} could not all be removed: {}", dataPath,
                     removed.error);
    else if (removed.value > 0)
        Log::Info("Removed {} unfinished file(s) from {}", removed.value, dataPath);
}

// A window when one was asked for and can be opened, else the headless backend (and the
// options then say headless).
std::unique_ptr<PlatformBackend> OpenBackend(Options& options, const GameDefinition& game) {
    const PlatformSettings settings{game.title, options.screenWidth, options.screenHeight,
                                    options.safeArea};
    std::unique_ptr<PlatformBackend> backend;
    if (!options.headless) backend = PlatformBackend::CreateSdl(settings);
    if (!backend) {
        options.headless = true;
        backend = PlatformBackend::CreateNull(settings);
    }
    return backend;
}

// Fills the new runtime with the preferences, the engine's modules and the game's content, and
// builds the first scene. False when there is no such scene or it could not be built.
bool AssembleRuntime(Runtime& rt, PlatformBackend& backend, const std::string& dataPath,
                     const Options& options, const GameDefinition& game,
                     std::future<void>& prepared, StartupPhases& startup) {
    DateTime::SetElapsedSource([] { return Time::realtimeSinceStartup(); });
    rt.prefs() = PreferenceStore::Open(PathJoin(dataPath, "prefs.json"));
    startup.End("preferences");
    AddEngineModules(rt, backend);
    AddServiceModules(rt, dataPath);
    startup.End("modules");
    if (game.registerContent) game.registerContent(rt);
    startup.End("content");
    backend.Poll();  // screen facts before the first scene is built
    const std::string first = options.scene.empty() ? game.firstScene : options.scene;
    if (prepared.valid()) prepared.get();
    const bool known = rt.scenes().Has(first);
    if (!known) {
        std::cerr << fmt::format("There is no scene \"{}\". The scenes are: {}.\n", first,
                                 fmt::join(rt.scenes().Names(), ", "));
    }
    const bool loaded = known && rt.scenes().LoadSceneNow(first);
    startup.End("first scene");
    return loaded;
}

// Frames until a quit (the game's, a close request or a SIGTERM, looked for between fixed
// steps too), the end of the script or the frame limit (-1: none); then the quit notice.
void RunMainLoop(Runtime& rt, PlatformBackend& backend, ScriptDriver* driver, long long frameLimit,
                 StartupPhases& startup) {
    AppState& state = app();
    const auto stop = [&state, &backend] {
        return state.quit || TerminationWatch::Raised() || backend.QuitRequested();
    };
    for (long long frame = 0; !state.quit && frame != frameLimit; ++frame) {
        PlatformEvents events = backend.Poll();
        if (events.quit || TerminationWatch::Raised()) break;
        if (events.paused) rt.NotifyPause(*events.paused);
        // The script starts once the first scene has had its first frame, as a player sees the
        // scene only then: its start steps have run.
        if (driver && frame > 0) {
            driver->BeforeFrame();
            if (driver->finished()) break;
        }
        if (!rt.Frame(backend.NextFrameDelta(), stop)) break;
        if (frame == 0) {
            startup.End("first frame");
            Log::Info("Start-up: {}", startup.Summary());
        }
    }
    rt.NotifyQuit();
}

int RunGame(int argc, const char* const* argv, const GameDefinition& game) {
    StartupPhases startup;
    auto read = ReadCommandLine(argc, argv, game);
    if (const int* status = std::get_if<int>(&read)) return *status;
    Options options = std::get<Options>(read);
    if (!ApplyRunSettings(options)) return 2;

    std::future<void> prepared;
    if (game.prepare) prepared = std::async(std::launch::async, game.prepare);

    const std::string dataPath =
        options.dataDir.empty() ? DefaultDataFolder(game.dataFolder) : options.dataDir;
    TidyDataFolder(dataPath);
    std::unique_ptr<PlatformBackend> backend = OpenBackend(options, game);
    const RunServices services(*backend, dataPath);
    startup.End(options.headless ? "headless backend" : "window");
    app().version = game.version;
    app().quit = false;

    auto driver = OpenScript(options.script);
    if (!options.script.empty() && !driver) {
        std::cerr << "The script " << options.script << " could not be opened.\n";
        return 2;
    }
    const long long frameLimit =
        options.frames.value_or(options.headless && !driver ? kHeadlessDefaultFrames : -1);

    int status = 0;
    {
        const TerminationWatch termination;
        Runtime rt;
        if (AssembleRuntime(rt, *backend, dataPath, options, game, prepared, startup))
            RunMainLoop(rt, *backend, driver.get(), frameLimit, startup);
        else
            status = 2;
        if (driver && driver->failures() > 0) status = 1;
        rt.prefs().Flush();
    }
    return status;
}

}  // namespace

int Application::Run(int argc, const char* const* argv, const GameDefinition& game) {
    // A failure that escapes the game (a broken engine check, a builder that throws) ends the
    // run with its reason logged, never silently.
    int status = 2;
    try {
        status = RunGame(argc, argv, game);
    } catch (const std::exception& e) {
        Log::Error("Stopped by an unexpected failure: {}", e.what());
    } catch (...) {
        Log::Error("Stopped by an unexpected failure.");
    }
    Log::SetFile({});  // the run's --log file; a next run in this process writes its own
    return status;
}

const std::string& Application::version() {
    return app().version;
}

void Application::Quit() {
    app().quit = true;
}

}  // namespace engine
