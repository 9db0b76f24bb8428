#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BaseMono.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class BagItem;
class HeroVO;
class PetItem;
class PetLvVO;
class SkillItem;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// An entry cell of the office hall: its picture and the page it opens.
class HallItem : public MVC::BaseMono {
public:
    static const engine::Properties<HallItem>& TemplateProperties();
    ui::Image* icon = nullptr;
    int index = 0;
    void OnCreated() override;
};

// Raises the level cap of a skill that stands at its cap with its stage full, for book pages.
class SkillUpLv : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;   // "List/Viewport/Content"
    ui::Button* UpLv = nullptr;      // "Function/Button"
    ui::Text* info = nullptr;        // "Function/needinfo"
    int neednumber = 0;
    int maxnumber = 0;
    SkillItem* crtItem = nullptr;

    void OnCreated() override;
    void Show();
    void GetList();
    void Select(SkillItem& cell);
    void ConferSkillUpLv();

private:
    bool created_ = false;
    std::shared_ptr<engine::Template> cell_;
};

// Raises a special ring's level with the fragments of its kind.
class SpecialUpLv : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;   // "List/Viewport/Content"
    ui::Button* transfer = nullptr;  // "Function/Button"
    ui::Image* icon = nullptr;       // "Function/icon"
    ui::Text* info = nullptr;        // "Function/needinfo"
    std::string needStr;
    BagItem* crtItem = nullptr;

    void OnCreated() override;
    void Show();
    void GetList();
    void Select(BagItem& cell);
    void SelectEquip();

private:
    bool created_ = false;
    std::shared_ptr<engine::Template> cell_;
};

// One attribute row of the pet upgrade: its label with the stored points and the pending ones.
class PetUpLvItem : public framework::BoundCell<PetUpLvItem> {
public:
    static const Bindings<PetUpLvItem>& Children();
    ui::Text* info = nullptr;  // "Text"
    ui::Text* need = nullptr;  // "need"
    ui::Button* button = nullptr;
    int index = 1;

    void Show(int type, int lv, int max);
    void NeedInfo(int value);

private:
    void OnBound() override;
};

// Raises five bonus attributes of an activated pet with the fragments of its kind.
class PetUpLv : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;      // "List/Viewport/Content": the pet cells
    engine::Object* HeroCrt = nullptr;  // "Function/list/rows": the attribute rows
    engine::Object* icon = nullptr;     // "Function/icon": the chosen pet's picture
    ui::Text* needinfo = nullptr;       // "Function/needinfo"
    ui::Text* info = nullptr;           // "Function/info"
    ui::Button* transfer = nullptr;     // "Function/Button"
    engine::Object* select = nullptr;   // "Function/list"
    std::shared_ptr<PetLvVO> CrtPetLv;
    std::shared_ptr<PetLvVO> needPetLv;
    std::int64_t needNumber = 0;
    int MaxNumber = 0;
    PetItem* crtItem = nullptr;

    PetUpLv();
    void OnCreated() override;
    void Show();
    void GetList();
    void Select(PetItem& cell);
    void SelectUpLittle(PetUpLvItem& row);
    void Info();
    void SelectTransfer();

private:
    bool created_ = false;
    std::shared_ptr<engine::Template> cell_;
    std::shared_ptr<engine::Template> row_;
};

// A hero row of the class transfer: class picture, name and level.
class TransferItem : public framework::BoundCell<TransferItem> {
public:
    static const Bindings<TransferItem>& Children();
    ui::Image* icon = nullptr;
    ui::Text* info = nullptr;
    ui::Button* button = nullptr;
    int index = 1;
    void SetData(std::shared_ptr<HeroVO> hero);
    const std::shared_ptr<HeroVO>& Data() const { return data_; }

private:
    void OnBound() override;
    std::shared_ptr<HeroVO> data_;
};

// A class row of the class transfer's choice.
class TransferHeroItem : public framework::BoundCell<TransferHeroItem> {
public:
    static const Bindings<TransferHeroItem>& Children();
    ui::Text* info = nullptr;
    ui::Button* button = nullptr;
    int index = 1;
    void Show(int type);

private:
    void OnBound() override;
};

// Changes the class of one hero for gold bars; the price falls with the VIP level.
class Transfer : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;      // "List/Viewport/Content": hero rows
    engine::Object* HeroCrt = nullptr;  // "select/rows": class rows
    ui::Button* transfer = nullptr;     // "transfer"
    engine::Object* select = nullptr;   // "select"
    TransferItem* crtItem = nullptr;

    void OnCreated() override;
    void Show();
    void GetList();
    void Select(TransferItem& row);
    void SelectTransfer();
    void SelectHero(TransferHeroItem& row);
    void Confirm(int type);

private:
    bool created_ = false;
    std::shared_ptr<engine::Template> hero_;
    std::shared_ptr<engine::Template> class_;
};

// The zone's power ranking.
class Ranking : public MVC::BaseMono {
public:
    engine::Object* crt = nullptr;  // "List/Viewport/Content"
    void OnCreated() override;
    void Show();
    void GetList();

private:
    bool created_ = false;
    std::shared_ptr<engine::Template> row_;
};

// The office hall: entry cells on the left, one page at a time on the right.
class OfficeHall : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/OfficeHall";
    static constexpr std::array<const char*, 5> kPages{"SkillUpLv", "SpecialUpLv", "PetUpLv", "Transfer", "Ranking"};
    static const Bindings<OfficeHall>& Children();

    HallItem* crtHallItem = nullptr;

    void OnCreated() override;
    void Show() override;
    void Open(int index);
};
