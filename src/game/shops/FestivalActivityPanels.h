#pragma once

#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "game/framework/BoundCell.h"

class FestivalActivity_VO;
namespace ui {
class Button;
class Image;
class InputField;
class Text;
}  // namespace ui

// One offer of the festival shop: its icon, its reward and its costs.
class FestivalItem : public framework::BoundCell<FestivalItem> {
public:
    static const Bindings<FestivalItem>& Children();

    ui::Image* icon = nullptr;        // "frame/icon"
    ui::Text* resultinfo = nullptr;   // "frame/resultinfo"
    ui::Text* needinfo = nullptr;     // "needinfo"
    ui::Button* button = nullptr;     // the cell's own button

    const std::shared_ptr<FestivalActivity_VO>& Data() const { return data_; }
    void SetData(std::shared_ptr<FestivalActivity_VO> offer);
    void ReadList();

protected:
    void OnBound() override;

private:
    std::shared_ptr<FestivalActivity_VO> data_;
};

// The festival exchange shop (the hall's 节日兑换): the offers of the running festival, and the
// exchange popup that takes a count, shows its costs and exchanges them for the reward.
class FestivalActivityPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/FestivalActivityPanels";
    static const Bindings<FestivalActivityPanels>& Children();
    static const engine::Properties<FestivalActivityPanels>& TemplateProperties();

    engine::Object* packageOffect = nullptr;  // "packageOffect", the exchange popup
    ui::InputField* input = nullptr;          // "packageOffect/InputField"
    ui::Button* buy = nullptr;                // "packageOffect/Button"
    ui::Text* needinfo = nullptr;             // "packageOffect/needinfo"
    engine::Object* crt = nullptr;            // "Content/list/Viewport/Content"
    std::string cellPath;                     // template property "cell"
    FestivalItem* crtItem = nullptr;          // the chosen offer

    void OnCreated() override;
    void Show() override;
    // The popup first, then the screen.
    void Hide() override;
    void SelectFestival(FestivalItem& item);
    void RefreshInfo(const std::string& typed);
    void Buy();
    void ReadfestivalsList();
};
