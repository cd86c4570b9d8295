#include "engine/platform/TerminationWatch.h"

namespace engine {
namespace {

// A signal handler may only set a flag of this type; the watch clears it at both ends.
volatile std::sig_atomic_t g_raised = 0;

void NoteTermination(int) {
    g_raised = 1;
}

}  // namespace

TerminationWatch::TerminationWatch() {
    g_raised = 0;
    struct sigaction action {};
    action.sa_handler = &NoteTermination;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previous_);
}

TerminationWatch::~TerminationWatch() {
    sigaction(SIGTERM, &previous_, nullptr);
    g_raised = 0;
}

bool TerminationWatch::Raised() {
    return g_raised != 0;
}

}  // namespace engine
