/*
 * Builds short-lived sprite effects out of tweens that are set up once in Start, with no update of
 * their own. A burst creates its sparks as children and runs their move, shrink and fade over one
 * shared lifetime, after which the parent is destroyed and takes them along.
 */
#include "game/race/EffectBurst.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/race/RaceRandom.h"

namespace Tovrik::Environment {

using engine::GameObject;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

void EffectBurst::Start() {
    for (int i = 0; i < count; ++i) {
        GameObject* spark = GameObject::Create("Spark", &transform());
        auto* renderer = spark->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = sprite;
        renderer->color = color;
        renderer->sortingOrder = sortingOrder;
        spark->transform().SetLocalScale({size, size, 1});
        Vec2 dir = Core::RaceRandom().NextInUnitDisc();
        // With speed 3 and lifetime 0.5 a spark flies between 0.75 and 1.5 units, so the sparks
        // end at uneven distances.
        const float flight = speed * lifetime * Core::RaceRandom().NextFloat(0.5f, 1.0f);
        Tween::LocalMove(spark->transform(), Vec3(dir.Normalized() * flight, 0), lifetime)
            .SetEase(engine::Ease::OutCubic);
        Tween::Scale(spark->transform(), 0.0f, lifetime).SetEase(engine::Ease::InQuad);
        Tween::To(
            renderer, [renderer] { return renderer->color.a; },
            [renderer](float a) { renderer->color.a = a; }, 0.0f, lifetime)
            .SetEase(engine::Ease::InQuad);
    }
    engine::Destroy(&gameObject(), lifetime);
}

void ScalePulse::Start() {
    const Vec3 base = transform().localScale();
    // One leg takes half the period: a scale of 1 grows to 1.15 in 0.25 s by default, then
    // returns.
    Tween::Scale(transform(), Vec3{base.x + amount, base.y + amount, base.z}, period / 2)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace Tovrik::Environment
