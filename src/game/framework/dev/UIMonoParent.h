#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/framework/BaseMono.h"

// A widget registry: every descendant button, image, text, toggle, input field, slider and scroll
// view by the name of its object; a tap on a registered button calls UIAction with that name.
class UIMonoParent : public MVC::BaseMono {
public:
    std::map<std::string, std::vector<engine::Component*>> uiDic;

    void OnStarted() override;
    virtual void UIAction(const std::string& name);
    // The first widget of kind T registered under the name; null when there is none.
    template <class T>
    T* GetUI(const std::string& name) const {
        const auto it = uiDic.find(name);
        if (it == uiDic.end()) return nullptr;
        for (engine::Component* widget : it->second) {
            if (auto* found = dynamic_cast<T*>(widget)) return found;
        }
        return nullptr;
    }
    void Show();
    void Hide();

private:
    template <class T>
    void Register();
};
