/*
 * Turns stored JSON text into scene objects in stages: pick the key, check the text's length,
 * parse it, check the map's size, empty the container, then create the objects one by one. Every
 * refusal of the map as a whole comes before the container is emptied, so the scene keeps its own
 * map in that case. A single bad object is logged and skipped while the rest are still built. The
 * hand-off text moves to the replay key only after the building loop has ended.
 */
#include "game/race/UserMapLoader.h"

#include <exception>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "game/maps/UserMapObjectLimits.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapSizeLimits.h"
#include "game/maps/Utf8Text.h"

using engine::Log;
using engine::Prefs;

namespace Tovrik::Core {
namespace {

// The preview is logged before the size check, so its length has to be bounded here.
constexpr std::size_t PREVIEW_CHARACTERS = 100;

std::string PositionText(engine::Vec2 v) {
    return fmt::format("({:.2f}, {:.2f})", v.x, v.y);
}

// A map too large to play never will be: it is dropped from its key rather than tried again at
// every start, and written with every save of the preference file meanwhile.
void DropTooLarge(const char* key, const std::string& over) {
    Log::Error("[UserMapLoader] The map is too large to play: " + over + ".");
    Prefs::DeleteKey(key);
    // Deleting alone changes only the preferences held in memory; saving makes the removal last
    // beyond this run.
    Prefs::Save();
}

}  // namespace

void UserMapLoader::LoadTempUserMap() {
    Log::Trace("[UserMapLoader] Starting to check for user map data...");
    // The key's presence decides, not its content: an empty hand-off ends at the empty check
    // further down and does not fall back to the replay copy.
    const bool fromHandOff = Prefs::HasKey(TEMP_USER_MAP_KEY);
    std::string json;
    if (fromHandOff) {
        json = Prefs::GetString(TEMP_USER_MAP_KEY);
        Log::Trace("[UserMapLoader] ✅ Found temporary user map data. Length: {}",
                   MapEditor::CharacterCount(json));
        Log::Trace("[UserMapLoader] Temp data preview: {}...",
                   MapEditor::FirstCharacters(json, PREVIEW_CHARACTERS));
    } else {
        Log::Trace("[UserMapLoader] No temporary user map data in the preference store.");
        if (!Prefs::HasKey(PERSISTENT_USER_MAP_KEY)) {
            Log::Trace("[UserMapLoader] ❌ No persistent user map data found either");
            Log::Trace("[UserMapLoader] No user map data found. Using default map setup.");
            return;
        }
        json = Prefs::GetString(PERSISTENT_USER_MAP_KEY);
        Log::Trace("[UserMapLoader] ✅ Found persistent user map data for replay. Length: {}",
                   MapEditor::CharacterCount(json));
    }
    if (json.empty()) {
        Log::Trace("[UserMapLoader] No user map data found. Using default map setup.");
        return;
    }

    // Remembers where the text came from, so that dropping a hand-off that is too large leaves an
    // earlier replay copy alone.
    const char* key = fromHandOff ? TEMP_USER_MAP_KEY : PERSISTENT_USER_MAP_KEY;
    // The raw length is checked first, so that an oversized text is never parsed.
    if (const std::string over = MapEditor::OverTheTextLimit(json.size()); !over.empty())
        return DropTooLarge(key, over);

    try {
        const MapEditor::UserMapParseResult parsed = MapEditor::UserMapData::FromJson(json);
        // Only text that is not JSON comes with a parser message to log. Either way the key keeps
        // its text, unlike that of a map that is too large.
        if (!parsed.HoldsMap()) {
            if (parsed.kind == MapEditor::UserMapTextKind::NotJson) {
                Log::Error("[UserMapLoader] Failed to load user map. Error: " + parsed.error);
            } else {
                Log::Error("[UserMapLoader] Failed to parse user map data.");
            }
            return;
        }
        // These limits concern what the map contains, which can be measured only once the text is
        // parsed.
        if (const std::string over = MapEditor::OverTheLimits(MapEditor::SizeOf(parsed.map));
            !over.empty())
            return DropTooLarge(key, over);
        // From here on the scene's own map is gone, so every check that can refuse the whole map
        // has to stay above this line.
        ClearContainer();
        for (const MapEditor::UserMapObjectData& object : parsed.map.objects)
            CreateObjectFromData(object);
        Log::Trace("[UserMapLoader] Successfully loaded user map with {} objects.",
                   parsed.map.objects.size());
        // A replay already lies under the persistent key, so there is nothing to move. For a
        // hand-off, one save covers both the new copy and the removed key; the next load then
        // finds no hand-off and builds from the copy.
        if (fromHandOff) {
            Prefs::SetString(PERSISTENT_USER_MAP_KEY, json);
            Prefs::DeleteKey(TEMP_USER_MAP_KEY);
            Prefs::Save();
            Log::Trace("[UserMapLoader] Saved map data for replay functionality.");
        }
    } catch (const std::exception& e) {
        // An exception while parsing or building also skips the move to the replay key, so a
        // hand-off stays where it was for the next start.
        Log::Error(std::string("[UserMapLoader] Failed to load user map. Error: ") + e.what());
    }
}

void UserMapLoader::ClearPersistentMapData() {
    // Without a stored copy there is nothing to change, so the preference file is not written for
    // nothing.
    if (!Prefs::HasKey(PERSISTENT_USER_MAP_KEY)) return;
    Prefs::DeleteKey(PERSISTENT_USER_MAP_KEY);
    Prefs::Save();
    Log::Trace("[UserMapLoader] Cleared persistent map data.");
}

// At once rather than at the end of the frame, so that nothing searching the scene later in
// this frame still finds the scene's own map.
void UserMapLoader::ClearContainer() {
    // With no container set, the objects are built under the loader itself and nothing is removed
    // beforehand.
    if (!mapObjectsContainer) return;
    // Destroy steps may leave new children behind: until none is left.
    while (mapObjectsContainer->childCount() > 0) {
        // The children are gathered into a list of their own, last one first, because destroying
        // them changes the list being walked.
        std::vector<engine::GameObject*> children;
        for (auto it = mapObjectsContainer->children().rbegin();
             it != mapObjectsContainer->children().rend(); ++it)
            children.push_back(&(*it)->gameObject());
        engine::DestroyImmediate(children);
    }
}

// Each failed check returns from this call only, so one unknown or misplaced object does not stop
// the loop that builds the others.
void UserMapLoader::CreateObjectFromData(const MapEditor::UserMapObjectData& objData) {
    if (!catalog) {
        Log::Error("[UserMapLoader] Catalog is null. Cannot create object.");
        return;
    }
    const MapEditor::PrefabCatalogEntry* entry = catalog->GetEntry(objData.id);
    if (!entry) {
        Log::Error("[UserMapLoader] No catalog entry found for PrefabType: {}", objData.id);
        return;
    }
    if (!entry->prefab) {
        Log::Error("[UserMapLoader] No prefab found for PrefabType: {}", objData.id);
        return;
    }
    // The check hands back its own copy of the object, with the scale perhaps clamped. Everything
    // built below reads that copy, while the clamping message sets the original scale beside the
    // new one.
    const UserMapObjectCheck check = CheckUserMapObject(objData);
    if (check.verdict == UserMapObjectCheck::Verdict::Rejected) {
        Log::Error("[UserMapLoader] Skipped {}: its position, rotation or scale is not finite.",
                   objData.id);
        return;
    }
    if (check.verdict == UserMapObjectCheck::Verdict::OffBoard) {
        Log::Warning("[UserMapLoader] Skipped {} at {}: it lies off the race's board.", objData.id,
                     PositionText(objData.position));
        return;
    }
    const MapEditor::UserMapObjectData& placed = check.object;
    if (check.verdict == UserMapObjectCheck::Verdict::Clamped) {
        Log::Warning("[UserMapLoader] {} out of bounds: scale {} clamped to {}.", objData.id,
                     PositionText(objData.scale), PositionText(placed.scale));
    }

    engine::Transform& parent = mapObjectsContainer ? *mapObjectsContainer : transform();
    // Posed as it is created: every later move of a body costs the physics a proxy update.
    engine::GameObject* created = engine::Instantiate(
        *entry->prefab, {placed.position.x, placed.position.y, 0}, placed.rotation, &parent);
    // Its creation steps have run with the template's scale, as before any change; setting the
    // same scale again would only reshape its colliders for nothing.
    const engine::Vec3 scale{placed.scale.x, placed.scale.y, 1};
    if (created->transform().localScale() != scale) created->transform().SetLocalScale(scale);
    // The colour goes only to a renderer on the object itself; a template without one there keeps
    // its own colours.
    if (auto* renderer = created->GetComponent<engine::SpriteRenderer>())
        renderer->color = placed.colorRGBA.ToColor();
    Log::Trace("[UserMapLoader] Created object: {} at ({:.2f}, {:.2f})", placed.id,
               placed.position.x, placed.position.y);
}

}  // namespace Tovrik::Core
