#include "support/GameHarness.h"

namespace testsupport {

std::string BodyText(const std::any& data) {
    if (!data.has_value()) return "";
    if (const int* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (const std::string* s = std::any_cast<std::string>(&data)) return *s;
    return "<other>";
}

}  // namespace testsupport
