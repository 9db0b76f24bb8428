/*
 * Draws the equipment handbook, with a row for each set, a cell for each item name and a summary
 * panel for bonuses, and feeds bag pieces into it. The rows read the shared SumSave::user_books,
 * where list_bags holds the stored copies and keyValuePairs the fed levels. A tap on an item
 * travels up as the "Select_Item" message to the screen, which opens the equipment popup; a tap on
 * a row shows that set's bonus. Feeding goes through a Workshop_Pay order, after which the cached
 * total SumSave::crt_Books is rebuilt and the row drawn again.
 */
#include "game/heroes/handbook_Space.h"

#include <any>
#include <stdexcept>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/EquipPopups.h"
#include "game/heroes/InfoItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/HandbookRules.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/WorkshopOrder.h"
#include "game/model/StditemsVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/data_books_vo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {

// The set names of `equip_suit`, by set number.
std::string SetName(int set) {
    static const char* kNames[] = {"",         "魔血套",     "虹魔套",     "圣战套",     "法神套", "天尊套",
                                   "雷霆套",   "烈焰套",     "光芒套",     "强化雷霆套", "强化烈焰套",
                                   "强化光芒套", "火龙战",   "火龙法",     "火龙道",     "天龙套"};
    // The empty entry at index 0 lets the set number index the table directly; a number outside 1
    // to 15 is shown as digits, so set 16 reads "16".
    return set >= 1 && set <= 15 ? kNames[set] : std::to_string(set);
}

}  // namespace

// ---- the item cell

const Bindings<handbook_info_item>& handbook_info_item::Children() {
    using C = handbook_info_item;
    static const Bindings<C> table{
        Bind<&C::handbook_value>("handbook_value"),
    };
    return table;
}

void handbook_info_item::OnBound() {
    picture = object()->GetComponent<ui::Image>();
    button = object()->GetComponent<ui::Button>();
}

void handbook_info_item::SetData(std::shared_ptr<Bag_Base_VO> value) {
    BindOnce();
    data = std::move(value);
    // The level text is blanked here, so a caller must write it after SetData, as
    // handbook_item::Show does.
    if (handbook_value) handbook_value->SetText("");
    if (!data) return;
    // The picture name is looked up by item name in the catalogue and written into the shared
    // copy, so the next draw of the same copy skips the search.
    if (data->Looks.empty() && SumSave::AllDbStditems) {
        for (const auto& entry : *SumSave::AllDbStditems) {
            if (entry && entry->Name == data->Name) {
                data->Looks = entry->Looks;
                break;
            }
        }
    }
    if (picture) picture->SetSprite(UIManager::I()->GetEquipSprite("Show_Icon/icon/", "show_zeph_" + data->Looks));
}

// ---- the set row

const Bindings<handbook_item>& handbook_item::Children() {
    using R = handbook_item;
    static const Bindings<R> table{
        Bind<&R::base_info>("base_info"),
        Bind<&R::automatic>("automatic", &R::Automatic, framework::Click),
    };
    return table;
}

const engine::Properties<handbook_item>& handbook_item::TemplateProperties() {
    static const engine::Properties<handbook_item> table{
        engine::Field<&handbook_item::containerPath>("container"),
        engine::Field<&handbook_item::cellPath>("cell"),
    };
    return table;
}

void handbook_item::OnBound() {
    button = object()->GetComponent<ui::Button>();
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    cell = framework::LoadTemplate(cellPath, "handbook_item");
}

// Also serves as the redraw after feeding, which is why the old cells are cleared first and the
// set number and names are kept in value and lists.
void handbook_item::Show(int set, const std::vector<std::string>& names) {
    BindOnce();
    framework::Clear(container.get());
    value = set;
    lists = names;
    if (base_info) base_info->SetText(SetName(set) + "(" + std::to_string(names.size()) + "件套)");
    const auto& books = SumSave::user_books;
    std::size_t place = 0;
    for (const std::string& name : names) {
        // A cell is made for every name, even one without a stored copy; such a cell never gets
        // SetData and keeps the look of its template.
        auto* item = framework::MakeListCell<handbook_info_item>(cell, container.get(), place++);
        if (!item || !books) continue;
        for (const auto& copy : books->list_bags) {
            if (!copy || copy->Name != name) continue;
            item->SetData(copy);
            if (item->button) {
                // The search does not stop at the first match, so with two copies of one name the
                // later one fills the cell; dropping the earlier listener keeps a tap from opening
                // both.
                item->button->onClick.RemoveAllListeners();
                item->button->onClick.AddListener([item, copy] {
                    framework::Click();
                    // The screen is the row's fourth ancestor.
                    item->object()->SendMessageToAncestor(4, "Select_Item", copy);
                });
            }
            const auto count = books->keyValuePairs.find(name);
            if (item->handbook_value) {
                item->handbook_value->SetText(count == books->keyValuePairs.end()
                                                  ? std::string("未激活")
                                                  : heroes::rules::BookLevelText(count->second));
            }
        }
    }
}

