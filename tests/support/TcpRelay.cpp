/*
 * Passes bytes between clients on a loopback port and one server, all from a single background
 * thread. The constructor binds the port before it starts the thread, so the port number is known
 * as soon as the object exists. Tests steer the loop only through atomics, which it reads again on
 * every turn. Each accepted client is paired with its own server connection, and the two are
 * closed together.
 */
#include "support/TcpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace testsupport {

namespace {

// Gives a connected socket the caller must close, or -1 with nothing left open. The host has to be
// a numeric IPv4 address, as inet_pton looks up no names.
int Connect(const std::string& host, unsigned port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    ::inet_pton(AF_INET, host.c_str(), &addr.sin_addr);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A whole COM_QUERY packet "COMMIT" (length 7, then its sequence number, the command, the text).
bool IsCommit(const char* bytes, ssize_t n) {
    static constexpr char kPacket[] = {7, 0, 0, 0, 3, 'C', 'O', 'M', 'M', 'I', 'T'};
    // Compares bytes 0 to 2 and 4 to 10 and leaves out byte 3, the sequence number. The read must
    // be exactly these 11 bytes, so a COMMIT that arrives joined to other data does not count.
    return n == static_cast<ssize_t>(sizeof kPacket) && std::memcmp(bytes, kPacket, 3) == 0 &&
           std::memcmp(bytes + 4, kPacket + 4, sizeof kPacket - 4) == 0;
}

} // namespace

TcpRelay::TcpRelay(const std::string& host, unsigned port) : host_(host), target_(port) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    addr.sin_port = 0;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof addr;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) != 0) {
        ::close(listener_);
        // The destructor does not run when a constructor throws, so the listener has to be closed
        // before this.
        throw std::runtime_error("the relay found no loopback port");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
}

TcpRelay::~TcpRelay() {
    stop_ = true;
    // The thread uses the listener until it ends, so the join comes before the close.
    thread_.join();
    ::close(listener_);
}

void TcpRelay::Run() {
    std::vector<std::pair<int, int>> pairs;  // client, server
    std::vector<int> withholding;            // servers whose next answer is withheld, then dropped
    const auto closeAll = [&] {
        for (auto [c, s] : pairs) {
            ::close(c);
            ::close(s);
        }
        pairs.clear();
        withholding.clear();
    };
    while (!stop_) {
        if (down_) closeAll();
        // The listener is entry 0 and pair i has entries 1 + 2i (client) and 2 + 2i (server), so
        // pair 1 is at 3 and 4. The lookup below relies on this order.
        std::vector<pollfd> fds{{listener_, POLLIN, 0}};
        // Paused pairs are not polled: their bytes wait in the socket buffers and move on once the
        // pause ends.
        if (!paused_) {
            for (auto [c, s] : pairs) {
                fds.push_back({c, POLLIN, 0});
                fds.push_back({s, POLLIN, 0});
            }
        }
        // The 10 ms limit lets an idle loop notice changed flags.
        if (::poll(fds.data(), fds.size(), 10) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = down_ ? -1 : Connect(host_, target_);
            if (server < 0) {
                ::close(client);
            } else {
                pairs.emplace_back(client, server);
            }
        }
        std::vector<std::pair<int, int>> kept;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            bool open = true;
            // A pair accepted in this turn has no entry yet: with two polled pairs the size is 5,
            // and 5 > 1 + 2 * 2 is false, so it is just kept. While paused the size is 1 and every
            // pair is kept this way.
            if (fds.size() > 1 + 2 * i) {
                for (int side = 0; side < 2 && open; ++side) {
                    const pollfd& p = fds[1 + 2 * i + side];
                    if (!(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    char buffer[16384];
                    const ssize_t n = ::read(p.fd, buffer, sizeof buffer);
                    const int to = side == 0 ? pairs[i].second : pairs[i].first;
                    // The exchange disarms the cut as it takes it, so one COMMIT uses it up; other
                    // traffic leaves it armed.
                    const CommitCut cut = side == 0 && n > 0 && IsCommit(buffer, n) ? cut_.exchange(CommitCut::None)
                                                                                     : CommitCut::None;
                    const auto held = std::find(withholding.begin(), withholding.end(), p.fd);
                    if (cut == CommitCut::BeforeIt || (side == 1 && held != withholding.end())) {
                        if (held != withholding.end()) withholding.erase(held);
                        ++cuts_;
                        open = false;
                        continue;
                    }
                    // Only marks the server; the COMMIT itself still goes out in the send below,
                    // and the server's next bytes then end the pair.
                    if (cut == CommitCut::AfterItLands) withholding.push_back(pairs[i].second);
                    // A read of 0 (closed by the peer), a failed read or a short send all end the
                    // pair. MSG_NOSIGNAL keeps a vanished peer from killing the test process with
                    // SIGPIPE.
                    open = n > 0 && ::send(to, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) == n;
                }
            }
            if (open) {
                kept.push_back(pairs[i]);
            } else {
                // The system reuses descriptor numbers, so a mark left behind could withhold an
                // answer on a later connection.
                std::erase(withholding, pairs[i].second);
                ::close(pairs[i].first);
                ::close(pairs[i].second);
            }
        }
        pairs = std::move(kept);
    }
    closeAll();
}

} // namespace testsupport
