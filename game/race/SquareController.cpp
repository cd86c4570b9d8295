/*
 * Drives one square through a race: launch, bounces, carried items, and death or finish. moveState
 * gates almost everything, and most handlers do nothing unless it is Move. Update records the last
 * real velocity, which Bounce uses in place of the one physics has already altered. Collision
 * events also keep the contact record that CrushTest reads, while Die and Finish tell GameManager
 * first and then stop the square and drop its items. Launch angles, bounce jitter and flying
 * pieces draw from the shared race stream, so the order of the draws affects the outcome.
 */
#include "game/race/SquareController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "game/core/AudioManager.h"
#include "game/race/GameManager.h"
#include "game/race/GunController.h"
#include "game/race/KnifeController.h"
#include "game/race/RaceRandom.h"
#include "game/race/SquarePusher.h"

namespace Tovrik::Entities {

using Core::GameManager;
using Core::GameState;
using engine::Vec2;

namespace {

constexpr const char* KNIFE = "knife";
constexpr const char* CRUSHED_BY_WALL = "crushed_by_wall";

// These two causes break the square into pieces; any other cause, such as "deadzone", gets the
// generic effect.
bool IsShattering(const std::string& cause) {
    return cause == KNIFE || cause == CRUSHED_BY_WALL;
}

// The push direction of the first enabled pusher on the object, zero when it has none.
Vec2 PushDirectionOf(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (auto* pusher = dynamic_cast<const SquarePusher*>(component.get()))
            return pusher->GetMoveDirection();
    }
    return {};
}

}  // namespace

engine::Rigidbody2D* SquareController::body() const {
    return rb.Get();
}

GunController* SquareController::HeldGun() const {
    return heldGun.Get();
}

KnifeController* SquareController::HeldKnife() const {
    return heldKnife.Get();
}

void SquareController::Awake() {
    squareName = gameObject().name();
    rb = GetComponent<engine::Rigidbody2D>();
    // Later methods check rb before using it, so a square without a body runs through its states
    // but doesn't move.
    if (!rb) return;
    // Without gravity, damping or rotation, nothing in the body's own settings slows or turns the
    // square between contacts.
    rb->SetGravityScale(0);
    rb->SetLinearDamping(0);
    rb->SetAngularDamping(0);
    rb->SetFreezeRotation(true);
    rb->SetContinuousDetection(true);
}

void SquareController::Start() {
    if (IsInEditorTestMode) {
        engine::Log::Trace("[{}] Editor test mode: waiting for StartMoving.", squareName);
        return;
    }
    // A square standing in a map waits for the launch; a clone made mid-race keeps its velocity.
    GameManager* race = GameManager::Instance();
    if ((!race || race->CurrentGameState() != GameState::Racing) && rb) rb->SetVelocity({});
}

// Puts the square back to its state before a launch. Items are dropped and the melody starts over,
// while spawnTimer begins the grace period during which impacts are silent.
void SquareController::Initialize() {
    moveState = MoveState::Idle;
    if (rb) rb->SetVelocity({});
    gunStep = GunStep::None;
    aimTimer = 0;
    coolTimer = 0;
    DropAll();
    nextNoteIndex = 0;
    spawnTimer = spawnGracePeriod;
    engine::Log::Info("[{}] Initialized by GameManager.", squareName);
}

void SquareController::StartMoving() {
    moveState = MoveState::Move;
    // Picks a diagonal: a draw of 0 gives 45 degrees, up and to the right, and 2 gives 225, down
    // and to the left. The draw comes before the body check, so a square without a body still uses
    // one.
    const float angle = 90.0f * static_cast<float>(Core::RaceRandom().NextInt(0, 4)) + 45;
    if (!rb) return;
    const float radians = angle * engine::kDeg2Rad;
    rb->SetVelocity(Vec2{std::cos(radians), std::sin(radians)} * targetSpeed);
    // Gives Bounce a valid velocity even if the square hits something before its first Update.
    lastVel = rb->velocity();
}

