/*
 * Builds the workshop screen: a row of tabs, the entries of the open tab and one page at a time. A
 * tab click goes to Select, which rebuilds the entry list and opens its first entry. An entry
 * click goes to SelectSynthesis, which turns the entry's code into a page, shows it and hands it
 * the code; the gem tab skips this step. Cells bind their children in their own Show, so the panel
 * calls Show on a cell before it reads the cell's button. FillNeedRow also serves the pet and ring
 * pages.
 */
#include "game/crafting/SynthesisPanels.h"

#include "game/crafting/GemShop.h"
#include "game/crafting/GoldShop.h"
#include "game/crafting/SynthesisPetSelect.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace {
// The tab pictures' folder; a tab also shows its name, so a missing picture leaves it readable.
constexpr const char* kTabPictures = "AAANew/Panels/合成处/";
}  // namespace

const Bindings<BtnInfo>& BtnInfo::Children() {
    static const Bindings<BtnInfo> table{Bind<&BtnInfo::icon>("Icon"), Bind<&BtnInfo::label>("Text")};
    return table;
}

void BtnInfo::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

// The name does double duty: it is the label and also the picture's file name inside kTabPictures.
void BtnInfo::Show(int value, const std::string& dec) {
    BindOnce();
    index = value;
    if (icon) icon->SetSpritePath(kTabPictures + dec);
    if (label) label->SetText(dec);
}

const Bindings<SynthesisItem>& SynthesisItem::Children() {
    static const Bindings<SynthesisItem> table{Bind<&SynthesisItem::info>("Text")};
    return table;
}

void SynthesisItem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

// An empty text from EntryText leaves the label as it was, but index still takes the code, which
// SelectSynthesis reads later.
void SynthesisItem::Show(int value) {
    BindOnce();
    index = value;
    const std::string text = crafting::rules::EntryText(value);
    if (info && !text.empty()) info->SetText(text);
}

const Bindings<NeedItem>& NeedItem::Children() {
    static const Bindings<NeedItem> table{Bind<&NeedItem::info>("Text")};
    return table;
}

void NeedItem::OnBound() {
    icon = object()->GetComponent<ui::Image>();
}

void NeedItem::Show(const std::string& value, int number) {
    BindOnce();
    if (info) info->SetText(std::to_string(number));
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + value));
}

// Rebuilds the row from nothing, so a page can call it again whenever its entry or level changes.
void FillNeedRow(engine::Object* holder, const std::vector<crafting::rules::Requirement>& needs) {
    if (!holder) return;
    framework::Clear(holder);
    // Loaded on the first call and reused by the later ones, whichever page makes them.
    static const auto cell = framework::LoadTemplate(NeedItem::kTemplatePath, "NeedItem");
    std::size_t place = 0;
    for (const crafting::rules::NeedCell& need : crafting::rules::NeedRow(needs)) {
        NeedItem* made = framework::MakeListCell<NeedItem>(cell, holder, place++);
        // A nameless cell still takes a place but gets no Show, so it keeps the template's look.
        // Two materials give three cells: places 0 and 2 are filled and place 1 is the gap.
        if (made && !need.name.empty()) made->Show(need.name, need.number);
    }
}

const Bindings<SynthesisPanels>& SynthesisPanels::Children() {
    using P = SynthesisPanels;
    static const Bindings<SynthesisPanels> table{
        Bind<&P::btncrt>("bg/btncrt"),
        Bind<&P::secondarycrt>("bg/secondarycrt"),
        Bind<&P::FunctionImage>("bg/Function"),
        Bind<&P::petSelect>("bg/Function/SynthesisPetSelect"),
        Bind<&P::goldShop>("bg/Function/GoldShop"),
        Bind<&P::gemShop>("bg/Function/GemShop"),
        Bind<&P::special>("bg/Function/Special"),
    };
    return table;
}

void SynthesisPanels::OnCreated() {
    BasePanel::OnCreated();
    Instance();
}

// Both containers are emptied before the tabs are made, so cells left in the layout do not mix
// with the built ones.
void SynthesisPanels::Instance() {
    BindChildren(*this, Children());
    tabTemplate_ = framework::LoadTemplate(BtnInfo::kTemplatePath, DisplayText());
    entryTemplate_ = framework::LoadTemplate(SynthesisItem::kTemplatePath, DisplayText());
    framework::Clear(secondarycrt);
    framework::Clear(btncrt);
    const auto& names = crafting::rules::WorkshopTabNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        BtnInfo* tab = framework::MakeListCell<BtnInfo>(tabTemplate_, btncrt, i);
        if (!tab) continue;
        // Tab numbers count from 1 and names from 0, so names[0] becomes tab 1.
        tab->Show(static_cast<int>(i) + 1, names[i]);
        // A copy for the click handler, which runs long after this pass of the loop.
        const int number = tab->index;
        if (tab->button) tab->button->onClick.AddListener([this, number] {
            framework::Click();
            Select(number);
        });
        // Opens the first tab that could be made. The flag drops before Select, so the later
        // passes skip this step.
        if (open_instace_state) {
            open_instace_state = false;
            Select(number);
        }
    }
}

