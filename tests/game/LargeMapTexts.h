// Map texts too large to play, made on the spot rather than kept as files of megabytes: each is
// `count` records joined into a map, record i written by `record(i)`.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Format.h"

namespace tests {

template <class Record>
std::string MapOfRecords(std::size_t count, Record record) {
    std::string text = R"({"mapName":"Large","objects":[)";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) text += ',';
        text += record(i);
    }
    return text + "]}";
}

// Squares of the five colours in turn stacked on one point, as a hand-made file writes them:
// about 80 bytes each.
inline std::string StackedSquares(std::size_t count) {
    return MapOfRecords(count, [](std::size_t i) {
        return fmt::format(
            R"({{"id":{},"position":{{"x":0.0,"y":0.0}},"rotation":0.0,"scale":{{"x":1.0,"y":1.0}}}})",
            20 + i % 5);
    });
}

// Blocks on a grid over the board, each record as the writer writes it without indentation:
// about 125 bytes each.
inline std::string BlocksOnAGrid(std::size_t count) {
    return MapOfRecords(count, [](std::size_t i) {
        return fmt::format(
            R"({{"id":5,"position":{{"x":{:.1f},"y":{:.1f}}},"rotation":0.0,"scale":{{"x":1.0,"y":1.0}},"colorRGBA":{{"r":255,"g":255,"b":255,"a":255}}}})",
            -5.0 + 0.5 * static_cast<double>(i % 21),
            -9.5 + 0.5 * static_cast<double>(i / 21 % 35));
    });
}

// Records of one kind that give nothing but the kind, so that many fit in a short text.
inline std::string BareRecords(std::size_t count, int kind) {
    return MapOfRecords(count, [kind](std::size_t) { return fmt::format(R"({{"id":{}}})", kind); });
}

}  // namespace tests