void SquareController::Update() {
    const float dt = engine::Time::deltaTime();
    // Runs in every state, so the grace period passes while the square waits as well.
    if (spawnTimer > 0) spawnTimer -= dt;
    if (moveState != MoveState::Move) return;
    // Speeds of 0.1 or less are not recorded, so a square that a contact has just stopped keeps
    // the velocity it arrived with.
    if (rb && rb->velocity().SqrLength() > 0.01f) lastVel = rb->velocity();
    if (gunStep == GunStep::Aiming) AimTick();
    // A separate check, not an else: if AimTick moves the step on to Cooldown, the cooldown starts
    // counting in the same frame.
    if (gunStep == GunStep::Cooldown) {
        coolTimer -= dt;
        if (coolTimer <= 0) gunStep = GunStep::None;
    }
}

void SquareController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (moveState == MoveState::Move && spawnTimer <= 0) PlayImpactSound(collision);
    // Counted before the state check, so a wall already touched while the square was idle is known
    // once it moves.
    CountContact(*collision.gameObject, true);
    if (moveState != MoveState::Move) return;
    // A knife kill replaces the bounce, so the carrier's velocity is not set here.
    if (TryKnifeKill(collision)) return;
    Bounce(collision);
}

void SquareController::OnCollisionStay2D(const engine::Collision2D& collision) {
    CrushTest(collision);
}

void SquareController::OnCollisionExit2D(const engine::Collision2D& collision) {
    CountContact(*collision.gameObject, false);
}

void SquareController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (moveState != MoveState::Move) return;
    if (other.gameObject().CompareTag(goalTag))
        Finish();
    else if (other.gameObject().CompareTag(deadZoneTag))
        Die("deadzone");
}

// Plays at most one sound per cooldown and ignores hits below minImpactSpeed. The melody is used
// only when noteClipCount equals the number of slots; otherwise collisionSound plays.
void SquareController::PlayImpactSound(const engine::Collision2D& collision) {
    const double now = engine::Time::time();
    if (collision.relativeVelocity.Length() < minImpactSpeed) return;
    if (now - lastCollisionSoundTime <= collisionSoundCooldown) return;
    const engine::AudioClip* clip = collisionSound;
    // A melody slot without a clip holds the melody there: the fallback plays instead.
    if (noteClipCount == static_cast<int>(noteClips9.size()) && noteClips9[nextNoteIndex]) {
        clip = noteClips9[nextNoteIndex];
        // Wraps from the last slot to the first. The step is taken even when collision sounds are
        // switched off.
        nextNoteIndex = (nextNoteIndex + 1) % static_cast<int>(noteClips9.size());
    }
    AudioManager* audio = AudioManager::Instance();
    if (clip && audio && audio->IsCollisionSfxOn()) audio->PlaySfx(clip);
    lastCollisionSoundTime = now;
}

void SquareController::CountContact(const engine::GameObject& other, bool began) {
    if (other.CompareTag(deadZoneTag))
        isTouchingDeadZoneWall = began;
    else if (other.CompareTag(movingCrusherPlatformTag))
        isTouchingMovingCrusher = began;
    else if (other.CompareTag(wallTag) || other.CompareTag(obstacleTag))
        fixedWallOrObstacleContacts = std::max(0, fixedWallOrObstacleContacts + (began ? 1 : -1));
}

// Returns true only when a kill took place. The victim must be another square in Move, so idle,
// finished and dead ones are hit without harm and the knife stays in hand.
bool SquareController::TryKnifeKill(const engine::Collision2D& collision) {
    KnifeController* knife = heldKnife.Get();
    if (!knife || !collision.gameObject->CompareTag(squareTag)) return false;
    auto* victim = collision.gameObject->GetComponent<SquareController>();
    if (!victim || victim == this || victim->moveState != MoveState::Move) return false;
    knife->PlayKillSound();
    // Uses the first contact point, or the carrier's own position when the collision brings none.
    const Vec2 at =
        collision.pointCount > 0 ? collision.points[0].point : transform().position().xy();
    // The knife is released and forgotten before the victim dies, so one knife kills once.
    knife->Drop(at);
    heldKnife = nullptr;
    victim->Die(KNIFE);
    return true;
}

