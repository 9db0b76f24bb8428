/*
 * Runs the workshop's pet page and special-ring page, along with the payment and log helpers they
 * share. Showing a page stores the entry's code and draws its cost; the button handlers later work
 * from that stored code. Each handler runs inside a PlayerAction and keeps one order: refuse what
 * cannot be done, pay through PayMaterials, send the result as a notification, then log and tell
 * the player. GetPet decides between activating and upgrading by looking the code up in the
 * player's pets, so it is called again after each change.
 */
#include "game/crafting/SynthesisPetSelect.h"

#include <chrono>
#include <ctime>

#include "engine/Template.h"
#include "game/cloud/core/PlayerAction.h"
#include "game/crafting/SynthesisPanels.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/UIManager.h"
#include "game/heroes/BagItem.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/model/UserPetVO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::Addition;
using Common::CrateStditems;
using Common::SumSave;
using MVC::NotiList;

namespace crafting {

// Works in two passes: CheckMaterials looks at the whole list before the first stack is touched,
// so a shortage in the last requirement leaves the earlier ones unspent.
bool PayMaterials(MVC::BaseMono& screen, const std::vector<rules::Requirement>& needs, const std::string& failure) {
    static const std::vector<std::shared_ptr<Bag_Consumables_VO>> none;
    // Without a loaded consumables list the check runs against an empty one, as if the player held
    // nothing.
    const rules::MaterialCheck check = rules::CheckMaterials(SumSave::CrtAllConsumables ? *SumSave::CrtAllConsumables : none, needs);
    if (!check.met) {
        AlertDec::Show(check.shortName.empty() ? failure : check.shortName + "不足");
        return false;
    }
    // Paying is a drop with a negative amount: a need of 5 is passed as -5.
    for (const rules::Requirement& need : needs) Addition::DropBag(need.name, -need.number, 3, 1);
    // Sent once, after all the stacks have changed.
    screen.SendNotification(NotiList::RefreshConsumables);
    return true;
}

// A missing user or hero leaves its part empty, but the separating spaces stay.
std::string RecordPrefix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's own tm, unlike localtime, which returns shared storage.
    localtime_r(&now, &local);
    char when[32];
    // With a four-digit year the text takes 19 characters and the closing zero, so it fits the 32
    // bytes.
    std::strftime(when, sizeof when, "%Y/%m/%d %H:%M:%S", &local);
    const std::string uid = SumSave::UserBase ? SumSave::UserBase->uid : std::string();
    const std::string hero = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
    return uid + " " + when + " " + hero;
}

}  // namespace crafting

namespace {
constexpr const char* kPetPicture = "Show/petPrefabs/Pet00";
constexpr const char* kPetSkillPicture = "Show_Icon/Show_Skill/petSkill/skill_";
}  // namespace

const Bindings<SynthesisPetSelect>& SynthesisPetSelect::Children() {
    using P = SynthesisPetSelect;
    static const Bindings<SynthesisPetSelect> table{
        Bind<&P::Realizationcrt>("pet/need"),
        Bind<&P::skillIcon>("pet/skill/icon"),
        Bind<&P::skillNameIcon>("pet/skill/nameicon"),
        Bind<&P::skillLvInfo>("pet/skill/icon/Text"),
        Bind<&P::info>("pet/info/info"),
        Bind<&P::skillInfo>("pet/skill/skillInfo"),
        Bind<&P::icon>("pet/frame/icon"),
        Bind<&P::crate>("btn/crate", &P::CratePet, framework::Click),
        Bind<&P::uplv>("btn/uplv", &P::UpPetSkillLv, framework::Click),
    };
    return table;
}

void SynthesisPetSelect::Show(SynthesisItem* item) {
    if (item) Show(item->index);
}

// The pet of the previous entry is dropped first, because GetPet sets crtPetSkill only when it
// finds a pet of the new code.
void SynthesisPetSelect::Show(int code) {
    BindOnce();
    index = code;
    crtPetSkill = nullptr;
    GetPet();
}

// Redraws the page from the player's pet list. An owned pet shows the upgrade button and the cost
// of its next skill step; otherwise the activation button and the activation cost appear, with the
// skill previewed at level 1.
void SynthesisPetSelect::GetPet() {
    BindOnce();
    framework::Clear(Realizationcrt);
    if (info) info->SetText(crafting::rules::PetName(index));
    // Both buttons go off first, and the branch below turns on exactly one.
    if (crate) crate->object()->SetActive(false);
    if (uplv) uplv->object()->SetActive(false);
    std::shared_ptr<UserPetVO> pet;
    if (SumSave::CrtAllPet) {
        for (const auto& owned : *SumSave::CrtAllPet) {
            // The entry code doubles as the pet's type, and the first match is taken.
            if (owned && owned->type == index) {
                pet = owned;
                break;
            }
        }
    }
    if (icon) {
        framework::Clear(icon);
        // The code is appended to the prefix as it is: 3 would give "Show/petPrefabs/Pet003".
        // Without a template the frame stays empty.
        if (const auto picture = framework::LoadTemplate(kPetPicture + std::to_string(index), "SynthesisPetSelect"))
            engine::Instantiate(*picture, icon);
    }
    if (pet) {
        if (uplv) uplv->object()->SetActive(true);
        // This is the list's own record and not a copy, so UpPetSkillLv changes the pet that the
        // next GetPet finds.
        crtPetSkill = pet;
        ShowSkill(index, pet->SkillLv);
        FillNeedRow(Realizationcrt, crafting::rules::SkillStepRow(index, pet->SkillLv));
    } else {
        if (crate) crate->object()->SetActive(true);
        FillNeedRow(Realizationcrt, crafting::rules::ActivationCost(index));
        ShowSkill(index, 1);
    }
}

