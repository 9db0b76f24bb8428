#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

// The bootstrap component of the first scene: it starts the notification core and holds the two
// elapsed-time helpers that every daily reset and offline reward is measured with. The same object
// carries the SceneLoader.
class GameControllers : public engine::Component {
public:
    // The running controller, set when it starts.
    inline static engine::Ref<GameControllers> instance;  // reset: a Ref, empty once its object is gone

    std::string dbName = "data.db";
    std::string dbPath;

    // Switches the engine's usage analytics and performance reporting off.
    void OnCreated() override;
    // Becomes the instance, then Startup().
    void OnStarted() override;

    // 30 frames per second, the facade's start-up, and the groups MainObjects and HeroObjects
    // hidden; the sign-in screen stays the one visible screen.
    void Startup();

    // From a stored "yyyy-MM-dd HH:mm:ss" text to the network time SumSave::nowTime: type 1 the
    // whole seconds, type 2 the number of the day counted from 1 (24-hour periods). -1 for an
    // empty text; 0 when no time has passed, when the stored time is later, and (this form only)
    // while the network time has not been read. A text that is no date-time throws.
    static int SettlementTransport(const std::string& time, int type);
    // The same without the network-time test: always against SumSave::nowTime.
    static int SettlementNowTransport(const std::string& time, int type);

    // Makes sure the local database file exists in the data folder (copying the packaged one),
    // then runs Startup.
    void CheckDB();

private:
    engine::Routine CopyDB(std::string source, std::string target);
};
