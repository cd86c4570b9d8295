#include "engine/core/PerRun.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Never destroyed: run-scoped statics of other files unregister at exit in any order.
std::vector<RunScopedState*>& All() {
    static auto* all = new std::vector<RunScopedState*>;
    return *all;
}

}  // namespace

RunScopedState::RunScopedState() {
    All().push_back(this);
}

RunScopedState::~RunScopedState() {
    std::erase(All(), this);
}

void RunScopedState::ResetAll() {
    for (RunScopedState* state : All()) state->Reset();
}

}  // namespace engine
