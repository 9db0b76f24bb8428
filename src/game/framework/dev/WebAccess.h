#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace framework::dev {

// One GET of the developers' test screens: a host, a path and the query keys with their values.
struct WebRequest {
    std::string host;  // "https://api.example.com"
    std::string path;  // "/sns/userinfo"
    std::vector<std::pair<std::string, std::string>> query;

    // host + path + "?" + the keys and their percent-encoded values.
    std::string Url() const;
};

// The answer, filled in by the transport; done once it came (or failed).
struct WebReply {
    bool done = false;
    int code = 0;          // the HTTP status; 0 when no answer came
    std::string error;     // empty when the request went through
    std::string body;
    bool Ok() const { return done && error.empty() && code >= 200 && code < 300; }
};

// How the test screens reach the web. The game has no network of its own: the default answers
// every request at once with an error; tests install an in-process transport of their own.
class WebAccess {
public:
    virtual ~WebAccess() = default;
    // Starts the request; the reply is done when the transport has answered.
    virtual std::shared_ptr<WebReply> Get(const WebRequest& request) = 0;

    static WebAccess& Current();
    // Installs the transport until the process state is reset (null: the default again).
    static void Install(std::shared_ptr<WebAccess> transport);
};

// Whether a host may carry the login's secrets: https only.
bool IsSecureHost(const std::string& host);
// Percent-encodes a query value (RFC 3986 unreserved characters stay).
std::string EncodeQueryValue(const std::string& value);

}  // namespace framework::dev
