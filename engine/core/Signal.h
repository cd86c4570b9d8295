// A small event type. Raising iterates over a snapshot, so handlers may subscribe or unsubscribe
// (themselves included) while it runs; handlers owned by a destroyed object are skipped, and
// removed at the next raise or connect, so a long run does not pile up dead entries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    // A handler with no owner lives until it is disconnected by id.
    SubscriptionId Connect(Handler handler) { return Add({}, std::move(handler)); }
    // A handler owned by an object: skipped once the owner is gone, removable by owner.
    SubscriptionId Connect(const Object* owner, Handler handler) {
        return Add(owner ? owner->Id() : ObjectId{}, std::move(handler));
    }

    void Disconnect(SubscriptionId id) {
        RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    // Removes every handler of the owner; one that was never connected is not an error.
    void Disconnect(const Object* owner) {
        if (!owner) return;
        ObjectId oid = owner->Id();
        RemoveIf([oid](const Entry& e) { return e.owner == oid; });
    }
    void DisconnectAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed || OwnerGone(*e)) continue;
            e->handler(args...);
        }
        RemoveIf(OwnerGone);
    }

    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        SubscriptionId id;
        ObjectId owner;
        Handler handler;
        bool removed = false;
    };

    static bool OwnerGone(const Entry& e) { return e.owner && !Object::IsAlive(e.owner); }

    SubscriptionId Add(ObjectId owner, Handler handler) {
        RemoveIf(OwnerGone);
        auto e = std::make_shared<Entry>(Entry{++lastId_, owner, std::move(handler)});
        entries_.push_back(e);
        return e->id;
    }
    template <class Pred>
    void RemoveIf(Pred pred) const {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!pred(*e)) return false;
            e->removed = true;
            return true;
        });
    }

    // Mutable: pruning dead entries during a raise changes no handler anyone can reach.
    mutable std::vector<std::shared_ptr<Entry>> entries_;
    SubscriptionId lastId_ = 0;
};

}  // namespace engine
