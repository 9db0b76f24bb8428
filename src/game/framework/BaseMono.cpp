#include "game/framework/BaseMono.h"

#include <stdexcept>

#include "game/framework/AppFacade.h"
#include "game/framework/Bindings.h"

namespace MVC {

void BaseMono::SendNotification(const std::string& name, const std::any& data) {
    AppFacade* facade = AppFacade::I();
    // Only a plain Facade taking the slot first could cause this; start-up order prevents it.
    if (!facade) throw std::logic_error("the facade slot holds no AppFacade");
    facade->SendNotification(name, data);
}

engine::Object* BaseMono::FindChild(std::string_view name) const { return FindBoundChild(*this, name); }

std::string BaseMono::TransIntforString(const std::vector<int>& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ';';
        text += std::to_string(value[i]);
    }
    return text;
}

} // namespace MVC