void SquareController::Bounce(const engine::Collision2D& collision) {
    const engine::GameObject& other = *collision.gameObject;
    if (!other.CompareTag(wallTag) && !other.CompareTag(obstacleTag) &&
        !other.CompareTag(squareTag))
        return;
    if (&other == &gameObject() || collision.pointCount == 0 || !rb) return;

    // Every contact of a step starts from the last real velocity, so two on one side (the seam
    // of two blocks, two squares side by side) turn the same way instead of undoing each other.
    // Only the dominant axis of the normal counts, so either sign convention bounces the same.
    const Vec2 n = collision.points[0].normal;
    // Only the signs of lastVel are kept, so the new direction is a diagonal before jitter. With
    // velocity (-3, 4) and normal (1, 0), turned is (1, 1); with normal (0, 1) it is (-1, -1).
    const float sx = lastVel.x < 0 ? -1.0f : 1.0f;
    const float sy = lastVel.y < 0 ? -1.0f : 1.0f;
    const Vec2 turned = std::abs(n.x) > std::abs(n.y) ? Vec2{-sx, sy} : Vec2{sx, -sy};
    const Vec2 direction =
        turned.Rotated(Core::RaceRandom().NextFloat(-jitterAngle, jitterAngle)).Normalized();
    // Holds the speed between half and 1.1 times the target. For a target of 10, a result of 12
    // becomes 11 and a result of 2 becomes 5.
    const float speed =
        std::max(0.5f * targetSpeed, std::min(lastVel.Length() * restitution, 1.1f * targetSpeed));
    rb->SetVelocity(direction * speed);
}

// Kills a square squeezed between a pusher and something fixed. It needs a current pusher contact,
// at least one counted wall or obstacle, and a free path ahead shorter than the cast below.
void SquareController::CrushTest(const engine::Collision2D& collision) {
    if (moveState != MoveState::Move) return;
    if (!isTouchingDeadZoneWall && !isTouchingMovingCrusher) return;
    if (fixedWallOrObstacleContacts < 1) return;

    const engine::GameObject& other = *collision.gameObject;
    Vec2 push;
    // Only the contact with the pusher itself yields a direction. A stay event from the wall
    // leaves push at zero and ends at the next check.
    if (isTouchingDeadZoneWall && other.CompareTag(deadZoneTag))
        push = PushDirectionOf(other);
    else if (isTouchingMovingCrusher && other.CompareTag(movingCrusherPlatformTag))
        push = PushDirectionOf(other);
    auto* collider = GetComponent<engine::Collider2D>();
    if (push.SqrLength() < 1e-10f || !collider) return;

    // Crushed when a wall or obstacle lies just ahead in the push direction.
    const engine::Bounds b = collider->bounds();
    // The cast box is shrunk so that it doesn't begin in surfaces the square merely touches. With
    // a size of 1 by 1 and extents of 0.5 by 0.5, a 0.9 box travels about 0.14. The mask takes the
    // tag names as layer names, so a wall or obstacle must also be on the layer of that name to be
    // found.
    const auto hit = engine::Physics2D::BoxCast(b.center, b.size * 0.9f, transform().rotation(),
                                                push, 0.2f * b.extents().Length(),
                                                engine::Layers::GetMask({wallTag, obstacleTag}));
    if (hit) Die(CRUSHED_BY_WALL);
}

