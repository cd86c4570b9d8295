/*
 * Drives the betting screen from opening to the start of the race. Show fills the panel with fresh
 * rows, one per active square, and a change signalled by a row makes the panel sum the pending
 * stakes again and rewrite its labels. A pending stake lives in its row and reaches BettingManager
 * through the Start Race button, while the skip and close buttons zero the rows and reset the
 * book. The total label serves two sources, the pending stakes and the book's placed total, so the
 * last update method called decides what it shows.
 */
#include "game/screens/BettingPanel.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayerData.h"
#include "game/race/BettingManager.h"
#include "game/race/GameManager.h"
#include "game/race/SquareController.h"
#include "game/screens/BetItemUI.h"

using engine::Log;
using Tovrik::Core::BettingManager;
using Tovrik::Core::GameManager;
using Tovrik::Core::PlayerData;

namespace {
// Opening grows the panel from this scale to 1, and closing shrinks it back to this scale.
constexpr float CLOSED_SCALE = 0.8f;
// Share of animationDuration spent on closing: 0.4 s to open gives 0.28 s to close.
constexpr float CLOSE_TIME_SHARE = 0.7f;
}  // namespace

void BettingPanel::Awake() {
    // A duplicate stops here with no listeners attached, so clicks do not reach its handlers.
    if (!ClaimSceneInstance(*this)) {
        Log::Warning("[BettingPanel] Another instance already exists. Destroying this one.");
        return;
    }
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!panelRect) panelRect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = gameObject().AddComponent<engine::AudioSource>();
    // The panel starts invisible and deaf to clicks until Show reverses these three values.
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (startRaceButton)
        _startListener = startRaceButton->onClick.AddListener([this] { OnStartRaceClicked(); });
    if (skipBettingButton)
        _skipListener = skipBettingButton->onClick.AddListener([this] { OnSkipBettingClicked(); });
    if (closeButton)
        _closeListener = closeButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
}

void BettingPanel::OnDestroy() {
    ReleaseSceneInstance(*this);
    if (startRaceButton) startRaceButton->onClick.RemoveListener(_startListener);
    if (skipBettingButton) skipBettingButton->onClick.RemoveListener(_skipListener);
    if (closeButton) closeButton->onClick.RemoveListener(_closeListener);
    KillAnimations();
    ClearBetItems();
}

// Stays true through the closing animation, since the object is deactivated only when that
// sequence completes.
bool BettingPanel::IsShown() const {
    return gameObject().activeInHierarchy();
}

// Reaches the closing sequence as well, because Hide gives it the canvas group as its target.
void BettingPanel::KillAnimations() {
    if (canvasGroup) engine::Tween::KillTarget(*canvasGroup);
    if (panelRect) engine::Tween::KillTarget(*panelRect);
}

void BettingPanel::Play(const engine::AudioClip* clip) {
    if (clip && audioSource) audioSource->PlayOneShot(*clip);
}

void BettingPanel::Show() {
    Log::Trace("[BettingPanel] Attempting to show panel.");
    // Activation comes first because Awake may run inside it: it can mark a duplicate for
    // destruction, and its closed-state values must be written before the open ones below.
    gameObject().SetActive(true);
    if (IsMarkedForDestroy()) return;  // a second panel, gone at its creation
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) {
        Log::Warning("[BettingPanel] No CanvasGroup on the panel; adding one.");
        canvasGroup = gameObject().AddComponent<engine::CanvasGroup>();
    }
    if (!panelRect) panelRect = dynamic_cast<engine::RectTransform*>(&transform());
    transform().SetAsLastSibling();
    Play(openSound);

    // Stops a closing sequence still under way, whose completion would otherwise deactivate the
    // panel just reopened.
    KillAnimations();
    canvasGroup->alpha = 0;
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    engine::UiTweens::Fade(*canvasGroup, 1, animationDuration)
        .SetUpdate(engine::UpdateMode::Real)
        .OnComplete([] { Log::Trace("[BettingPanel] Fade-in complete."); });
    if (panelRect) {
        panelRect->SetLocalScale({CLOSED_SCALE, CLOSED_SCALE, 1});
        engine::Tween::Scale(*panelRect, 1, animationDuration)
            .SetEase(engine::Ease::OutBack)
            .SetUpdate(engine::UpdateMode::Real)
            .OnComplete([] { Log::Trace("[BettingPanel] Scale-in complete."); });
    }

    // PopulateSquares leaves the pending total in the label, and UpdateTotalBetDisplay then
    // replaces it with the book's placed total, so the order matters.
    PopulateSquares();
    UpdatePlayerCoinsDisplay();
    UpdateTotalBetDisplay();
    Log::Trace("[BettingPanel] Show() method finished execution.");
}

