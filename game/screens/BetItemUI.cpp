/*
 * Runs one row of the betting screen, where the player stakes coins on a square. The buttons and
 * the text field feed new amounts to UpdateIntendedBet, which cuts them to what the coins, the
 * other rows and the betting limit allow, stores the result in intendedBetAmount and writes it
 * back into the field. Listeners hear of the stake through OnIntendedBetAmountChanged. Until a
 * typed text has been read, the stored stake and the field may differ. Feedback messages share one
 * routine handle, so a new message replaces the old one along with its timer.
 */
#include "game/screens/BetItemUI.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayerData.h"
#include "game/race/BettingManager.h"
#include "game/race/SquareController.h"
#include "game/screens/BettingPanel.h"

using engine::Log;
using Tovrik::Core::BettingManager;
using Tovrik::Core::PlayerData;
using Tovrik::Core::SquareColorType;

namespace {

constexpr float STAKE_ERROR_SECONDS = 2;

// A whole number as the player may type it: optional blanks around it and one sign in front.
std::optional<int> ParseWholeNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is taken off here. The second test refuses
    // "+-5", which would otherwise be read as -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12a" stops at the letter and is refused. So is
    // "3000000000", which does not fit an int and sets the error instead of wrapping round.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "x2", "x1.5": at most one decimal, none when whole.
std::string MultiplierText(float multiplier) {
    return fmt::format("x{}", engine::FormatUpToOneDecimal(multiplier));
}

// A missing sprite blanks and disables the image, so that neither a plain white box nor the
// previous square's picture stays on show.
void ShowSprite(engine::Image* image, const engine::SpriteRenderer* source) {
    if (!image) return;
    const bool found = source && source->sprite;
    image->sprite = found ? source->sprite : nullptr;
    image->color = found ? engine::Color::White() : engine::Color::Clear();
    image->SetEnabled(found);
}

}  // namespace

void BetItemUI::Awake() {
    AddListeners();
    // AnimateSuccess and AnimateError fade the highlight from its present alpha and back again, so
    // it has to start out invisible.
    if (highlightImage) highlightImage->color.a = 0;
}

void BetItemUI::OnDestroy() {
    RemoveListeners();
    // A tween still running would go on writing to these targets after the row is gone.
    if (mainContent) engine::Tween::KillTarget(*mainContent);
    if (highlightImage) engine::Tween::KillTarget(*highlightImage);
}

void BetItemUI::AddListeners() {
    if (betButton) _betListener = betButton->onClick.AddListener([this] { OnBetButtonClicked(); });
    if (quickBetButton)
        _quickBetListener = quickBetButton->onClick.AddListener([this] { OnQuickBetClicked(); });
    if (betAmountInput)
        _endEditListener = betAmountInput->onEndEdit.AddListener(
            [this](const std::string& text) { OnBetAmountChanged(text); });
}

void BetItemUI::RemoveListeners() {
    if (betButton) betButton->onClick.RemoveListener(_betListener);
    if (quickBetButton) quickBetButton->onClick.RemoveListener(_quickBetListener);
    if (betAmountInput) betAmountInput->onEndEdit.RemoveListener(_endEditListener);
    // The old ids belong to the widgets just left and mean nothing to widgets set later.
    _betListener = _quickBetListener = _endEditListener = 0;
}

// A null square clears the target but leaves the texts and pictures of the row as they were.
void BetItemUI::Initialize(SquareController* square) {
    TargetSquare = square;
    if (!square) return;
    if (squareNameText) squareNameText->text = square->squareName;
    ShowSprites(square->squareColor);
    if (multiplierText) {
        if (BettingManager* book = BettingManager::Instance())
            multiplierText->text = MultiplierText(book->GetMultiplier(square->squareColor));
    }
    ShowQuickBetLabel();
    ResetBetAmountDisplay();
}

void BetItemUI::ShowSprites(SquareColorType color) {
    const engine::SpriteRenderer* body = nullptr;
    const engine::SpriteRenderer* face = nullptr;
    // An entry of the right colour without a prefab is passed over, so a later entry of the same
    // colour can still serve.
    auto entry = std::find_if(prefabTable.begin(), prefabTable.end(), [color](const auto& pair) {
        return pair.color == color && pair.prefab;
    });
    if (entry == prefabTable.end()) {
        Log::Warning("[BetItemUI] Không tìm thấy prefab cho màu {} trong prefabTable.", color);
    } else {
        // The sprites are read from the template's prototype, so no square has to be created just
        // to show its picture.
        const engine::GameObject& square = entry->prefab->Prototype();
        body = square.GetComponent<engine::SpriteRenderer>();
        if (engine::Transform* mat = square.transform().Find("Mat"))
            face = mat->gameObject().GetComponent<engine::SpriteRenderer>();
    }
    // Both calls also run when nothing was found; the null sources then hide the images.
    ShowSprite(squareImage.Get(), body);
    ShowSprite(faceImage.Get(), face);
}

