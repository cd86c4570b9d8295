/*
 * Describes the race's objects as templates: a name plus a builder function that dresses an empty
 * root with sprites, colliders, bodies and game components. The constructor stores the builders,
 * and those that need another template take its address through this, so a square knows its bullet
 * and a bullet its bursts. Builders must therefore run after the constructor has finished, and the
 * single instance behind Get() has to stay where it is. The coloured templates are made in a loop
 * over kPieceColors, and the squares among them are also listed as pairs for the clone booster and
 * the race screens.
 */
#include "content/race/RaceTemplates.h"

#include <string>

#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "content/audio/SoundBank.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/race/BreakableBox.h"
#include "game/race/BulletController.h"
#include "game/race/ColorMatchBreakable.h"
#include "game/race/CountdownBarUI.h"
#include "game/race/CyclicMovingPlatform.h"
#include "game/race/DeadZoneController.h"
#include "game/race/EffectBurst.h"
#include "game/race/ElectricBarrier.h"
#include "game/race/GoalTrigger.h"
#include "game/race/GunController.h"
#include "game/race/KnifeController.h"
#include "game/race/ReplicationBooster.h"
#include "game/race/SpeedBooster.h"
#include "game/race/SquareController.h"
#include "game/race/TeleporterController.h"

namespace content {

using engine::BodyType;
using engine::Color;
using engine::GameObject;
using engine::Template;
using engine::Vec2;
using Tovrik::Core::SquareColorType;

namespace {

// Drawing order of the world, back to front.
enum Order { kFloor = 0, kPads = 5, kBlocks = 10, kItems = 20, kSquares = 30, kEffects = 40 };

// The sprite is looked up by name when the builder runs, not when the template is declared.
// Callers pass an Order value, sometimes shifted by one to lie just above or below its neighbours.
engine::SpriteRenderer* AddSprite(GameObject& go, const std::string& name, int order,
                                  Color color = Color::White()) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = GameArt::Get().Sprite(name);
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

// A trigger reports overlaps without stopping anything; a box that is not a trigger is solid. The
// size is in the object's own units, so the object's scale stretches it.
engine::BoxCollider2D* AddBox(GameObject& go, Vec2 size, bool trigger = false) {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return box;
}

// One name serves as both tag and layer. The box is one unit square, so the scale given at
// placement is the block's size in the world: {14, 0.5f} makes a wall 14 wide and 0.5 high.
void AddStaticBlock(GameObject& go, const char* tagAndLayer, const char* sprite) {
    go.SetTag(tagAndLayer);
    go.SetLayer(engine::Layers::Add(tagAndLayer));
    AddSprite(go, sprite, kBlocks);
    AddBox(go, {1, 1});
}

// A kinematic platform that crushes. Placed by a map maker, its path goes with its placement:
// it stands where it was put until the race starts, then shuttles around that place.
Template::Builder CrushingPlatform(bool pathAroundPlacement) {
    // The flag is captured by value because the builder outlives this call.
    return [pathAroundPlacement](GameObject& root) {
        root.SetTag("MovingCrusherPlatform");
        AddSprite(root, "Race/Platform", kBlocks);
        // A kinematic body moves by its own script and is not pushed back by the squares it hits.
        root.AddComponent<engine::Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
        AddBox(root, {1, 1});
        auto* platform = root.AddComponent<CyclicMovingPlatform>();
        // Without the flag the component keeps its defaults, and the map that uses the platform
        // sets the points itself.
        if (pathAroundPlacement) {
            platform->autoSetStartingPosition = false;
            platform->pointsRelativeToPlacement = true;
        }
    };
}

Template Burst(const char* name, Color color, int count, float speed, float lifetime, float size) {
    // Copies every setting into the builder, which runs after this function has returned.
    return Template(name, [=](GameObject& root) {
        auto* burst = root.AddComponent<Tovrik::Environment::EffectBurst>();
        burst->sprite = GameArt::Get().Sprite("Race/Spark");
        burst->color = color;
        burst->count = count;
        burst->speed = speed;
        burst->lifetime = lifetime;
        burst->size = size;
    });
}

// Colour values count from 1 and the table from 0, so the colour with value 1 is entry 0. A value
// of 0 wraps to a huge index, and at() throws instead of reading outside the table.
const PieceColor& PieceColorOf(SquareColorType color) {
    return kPieceColors.at(static_cast<std::size_t>(color) - 1);
}

}  // namespace

void ApplySquareMaterial(engine::Collider2D& collider) {
    collider.SetFriction(0);
    collider.SetBounciness(1);
}

const RaceTemplates& RaceTemplates::Get() {
    // Built on the first call. Nothing that runs inside the constructor may call Get(), since
    // entering a static's initialisation again from within is undefined; that is why the screens
    // are handed the square pairs as an argument.
    static const RaceTemplates templates;
    return templates;
}

// Uses the same shift by one as PieceColorOf, and at() throws for a value outside the table.
const Template& RaceTemplates::Square(SquareColorType color) const {
    return *squares_.at(static_cast<std::size_t>(color) - 1);
}

// The constructor makes one for each entry of kPieceColors, so it answers for the same colours as
// Square.
const Template& RaceTemplates::Breakable(SquareColorType color) const {
    return *breakables_.at(static_cast<std::size_t>(color) - 1);
}

// The numbers after a burst's colour are count, speed, lifetime and size: sparkBurst throws 12
// sparks at speed 4 that last 0.45 at size 1.2. Members are initialised in the order the header
// declares them, but the builders below may name any member, because they take its address only
// when they run.
RaceTemplates::RaceTemplates()
    : sparkBurst(Burst("SparkBurst", Color::White(), 12, 4, 0.45f, 1.2f)),
      knifeBurst(Burst("KnifeBurst", Color::FromBytes(255, 240, 200), 16, 6, 0.4f, 1.0f)),
      hitBurst(Burst("HitBurst", palette::kGoldLight, 10, 5, 0.35f, 0.9f)),
      wallBurst(Burst("WallBurst", Color::FromBytes(200, 210, 230), 6, 3, 0.3f, 0.7f)),
      pickupBurst(Burst("PickupBurst", palette::kGoldLight, 14, 3.5f, 0.5f, 1.0f)),
      boostAura("BoostAura",
                [](GameObject& root) {
                    // One below the squares, at 29, so the glow covers pads and items yet stays
                    // behind the square that wears it.
                    AddSprite(root, "Race/Spark", kSquares - 1,
                              Color::FromBytes(90, 220, 255).WithAlpha(0.55f));
                    root.transform().SetLocalScale({6, 6, 1});
                    root.AddComponent<Tovrik::Environment::ScalePulse>()->amount = 1.2f;
                }),
      bullet("Bullet",
             [this](GameObject& root) {
                 AddSprite(root, "Race/Bullet", kItems + 1);
                 auto* body = root.AddComponent<engine::Rigidbody2D>();
                 // Keeps the world's gravity, whatever it is, from bending the shot.
                 body->SetGravityScale(0);
                 // A trigger, so the bullet notices what it hits without bouncing off it or
                 // shoving it by contact.
                 AddBox(root, {0.25f, 0.12f}, true);
                 auto* b = root.AddComponent<Tovrik::Entities::BulletController>();
                 b->squareImpactSound = &SoundBank::Get().crunch;
                 b->wallObstacleImpactSound = &SoundBank::Get().tick;
                 // Effects and sounds are passed as addresses, here as in the other builders, so
                 // the templates and the sound bank must outlive the objects made from them.
                 b->hitFx = &hitBurst;
                 b->wallObstacleImpactVfxPrefab = &wallBurst;
             }),
      gun("Gun",
          [](GameObject& root) {
              AddSprite(root, "Race/Gun", kItems);
              // A trigger, so a square runs over the gun instead of bouncing off it.
              AddBox(root, {0.8f, 0.6f}, true);
              auto* muzzle = GameObject::Create("Muzzle", &root.transform());
              // The box reaches 0.4 from the centre, so 0.38 is just inside its front end. The
              // flash hangs from the muzzle, and both turn with the gun.
              muzzle->transform().SetLocalPosition({0.38f, 0.05f, 0});
              auto* flash = GameObject::Create("Flash", &muzzle->transform());
              auto* flashSprite = AddSprite(*flash, "Race/MuzzleFlash", kItems + 2);
              auto* g = root.AddComponent<Tovrik::Entities::GunController>();
              g->muzzle = &muzzle->transform();
              g->muzzleFlashSprite = flashSprite;
              g->shootSound = &SoundBank::Get().gunShot;
          }),
      knife("Knife",
            [](GameObject& root) {
                AddSprite(root, "Race/Knife", kItems);
                AddBox(root, {0.8f, 0.5f}, true);
                root.AddComponent<Tovrik::Entities::KnifeController>()->killSound =
                    &SoundBank::Get().knifeSlash;
            }),
      wall("Wall", [](GameObject& root) { AddStaticBlock(root, "Wall", "Race/Wall"); }),
      obstacle("Obstacle",
               [](GameObject& root) { AddStaticBlock(root, "Obstacle", "Race/Obstacle"); }),
      speedPad("SpeedPad",
               [this](GameObject& root) {
                   AddSprite(root, "Race/SpeedPad", kPads);
                   AddBox(root, {1, 1}, true);
                   auto* pad = root.AddComponent<Tovrik::Interactables::SpeedBooster>();
                   pad->pickupEffectPrefab = &pickupBurst;
                   pad->pickupSound = &SoundBank::Get().speedBoost;
                   pad->activeEffectWhileBoostedPrefab = &boostAura;
               }),
      cloneBooster("CloneBooster",
                   [this](GameObject& root) {
                       AddSprite(root, "Race/CloneBooster", kPads);
                       AddBox(root, {1, 1}, true);
                       auto* booster =
                           root.AddComponent<Tovrik::Interactables::ReplicationBooster>();
                       // Colours are listed by hand here, while the loop in the constructor's body
                       // follows kPieceColors; a new colour has to be added here as well.
                       booster->allowedColors = {SquareColorType::Red,  SquareColorType::Green,
                                                 SquareColorType::Blue, SquareColorType::Yellow,
                                                 SquareColorType::Pink, SquareColorType::Purple};
                       // The list is still empty when this builder is created and is filled in the
                       // constructor's body. A booster built before that would get no squares to
                       // copy.
                       booster->colorSpecificPrefabs = squarePairs_;
                       booster->pickupEffectPrefab = &pickupBurst;
                       booster->pickupSound = &SoundBank::Get().whoosh;
                   }),
      teleporter("Teleporter",
                 [](GameObject& root) {
                     const Color tints[] = {Color::FromBytes(90, 200, 255),
                                            Color::FromBytes(255, 150, 70)};
                     Tovrik::Environment::TeleporterController* portals[2];
                     for (int i = 0; i < 2; ++i) {
                         auto* portal =
                             GameObject::Create(i == 0 ? "PortalA" : "PortalB", &root.transform());
                         // The portals stand at -2 and 2, four units apart around a root that has
                         // no sprite or collider itself; moving the root moves both.
                         portal->transform().SetLocalPosition({i == 0 ? -2.0f : 2.0f, 0, 0});
                         AddSprite(*portal, "Race/Portal", kPads, tints[i]);
                         AddBox(*portal, {0.9f, 0.9f}, true);
                         portals[i] =
                             portal->AddComponent<Tovrik::Environment::TeleporterController>();
                         portals[i]->teleportSound = &SoundBank::Get().teleport;
                     }
                     // Linked after the loop, because the second portal does not exist yet while
                     // the first is being made.
                     portals[0]->otherPortal = portals[1];
                     portals[1]->otherPortal = portals[0];
                 }),
      electricField("ElectricField",
                    [this](GameObject& root) {
                        AddSprite(root, "Race/ElectricField", kPads);
                        AddBox(root, {1, 1}, true);
                        auto* barrier = root.AddComponent<Tovrik::Entities::ElectricBarrier>();
                        barrier->squareDeathEffectPrefab = &sparkBurst;
                        barrier->touchSound = &SoundBank::Get().buzz;
                    }),
      boxPieces("BoxPieces",
                [](GameObject& root) {
                    // The centres of the four quarters of a one-unit box. They are 0.5 apart and
                    // the colliders 0.3 wide, so the pieces start with gaps of 0.2 and do not
                    // shove each other apart by overlapping.
                    const Vec2 offsets[] = {
                        {-0.25f, 0.25f}, {0.25f, 0.25f}, {-0.25f, -0.25f}, {0.25f, -0.25f}};
                    for (Vec2 at : offsets) {
                        auto* piece = GameObject::Create("BoxPiece", &root.transform());
                        piece->transform().SetLocalPosition({at.x, at.y, 0});
                        AddSprite(*piece, "Race/BoxPiece", kBlocks);
                        // Without this layer the pieces would be on the default one with the
                        // squares and get in their way; BuildRaceSceneFrame switches off
                        // collisions between the two.
                        piece->SetLayer(engine::Layers::Add(kDebrisLayer));
                        piece->AddComponent<engine::Rigidbody2D>();
                        AddBox(*piece, {0.3f, 0.3f});
                    }
                }),
      intactBox("IntactBox",
                [this](GameObject& root) {
                    // Shares its tag and layer with plain obstacles and the coloured breakables,
                    // so whatever looks for obstacles finds boxes too.
                    AddStaticBlock(root, "Obstacle", "Race/Box");
                    auto* box = root.AddComponent<Tovrik::Map::BreakableBox>();
                    box->brokenPiecesPrefab = &boxPieces;
                    box->breakEffectPrefab = &wallBurst;
                    box->breakSound = &SoundBank::Get().crunch;
                }),
      goalArea("GoalArea",
               [](GameObject& root) {
                   root.SetTag("Goal");
                   // Just above the floor, so pads, items and squares are drawn over the goal.
                   AddSprite(root, "Race/Goal", kFloor + 1);
                   AddBox(root, {1, 1}, true);
                   root.AddComponent<Tovrik::Map::GoalTrigger>();
               }),
      deadZone("DeadZoneWall",
               [](GameObject& root) {
                   root.SetTag("DeadZone");
                   // At 39 the front is drawn over the squares, which are at 30 and 31, and under
                   // effects at 40.
                   AddSprite(root, "Race/DeadZone", kEffects - 1);
                   root.AddComponent<engine::Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
                   // The front pushes squares ahead of it and crushes them against walls; a
                   // square that gets behind it (through a portal) dies there.
                   AddBox(root, {1, 1});
                   // Half a unit high and centred at 0.25, the trigger covers local y from 0 to
                   // 0.5, the upper half of the solid box. A square pushed by the lower edge
                   // touches the solid box without reaching the trigger.
                   AddBox(root, {1, 0.5f}, true)->SetOffset({0, 0.25f});
                   root.AddComponent<Tovrik::Map::DeadZoneController>();
               }),
      movingPlatform("MovingPlatform", CrushingPlatform(false)),
      crusherWall("CrusherWall", CrushingPlatform(true)),
      countdownBar("CountdownBar", engine::RootOf<engine::RectTransform>{}, [](GameObject& root) {
          // The cast is valid because RootOf above gives this template a RectTransform as root;
          // with a plain Transform it would be undefined.
          auto& rect = static_cast<engine::RectTransform&>(root.transform());
          // The anchors span 10% to 90% of the parent's width and the width delta below is 0, so
          // the bar is 80% of the parent: 864 in one of 1080. Its height is a fixed 36, and its
          // top lies 250 below the parent's top.
          rect.SetAnchors({0.1f, 1}, {0.9f, 1});
          rect.SetPivot({0.5f, 1});
          rect.SetSizeDelta({0, 36});
          rect.SetAnchoredPosition({0, -250});
          // Track and fill cover the whole bar; the fill empties towards the left.
          const auto acrossTheBar = [&root](const char* name, Color color) {
              engine::Image* image = engine::CreateImage(name, &root.transform(),
                                                         GameArt::Get().Sprite("White"), color);
              image->rectTransform().SetAnchors({0, 0}, {1, 1});
              image->rectTransform().SetSizeDelta({0, 0});
              return image;
          };
          // The track is made first so that the fill lies over it.
          acrossTheBar("Track", Color::Black().WithAlpha(0.35f));
          auto* fill = acrossTheBar("Fill", Color::FromBytes(255, 89, 94));
          // The filled type lets the component shorten the bar by amount, without resizing the
          // rectangle.
          fill->type = engine::Image::Type::Filled;
          root.AddComponent<Tovrik::Core::CountdownBarUI>()->fillImage = fill;
      }) {
    // The builders below hold this by reference and run after the constructor has returned, so it
    // has to refer to the lasting bank and not to a local copy.
    const SoundBank& sounds = SoundBank::Get();
    for (std::size_t i = 0; i < kPieceColors.size(); ++i) {
        // Undoes the shift in PieceColorOf: index 0 is colour value 1, which looks up entry 0
        // again.
        const auto color = static_cast<SquareColorType>(i + 1);
        const std::string name(PieceColorOf(color).name);
        // Made before the square of the same colour, whose builder captures this template's
        // address.
        pieces_[i] = std::make_unique<Template>(name + "Pieces", [color](GameObject& root) {
            const Color tint = PieceColorOf(color).color;
            // Four shards near the corners and one in the middle. The middle one is about 0.31
            // from the others, just over the 0.30 at which circles of radius 0.15 touch, so none
            // starts overlapped.
            const Vec2 offsets[] = {
                {-0.22f, 0.22f}, {0.22f, 0.22f}, {-0.22f, -0.22f}, {0.22f, -0.22f}, {0, 0}};
            for (Vec2 at : offsets) {
                auto* shard = GameObject::Create("Shard", &root.transform());
                shard->transform().SetLocalPosition({at.x, at.y, 0});
                AddSprite(*shard, "Race/Shard", kSquares, tint);
                shard->SetLayer(engine::Layers::Add(kDebrisLayer));
                shard->AddComponent<engine::Rigidbody2D>();
                shard->AddComponent<engine::CircleCollider2D>()->SetRadius(0.15f);
            }
        });
        // The name is captured by value, as the string ends with this turn of the loop. The pieces
        // are a plain pointer; pieces_ keeps ownership and the template does not move.
        squares_[i] = std::make_unique<Template>(
            name, [this, color, name, &sounds, pieces = pieces_[i].get()](GameObject& root) {
                root.SetTag("Square");
                AddSprite(root, "Body/" + name, kSquares);
                ApplySquareMaterial(*AddBox(root, {0.8f, 0.8f}));
                root.AddComponent<engine::Rigidbody2D>()->SetMass(1);
                auto* mat = GameObject::Create("Mat", &root.transform());
                // One above the body, so the face stays in front of it; as a child it follows and
                // turns with the square.
                AddSprite(*mat, "Face/" + name, kSquares + 1);
                auto* square = root.AddComponent<Tovrik::Entities::SquareController>();
                square->squareColor = color;
                square->bulletPrefab = &bullet;
                square->genericDeathEffectPrefab = &sparkBurst;
                square->knifeDeathEffectPrefab = &knifeBurst;
                square->squarePiecesPrefab = pieces;
                square->collisionSound = &sounds.tick;
                square->crushSound = &sounds.crunch;
                // The melody's length sets the count, so noteClips9 needs a slot for each of its
                // sounds.
                for (std::size_t n = 0; n < sounds.melody.size(); ++n)
                    square->noteClips9[n] = &sounds.melody[n];
            });
        // Has to follow the creation of the square, or the pair would hold a null pointer. The
        // template stays on the heap, so growing the list does not invalidate the address.
        squarePairs_.push_back({color, squares_[i].get()});
        breakables_[i] = std::make_unique<Template>(
            name + "Breakable", [color, name, &sounds, this](GameObject& root) {
                // The joined string is a temporary that lives until the call ends, which is enough
                // because AddSprite takes a string of its own.
                AddStaticBlock(root, "Obstacle", ("Race/Breakable/" + name).c_str());
                auto* breakable = root.AddComponent<Tovrik::Map::ColorMatchBreakable>();
                breakable->obstacleColor = color;
                breakable->breakEffectPrefab = &pickupBurst;
                breakable->breakSound = &sounds.crunch;
            });
    }
    // Comes last because the screens are built from the square pairs, which must be complete by
    // now; screens() dereferences this pointer without a check.
    screens_ = std::make_unique<RaceScreenTemplates>(squarePairs_);
}

}  // namespace content
