#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class BagItem;
class btn_item;
class user_pet_vo;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

// The rename page: the typed name goes to the pet screen, which checks, pays and saves.
class Pet_Rename : public MVC::BaseMono {
public:
    static const Bindings<Pet_Rename>& Children();

    ui::InputField* input = nullptr;
    ui::Button* confirm = nullptr;

    void OnCreated() override;
    void Pet_Confirm();
    void PetConfirm();
};

// The attribute page: one button per attribute puts an unspent point into it for 20 boss
// points; the reset returns the points for 100 silver and part of the boss points.
class Pet_Addlittle : public MVC::BaseMono {
public:
    static const Bindings<Pet_Addlittle>& Children();
    static const engine::Properties<Pet_Addlittle>& TemplateProperties();

    ui::Button* confirm = nullptr;
    ui::Text* baseinfo = nullptr;
    std::shared_ptr<user_pet_vo> crt_pet;
    std::vector<btn_item*> btn_itemDic;  // in attribute order

    std::string crtPath;
    std::string itemPrefabPath;

    void OnCreated() override;
    void Pet_Addlittle_Init(const std::shared_ptr<user_pet_vo>& pet);
    void ShowInit();
    void Pet_Addlittle_Add(btn_item* item);
    void Pet_Confirm();
    void confirm_addlittle();
};

// The effect page: the pet's special effects, a free point per five pet levels, and a reset
// for 500 boss points.
class Pet_AddSkill : public MVC::BaseMono {
public:
    static const Bindings<Pet_AddSkill>& Children();
    static const engine::Properties<Pet_AddSkill>& TemplateProperties();

    ui::Button* confirm = nullptr;
    ui::Button* sure = nullptr;
    int max_addskillnumber = 0;
    ui::Text* baseinfo = nullptr;
    ui::Text* show_info = nullptr;
    std::shared_ptr<user_pet_vo> user_pet;
    engine::Object* content = nullptr;
    int crt_skill = 0;  // the effect selected (1 to 7), 0 for none

    std::string itemPrefabPath;

    void OnCreated() override;
    void Show(const std::shared_ptr<user_pet_vo>& pet);
    void Skill_AddPoint(btn_item* cell);
    void Obtain_Swallow(int k);
    void Pet_Confirm();
    void Pet_sure();
    void confirm_Sure();

private:
    void Draw();
    std::shared_ptr<engine::Template> itemPrefab_;
};

// The devour page: a piece of equipment from the bag is sold into one special effect's value.
class Pet_Swallow : public MVC::BaseMono {
public:
    static const Bindings<Pet_Swallow>& Children();
    static const engine::Properties<Pet_Swallow>& TemplateProperties();

    BagItem* crt_bag = nullptr;
    ui::Button* confirm = nullptr;
    ui::Text* baseinfo = nullptr;
    std::shared_ptr<user_pet_vo> user_pet;
    int need_number = 0;

    std::string crtPath;
    std::string bagPrefabPath;

    void OnCreated() override;
    void Show(const std::shared_ptr<user_pet_vo>& pet);
    void Select(BagItem* cell);
    void Pet_Confirm();

private:
    void Draw();
    engine::Ref<engine::Object> crt_;
    std::shared_ptr<engine::Template> bagPrefab_;
};

// The pet screen: the pet's name, level, experience and attribute bonuses, and the four
// function pages it pays for and saves.
class PetPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/PetPanels";
    static constexpr std::array<const char*, 4> petNames{"改名", "强化", "吞噬", "特效"};
    static const Bindings<PetPanels>& Children();
    static const engine::Properties<PetPanels>& TemplateProperties();

    ui::Text* pet_name = nullptr;
    ui::Text* pet_info = nullptr;
    btn_item* crt_btn_item = nullptr;
    std::shared_ptr<user_pet_vo> crt_pet;
    Pet_Rename* pet_rename = nullptr;
    Pet_Addlittle* pet_addlittle = nullptr;
    Pet_Swallow* pet_swallow = nullptr;
    Pet_AddSkill* pet_addskill = nullptr;
    ui::Image* function_list = nullptr;
    ui::Button* close_function_list = nullptr;

    std::string crtBtnPath;
    std::string btnPrefabPath;

    void OnCreated() override;
    void Show() override;
    void OnClick(btn_item* item);
    void Show_Init();
    std::string ShowBattlePet();
    void CloseFunctionList();

    void Pet_Rename_Complete(const std::string& name);
    void Save();

private:
    void Instance();
};
