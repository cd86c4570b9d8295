/*
 * Forwards the game's analytics calls to the running runtime's AnalyticsBackend, looked up afresh
 * in each call, so no pointer is held here between calls. Without a backend the calls still work:
 * queries answer as if nothing had started, and operations that report an error give one fixed
 * message.
 */
#include "engine/services/Analytics.h"

#include "engine/services/AnalyticsBackend.h"

namespace engine::analytics {
namespace {

constexpr const char* kNoBackend = "this run has no analytics service";

}  // namespace

CoreState ServicesCore::State() {
    AnalyticsBackend* b = AnalyticsBackend::Current();
    return b ? b->state() : CoreState::Uninitialized;
}

// With no backend `done` runs inside this call, not in a later frame; an empty `done` is skipped.
void ServicesCore::InitializeAsync(std::function<void(const std::string& error)> done) {
    if (AnalyticsBackend* b = AnalyticsBackend::Current())
        b->InitializeAsync(std::move(done));
    else if (done)
        done(kNoBackend);
}

std::string AnalyticsService::StartDataCollection() {
    AnalyticsBackend* b = AnalyticsBackend::Current();
    return b ? b->StartDataCollection() : kNoBackend;
}

void AnalyticsService::StopDataCollection() {
    if (AnalyticsBackend* b = AnalyticsBackend::Current()) b->StopDataCollection();
}

bool AnalyticsService::IsCollecting() {
    AnalyticsBackend* b = AnalyticsBackend::Current();
    return b && b->collecting();
}

std::string AnalyticsService::RecordEvent(const Event& event) {
    AnalyticsBackend* b = AnalyticsBackend::Current();
    return b ? b->RecordEvent(event) : kNoBackend;
}

std::string AnalyticsService::Flush() {
    AnalyticsBackend* b = AnalyticsBackend::Current();
    return b ? b->Flush() : kNoBackend;
}

}  // namespace engine::analytics
