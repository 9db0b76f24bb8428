#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "engine/Object.h"
#include "mvc/INotifier.h"

namespace MVC {

// Base of the game's scene components (screens, cells, widgets, loaders): it puts notifications
// on the bus through the game facade and binds widgets by child path.
class BaseMono : public engine::Component, public DruvanMVC::INotifier {
public:
    // Through AppFacade::I(); a name without listeners is dropped.
    virtual void SendNotification(const std::string& name, const std::any& data = {}) override;

    // The T of the child at a slash-separated path below this object ("bg/ButtonBar/okButton").
    // A path that names no child logs "<display text> 子对象: <path> 没有找到!" and gives null;
    // a child without a T gives null quietly.
    template <class T>
    T* Find(std::string_view name) const {
        engine::Object* child = FindChild(name);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // 3, 0, 12 -> "3;0;12"; nothing -> "".
    static std::string TransIntforString(const std::vector<int>& value);

protected:
    // The child object at the path, or null after the error line.
    engine::Object* FindChild(std::string_view name) const;
};

} // namespace MVC
