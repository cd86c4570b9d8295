/*
 * Keeps tracks and callbacks sorted by start time and plays them by moving one head along the
 * timeline. Building calls are refused once the sequence has started. From then on the base class
 * calls Render, which turns loop and loop time into head positions for Seek; Seek fires callbacks
 * and lets Show place each track at its own local time. A nested sequence is a track too, so the
 * same path repeats inside it.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

SequenceCore::SequenceCore() {
    ease = Ease::Linear;  // the tracks shape the motion; the timeline itself runs evenly
}

void SequenceCore::Append(std::shared_ptr<TweenCore> track) {
    Insert(end_, std::move(track));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> track) {
    // If the last track went in at 1 with a delay of 0.2, the joined one is placed at 1.2, plus
    // its own delay.
    Insert(lastTrackStart_, std::move(track));
}

// The track's delay becomes part of its start, as Show does not add it. An endless track makes the
// duration infinite but leaves end_ alone, so a later Append still has a finite place.
void SequenceCore::Insert(double at, std::shared_ptr<TweenCore> track) {
    if (!CanAdd() || !CanNest(*track)) return;
    const double start = at + track->delay;
    lastTrackStart_ = start;
    if (track->IsEndless())
        duration = std::numeric_limits<float>::infinity();
    else
        end_ = std::max(end_, start + track->TotalDuration());
    track->SetParent(this);
    Add({start, std::move(track), {}, false});
}

void SequenceCore::AppendInterval(double seconds) {
    if (!CanAdd()) return;
    end_ += seconds;
    if (!std::isinf(duration)) duration = static_cast<float>(end_);
}

void SequenceCore::InsertCallback(double at, TweenCallback callback) {
    if (!CanAdd()) return;
    end_ = std::max(end_, at);
    Add({at, nullptr, std::move(callback), false});
}

bool SequenceCore::CanAdd() const {
    if (!started()) return true;
    Log::Error("A sequence cannot change once it has started.");
    return false;
}

// Walks from this sequence up through its parents, since nesting one of them would close a cycle.
bool SequenceCore::CanNest(const TweenCore& track) const {
    bool ancestor = false;
    for (const TweenCore* s = this; s; s = s->parent()) ancestor = ancestor || s == &track;
    if (ancestor || track.parent() || track.started()) {
        Log::Error("Only a tween that has not started and is in no sequence can be nested.");
        return false;
    }
    return true;
}

void SequenceCore::Add(Item item) {
    // upper_bound goes past equal start times, which keeps items at the same time in the order
    // added.
    auto later = std::upper_bound(items_.begin(), items_.end(), item.start,
                                  [](double t, const Item& i) { return t < i.start; });
    items_.insert(later, std::move(item));
    if (!std::isinf(duration)) duration = static_cast<float>(end_);
}

void SequenceCore::ForEachNested(const std::function<void(TweenCore&)>& f) {
    for (Item& item : items_) {
        if (!item.track) continue;
        f(*item.track);
        item.track->ForEachNested(f);
    }
}

double SequenceCore::LoopStart(int loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration : 0;
}

double SequenceCore::LoopEnd(int loop) const {
    return loopType == LoopType::Yoyo && loop % 2 == 1 ? 0 : duration;
}

void SequenceCore::Render(int loop, double loopTime, bool playing) {
    if (std::isinf(duration)) {
        Seek(loopTime, playing);
        return;
    }
    // With a duration of 2, going from loop 0 at 1.9 to loop 2 at 0.5 seeks 2, then -1 silently,
    // then 0.5; loop 1's callbacks do not fire.
    if (loop != loop_) {
        // Finish the current loop, then enter the new one at its start without playing the
        // loops skipped in between (frames longer than a loop, or a jump to the end).
        Seek(loop > loop_ ? LoopEnd(loop_) : LoopStart(loop_), playing);
        if (!IsActive()) return;
        const double entry = loop > loop_ ? LoopStart(loop) : LoopEnd(loop);
        Seek(entry == 0 ? -1 : entry, false);  // before the start: callbacks at 0 fire again
        loop_ = loop;
    }
    Seek(duration * Progress(loop, loopTime), playing);
}

void SequenceCore::RenderStart() {
    Seek(-1, false);
    loop_ = 0;
}

void SequenceCore::Seek(double to, bool playing) {
    const bool forwards = to >= head_;
    head_ = to;
    if (forwards) {
        for (std::size_t i = 0; i < items_.size() && items_[i].start <= to; ++i) {
            Item& item = items_[i];
            if (!item.callback) {
                Show(item, to, playing);
            } else if (!item.passed) {
                item.passed = true;  // first, so a callback that completes the sequence skips it
                if (playing) item.callback();
            }
            if (!IsActive()) return;  // a callback killed the sequence
        }
    } else {
        // In reverse order, so where tracks share a property the earliest one writes last and its
        // value stands.
        for (std::size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (!item.callback)
                Show(item, to, playing);
            else if (item.start > to)
                item.passed = false;
            if (!IsActive()) return;
        }
    }
}

void SequenceCore::Show(Item& item, double head, bool playing) {
    TweenCore& track = *item.track;
    if (track.killed()) return;
    // Only this track ends; the rest of the timeline plays on.
    if (track.LostItsObjects()) {
        track.Kill(false);
        return;
    }
    const double time = head - item.start;
    if (time < 0) {
        track.Rewind();
        return;
    }
    const double clamped = std::min(time, track.TotalDuration());
    // A track already resting at its end is not rendered again, so it does not overwrite a later
    // track on the same property.
    if (clamped != track.position()) track.GotoPosition(clamped, playing);
}

}  // namespace engine
