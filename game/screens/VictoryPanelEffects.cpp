// The victory panel's celebration: result sound, confetti, congratulation texts, the winner's
// wobble, the coin flight and the count-up. None of these objects takes pointer hits, so they
// never cover the exit buttons while they fall.
#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/core/PlayerData.h"
#include "game/race/SquareController.h"
#include "game/screens/CoinFlight.h"
#include "game/screens/VictoryPanelUI.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Log;
using engine::RectTransform;
using engine::Sequence;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;
using Tovrik::Core::BetOutcome;
using Tovrik::Core::PlayerData;

namespace {

// Stands in when confettiColors is empty. CreateConfetti copies it into that list, so the
// congratulation texts draw from it too.
constexpr std::array<Color, 7> DEFAULT_CONFETTI_COLORS{{
    {1, 0.3f, 0.3f, 1},
    {1, 0.8f, 0.2f, 1},
    {0.3f, 1, 0.5f, 1},
    {0.3f, 0.7f, 1, 1},
    {0.8f, 0.4f, 1, 1},
    {1, 0.5f, 0.8f, 1},
    {1, 1, 0.5f, 1},
}};

constexpr std::array<const char*, 5> CONGRATULATIONS{"Chúc mừng!", "Tuyệt vời!", "Xuất sắc!",
                                                     "Chiến thắng!", "Tuyệt quá!"};
// A dark rim keeps the texts readable over a winner, confetti or glow of their own colour.
constexpr float CONGRATULATION_OUTLINE = 4;
constexpr Color CONGRATULATION_OUTLINE_COLOR = Color::FromBytes(40, 32, 56);

engine::Random& Rng() {
    return engine::Random::Default();
}

// Uniform in [a, b], both ends included.
float U(float a, float b) {
    return Rng().NextFloat(a, b);
}

// A whole number from a to b, both ends included.
int Whole(int a, int b) {
    // The upper bound of NextInt is exclusive, hence the added one: Whole(0, 3) asks for
    // NextInt(0, 4) and yields 0, 1, 2 or 3.
    return Rng().NextInt(a, b + 1);
}

Vec3 Uniform(float s) {
    return {s, s, s};
}

// The new object is a child of the panel, so positions set on it are in the panel's local space.
// The cast holds because the object is created with a RectTransform as its transform.
RectTransform& NewEffect(const std::string& name, engine::Transform& panel) {
    return static_cast<RectTransform&>(
        GameObject::CreateWith<RectTransform>(name, &panel)->transform());
}

}  // namespace

// Picks the sound and decides on confetti from the winner first and the bet second: with no winner
// the bet's outcome no longer matters. A winner with a bet neither won nor lost still gets
// confetti and the victory sound.
void VictoryPanelUI::PlayFireworks() {
    const BetOutcome outcome = _currentBetResult.Outcome;
    const engine::AudioClip* clip = nullptr;
    bool celebrate = true;
    if (!_currentWinner) {
        // Falls back to the losing sound when no special one is set; a won bet falls back to the
        // victory sound in the same way.
        clip = allSquaresDefeatedSound ? allSquaresDefeatedSound : betLoseSound;
        celebrate = false;
        Log::Trace("[VictoryPanelUI] No winner. No confetti, playing all squares defeated sound.");
    } else if (outcome == BetOutcome::BetLost) {
        clip = betLoseSound;
        celebrate = false;
        Log::Trace("[VictoryPanelUI] Outcome: BetLost. No confetti, playing bet lose sound.");
    } else if (outcome == BetOutcome::BetWon) {
        clip = betWinSound ? betWinSound : victorySound;
        Log::Trace("[VictoryPanelUI] Outcome: BetWon. Confetti, playing bet win sound.");
    } else {
        clip = victorySound;
        Log::Trace("[VictoryPanelUI] Outcome: {}. Confetti, playing victory sound.", outcome);
    }
    if (celebrate) {
        // Confetti comes first because it fills an empty confettiColors, from which the texts pick
        // their colour; an empty list would give them no valid index.
        CreateConfetti();
        if (showCongratulationText) CreateCongratulationTexts();
    }
    // Runs for a lost bet as well, and does nothing when there is no winner image.
    AnimateWinnerImage();
    if (clip && au) {
        Log::Info("[VictoryPanelUI] Playing sound: " + clip->name());
        au->PlayOneShot(*clip);
    } else {
        // Also reached when a clip was chosen but there is no audio source.
        Log::Warning("[VictoryPanelUI] Outcome: {}. No sound to play.", outcome);
    }
}