void SynthesisPetSelect::ShowSkill(int type, int skillLv) {
    BindOnce();
    if (skillLvInfo) skillLvInfo->SetText("Lv." + std::to_string(skillLv));
    const std::string picture = kPetSkillPicture + std::to_string(type);
    if (skillNameIcon) skillNameIcon->SetSpritePath(picture);
    if (skillIcon) skillIcon->SetSpritePath(picture);
    const std::string text = crafting::rules::PetSkillText(type, skillLv);
    // An empty text leaves the previous description in place.
    if (skillInfo && !text.empty()) skillInfo->SetText(text);
}

void SynthesisPetSelect::CratePet() {
    cloud::PlayerAction action("激活宠物");
    action.Run([&] {
        const std::string name = crafting::rules::PetName(index);
        // A code without a pet name ends here, before anything is paid.
        if (name.empty()) return;
        // The button shows only without a pet of the kind; a second press does not make a second one.
        if (SumSave::CrtAllPet) {
            for (const auto& owned : *SumSave::CrtAllPet)
                if (owned && owned->type == index) return;
        }
        // The cost comes from the same call that GetPet used to draw the row, so the player pays
        // what was shown.
        if (!crafting::PayMaterials(*this, crafting::rules::ActivationCost(index), "激活宠物失败,材料不足")) return;
        auto pet = std::make_shared<UserPetVO>();
        pet->IsSelect = 0;
        pet->Lv = 1;
        pet->type = index;
        pet->Exp = 0;
        pet->SkillLv = 1;
        SendNotification(NotiList::CratePet, pet);
        SendNotification(NotiList::Information, crafting::RecordPrefix() + " 激活宠物 " + name);
        AlertDec::Show("激活宠物成功");
        // Looks the pet up again: once it is in the list, the page changes from activation to
        // upgrade.
        GetPet();
    });
}

// Raises the skill by one level per press. The record is handed to the action before Run, while it
// still holds the old level.
void SynthesisPetSelect::UpPetSkillLv() {
    cloud::PlayerAction action("宠物特技");
    action.SaveRecord(crtPetSkill);
    action.Run([&] {
        if (!crtPetSkill) return;
        // Tested before paying, so a pet at the top level costs no materials.
        if (crtPetSkill->SkillLv >= crafting::rules::kPetTopSkill) {
            AlertDec::Show("最大等级9级");
            return;
        }
        // The price goes by the level before the raise: from level 3 the step for 3 is paid, then
        // SkillLv becomes 4, and the log and the redraw show 4.
        if (!crafting::PayMaterials(*this, crafting::rules::SkillStepCost(index, crtPetSkill->SkillLv),
                                    "升级宠物特技失败,材料不足"))
            return;
        crtPetSkill->SkillLv += 1;
        // The raised level is stored with the pet's row, so it stays after a restart.
        SendNotification(NotiList::Save_Pet, crtPetSkill);
        AlertDec::Show("升级宠物特技成功");
        SendNotification(NotiList::Information, crafting::RecordPrefix() + " " + crafting::rules::PetName(index) + " 升级技能 " +
                                                    std::to_string(crtPetSkill->SkillLv));
        GetPet();
    });
}

const Bindings<Special>& Special::Children() {
    using P = Special;
    static const Bindings<Special> table{
        Bind<&P::exchange>("exchange", &P::GoldShopNumber, framework::Click),
        Bind<&P::icon>("bg/frame/icon/icon"),
        Bind<&P::Realizationcrt>("bg/need"),
    };
    return table;
}

// Stores the code that GoldShopNumber reads on the click, so the page must be shown for an entry
// before its button means anything.
void Special::Show(int value) {
    BindOnce();
    type = value;
    FillNeedRow(Realizationcrt, crafting::rules::ActivationCost(value));
    if (icon) icon->SetSprite(UIManager::I()->GetEquipSprite(BagItem::kAtlas, "show_zeph_" + crafting::rules::RingName(value)));
}

// Makes one ring per press. An unknown code, a ring that cannot be made or a lack of materials
// each ends the action before CrateEquip is sent.
void Special::GoldShopNumber() {
    cloud::PlayerAction action("激活特戒");
    action.Run([&] {
        const std::string name = crafting::rules::RingName(type);
        if (name.empty()) return;
        // The ring is made before anything is paid, so a catalogue without it costs nothing.
        std::shared_ptr<Bag_Base_VO> ring = CrateStditems::CrateStditem(name, 7, false, 0, false);
        if (!ring) {
            AlertDec::Show("功能暂未开放");
            return;
        }
        if (!crafting::PayMaterials(*this, crafting::rules::ActivationCost(type), "激活特戒失败,材料不足")) return;
        // Hands over the very object made above, now that it is paid for.
        SendNotification(NotiList::CrateEquip, ring);
        SendNotification(NotiList::Information, crafting::RecordPrefix() + " 激活特戒 " + name);
        AlertDec::Show("激活特戒成功");
    });
}
