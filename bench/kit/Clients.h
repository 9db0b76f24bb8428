#pragma once

// What the load benchmarks share: a whole client in a process of its own (its facade, proxies and
// connection), signed in on a new account, and a crowd of such processes started together.

#include <sys/types.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HeroVO;

namespace bench {

void Send(const std::string& name, const std::any& body = {});

// The game composed afresh in this process, as at a start of the program.
void ComposeClient();
// Signs the device `tapid` in on zone 1 (a new account when the device is new) and reads its
// heroes, as the sign-in screen does.
void SignIn(const std::string& tapid);
// Creates the account's first hero of class `type` (1..3) at level 1 in battle slot 1.
std::shared_ptr<HeroVO> CreateHero(const std::string& name, int type, int statPoints = 0);

// `count` client processes, each running `client(index)` and ending with its result; the parent
// lets them go together with Go() once every client has called Ready() (its sign-in is not
// measured), and Wait() collects their exit statuses in index order.
class Crowd {
public:
    Crowd(int count, const std::function<int(int index, Crowd& crowd)>& client);
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // In a client: its set-up is done; returns once the parent has said go.
    void Ready();
    // In a client: one line of text for the parent (Reports() collects them).
    void Report(const std::string& line);

    // In the parent: waits until every client is ready (or has ended), then lets them go.
    void Go();
    // In the parent: the report lines of every client, read until the last one has ended.
    std::vector<std::string> Reports();
    // In the parent: each client's exit status (255 when it did not end by itself).
    std::vector<int> Wait();
    int Count() const { return static_cast<int>(children_.size()); }

private:
    std::vector<pid_t> children_;
    int ready_[2] = {-1, -1};
    int go_[2] = {-1, -1};
    int report_[2] = {-1, -1};
};

}  // namespace bench
