/*
 * Drives the wing screen: the list of wings, the details of the chosen one, the hero chooser for
 * wearing it and the page for devouring another. Select sets crtItem, and the wear and devour
 * steps work on that record. Changes are not written into the player's list here: a changed copy
 * goes out with Refresh_Wing, and GetUseList then redraws from whatever the list holds. The devour
 * path runs from OpenStrengthenImage through SelectStrengthen, which only previews, to Strengthen,
 * which sends the change.
 */
#include "game/crafting/WingPanels.h"


#include "game/cloud/core/PlayerAction.h"
#include "game/crafting/rules/WingRules.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/WingVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// Gives callers a list to loop over even when none is loaded. The reference is to the live list,
// so its contents can differ after a notification.
const SumSave::List<WingVO>& Wings() {
    static const SumSave::List<WingVO> none;
    return SumSave::CrtAllWing ? *SumSave::CrtAllWing : none;
}

// A loose wing carries its own uid in heroid: uid "7" with heroid "7" is loose, and with a hero's
// id there it is worn. selectEquip keeps to this when it takes a wing off.
bool Worn(const WingVO& wing) { return wing.heroid != wing.uid; }

// The wing's picture ("Show/wing/wing00" and its name) as the only child of `holder`.
void ShowPicture(engine::Object* holder, const std::string& name) {
    if (!holder) return;
    // Emptied first, so choosing wing after wing does not pile up pictures.
    framework::Clear(holder);
    engine::Object* pic = engine::Object::Create("wing", holder);
    auto* rect = pic->AddComponent<ui::RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the picture over the whole
    // holder, whatever its size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    pic->AddComponent<ui::Image>()->SetSpritePath("Show/wing/wing00" + name);
}

}  // namespace

const Bindings<WingItem>& WingItem::Children() {
    static const Bindings<WingItem> table{
        Bind<&WingItem::icon>("icon"),
        Bind<&WingItem::frame>("frame"),
        Bind<&WingItem::label>("name"),
    };
    return table;
}

void WingItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

// With a null wing the cell forgets its record but keeps its last picture, name and frame.
void WingItem::SetData(std::shared_ptr<WingVO> wing) {
    BindOnce();
    data_ = std::move(wing);
    if (!data_) return;
    ShowPicture(icon.get(), data_->name);
    if (label) label->SetText(data_->name);
    // In both lists the frame means that the wing is worn, not that it was clicked.
    SetSelected(Worn(*data_));
}

void WingItem::SetSelected(bool selected) {
    if (frame) frame->object()->SetActive(selected);
}

const Bindings<select_Wing_Hero_item>& select_Wing_Hero_item::Children() {
    static const Bindings<select_Wing_Hero_item> table{
        Bind<&select_Wing_Hero_item::base_info>("info"),
    };
    return table;
}

void select_Wing_Hero_item::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

// The id is only stored here; the click handler in GoBattlePet carries its own copy.
void select_Wing_Hero_item::Show(const std::string& value, const std::string& uid) {
    BindOnce();
    if (base_info) base_info->SetText(value);
    hero_uid = uid;
}

const Bindings<WingPanels>& WingPanels::Children() {
    using W = WingPanels;
    static const Bindings<WingPanels> table{
        Bind<&W::CurWingName>(kName),
        Bind<&W::UpWingTipsImg>(kEquiped),
        Bind<&W::selectHero>(kSelectHero, &W::OpenSelectHero, framework::Click),
        Bind<&W::info>(kInfo),
        Bind<&W::GoBattle>(kGoBattle, &W::GoBattlePet, framework::Click),
        Bind<&W::strengthenimagebtn>(kOpenDevour, &W::OpenStrengthenImage, framework::Click),
        Bind<&W::strengthenbaseinfo>(kBaseInfo),
        Bind<&W::strengtheninfo>(kDevourInfo),
        Bind<&W::strengthen>(kDevour, &W::Strengthen, framework::Click),
        Bind<&W::SelectImage>(kChooser),
        OnClick<W>(kChooserClose, [](W& w) { if (w.SelectImage) w.SelectImage->SetActive(false); }),
        Bind<&W::StrengthenImage>(kPage),
        Bind<&W::FunctionMask>(kPageMask, &W::HidePage),
        OnClick<W>(kPageClose, &W::HidePage, framework::Click),
    };
    return table;
}

// These fields receive plain text from the layout. OnCreated turns the paths into objects and
// templates, so they must be filled before it runs.
const engine::Properties<WingPanels>& WingPanels::TemplateProperties() {
    using W = WingPanels;
    static const engine::Properties<WingPanels> table{
        engine::Field<&W::containerPath>("container"),
        engine::Field<&W::iconPath>("icon"),
        engine::Field<&W::strengthenIconPath>("strengthenicon"),
        engine::Field<&W::strengthenListPath>("crtstrengthenlist"),
        engine::Field<&W::heroListPath>("heroList"),
        engine::Field<&W::itemPrefabPath>("itemPrefab"),
        engine::Field<&W::heroPrefabPath>("heroPrefab"),
    };
    return table;
}

void WingPanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    const auto at = [this](const std::string& path) {
        // An empty path gives an empty reference instead of being looked up.
        return path.empty() ? engine::Ref<engine::Object>() : ui::ResolveObjectPath(object(), path);
    };
    container = at(containerPath);
    icon = at(iconPath);
    strengthenicon = at(strengthenIconPath);
    crtstrengthenlist = at(strengthenListPath);
    heroList = at(heroListPath);
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
    heroPrefab = framework::LoadTemplate(heroPrefabPath, DisplayText());
    if (UpWingTipsImg) UpWingTipsImg->SetActive(false);
    // The page, its mask and the chooser start closed, whatever state the layout was saved in.
    ShowPage(false);
    if (SelectImage) SelectImage->SetActive(false);
}

void WingPanels::Show() {
    BasePanel::Show();
    // Opening the screen starts from the first wing again.
    crtItem = nullptr;
    // With crtItem empty, GetUseList falls back to the first wing of the list.
    GetUseList();
}

void WingPanels::Hide() {
    if (StrengthenImage && StrengthenImage->activeSelf()) {
        HidePage();
        // Its own close button: the screen stays, redrawn. The hero screen closing around it
        // (already inactive) closes it too, so it does not come back with the hero screen.
        if (object()->activeInHierarchy()) {
            // Show also goes back to the first wing. The return skips BasePanel::Hide, so closing
            // the screen itself takes another call.
            Show();
            return;
        }
    }
    BasePanel::Hide();
    if (SelectImage) SelectImage->SetActive(false);
}

void WingPanels::ShowPage(bool open) {
    if (StrengthenImage) StrengthenImage->SetActive(open);
    if (FunctionMask) FunctionMask->object()->SetActive(open);
}

void WingPanels::HidePage() { ShowPage(false); }

// Rebuilds the list and selects a wing again, so the picture, name and details follow the current
// records.
void WingPanels::GetUseList() {
    framework::Clear(container.get());
    // These are plain pointers to the cells just cleared, so they must go at the same time.
    allWingItems.clear();
    // The chosen wing may have left the list since the last draw, for example by being eaten.
    if (crtItem && !crafting::rules::WingIsHeld(crtItem.get(), Wings())) crtItem = nullptr;
    // The earlier choice wins; only without one does the loop below take the first wing it lists.
    std::shared_ptr<WingVO> shown = crtItem;
    for (const auto& wing : Wings()) {
        if (!wing) continue;
        // The place is the number of cells made so far, so empty records leave no gap: for null,
        // A, B the places are A 0 and B 1.
        auto* cell = framework::MakeListCell<WingItem>(itemPrefab, container.get(), allWingItems.size());
        if (!cell) break;
        cell->SetData(wing);
        // The handler holds the record and not the cell, so it keeps the wing alive for as long as
        // the button has it.
        if (cell->button) cell->button->onClick.AddListener([this, wing] { Select(wing); });
        allWingItems.push_back(cell);
        if (!shown) shown = wing;
    }
    if (shown) Select(shown);
}

// The one place that sets crtItem to a wing; the picture, name, worn mark and details are updated
// along with it.
void WingPanels::Select(const std::shared_ptr<WingVO>& wing) {
    if (!wing) return;
    crtItem = wing;
    ShowPicture(icon.get(), wing->name);
    if (CurWingName) CurWingName->SetText(wing->name);
    if (UpWingTipsImg) UpWingTipsImg->SetActive(Worn(*wing));
    ShowInfo();
}

void WingPanels::ShowInfo() {
    if (info && crtItem) info->SetText(crafting::rules::WingDetailText(*crtItem));
}

// Steps through the heroes, one per press, and shows the wing of the hero reached.
void WingPanels::OpenSelectHero() {
    if (!SumSave::CrtAllHero) return;
    const auto next = crafting::rules::NextHeroId(*SumSave::CrtAllHero, SelectPosUid);
    if (!next) return;
    // Kept even when this hero wears no wing, so the next press moves on instead of stopping here.
    // In that case the shown wing stays.
    SelectPosUid = *next;
    if (CurWingName && crtItem) CurWingName->SetText(crtItem->name);
    for (const auto& wing : Wings()) {
        if (wing && wing->heroid == SelectPosUid) {
            Select(wing);
            return;
        }
    }
}

// Nobody wears the wing yet: this only opens the chooser, and selectEquip does the work once a
// hero is clicked.
void WingPanels::GoBattlePet() {
    if (!crtItem || !crafting::rules::WingIsHeld(crtItem.get(), Wings())) {
        AlertDec::Show("请选择翅膀");
        return;
    }
    if (SelectImage) SelectImage->SetActive(true);
    framework::Clear(heroList.get());
    if (!SumSave::CrtAllHero) return;
    std::size_t index = 0;
    for (const auto& hero : *SumSave::CrtAllHero) {
        // Only heroes with a position above 0 are offered. The index grows only for rows that are
        // made, so skipped heroes leave no gap.
        if (!hero || hero->SelectPos <= 0) continue;
        auto* row = framework::MakeListCell<select_Wing_Hero_item>(heroPrefab, heroList.get(), index++);
        if (!row) break;
        row->Show(hero->Name, hero->HeroID);
        const std::string id = hero->HeroID;
        if (row->button) row->button->onClick.AddListener([this, id] { selectEquip(id); });
    }
}

