/*
 * Runs the race as a state machine: WaitingToStart, Racing, Paused and Finished. The start button
 * fills _activeSquares from the scene, raises OnActualRaceStart and launches the squares. Deaths
 * shrink the list: one square left starts a countdown, none left ends the race without a winner.
 * The countdown's callback or a square at the goal names the winner, and HandleRaceEnd then starts
 * a real-time wait before the bets are settled and the panel is shown. A new race needs
 * ResetGameStateForNewRace first, as the start is refused in every state but WaitingToStart.
 */
#include "game/race/GameManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/core/MapData.h"
#include "game/race/BettingManager.h"
#include "game/race/CountdownBarUI.h"
#include "game/race/RaceRandom.h"
#include "game/race/RaceResultPanel.h"
#include "game/race/SquareController.h"

namespace Tovrik::Core {

using engine::Log;
using engine::Screen;
using engine::SleepTimeout;
using engine::Time;

namespace {

// Casts each component, so a class derived from RaceResultPanel is found too. Children are not
// searched; null means the root has none.
RaceResultPanel* ResultPanelOn(const engine::GameObject& root) {
    for (const auto& component : root.components())
        if (auto* panel = dynamic_cast<RaceResultPanel*>(component.get())) return panel;
    return nullptr;
}

}  // namespace

void GameManager::Awake() {
    // A manager that fails to claim the instance publishes no actions, so a button press cannot
    // reach two managers.
    if (!ClaimInstance(*this)) return;
    PublishAction("StartRaceButtonPressed", [this] { StartRaceButtonPressed(); });
    PublishAction("PauseGame", [this] { PauseGame(); });
    PublishAction("ResumeGame", [this] { ResumeGame(); });
    PublishAction("ResetGameStateForNewRace", [this] { ResetGameStateForNewRace(); });
}

void GameManager::Start() {
    // The same rule for the reset: a manager that is not the instance must not touch the time
    // scale or the bets.
    if (Instance() == this) ResetGameStateForNewRace();
}

bool GameManager::Lists(const SquareController* square) const {
    return std::any_of(_activeSquares.begin(), _activeSquares.end(),
                       [square](const auto& listed) { return listed.Get() == square; });
}

void GameManager::StartRaceButtonPressed() {
    Log::Trace(
        "[GameManager DEBUG] StartRaceButtonPressed: Time.timeScale = {}, realtimeSinceStartup = "
        "{}, CurrentGameState = {}",
        Time::timeScale(), Time::realtimeSinceStartup(), _currentGameState);
    if (_currentGameState != GameState::WaitingToStart) {
        Log::Warning(
            "[GameManager DEBUG] StartRaceButtonPressed called but game state is {}, not "
            "WaitingToStart. Race not started.",
            _currentGameState);
        return;
    }
    Time::SetTimeScale(1);
    SpawnAndSetupSquares();
    // SpawnAndSetupSquares has already set the state to Finished here, so further presses are
    // refused until a reset.
    if (_activeSquares.empty()) return;

    // Set before the event and the launch, because SquareDied and PlayerReachedGoal decide the
    // race only while Racing; a square lost during the launch would otherwise not count.
    _currentGameState = GameState::Racing;
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // A race is a function of its seed, map and stakes: neither what the screens drew before
    // nor the frame at which the start came may change it.
    RestartRaceRandom();
    Time::RestartFixedStepPhase();
    OnActualRaceStart.Raise();
    LaunchSquares();
}

// Rebuilds the list from the scene, dropping whatever was registered before the start. Three
// squares of which one is inactive give a list of two; if all three are inactive, the list is
// empty and the race is marked Finished, just as when none is found.
void GameManager::SpawnAndSetupSquares() {
    _activeSquares.clear();
    const auto found = engine::FindObjectsOfType<SquareController>();
    for (SquareController* square : found) {
        if (!square->gameObject().activeInHierarchy()) continue;
        square->Initialize();
        _activeSquares.emplace_back(square);
        Log::Trace("[GameManager] Found and initialized Square: {} (Color: {})",
                   square->gameObject().name(), square->squareColor);
    }
    if (found.empty()) {
        Log::Warning(
            "[GameManager] No SquareControllers found in the current scene. Race cannot start "
            "properly.");
        _currentGameState = GameState::Finished;
    } else if (_activeSquares.empty()) {
        Log::Warning(
            "[GameManager] No active SquareControllers were found and initialized. Race cannot "
            "start.");
        _currentGameState = GameState::Finished;
    }
}

void GameManager::LaunchSquares() {
    Log::Trace("[GameManager] Launching all active squares found in scene.");
    // Walks a copy, since a square that dies or registers another while starting would change
    // _activeSquares and invalidate the loop's iterators.
    for (const auto& square : std::vector(_activeSquares))
        if (square) square->StartMoving();
}

// Takes the square off the list, then decides what the new count means for the race. The pointer
// must not be null, as its name is read at once. A square that is not listed only draws a warning,
// and the count is still examined.
void GameManager::SquareDied(SquareController* deadSquare) {
    Log::Trace("[GameManager LOG] SquareDied called for {}. Active squares before: {}",
               deadSquare->squareName, _activeSquares.size());
    if (Lists(deadSquare)) {
        std::erase_if(_activeSquares,
                      [deadSquare](const auto& s) { return s.Get() == deadSquare; });
        Log::Info("[GameManager LOG] {} died. {} squares remaining.", deadSquare->squareName,
                  _activeSquares.size());
    } else {
        Log::Warning("[GameManager LOG] SquareDied called for " + deadSquare->gameObject().name() +
                     ", but it was not in the _activeSquares list.");
    }
    // A death after the finish still shortens the list but cannot change the result.
    if (_currentGameState != GameState::Racing) {
        Log::Info(
            "[GameManager LOG] CurrentGameState is {}, not Racing. Skipping 'last square' logic.",
            _currentGameState);
        return;
    }
    // From three squares, the first death leaves two and the race goes on, the second leaves one
    // and starts the countdown, and the third ends the race with no winner. Only a death leads to
    // the countdown, so a race started with a single square has none.
    if (_activeSquares.empty())
        HandleRaceEnd(nullptr);
    else if (_activeSquares.size() == 1)
        StartLastSquareCountdown();
    else if (_activeCountdownBarGO)
        CleanupLastSquareTimer();
}

// Creates the bar and hands it the time to survive. The bar reference doubles as the mark of a
// running countdown, so a second call leaves the first one's time alone. Without a prefab, a
// canvas or a CountdownBarUI the race simply goes on with no countdown, until a goal or a death
// ends it.
void GameManager::StartLastSquareCountdown() {
    if (_activeCountdownBarGO) {
        Log::Warning(
            "[GameManager LOG] One square left, but a countdown bar is already active; the "
            "countdown is not restarted.");
        return;
    }
    if (!countdownBarPrefab) {
        Log::Error(
            "[GameManager] CRITICAL: countdownBarPrefab is not assigned. The last square "
            "countdown cannot start.");
        return;
    }
    engine::Canvas* canvas = engine::Canvas::FirstInScene();
    if (!canvas) {
        Log::Error(
            "[GameManager] CRITICAL: No Canvas found in the scene. The countdown bar will not be "
            "shown.");
        return;
    }
    engine::GameObject* bar = engine::Instantiate(*countdownBarPrefab, &canvas->transform());
    _activeCountdownBarGO = bar;
    _activeCountdownBarVisual = bar->GetComponent<CountdownBarUI>();
    if (!_activeCountdownBarVisual) {
        Log::Error(
            "[GameManager] CRITICAL: The countdown bar '{}' has no CountdownBarUI on its "
            "root.",
            bar->name());
        engine::Destroy(bar);
        // Cleared so that the check at the top does not take the rejected bar for a running
        // countdown.
        _activeCountdownBarGO = nullptr;
        return;
    }

    float duration = _lastSquareStandingCountdown;
    const auto* provider = engine::FindObjectOfType<MapInfoProvider>();
    const MapData* map = provider ? provider->currentMapData : nullptr;
    // Only a positive override counts: 8 makes the countdown 8 s, while 0 or a negative value
    // keeps the default.
    if (map && map->lastSquareStandingCountdownOverride > 0) {
        duration = map->lastSquareStandingCountdownOverride;
        Log::Info("[GameManager] Last square countdown: {}s, the override of map {}.", duration,
                  map->mapDisplayName);
    } else {
        Log::Info("[GameManager] Last square countdown: {}s, the default.", duration);
    }
    _activeCountdownBarVisual->StartCountdown(duration,
                                              [this] { OnLastSquareStandingCountdownComplete(); });
}

void GameManager::OnLastSquareStandingCountdownComplete() {
    // Checked again when the time is up, since the list or the state may have changed since the
    // countdown began. If the listed reference has become null, the race ends without a winner.
    if (_currentGameState == GameState::Racing && _activeSquares.size() == 1) {
        SquareController* survivor = _activeSquares.front().Get();
        Log::Info("[GameManager DEBUG] " + (survivor ? survivor->squareName : std::string()) +
                  " survived the countdown and is the WINNER! Calling HandleRaceEnd.");
        HandleRaceEnd(survivor);
        return;
    }
    Log::Warning(
        "[GameManager DEBUG] Last square countdown complete, but conditions for declaring winner "
        "NOT MET. ActiveSquares: {}, GameState: {}",
        _activeSquares.size(), _currentGameState);
    if (_activeSquares.empty() && _currentGameState == GameState::Racing) HandleRaceEnd(nullptr);
}

// Each reference is tested, so callers may use this whether or not a countdown is running.
// Clearing both by hand lets StartLastSquareCountdown create a new bar straight away, without
// relying on when the destroyed object really goes.
void GameManager::CleanupLastSquareTimer() {
    Log::Trace("[GameManager] Cleaning up the last square timer.");
    if (CountdownBarUI* visual = _activeCountdownBarVisual.Get()) visual->StopCountdown();
    if (engine::GameObject* bar = _activeCountdownBarGO.Get()) engine::Destroy(bar);
    _activeCountdownBarVisual = nullptr;
    _activeCountdownBarGO = nullptr;
    Log::Trace("[GameManager] Last square timer cleaned up.");
}

// Adds a square that joins outside the start's own search. It is neither initialised nor launched
// here, so that is left to the caller. Null and already listed squares are refused; a duplicate
// entry would keep the count above one when a single square is left.
void GameManager::RegisterNewSquare(SquareController* newSquare) {
    if (!newSquare) {
        Log::Warning("[GameManager] Attempted to register a null square.");
        return;
    }
    if (Lists(newSquare)) {
        Log::Warning("[GameManager] Attempted to register an already registered square: " +
                     newSquare->gameObject().name());
        return;
    }
    _activeSquares.emplace_back(newSquare);
    Log::Trace("[GameManager] Successfully registered NEW Square: {} (Color: {}). Total active: {}",
               newSquare->squareName, newSquare->squareColor, _activeSquares.size());
    // A second square in the race calls the last-square countdown off.
    if (_currentGameState == GameState::Racing && _activeSquares.size() > 1)
        CleanupLastSquareTimer();
}

void GameManager::PlayerReachedGoal(SquareController* winningSquare) {
    // The first arrival wins: HandleRaceEnd leaves Racing, so later ones are dropped here.
    if (_currentGameState != GameState::Racing) return;
    Log::Info("[GameManager] " + winningSquare->squareName + " reached the goal!");
    HandleRaceEnd(winningSquare);
}

void GameManager::HandleRaceEnd(SquareController* winner) {
    // The first result stands. Without this check a second ending, such as a death just after a
    // goal, would start another wait and settle the bets twice.
    if (_currentGameState == GameState::Finished) return;
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    CleanupLastSquareTimer();
    _currentGameState = GameState::Finished;
    Log::Trace("[GameManager DEBUG] HandleRaceEnd: GameState set to Finished. Winner: " +
               (winner ? winner->squareName : std::string("NO WINNER")));
    _victoryRoutine = StartRoutine(ShowVictoryPanelAfterDelay(winner));
}

// Takes the winner by value, because the routine outlives the call that starts it and needs its
// own reference across the wait. Squares in the Move state are halted first; those in other states
// keep their velocity.
engine::Routine GameManager::ShowVictoryPanelAfterDelay(engine::Ref<SquareController> winner) {
    Log::Info("[GameManager] Victory condition met. Waiting {}s (realtime) to show VictoryPanel.",
              victoryPanelDelay);
    for (const auto& square : std::vector(_activeSquares)) {
        if (!square || square->moveState != SquareController::MoveState::Move) continue;
        if (engine::Rigidbody2D* body = square->body()) body->SetVelocity({});
    }
    // Counted in real time, so the wait does not depend on the time scale.
    co_await engine::WaitRealSeconds(victoryPanelDelay);
    // The routine is about to end, so its handle is dropped and a later reset does not try to stop
    // it.
    _victoryRoutine = {};
    Time::SetTimeScale(0);
    Log::Trace("[GameManager] Time scale set to 0: the scene freezes behind the result panel.");
    ShowResult(winner.Get());
}

void GameManager::ShowResult(SquareController* winner) {
    // Settled here, after the wait, whether or not a panel can be shown.
    BetResultData result{BetOutcome::NoBet, 0, "No bets were placed."};
    // Without a betting manager the prepared NoBet result goes to the panel; a null winner is
    // passed on as it is.
    if (BettingManager* book = BettingManager::Instance()) result = book->ProcessBetResults(winner);

    if (!victoryPanelPrefab) {
        Log::Warning("[GameManager] victoryPanelPrefab is not assigned. No result is shown.");
        return;
    }
    // An existing panel is reused. With no canvas the instance stays null and the method leaves
    // below, the bets being settled already.
    if (!_victoryPanelInstance) {
        if (engine::Canvas* canvas = engine::Canvas::FirstInScene())
            _victoryPanelInstance = engine::Instantiate(*victoryPanelPrefab, &canvas->transform());
        else
            Log::Error("[GameManager] No Canvas found in the scene. Cannot show the VictoryPanel.");
    }
    engine::GameObject* panelObject = _victoryPanelInstance.Get();
    if (!panelObject) return;
    if (RaceResultPanel* panel = ResultPanelOn(*panelObject))
        panel->ShowPanel(winner, result);
    else
        Log::Error("[GameManager] The victory panel '{}' has no result panel on its root.",
                   panelObject->name());
}

// Brings the manager back to WaitingToStart from any state. The squares are not restored here: the
// list is only emptied, and the next start searches the scene again.
void GameManager::ResetGameStateForNewRace() {
    Log::Trace("[GameManager] Resetting the game state for a new race (state was {}).",
               _currentGameState);
    _currentGameState = GameState::WaitingToStart;
    // A restart within the wait after the race end must not settle or freeze the next scene.
    if (_victoryRoutine) StopRoutine(_victoryRoutine);
    _victoryRoutine = {};
    CleanupLastSquareTimer();
    if (BettingManager* book = BettingManager::Instance()) book->ResetBets();
    if (engine::GameObject* panel = _victoryPanelInstance.Get()) {
        engine::Destroy(panel);
        // Cleared so that the next result builds a fresh panel instead of reusing the one being
        // destroyed.
        _victoryPanelInstance = nullptr;
        Log::Trace("[GameManager] Victory panel destroyed.");
    } else {
        Log::Trace("[GameManager] No victory panel to destroy.");
    }
    // Undoes the zero left by PauseGame or by the result panel; at zero, waits in scaled seconds,
    // such as the dead zone's start delay, would never end.
    Time::SetTimeScale(1);
    _activeSquares.clear();
    Log::Trace("[GameManager] Game state has been reset successfully.");
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
}

// Only a running race can be paused. Besides stopping scaled time, the Paused state makes goal
// arrivals and a finished countdown count for nothing, and the screen may sleep again.
void GameManager::PauseGame() {
    if (_currentGameState != GameState::Racing) {
        Log::Warning(
            "[GameManager] Attempted to pause game while not in Racing state. Current state: {}",
            _currentGameState);
        return;
    }
    Log::Info("[GameManager] Pausing game...");
    _currentGameState = GameState::Paused;
    Time::SetTimeScale(0);
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
}

void GameManager::ResumeGame() {
    // Refusing other states keeps a stray resume from unfreezing the scene behind the result panel
    // or turning a finished race back to Racing.
    if (_currentGameState != GameState::Paused) {
        Log::Warning(
            "[GameManager] Attempted to resume game while not in Paused state. Current state: {}",
            _currentGameState);
        return;
    }
    Log::Info("[GameManager] Resuming game...");
    _currentGameState = GameState::Racing;
    Time::SetTimeScale(1);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
}

void GameManager::OnApplicationPause(bool paused) {
    // Returning to the app in the middle of a race keeps the screen on again; returning while the
    // game is paused or finished leaves it to the system. The race state itself is not changed.
    const bool keepAwake = !paused && _currentGameState == GameState::Racing;
    Screen::SetSleepTimeout(keepAwake ? SleepTimeout::NeverSleep : SleepTimeout::SystemSetting);
    Log::Trace("[GameManager] Application {}: screen sleep {}.", paused ? "paused" : "resumed",
               keepAwake ? "off" : "back to the system setting");
}

void GameManager::OnApplicationQuit() {
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
    Log::Trace("[GameManager] Application quitting: screen sleep back to the system setting.");
}

void GameManager::Describe(nlohmann::json& out) const {
    out["state"] = engine::EnumName(_currentGameState);
    auto& names = out["activeSquares"] = nlohmann::json::array();
    // Null references are skipped, so there may be fewer names than list entries.
    for (const auto& square : _activeSquares)
        if (square) names.push_back(square->squareName);
    out["countdownActive"] = static_cast<bool>(_activeCountdownBarGO);
    out["victoryPanelShown"] = static_cast<bool>(_victoryPanelInstance);
}

}  // namespace Tovrik::Core
