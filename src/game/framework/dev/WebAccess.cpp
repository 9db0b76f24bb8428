/*
 * Builds request addresses and passes requests to the installed transport, or to NoNetwork when
 * there is none. A caller gets a shared reply from Get and waits until its done flag is set.
 */
#include "game/framework/dev/WebAccess.h"

#include <cstdio>

#include "engine/ProcessState.h"

namespace framework::dev {

namespace {

class NoNetwork final : public WebAccess {
public:
    std::shared_ptr<WebReply> Get(const WebRequest&) override {
        auto reply = std::make_shared<WebReply>();
        // Already done on return, so a caller's wait loop ends at once; the error text then makes
        // Ok() false.
        reply->done = true;
        reply->error = "没有网络连接";
        return reply;
    }
};

engine::ProcessValue<std::shared_ptr<WebAccess>> installed{nullptr};

}  // namespace

std::string WebRequest::Url() const {
    std::string url = host + path;
    // The first pair gets '?' and later ones '&': a=1 and b="x y" give "?a=1&b=x%20y". An empty
    // query adds nothing, which leaves a complete address in host unchanged.
    char separator = '?';
    for (const auto& [key, value] : query) {
        url += separator + key + "=" + EncodeQueryValue(value);
        separator = '&';
    }
    return url;
}

WebAccess& WebAccess::Current() {
    static NoNetwork none;  // reset: stateless
    const std::shared_ptr<WebAccess>& transport = installed;
    return transport ? *transport : none;
}

void WebAccess::Install(std::shared_ptr<WebAccess> transport) { installed = std::move(transport); }

// The prefix is 8 characters long, so at least one more must follow; capitals in the prefix do not
// match.
bool IsSecureHost(const std::string& host) { return host.rfind("https://", 0) == 0 && host.size() > 8; }

std::string EncodeQueryValue(const std::string& value) {
    std::string out;
    // Works byte by byte, and unsigned keeps bytes above 127 from turning negative: a UTF-8 "é"
    // becomes "%C3%A9".
    for (unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace framework::dev