// Builds one order for all candidates, so the gold and the new levels succeed or fail together.
// The stages are the gold check, the order with its callbacks, the send, and then either the
// rollback or the redraw.
void handbook_item::Automatic() {
    const auto& books = SumSave::user_books;
    if (!books || !SumSave::UserBase || !SumSave::CrtAllBag) return;
    const auto candidates = heroes::rules::FeedCandidates(*SumSave::CrtAllBag, lists);
    if (candidates.empty()) {
        AlertDec::Show("暂无可以填充的图鉴装备");
        return;
    }
    // Multiplied in 64 bits so that a long candidate list cannot overflow an int; three pieces at
    // 50000 gold come to 150000.
    const std::int64_t cost = std::int64_t{heroes::rules::kFeedGold} * static_cast<std::int64_t>(candidates.size());
    if (SumSave::UserBase->Money < cost) {
        AlertDec::Show("提升失败,金币不足");
        return;
    }
    auto order = std::make_shared<WorkshopOrder>();
    order->gold = cost;
    order->reason = "图鉴提升";
    order->pieces = books->list_bags;  // saved, so a failure gives the copies back their values
    order->removePieces = candidates;
    // This is a full copy of the levels, taken before grant can run Feed on the live handbook; the
    // refusal branch below puts it back.
    const auto levels = books->keyValuePairs;
    // The callback holds books and candidates by value, so it does not depend on this function's
    // locals.
    order->grant = [books, candidates](WorkshopOrder& o) {
        heroes::rules::Feed(*books, candidates);
        o.pieces.clear();  // the copies are stored with the handbook's row, not as bag pieces
    };
    order->store = [this] { SendNotification(NotiList::Refresh_Books); };
    SendNotification(NotiList::Workshop_Pay, order);
    // The outcome is read straight after the send, which relies on the order being handled before
    // SendNotification returns. An unpaid order with an empty refusal text ends without a message.
    if (!order->paid) {
        books->keyValuePairs = levels;
        if (!order->refusal.empty()) AlertDec::Show("提升失败," + order->refusal);
        return;
    }
    // Receive_Income computes this total only while it is null, so it has to be replaced here or
    // the summary would keep the bonuses from before the feeding.
    SumSave::crt_Books = heroes::rules::AncnSumBooks(*books);
    AlertDec::Show("图鉴提升成功");
    // Show receives the row's own lists by reference, so its assignment to lists is a
    // self-assignment and leaves the names as they are.
    Show(value, lists);
}

// ---- the screen

const Bindings<handbook_Space>& handbook_Space::Children() {
    using S = handbook_Space;
    static const Bindings<S> table{
        Bind<&S::sumTitle>("show_sum_Attribute/base_info/info"),
        Bind<&S::show_sum_Attribute>("show_sum_Attribute"),
        Bind<&S::receive_income>("btn_list/receive_income", &S::Receive_Income, framework::Click),
    };
    return table;
}

const engine::Properties<handbook_Space>& handbook_Space::TemplateProperties() {
    static const engine::Properties<handbook_Space> table{
        engine::Field<&handbook_Space::rowsPath>("rows"),
        engine::Field<&handbook_Space::rowPath>("row"),
        engine::Field<&handbook_Space::linesPath>("lines"),
        engine::Field<&handbook_Space::linePath>("line"),
    };
    return table;
}

void handbook_Space::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (!rowsPath.empty()) rows = ui::ResolveObjectPath(object(), rowsPath);
    if (!linesPath.empty()) lines = ui::ResolveObjectPath(object(), linesPath);
    row = framework::LoadTemplate(rowPath, DisplayText());
    line = framework::LoadTemplate(linePath, DisplayText());
    // When the popup panel cannot be supplied, the page still opens; equipPopup stays null, and
    // Hide and Select_Item both test for that.
    try {
        if (UIManager* screens = UIManager::Existing()) equipPopup = screens->GetPanel<EquipPopups>();
    } catch (const std::invalid_argument&) {
        equipPopup = nullptr;
    }
    // The message must carry exactly a shared_ptr<Bag_Base_VO>, as the item cells send it; the
    // pointer form of any_cast yields null for any other type, and the message is then ignored.
    RegisterMethod("Select_Item", [this](const std::any& piece) {
        if (const auto* copy = std::any_cast<std::shared_ptr<Bag_Base_VO>>(&piece)) Select_Item(*copy);
    });
    Obtain_List();
}

