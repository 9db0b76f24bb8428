/*
 * Pins the rules of the one-object-per-type slot: it is created on first use, initialised once
 * after construction, and created once even when threads race for it. A subclass can fill its
 * base's slot, but only if it is used before the plain base. A slot stays filled for the rest of
 * the process, so each scenario has classes of its own.
 */
#include "mvc/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::atomic<int> countersCreated{0};

class Counter : public Singleton<Counter> {
public:
    Counter() { ++countersCreated; }
    int initializeRuns = 0;
    // Set by the constructor, read by Initialize: proves Initialize runs after construction.
    bool constructed = true;
    bool initializedAfterConstruction = false;

protected:
    void Initialize() override {
        ++initializeRuns;
        // The member initialiser has set constructed to true by the time the constructor ends; a
        // call before that point would not be sure to copy true.
        initializedAfterConstruction = constructed;
    }
};

TEST(SingletonTest, InstanceAndIAreTheOneObjectAndInitializeRunsOnce) {
    Counter& first = Counter::I();
    Counter& second = Counter::Instance();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(&first, &Singleton<Counter>::I());
    EXPECT_EQ(first.initializeRuns, 1);
    EXPECT_TRUE(first.initializedAfterConstruction);
    EXPECT_EQ(countersCreated.load(), 1);
}

std::atomic<int> racersCreated{0};

class Racer : public Singleton<Racer> {
public:
    Racer() { ++racersCreated; }
};

TEST(SingletonTest, ConcurrentFirstUseCreatesOneObject) {
    std::vector<std::thread> threads;
    std::vector<Racer*> seen(16, nullptr);
    // Holds the threads back until all sixteen exist, so that their first calls fall close
    // together.
    std::atomic<bool> go{false};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes it. Each thread writes its own
        // element of a vector sized beforehand, so the writes need no lock.
        threads.emplace_back([&, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            seen[i] = &Racer::I();
        });
    }
    go = true;
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(racersCreated.load(), 1);
    for (Racer* racer : seen) {
        EXPECT_EQ(racer, seen[0]);
    }
}

// A base whose slot a subclass may take, as the game facade takes the facade's slot.
class SlotBase : public Singleton<SlotBase> {
public:
    int baseInitializeRuns = 0;

protected:
    void Initialize() override { ++baseInitializeRuns; }
};

class SlotOwner : public SlotBase {
public:
    // The cast gives null when the slot holds an object that is not a SlotOwner.
    static SlotOwner* I() { return dynamic_cast<SlotOwner*>(&InstanceAs<SlotOwner>()); }
    int ownerInitializeRuns = 0;

protected:
    void Initialize() override { ++ownerInitializeRuns; }
};

TEST(SingletonTest, ASubclassFillingTheSlotFirstIsWhatTheBaseAccessorReturns) {
    SlotOwner* owner = SlotOwner::I();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(static_cast<SlotBase*>(owner), &Singleton<SlotBase>::I());
    EXPECT_EQ(owner, SlotOwner::I());
    // Only the most derived Initialize runs, once.
    EXPECT_EQ(owner->ownerInitializeRuns, 1);
    EXPECT_EQ(owner->baseInitializeRuns, 0);
}

class PlainFirstBase : public Singleton<PlainFirstBase> {};

class LateOwner : public PlainFirstBase {
public:
    static LateOwner* I() { return dynamic_cast<LateOwner*>(&InstanceAs<LateOwner>()); }
};

TEST(SingletonTest, ASubclassAccessorGivesNullWhenThePlainBaseTookTheSlotFirst) {
    // Using the base first is the point of this test: the slot then holds a plain base object,
    // which later calls neither replace nor convert.
    PlainFirstBase& plain = Singleton<PlainFirstBase>::I();
    EXPECT_EQ(LateOwner::I(), nullptr);
    EXPECT_EQ(&Singleton<PlainFirstBase>::I(), &plain);
}

} // namespace
