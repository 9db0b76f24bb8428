#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class BagConsumableItem;
class OnlinStoreItem;
class OnlinStoreVO;
namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

// The player market: every other player's listings (bought with yuanbao), the own stall (up to
// three listings, taken down singly or all at once, its sold ones settled on opening) and the form
// that lists a bag stack for a price. The rows are moved by the market records of the cloud.
class OnlinStorePanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/OnlinStorePanels";
    static const Bindings<OnlinStorePanels>& Children();
    static const engine::Properties<OnlinStorePanels>& TemplateProperties();

    ui::Button* Refresh = nullptr;
    ui::Button* House = nullptr;
    engine::Object* Realization = nullptr;
    ui::Button* RealizationClose = nullptr;
    ui::Button* Bargain = nullptr;
    ui::Button* PutShop = nullptr;
    engine::Object* Put = nullptr;
    ui::InputField* Price = nullptr;
    ui::InputField* number = nullptr;
    ui::Button* PutBargain = nullptr;
    ui::Text* putinfo = nullptr;
    ui::Text* info = nullptr;
    engine::Object* container = nullptr;  // the public rows
    engine::Object* houseCrt = nullptr;   // the own rows
    engine::Object* bagcrt = nullptr;     // the bag cells
    engine::Object* ShowBag = nullptr;    // the chosen cell's copy
    int maxNumber = 0;
    BagConsumableItem* crtBag = nullptr;
    std::shared_ptr<OnlinStoreVO> crtItem;

    std::string rowPath = "PanelPrefab/Item/OnlinStoreItem";      // template property "row"
    std::string bagPath = "PanelPrefab/Item/BagConsumableItem";   // template property "bagItem"

    void OnCreated() override;
    void Show() override;
    void Hide() override;

    void GetList();
    void Select(OnlinStoreItem& item);
    void confirm();
    void OpenHouse();
    void GetHouseList();
    void CloseRealizationShow();
    void ShowPut();
    void PutBargainList();
    void PutShopOnlin();

private:
    OnlinStoreItem* AddRow(engine::Object* parent, const std::shared_ptr<OnlinStoreVO>& listing, int place,
                           bool exist);
    void Choose(BagConsumableItem& cell);
    std::shared_ptr<engine::Template> row_;
    std::shared_ptr<engine::Template> bag_;
};