// The first call wins; later ones return at once. The order matters: the boost ends, the race is
// told, the square stops and lets go of its items, and it is deactivated last.
void SquareController::Die(const std::string& cause) {
    if (moveState == MoveState::Dead) return;
    if (isSpeedBoosted) ResetSpeedToOriginal();
    engine::Log::Trace("[SquareController] {} Die() Cause: {}", gameObject().name(), cause);
    // The race hears of the death while the square is still in its old state.
    if (GameManager* race = GameManager::Instance()) race->SquareDied(this);
    moveState = MoveState::Dead;
    if (rb) rb->SetVelocity({});
    // Carried items are children of the square, so they must be detached before it is deactivated
    // or they would become inactive with it.
    DropAll();
    AudioManager* audio = AudioManager::Instance();
    if (cause == CRUSHED_BY_WALL && crushSound && audio && audio->IsSfxOn())
        audio->PlaySfx(crushSound);
    SpawnDeathEffects(cause);
    gameObject().SetActive(false);
}

void SquareController::SpawnDeathEffects(const std::string& cause) {
    const engine::Vec3 at = transform().position();
    if (!IsShattering(cause)) {
        if (genericDeathEffectPrefab) engine::Instantiate(*genericDeathEffectPrefab, at, 0);
        return;
    }
    if (knifeDeathEffectPrefab) engine::Instantiate(*knifeDeathEffectPrefab, at, 0);
    if (!squarePiecesPrefab) return;
    engine::GameObject* pieces =
        engine::Instantiate(*squarePiecesPrefab, at, transform().rotation());
    ApplyForceToSquarePieces(*pieces);
    // A lifetime of 0 or less leaves the pieces in the scene.
    if (squarePiecesLifetime > 0) engine::Destroy(pieces, squarePiecesLifetime);
}

// Throws each piece in a random direction with the same impulse and adds a random spin: a force of
// 4 gives a torque between -2 and 2. The draws come from the race stream, so the number of pieces
// shifts every later draw, bounces included.
void SquareController::ApplyForceToSquarePieces(engine::GameObject& piecesParent) {
    if (squarePiecesExplosionForce <= 0) return;
    engine::Random& random = Core::RaceRandom();
    for (engine::Rigidbody2D* piece : piecesParent.GetComponentsInChildren<engine::Rigidbody2D>()) {
        const Vec2 direction = random.NextInUnitDisc().Normalized();
        piece->AddForce(direction * squarePiecesExplosionForce, engine::ForceMode2D::Impulse);
        piece->AddTorque(random.NextFloat(-1, 1) * squarePiecesExplosionForce * 0.5f,
                         engine::ForceMode2D::Impulse);
    }
}

// Like Die, it tells the race while the square is still in its old state. The square stays active
// afterwards, standing still with empty hands.
void SquareController::Finish() {
    if (moveState == MoveState::Finish) return;
    if (isSpeedBoosted) ResetSpeedToOriginal();
    if (GameManager* race = GameManager::Instance()) race->PlayerReachedGoal(this);
    moveState = MoveState::Finish;
    if (rb) rb->SetVelocity({});
    DropAll();
}

// Clears each reference after its drop, so a repeated call from Initialize, Die or Finish finds
// nothing to release.
void SquareController::DropAll() {
    const Vec2 at = transform().position().xy();
    if (KnifeController* knife = heldKnife.Get()) {
        knife->Drop(at);
        heldKnife = nullptr;
    }
    if (GunController* gun = heldGun.Get()) {
        gun->Drop(at);
        heldGun = nullptr;
    }
}

void SquareController::Describe(nlohmann::json& out) const {
    out["squareName"] = squareName;
    out["squareColor"] = engine::EnumName(squareColor);
    out["state"] = engine::EnumName(moveState);
    out["gunStep"] = engine::EnumName(gunStep);
    out["targetSpeed"] = targetSpeed;
    out["speedBoosted"] = isSpeedBoosted;
    // The gun is named first, so a square holding both items would be described as holding a gun.
    out["holds"] = heldGun ? "gun" : heldKnife ? "knife" : "nothing";
    // Velocity is left out of the output for a square without a body.
    if (rb) {
        const Vec2 v = rb->velocity();
        out["velocity"] = {v.x, v.y};
    }
}

}  // namespace Tovrik::Entities
