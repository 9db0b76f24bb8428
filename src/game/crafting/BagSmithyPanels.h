#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/crafting/rules/StrengthenRules.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Bag_Base_VO;
class BagItem;
class EquipPopups;
class WorkshopOrder;
namespace ui {
class Button;
class Text;
}  // namespace ui

// What the screens that work on pieces in the bag share: the pane "Realization" with the list of
// pieces the current operation accepts, the copy of the selected piece, its cost and the confirm.
// A confirm pays exactly the cost the pane shows, through one "工坊付款" operation.
class BagSmithyPanel : public BasePanel {
public:
    static constexpr const char* kRealization = "Realization";
    static constexpr const char* kInfo = "Realization/info/Text";
    static constexpr const char* kIcon = "Realization/icon";
    static constexpr const char* kDetermine = "Realization/determine";

    engine::Ref<engine::Object> Realization;
    engine::Ref<engine::Object> icon;
    ui::Text* info = nullptr;
    ui::Button* determine = nullptr;
    ui::Button* closeRealization = nullptr;
    // Set in the screen template: the holder of the list cells and the cell template.
    std::string containerPath;
    std::string itemPrefabPath;
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> itemPrefab;
    engine::Ref<BagItem> crtBag;
    // The cost of the selected piece as the pane shows it.
    crafting::rules::SmithyCost cost;

    static const engine::Properties<BagSmithyPanel>& BaseProperties();

    void Hide() override;
    void UpdateList();
    void Select(BagItem* cell);
    void ShowNeed();
    void Determine();
    void CloseRealization();
    // The piece of the selection while the bag still holds it.
    std::shared_ptr<Bag_Base_VO> Selected() const;

protected:
    // The pane's first line before a piece is chosen.
    virtual std::string Hint() const = 0;
    virtual bool Accepts(const Bag_Base_VO& item) const = 0;
    virtual crafting::rules::SmithyCost CostOf(const Bag_Base_VO& item) const = 0;
    // The order a confirm sends for the piece, or none when the confirm does nothing; a refusal
    // of its own goes into `refusal`.
    virtual std::shared_ptr<WorkshopOrder> Order(const std::shared_ptr<Bag_Base_VO>& item, std::string& refusal) = 0;
    // After the order landed: what the screen shows and whether the list is drawn again.
    virtual void Landed(const WorkshopOrder& order);

    void CreateParts();
    // The order of a strengthening step of the piece at the pane's cost, rolled by `roll`.
    std::shared_ptr<WorkshopOrder> LevelOrder(const std::shared_ptr<Bag_Base_VO>& item, const char* reason,
                                              int (*roll)(int level, std::string& toast));
    // The toast of the roll, set by the order's grant.
    std::string outcome_;
    bool relist_ = true;
};

// The older smithy: operations 1 to 5 (weapon strengthening to +20, blessing, identification,
// clothes and jewellery strengthening) on pieces in the bag.
class BlacksmithPanels : public BagSmithyPanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/BlacksmithPanels";
    static const Bindings<BlacksmithPanels>& Children();
    static const engine::Properties<BlacksmithPanels>& TemplateProperties();

    ui::Button* strengthen = nullptr;
    ui::Button* lucky = nullptr;
    ui::Button* Suit = nullptr;
    ui::Button* cloth = nullptr;
    ui::Button* jewlery = nullptr;
    ui::Text* childTitle = nullptr;
    EquipPopups* equipPopup = nullptr;

    int Type() const { return type; }
    void SetType(int value) { type = value; }

    void OnCreated() override;
    void Hide() override;
    // A tab: the operation, then the list.
    void SelectBtn(int operation);
    void SelectStrengthen() { SelectBtn(1); }
    void SelectLucky() { SelectBtn(2); }
    void SelectSuit() { SelectBtn(3); }
    void SelectCloth() { SelectBtn(4); }
    void SelectJewlery() { SelectBtn(5); }

protected:
    std::string Hint() const override;
    bool Accepts(const Bag_Base_VO& item) const override;
    crafting::rules::SmithyCost CostOf(const Bag_Base_VO& item) const override;
    std::shared_ptr<WorkshopOrder> Order(const std::shared_ptr<Bag_Base_VO>& item, std::string& refusal) override;
    void Landed(const WorkshopOrder& order) override;

    void FindParts();
    // Whether the tabs play their click themselves (BlacksmithPanels) or SelectBtn does.
    virtual bool ClickInSelect() const { return false; }

    int type = 0;
};

// The same screen; its tabs' click sound plays inside SelectBtn.
class ksmithPanels : public BlacksmithPanels {
public:
    static const Bindings<ksmithPanels>& Children();
    static const engine::Properties<ksmithPanels>& TemplateProperties();
    void OnCreated() override;

protected:
    bool ClickInSelect() const override { return true; }
};

// Strengthening of rings, necklaces and bracelets in the bag (the jewellery shop's screen).
class JewelryPanels : public BagSmithyPanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/JewelryPanels";
    static const Bindings<JewelryPanels>& Children();
    static const engine::Properties<JewelryPanels>& TemplateProperties();
    ui::Button* strengthen = nullptr;
    void OnCreated() override;

protected:
    std::string Hint() const override { return "放入强化装备"; }
    bool Accepts(const Bag_Base_VO& item) const override;
    crafting::rules::SmithyCost CostOf(const Bag_Base_VO& item) const override;
    std::shared_ptr<WorkshopOrder> Order(const std::shared_ptr<Bag_Base_VO>& item, std::string& refusal) override;
    virtual const char* Reason() const { return "强化首饰"; }
};

// Strengthening of clothes, helmets, belts and shoes in the bag (the tailor's screen), at the
// tailor's own prices and top level.
class CouturePanels : public JewelryPanels {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/CouturePanels";
    static const Bindings<CouturePanels>& Children();
    static const engine::Properties<CouturePanels>& TemplateProperties();
    void OnCreated() override;

protected:
    bool Accepts(const Bag_Base_VO& item) const override;
    crafting::rules::SmithyCost CostOf(const Bag_Base_VO& item) const override;
    const char* Reason() const override { return "强化服饰"; }
};
