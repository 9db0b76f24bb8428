#pragma once

#include <memory>

#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace engine {
class Template;
}
namespace ui {
class Image;
class Text;
}

// One stage map of the teleport list: name, cost and, while closed, the lock frame.
class MapItem : public MVC::BaseMono {
public:
    ui::Text* needinfo = nullptr;  // "need"
    ui::Text* nameText = nullptr;  // "name"
    engine::Object* frame = nullptr;  // "frame", the lock
    int index = 0;
    bool OpenState = false;

    static const Bindings<MapItem>& Children();
    void OnCreated() override;
    void Show(int lv, bool exist);
};

// The teleport list of the sixteen stage maps: a map opens with the best hero's level, the
// teleport costs (n - 1) x 500 gold and starts the stage battle there.
class MapSelects : public BasePanel {
public:
    engine::Object* crt = nullptr;  // "list/crt"

    static const Bindings<MapSelects>& Children();
    void OnCreated() override;
    void Show() override;
    void Select(MapItem& item);

private:
    std::shared_ptr<engine::Template> rowTemplate_;
};
