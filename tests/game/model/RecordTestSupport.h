/*
 * Gives each test the same starting point: the process-wide SumSave state is reset and then filled
 * in, and a fixed clock is installed; TearDown undoes both, so that nothing carries over into the
 * next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/DeviceClock.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"

// A fresh game state with a signed-in account in zone 7, and a fixed device clock.
class RecordTest : public testing::Test {
protected:
    static constexpr const char* kUid = "0123456789abcdef0123456789abcdef";

    void SetUp() override {
        Common::SumSave::ResetForTests();
        Common::SumSave::Tap_server = 7;
        Common::SumSave::UserBase = std::make_shared<UserBaseVO>();
        Common::SumSave::UserBase->uid = kUid;
        clock_ = std::make_shared<engine::FixedDeviceClock>(engine::DateTime{2023, 5, 6, 7, 8, 9});
        engine::DeviceClock::Set(clock_);
    }

    void TearDown() override {
        engine::DeviceClock::Set(nullptr);
        Common::SumSave::ResetForTests();
    }

    // Kept so that a test can reach the installed clock through its concrete type.
    std::shared_ptr<engine::FixedDeviceClock> clock_;
};
