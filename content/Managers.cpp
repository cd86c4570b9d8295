/*
 * Creates the objects that carry the game's services and managers, and gives the audio and race
 * managers the parts they need.
 */
#include "content/Managers.h"

#include "content/race/RaceTemplates.h"
#include "content/services/Services.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/core/AudioManager.h"
#include "game/core/HapticFeedbackManager.h"
#include "game/core/PlayerData.h"
#include "game/race/BettingManager.h"
#include "game/race/GameManager.h"

namespace content {

using engine::GameObject;

namespace {
template <class T>
T* Manager(const char* name) {
    return GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

void PlaceManagers() {
    CreateServices();
    Manager<Tovrik::Core::PlayerData>("PlayerData");
    auto* audio = Manager<AudioManager>("AudioManager");
    audio->sfxSource = audio->gameObject().AddComponent<engine::AudioSource>();
    Manager<HapticFeedbackManager>("HapticFeedbackManager");
    auto* race = Manager<Tovrik::Core::GameManager>("GameManager");
    const RaceTemplates& t = RaceTemplates::Get();
    // These fields take addresses inside the shared templates, so the templates must stay in place
    // for as long as a race manager uses them.
    race->countdownBarPrefab = &t.countdownBar;
    race->victoryPanelPrefab = &t.screens().victoryPanel();
    Manager<Tovrik::Core::BettingManager>("BettingManager");
}

}  // namespace content
