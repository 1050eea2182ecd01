/*
 * These tests cover what may go wrong while callbacks run: subscribers that change or destroy the
 * event raising them, owners that are gone, references to a dead object, and log listeners called
 * from several threads.
 */
#include "engine/core/event.h"

#include <thread>

#include "support/engine_test.h"

namespace Engine {
namespace {

struct Ear : Object {
    std::string heard;
    void Hear(char letter) { heard += letter; }
    void Nod() { heard += '!'; }
};

TEST(EventTest, SubscribersMayBeChangedFromInsideARaise) {
    Event<> event;
    std::string calls;
    Subscription first{};
    Subscription second{};
    // The first raise gives "ac": b is removed before its turn, and d, added during the raise,
    // waits for the next one, which adds "cd".
    first = event.Add([&] {
        event.Remove(first);
        event.Remove(second);
        event.Add([&] { calls += 'd'; });
        calls += 'a';
    });
    second = event.Add([&] { calls += 'b'; });
    event.Add([&] { calls += 'c'; });

    event();
    EXPECT_EQ(calls, "ac");
    event();
    EXPECT_EQ(calls, "accd");
}

TEST(EventTest, SurvivesBeingDestroyedByASubscriber) {
    auto event = std::make_unique<Event<>>();
    event->Add([&] { event.reset(); });
    event->Add([] { FAIL(); });
    (*event)();
}

TEST(EventTest, DropsDestroyedOwnersAndRemovesOneMethodAtATime) {
    Event<char> event;
    auto gone = std::make_unique<Ear>();
    event.Add(gone.get(), [](char) { FAIL(); });
    gone.reset();
    Ear ear;
    event.Add(&ear, &Ear::Hear);
    event.Add(&ear, &Ear::Nod);

    event('a');
    event.Remove(&ear, &Ear::Nod);
    event('b');
    EXPECT_EQ(ear.heard, "a!b");
}

TEST(RefTest, StaysEmptyWhenAnotherObjectTakesItsTargetsPlace) {
    std::optional<Ear> place(std::in_place);
    const Ref<Ear> ref = *place;
    // The new Ear is built in the storage of the old one, so an address alone could not tell them
    // apart.
    place.emplace();
    EXPECT_FALSE(ref);
    EXPECT_NE(ref, Ref<Ear>(*place));
    EXPECT_THROW(ref->Nod(), std::logic_error);
}

TEST(LogTest, ListenersHearEveryThreadOneEntryAtATimeAndNotThemselves) {
    // A plain int, which counts right only if listeners are called one at a time.
    int count = 0;
    const Log::Listener listener([&](const Log::Entry&) {
        ++count;
        Log::Info("from the listener");
    });
    {
        // Leaving this block joins the threads, so all 2000 entries are logged before the count is
        // read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 4; ++thread) {
            threads.emplace_back([] {
                for (int i = 0; i < 500; ++i) Log::Info("entry {}", i);
            });
        }
    }
    EXPECT_EQ(count, 2000);
}

} // namespace
} // namespace Engine
