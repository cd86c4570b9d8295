// Saves the preferences and two user maps over and over in the data folder given, from the
// round given on, printing the round's number once every file of that round is saved: the process
// is meant to be killed at a random moment, after which every file must hold a whole round no older
// than the last one printed. Each round changes the files' lengths, so a torn write shows.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Files.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/editor/UserMapData.h"
#include "game/editor/UserMapStorage.h"

using Tovrik::MapEditor::UserMapData;
using Tovrik::MapEditor::UserMapObjectData;
using Tovrik::MapEditor::UserMapStorage;

namespace {

constexpr int kMaps = 2;

UserMapData MapOfRound(int map, int round) {
    UserMapData data{.mapName = "Trial" + std::to_string(map) + " " + std::to_string(round),
                     .objects = {}};
    data.objects.resize(static_cast<std::size_t>(round % 40));
    return data;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_trial DATA_FOLDER FIRST_ROUND\n");
        return 2;
    }
    const std::string folder = argv[1];
    auto prefs = engine::PreferenceStore::Open(engine::PathJoin(folder, "prefs.json"));
    const UserMapStorage maps(folder);
    for (int round = std::atoi(argv[2]);; ++round) {
        prefs.SetInt("TrialRound", round);
        prefs.SetString("TrialPadding", std::string(static_cast<std::size_t>(round % 997), 'x'));
        if (!prefs.Flush()) return 1;
        for (int map = 0; map < kMaps; ++map) {
            const auto saved =
                maps.WriteMapFile("Trial" + std::to_string(map), MapOfRound(map, round));
            if (!saved.Ok()) {
                std::fprintf(stderr, "%s\n", saved.error.c_str());
                return 1;
            }
        }
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
