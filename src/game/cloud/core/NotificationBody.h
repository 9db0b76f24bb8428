#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/BaseVO.h"

namespace cloud {

// The body conversions of the mediators. A record body is a std::shared_ptr<T> (or a
// std::shared_ptr<BaseVO> holding a T, or a plain T* / BaseVO* for the duration of the call);
// a list body is a std::vector<std::shared_ptr<T>> by value, by shared pointer or by pointer.
class NotificationBody {
public:
    // The body's text form: a text as it stands, integers in decimal, a float or double in the
    // engine's short form. No body, or a body of another kind, throws std::invalid_argument.
    static std::string Text(const std::any& body);
    // The text form parsed as a decimal 32-bit (Int) or 64-bit (Long) integer, or a single-precision
    // number (Float); throws std::invalid_argument (no or foreign body) or model::FormatError.
    static int Int(const std::any& body);
    static std::int64_t Long(const std::any& body);
    static float Float(const std::any& body);

    // The record, when the body is a T (or derived); null for any other body or none.
    template <class T>
    static std::shared_ptr<T> Record(const std::any& body) {
        if (const auto* p = std::any_cast<std::shared_ptr<T>>(&body)) return *p;
        if (const auto* p = std::any_cast<std::shared_ptr<BaseVO>>(&body)) return std::dynamic_pointer_cast<T>(*p);
        if (const auto* p = std::any_cast<T*>(&body)) return std::shared_ptr<T>(std::shared_ptr<T>{}, *p);
        if (const auto* p = std::any_cast<BaseVO*>(&body)) {
            return std::shared_ptr<T>(std::shared_ptr<T>{}, dynamic_cast<T*>(*p));
        }
        return nullptr;
    }

    // The list, when the body is a list of T; null otherwise. The list is the sender's own object
    // (a list sent by value is the copy held in the body).
    template <class T>
    static const std::vector<std::shared_ptr<T>>* List(const std::any& body) {
        using L = std::vector<std::shared_ptr<T>>;
        if (const auto* p = std::any_cast<L>(&body)) return p;
        if (const auto* p = std::any_cast<std::shared_ptr<L>>(&body)) return p->get();
        if (const auto* p = std::any_cast<L*>(&body)) return *p;
        if (const auto* p = std::any_cast<const L*>(&body)) return *p;
        return nullptr;
    }
};

} // namespace cloud