void VictoryPanelUI::CreateConfetti() {
    const float height = PanelRect() ? PanelRect()->rect().height : 0;
    // Done before the loop, so the list is filled even when confettiAmount is 0.
    if (confettiColors.empty())
        confettiColors.assign(DEFAULT_CONFETTI_COLORS.begin(), DEFAULT_CONFETTI_COLORS.end());
    const Vec2 centre = PanelCentre();
    const float s = confettiSize;
    for (int i = 0; i < confettiAmount; ++i) {
        RectTransform& rect = NewEffect(fmt::format("Confetti_{}", i), transform());
        GameObject& piece = rect.gameObject();
        // Four shapes are equally likely: a turned rectangle, an upright square, a turned and
        // flattened square, and a streamer. With a size of 10 the flattened one is 12 wide and 4.8
        // to 8.4 high, and a streamer is 3 to 5 wide and 15 to 25 long.
        switch (Whole(0, 3)) {
            case 0: {
                const float w = U(0.5f, 1.3f) * s;
                rect.SetSizeDelta({w, w * U(0.8f, 1.5f)});
                rect.SetLocalRotation(static_cast<float>(Whole(0, 359)));
                break;
            }
            case 1:
                rect.SetSizeDelta({s, s});
                break;
            case 2:
                rect.SetSizeDelta({1.2f * s, 1.2f * s});
                rect.SetLocalRotation(static_cast<float>(Whole(0, 359)));
                rect.SetLocalScale({1, U(0.4f, 0.7f), 1});
                break;
            default:  // a streamer
                rect.SetSizeDelta({U(0.3f, 0.5f) * s, U(1.5f, 2.5f) * s});
                rect.SetLocalRotation(static_cast<float>(Whole(0, 359)));
                break;
        }
        auto* image = piece.AddComponent<engine::Image>();
        image->raycastTarget = false;
        // Listed at once, so CleanupEffects can destroy the piece even if its animation never
        // finishes.
        confettiObjects.emplace_back(&piece);

        // Pieces start around a point 30 percent of the panel height below the centre: on a panel
        // 1000 high, 280 to 320 below it and up to 50 to either side.
        const Vec2 p0 = centre + Vec2{U(-50, 50), U(-20, 20) - 0.3f * height};
        rect.SetLocalPosition(p0);
        image->color = confettiColors[Whole(0, static_cast<int>(confettiColors.size()) - 1)];
        // Straight up, turned by up to 90 degrees either way, so a piece bursts upward or sideways
        // but never down. A force of 300 carries it 210 to 390 units.
        const Vec2 p1 = p0 + Vec2{0, 1}.Rotated(U(-90, 90)) * (U(0.7f, 1.3f) * confettiForce);
        const float t = U(0.4f, 0.8f);
        // The fall starts from the top of the burst and stays within 30 degrees of straight down.
        // The fall speed acts as a distance here, covered in the time l.
        const Vec2 p2 = p1 + Vec2{0, -1}.Rotated(U(-30, 30)) * (U(0.8f, 1.2f) * confettiFallSpeed);
        const float l = U(0.6f, 1.0f) * confettiLifetime;
        // One or two times a random angle, so the turn ranges from -720 to 718 degrees in either
        // direction.
        const float spin = static_cast<float>(Whole(1, 2) * Whole(-360, 359));

        // With t = 0.5 and l = 2 the piece rises until 0.5 s and falls until 2.5 s, while its
        // scale changes from 0.35 to 1.1 s. The fade runs from 2.05 to 2.85 s and the spin from
        // 0.5 to 3 s. The spin thus ends last, at 2t + l, and the piece is invisible before it is
        // removed.
        Sequence sequence =
            Sequence::Create()
                .Insert(0, Tween::LocalMove(rect, p1, t).SetEase(Ease::OutQuad))
                .Insert(t, Tween::LocalMove(rect, p2, l).SetEase(Ease::InQuad))
                .Insert(t, Tween::LocalRotate(rect, spin, t + l, engine::RotateMode::Beyond360)
                               .SetRelative()
                               .SetEase(Ease::Linear))
                .Insert(0.7f * t,
                        Tween::Scale(rect, U(0.9f, 1.2f), 0.3f * (t + l)).SetEase(Ease::OutQuad))
                .Insert(1.7f * t + 0.6f * l,
                        engine::UiTweens::Fade(*image, 0, 0.4f * l).SetEase(Ease::InQuad));
        // The callback holds a Ref and not a raw pointer, because the piece may be destroyed by
        // other means before the sequence completes.
        Track(sequence,
              [this, ref = engine::Ref<GameObject>(&piece)] { Remove(ref, confettiObjects); });
    }
}

