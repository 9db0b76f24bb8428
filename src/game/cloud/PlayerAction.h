#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "db/MysqlDbAccess.h"

namespace cloud {

// What an operation came to: its rows landed, the game refused it (text: what the player was
// told), or it failed (text: the failure for the log; the player was told "网络链接失败").
struct Outcome {
    enum class Kind { Landed, Refused, Failed };
    Kind kind = Kind::Landed;
    std::string text;

    bool Landed() const { return kind == Kind::Landed; }
    bool Refused() const { return kind == Kind::Refused; }
    bool Failed() const { return kind == Kind::Failed; }
};

// A refusal raised inside an operation (PlayerAction::Refuse): the game's own words for the
// player, shown once by whoever ends the operation; empty when a dialog already said it.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(std::string text) : std::runtime_error(text), text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// One player action that pays and grants: everything its notifications write lands in one
// transaction on the client's connection, or nothing does.
//
//   cloud::PlayerAction action("强化装备");
//   action.SaveRecord(item);                       // memory beyond the player's usual state
//   if (action.Run([&] { Send(pay); Send(grant); }).Landed()) AlertDec::Show("强化成功");
//
// Run opens the transaction, reads the single-login row under a lock (every proxy open inside
// reuses that read), runs the body (the usual notifications; a proxy's own transaction inside
// becomes a savepoint) and commits. Toasts raised inside wait for the end: shown when it landed,
// dropped otherwise. When anything inside fails (a db::DbError from any step, a proxy that cannot
// run, a lost connection: nothing reconnects inside) or refuses (Refuse), the rows are rolled back,
// memory goes back to what it was before Run (the player's currencies, bag, equipment, heroes,
// pets, skills, titles, rings and gems, plus whatever was saved), and the player sees one
// "网络链接失败" or the refusal's text. A transaction the server gave up for a deadlock or a lock
// wait (1213, 1205) runs again from the start, at most kAttempts times in all; the body must not
// keep state of its own across attempts beyond what it saved.
//
// Inside another action's Run, Run only runs the body: the outer action is the one operation.
class PlayerAction {
public:
    // On a cluster a hot row (the world boss's HP) meets a write from another node at almost
    // every commit; each attempt starts after the other write landed, so a few more go through.
    static constexpr int kAttempts = 8;

    // Before attempt `attempt` (2, 3, ...) of a refused transaction: a short pause of random
    // length, growing with the attempt (at most 2^(attempt-1) ms, 64 ms in all), so clients that
    // met on one row do not meet again at once. Its own draws: the game's random source stays
    // the game's.
    static void PauseBeforeAttempt(int attempt);

    explicit PlayerAction(std::string name);
    ~PlayerAction();
    PlayerAction(const PlayerAction&) = delete;
    PlayerAction& operator=(const PlayerAction&) = delete;

    // Memory put back when the action does not land (copied now). Inside a running action the
    // copy joins the running one.
    template <class T>
    PlayerAction& Save(T& target) {
        Target().undo_.push_back([&target, copy = target]() mutable { target = copy; });
        return *this;
    }
    // The record's values, put back into the same object (screens and lists keep pointing at it).
    template <class R>
    PlayerAction& SaveRecord(const std::shared_ptr<R>& record) {
        if (record) Target().undo_.push_back([record, copy = *record]() { *record = copy; });
        return *this;
    }
    // The list and the values of each of its records.
    template <class R>
    PlayerAction& SaveList(std::vector<std::shared_ptr<R>>& list) {
        for (const auto& record : list) SaveRecord(record);
        return Save(list);
    }
    template <class R>
    PlayerAction& SaveList(std::optional<std::vector<std::shared_ptr<R>>>& list) {
        if (list) {
            for (const auto& record : *list) SaveRecord(record);
        }
        return Save(list);
    }

    Outcome Run(const std::function<void()>& body);

    // The action whose Run is going on, or null.
    static PlayerAction* Current();
    static bool Running() { return Current() != nullptr; }
    // Ends the running operation as refused with the game's `text` (no rows, memory as before,
    // the text shown once). Outside an operation the routing mediator shows the text.
    [[noreturn]] static void Refuse(std::string text);
    // One notification as an operation that answers.
    static Outcome Send(const std::string& notification, const std::any& body = {});

    // The running operation's connection; proxies' connection slots go over it.
    ::db::MysqlDbAccess& Connection() { return *connection_; }
    const std::string& Name() const { return name_; }

private:
    PlayerAction& Target() { return Current() && Current() != this ? *Current() : *this; }
    void SavePlayer();
    void Attempt(const std::function<void()>& body);
    void Restore(std::size_t keep);

    std::string name_;
    std::vector<std::function<void()>> undo_;
    std::unique_ptr<::db::MysqlDbAccess> connection_;
};

} // namespace cloud
