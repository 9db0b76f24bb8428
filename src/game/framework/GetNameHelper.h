#pragma once

#include <string>
#include <vector>

// Random Chinese personal names: a surname from a fixed list followed by one or two given-name
// characters from the male or the female pool. Draws come from the engine's random source.
class GetNameHelper {
public:
    // A surname at a uniform position of SurnameList.
    static std::string GetSurname();
    // One or two characters (uniform count) of the male pool when sex is 1, of the female pool
    // otherwise; a character may repeat.
    static std::string GetName(int sex);
    static std::string GetManName();
    static std::string GetWomanName();

    // 277 surnames: 218 of one character, then 59 of two. 阎 and 后 stand in it twice.
    static const std::vector<std::string>& SurnameList();
    // The male pool: 151 characters of its own followed by the whole female pool.
    static const std::string& LastNameMan();
    // The female pool, 151 characters.
    static const std::string& LastNameWoMan();
};
