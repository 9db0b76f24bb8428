#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A loopback port that passes bytes to and from the test database server, so a test can make
// "the server" stop answering or go down without touching the server that the other test binaries
// share. Paused: nothing is passed on either way (a paused server: the client's reads wait).
// Down: new connections are closed at once and open ones are dropped (a stopped server).
// A cut at the next COMMIT a client sends drops that connection either before the COMMIT reaches
// the server (it never lands) or once the server has answered it, the answer withheld (it landed
// and the client cannot tell).
class TcpRelay {
public:
    enum class CommitCut { None, BeforeIt, AfterItLands };

    TcpRelay(const std::string& host, unsigned port);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    unsigned Port() const { return port_; }
    void Pause(bool paused) { paused_ = paused; }
    void Down(bool down) { down_ = down; }
    // One cut, at the next COMMIT of any connection through the relay.
    void CutAtCommit(CommitCut cut) { cut_ = cut; }
    // How many cuts happened so far.
    int Cuts() const { return cuts_; }

private:
    void Run();

    std::string host_;
    unsigned target_;
    unsigned port_ = 0;
    int listener_ = -1;
    std::atomic<bool> paused_{false};
    std::atomic<bool> down_{false};
    std::atomic<bool> stop_{false};
    std::atomic<CommitCut> cut_{CommitCut::None};
    std::atomic<int> cuts_{0};
    std::thread thread_;
};

} // namespace testsupport
