/*
 * Runs benchmark clients as forked processes and drives the game in each one through
 * notifications. Parent and children share three pipes: readiness bytes and report lines go up to
 * the parent, and the closing of the third lets the clients start. End of file serves as a signal
 * here, so each side has to close the ends it does not use. The parent calls Go() before Wait(),
 * which empties the child list that Go() counts by.
 */
#include "kit/Clients.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/Composition.h"
#include "engine/Guid.h"
#include "game/cloud/service/称号中心.h"
#include "game/framework/AppFacade.h"
#include "game/framework/NotiList.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"

namespace bench {

using Common::SumSave;
using MVC::NotiList;

void Send(const std::string& name, const std::any& body) { MVC::AppFacade::I()->SendNotification(name, body); }

void ComposeClient() {
    SumSave::ResetForTests();
    称号中心::SetInstance(nullptr);
    app::Compose();
    MVC::AppFacade::I()->Startup();
}

void SignIn(const std::string& tapid) {
    SumSave::Tapid = tapid;
    SumSave::Tap_server = 1;
    Send(NotiList::MySql_Base_Db);
    Send(NotiList::Read_Par);
    Send(NotiList::LOGIN);
    Send(NotiList::MySql_Open);
    Send(NotiList::GET_USER_HERO_LIST);
}

// SignIn() has to come first, since the account's uid is read here. The body is a shared_ptr, so
// it refers to the same hero that the caller gets back.
std::shared_ptr<HeroVO> CreateHero(const std::string& name, int type, int statPoints) {
    auto hero = std::make_shared<HeroVO>();
    hero->UserID = SumSave::AccountUid();
    hero->HeroID = engine::Guid::NewText();
    hero->Name = name;
    hero->Type = type;
    hero->Lv = 1;
    hero->StatPoints = statPoints;
    hero->SelectPos = 1;
    Send(NotiList::CREATE_HERO, hero);
    return hero;
}

Crowd::Crowd(int count, const std::function<int(int, Crowd&)>& client) {
    if (pipe(ready_) != 0 || pipe(go_) != 0 || pipe(report_) != 0) {
        std::perror("bench: pipe");
        std::exit(1);
    }
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(ready_[0]);
            close(go_[1]);
            close(report_[0]);
            const int status = client(i, *this);
            // _Exit skips the static destructors and exit handlers inherited from the parent. An
            // exit status keeps only eight bits, so 300 is held at 255 instead of wrapping to 44.
            std::_Exit(status < 0 ? 0 : status > 255 ? 255 : status);
        }
        if (pid > 0) children_.push_back(pid);
    }
    // While the parent held a write end, reading the reports would never reach end of file.
    close(ready_[1]);
    close(go_[0]);
    close(report_[1]);
    ready_[1] = go_[0] = report_[1] = -1;
}

Crowd::~Crowd() {
    for (int fd : {ready_[0], go_[1], report_[0]}) {
        if (fd >= 0) close(fd);
    }
}

void Crowd::Ready() {
    const char byte = 1;
    (void)write(ready_[1], &byte, 1);
    char go = 0;
    (void)read(go_[0], &go, 1);  // ends when the parent closes its end
}

void Crowd::Report(const std::string& line) {
    const std::string text = line + "\n";
    (void)write(report_[1], text.data(), text.size());
}

void Crowd::Go() {
    // One byte from every client, or the end of the pipe when the last one has ended.
    char byte = 0;
    for (int seen = 0; seen < Count() && read(ready_[0], &byte, 1) == 1; ++seen) {
    }
    // Each client closed its own copy of this end after the fork, so this one close ends all the
    // waiting reads at once.
    close(go_[1]);
    go_[1] = -1;
}

// Call it before Wait(): a client blocked on a full pipe cannot exit.
std::vector<std::string> Crowd::Reports() {
    std::vector<std::string> lines;
    FILE* in = fdopen(report_[0], "r");
    if (in == nullptr) return lines;
    // The stream owns the descriptor from here on; -1 keeps the destructor from closing it again.
    report_[0] = -1;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, in) != nullptr) {
        std::string line(buffer);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        lines.push_back(line);
    }
    std::fclose(in);
    return lines;
}

std::vector<int> Crowd::Wait() {
    std::vector<int> statuses;
    for (pid_t pid : children_) {
        int status = 0;
        waitpid(pid, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : 255);
    }
    children_.clear();
    return statuses;
}

}  // namespace bench
