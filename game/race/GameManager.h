// Runs one race: finds and launches the squares, follows their deaths, runs the last-square
// countdown, ends the race once and, after a short real-time wait, has the stakes settled and
// the result shown. Owns the time scale and the screen-sleep setting while racing.
#pragma once

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/GameState.h"
#include "game/core/LongLivedSingleton.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Tovrik::Entities {
class SquareController;
}

namespace Tovrik::Core {

class CountdownBarUI;

class GameManager : public engine::Component, public LongLivedSingleton<GameManager> {
    ENGINE_COMPONENT(GameManager)

public:
    using SquareController = Entities::SquareController;

    float _lastSquareStandingCountdown = 15;
    // Its root carries a component implementing RaceResultPanel.
    const engine::Template* victoryPanelPrefab = nullptr;
    // Its root carries a CountdownBarUI.
    const engine::Template* countdownBarPrefab = nullptr;
    float victoryPanelDelay = 1.5f;  // real seconds

    // Raised when a race really starts: after the squares are found, before they are launched.
    inline static engine::RunSignal<> OnActualRaceStart;

    GameState CurrentGameState() const { return _currentGameState; }
    const std::vector<engine::Ref<SquareController>>& ActiveSquares() const {
        return _activeSquares;
    }

    void StartRaceButtonPressed();
    void SquareDied(SquareController* deadSquare);
    void RegisterNewSquare(SquareController* newSquare);
    void PlayerReachedGoal(SquareController* winningSquare);
    void PauseGame();
    void ResumeGame();
    void ResetGameStateForNewRace();

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Describe(nlohmann::json& out) const override;

private:
    void SpawnAndSetupSquares();
    void LaunchSquares();
    void StartLastSquareCountdown();
    void OnLastSquareStandingCountdownComplete();
    void CleanupLastSquareTimer();
    void HandleRaceEnd(SquareController* winner);
    engine::Routine ShowVictoryPanelAfterDelay(engine::Ref<SquareController> winner);
    void ShowResult(SquareController* winner);
    bool Lists(const SquareController* square) const;

    std::vector<engine::Ref<SquareController>> _activeSquares;
    engine::Ref<engine::GameObject> _victoryPanelInstance;
    engine::Ref<engine::GameObject> _activeCountdownBarGO;
    engine::Ref<CountdownBarUI> _activeCountdownBarVisual;
    engine::RoutineHandle _victoryRoutine;
    GameState _currentGameState = GameState::WaitingToStart;
};

}  // namespace Tovrik::Core
