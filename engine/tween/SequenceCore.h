// A timeline of tracks (tweens and nested sequences) and callbacks at set times, played as one
// tween. Tracks capture their start values when the playhead first reaches them; a track that
// loops forever makes the sequence endless.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // At the current end.
    void Append(std::shared_ptr<TweenCore> track);
    // At the placement of the track added last, that track's delay included.
    void Join(std::shared_ptr<TweenCore> track);
    void Insert(double at, std::shared_ptr<TweenCore> track);
    void AppendInterval(double seconds);
    void InsertCallback(double at, TweenCallback callback);
    void AppendCallback(TweenCallback callback) { InsertCallback(end_, std::move(callback)); }

    void ForEachNested(const std::function<void(TweenCore&)>& f) override;

private:
    struct Item {
        double start;  // placement plus the track's own delay
        std::shared_ptr<TweenCore> track;
        TweenCallback callback;
        bool passed;  // a callback the head has gone past forwards
    };

    bool CanAdd() const;
    bool CanNest(const TweenCore& track) const;
    void Add(Item item);
    void Render(int loop, double loopTime, bool playing) override;
    void RenderStart() override;
    // Moves the head to a time of the timeline; callbacks fire when it first passes them
    // forwards, and again once it has gone back before them.
    void Seek(double to, bool playing);
    void Show(Item& item, double head, bool playing);
    double LoopStart(int loop) const;
    double LoopEnd(int loop) const;

    std::vector<Item> items_;  // by start time, then by the order they were added
    double end_ = 0;           // where Append places, ignoring endless tracks
    double lastTrackStart_ = 0;
    double head_ = -1;  // negative: before the start
    int loop_ = 0;
};

}  // namespace engine