void BetItemUI::ShowQuickBetLabel() {
    if (!quickBetButton) return;
    if (auto* label = quickBetButton->gameObject().GetComponentInChildren<engine::Text>(true))
        label->text = fmt::format("+{}", quickBetAmount);
}

void BetItemUI::ShowStakeInInput() {
    if (betAmountInput) betAmountInput->SetText(std::to_string(intendedBetAmount));
}

// The stake returns to 0 without raising OnIntendedBetAmountChanged, unlike a change made through
// UpdateIntendedBet.
void BetItemUI::ResetBetAmountDisplay() {
    intendedBetAmount = 0;
    ShowStakeInInput();
}

// Writes the number into the field only; intendedBetAmount keeps its value.
void BetItemUI::UpdateBetAmount(int amount) {
    if (betAmountInput) betAmountInput->SetText(std::to_string(amount));
}

// With 100 coins and 30 staked on other rows, a request for 90 is cut to 70 with a message. A
// betting limit of 50 would then lower it to 50.
void BetItemUI::UpdateIntendedBet(int amount) {
    PlayerData* player = PlayerData::Instance();
    if (!player) {
        ShowFeedback("Error: PlayerData not found.", STAKE_ERROR_SECONDS);
        ShowStakeInInput();
        return;
    }
    const int coins = player->CurrentCoins();
    BettingPanel* panel = BettingPanel::Instance();
    const int others = panel ? panel->GetTotalIntendedBetOnOtherItems(*this) : 0;
    // Tested before the general shortage, so a player with no coins at all gets the more exact
    // message.
    if (amount >= 1 && coins == 0) {
        ShowFeedback("No coins to bet.", STAKE_ERROR_SECONDS);
        amount = 0;
    } else if (amount < 0) {
        amount = 0;
    } else if (amount > coins - others) {
        ShowFeedback("Not enough coins.", STAKE_ERROR_SECONDS);
        // The other rows may already hold more than the coins, for instance 120 against 100; the
        // floor of 0 keeps the stake from becoming -20.
        amount = std::max(coins - others, 0);
    } else {
        ShowFeedback("", 0);
    }
    // This cap comes last and shows no message of its own, so whatever the checks above displayed
    // stays.
    if (BettingManager* book = BettingManager::Instance())
        amount = std::min(amount, book->GetMaxBetAmount());

    const int old = intendedBetAmount;
    intendedBetAmount = amount;
    // Written even when the stake is unchanged, because the field may still show the larger number
    // that was just cut.
    ShowStakeInInput();
    if (amount != old) OnIntendedBetAmountChanged.Raise(amount);
}

void BetItemUI::OnBetButtonClicked() {
    if (!betAmountInput) return;
    if (auto number = ParseWholeNumber(betAmountInput->text())) {
        // The press ended the typing first, which already checked the stake and said why it
        // was cut: checking the same stake again would clear that message.
        if (*number != intendedBetAmount) UpdateIntendedBet(*number);
        // Raised even if the stake is the same as before, so that pressing the button reaches the
        // listeners whenever the field holds a readable number.
        OnIntendedBetAmountChanged.Raise(intendedBetAmount);
    } else {
        ShowStakeInInput();
    }
}

void BetItemUI::OnQuickBetClicked() {
    if (!betAmountInput) return;
    // Empty or unreadable text counts as 0. The sum is made in long long because a typed
    // 2147483640 plus a quick bet of 10 would overflow an int; it is cut to INT_MAX first and to
    // the coins afterwards.
    const long long typed = ParseWholeNumber(betAmountInput->text()).value_or(0);
    UpdateIntendedBet(static_cast<int>(std::min<long long>(typed + quickBetAmount, INT_MAX)));
}

void BetItemUI::OnBetAmountChanged(const std::string& text) {
    if (!betAmountInput) return;
    // Emptying the field removes the message but leaves the stored stake alone.
    if (text.empty()) {
        ShowFeedback("", 0);
        return;
    }
    auto number = ParseWholeNumber(text);
    if (!number) {
        // Unreadable text is replaced by the last accepted stake.
        ShowStakeInInput();
        return;
    }
    if (*number < 0) {
        betAmountInput->SetText("0");
        number = 0;
    }
    UpdateIntendedBet(*number);
}

