#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class BagGemItem;
class Gem_VO;
namespace ui {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace ui

// One gem set into a hero's equipment on the upgrade list: name and level, slot and position,
// its hero, experience and bonus; its button feeds it stones of its kind.
class Gem_Up_Item : public framework::BoundCell<Gem_Up_Item> {
public:
    static const Bindings<Gem_Up_Item>& Children();
    ui::Text* item_name = nullptr;
    ui::Text* item_pos = nullptr;
    ui::Text* item_ascription = nullptr;
    ui::Text* item_exp = nullptr;
    ui::Text* item_value = nullptr;
    ui::Button* item_up = nullptr;
    std::shared_ptr<Gem_VO> data;

    void SetData(std::shared_ptr<Gem_VO> value);
    void GetList();
    void UpLv();

private:
};

// The gem page of the synthesis workshop: the refining console (ore and gold into raw stones),
// the extraction list (a stone cut into a gem for military exploits) and the upgrade list of the
// gems set into equipment. Every payment is one "工坊付款" operation with what it makes.
class GemShop : public MVC::BaseMono {
public:
    static const Bindings<GemShop>& Children();
    static const engine::Properties<GemShop>& TemplateProperties();

    ui::Button* refine = nullptr;
    ui::Button* extraction = nullptr;
    ui::Button* uplv = nullptr;
    ui::InputField* Input = nullptr;
    engine::Ref<engine::Object> ConsoleImage;
    engine::Ref<engine::Object> extractionImage;
    engine::Ref<engine::Object> uplvlistImage;
    ui::Button* determine = nullptr;
    ui::Toggle* toggle = nullptr;
    ui::Text* info = nullptr;
    bool select_type = false;
    // Set in the template: the two list holders and the two cell templates.
    std::string crtGemPath;
    std::string crtGemUpPath;
    std::string gemItemPath;
    std::string gemUpItemPath;
    engine::Ref<engine::Object> crt_gem;
    engine::Ref<engine::Object> crt_gem_up;
    std::shared_ptr<engine::Template> gemItem;
    std::shared_ptr<engine::Template> gemUpItem;

    void OnCreated() override { Instace(); }
    void Instace();
    void Show();
    void ShowConsole();
    void SelecToggle(bool on);
    void Determine();
    void Extraction();
    void SelectGem(BagGemItem* item);
    void GemExtraction(const std::shared_ptr<Gem_VO>& stack);
    void GemUpLv();

private:
    bool bound_ = false;
};
