#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class HeroItem;

namespace ui {
class Button;
class InputField;
}  // namespace ui

// The hero-creation panel: a class cell chosen, a name typed or drawn, the new hero sent with
// "创建角色". The panel stands on the main canvas as "HeroStages", in the object group tagged
// "HeroObjects".
class HeroStages : public BasePanel {
public:
    static const Bindings<HeroStages>& Children();

    ui::Button* createButton = nullptr;
    ui::Button* random_name = nullptr;
    ui::InputField* input = nullptr;
    // False once a hero has been stored: no second hero in the same run.
    bool exist = true;
    engine::Ref<HeroItem> crtItem;

    // Replaces the base hook: wires the two buttons, finds the name field and takes the class
    // cells' "Select" messages.
    void OnCreated() override;
    // The first random name. The stage is hidden before the first frame, so this runs the first
    // time a player sees it.
    void OnStarted() override;
    void Show() override;
    // The hero-count check, on every activation.
    void OnShown() override;

    // The back key leaves like the close button, where there is a way back.
    // Back to the menu: the stage's object group is hidden.
    void Leave();
    bool MayLeave() const;

    void Select(HeroItem* item);
    void Random_Name();
    void CreateHero();
};
