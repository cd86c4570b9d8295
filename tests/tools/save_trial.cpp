// Saves the preferences and two user maps over and over in the data folder given, and appends the
// round's analytics events, from the round given on, printing the round's number once every file
// of that round is saved: the process is meant to be killed at a random moment, after which every
// file must hold a whole round no older than the last one printed, and the events file every event
// of the rounds printed. Each round changes the files' and the lines' lengths, so a torn write
// shows.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Files.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/services/AnalyticsBackend.h"
#include "game/maps/UserMapData.h"
#include "game/maps/UserMapStorage.h"

using engine::analytics::AnalyticsBackend;
using engine::analytics::Event;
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

// A round's events: from one to sixteen lines of up to 2 KB, so that a batch often spans pages.
std::string RecordEvents(AnalyticsBackend& analytics, int round) {
    for (int line = 0; line < 1 + round % 16; ++line) {
        const std::string padding(static_cast<std::size_t>((round * 31 + line * 17) % 2000), 'x');
        Event event("trial");
        event.Set("padding", padding);
        event.Set("round", round);
        event.Set("line", line);
        if (std::string error = analytics.RecordEvent(event); !error.empty()) return error;
    }
    return analytics.Flush();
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
    AnalyticsBackend analytics(folder);
    analytics.InitializeAsync({});
    analytics.BeginFrame();
    if (std::string error = analytics.StartDataCollection(); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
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
        if (std::string error = RecordEvents(analytics, round); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
}
