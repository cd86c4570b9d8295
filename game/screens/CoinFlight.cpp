/*
 * Launches coins one after another from a template, each moved, shrunk, turned and optionally
 * faded by its own sequence. The caller's inFlight list ties the parts together: a launch adds a
 * coin, a landing removes it, and DestroyCoinsInFlight empties it early. The list must therefore
 * outlive the flights. A separate helper counts a label from one number to another.
 */
#include "game/screens/CoinFlight.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::GameObject;
using engine::Ref;
using engine::Tween;

namespace {

engine::Random& Rng() {
    return engine::Random::Default();
}

void Remove(const Ref<GameObject>& coin, std::vector<Ref<GameObject>>& inFlight) {
    // Drops the gone ones too, so the list holds exactly the coins alive.
    std::erase_if(inFlight, [&coin](const Ref<GameObject>& c) { return !c || c == coin; });
    if (coin) engine::Destroy(coin.Get());
}

}  // namespace

engine::Routine FlyCoins(CoinFlight flight) {
    // On this early exit none of the callbacks run, onAllLanded included.
    if (!flight.coin || !flight.parent || !flight.inFlight) co_return;
    const float d = flight.duration;
    for (int i = 0; i < flight.coins; ++i) {
        GameObject* coin = engine::Instantiate(*flight.coin, flight.parent);
        flight.inFlight->emplace_back(coin);
        auto* rect = dynamic_cast<engine::RectTransform*>(&coin->transform());
        if (!rect) {
            // Such a coin leaves the list at once, and the loop goes on without a launch callback
            // or a wait.
            Remove(Ref<GameObject>(coin), *flight.inFlight);
            continue;
        }
        // A coin never covers a button it flies over.
        for (engine::Graphic* graphic : coin->GetComponentsInChildren<engine::Graphic>(true))
            graphic->raycastTarget = false;
        auto* group = coin->GetComponent<engine::CanvasGroup>();
        // Without a group the coin simply does not fade.
        if (!group && flight.addFadeGroup) group = coin->AddComponent<engine::CanvasGroup>();
        rect->SetLocalPosition(flight.start + Rng().NextInUnitDisc() * 20);
        const float startScale = Rng().NextFloat(0.8f, 1.2f);
        rect->SetLocalScale({startScale, startScale, startScale});
        if (group) group->alpha = 1;
        // Asked for after the start position and scale are set, so the callback can read them from
        // the rect.
        const engine::Vec2 landing = flight.landing(*rect);
        if (flight.onLaunch) flight.onLaunch();

        const float endScale = Rng().NextFloat(0.5f, 0.7f);
        Tween turn = Tween::LocalRotate(*rect, static_cast<float>(Rng().NextInt(-180, 180)),
                                        flight.turn.length * d, engine::RotateMode::Beyond360);
        // With turnBy the random angle is added to the current rotation; otherwise it is the final
        // angle.
        if (flight.turnBy) turn.SetRelative();
        // Start and length are shares of d: with d = 1.2, a start of 0.5 and a length of 0.5 run
        // from 0.6 s to 1.2 s.
        engine::Sequence sequence =
            engine::Sequence::Create()
                .Insert(0, Tween::LocalMove(*rect, landing, d).SetEase(Ease::InOutSine))
                .Insert(flight.shrink.start * d,
                        Tween::Scale(*rect, endScale, flight.shrink.length * d))
                .Insert(flight.turn.start * d, turn);
        if (group)
            sequence.Insert(
                flight.fade.start * d,
                engine::UiTweens::Fade(*group, 0, flight.fade.length * d).SetEase(Ease::InQuad));
        // The callbacks are copied into the lambda because the last coins can land after this
        // routine has ended.
        sequence.SetUpdate(engine::UpdateMode::Real)
            .SetTarget(coin)
            .SetLink(flight.owner)
            .OnComplete([ref = Ref<GameObject>(coin), inFlight = flight.inFlight,
                         onLand = flight.onLand, onAllLanded = flight.onAllLanded] {
                if (onLand) onLand();
                // Removal precedes the empty test, or the last coin would still count itself as
                // flying.
                Remove(ref, *inFlight);
                if (inFlight->empty() && onAllLanded) onAllLanded();
            });

        co_await engine::WaitRealSeconds(flight.spawnInterval);
    }
}

// Does not stop FlyCoins itself, so a routine still running goes on adding coins.
void DestroyCoinsInFlight(std::vector<Ref<GameObject>>& inFlight) {
    for (const Ref<GameObject>& coin : inFlight) {
        if (!coin) continue;
        Tween::KillTarget(*coin);
        Tween::KillTarget(coin->transform());
        engine::Destroy(coin.Get());
    }
    inFlight.clear();
}

Tween CountCoinText(engine::Text& label, int from, int to, float duration,
                    std::function<std::string(long long)> format, std::function<void()> done) {
    engine::Text* text = &label;
    return Tween::Number(
               static_cast<float>(from), static_cast<float>(to), duration,
               [text, format](float value) { text->text = format(engine::RoundHalfToEven(value)); })
        .SetTarget(text)
        .SetUpdate(engine::UpdateMode::Real)
        .OnComplete([text, to, format, done = std::move(done)] {
            // Writes the integer itself, since a float cannot hold every large amount: 16,777,217
            // would become 16,777,216.
            text->text = format(to);
            if (done) done();
        });
}