void BettingPanel::Hide(bool animate) {
    Play(closeSound);
    KillAnimations();
    if (canvasGroup) {
        // At once, not as the sequence's first step: a second click in this frame must not
        // place the stakes again.
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    if (animate && canvasGroup) {
        const float duration = CLOSE_TIME_SHARE * animationDuration;
        engine::Sequence close =
            engine::Sequence::Create().Append(engine::UiTweens::Fade(*canvasGroup, 0, duration));
        if (panelRect)
            close.Join(engine::Tween::Scale(*panelRect, CLOSED_SCALE, duration)
                           .SetEase(engine::Ease::InBack));
        // Checked again on completion, because the object may be destroyed while the sequence
        // runs.
        engine::Ref<engine::GameObject> self(&gameObject());
        close.SetUpdate(engine::UpdateMode::Real).SetTarget(canvasGroup.Get()).OnComplete([self] {
            if (self) self->SetActive(false);
        });
        return;
    }
    // Without animation, or with no canvas group to fade, the panel goes at once.
    if (canvasGroup) canvasGroup->alpha = 0;
    gameObject().SetActive(false);
}

// Rebuilds from nothing, so opening the panel twice does not double the rows. Squares that are
// inactive or marked for destruction get none.
void BettingPanel::PopulateSquares() {
    ClearBetItems();
    std::vector<SquareController*> squares = engine::FindObjectsOfType<SquareController>();
    Log::Info("[BettingPanel] Found {} squares in scene.", squares.size());
    for (SquareController* square : squares)
        if (!square->IsMarkedForDestroy() && square->gameObject().activeInHierarchy())
            CreateBetItemForSquare(square);
    ResetAllBetItemDisplays();
}

// Returns null when the template is unset or its root has no BetItemUI. In the second case the
// copy is destroyed again, so no dead row stays in the container.
engine::GameObject* BettingPanel::CreateBetItemForSquare(SquareController* square) {
    if (!betItemPrefab) {
        Log::Error("[BettingPanel] The bet row template (betItemPrefab) is not assigned!");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*betItemPrefab, betItemContainer.Get());
    copy->SetName("BetItem_" + square->gameObject().name());
    auto* row = copy->GetComponent<BetItemUI>();
    if (!row) {
        Log::Error("[BettingPanel] The bet row template carries no BetItemUI.");
        engine::Destroy(copy);
        return nullptr;
    }
    // Connecting after Initialize keeps changes raised during setup from reaching the panel;
    // PopulateSquares takes the sum once the rows are in.
    row->Initialize(square);
    row->OnIntendedBetAmountChanged.Connect(
        this, [this](int amount) { HandleBetItemAmountChanged(amount); });
    activeBetItems.emplace_back(row);
    return copy;
}

void BettingPanel::ClearBetItems() {
    for (const engine::Ref<BetItemUI>& row : activeBetItems) {
        if (!row) continue;
        // The handler captures this panel, so it is cut before the row is destroyed.
        row->OnIntendedBetAmountChanged.Disconnect(this);
        engine::Destroy(&row->gameObject());
    }
    activeBetItems.clear();
    UpdateTotalIntendedBetDisplay();
}

// ResetBetAmountDisplay raises no signal, so the sum has to be taken again explicitly.
void BettingPanel::ResetAllBetItemDisplays() {
    for (const engine::Ref<BetItemUI>& row : activeBetItems)
        if (row) row->ResetBetAmountDisplay();
    UpdateTotalIntendedBetDisplay();
}

// Sums from zero instead of applying differences, so the total cannot drift from the rows. With
// stakes of 500 and 200 and a balance of 1,000, the total is 700 and the coins label shows 300.
void BettingPanel::UpdateTotalIntendedBetDisplay() {
    currentTotalIntendedBet = 0;
    for (const engine::Ref<BetItemUI>& row : activeBetItems)
        if (row) currentTotalIntendedBet += row->GetIntendedBetAmount();
    if (totalBetText) totalBetText->text = engine::FormatN0(currentTotalIntendedBet);
    UpdatePlayerCoinsDisplay();
}

// The amount is ignored: it is one row's stake, while the labels need the sum over the rows.
void BettingPanel::HandleBetItemAmountChanged(int) {
    UpdateTotalIntendedBetDisplay();
}

// With stakes of 500, 200 and 300, the second row gets 800. The row is excluded by its address, so
// a row outside the list gets the full total.
int BettingPanel::GetTotalIntendedBetOnOtherItems(const BetItemUI& row) const {
    int total = 0;
    for (const engine::Ref<BetItemUI>& other : activeBetItems)
        if (other && other.Get() != &row) total += other->GetIntendedBetAmount();
    return total;
}

// Uses the stored pending total, so that must be summed first, as UpdateTotalIntendedBetDisplay
// does.
void BettingPanel::UpdatePlayerCoinsDisplay() {
    PlayerData* player = PlayerData::Instance();
    if (playerCoinsText && player)
        playerCoinsText->text = engine::FormatN0(player->CurrentCoins() - currentTotalIntendedBet);
}

void BettingPanel::UpdateTotalBetDisplay() {
    BettingManager* book = BettingManager::Instance();
    if (!totalBetText || !book) return;
    totalBetAmount = book->GetTotalBetAmount();
    totalBetText->text = engine::FormatN0(totalBetAmount);
}

// Unlike UpdatePlayerCoinsDisplay, this shows the balance without subtracting pending stakes.
// After Start Race the rows still hold their stakes, and subtracting them would count placed coins
// twice.
void BettingPanel::UpdateTotalBetDisplayFromManager() {
    BettingManager* book = BettingManager::Instance();
    if (totalBetText && book) totalBetText->text = engine::FormatN0(book->GetTotalBetAmount());
    PlayerData* player = PlayerData::Instance();
    if (playerCoinsText && player) playerCoinsText->text = engine::FormatN0(player->CurrentCoins());
}

void BettingPanel::UpdateAllMultipliersDisplay() {
    BettingManager* book = BettingManager::Instance();
    if (!book) return;
    for (const engine::Ref<BetItemUI>& row : activeBetItems) {
        if (!row || !row->TargetSquare) continue;
        // The lookup is by colour, so two squares of one colour show the same multiplier and
        // count.
        const auto color = row->TargetSquare->squareColor;
        row->UpdateMultiplier(book->GetMultiplier(color), book->GetBetCount(color));
    }
}

// With no GameManager only the error is logged; the click handlers have already begun hiding the
// panel by then.
void BettingPanel::StartRace() {
    if (GameManager* race = GameManager::Instance()) {
        race->StartRaceButtonPressed();
    } else {
        Log::Error("[BettingPanel] GameManager.Instance is null!");
    }
}

// Stakes go to the book before the panel closes and the race starts. A refused stake affects its
// own row only: the others are still tried, and the race is started even if none was placed.
void BettingPanel::OnStartRaceClicked() {
    Log::Trace("[BettingPanel] Start Race button clicked.");
    if (BettingManager* book = BettingManager::Instance()) {
        // The rows are copied: a placed stake raises the coins event, whose handlers run here.
        const std::vector<engine::Ref<BetItemUI>> rows = activeBetItems;
        for (const engine::Ref<BetItemUI>& row : rows) {
            if (!row || !row->TargetSquare || row->GetIntendedBetAmount() <= 0) continue;
            if (book->PlaceBet(row->TargetSquare.Get(), row->GetIntendedBetAmount())) {
                row->AnimateSuccess();
                Play(betSound);
            } else {
                row->AnimateError();
            }
        }
    }
    UpdateTotalBetDisplayFromManager();
    Hide(true);
    StartRace();
}

// The rows and the book are cleared before the labels are read back, and the race is requested
// last.
void BettingPanel::OnSkipBettingClicked() {
    Log::Trace("[BettingPanel] Skip Betting button clicked.");
    ResetAllBetItemDisplays();
    if (BettingManager* book = BettingManager::Instance()) book->ResetBets();
    UpdateTotalBetDisplayFromManager();
    Hide(true);
    StartRace();
}

// Clears the same state as skipping but does not call StartRace.
void BettingPanel::OnCloseButtonClicked() {
    Log::Trace("[BettingPanel] Close button clicked.");
    ResetAllBetItemDisplays();
    if (BettingManager* book = BettingManager::Instance()) book->ResetBets();
    UpdateTotalBetDisplayFromManager();
    Hide(true);
}

void BettingPanel::Describe(nlohmann::json& out) const {
    out["rows"] = activeBetItems.size();
    out["currentTotalIntendedBet"] = currentTotalIntendedBet;
    out["totalBetAmount"] = totalBetAmount;
    out["shown"] = IsShown();
}
