/*
 * Fills uiDic in OnStarted, one pass over the descendants for each widget kind, and gives each
 * button a listener that leads to UIAction. As UIAction is virtual, a subclass can answer its own
 * names and pass the rest on.
 */
#include "game/framework/dev/UIMonoParent.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ScrollRect.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

template <class T>
void UIMonoParent::Register() {
    for (T* widget : GetComponentsInChildren<T>(true)) {
        // The listener captures this copy, so renaming the object later changes neither the key
        // nor the name UIAction gets.
        const std::string name = widget->object()->name();
        // Widgets of equally named objects share one list, and GetUI returns the first of the
        // wanted kind.
        uiDic[name].push_back(widget);
        if constexpr (std::is_same_v<T, ui::Button>) widget->onClick.AddListener([this, name] { UIAction(name); });
    }
}

void UIMonoParent::OnStarted() {
    // Kind by kind, in this order, so a name's list holds a button before its image.
    Register<ui::Button>();
    Register<ui::Image>();
    Register<ui::Text>();
    Register<ui::Toggle>();
    Register<ui::InputField>();
    Register<ui::Slider>();
    Register<ui::ScrollRect>();
}

void UIMonoParent::UIAction(const std::string& name) {
    if (name == "testCenter") engine::Log::Info("测试中心被点击");
}

void UIMonoParent::Show() { object()->SetActive(true); }

void UIMonoParent::Hide() { object()->SetActive(false); }
