#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/cloud/core/NotificationBody.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"

class BaseProxy;

namespace cloud::routing {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsRecordList : std::false_type {};
template <class T>
struct IsRecordList<std::vector<std::shared_ptr<T>>> : std::true_type {};

template <class T>
struct IsRecordListPointer : std::false_type {};
template <class T>
struct IsRecordListPointer<const std::vector<std::shared_ptr<T>>*> : std::true_type {};

template <class>
inline constexpr bool kNoConversion = false;

// The body as the operation's parameter type `A` (decayed): a record (null for any other body), a
// list of records by value (empty for any other body) or by pointer (null), an integer, a
// single-precision number or a text (these throw on a body without that form, see
// NotificationBody). Any other parameter type does not compile.
template <class A>
A Convert(const std::any& body) {
    if constexpr (IsSharedPtr<A>::value) {
        return NotificationBody::Record<typename A::element_type>(body);
    } else if constexpr (IsRecordList<A>::value) {
        const auto* list = NotificationBody::List<typename A::value_type::element_type>(body);
        return list ? *list : A{};
    } else if constexpr (IsRecordListPointer<A>::value) {
        return NotificationBody::List<typename std::remove_pointer_t<A>::value_type::element_type>(body);
    } else if constexpr (std::is_same_v<A, int>) {
        return NotificationBody::Int(body);
    } else if constexpr (std::is_same_v<A, std::int64_t>) {
        return NotificationBody::Long(body);
    } else if constexpr (std::is_same_v<A, float>) {
        return NotificationBody::Float(body);
    } else if constexpr (std::is_same_v<A, std::string>) {
        return NotificationBody::Text(body);
    } else {
        static_assert(kNoConversion<A>, "a notification body has no conversion to this parameter type");
    }
}

} // namespace cloud::routing

// The shared shape of the game's mediators: an ordered table from notification name to one action.
// A name is matched exactly (case and blanks count). A listed name whose operation is not
// written yet has no action: it is received and dropped with a debug line, so the interest
// list stays the mediator's whole list.
//
// It is also the boundary of database failures of a notification sent on its own: a db::DbError
// out of an action (the operation failed) ends here with the toast "网络链接失败" and a log line
// naming the notification, a cloud::Refusal with its text; neither reaches the sender. A
// transaction the server gave up (deadlock, lock wait) runs again, at most
// cloud::PlayerAction::kAttempts times. Inside a cloud::PlayerAction both pass on to the action,
// which answers for the whole.
class RoutingMediator : public DruvanMVC::Mediator {
public:
    using Action = std::function<void(const std::any& body)>;

    static constexpr const char* kNetworkFailure = "网络链接失败";

    explicit RoutingMediator(std::string mediatorName);

    void HandleNotification(const std::string& name, const std::any& body) override;
    std::vector<std::string> ListNotificationInterests() const override;

    // Whether `name` reaches an operation (tests and reports).
    bool Routes(const std::string& name) const;

protected:
    // A route that does more than call one proxy operation (scene loading, the mediator's own
    // screen switches); a plain proxy call is declared by its operation below.
    void Route(std::string name, Action action);

    // A route to the operation `op` of the registered proxy of class Proxy (by Proxy::NAME, looked
    // up now): the body is converted to the operation's parameter type (routing::Convert) before
    // the call. Proxy is the class of `op` unless named (an operation the proxy inherits from
    // BaseProxy: Route<BagProxy>(name, &BagProxy::close_ApplicationFocus)). Without that proxy the notification
    // is dropped (a body of a number or text form is still converted first, so a bad one fails).
    template <class Named = void, class C, class R>
    void Route(std::string name, R (C::*op)()) {
        static_assert(CheckProxy<Named, C>());
        using Proxy = ProxyOf<Named, C>;
        Route(std::move(name), [proxy = Fetch<Proxy>(Proxy::NAME), op](const std::any&) {
            if (proxy) ((*proxy).*op)();
        });
    }
    template <class Named = void, class C, class R, class A>
    void Route(std::string name, R (C::*op)(A)) {
        static_assert(CheckProxy<Named, C>());
        using Proxy = ProxyOf<Named, C>;
        using Arg = std::remove_cvref_t<A>;
        Route(std::move(name), [proxy = Fetch<Proxy>(Proxy::NAME), op](const std::any& body) {
            Arg arg = cloud::routing::Convert<Arg>(body);
            if (proxy) ((*proxy).*op)(std::move(arg));
        });
    }

    // A listed name whose operation is not written yet.
    void Pending(std::string name);

    // The registered proxy of that name as its class; null when missing or of another class.
    template <class P>
    static std::shared_ptr<P> Fetch(const std::string& proxyName) {
        return std::dynamic_pointer_cast<P>(DruvanMVC::Facade::I().RetrieveProxy(proxyName));
    }

private:
    template <class Named, class C>
    using ProxyOf = std::conditional_t<std::is_void_v<Named>, C, Named>;
    template <class Named, class C>
    static constexpr bool CheckProxy() {
        using Proxy = ProxyOf<Named, C>;
        static_assert(!std::is_same_v<Proxy, BaseProxy>, "an inherited operation: name the proxy, Route<XProxy>(...)");
        static_assert(std::is_base_of_v<C, Proxy>, "the operation is not one of that proxy");
        return true;
    }

    struct Entry {
        std::string name;
        Action action;
    };
    std::vector<Entry> routes_;
};