void VictoryPanelUI::CreateCongratulationTexts() {
    const Vec2 size = PanelRect() ? PanelRect()->rect().size() : Vec2{};
    const Vec2 centre = PanelCentre();
    for (int i = 0; i < 3; ++i) {
        RectTransform& rect = NewEffect(fmt::format("CongratText_{}", i), transform());
        GameObject& go = rect.gameObject();
        auto* label = go.AddComponent<engine::Text>();
        label->raycastTarget = false;
        // Texts share the confetti list, so the same cleanup and removal cover them.
        confettiObjects.emplace_back(&go);

        label->text = CONGRATULATIONS[Whole(0, static_cast<int>(CONGRATULATIONS.size()) - 1)];
        label->alignment = engine::TextAnchor::MiddleCenter;
        label->wrap = false;
        label->fontStyle = engine::FontStyle::Bold;
        label->fontSize = static_cast<float>(Whole(30, 49));
        label->color = confettiColors[Whole(0, static_cast<int>(confettiColors.size()) - 1)];
        if (congratulationFont) label->font = congratulationFont;
        label->outlineWidth = CONGRATULATION_OUTLINE;
        label->outlineColor = CONGRATULATION_OUTLINE_COLOR;

        // Keeps the texts in the middle two thirds of the width and the middle half of the height:
        // on a panel of 1200 by 800, up to 400 sideways and 200 up or down from the centre.
        const Vec2 at = centre + Vec2{U(-size.x / 3, size.x / 3), U(-size.y / 4, size.y / 4)};
        rect.SetSizeDelta({200, 50});
        rect.SetLocalPosition(at);
        // Starts at nothing, so a text stays unseen through its delay until the first tween scales
        // it up.
        rect.SetLocalScale(Uniform(0));
        const float rise = static_cast<float>(Whole(200, 299));

        Sequence sequence =
            Sequence::Create()
                .Insert(0, Tween::Scale(rect, 1, 0.3f).SetEase(Ease::OutBack))
                .Insert(0.3f, Tween::LocalMoveY(rect, at.y + rise, 1.5f).SetEase(Ease::OutQuad))
                .Insert(1.3f, engine::UiTweens::Fade(*label, 0, 0.5f));
        // The texts follow each other by half a second, with delays of 0, 0.5 and 1. Each runs for
        // 1.8 s, so the last is gone after 2.8 s.
        sequence.SetDelay(0.5f * static_cast<float>(i));
        Track(sequence,
              [this, ref = engine::Ref<GameObject>(&go)] { Remove(ref, confettiObjects); });
    }
}

void VictoryPanelUI::AnimateWinnerImage() {
    if (!winnerBodyImage) return;
    engine::Image& image = *winnerBodyImage;
    RectTransform& rect = image.rectTransform();
    // Read before the flash to white, so that the last step can bring the winner's own colour
    // back.
    const Color original = image.color;
    // Grows for 0.3 s, shrinks back while tilting to 10 degrees, swings to -10 and returns upright
    // while turning white, then regains its colour: 1.4 s in all, ending at scale 1 and no
    // rotation.
    Sequence sequence =
        Sequence::Create()
            .Append(Tween::Scale(rect, 1.2f, 0.3f).SetEase(Ease::OutQuad))
            .Append(Tween::Scale(rect, 1, 0.2f).SetEase(Ease::InOutQuad))
            .Join(Tween::LocalRotate(rect, 10, 0.2f).SetEase(Ease::OutQuad))
            .Append(Tween::LocalRotate(rect, -10, 0.4f).SetEase(Ease::InOutQuad))
            .Append(Tween::LocalRotate(rect, 0, 0.2f).SetEase(Ease::InQuad))
            .Join(engine::UiTweens::ColorTo(image, Color::White(), 0.2f).SetEase(Ease::OutQuad))
            .Append(engine::UiTweens::ColorTo(image, original, 0.3f).SetEase(Ease::InQuad));
    // No completion callback: the image belongs to the panel and must outlive its animation.
    Track(sequence);
}

engine::Routine VictoryPanelUI::AnimateCoinsToTarget(int totalAmountWon) {
    PlayerData* player = PlayerData::Instance();
    if (!player) return {};
    // Takes the winnings as already credited: with a balance of 1500 after winning 500, the count
    // starts at 1000.
    const int initial = player->CurrentCoins() - totalAmountWon;
    // Centres on the screen, not pivots: a rectangle anchored by a corner has its pivot there.
    const Vec2 start = betResultIconImage
                           ? ToPanelLocal(betResultIconImage->rectTransform().worldRect().center())
                           : PanelCentre();
    // The move over the flight, the shrink and the turn after its first fifth, then a fade
    // that ends two tenths after the coin arrives.
    return FlyCoins({
        .coin = animatedCoinPrefab,
        .parent = PanelRect(),
        .owner = &gameObject(),
        .start = start,
        .landing =
            [this](const RectTransform& coin) {
                // Without a target rectangle a coin lands near its own current position.
                Vec2 landing = mainCoinDisplayTargetRect
                                   ? mainCoinDisplayTargetRect->worldRect().center()
                                   : coin.position().xy();
                // Scatters the landing points, each axis on its own, while still in screen
                // coordinates; the conversion to the panel's space has to come after it.
                landing += Vec2{U(-coinTargetSpread, coinTargetSpread),
                                U(-coinTargetSpread, coinTargetSpread)};
                return ToPanelLocal(landing);
            },
        .coins = numberOfCoinsToAnimate,
        .duration = coinAnimationDuration,
        .spawnInterval = coinSpawnInterval,
        .shrink = {0.2f, 0.8f},
        .turn = {0.2f, 1},
        .turnBy = true,
        .fade = {0.9f, 0.3f},
        .addFadeGroup = false,
        .inFlight = &activeAnimatedCoins,
        .onLaunch = [this] { Play(coinFlySound, U(0.7f, 1.0f)); },
        .onLand = [this] { Play(coinCollectSound, U(0.8f, 1.0f)); },
        .onAllLanded =
            [this, initial] {
                // The player is looked up again because the flight spans many frames. The count
                // ends at the balance of this moment, not the one at launch.
                if (PlayerData* p = PlayerData::Instance())
                    AnimateCoinDisplayCount(initial, p->CurrentCoins());
            },
    });
}

