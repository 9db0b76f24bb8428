#pragma once

// A new player with one hero in zone 1, and the rows a recharge, a package or a redeem code
// changes: the stored yuanbao and exploits, the ledgers and the single-use codes.
#include <gtest/gtest.h>

#include <string>

#include "game/cloud/CloudTestSupport.h"
#include "game/model/UserBaseVO.h"

namespace cloudtest {

class PayingPlayer : public CloudTest {
protected:
    explicit PayingPlayer(std::string hero) : hero_(std::move(hero)) {}

    void SetUp() override {
        CloudTest::SetUp();
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        Send(MVC::NotiList::CREATE_HERO, NewHero(hero_, 1, 1));
        Send(MVC::NotiList::Refresh);
        ASSERT_TRUE(Common::SumSave::UserBase);
        uid = Common::SumSave::UserBase->uid;
    }

    // A single-use code of `type` ("首冲", "日月周礼包", ...) whose ExchangeNumber is `number`.
    std::string SingleUseCode(const std::string& type, const std::string& number) {
        const std::string code = "code-" + std::to_string(++codes_) + "-" + uid.substr(0, 8);
        Query("INSERT INTO `Exchange` VALUES (0, ?, ?, '', ?, 1, 0, '')", {type, code, number});
        return code;
    }
    std::string Download(const std::string& code) {
        return Query("SELECT `Download` FROM `Exchange` WHERE `inputvalue` = ?", {code}).at(0).at("Download");
    }
    double Diamonds() {
        return std::stod(Query("SELECT `VIPDiamonds` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at("VIPDiamonds"));
    }
    int StoredExploits() {
        return std::stoi(Query("SELECT `MilitaryExploits` FROM `User_Base` WHERE `uid` = ?", {uid}).at(0).at("MilitaryExploits"));
    }
    testsupport::Row Journal() { return Query("SELECT * FROM `sumjournal` WHERE `uid` = ?", {uid}).at(0); }
    std::size_t JournalLines(const std::string& reason) {
        return Query("SELECT * FROM `journal` WHERE `uid` = ? AND `reason` = ?", {uid, reason}).size();
    }
    // The player's rows of `table`, whose player column is `owner`.
    std::size_t Count(const std::string& table, const std::string& owner) {
        return Query("SELECT * FROM `" + table + "` WHERE `" + owner + "` = ?", {uid}).size();
    }

    std::string tapid;
    std::string uid;

private:
    std::string hero_;
    int codes_ = 0;
};

}  // namespace cloudtest
