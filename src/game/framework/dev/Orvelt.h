#pragma once

#include <string>

#include "engine/Properties.h"
#include "engine/Routine.h"
#include "game/framework/BaseMono.h"

// A test of timed calls and routines, all on the frame clock: a repeating call that stops itself
// at its second run, a routine counting seconds, and a one-second task.
class Orvelt : public MVC::BaseMono {
public:
    static const engine::Properties<Orvelt>& TemplateProperties();

    int TestTime = 0;
    int TestTime2 = 0;
    bool isTest = false;  // set in the stored layout
    engine::RoutineHandle thread_;  // the routine TestTimeAction2 started
    std::string test4Result;        // what the task gave once its second passed

    void OnCreated() override;
    void OnStarted() override;
    // The task waits its second on the frame clock: a sleep would stop every frame for it.
    engine::Routine test4();
    void Test3();
    void Test(int b, int c, int a);
    void TestTimeAction();
    void TestTimeAction2();
    engine::Routine thread();
};
