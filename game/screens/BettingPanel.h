// The pre-race panel on which the player stakes coins on the squares of the race scene: one bet
// row per square, the total of the pending stakes and the balance net of them. Start Race places
// each row's stake through the betting book and starts the race; Skip starts it with no stakes;
// Close drops the stakes and only closes.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/SceneSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Template;
class Text;
}  // namespace engine

namespace Tovrik::Entities {
class SquareController;
}

class BetItemUI;

class BettingPanel : public engine::Component, public Tovrik::Core::SceneSingleton<BettingPanel> {
    ENGINE_COMPONENT(BettingPanel)

public:
    using SquareController = Tovrik::Entities::SquareController;

    const engine::Template* betItemPrefab = nullptr;  // its root carries a BetItemUI
    engine::Ref<engine::RectTransform> betItemContainer;
    engine::Ref<engine::Button> startRaceButton;
    engine::Ref<engine::Button> skipBettingButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> playerCoinsText;  // net of the pending stakes while betting
    engine::Ref<engine::Text> totalBetText;
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the panel's own when not set
    float animationDuration = 0.4f;                // closing takes 0.7 of it
    engine::Ref<engine::RectTransform> panelRect;  // the panel's own when not set
    const engine::AudioClip* openSound = nullptr;
    const engine::AudioClip* closeSound = nullptr;
    const engine::AudioClip* betSound = nullptr;
    engine::Ref<engine::AudioSource> audioSource;  // the panel's own, added when missing

    void Awake() override;
    void OnDestroy() override;

    bool IsShown() const;
    void Show();
    void Hide(bool animate);

    void PopulateSquares();
    engine::GameObject* CreateBetItemForSquare(SquareController* square);
    void ClearBetItems();
    void ResetAllBetItemDisplays();
    void UpdateTotalIntendedBetDisplay();
    void HandleBetItemAmountChanged(int newAmount);
    int GetTotalIntendedBetOnOtherItems(const BetItemUI& row) const;
    void UpdatePlayerCoinsDisplay();
    void UpdateTotalBetDisplay();
    void UpdateTotalBetDisplayFromManager();
    void UpdateAllMultipliersDisplay();

    void OnStartRaceClicked();
    void OnSkipBettingClicked();
    void OnCloseButtonClicked();

    const std::vector<engine::Ref<BetItemUI>>& ActiveBetItems() const { return activeBetItems; }
    int CurrentTotalIntendedBet() const { return currentTotalIntendedBet; }

    void Describe(nlohmann::json& out) const override;

private:
    void Play(const engine::AudioClip* clip);
    void KillAnimations();
    void StartRace();

    std::vector<engine::Ref<BetItemUI>> activeBetItems;
    int totalBetAmount = 0;  // the book's placed total, as last shown
    int currentTotalIntendedBet = 0;
    engine::SubscriptionId _startListener = 0;
    engine::SubscriptionId _skipListener = 0;
    engine::SubscriptionId _closeListener = 0;
};
