#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

// The idle (hang-up) records: the per-map sample of `HangUp` (id, uid, number, boss) and the
// player's idle state of `user_HangUp` (time, pos).
class Hang_VO : public BaseVO {
public:
    int id = 0;  // the map (a SumSave::LoadScene value)
    int number = 0;  // kills in the sample, at most 1000
    int boss = 0;
    int pos = 0;
    std::string time;
    std::string uid;

    std::vector<std::string> SetInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> SetMySqlUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
    std::vector<std::string> GetMySqlUpdateCharacter() const override;
    std::vector<std::string> FillMySqlite() const override;
};

namespace model {
// The hang rate of a region in SumSave::CrtHangs, or null.
std::shared_ptr<Hang_VO> FindHangRate(int region);
// An idle period is pending in SumSave::CrtHang and its region has a hang rate in
// SumSave::CrtHangs: there is time away to pay.
bool IdleRewardPending();
}  // namespace model
