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
class TcpRelay {
public:
    TcpRelay(const std::string& host, unsigned port);
    ~TcpRelay();
    TcpRelay(const TcpRelay&) = delete;
    TcpRelay& operator=(const TcpRelay&) = delete;

    unsigned Port() const { return port_; }
    void Pause(bool paused) { paused_ = paused; }
    void Down(bool down) { down_ = down; }

private:
    void Run();

    std::string host_;
    unsigned target_;
    unsigned port_ = 0;
    int listener_ = -1;
    std::atomic<bool> paused_{false};
    std::atomic<bool> down_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace testsupport
