// One racing square: launched on a diagonal, it rewrites its velocity after every bounce so
// that it keeps travelling on a diagonal at about its target speed, plays a note of a short
// melody at hard impacts, notices when it is being crushed, carries one weapon at most, and
// ends its race by dying or reaching the goal.
#pragma once

#include <array>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/SquareColorType.h"

namespace engine {
class AudioClip;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Template;
struct Collision2D;
}  // namespace engine

namespace Tovrik::Entities {

class GunController;
class KnifeController;

class SquareController : public engine::Component {
    ENGINE_COMPONENT(SquareController)

public:
    enum class MoveState { Idle = 0, Move = 1, Dead = 2, Finish = 3 };
    enum class State { Idle = 0, Move = 1, Dead = 2, Finish = 3 };
    enum class GunStep { None = 0, Aiming = 1, Cooldown = 2 };

    // Tuning, set in the template.
    Core::SquareColorType squareColor = Core::SquareColorType::None;
    std::string squareName;  // the object's name, taken at creation
    float targetSpeed = 8;
    float restitution = 1;
    float jitterAngle = 1;
    const engine::Template* bulletPrefab = nullptr;
    float bulletSpeed = 6;
    float aimTime = 0.35f;
    float gunCooldown = 1;
    std::string obstacleTag = "Obstacle";
    std::string squareTag = "Square";
    std::string wallTag = "Wall";
    std::string goalTag = "Goal";
    std::string deadZoneTag = "DeadZone";
    std::string movingCrusherPlatformTag = "MovingCrusherPlatform";
    const engine::Template* genericDeathEffectPrefab = nullptr;
    const engine::Template* knifeDeathEffectPrefab = nullptr;
    const engine::Template* squarePiecesPrefab = nullptr;
    const engine::AudioClip* collisionSound = nullptr;
    float collisionSoundCooldown = 0.1f;
    const engine::AudioClip* crushSound = nullptr;
    std::array<const engine::AudioClip*, 9> noteClips9{};
    int noteClipCount = 9;  // slots in use; anything but 9 always gives the fallback sound
    float spawnGracePeriod = 0.25f;
    float minImpactSpeed = 2;
    float squarePiecesExplosionForce = 2;
    float squarePiecesLifetime = 3;

    bool IsInEditorTestMode = false;

    // Life.
    void Initialize();
    void StartMoving();
    void Die(const std::string& cause);
    void Finish();
    void DropAll();
    void ApplyForceToSquarePieces(engine::GameObject& piecesParent);
    State CurrentState() const { return static_cast<State>(moveState); }
    MoveState moveState = MoveState::Idle;

    // Weapons.
    bool PickupItem(engine::Component* item);
    void AimTick();
    void Shoot(engine::Vec2 dir, engine::Vec2 muzzlePos);
    void RequestGunDrop(GunController* gun);
    GunStep gunStep = GunStep::None;

    // Boosts and replication.
    bool ApplySpeedBoost(float multiplier, float boostDuration,
                         const engine::Template* effectPrefab);
    void ResetSpeedToOriginal();
    bool Replicate(int count, const engine::Template* prefab, float offsetRadius,
                   float ejectionForce);

    engine::Rigidbody2D* body() const;
    GunController* HeldGun() const;
    KnifeController* HeldKnife() const;
    bool IsSpeedBoosted() const { return isSpeedBoosted; }
    float OriginalTargetSpeed() const { return originalTargetSpeed; }
    engine::Vec2 LastVelocity() const { return lastVel; }
    int FixedWallOrObstacleContacts() const { return fixedWallOrObstacleContacts; }

    // Lifecycle.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Describe(nlohmann::json& out) const override;

private:
    engine::Routine SpeedBoostCoroutine(float duration);
    void PlayImpactSound(const engine::Collision2D& collision);
    void CountContact(const engine::GameObject& other, bool began);
    bool TryKnifeKill(const engine::Collision2D& collision);
    void Bounce(const engine::Collision2D& collision);
    void CrushTest(const engine::Collision2D& collision);
    void SpawnDeathEffects(const std::string& cause);
    // Keeps a moving square's direction and gives it the current target speed.
    void MatchVelocityToTargetSpeed();

    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vec2 lastVel;
    float spawnTimer = 0;
    double lastCollisionSoundTime = -1;
    int nextNoteIndex = 0;
    bool isTouchingDeadZoneWall = false;
    bool isTouchingMovingCrusher = false;
    int fixedWallOrObstacleContacts = 0;
    float aimTimer = 0;
    float coolTimer = 0;
    engine::Ref<GunController> heldGun;
    engine::Ref<KnifeController> heldKnife;
    float originalTargetSpeed = 0;
    bool isSpeedBoosted = false;
    engine::RoutineHandle speedBoostCoroutine;
    engine::Ref<engine::GameObject> currentActiveBoostEffectInstance;
};

}  // namespace Tovrik::Entities

ENGINE_ENUM_NAMES(Tovrik::Entities::SquareController::MoveState, Idle, Move, Dead, Finish);
ENGINE_ENUM_NAMES(Tovrik::Entities::SquareController::State, Idle, Move, Dead, Finish);
ENGINE_ENUM_NAMES(Tovrik::Entities::SquareController::GunStep, None, Aiming, Cooldown);