// Reopening starts from tab 1, whichever tab was open before.
void SynthesisPanels::Show() {
    BasePanel::Show();
    Select(1);
}

void SynthesisPanels::Hide() {
    BasePanel::Hide();
    // None matches no page, so all of them are switched off.
    ShowPage(crafting::rules::WorkshopPage::None);
    if (FunctionImage) FunctionImage->SetActive(false);
}

void SynthesisPanels::ShowPage(crafting::rules::WorkshopPage page) {
    using crafting::rules::WorkshopPage;
    if (petSelect) petSelect->object()->SetActive(page == WorkshopPage::Pet);
    if (goldShop) goldShop->object()->SetActive(page == WorkshopPage::Exchange);
    if (special) special->object()->SetActive(page == WorkshopPage::Special);
    if (gemShop) {
        gemShop->object()->SetActive(page == WorkshopPage::Gem);
        // The gem page takes no entry code, so it is filled here; SelectSynthesis fills the other
        // three after this call.
        if (page == WorkshopPage::Gem) gemShop->Show();
    }
}

// Colours the tabs, remembers the number and fills the entry list. An index without entries leaves
// the list empty and the page area as it was.
void SynthesisPanels::Select(int index) {
    if (btncrt) {
        const int count = btncrt->childCount();
        for (int i = 0; i < count; ++i) {
            // The match goes by position: child 0 is tab 1, so the tab cells must stand in tab
            // order under btncrt.
            if (auto* tab = btncrt->GetChild(i)->GetComponent<ui::Image>())
                tab->SetSpritePath(i + 1 == index ? "UIKit/button_yellow" : "UIKit/button_blue");
        }
    }
    openTab_ = index;
    // Gems have no entry to choose, so their page opens at once and the entry code below is not
    // reached.
    if (index == crafting::rules::kGemTab) {
        if (FunctionImage) FunctionImage->SetActive(true);
        ShowPage(crafting::rules::WorkshopPage::Gem);
        return;
    }
    framework::Clear(secondarycrt);
    SynthesisItem* first = nullptr;
    std::size_t place = 0;
    for (int code : crafting::rules::EntryCodes(index)) {
        SynthesisItem* cell = framework::MakeListCell<SynthesisItem>(entryTemplate_, secondarycrt, place++);
        if (!cell) continue;
        cell->Show(code);
        if (cell->button) cell->button->onClick.AddListener([this, cell] {
            framework::Click();
            SelectSynthesis(cell);
        });
        // Remembers the first cell that was really made; it is opened after the loop, when the
        // whole list exists and can be coloured.
        if (!first) first = cell;
    }
    if (first) SelectSynthesis(first);
}

void SynthesisPanels::SelectSynthesis(SynthesisItem* item) {
    if (!item) return;
    if (FunctionImage) FunctionImage->SetActive(true);
    const crafting::rules::WorkshopPage page = crafting::rules::PageOf(item->index);
    // A code without a page stops here, before the highlight moves or a page changes.
    if (page == crafting::rules::WorkshopPage::None) return;
    ShowPage(page);
    if (secondarycrt) {
        for (int i = 0; i < secondarycrt->childCount(); ++i) {
            engine::Object* cell = secondarycrt->GetChild(i);
            // Cells are compared by object, so two entries with the same code would not both light
            // up.
            if (auto* art = cell->GetComponent<ui::Image>())
                art->SetSpritePath(cell == item->object() ? "UIKit/button_yellow" : "UIKit/panel_cell");
        }
    }
    // The page is already visible at this point and now gets its entry. Gem needs no case because
    // ShowPage has filled it.
    switch (page) {
        case crafting::rules::WorkshopPage::Pet:
            if (petSelect) petSelect->Show(item);
            break;
        case crafting::rules::WorkshopPage::Special:
            if (special) special->Show(item->index);
            break;
        case crafting::rules::WorkshopPage::Exchange:
            if (goldShop) goldShop->Show(item->index);
            break;
        default: break;
    }
}
