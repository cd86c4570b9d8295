// One row of the betting panel: a square of the race with the multiplier of its colour, and the
// stake the player means to put on it. The stake stays within the coins the other rows have not
// taken and within the book's per-stake maximum; nothing is staked until the panel's Start Race.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/ColorPrefabPair.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace Tovrik::Entities {
class SquareController;
}

class BetItemUI : public engine::Component {
    ENGINE_COMPONENT(BetItemUI)

public:
    using SquareController = Tovrik::Entities::SquareController;

    std::vector<Tovrik::Core::ColorPrefabPair> prefabTable;
    engine::Ref<engine::Image> squareImage;
    engine::Ref<engine::Image> faceImage;
    engine::Ref<engine::Text> squareNameText;
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::InputField> betAmountInput;
    engine::Ref<engine::Button> betButton;
    engine::Ref<engine::Button> quickBetButton;  // its child label shows "+N"
    engine::Ref<engine::RectTransform> mainContent;
    engine::Ref<engine::Text> feedbackText;  // hidden while empty
    int quickBetAmount = 500;
    float animDuration = 0.3f;
    engine::Ref<engine::Image> highlightImage;  // transparent at rest

    engine::Ref<SquareController> TargetSquare;
    // Raised when the pending stake changes, and on every confirmation with the bet button.
    engine::Signal<int> OnIntendedBetAmountChanged;

    void Awake() override;
    void OnDestroy() override;

    void Initialize(SquareController* square);
    int GetIntendedBetAmount() const { return intendedBetAmount; }
    // Stake 0 and input "0", raising nothing.
    void ResetBetAmountDisplay();
    void UpdateIntendedBet(int amount);
    // The input shows the number; the stake is unchanged.
    void UpdateBetAmount(int amount);

    void OnBetButtonClicked();
    void OnQuickBetClicked();
    void OnBetAmountChanged(const std::string& text);

    void ShowFeedback(const std::string& message, float duration);
    void AnimateSuccess();
    void AnimateError();
    void UpdateMultiplier(float multiplier, int betCount);

    int GetQuickBetAmount() const { return quickBetAmount; }
    void SetQuickBetAmount(int amount);
    // For a row built without a template.
    void SetReferences(engine::Image* body, engine::Text* name, engine::Text* multiplier,
                       engine::InputField* input, engine::Button* bet, engine::Button* quickBet,
                       engine::RectTransform* animated, engine::Image* highlight);

    void Describe(nlohmann::json& out) const override;

private:
    void AddListeners();
    void RemoveListeners();
    void ShowSprites(Tovrik::Core::SquareColorType color);
    void ShowQuickBetLabel();
    void ShowStakeInInput();
    engine::Routine HideFeedbackAfter(float seconds);

    int intendedBetAmount = 0;
    engine::RoutineHandle _feedbackCoroutine;
    engine::SubscriptionId _betListener = 0;
    engine::SubscriptionId _quickBetListener = 0;
    engine::SubscriptionId _endEditListener = 0;
};
