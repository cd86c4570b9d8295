// Checks of the engine's invariants, on in every build. A broken one is a fault of the caller:
// ENGINE_CHECK and ENGINE_CHECK_RETURN log it with its place and skip the operation (returning
// a safe value); ENGINE_CHECK_FINITE and ENGINE_CHECK_FINITE_RETURN do so for a number or a
// vector that holds a NaN or an infinity (IsFinite of Math.h), so that none reaches the physics.
// ENGINE_CHECK_OR_STOP, for a fault that leaves nothing safe to return, stops the operation by
// throwing CheckFailure, whose message names the place. The application's loop catches it, logs
// it and exits with status 2.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string_view>

namespace engine {

class CheckFailure : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
void ReportBrokenCheck(std::string_view message, const std::source_location& where);
[[noreturn]] void StopOnBrokenCheck(std::string_view message, const std::source_location& where);
}  // namespace detail

}  // namespace engine

#define ENGINE_CHECK_RETURN(condition, safeValue, message)                                 \
    do {                                                                                   \
        if (!(condition)) [[unlikely]] {                                                   \
            ::engine::detail::ReportBrokenCheck(message, std::source_location::current()); \
            return safeValue;                                                              \
        }                                                                                  \
    } while (false)

#define ENGINE_CHECK(condition, message) ENGINE_CHECK_RETURN(condition, , message)

#define ENGINE_CHECK_FINITE_RETURN(value, safeValue) \
    ENGINE_CHECK_RETURN(::engine::IsFinite(value), safeValue, #value " is not a finite number")

#define ENGINE_CHECK_FINITE(value) ENGINE_CHECK_FINITE_RETURN(value, )

#define ENGINE_CHECK_OR_STOP(condition, message)                                           \
    do {                                                                                   \
        if (!(condition)) [[unlikely]]                                                     \
            ::engine::detail::StopOnBrokenCheck(message, std::source_location::current()); \
    } while (false)
