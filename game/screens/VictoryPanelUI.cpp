// The result and the exits of the victory panel; its celebration is in VictoryPanelEffects.cpp.
#include "game/screens/VictoryPanelUI.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/HapticFeedbackManager.h"
#include "game/core/PlayerData.h"
#include "game/race/GameManager.h"
#include "game/race/SquareController.h"
#include "game/race/UserMapLoader.h"
#include "game/screens/MapUIController.h"

using engine::Color;
using engine::Log;
using Tovrik::Core::BetOutcome;
using Tovrik::Core::GameManager;
using Tovrik::Core::PlayerData;
using Tovrik::Core::SquareColorType;

namespace {

// Passed to Leave as the name of the scene to load, so it has to match the name under which the
// menu scene is loaded.
constexpr const char* MAIN_MENU_SCENE = "MainMenu";
// The divisors are floats on purpose: 235 / 255 in integers would be 0, while 235 / 255.0f gives
// about 0.92.
constexpr Color REFUND_YELLOW{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color MISSING_SPRITE_GREY{0.5f, 0.5f, 0.5f, 1};

// Takes the text by value, so the caller's string stays as it is. The lambda reads each character
// as unsigned char because std::toupper is undefined for negative values, which a plain char can
// hold outside ASCII.
std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// Prepares the panel and leaves it hidden until ShowPanel activates it. The canvas group and audio
// source are added when the object lacks them, so later code can use cg without a null check.
// Alpha starts at 0 because the intro fades it up to 1.
void VictoryPanelUI::Awake() {
    cg = GetComponent<engine::CanvasGroup>();
    if (!cg) cg = gameObject().AddComponent<engine::CanvasGroup>();
    cg->alpha = 0;
    au = GetComponent<engine::AudioSource>();
    if (!au) au = gameObject().AddComponent<engine::AudioSource>();
    // Keeps the source silent when the object is activated; sounds are meant to start only on
    // request.
    au->playOnAwake = false;
    au->Stop();
    if (mainMenuButton) mainMenuButton->onClick.AddListener([this] { OnMainMenu(); });
    if (replayButton) replayButton->onClick.AddListener([this] { OnReplay(); });
    gameObject().SetActive(false);
}

// The intro ends by calling PlayFireworks on this panel, so it is killed before the running
// effects are cleaned up and the panel goes away.
void VictoryPanelUI::OnDestroy() {
    seq.Kill();
    CleanupEffects();
}

// Fills in the whole panel and then starts the intro. A null winner is a valid input and means
// that no square survived. The coin references are fetched first because UpdateBetResultDisplay
// decides from them whether coins can fly.
void VictoryPanelUI::ShowPanel(SquareController* winner, const BetResultData& betResult) {
    TrySourceExternalReferences();
    _currentBetResult = betResult;
    _currentWinner = winner;
    gameObject().SetActive(true);

    if (HapticFeedbackManager* haptics = HapticFeedbackManager::Instance()) {
        haptics->Vibrate();
    } else {
        Log::Warning(
            "[{}/VictoryPanelUI] HapticFeedbackManager.Instance is null. Cannot play "
            "vibration.",
            gameObject().name());
    }

    if (winner) {
        if (winnerNameText)
            winnerNameText->text =
                UpperCase(engine::EnumName(winner->squareColor)) + " PLAYER WINS!";
        FillSprites(winner->squareColor);
    } else {
        if (winnerNameText) winnerNameText->text = "ALL SQUARES WIPED OUT!";
        if (winnerBodyImage) ShowImage(*winnerBodyImage, noWinnerImageSprite, Color::White());
        // The single no-winner picture replaces body and face together, so a face on top of it
        // would be wrong.
        if (winnerFaceImage) winnerFaceImage->gameObject().SetActive(false);
    }
    UpdateBetResultDisplay(betResult);
    PlayIntro();
}

// Fetches the coin target and coin label from the in-race screen. The flag is set only when both
// were found, so after a partial or failed attempt the next ShowPanel tries again; once it is set,
// the lookup is skipped.
void VictoryPanelUI::TrySourceExternalReferences() {
    if (externalReferencesSourced) return;
    MapUIController* screen = MapUIController::Instance();
    if (!screen) {
        Log::Error(
            "[VictoryPanelUI] MapUIController.Instance is null! Không thể lấy tham chiếu "
            "cho coin animation target.");
        return;
    }
    mainCoinDisplayTargetRect = screen->GetMainCoinDisplayTargetRect();
    mainPlayerCoinsText = screen->GetMainPlayerCoinsText();
    if (!mainCoinDisplayTargetRect)
        Log::Error(
            "[VictoryPanelUI] Không thể lấy mainCoinDisplayTargetRect từ "
            "MapUIController.Instance!");
    if (!mainPlayerCoinsText)
        Log::Error(
            "[VictoryPanelUI] Không thể lấy mainPlayerCoinsText từ MapUIController.Instance!");
    externalReferencesSourced = mainCoinDisplayTargetRect && mainPlayerCoinsText;
}

// Sets every property that another result may have changed: the object may have been deactivated,
// or the picture tinted grey for a missing sprite. The sprite is moved in, since the parameter is
// already this method's own.
void VictoryPanelUI::ShowImage(engine::Image& image, engine::SpriteRef sprite, Color color) {
    image.SetEnabled(true);
    image.gameObject().SetActive(true);
    image.sprite = std::move(sprite);
    image.color = color;
    image.preserveAspect = true;
}

// Looks for the winner's pictures in two places: first the prefab table, then a square found in
// the scene. The face may be missing without harm, but a missing body sends the search on to the
// second place.
void VictoryPanelUI::FillSprites(SquareColorType col) {
    const engine::SpriteRenderer* body = nullptr;
    const engine::SpriteRenderer* face = nullptr;
    // Entries without a prefab are passed over, so a later entry of the same colour can still
    // match.
    auto entry = std::find_if(prefabTable.begin(), prefabTable.end(),
                              [col](const auto& pair) { return pair.color == col && pair.prefab; });
    if (entry != prefabTable.end()) ChooseBodyFace(&entry->prefab->Prototype(), body, face);
    if (!body) {
        // The search returns one square, not necessarily the winner, so its pictures are used only
        // if its colour matches.
        auto* square = engine::FindObjectOfType<SquareController>();
        if (square && square->squareColor == col) ChooseBodyFace(&square->gameObject(), body, face);
    }
    // Without a body renderer the image gets no sprite and a grey tint, which makes the gap
    // visible instead of leaving an old picture.
    if (winnerBodyImage)
        ShowImage(*winnerBodyImage, body ? body->sprite : nullptr,
                  body ? Color::White() : MISSING_SPRITE_GREY);
    if (winnerFaceImage) {
        winnerFaceImage->gameObject().SetActive(face != nullptr);
        if (face) ShowImage(*winnerFaceImage, face->sprite, Color::White());
    }
}

// Reads the body renderer from the square's root and the face renderer from its child "Mat". Both
// outputs are reset first, so either can be null on return and callers must check. A renderer that
// has no sprite is still returned, with only a warning. The pointers refer to the square's own
// components and must not be kept beyond its life.
void VictoryPanelUI::ChooseBodyFace(const engine::GameObject* squarePrefab,
                                    const engine::SpriteRenderer*& body,
                                    const engine::SpriteRenderer*& face) const {
    body = nullptr;
    face = nullptr;
    if (!squarePrefab) {
        Log::Error("[VictoryPanelUI] Prefab hình vuông được truyền vào là null!");
        return;
    }
    const std::string& name = squarePrefab->name();
    body = squarePrefab->GetComponent<engine::SpriteRenderer>();
    if (!body || !body->sprite)
        Log::Warning("[VictoryPanelUI] Không tìm thấy SpriteRenderer có sprite cho thân trên '{}'.",
                     name);
    engine::Transform* mat = squarePrefab->transform().Find("Mat");
    if (!mat) {
        Log::Warning("[VictoryPanelUI] Không tìm thấy đối tượng con 'Mat' trên '{}'.", name);
        return;
    }
    face = mat->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!face)
        Log::Warning("[VictoryPanelUI] Đối tượng con 'Mat' của '{}' không có SpriteRenderer.",
                     name);
    else if (!face->sprite)
        Log::Warning("[VictoryPanelUI] SpriteRenderer của 'Mat' trên '{}' không có sprite.", name);
}

// Shows amount, colour and message for the outcome, then either starts the coin flight or sets the
// coin label directly. All four widgets are required; if one is missing, the group is hidden and
// nothing further is done, coin label included.
void VictoryPanelUI::UpdateBetResultDisplay(const BetResultData& betResult) {
    if (!betResultGroup || !betResultIconImage || !betResultAmountText ||
        !betResultDescriptionText) {
        Log::Error(
            "[VictoryPanelUI] Một hoặc nhiều thành phần hiển thị kết quả cược chưa được gán!");
        if (betResultGroup) betResultGroup->SetActive(false);
        return;
    }
    betResultGroup->SetActive(true);
    engine::Text& amount = *betResultAmountText;
    const int a = betResult.AmountChanged;
    std::string description;
    bool iconShown = true;
    switch (betResult.Outcome) {
        case BetOutcome::NoBet:
            // An amount can come back even without a bet: 50 is shown signed and in yellow, while
            // 0 or less is shown as a white "+0".
            amount.text = a > 0 ? engine::FormatSignedN0(a) : "+0";
            amount.color = a > 0 ? REFUND_YELLOW : Color::White();
            description = "No bets were placed.";
            break;
        case BetOutcome::BetLost:
            amount.text = engine::FormatN0(a);
            amount.color = Color::Red();
            description = "Better luck next time!";
            break;
        case BetOutcome::BetWon:
            amount.text = engine::FormatSignedN0(a);
            amount.color = Color::Green();
            description = "Congratulations! You won the bet!";
            break;
        default:
            // An outcome without a case of its own shows neither icon nor amount, only the neutral
            // message.
            iconShown = false;
            amount.text.clear();
            description = "Race finished.";
            break;
    }
    betResultIconImage->gameObject().SetActive(iconShown);
    if (iconShown) betResultIconImage->color = Color::White();

    // Coins fly only for a won bet with a positive amount, and only if the prefab, the target and
    // the label are all present. In every other case the label, if there is one, is set at once to
    // the player's current total.
    if (betResult.Outcome == BetOutcome::BetWon && a > 0 && animatedCoinPrefab &&
        mainCoinDisplayTargetRect && mainPlayerCoinsText) {
        // The in-race coin label is left to the flight's count-up.
        _coinFlight = StartRoutine(AnimateCoinsToTarget(a));
    } else if (mainPlayerCoinsText) {
        if (PlayerData* player = PlayerData::Instance())
            mainPlayerCoinsText->text = engine::FormatN0(player->CurrentCoins());
    }
    betResultDescriptionText->text = std::move(description);
}

// Fades the panel in, punches the headline, then hands over to PlayFireworks. With the default
// fadeDur the celebration starts after 0.4 + 0.4 = 0.8 real seconds. An earlier intro is killed
// first, so two never drive the same alpha.
void VictoryPanelUI::PlayIntro() {
    seq.Kill();
    seq = engine::Sequence::Create().Append(engine::UiTweens::Fade(*cg, 1, fadeDur));
    if (winnerNameText) {
        seq.Append(engine::Tween::PunchScale(winnerNameText->transform(), {0.15f, 0.15f, 0.15f},
                                             0.4f, 8, 0.6f));
    } else {
        // Lasts as long as the punch, so the fireworks start at the same moment with or without a
        // headline.
        seq.AppendInterval(0.4f);
    }
    // The link ties the sequence to the panel object, because the completion callback uses this.
    seq.SetUpdate(engine::UpdateMode::Real).SetLink(gameObject()).OnComplete([this] {
        PlayFireworks();
    });
}

// The time scale is global and outlives the scene, so it goes back to 1 before loading; otherwise
// the menu would start frozen.
void VictoryPanelUI::OnMainMenu() {
    CleanupEffects();
    engine::Time::SetTimeScale(1);
    ProceedToMainMenu();
}

void VictoryPanelUI::OnReplay() {
    CleanupEffects();
    engine::Time::SetTimeScale(1);
    ProceedToReplay();
}

void VictoryPanelUI::ProceedToMainMenu() {
    // Only the way to the menu clears the stored map. Replay leaves it in place, so that the
    // reloaded scene can use the same map again.
    Tovrik::Core::UserMapLoader::ClearPersistentMapData();
    Leave(MAIN_MENU_SCENE);
}

void VictoryPanelUI::ProceedToReplay() {
    // Replay is a reload of the scene that is active now, whatever its name.
    Leave(engine::Runtime::Current().scenes().activeName());
}

// The shared last step of both exits. The race state is reset before the load, so the next scene
// does not begin with the finished race's state; without a GameManager that step is skipped.
void VictoryPanelUI::Leave(std::string scene) {
    if (GameManager* race = GameManager::Instance()) race->ResetGameStateForNewRace();
    gameObject().SetActive(false);
    engine::Runtime::Current().scenes().LoadScene(scene);
}

void VictoryPanelUI::Describe(nlohmann::json& out) const {
    // An empty name stands for no winner, which is also the state before the first result.
    out["winner"] = _currentWinner ? engine::EnumName(_currentWinner->squareColor) : "";
    out["outcome"] = engine::EnumName(_currentBetResult.Outcome);
    out["amountChanged"] = _currentBetResult.AmountChanged;
    out["externalReferencesSourced"] = externalReferencesSourced;
    out["confetti"] = confettiObjects.size();
    out["effectSequences"] = effectSequences.size();
    out["coinsInFlight"] = activeAnimatedCoins.size();
}