void handbook_Space::Show() {
    BasePanel::Show();
    // The rules appear once per screen object, at its first Show, not at each opening.
    if (!ruleShown_) {
        ruleShown_ = true;
        Alert::Show("图鉴规则",
                    "1.图鉴吞噬标准 史诗级以上未锁定状态\n2.图鉴加成标准 取吞噬装备的最大值替换\n3.每件吞噬需消耗5w金币");
    }
    if (show_sum_Attribute) show_sum_Attribute->SetActive(false);
    Obtain_List();
}

// Closes one layer per call: the summary first, then the equipment popup, then the page. With both
// open it takes three calls to leave the page.
void handbook_Space::Hide() {
    if (show_sum_Attribute && show_sum_Attribute->activeSelf()) {
        show_sum_Attribute->SetActive(false);
        return;
    }
    if (equipPopup && equipPopup->object()->activeSelf()) {
        equipPopup->object()->SetActive(false);
        return;
    }
    BasePanel::Hide();
}

void handbook_Space::Obtain_List() {
    framework::Clear(rows.get());
    // Tested after the clearing, so without the set catalogue the list ends up empty instead of
    // keeping old rows.
    if (!SumSave::DB_Books) return;
    std::size_t place = 0;
    for (const auto& [set, names] : *SumSave::DB_Books) {
        auto* item = framework::MakeListCell<handbook_item>(row, rows.get(), place++);
        if (!item) break;
        item->Show(set, names);
        if (item->button) {
            // The rows are made anew on each call, so the listener is added without removing an
            // earlier one; it holds a raw pointer to the row it sits on.
            item->button->onClick.AddListener([this, item] {
                framework::Click();
                Select_Book(item);
            });
        }
    }
}

void handbook_Space::Select_Book(handbook_item* item) {
    if (!item || !SumSave::user_books) return;
    if (show_sum_Attribute) show_sum_Attribute->SetActive(true);
    if (sumTitle) sumTitle->SetText(SetName(item->value) + "加成");
    Show_Visit_Value(*heroes::rules::AncnBooks(*SumSave::user_books, item->lists));
}

void handbook_Space::Receive_Income() {
    if (show_sum_Attribute) show_sum_Attribute->SetActive(true);
    if (sumTitle) sumTitle->SetText("图鉴加成汇总");
    // The total is computed on first use and kept in SumSave for later openings; without a
    // handbook the lines show a default record.
    if (!SumSave::crt_Books && SumSave::user_books) SumSave::crt_Books = heroes::rules::AncnSumBooks(*SumSave::user_books);
    Show_Visit_Value(SumSave::crt_Books ? *SumSave::crt_Books : crtMaxHeroVO{});
}

void handbook_Space::Show_Visit_Value(const crtMaxHeroVO& r) {
    framework::Clear(lines.get());
    const auto range = [](auto low, auto high) { return std::to_string(low) + " - " + std::to_string(high); };
    // The order is part of the contract with InfoItem, which gets the position along with the
    // text: MaxHP is 0 and Drop is 15. A value inserted in the middle shifts the number of every
    // line after it.
    const std::string values[] = {
        std::to_string(r.MaxHP), std::to_string(r.MaxMP), range(r.DefMin, r.Def), range(r.MagicDefMin, r.MagicDef),
        range(r.DamageMin, r.Damage), range(r.MagicAttackMin, r.MagicAttack), range(r.TaoismMin, r.Taoism),
        std::to_string(r.Age) + "年", std::to_string(r.Hit), std::to_string(r.Dodge), std::to_string(r.CritRate) + "%",
        std::to_string(r.CritDamage) + "%", std::to_string(r.Lucky), std::to_string(r.AttackSpeed),
        std::to_string(r.Double), std::to_string(r.Drop) + "%",
    };
    for (std::size_t k = 0; k < std::size(values); ++k) {
        if (auto* item = framework::MakeListCell<InfoItem>(line, lines.get(), k)) item->Show(values[k], static_cast<int>(k));
    }
}

void handbook_Space::Select_Item(const std::shared_ptr<Bag_Base_VO>& piece) {
    if (!piece || !equipPopup) return;
    equipPopup->object()->SetActive(true);
    equipPopup->SetData(piece);
}
