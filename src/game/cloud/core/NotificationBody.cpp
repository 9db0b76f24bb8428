/*
 * Gives a notification's untyped body one text form and derives numbers from it. Text tries one
 * held type after another, and Int, Long and Float parse its result, so the text "12" and the
 * integer 12 give the same number.
 */
#include "game/cloud/core/NotificationBody.h"

#include <stdexcept>
#include <string_view>

#include "engine/TextFormat.h"
#include "game/model/ValueText.h"

namespace cloud {

std::string NotificationBody::Text(const std::any& body) {
    if (!body.has_value()) throw std::invalid_argument("the notification has no body");
    if (const auto* v = std::any_cast<std::string>(&body)) return *v;
    // A null pointer held in the body counts as empty text, while a body without a value throws.
    if (const auto* v = std::any_cast<const char*>(&body)) return *v ? std::string(*v) : std::string();
    if (const auto* v = std::any_cast<std::string_view>(&body)) return std::string(*v);
    if (const auto* v = std::any_cast<int>(&body)) return std::to_string(*v);
    // any_cast matches exact types only, and std::int64_t is long on some platforms and long long
    // on others, so both are tested.
    if (const auto* v = std::any_cast<std::int64_t>(&body)) return std::to_string(*v);
    if (const auto* v = std::any_cast<long long>(&body)) return std::to_string(*v);
    if (const auto* v = std::any_cast<unsigned>(&body)) return std::to_string(*v);
    if (const auto* v = std::any_cast<float>(&body)) return engine::TextFormat::Float(*v);
    if (const auto* v = std::any_cast<double>(&body)) return engine::TextFormat::Double(*v);
    throw std::invalid_argument(std::string("the notification body has no text form (") + body.type().name() + ")");
}

int NotificationBody::Int(const std::any& body) { return model::ParseInt32(Text(body), "notification body"); }

std::int64_t NotificationBody::Long(const std::any& body) {
    return model::ParseInt64(Text(body), "notification body");
}

float NotificationBody::Float(const std::any& body) { return model::ParseFloat(Text(body), "notification body"); }

} // namespace cloud
