#pragma once

#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "game/model/BaseVO.h"

// The player's `user_console` row: register date and month cards.
class User_Console : public BaseVO {
public:
    std::string uid;
    std::string MonthlyCard;  // empty, or the start date-time, "+" and a count of 30-day periods
    std::string SuperMonthlyCard;  // same form
    std::string RegisterDate;
    std::string Nowdate;
    int Cheating = 0;
    int Download = 0;  // cloud-archive download flag
    int EquityNumberLv = 0;

    // Remaining days of a month-card text on `today` (server date): 0 for an empty text or an
    // expired card, 999 for a count of 24 or more. Throws model::FormatError for a malformed text.
    static int CardRemainingDays(const std::string& card, const engine::DateTime& today);

    std::vector<std::string> SetMySqlInstaceString() const override;
    std::vector<std::string> SetUptadeString() const override;
    std::vector<std::string> GetUpdateCharacter() const override;
};
