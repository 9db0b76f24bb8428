// The parts of GameHarness.h that need nothing but the standard library. The support library is
// compiled without the SDL headers that GameHarness.h reaches through the backend, so this file
// repeats the one declaration it defines instead of including the header.
#include <any>
#include <string>

namespace testsupport {

std::string BodyText(const std::any& data);

std::string BodyText(const std::any& data) {
    if (!data.has_value()) return "";
    if (const int* i = std::any_cast<int>(&data)) return std::to_string(*i);
    if (const std::string* s = std::any_cast<std::string>(&data)) return *s;
    return "<other>";
}

}  // namespace testsupport
