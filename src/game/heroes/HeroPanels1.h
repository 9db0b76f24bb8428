#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class HeroVO;
namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

// The hero character screen: zone, level and name of the chosen hero, the level bar, the 26
// attribute rows of the battle record and the buttons of the sub-pages shown inside it.
class HeroPanels1 : public BasePanel {
public:
    static const Bindings<HeroPanels1>& Children();
    static const engine::Properties<HeroPanels1>& TemplateProperties();

    ui::Text* HeroName = nullptr;
    ui::Text* Title = nullptr;
    engine::Ref<engine::Object> Widget;
    std::map<std::string, BasePanel*> WidgetList;
    std::shared_ptr<HeroVO> crt_hero;
    ui::Slider* LvSlider = nullptr;
    ui::Button* SkillBtn = nullptr;
    ui::Button* titleBtn = nullptr;
    ui::Button* HandBookBtn = nullptr;
    ui::Button* wingBtn = nullptr;
    ui::Button* closeBtn = nullptr;
    // Set in the screen template: the holder of the attribute rows and the row template.
    std::string attributePath;
    std::string rowPrefabPath;
    engine::Ref<engine::Object> crt_info_attribute;
    std::shared_ptr<engine::Template> rowPrefab;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void Show_Base_Info();
    void Show_Info_Attribute();
    void SelectPlayer(const std::string& uid);
    void ShowFunc(int panelName);
    void ChangeHeroView();
    void SetHeroName(const std::string& name);
};
