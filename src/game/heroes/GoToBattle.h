#pragma once

#include <memory>

#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class SelectEquipHeroItem;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The battle slots: the player picks slot 1 or 2, then a hero of those not in battle; the hero
// takes that slot (its holder leaves it) and the choice is stored with the hero. Opened from the
// hero screen's "战斗位" button.
class GoToBattle : public BasePanel {
public:
    static const Bindings<GoToBattle>& Children();

    ui::Button* First = nullptr;       // "Battle/First"
    ui::Button* Second = nullptr;      // "Battle/Second"
    ui::Text* FirstInfo = nullptr;     // "Battle/First/info"
    ui::Text* SecondInfo = nullptr;    // "Battle/Second/info"
    engine::Object* crt = nullptr;     // "List/crt": the hero rows
    int index = 0;                     // the chosen slot, 0 until one is chosen

    void OnCreated() override;
    void Show() override;
    void SelectBtnPos(int slot);
    void GetList();
    void Select(SelectEquipHeroItem& row);

private:
    std::shared_ptr<engine::Template> rowTemplate_;
};
