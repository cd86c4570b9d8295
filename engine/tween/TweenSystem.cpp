/*
 * Owns the tweens in two lists: Add only appends to joining_, and Update moves those into active_,
 * advances them and then sweeps out what was killed or taken in by a parent. KillTarget walks both
 * lists, so a tween that has not had its first update can be killed too.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/scene/Runtime.h"

namespace engine {

TweenSystem* TweenSystem::Find() {
    return Runtime::Exists() ? Runtime::Current().GetModule<TweenSystem>() : nullptr;
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
    joining_.push_back(std::move(tween));
}

void TweenSystem::UpdateTweens() {
    const Clock& clock = Runtime::Current().clock();
    Update(clock.deltaTime, clock.unscaledDeltaTime);
}

void TweenSystem::Update(double scaledDelta, double realDelta) {
    active_.insert(active_.end(), std::make_move_iterator(joining_.begin()),
                   std::make_move_iterator(joining_.end()));
    // Moving out of the list leaves null pointers in it, so it must be emptied before KillTarget
    // can walk it again.
    joining_.clear();
    // By index: callbacks may add tweens (to joining_) but never touch active_.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenCore& tween = *active_[i];
        if (tween.parent()) continue;
        tween.Advance(tween.updateMode == UpdateMode::Real ? realDelta : scaledDelta);
    }
    // A tween that was given a parent after it was added leaves here, and this list's share of its
    // ownership goes with it.
    std::erase_if(active_,
                  [](const std::shared_ptr<TweenCore>& t) { return t->killed() || t->parent(); });
}

int TweenSystem::KillTarget(ObjectId target, bool complete) {
    // An unset id would match every tween that has no target.
    if (!target) return 0;
    int count = 0;
    auto visit = [&](TweenCore& tween) {
        if (tween.target != target || tween.killed()) return;
        tween.Kill(complete);
        ++count;
    };
    // Completions may start tweens: iterate by index over copies that keep each one alive.
    for (auto* list : {&active_, &joining_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::shared_ptr<TweenCore> tween = (*list)[i];
            if (tween->parent() || tween->killed()) continue;
            visit(*tween);
            // The nested tweens are visited only while the outer one is not killed, so a sequence
            // killed through its own target counts as one.
            if (!tween->killed()) tween->ForEachNested(visit);
        }
    }
    return count;
}

std::size_t TweenSystem::ActiveCount() const {
    auto running = [](const std::shared_ptr<TweenCore>& t) { return !t->killed() && !t->parent(); };
    return std::count_if(active_.begin(), active_.end(), running) +
           std::count_if(joining_.begin(), joining_.end(), running);
}

}  // namespace engine
