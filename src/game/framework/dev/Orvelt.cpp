/*
 * Runs timed calls and routines side by side. With isTest set, a self-repeating call and a
 * counting routine start first, and a second counting routine follows at 20 seconds, going on from
 * the same TestTime2. The routine tells the two runs apart by thread_, which only the later start
 * sets. test4 runs with or without isTest.
 */
#include "game/framework/dev/Orvelt.h"

#include <thread>

#include "engine/Log.h"

using engine::Log;

const engine::Properties<Orvelt>& Orvelt::TemplateProperties() {
    static const engine::Properties<Orvelt> table{engine::Field<&Orvelt::isTest>("isTest")};
    return table;
}

void Orvelt::OnCreated() {
    RegisterMethod("TestTimeAction", [this] { TestTimeAction(); });
    RegisterMethod("TestTimeAction2", [this] { TestTimeAction2(); });
    RegisterRoutine("thread", [this] { return thread(); });
}

void Orvelt::OnStarted() {
    if (isTest) {
        Invoke("TestTimeAction", 1.0f);
        StartRoutine(thread());
        Invoke("TestTimeAction2", 20.0f);
        Test3();
    }
    StartRoutine(test4());
}

engine::Routine Orvelt::test4() {
    co_await engine::WaitForSeconds{1.0f};
    Log::Info("Task1");
    test4Result = "Task1";
}

void Orvelt::Test3() {
    // The game has no thread pool of its own: the hardware's threads, and no completion ports.
    Log::Info(std::to_string(std::thread::hardware_concurrency()) + " 0");
}

void Orvelt::Test(int b, int /*c*/, int a) {
    if (a == b) return;
    for (int i = 0; i < a; ++i) Log::Info("Orvelt " + std::to_string(a));
    CancelInvoke("TestTimeAction");
}

void Orvelt::TestTimeAction() {
    // Scheduled before Test, which cancels by name: the first run passes 0, equal to b, and
    // returns; the second passes 1, logs "Orvelt 1" once and cancels the call just scheduled.
    Invoke("TestTimeAction", 1.0f);
    Test(0, 0, TestTime);
    TestTime += 1;
}

void Orvelt::TestTimeAction2() { thread_ = StartRoutine("thread"); }

engine::Routine Orvelt::thread() {
    while (true) {
        TestTime2 += 1;
        Log::Info("TestTime2 " + std::to_string(TestTime2));
        co_await engine::WaitForSeconds{1.0f};
        if (thread_) {
            // Copied and cleared first, so thread_ no longer holds the handle when the routine is
            // stopped.
            const engine::RoutineHandle kept = thread_;
            thread_ = {};
            StopRoutine(kept);
            if (TestTime2 >= 20) co_return;
        } else if (TestTime2 > 9) {
            // The first run counts 1 to 10 and ends here, after the wait that follows 10.
            co_return;
        }
    }
}
