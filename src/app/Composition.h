#pragma once

#include <vector>

#include "game/framework/AppFacade.h"

namespace app {

// The game's proxies and mediators in the order start-up registers them: all proxies first,
// because each mediator looks its proxy up by name when it is built. The order is also the order
// in which two mediators that observe the same notification receive it.
std::vector<MVC::AppFacade::Registration> Registrations();

// Sets the process up before anything else runs: the AppFacade takes the facade slot (so no
// first toucher decides its type), receives the registration list, and every hook through which
// lower layers call upward is installed. Running it again installs the same things again.
void Compose();

// Removes every proxy and mediator of the start-up list from the facade, and unsubscribes the
// mediators a second start-up replaced (they stay subscribed out of RemoveMediator's reach).
void Unregister();

// Puts all process-wide state back as a fresh process has it (registered proxies and mediators
// with their subscriptions, the game state, the shared title centre, level tables, connection
// factory, screen calls, hook tables, platform stand-ins, sound tables, random source, device clock, the touch router's last press), then
// composes again. Every test fixture resets through it.
void ResetProcessState();

} // namespace app
