#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "engine/Properties.h"
#include "game/framework/Bindings.h"

class BookItem;
class SkillBattleItem;
class SkillItem;
class SkillOffect;
class SkillVO;
namespace ui {
class Button;
class Image;
}  // namespace ui

// The skill screen: the learned skills of all heroes, the battle row, equipping and unequipping,
// learning from an ordinary book for the hero chosen here, and the detail panel. The hero screen
// shows it as a tab; the main scene holds one of its own for the menu.
class SkillPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/HeroPanels/SkillPanels";
    static constexpr int kHeroScreenDepth = 3;  // screen, widget area, content, hero screen
    static const Bindings<SkillPanels>& Children();
    static const engine::Properties<SkillPanels>& TemplateProperties();

    bool SetSkill = false;  // set in the template: a click on a skill only hints
    ui::Button* selectHero = nullptr;
    SkillOffect* offect = nullptr;
    engine::Ref<engine::Object> EquipedSkillParent;
    std::string SelectPosUid;
    engine::Ref<engine::Object> container;
    ui::Button* study = nullptr;
    ui::Button* closeRealization = nullptr;
    ui::Image* Realization = nullptr;
    engine::Ref<engine::Object> crt_study;
    engine::Ref<SkillItem> crtItem;

    // Template properties: the holders and the cell templates.
    std::string containerPath;
    std::string crtStudyPath;
    std::string skillPrefabPath;
    std::string battlePrefabPath;
    std::string bookPrefabPath;

    void OnCreated() override;
    void Show() override;
    void UpdateSkillList();
    void ShowPos();
    void Open_Study();
    void Select_Study(BookItem* cell);
    void OpenSelectHero();
    void Select(SkillItem* cell);
    void SelectBattleSkill(SkillBattleItem* button);
    void CloseRealization();
    void Showoffect();
    void Equip_Skill(SkillItem* cell);
    void parent_skill(const std::shared_ptr<SkillVO>& skill);

protected:
    // What the variant screen changes.
    virtual int Slots() const { return 5; }
    virtual bool RefusesPassive() const { return false; }
    virtual void Click() const {}
    // The buttons of the screen: the variant's click sound, then the operation.
    void TapSelectHero();
    void TapStudy();
    void TapCloseRealization();

private:
    std::shared_ptr<engine::Template> skillPrefab_;
    std::shared_ptr<engine::Template> battlePrefab_;
    std::shared_ptr<engine::Template> bookPrefab_;
};

// The same screen with four battle slots, passive skills kept out of battle and a click sound on
// every button.
class HandBookPanels : public SkillPanels {
protected:
    int Slots() const override { return 4; }
    bool RefusesPassive() const override { return true; }
    void Click() const override;
};