// A duration of 0 or an empty message hides the text at once. The earlier timer is stopped first,
// or it would hide the new message before its time.
void BetItemUI::ShowFeedback(const std::string& message, float duration) {
    if (!feedbackText) return;
    StopRoutine(_feedbackCoroutine);
    _feedbackCoroutine = {};
    const bool show = duration > 0 && !message.empty();
    feedbackText->text = show ? message : "";
    feedbackText->gameObject().SetActive(show);
    if (show) _feedbackCoroutine = StartRoutine(HideFeedbackAfter(duration));
}

engine::Routine BetItemUI::HideFeedbackAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The routine is about to end, so its handle is cleared and a later ShowFeedback has nothing
    // to stop. The text is tested again because it may have gone during the wait.
    _feedbackCoroutine = {};
    if (!feedbackText) co_return;
    feedbackText->text.clear();
    feedbackText->gameObject().SetActive(false);
}

void BetItemUI::AnimateSuccess() {
    // Two yoyo loops of half the time each, there and back, fill animDuration: 0.4 s gives 0.2 s
    // of growing and 0.2 s of shrinking.
    const float half = 0.5f * animDuration;
    if (mainContent) {
        engine::Tween::KillTarget(*mainContent, true);
        engine::Tween::Scale(*mainContent, {1.05f, 1.05f, 1}, half)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    if (highlightImage) {
        engine::Tween::KillTarget(*highlightImage, true);
        engine::UiTweens::ColorTo(*highlightImage, highlightImage->color.WithAlpha(0.3f), half)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
}

void BetItemUI::AnimateError() {
    if (mainContent) {
        engine::Tween::KillTarget(*mainContent, true);
        engine::Tween::ShakePosition(*mainContent, animDuration, 10, 10, 90, false, true)
            .SetUpdate(engine::UpdateMode::Real);
    }
    if (highlightImage) {
        engine::Tween::KillTarget(*highlightImage, true);
        // The same there-and-back fade as on success, but towards a translucent red instead of the
        // highlight's own colour.
        engine::UiTweens::ColorTo(*highlightImage, engine::Color(1, 0, 0, 0.3f),
                                  0.5f * animDuration)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
}

void BetItemUI::UpdateMultiplier(float multiplier, int betCount) {
    if (!multiplierText) return;
    multiplierText->text = MultiplierText(multiplier);
    // With a multiplier of 2 and 5 bets the text reads "x2 (5 bets)"; without bets the bracket is
    // left out.
    if (betCount > 0) multiplierText->text += fmt::format(" ({} bets)", betCount);
    // The limits are tested from the highest down, so 3.5 fails the first and takes the colour for
    // 3 and above. In the opposite order every value from 2 up would stop at the lowest limit.
    if (multiplier >= 4) {
        multiplierText->color = {1, 0.5f, 0};
    } else if (multiplier >= 3) {
        multiplierText->color = {0.1f, 0.8f, 0.1f};
    } else if (multiplier >= 2) {
        multiplierText->color = {0.7f, 0.7f, 0.7f};
    } else {
        multiplierText->color = {0.8f, 0.8f, 0.2f};
    }
}

void BetItemUI::SetQuickBetAmount(int amount) {
    // An amount of 0 would make the quick button add nothing, and a negative one would make it
    // lower the stake, so the old amount stays.
    if (amount <= 0) {
        Log::Warning("[BetItemUI] Attempted to set quickBetAmount to 0 or negative value");
        return;
    }
    quickBetAmount = amount;
    ShowQuickBetLabel();
}

void BetItemUI::SetReferences(engine::Image* body, engine::Text* name, engine::Text* multiplier,
                              engine::InputField* input, engine::Button* bet,
                              engine::Button* quickBet, engine::RectTransform* animated,
                              engine::Image* highlight) {
    // Must come before the new pointers are stored: RemoveListeners works through the current
    // widgets, and the old ones would otherwise keep calling this row.
    RemoveListeners();
    squareImage = body;
    squareNameText = name;
    multiplierText = multiplier;
    betAmountInput = input;
    betButton = bet;
    quickBetButton = quickBet;
    mainContent = animated;
    highlightImage = highlight;
    AddListeners();
    Log::Trace("[BetItemUI] References set successfully");
}

void BetItemUI::Describe(nlohmann::json& out) const {
    out["square"] = TargetSquare ? TargetSquare->gameObject().name() : "";
    out["intendedBetAmount"] = intendedBetAmount;
    out["quickBetAmount"] = quickBetAmount;
    out["feedback"] = feedbackText ? feedbackText->text : "";
}
