/*
 * Provides an observer and a mediator that log each delivery, so tests can compare the order of
 * calls across several receivers. Both append to a log owned by the test, which has to outlive
 * them because they keep a reference. The interests given to the constructor are what a
 * registration by object subscribes to.
 */
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mvc/IObserver.h"
#include "mvc/Mediator.h"

namespace mvc_test {

// Shared log of deliveries: "<observer>:<name>" in call order.
using Calls = std::vector<std::string>;

class RecordingObserver : public DruvanMVC::IObserver {
public:
    RecordingObserver(std::string id, Calls& calls, std::vector<std::string> interests = {})
        : id_(std::move(id)), calls_(calls), interests_(std::move(interests)) {}

    void HandleNotification(const std::string& name, const std::any& data) override {
        calls_.push_back(id_ + ":" + name);
        // The entry and the body are stored before onNotify runs, so both remain even when the
        // callback throws.
        lastData = data;
        if (onNotify) {
            onNotify(name, data);
        }
    }
    std::vector<std::string> ListNotificationInterests() const override { return interests_; }

    std::function<void(const std::string&, const std::any&)> onNotify;
    std::any lastData;

private:
    std::string id_;
    Calls& calls_;
    std::vector<std::string> interests_;
};

class RecordingMediator : public DruvanMVC::Mediator {
public:
    RecordingMediator(std::string name, Calls& calls, std::vector<std::string> interests)
        : Mediator(std::move(name)), calls_(calls), interests_(std::move(interests)) {}

    void HandleNotification(const std::string& name, const std::any&) override {
        // The name is read at delivery time, so a later rename shows in the log; the body is not
        // kept.
        calls_.push_back(MediatorName() + ":" + name);
    }
    std::vector<std::string> ListNotificationInterests() const override { return interests_; }

private:
    Calls& calls_;
    std::vector<std::string> interests_;
};

} // namespace mvc_test
