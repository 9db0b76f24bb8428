#pragma once

#include <stdexcept>
#include <string>

namespace DruvanMVC {

// Raised by base operations that every subclass must override.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

} // namespace DruvanMVC
