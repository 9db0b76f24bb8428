#pragma once

#include <memory>
#include <optional>
#include <string>

class Hang_VO;

namespace battle {

// The hang bookkeeping every fight in a region keeps (the map battle, the stage battle and the
// battle scene call it): the region's hang rate in SumSave::CrtHangs and the idle period in
// SumSave::CrtHang, stored through "刷新离线设置", "写入新的离线设置" and "写入离线奖励".
class HangBook {
public:
    // One record of a fight in `region` with `kills` kills since the last record: the rate (see
    // rules::StepHang) and, when `startPeriod` is set, the idle period started there at the server
    // time. Returns the hang line the screen shows. Modes without hang records (77, 88, ...)
    // record nothing and get an empty line.
    static std::string Record(int region, int kills, bool startPeriod = true);

    // The idle period alone: the region and the server time into SumSave::CrtHang, written.
    // Refused (false) without a server time, and while the period loaded at sign-in can still be
    // paid (its region has a rate): that one belongs to the idle-reward screen, which pays and
    // closes it first. A period with nothing to pay is simply replaced.
    // SumSave::user_OffLine->Pos is 1 after a refused record and 0 after one that completed.
    static bool StartPeriod(int region);
    // Forgets the record written last (the process reset).
    static void Reset() { written_.reset(); }

private:
    // The idle record this process last wrote; a pending record that is not this one was
    // read at sign-in.
    inline static std::weak_ptr<Hang_VO> written_;  // reset: HangBook::Reset
};

// A screen's clock for HangBook: the first record at its first step in a region, then one every
// 300 s of frame time, with the kills counted in between; a step in another region starts again.
class HangTimer {
public:
    void Kill() { ++kills_; }
    // Advances by `seconds`; returns the hang line when a record ran.
    std::optional<std::string> Step(double seconds, int region, bool startPeriod = true);
    // A new fight: the next step records at once, the kills count from 0.
    void Restart();
    int kills() const { return kills_; }

private:
    double untilNext_ = 0.0;
    int kills_ = 0;
    int region_ = 0;
};

}  // namespace battle
