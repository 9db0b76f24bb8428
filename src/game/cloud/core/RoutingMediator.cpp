#include "game/cloud/core/RoutingMediator.h"

#include <algorithm>
#include <utility>

#include "db/DbError.h"
#include "engine/Log.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/cloud/core/ScreenCalls.h"

RoutingMediator::RoutingMediator(std::string mediatorName) : DruvanMVC::Mediator(std::move(mediatorName)) {}

void RoutingMediator::Route(std::string name, Action action) { routes_.push_back({std::move(name), std::move(action)}); }

void RoutingMediator::Pending(std::string name) { routes_.push_back({std::move(name), nullptr}); }

void RoutingMediator::HandleNotification(const std::string& name, const std::any& body) {
    const auto it = std::find_if(routes_.begin(), routes_.end(), [&](const Entry& e) { return e.name == name; });
    if (it == routes_.end()) return;
    if (!it->action) {
        engine::Log::Debugf("{}: \"{}\" has no operation yet", MediatorName(), name);
        return;
    }
    // A notification sent from inside an operation is part of that operation: its failure ends
    // the outer one too, at the outermost route or at the player action that runs it.
    static int depth = 0;  // reset: back to 0 when the outermost route returns
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } inside;
    if (depth > 1 || cloud::PlayerAction::Running()) {
        it->action(body);
        return;
    }
    for (int attempt = 1;; ++attempt) {
        try {
            it->action(body);
            return;
        } catch (const db::DbError& e) {
            // The operation's own transaction rolled back and its memory went back with it, so
            // running it again is running it once.
            if (e.TransactionRefused() && attempt < cloud::PlayerAction::kAttempts) {
                engine::Log::Warningf("{}: \"{}\": the server gave up the transaction ({}); running it again",
                                      MediatorName(), name, e.Message());
                cloud::PlayerAction::PauseBeforeAttempt(attempt + 1);
                continue;
            }
            // Failed: what the screen shows is what the rows hold; the player is told and plays on.
            engine::Log::Errorf("{}: \"{}\" failed: {}", MediatorName(), name, e.what());
            cloud::ScreenCalls::Toast(kNetworkFailure);
            return;
        } catch (const cloud::Refusal& r) {
            if (!r.Text().empty()) cloud::ScreenCalls::Toast(r.Text());
            return;
        }
    }
}

std::vector<std::string> RoutingMediator::ListNotificationInterests() const {
    std::vector<std::string> names;
    names.reserve(routes_.size());
    for (const Entry& e : routes_) names.push_back(e.name);
    return names;
}

bool RoutingMediator::Routes(const std::string& name) const {
    const auto it = std::find_if(routes_.begin(), routes_.end(), [&](const Entry& e) { return e.name == name; });
    return it != routes_.end() && it->action != nullptr;
}
