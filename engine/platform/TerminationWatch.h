// Notes a SIGTERM for the main loop instead of letting it end the process at once, so that a run
// stops between two steps of work and saves what it must, however slow its frames are. One
// watch a run; the signal's former handling comes back when it goes.
#pragma once

#include <csignal>

namespace engine {

class TerminationWatch {
public:
    TerminationWatch();
    ~TerminationWatch();
    TerminationWatch(const TerminationWatch&) = delete;
    TerminationWatch& operator=(const TerminationWatch&) = delete;

    // A SIGTERM arrived since the watch began.
    static bool Raised();

private:
    struct sigaction previous_ {};
};

}  // namespace engine
