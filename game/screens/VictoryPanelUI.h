// The result screen of one race: who won (or that every square died), the winner's pictures, the
// outcome of the player's stakes, and the exits to the main menu or the same map again; then the
// celebration: the result sound, confetti, congratulation texts, a wobble of the winner's
// picture, coins flying to the in-race coin display after a won stake and the count-up of its
// label. The time scale is 0 behind the panel, so all of it runs in real time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/core/ColorPrefabPair.h"
#include "game/race/BetResultData.h"
#include "game/race/RaceResultPanel.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class Font;
class GameObject;
class Image;
class RectTransform;
class SpriteRenderer;
class Template;
class Text;
}  // namespace engine

class VictoryPanelUI : public engine::Component, public Tovrik::Core::RaceResultPanel {
    ENGINE_COMPONENT(VictoryPanelUI)

public:
    using SquareController = Tovrik::Entities::SquareController;
    using BetResultData = Tovrik::Core::BetResultData;

    // The result and the exits.
    std::vector<Tovrik::Core::ColorPrefabPair> prefabTable;
    engine::Ref<engine::Text> winnerNameText;  // the headline, punched by the intro
    engine::Ref<engine::Image> winnerBodyImage;
    engine::Ref<engine::Image> winnerFaceImage;
    engine::Ref<engine::Button> mainMenuButton;
    engine::Ref<engine::Button> replayButton;
    engine::SpriteRef noWinnerImageSprite;
    engine::Ref<engine::GameObject> betResultGroup;
    engine::Ref<engine::Image> betResultIconImage;  // where the coins won take off
    engine::Ref<engine::Text> betResultAmountText;
    engine::Ref<engine::Text> betResultDescriptionText;
    float fadeDur = 0.4f;
    // Taken from the in-race screen.
    engine::Ref<engine::RectTransform> mainCoinDisplayTargetRect;
    engine::Ref<engine::Text> mainPlayerCoinsText;

    // The celebration.
    const engine::AudioClip* victorySound = nullptr;
    const engine::AudioClip* betWinSound = nullptr;
    const engine::AudioClip* betLoseSound = nullptr;
    const engine::AudioClip* allSquaresDefeatedSound = nullptr;
    int confettiAmount = 80;
    float confettiLifetime = 3;  // seconds
    float confettiSize = 15;
    std::vector<engine::Color> confettiColors;  // the default palette at the first burst if empty
    float confettiForce = 500;
    float confettiFallSpeed = 300;
    bool showCongratulationText = true;
    std::shared_ptr<engine::Font> congratulationFont;  // the labels' default when not set
    const engine::Template* animatedCoinPrefab = nullptr;
    int numberOfCoinsToAnimate = 10;
    float coinAnimationDuration = 0.6f;
    float coinSpawnInterval = 0.03f;  // real seconds
    const engine::AudioClip* coinFlySound = nullptr;
    const engine::AudioClip* coinCollectSound = nullptr;
    float coinTargetSpread = 30;
    float numberCountingDuration = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    void ShowPanel(SquareController* winner, const BetResultData& betResult) override;
    void OnMainMenu();
    void OnReplay();
    void ProceedToMainMenu();
    void ProceedToReplay();
    void TrySourceExternalReferences();
    void FillSprites(Tovrik::Core::SquareColorType col);
    void ChooseBodyFace(const engine::GameObject* squarePrefab, const engine::SpriteRenderer*& body,
                        const engine::SpriteRenderer*& face) const;
    void UpdateBetResultDisplay(const BetResultData& betResult);
    void PlayIntro();

    void PlayFireworks();
    void CreateConfetti();
    void CreateCongratulationTexts();
    void AnimateWinnerImage();
    engine::Routine AnimateCoinsToTarget(int totalAmountWon);
    void AnimateCoinDisplayCount(int startAmount, int endAmount);
    void CleanupEffects();

    // The effects still alive.
    const std::vector<engine::Ref<engine::GameObject>>& ConfettiObjects() const {
        return confettiObjects;
    }
    std::size_t EffectSequenceCount() const { return effectSequences.size(); }
    const std::vector<engine::Ref<engine::GameObject>>& ActiveAnimatedCoins() const {
        return activeAnimatedCoins;
    }

    void Describe(nlohmann::json& out) const override;

private:
    struct LiveSequence {
        std::uint64_t id;
        engine::Sequence sequence;
    };

    void Play(const engine::AudioClip* clip, float volume = 1);
    void ShowImage(engine::Image& image, engine::SpriteRef sprite, engine::Color color);
    engine::Vec2 ToPanelLocal(engine::Vec2 world) const;
    engine::Vec2 PanelCentre() const;
    engine::RectTransform* PanelRect() const;
    // Runs the sequence in real time among the live effects until it ends, then runs done.
    void Track(engine::Sequence& sequence, std::function<void()> done = {});
    // Drops the object from the list and destroys it.
    static void Remove(const engine::Ref<engine::GameObject>& effect,
                       std::vector<engine::Ref<engine::GameObject>>& list);
    void Leave(std::string scene);

    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::AudioSource> au;
    engine::Sequence seq;
    bool externalReferencesSourced = false;
    BetResultData _currentBetResult;
    engine::Ref<SquareController> _currentWinner;
    std::vector<engine::Ref<engine::GameObject>> confettiObjects;
    std::vector<LiveSequence> effectSequences;
    std::vector<engine::Ref<engine::GameObject>> activeAnimatedCoins;
    engine::RoutineHandle _coinFlight;
    std::uint64_t _lastSequenceId = 0;
};
