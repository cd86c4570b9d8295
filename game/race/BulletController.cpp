/*
 * Init hands the bullet its course, its owner and the tags it reacts to, and has to come before
 * the first Update. Update then moves the transform and counts the life time, while
 * OnTriggerEnter2D decides what a contact means. Both finish through End, which marks the bullet
 * spent, notifies the shooter and destroys the object.
 */
#include "game/race/BulletController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/core/AudioManager.h"
#include "game/race/GunController.h"
#include "game/race/SquareController.h"

namespace Tovrik::Entities {

namespace {

// A missing clip is silent, while a missing AudioManager is logged, so the warning appears only
// when there was something to play.
void PlayIfSfxOn(const engine::AudioClip* clip, const char* missingAudioWarning) {
    if (!clip) return;
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        engine::Log::Warning(missingAudioWarning);
        return;
    }
    if (audio->IsSfxOn()) audio->PlaySfx(clip);
}

}  // namespace

// The direction is normalized so that speed alone sets the distance covered: at speed 10, a frame
// of 0.02 s moves it 0.2 units. The collider becomes a trigger because hits are handled in
// OnTriggerEnter2D.
void BulletController::Init(engine::Vec2 d, float s, GunController* g, SquareController* sh,
                            std::string wTag, std::string oTag, std::string sqTag) {
    dir = d.Normalized();
    speed = s;
    gun = g;
    shooter = sh;
    wallTag = std::move(wTag);
    obstTag = std::move(oTag);
    squareTag = std::move(sqTag);
    if (auto* col = GetComponent<engine::Collider2D>()) col->SetTrigger(true);
}

void BulletController::Update() {
    const float dt = engine::Time::deltaTime();
    const engine::Vec3 at = transform().position();
    transform().SetPosition(at + engine::Vec3{dir * (speed * dt), 0});
    lifeTimer += dt;
    if (lifeTimer > LifeTime) End();
}

void BulletController::OnTriggerEnter2D(engine::Collider2D& other) {
    // The destroy is deferred: without this a bullet could take a second square in one step.
    if (_spent) return;
    const engine::GameObject& hit = other.gameObject();
    if (hit.CompareTag(squareTag)) {
        auto* victim = hit.GetComponent<SquareController>();
        // Returning here leaves the bullet in flight: it passes through its own shooter and
        // through squares that are not in the Move state.
        if (!victim || victim == shooter.Get() ||
            victim->moveState != SquareController::MoveState::Move)
            return;
        PlayImpactSfx();
        SpawnFx(hitFx);
        victim->Die("bullet");
        End();
    } else if (hit.CompareTag(obstTag) || hit.CompareTag(wallTag)) {
        PlayWallObstacleImpactSfx();
        SpawnFx(wallObstacleImpactVfxPrefab);
        End();
    }
}

void BulletController::End() {
    _spent = true;
    // The shooter may have been destroyed during the flight; then no drop is requested, but the
    // bullet is still removed.
    if (SquareController* owner = shooter.Get()) owner->RequestGunDrop(gun.Get());
    engine::Destroy(&gameObject());
}

void BulletController::SpawnFx(const engine::Template* fxPrefab) {
    if (fxPrefab) engine::Instantiate(*fxPrefab, transform().position(), 0);
}

void BulletController::PlayImpactSfx() {
    PlayIfSfxOn(squareImpactSound,
                "[BulletController] AudioManager.Instance is null. Cannot play square impact "
                "sound.");
}

void BulletController::PlayWallObstacleImpactSfx() {
    PlayIfSfxOn(wallObstacleImpactSound,
                "[BulletController] AudioManager.Instance is null. Cannot play wall/obstacle "
                "impact sound.");
}

}  // namespace Tovrik::Entities