void VictoryPanelUI::AnimateCoinDisplayCount(int startAmount, int endAmount) {
    engine::Text* label = mainPlayerCoinsText.Get();
    if (!label) return;
    // Shows the starting amount at once, before the count's first step.
    label->text = engine::FormatN0(startAmount);
    // The label is the target: once its scene unloads the count stops without touching it.
    CountCoinText(*label, startAmount, endAmount, numberCountingDuration,
                  [](long long value) { return engine::FormatN0(value); });
}

void VictoryPanelUI::CleanupEffects() {
    // Stopped first, so the flight cannot launch another coin while the lists below are being
    // emptied.
    StopRoutine(_coinFlight);
    _coinFlight = {};
    // A Ref is empty once its object is gone, so the check skips effects that were destroyed
    // elsewhere.
    for (const engine::Ref<GameObject>& effect : confettiObjects)
        if (effect) engine::Destroy(effect.Get());
    confettiObjects.clear();
    // The sequences stop along with their targets; the winner's wobble has no object in the
    // confetti list and is stopped only here.
    for (LiveSequence& live : effectSequences) live.sequence.Kill();
    effectSequences.clear();
    DestroyCoinsInFlight(activeAnimatedCoins);
}

// Registers a sequence so that CleanupEffects can stop it, and takes it off the list when it
// completes. Each one gets a fresh id, by which its callback finds its own entry even after others
// have been removed around it.
void VictoryPanelUI::Track(Sequence& sequence, std::function<void()> done) {
    const std::uint64_t id = ++_lastSequenceId;
    // Real time keeps the effects moving while game time is paused or slowed.
    sequence.SetUpdate(engine::UpdateMode::Real)
        .SetLink(gameObject())
        .OnComplete([this, id, done = std::move(done)] {
            // The entry goes before done runs, so the finished sequence is no longer listed when
            // its object is destroyed.
            std::erase_if(effectSequences, [id](const LiveSequence& s) { return s.id == id; });
            if (done) done();
        });
    effectSequences.push_back({id, sequence});
}

void VictoryPanelUI::Remove(const engine::Ref<GameObject>& effect,
                            std::vector<engine::Ref<GameObject>>& list) {
    // Drops the gone ones too, so the list holds exactly what is alive.
    std::erase_if(list, [&effect](const engine::Ref<GameObject>& e) { return !e || e == effect; });
    // The effect must not be a reference to an element of the list, since the erase above would
    // shift or destroy it; the callers pass the Ref held by their own callback.
    if (effect) engine::Destroy(effect.Get());
}

void VictoryPanelUI::Play(const engine::AudioClip* clip, float volume) {
    // A missing clip or audio source means silence, without a log entry.
    if (clip && au) au->PlayOneShot(*clip, volume);
}

RectTransform* VictoryPanelUI::PanelRect() const {
    // Null when the panel's transform is no RectTransform. Callers then work with a height of 0
    // and a centre at the origin.
    return dynamic_cast<RectTransform*>(&transform());
}

Vec2 VictoryPanelUI::PanelCentre() const {
    RectTransform* rect = PanelRect();
    return rect ? rect->rect().center() : Vec2{};
}

// Screen-space canvases place their rectangles in screen pixels, so a world point is a screen
// point.
Vec2 VictoryPanelUI::ToPanelLocal(Vec2 world) const {
    Vec2 local;
    RectTransform* rect = PanelRect();
    // The rectangle's own conversion is preferred; if there is no rectangle or the conversion
    // fails, the plain inverse transform of the point is used.
    if (rect && rect->ScreenPointToLocalPoint(world, engine::Camera::main(), local)) return local;
    return transform().InverseTransformPoint(Vec3{world}).xy();
}
