/*
 * Tests a scripted Android permission and device bridge whose state is static, so the fixture
 * resets it around each test. Permissions start as granted; a test withdraws them, requests them
 * again and reads both the outcome and the recorded requests. By default a request is granted at
 * once, while an installed answer handler decides instead.
 */
#include "stand_in/AndroidBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stand_in::AndroidBridge;

namespace {

const std::string kRead = "android.permission.READ_EXTERNAL_STORAGE";
const std::string kWrite = "android.permission.WRITE_EXTERNAL_STORAGE";

class AndroidBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidBridge::Reset(); }
    void TearDown() override { AndroidBridge::Reset(); }
};

TEST_F(AndroidBridgeTest, EveryPermissionCountsAsGrantedAndNothingIsAsked) {
    EXPECT_TRUE(AndroidBridge::HasUserAuthorizedPermission(kRead));
    EXPECT_TRUE(AndroidBridge::HasUserAuthorizedPermission(kWrite));
    EXPECT_TRUE(AndroidBridge::PermissionRequests().empty());
}

TEST_F(AndroidBridgeTest, ARequestIsRecordedAndGrantedAtOnce) {
    // Withdrawn first, because the permission counts as granted from the start and the request
    // below would otherwise prove nothing.
    AndroidBridge::SetPermissionGranted(kRead, false);
    AndroidBridge::SetPermissionGranted(kWrite, false);
    EXPECT_FALSE(AndroidBridge::HasUserAuthorizedPermission(kRead));

    AndroidBridge::RequestUserPermission(kRead);
    EXPECT_TRUE(AndroidBridge::HasUserAuthorizedPermission(kRead));
    // The request names one permission, so the other one stays withdrawn.
    EXPECT_FALSE(AndroidBridge::HasUserAuthorizedPermission(kWrite));
    EXPECT_EQ(AndroidBridge::PermissionRequests(), std::vector<std::string>{kRead});
}

TEST_F(AndroidBridgeTest, AnAnswerHandlerMayRefuse) {
    AndroidBridge::SetPermissionGranted(kWrite, false);
    std::vector<std::string> asked;
    AndroidBridge::SetPermissionAnswer([&](const std::string& permission) {
        asked.push_back(permission);
        // False is the answer to the request and becomes the permission's new state.
        return false;
    });
    AndroidBridge::RequestUserPermission(kWrite);
    // This permission was never withdrawn, so the handler is asked although it already counted as
    // granted.
    AndroidBridge::RequestUserPermission(kRead);
    EXPECT_FALSE(AndroidBridge::HasUserAuthorizedPermission(kWrite));
    // A refusal also takes back a permission that counted as granted.
    EXPECT_FALSE(AndroidBridge::HasUserAuthorizedPermission(kRead));
    EXPECT_EQ(asked, (std::vector<std::string>{kWrite, kRead}));
    EXPECT_EQ(AndroidBridge::PermissionRequests(), asked);
}

TEST_F(AndroidBridgeTest, TheDeviceSerialOfTheCurrentActivity) {
    EXPECT_EQ(AndroidBridge::GetDeviceSerial(AndroidBridge::CurrentActivity()), "unknown");
    AndroidBridge::SetDeviceSerial("R58M12345");
    EXPECT_EQ(AndroidBridge::GetDeviceSerial(AndroidBridge::CurrentActivity()), "R58M12345");
    // Reset has to bring back the default serial, or the value set here would reach later tests.
    AndroidBridge::Reset();
    EXPECT_EQ(AndroidBridge::GetDeviceSerial(AndroidBridge::CurrentActivity()), "unknown");
    EXPECT_TRUE(AndroidBridge::PermissionRequests().empty());
}

} // namespace
