/*
 * Checks how a signal treats handlers that change its list during a raise or whose owner has died,
 * and that a Ref reads as empty once its object is destroyed.
 */
#include "engine/core/Signal.h"

#include <gtest/gtest.h>

#include <memory>

using engine::Object;
using engine::Signal;

namespace {
struct Owner : Object {};
}  // namespace

TEST(Signal, HandlerRemovingItselfDuringRaiseIsSafeAndOthersStillRun) {
    Signal<int> signal;
    std::vector<int> calls;
    // Declared before Connect because the handler reads it by reference when raised, by which time
    // the id has been assigned.
    engine::SubscriptionId self = 0;
    self = signal.Connect([&](int v) {
        calls.push_back(v);
        signal.Disconnect(self);
    });
    signal.Connect([&](int v) { calls.push_back(v * 10); });
    signal.Raise(1);
    signal.Raise(2);
    // The first raise reaches both handlers (1, then 1 * 10), the second only the one that stayed
    // (2 * 10).
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(Signal, HandlersOfDestroyedOwnersAreSkippedThenRemovedAndUnknownRemovalIsHarmless) {
    Signal<> signal;
    int calls = 0;
    auto owner = std::make_unique<Owner>();
    signal.Connect(owner.get(), [&] { ++calls; });
    Owner stranger;
    // The stranger never subscribed, so the owner's handler must survive this.
    signal.Disconnect(&stranger);
    signal.Raise();
    owner.reset();
    signal.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.Count(), 0u);

    // Owners that come and go without a raise do not pile up either.
    for (int i = 0; i < 3; ++i) signal.Connect(std::make_unique<Owner>().get(), [] {});
    signal.Connect([] {});
    // Only the ownerless handler counts; the three whose owners died at once are gone.
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(Signal, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Signal<> signal;
    int late = 0;
    signal.Connect([&] { signal.Connect([&] { ++late; }); });
    signal.Raise();
    EXPECT_EQ(late, 0);
    signal.Raise();
    EXPECT_EQ(late, 1);
}

TEST(ObjectRef, ReadsAsNoneOnceDestroyedEvenWhenTheSlotIsReused) {
    auto first = std::make_unique<Owner>();
    engine::Ref<Owner> ref(first.get());
    EXPECT_TRUE(ref);
    first.reset();
    auto second = std::make_unique<Owner>();  // likely takes the freed slot
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}
