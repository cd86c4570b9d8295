// Arbitrary bytes as the preference file: reading must never throw or crash, and what was read,
// written and read again must hold the same values, with nothing dropped the second time and the
// second write identical to the first.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceFile.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "preference round trip broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::PreferenceText first = engine::ReadPreferences(bytes, "fuzz");
    Require(first.problem.empty() || first.values.empty(), "values kept from an unusable text");
    const std::string written = engine::WritePreferences(first.values);
    const engine::PreferenceText second = engine::ReadPreferences(written, "fuzz");
    Require(second.problem.empty(), "the written text is unusable");
    Require(second.dropped == 0 && second.notes.empty(), "the written text drops entries");
    Require(second.values == first.values, "values changed through a write");
    Require(engine::WritePreferences(second.values) == written, "a second write differs");
    return 0;
}
