/*
 * Turns a piece of equipment into a list cell. SetData first puts the optional marks back to
 * hidden, then GetList draws the piece and decides from its rolled values whether the good-roll
 * mark shows. The better-than-worn mark is left to the list owner, who calls Show_State after
 * SetData, because SetData hides it again. The colour table at the end also serves the gem cells.
 */
#include "game/heroes/BagItem.h"

#include "engine/Object.h"
#include "game/framework/UIManager.h"
#include "game/heroes/EquipPopups.h"
#include "game/model/Bag_Base_VO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
void SetShown(ui::Image* image, bool shown) {
    if (image) image->object()->SetActive(shown);
}
}  // namespace

const Bindings<BagItem>& BagItem::Children() {
    static const Bindings<BagItem> table{
        Bind<&BagItem::frame>("frame"),
        Bind<&BagItem::icon>("icon"),
        Bind<&BagItem::LockOn>("LockOn"),
        Bind<&BagItem::Strengthen>("Strengthen"),
        Bind<&BagItem::selectedBorder>("show/selectedBorder"),
        Bind<&BagItem::suit>("show/suit"),
        Bind<&BagItem::good>("show/good"),
        Bind<&BagItem::state>("state"),
    };
    return table;
}

void BagItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
    // Added once, when the cell binds, and not in SetData, so refilling a cell does not stack up
    // listeners.
    if (button) button->onClick.AddListener([] { EquipPopups::isShow = true; });
}

void BagItem::SetData(std::shared_ptr<Bag_Base_VO> value) {
    BindOnce();
    data = std::move(value);
    // For qualities above 6 the "str" child keeps the state the template gives it.
    if (data && data->quality <= 6) {
        if (engine::Object* str = object()->Find("str")) str->SetActive(false);
    }
    SetShown(selectedBorder, false);
    SetShown(good, false);
    SetShown(suit, false);
    if (!data) return;
    // GetList writes a level only above 0, so the old text must be cleared here or a reused cell
    // would keep it.
    if (Strengthen) Strengthen->SetText("");
    GetList();
}

void BagItem::GetList() {
    SetShown(state, false);
    if (data->strengthenLv > 0 && Strengthen) Strengthen->SetText("+" + std::to_string(data->strengthenLv));
    SetShown(LockOn, data->overLap > 0);
    if (frame) frame->SetSpritePath("Show_Icon/frame/frame_" + std::to_string(data->quality));
    looks = data->StdMode == "Skill" ? "技能书" : data->Looks;
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite(kAtlas, "show_zeph_" + looks));
    // Both thresholds rise by 5 per Shape. With Shape 4 they are 30 and 100: one value of 45 shows
    // the mark, one of 100 also turns it blue. A single value has to reach the threshold; the
    // values are not summed.
    const int t1 = 5 * data->Shape + 10;
    const int t2 = 5 * data->Shape + 80;
    const int rolled[] = {data->ac, data->ac2, data->mac, data->mac2, data->dc,
                          data->dc2, data->mc, data->mc2, data->sc, data->sc2};
    bool overT1 = false;
    bool overT2 = false;
    for (int v : rolled) {
        overT1 = overT1 || v >= t1;
        overT2 = overT2 || v >= t2;
    }
    if (overT1) SetShown(good, true);
    // The second threshold is 70 above the first, so a piece that gets here already has its mark
    // shown.
    if (overT2 && good) good->SetColor({0, 0, 1, 1});
}

void BagItem::SetSelected(bool value) {
    BindOnce();
    if (icon) icon->SetColor(value ? ui::Color{1, 0, 0, 1} : ui::Color{1, 1, 1, 1});
}

void BagItem::Show_State() {
    BindOnce();
    SetShown(state, true);
}

ui::Color BagItem::show_Color(int i) {
    switch (i) {
        case 1:
        case 8: return {0.5f, 0.5f, 0.5f, 1};
        case 2: return {0, 1, 0, 1};
        case 3: return {1, 0, 0, 1};
        case 4: return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
        case 5: return {0, 0, 0, 1};
        case 6: return {0, 0, 1, 1};
        case 7: return {1, 0, 1, 1};
        // An unlisted number gives white, the same colour SetSelected uses for an unselected icon.
        default: return {1, 1, 1, 1};
    }
}
