#pragma once

#include <stdexcept>
#include <string>

namespace model {

// A stored text that does not have the form its record expects: a record text that is too short
// or holds a part that does not parse, a blank-separated number list with a non-number, an
// achievement entry without its count. The message names the part that failed.
class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace model
