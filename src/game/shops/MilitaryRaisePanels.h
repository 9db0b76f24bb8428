#pragma once

#include <functional>

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The rank-up screen of the exploits hub: the current rank, its bonuses and those of the next
// rank, and buying the next rank with exploits.
class MilitaryRaisePanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/MilitaryExploits/ChildPanel/MilitaryRaisePanels";
    static const Bindings<MilitaryRaisePanels>& Children();

    ui::Image* rank = nullptr;         // "Content/Rank"
    ui::Image* bigRank = nullptr;      // "Content/Icon"
    ui::Text* CurInfo = nullptr;       // "Content/CurInfo/Viewport/Content"
    ui::Text* NextInfo = nullptr;      // "Content/NextInfo/Viewport/Content"
    ui::Text* rankInfo = nullptr;      // "Content/Rank/Rank"
    ui::Button* UpRankBtn = nullptr;   // "Content/UpRankBtn"
    ui::Button* CloseBtn1 = nullptr;   // "Content/CloseBtn1"
    ui::Text* UpRankInfo = nullptr;    // "Content/UpRankInfo"

    void OnCreated() override;
    void Show() override;
    void ShowInfo();
    void UpRank();
};

namespace shops {
// Buys the next rank with exploits as one operation; `raised` redraws once it is bought,
// `redraw` when it did not land.
void RaiseRank(BasePanel& screen, bool countsGuide, const std::function<void()>& raised, const std::function<void()>& redraw);
}  // namespace shops
