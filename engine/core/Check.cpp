#include "engine/core/Check.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// The path from the source root on: the compiler may see a file through the build's links.
std::string_view SourcePath(std::string_view path) {
    for (std::string_view root : {"/engine/", "/game/", "/content/"})
        if (auto at = path.rfind(root); at != std::string_view::npos) return path.substr(at + 1);
    return path;
}

std::string Describe(std::string_view message, const std::source_location& where) {
    return fmt::format("Engine check failed in {} at {}:{}: {}", where.function_name(),
                       SourcePath(where.file_name()), where.line(), message);
}

}  // namespace

void ReportBrokenCheck(std::string_view message, const std::source_location& where) {
    Log::Error(Describe(message, where));
}

void StopOnBrokenCheck(std::string_view message, const std::source_location& where) {
    throw CheckFailure(Describe(message, where));
}

}  // namespace engine::detail
