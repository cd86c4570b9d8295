// A control's event (a button's click, a toggle's change) with two kinds of listener: those bound
// in scene content, which stay, and those added by code, which code may remove again, all at
// once included. Content listeners run first, in the order bound.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    // Code listeners.
    SubscriptionId AddListener(Handler handler) { return code_.Connect(std::move(handler)); }
    void RemoveListener(SubscriptionId id) { code_.Disconnect(id); }
    // Removes the listeners that code added; content bindings stay.
    void RemoveAllListeners() { code_.DisconnectAll(); }

    // Content bindings: a function, or a parameterless action that a component published.
    void BindInContent(Handler handler) { content_.push_back(std::move(handler)); }
    void BindInContent(const Component& target, std::string action) {
        Ref<Component> ref(&target);
        content_.push_back([ref, action](Args...) {
            Component* c = ref.Get();
            if (!c)
                Log::Warning("The object bound to '{}' was destroyed.", action);
            else if (!c->InvokeAction(action))
                Log::Error("{} on '{}' publishes no action '{}'.", c->ClassName(),
                           c->gameObject().name(), action);
        });
    }

    std::size_t contentListenerCount() const { return content_.size(); }
    std::size_t listenerCount() const { return code_.Count(); }

    void Invoke(Args... args) const {
        auto content = content_;  // a listener may rebind
        for (const Handler& h : content) h(args...);
        code_.Raise(args...);
    }

private:
    std::vector<Handler> content_;
    Signal<Args...> code_;
};

}  // namespace engine
