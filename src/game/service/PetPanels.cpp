/*
 * Runs the pet screen and its four function pages: renaming, spending attribute points, devouring
 * bag equipment and levelling effects. PetPanels picks the pet when shown, opens a page according
 * to the index of the clicked button, and hands it the pet by shared pointer, so the pages edit
 * the record the screen draws. After a change a page sends a message up to the screen, whose
 * handlers, registered in Instance, store and redraw the pet. The rename page sends its text, and
 * the screen checks, charges and writes it. Silver, boss points and bag pieces change through
 * notifications; the rules functions do the point arithmetic.
 */
#include "game/service/PetPanels.h"

#include <any>

#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/framework/btn_item.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/AddLv.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/user_pet_vo.h"
#include "game/service/rules/PetRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
using MVC::ShowColor;

namespace {
// Counts steps upward from the sending page, matching the "function_list/..." paths in
// PetPanels::Children. A page moved deeper in the template needs a larger number, or its message
// goes to the wrong ancestor.
constexpr int kScreenDepth = 2;  // page, function list, pet screen
void Click() { AudioManager::Play(ClipEnum::购买物品); }
void SetText(ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
// Returns a reference to the live boss point balance, so callers that hand it to the rules copy it
// into an int first. With no user loaded it refers to a static zero, and the callers' balance
// checks see 0.
int& Exploits() {
    static int none;  // reset: zero again on every use
    none = 0;
    return SumSave::UserBase ? SumSave::UserBase->MilitaryExploits : none;
}
// Compares pointers, not contents: two pieces with identical values still count as different. A
// bag that is not loaded holds nothing.
bool InBag(const std::shared_ptr<Bag_Base_VO>& item) {
    if (!SumSave::CrtAllBag) return false;
    for (const auto& held : *SumSave::CrtAllBag) {
        if (held == item) return true;
    }
    return false;
}
int Silver() { return SumSave::UserBase ? SumSave::UserBase->Silver : 0; }
// Pays silver through the proxy; false when the payment was not stored (the proxy has said so),
// so nothing bought with it changes.
bool PaySilver(MVC::BaseMono& payer, int amount) {
    // Success is read from the balance itself: with 250 silver and an amount of 100, the result is
    // true if exactly 150 is left. This needs the proxy to update the balance before
    // SendNotification returns. With no user loaded both readings are 0, so a positive amount
    // yields false.
    const int before = Silver();
    payer.SendNotification(NotiList::silverCoin, -amount);
    return Silver() == before - amount;
}
btn_item* AddButton(const std::shared_ptr<engine::Template>& prefab, engine::Object* parent, const std::string& text,
                    int index, std::function<void(btn_item*)> onClick) {
    auto* cell = framework::MakeListCell<btn_item>(prefab, parent, static_cast<std::size_t>(index));
    if (!cell) return nullptr;
    cell->SetInfo(text, index);
    if (auto* button = cell->object()->GetComponent<ui::Button>()) {
        // The listener holds the raw cell pointer, which works because the button sits on the
        // cell's own object. The sound is played before the handler runs, so handlers given to
        // AddButton need not play it themselves.
        button->onClick.AddListener([cell, onClick = std::move(onClick)] {
            Click();
            onClick(cell);
        });
    }
    return cell;
}
// The pointer form of any_cast gives null for an empty value or a type other than int, instead of
// throwing. Such a cell, like a null one, gets -1, which callers can treat as "no index".
int IndexOf(const btn_item* item) {
    if (!item) return -1;
    const int* i = std::any_cast<int>(&item->index);
    return i ? *i : -1;
}
}  // namespace

// ---- rename page -------------------------------------------------------------------------

const Bindings<Pet_Rename>& Pet_Rename::Children() {
    using P = Pet_Rename;
    // Built on the first call and shared by later ones. An entry ties a child path to a field, and
    // for buttons also to the click method and the sound.
    static const Bindings<Pet_Rename> table{
        Bind<&P::input>("InputField"),
        Bind<&P::confirm>("confirm", &P::Pet_Confirm, Click),
    };
    return table;
}

void Pet_Rename::OnCreated() { BindChildren(*this, Children()); }

// Nothing is sent until the alert is confirmed. The price in the text is a literal, while the
// screen charges kPetRenameSilver, so the two have to be changed together.
void Pet_Rename::Pet_Confirm() {
    Alert::Show("宠物名称", "是否确认改名？\n改名需消耗100元宝", [this](const std::any&) { PetConfirm(); });
}

void Pet_Rename::PetConfirm() {
    // The payload has to be a std::string, because the screen casts to exactly that type and
    // ignores anything else. A missing input field sends an empty name, which the screen passes
    // through its name check. The page then closes whether or not the name is accepted.
    object()->SendMessageToAncestor(kScreenDepth, "Pet_Rename_Complete", input ? input->text() : std::string());
    object()->SetActive(false);
}

// ---- attribute page ----------------------------------------------------------------------

const Bindings<Pet_Addlittle>& Pet_Addlittle::Children() {
    using P = Pet_Addlittle;
    static const Bindings<Pet_Addlittle> table{
        Bind<&P::confirm>("confirm", &P::Pet_Confirm, Click),
        Bind<&P::baseinfo>("base_info"),
    };
    return table;
}

const engine::Properties<Pet_Addlittle>& Pet_Addlittle::TemplateProperties() {
    static const engine::Properties<Pet_Addlittle> table{
        engine::Field<&Pet_Addlittle::crtPath>("crt"),
        engine::Field<&Pet_Addlittle::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

void Pet_Addlittle::OnCreated() {
    BindChildren(*this, Children());
    engine::Object* crt = crtPath.empty() ? nullptr : ui::ResolveObjectPath(object(), crtPath);
    const auto prefab = framework::LoadTemplate(itemPrefabPath, "Pet_Addlittle");
    for (std::size_t i = 0; i < SumSave::PetName.size(); ++i) {
        btn_item* b = AddButton(prefab, crt, std::string(SumSave::PetName[i]), static_cast<int>(i),
                                [this](btn_item* item) { Pet_Addlittle_Add(item); });
        // A button that could not be made is left out, so a position in btn_itemDic need not equal
        // the attribute number. ShowInit therefore reads the number from the cell.
        if (b) btn_itemDic.push_back(b);
    }
}

void Pet_Addlittle::Pet_Addlittle_Init(const std::shared_ptr<user_pet_vo>& pet) {
    crt_pet = pet;
    ShowInit();
}

void Pet_Addlittle::ShowInit() {
    if (!crt_pet) return;
    // Comes before the loop because addlittles is indexed there without a bounds check, and a
    // record may hold fewer entries than there are attributes.
    service::rules::PadAttributes(crt_pet->addlittles);
    for (btn_item* b : btn_itemDic) {
        const int i = IndexOf(b);
        b->SetInfo(service::rules::PetAttributeButton(i, crt_pet->addlittles[i]), i);
    }
    SetText(baseinfo, "剩余可加点：" + std::to_string(service::rules::UnspentAttributePoints(*crt_pet)) + "(每点消耗20点boss点)");
}

void Pet_Addlittle::Pet_Addlittle_Add(btn_item* item) {
    cloud::PlayerAction action("宠物加点");
    action.SaveRecord(crt_pet);
    action.Run([&] {
        if (!crt_pet) return;
        const int i = IndexOf(item);
        // The rules spend on a copy; the stored exploits change by what they spent.
        int exploits = Exploits();
        // Both refusals return ahead of the notification and the message, so no boss points are
        // charged and the screen is not asked to store the pet.
        switch (service::rules::AddAttributePoint(*crt_pet, i, exploits)) {
            case service::rules::PetPointRefusal::Exploits: AlertDec::Show("boss点不足"); return;
            case service::rules::PetPointRefusal::NoPoint: AlertDec::Show("加点不足"); return;
            case service::rules::PetPointRefusal::None: break;
        }
        // The difference is the signed change. Starting from 50 with 20 spent, the copy holds 30
        // while the stored balance is still 50, so -20 is sent.
        SendNotification(NotiList::MilitaryExploits, exploits - Exploits());
        AlertDec::Show("加点" + std::string(SumSave::PetName[i]) + "成功");
        ShowInit();
        object()->SendMessageToAncestor(kScreenDepth, "Pet_Addlittle_Complete", crt_pet);
    });
}

void Pet_Addlittle::Pet_Confirm() {
    Alert::Show("重置加点", "重置加点需消耗100元宝\n请确认？", [this](const std::any&) { confirm_addlittle(); });
}

void Pet_Addlittle::confirm_addlittle() {
    cloud::PlayerAction action("宠物重置加点");
    action.SaveRecord(crt_pet);
    action.Run([&] {
        if (!crt_pet) return;
        if (Silver() < service::rules::kPetAttributeReset) {
            AlertDec::Show("元宝不足");
            return;
        }
        // Payment comes before the reset, so a failed payment leaves the points as they were. No
        // toast is needed here because the proxy has already reported the failure.
        if (!PaySilver(*this, service::rules::kPetAttributeReset)) return;
        int exploits = Exploits();
        service::rules::ResetAttributePoints(*crt_pet, exploits);
        // The same difference as when adding a point, but now a refund: if the rules raise the
        // copy from 50 to 110, +60 is sent.
        SendNotification(NotiList::MilitaryExploits, exploits - Exploits());
        object()->SendMessageToAncestor(kScreenDepth, "Pet_Addlittle_Complete", crt_pet);
        ShowInit();
        AlertDec::Show("重置成功，部分费用已返回");
    });
}

// ---- effect page -------------------------------------------------------------------------

const Bindings<Pet_AddSkill>& Pet_AddSkill::Children() {
    using P = Pet_AddSkill;
    static const Bindings<Pet_AddSkill> table{
        Bind<&P::confirm>("confirm", &P::Pet_Confirm, Click),
        Bind<&P::sure>("sure", &P::Pet_sure, Click),
        Bind<&P::baseinfo>("base_info"),
        Bind<&P::show_info>("show_info/info"),
        Bind<&P::content>("Scroll View/Viewport/Content"),
    };
    return table;
}

const engine::Properties<Pet_AddSkill>& Pet_AddSkill::TemplateProperties() {
    static const engine::Properties<Pet_AddSkill> table{
        engine::Field<&Pet_AddSkill::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

void Pet_AddSkill::OnCreated() {
    BindChildren(*this, Children());
    itemPrefab_ = framework::LoadTemplate(itemPrefabPath, "Pet_AddSkill");
}

void Pet_AddSkill::Show(const std::shared_ptr<user_pet_vo>& pet) {
    user_pet = pet;
    // The first effect is picked whenever the page opens.
    crt_skill = 1;
    Draw();
}

// Rebuilds the whole list from the record, so it serves both for opening the page and for
// refreshing after a change. The selection survives because it is kept in crt_skill, not in the
// cells.
void Pet_AddSkill::Draw() {
    framework::Clear(content);
    if (!user_pet) return;
    // An empty list means no effect has been activated yet. OnClick activates the page before
    // calling Show, so switching it off here is what leaves it closed.
    if (user_pet->pet_reserve_state.empty() || user_pet->pet_skill_state.empty()) {
        AlertDec::Show("请先通过吞噬激活技能");
        object()->SetActive(false);
        return;
    }
    max_addskillnumber = service::rules::UnspentEffectPoints(*user_pet);
    const int count = static_cast<int>(user_pet->pet_reserve_state.size());
    // Guards against a selection past the end: with 3 effects, a crt_skill of 5 falls back to 1.
    if (crt_skill > count) crt_skill = 1;
    // Effects are numbered from 1, and that number is stored as the cell's index, so a clicked
    // cell gives the effect number without conversion. Zero stays free to mean "none selected".
    for (int k = 1; k <= count; ++k) {
        btn_item* cell = AddButton(itemPrefab_, content, service::rules::PetEffectName(k), k,
                                   [this](btn_item* item) { Skill_AddPoint(item); });
        if (cell) cell->SetSelected(k == crt_skill);
    }
    SetText(baseinfo, "剩余可加点 " + std::to_string(max_addskillnumber));
    Obtain_Swallow(crt_skill);
}

// Selects an effect and shows its description; despite the name, no point is spent until
// Pet_Confirm.
void Pet_AddSkill::Skill_AddPoint(btn_item* cell) {
    crt_skill = IndexOf(cell);
    if (content) {
        for (engine::Object* child : content->Children()) {
            // Matching by pointer clears the old mark and sets the new one in a single pass,
            // without remembering the previous cell.
            if (auto* b = child->GetComponent<btn_item>()) b->SetSelected(b == cell);
        }
    }
    Obtain_Swallow(crt_skill);
}

void Pet_AddSkill::Obtain_Swallow(int k) {
    if (user_pet) SetText(show_info, service::rules::PetEffectDescription(*user_pet, k));
}

void Pet_AddSkill::Pet_Confirm() {
    // The range test covers both 0, for no selection, and the -1 that IndexOf gives for a cell
    // without a usable index.
    if (!user_pet || crt_skill <= 0) return;
    if (!service::rules::AddEffectPoint(*user_pet, crt_skill)) {
        AlertDec::Show("技能点已满");
        return;
    }
    // Draws again so that the remaining points and the description follow the new level;
    // max_addskillnumber is recalculated there instead of being counted down.
    Draw();
    object()->SendMessageToAncestor(kScreenDepth, "Pet_Skill_Complete", user_pet);
    AlertDec::Show(service::rules::PetEffectName(crt_skill) + " 加点成功");
}

void Pet_AddSkill::Pet_sure() {
    Alert::Show("重置加点", "重置加点需消耗500Boss点\n请确认？", [this](const std::any&) { confirm_Sure(); });
}

void Pet_AddSkill::confirm_Sure() {
    cloud::PlayerAction action("宠物重置技能");
    action.SaveRecord(user_pet);
    action.Run([&] {
        if (!user_pet) return;
        if (Exploits() < service::rules::kPetEffectReset) {
            AlertDec::Show("Boss点不足");
            return;
        }
        SendNotification(NotiList::MilitaryExploits, -(service::rules::kPetEffectReset));
        // Sets the levels to zero but keeps the list's length. Clearing the list would make the
        // following Draw treat the effects as not activated and close the page. pet_skill_state is
        // not touched by the reset.
        for (int& level : user_pet->pet_reserve_state) level = 0;
        Draw();
        object()->SendMessageToAncestor(kScreenDepth, "Pet_Skill_Complete", user_pet);
        AlertDec::Show("重置成功");
    });
}

// ---- devour page -------------------------------------------------------------------------

const Bindings<Pet_Swallow>& Pet_Swallow::Children() {
    using P = Pet_Swallow;
    static const Bindings<Pet_Swallow> table{
        Bind<&P::confirm>("confirm", &P::Pet_Confirm, Click),
        Bind<&P::baseinfo>("base_info"),
    };
    return table;
}

const engine::Properties<Pet_Swallow>& Pet_Swallow::TemplateProperties() {
    static const engine::Properties<Pet_Swallow> table{
        engine::Field<&Pet_Swallow::crtPath>("crt"),
        engine::Field<&Pet_Swallow::bagPrefabPath>("bagPrefab"),
    };
    return table;
}

void Pet_Swallow::OnCreated() {
    BindChildren(*this, Children());
    if (!crtPath.empty()) crt_ = ui::ResolveObjectPath(object(), crtPath);
    bagPrefab_ = framework::LoadTemplate(bagPrefabPath, "Pet_Swallow");
}

// A null pet keeps the one from the previous call, unlike Pet_AddSkill::Show, which would take the
// null over.
void Pet_Swallow::Show(const std::shared_ptr<user_pet_vo>& pet) {
    if (pet) user_pet = pet;
    Draw();
}

void Pet_Swallow::Draw() {
    // crt_bag points at a cell of the list cleared below, so it is forgotten first. need_number is
    // that cell's cost and is reset with it.
    crt_bag = nullptr;
    need_number = 0;
    framework::Clear(crt_.get());
    if (!SumSave::CrtAllBag || SumSave::CrtAllBag->empty()) return;
    SetText(baseinfo, "吞噬将消耗Boss点基准值为5点/品");
    std::size_t shown = 0;
    for (const auto& item : *SumSave::CrtAllBag) {
        if (!item || !service::rules::Devourable(*item)) continue;
        // shown counts the accepted pieces, not bag positions: if the second and fifth pieces can
        // be devoured, they get places 0 and 1 and the list has no gaps.
        auto* cell = framework::MakeListCell<BagItem>(bagPrefab_, crt_.get(), shown++);
        if (!cell) continue;
        cell->SetData(item);
        if (cell->button) {
            cell->button->onClick.AddListener([this, cell] {
                Click();
                Select(cell);
            });
        }
    }
}

void Pet_Swallow::Select(BagItem* cell) {
    if (!cell || !cell->Data()) return;
    // The old mark is removed before the new one is set, so clicking the selected cell again
    // leaves it selected.
    if (crt_bag) crt_bag->SetSelected(false);
    cell->SetSelected(true);
    crt_bag = cell;
    // The cost is fixed at selection, and Pet_Confirm charges this figure, so the player pays what
    // the text announced.
    need_number = service::rules::DevourCost(*cell->Data());
    SetText(baseinfo, "吞噬" + cell->Data()->show_name + "将消耗Boss点" + ShowColor::Red(need_number) + "点");
}

void Pet_Swallow::Pet_Confirm() {
    cloud::PlayerAction action("宠物吞噬");
    action.SaveRecord(user_pet);
    action.Run([&] {
        // This test has to precede the cost check: without a selection need_number is 0, and any
        // balance from 0 up would pass.
        if (!crt_bag || !crt_bag->Data()) {
            AlertDec::Show("请选择吞噬的物品");
            return;
        }
        if (Exploits() < need_number) {
            AlertDec::Show("Boss点不足");
            return;
        }
        if (!user_pet) return;
        // Holds a share of the piece, so it stays readable for InBag and Devour after the bag lets
        // go of it.
        const std::shared_ptr<Bag_Base_VO> item = crt_bag->Data();
        // The cost is taken before the sale and given back if the piece is still in the bag: at a
        // cost of 25, -25 is followed by +25. A cost of zero sends neither.
        if (need_number > 0) {
            SendNotification(NotiList::MilitaryExploits, -need_number);
        }
        SendNotification(NotiList::Sale_Only_Equip, item);
        // The bag proxy keeps the piece when the stored bag could not be written: nothing is eaten.
        if (InBag(item)) {
            if (need_number > 0) {
                SendNotification(NotiList::MilitaryExploits, need_number);
            }
            AlertDec::Show("吞噬失败，请稍后再试");
            return;
        }
        // Runs once the piece has left the bag. Devour receives both state lists of the pet and
        // the piece, and returns the text for the success alert.
        const std::string text = service::rules::Devour(user_pet->pet_skill_state, user_pet->pet_reserve_state, *item,
                                                 Common::CrateStditems::Quality(false));
        // The text is captured by value because the callback may run after this function has
        // returned.
        framework::HeldToasts::WhenLanded([text] { Alert::Show("吞噬成功", text); });
        object()->SendMessageToAncestor(kScreenDepth, "Pet_Swallow_Complete", user_pet->pet_skill_state);
        Draw();
    });
}

// ---- the screen --------------------------------------------------------------------------

const Bindings<PetPanels>& PetPanels::Children() {
    using P = PetPanels;
    static const Bindings<PetPanels> table{
        Bind<&P::pet_name>("Bg/show_name/info"),
        Bind<&P::pet_info>("Bg/InfoBG/info"),
        Bind<&P::pet_rename>("function_list/Pet_Rename"),
        Bind<&P::pet_addlittle>("function_list/Pet_Addlittle"),
        Bind<&P::pet_swallow>("function_list/Pet_Swallow"),
        Bind<&P::pet_addskill>("function_list/Pet_AddSkill"),
        Bind<&P::function_list>("function_list"),
        Bind<&P::close_function_list>("function_list/close", &P::CloseFunctionList, Click),
    };
    return table;
}

const engine::Properties<PetPanels>& PetPanels::TemplateProperties() {
    static const engine::Properties<PetPanels> table{
        engine::Field<&PetPanels::crtBtnPath>("crt_btn"),
        engine::Field<&PetPanels::btnPrefabPath>("btnPrefab"),
    };
    return table;
}

void PetPanels::OnCreated() {
    BasePanel::OnCreated();
    Instance();
}

void PetPanels::Instance() {
    BindChildren(*this, Children());
    engine::Object* crt = crtBtnPath.empty() ? nullptr : ui::ResolveObjectPath(object(), crtBtnPath);
    const auto prefab = framework::LoadTemplate(btnPrefabPath, DisplayText());
    for (std::size_t i = 0; i < petNames.size(); ++i) {
        AddButton(prefab, crt, petNames[i], static_cast<int>(i), [this](btn_item* item) { OnClick(item); });
    }
    // The handlers are registered under the names the pages send, so a renamed message has to
    // change on both sides.
    RegisterMethod("Pet_Rename_Complete", [this](const std::any& name) {
        if (const auto* text = std::any_cast<std::string>(&name)) Pet_Rename_Complete(*text);
    });
    // The payload is ignored here and in the next handler: the pages have already edited the
    // shared record, so storing it is enough.
    RegisterMethod("Pet_Addlittle_Complete", [this] { Save(); });
    RegisterMethod("Pet_Skill_Complete", [this] { Save(); });
    RegisterMethod("Pet_Swallow_Complete", [this](const std::any& list) {
        // The cast must name the exact type sent, std::vector<int>. With another type, or without
        // a pet, the list is not taken over, but Save is still called.
        if (const auto* values = std::any_cast<std::vector<int>>(&list); values && crt_pet) {
            crt_pet->pet_skill_state = *values;
        }
        Save();
    });
}

void PetPanels::Show() {
    BasePanel::Show();
    // The screen works on the first pet in the list. A missing or empty list gives null, which
    // Show_Init turns into blank texts and OnClick into no page.
    crt_pet = SumSave::crt_pets && !SumSave::crt_pets->empty() ? SumSave::crt_pets->front() : nullptr;
    Show_Init();
}

void PetPanels::OnClick(btn_item* item) {
    const int i = IndexOf(item);
    // Also catches a null cell, for which IndexOf returns -1, so item can be used below without a
    // check of its own.
    if (i < 0 || i >= static_cast<int>(petNames.size())) return;
    if (crt_btn_item) crt_btn_item->SetSelected(false);
    item->SetSelected(true);
    crt_btn_item = item;
    if (function_list) function_list->object()->SetActive(true);
    // Hides all four pages before one is opened, so two are never left open together. Without a
    // pet the function list appears with no page in it.
    for (MVC::BaseMono* page : std::initializer_list<MVC::BaseMono*>{pet_rename, pet_addlittle, pet_swallow, pet_addskill}) {
        if (page) page->object()->SetActive(false);
    }
    if (!crt_pet) return;
    const std::string name = petNames[i];
    // Pages are chosen by label text, so a label changed in petNames must be changed here too, or
    // its button opens nothing. The order of petNames can change freely.
    if (name == "改名" && pet_rename) {
        pet_rename->object()->SetActive(true);
    } else if (name == "强化" && pet_addlittle) {
        pet_addlittle->object()->SetActive(true);
        pet_addlittle->Pet_Addlittle_Init(crt_pet);
    } else if (name == "吞噬" && pet_swallow) {
        pet_swallow->object()->SetActive(true);
        pet_swallow->Show(crt_pet);
    } else if (name == "特效" && pet_addskill) {
        pet_addskill->object()->SetActive(true);
        pet_addskill->Show(crt_pet);
    }
}

// Closing the list hides the pages with it, as they are its children; the next OnClick resets
// their own flags.
void PetPanels::CloseFunctionList() {
    if (pet_addlittle) pet_addlittle->object()->SetActive(false);
    if (function_list) function_list->object()->SetActive(false);
}

std::string PetPanels::ShowBattlePet() { return crt_pet ? service::rules::PetAttributeText(*crt_pet) : std::string(); }

void PetPanels::Show_Init() {
    if (!crt_pet) {
        SetText(pet_name, "");
        SetText(pet_info, "");
        return;
    }
    const auto& names = crt_pet->pet_names;
    // The first name is the heading and the second is the one the player can change. A pet at
    // level 3 with 40 experience and the second name B reads "B Lv.3(40/N)", N being
    // AddLv::Pet_Lv(3).
    SetText(pet_name, names.empty() ? std::string() : names[0]);
    SetText(pet_info, (names.size() > 1 ? names[1] : std::string()) + " Lv." + std::to_string(crt_pet->pet_lv) + "(" +
                          std::to_string(crt_pet->pet_exp) + "/" + std::to_string(AddLv::Pet_Lv(crt_pet->pet_lv)) + ")\n" +
                          ShowBattlePet());
}

void PetPanels::Pet_Rename_Complete(const std::string& name) {
    cloud::PlayerAction action("宠物改名");
    action.SaveRecord(crt_pet);
    action.Run([&] {
        if (!crt_pet) return;
        const std::string current = crt_pet->pet_names.size() >= 2 ? crt_pet->pet_names[1] : std::string();
        // The name is checked before any silver is taken, so a refused name costs nothing. A
        // returned value holds the text to show; an empty one means the name is accepted.
        if (const auto refusal = service::rules::PetNameRefusal(name, current)) {
            AlertDec::Show(*refusal);
            return;
        }
        if (Silver() < service::rules::kPetRenameSilver) {
            AlertDec::Show("元宝不足");
            return;
        }
        if (!PaySilver(*this, service::rules::kPetRenameSilver)) return;
        // Fills missing places with the new name: an empty list becomes {name, name}, and {A}
        // becomes {A, name}. With two or more entries, the next line replaces the second alone.
        if (crt_pet->pet_names.size() < 2) crt_pet->pet_names.resize(2, name);
        crt_pet->pet_names[1] = name;
        Save();
        AlertDec::Show("改名成功");
        Show();
    });
}

// Shared end of the page handlers and of a rename: the record goes out with Refresh_Pet first,
// then the texts are redrawn.
void PetPanels::Save() {
    if (!crt_pet) return;
    SendNotification(NotiList::Refresh_Pet, crt_pet);
    // The pages changed the record the screen shows: its bonuses are drawn again.
    Show_Init();
}
