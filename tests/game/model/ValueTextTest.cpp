// Splitting list texts: the parts as a list and the parts one by one are the same parts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/model/ValueText.h"

namespace {

TEST(ValueText, PartsOneByOneAreThePartsOfTheList) {
    struct Case {
        const char* text;
        std::vector<std::string_view> parts;
    };
    const Case cases[] = {
        {"", {""}},
        {";", {"", ""}},
        {"a", {"a"}},
        {"a;;b;", {"a", "", "b", ""}},
        {";骷髅 3;", {"", "骷髅 3", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(model::SplitViews(c.text, ';'), c.parts);
        std::vector<std::string_view> seen;
        model::ForEachPart(c.text, ';', [&seen](std::string_view part) { seen.push_back(part); });
        EXPECT_EQ(seen, c.parts);
    }
}

}  // namespace
