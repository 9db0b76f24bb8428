#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Bag_Base_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One piece of the special-goods lists: name, picture and the mark of a sold or chosen piece.
class SpecialGoodsItem : public framework::BoundCell<SpecialGoodsItem> {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/SpecialGoods/Goods";
    static const Bindings<SpecialGoodsItem>& Children();

    ui::Text* Name = nullptr;   // "Name"
    ui::Image* Icon = nullptr;  // "Icon"
    ui::Image* Mask = nullptr;  // "Mask"
    ui::Button* button = nullptr;  // the cell's own

    void SetData(std::shared_ptr<Bag_Base_VO> piece);
    const std::shared_ptr<Bag_Base_VO>& Data() const { return data_; }
    void Open();
    void Close();
    bool State() const;

private:
    void OnBound() override;
    std::shared_ptr<Bag_Base_VO> data_;
};

// The purchase page: ten pieces drawn from the shared pool, bought one at a time at random for a
// price that rises with each purchase from the list (50, 100, 200 yuanbao).
class SpecialGoods_Purchase : public BasePanel {
public:
    static const Bindings<SpecialGoods_Purchase>& Children();

    ui::Button* purchase = nullptr;  // "Content/BuyBtn"
    ui::Button* refresh = nullptr;   // "Content/refresh"
    engine::Object* container = nullptr;  // "Content/GoodsList/Viewport/Content"
    ui::Text* base_info = nullptr;   // "Content/base_info"

    std::vector<std::size_t> realPools;
    std::vector<std::shared_ptr<Bag_Base_VO>> equips;
    std::vector<SpecialGoodsItem*> specialGoods;  // the cells not bought yet
    int realPools_number = 0;
    int curPurchaseCount = 0;
    SpecialGoodsItem* CurSelectItem = nullptr;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void RefreshList();
    void PurchaseEvent();

private:
    void Obtain_Equip();
    void Refill();
    void Confirm();
    void UpdateInfo();
    // Pool pieces by their stored text: a list piece is a copy, the purchase takes the text.
    std::map<const Bag_Base_VO*, std::string> poolTexts_;
    std::shared_ptr<engine::Template> cell_;
};

// The recycling page: the bag's good pieces, chosen one by one or all at once, paid with random
// rewards and given back to the shared pool.
class SpecialGoods_Recycle : public BasePanel {
public:
    static const Bindings<SpecialGoods_Recycle>& Children();

    ui::Button* recycle = nullptr;     // "Content/Recycle": the chosen pieces
    ui::Button* oneRecycle = nullptr;  // "Content/OneRecycle": every listed piece
    engine::Object* container = nullptr;  // "Content/GoodsList/Viewport/Content"
    ui::Text* baseinfo = nullptr;      // "Content/baseinfo"

    std::vector<std::shared_ptr<Bag_Base_VO>> RecycleList;
    std::vector<std::shared_ptr<Bag_Base_VO>> deletes;

    void OnCreated() override;
    void Show() override;
    void Select_SpecialGoods(SpecialGoodsItem& item);
    void handle_Recycle(const std::vector<std::shared_ptr<Bag_Base_VO>>& pieces);

private:
    void Get_List();
    std::shared_ptr<engine::Template> cell_;
};

// The special-goods hub: the purchase and recycling pages, loaded on first use.
class SpecialGoodsPanel : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/SpecialGoodsPanel";
    static const Bindings<SpecialGoodsPanel>& Children();

    ui::Button* Purchase = nullptr;  // "Content/Function/Purchase"
    ui::Button* Recycle = nullptr;   // "Content/Function/Recycle"
    engine::Object* Widget = nullptr;  // "Content/Widget"
    std::map<std::string, BasePanel*> childPanels;
    bool show_info = true;

    void OnCreated() override;
    void Show() override;
    void GetPanel(const std::string& panelName);
    void Open_SpecialGoods(const std::string& panelName);
    void select_showinfo() { show_info = !show_info; }
};
