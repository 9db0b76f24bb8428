// Routes declared by a proxy operation: the body converts to the operation's parameter type, a
// missing proxy drops the notification, and a database failure anywhere inside an operation ends
// once, at the outermost route, with the toast.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "db/DbError.h"
#include "game/cloud/core/RoutingMediator.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/FormatError.h"
#include "mvc/Facade.h"
#include "mvc/Proxy.h"
#include "CloudTestSupport.h"

namespace {

using namespace cloudtest;

// Checks how a route takes a notification to a proxy operation, using a proxy that notes what it
// was given. A test registers the proxy and a mediator that maps names to member functions, sends
// notifications through the facade and compares the noted calls and the toasts. The parameter type
// of the operation decides how the body is converted. Operations may send further notifications,
// so routes can nest, and one operation here does so with a failing one. Both objects are
// registered in the shared facade and have to be removed after each test.
class ProbeProxy : public DruvanMVC::Proxy {
public:
    static constexpr const char* NAME = "ProbeProxy";
    ProbeProxy() : DruvanMVC::Proxy(NAME) {}

    std::vector<std::string> calls;
    // A missing record is noted as "null", which keeps it apart from an operation that was not
    // called at all.
    void Record(const std::shared_ptr<Bag_Base_VO>& piece) { calls.push_back(piece ? piece->Name : "null"); }
    void List(const std::vector<std::shared_ptr<Bag_Base_VO>>& pieces) { calls.push_back(std::to_string(pieces.size())); }
    // Unlike the reference form, a pointer can tell "no list" from an empty list, so the two are
    // noted differently.
    void ListPointer(const std::vector<std::shared_ptr<Bag_Base_VO>>* pieces) {
        calls.push_back(pieces ? std::to_string(pieces->size()) : "null");
    }
    void Number(int n) { calls.push_back(std::to_string(n)); }
    void Text(const std::string& text) { calls.push_back(text); }
    void Fail() { throw db::DbError(1644, "refused"); }
    // An operation that sends a failing one and goes on only when it returns.
    void Outer() {
        // Goes back through the facade and opens a second route inside the first. If that inner
        // route swallowed the failure, the next line would run and leave an entry in calls.
        SendNotification("probe.fail");
        calls.push_back("after the inner failure");
    }
};

class ProbeMediator : public RoutingMediator {
public:
    explicit ProbeMediator(const char* name) : RoutingMediator(name) {
        // No conversion is named here: a route gets only the member function, and its parameter
        // type settles what the body becomes.
        Route("probe.record", &ProbeProxy::Record);
        Route("probe.list", &ProbeProxy::List);
        Route("probe.pointer", &ProbeProxy::ListPointer);
        Route("probe.number", &ProbeProxy::Number);
        Route("probe.text", &ProbeProxy::Text);
        Route("probe.fail", &ProbeProxy::Fail);
        Route("probe.outer", &ProbeProxy::Outer);
    }
};

class RouteByOperation : public CloudTest {
protected:
    void TearDown() override {
        // Removal goes by name and also runs after the test that registers no proxy.
        MVC::AppFacade::I()->RemoveMediator("ProbeMediator");
        MVC::AppFacade::I()->RemoveProxy(ProbeProxy::NAME);
        CloudTest::TearDown();
    }
};

TEST_F(RouteByOperation, TheBodyTakesTheOperationsParameterType) {
    auto proxy = std::make_shared<ProbeProxy>();
    MVC::AppFacade::I()->RegisterProxy(proxy);
    MVC::AppFacade::I()->RegisterMediator(std::make_shared<ProbeMediator>("ProbeMediator"));
    auto piece = std::make_shared<Bag_Base_VO>();
    piece->Name = "木剑";
    const std::vector<std::shared_ptr<Bag_Base_VO>> pieces{piece, piece};
    // A body of the wrong type does not stop the call: a text sent as a record arrives as null,
    // and a 3 sent as a list arrives as an empty one. Numbers and texts convert both ways, "42" to
    // 42 and 7 to "7". The pointer body refers to `pieces`, which must live until the sends are
    // done.
    const std::pair<const char*, std::any> sends[] = {
        {"probe.record", piece},
        {"probe.record", std::string("not a record")},
        {"probe.list", pieces},
        {"probe.list", 3},
        {"probe.pointer", &pieces},
        {"probe.pointer", std::any{}},
        {"probe.number", std::string("42")},
        {"probe.text", 7},
    };
    for (const auto& [name, body] : sends) Send(name, body);
    EXPECT_EQ(proxy->calls, (std::vector<std::string>{"木剑", "null", "2", "0", "2", "null", "42", "7"}));
    // Text that is no number leaves Send as an exception; only database failures are turned into
    // the toast.
    EXPECT_THROW(Send("probe.number", std::string("x")), model::FormatError);
    EXPECT_TRUE(screens->toasts.empty());
}

TEST_F(RouteByOperation, WithoutItsProxyANotificationIsDropped) {
    MVC::AppFacade::I()->RegisterMediator(std::make_shared<ProbeMediator>("ProbeMediator"));
    EXPECT_NO_THROW(Send("probe.record", std::string("anything")));
    // Fail would throw if it ran, so the missing toast shows that the operation was not reached.
    EXPECT_NO_THROW(Send("probe.fail"));
    EXPECT_TRUE(screens->toasts.empty());
}

TEST_F(RouteByOperation, ADatabaseFailureEndsTheWholeOperationWithOneToast) {
    auto proxy = std::make_shared<ProbeProxy>();
    MVC::AppFacade::I()->RegisterProxy(proxy);
    MVC::AppFacade::I()->RegisterMediator(std::make_shared<ProbeMediator>("ProbeMediator"));
    EXPECT_NO_THROW(Send("probe.fail"));
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    // Cleared so that the nested case is counted by itself: two routes are passed, but one toast
    // is expected.
    screens->toasts.clear();
    EXPECT_NO_THROW(Send("probe.outer"));
    EXPECT_EQ(screens->toasts, std::vector<std::string>{"网络链接失败"});
    EXPECT_TRUE(proxy->calls.empty());  // the outer operation stopped with the inner failure
}

} // namespace
