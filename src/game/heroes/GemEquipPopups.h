#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"
#include "engine/Properties.h"

class Gem_VO;
class Panel_Bag;
class SelectEquipHeroItem;
namespace ui {
class Text;
}

// The detail popup of one gem of the bag: its slot and bonus; it sets the gem into a hero's slot
// (the gem that held that place goes back to the bag) or sells it for one military exploit.
class GemEquipPopups : public MVC::BaseMono {
public:
    static const Bindings<GemEquipPopups>& Children();
    static const engine::Properties<GemEquipPopups>& TemplateProperties();

    std::shared_ptr<Gem_VO> data;
    Panel_Bag* bag = nullptr;
    // Set in the template: holders of the gem cell and of the hero rows, and their templates.
    std::string crtShowGemPath;
    std::string crtSelectHeroPath;
    std::string gemPrefabPath;
    std::string heroPrefabPath;
    engine::Ref<engine::Object> crtShowGem;
    engine::Ref<engine::Object> crtSelectHero;
    std::shared_ptr<engine::Template> gemPrefab;
    std::shared_ptr<engine::Template> heroPrefab;
    ui::Text* baseinfo = nullptr;
    ui::Text* base = nullptr;
    ui::Text* HideAttribute = nullptr;
    engine::Ref<engine::Object> SelectEquip;

    void OnCreated() override;
    const std::shared_ptr<Gem_VO>& Data() const { return data; }
    void SetData(std::shared_ptr<Gem_VO> value);
    void Refresh();
    std::string Show_Open_Pos() const;
    std::string Exhibition() const;
    void OnEquip();
    void SelectEquipList();
    void selectEquip(SelectEquipHeroItem* item);
    void OnSale();
    void Hide();
};
