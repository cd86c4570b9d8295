// Every race sprite beside the squares, labelled, on the arena backdrop: the race art's visual
// check and the source of docs/race-art.png.
#pragma once

namespace content {

inline constexpr const char* kRaceArtScene = "RaceArtScene";

void BuildRaceArtScene();

}  // namespace content