// The wing is checked again because the list can change while the chooser is open.
void WingPanels::selectEquip(const std::string& heroId) {
    if (!crtItem || !crafting::rules::WingIsHeld(crtItem.get(), Wings())) {
        AlertDec::Show("请选择翅膀");
        return;
    }
    // The wings the hero wore taken off and this one worn: one operation, so the hero never ends
    // with no wing or two. Copies go out: the list takes each change only once its row is stored.
    cloud::PlayerAction action("穿戴翅膀");
    action.Run([&] {
        for (const auto& other : crafting::rules::WingsWornBy(Wings(), heroId, crtItem.get())) {
            auto loose = std::make_shared<WingVO>(*other);
            // Its own uid in heroid marks the wing as loose, which is what Worn tests.
            loose->heroid = other->uid;
            SendNotification(NotiList::Refresh_Wing, loose);
        }
        auto worn = std::make_shared<WingVO>(*crtItem);
        worn->heroid = heroId;
        SendNotification(NotiList::Refresh_Wing, worn);
        // The test reads the record and not the copy that was sent, so the message needs the
        // hero's id to have reached crtItem itself.
        if (crtItem->heroid == heroId) AlertDec::Show("穿戴成功");
    });
    // The chooser closes whether or not the change went through.
    if (SelectImage) SelectImage->SetActive(false);
    // Redrawn in place from the list, which follows the rows: the worn wing stays shown.
    GetUseList();
}

void WingPanels::OpenStrengthenImage() {
    if (!crtItem) return;
    ShowPage(true);
    StrengthenShow();
}

// Rebuilds the devour page for the shown wing. The earlier candidate is dropped, so the player has
// to pick one again after each rebuild.
void WingPanels::StrengthenShow() {
    if (!crtItem) return;
    ShowPicture(strengthenicon.get(), crtItem->name);
    framework::Clear(crtstrengthenlist.get());
    exist = false;
    crtStrengthenItem = nullptr;
    std::size_t index = 0;
    for (const auto& wing : Wings()) {
        // Worn wings are not offered as food.
        if (!wing || Worn(*wing)) continue;
        auto* cell = framework::MakeListCell<WingItem>(itemPrefab, crtstrengthenlist.get(), index++);
        if (!cell) break;
        cell->SetData(wing);
        if (cell->button) cell->button->onClick.AddListener([this, wing] { SelectStrengthen(wing); });
    }
    StrengthenInfoShow();
}

// Shows the eater's values and a prompt; SelectStrengthen later replaces the prompt with the
// candidate's text.
void WingPanels::StrengthenInfoShow() {
    if (strengthenbaseinfo && crtItem) strengthenbaseinfo->SetText(crafting::rules::WingDevourBaseText(*crtItem));
    if (strengtheninfo) strengtheninfo->SetText("请选择吞噬翅膀");
}

// Changes no wing: it notes the candidate and shows what eating it would mean.
void WingPanels::SelectStrengthen(const std::shared_ptr<WingVO>& candidate) {
    if (!candidate || !crtItem) return;
    crtStrengthenItem = candidate;
    exist = true;
    if (strengtheninfo) strengtheninfo->SetText(crafting::rules::WingCandidateText(*crtItem, *candidate));
}

// Does nothing until a candidate is picked. DevourRefusal answers with the reason as text, and an
// empty text lets the devouring go on.
void WingPanels::Strengthen() {
    if (!exist || !crtStrengthenItem || !crtItem) return;
    const std::string refusal =
        crafting::rules::DevourRefusal(*crtItem, *crtStrengthenItem, Wings(), SumSave::AccountUid());
    if (!refusal.empty()) {
        AlertDec::Show(refusal);
        return;
    }
    // The eater's new values and the eaten wing's removal are one write (Refresh_Wing's own
    // transaction); the list changes only once it landed.
    auto fed = std::make_shared<WingVO>(*crtItem);
    // In this message the field carries the id of the eaten wing, so one notification names both
    // the eater and the wing to remove.
    fed->Hit_Point_Backstab = crtStrengthenItem->id;
    // The new values are worked out from both wings and put on the copy; crtItem keeps its old
    // ones here.
    fed->attributevalue = crafting::rules::DevouredValues(crtItem->attributevalue, crtStrengthenItem->attributevalue);
    SendNotification(NotiList::Refresh_Wing, fed);
    // The main list comes first, because it drops or replaces a crtItem that is no longer held and
    // StrengthenShow then draws from it.
    GetUseList();
    StrengthenShow();
    // StrengthenShow returns before its own reset when no wing is shown, so the flag is cleared
    // here as well.
    exist = false;
}
