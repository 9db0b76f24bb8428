// Skill training "jn": the current hero's skills with their stage; a tap trains one point for
// gold and a fragment, a long press a batch, a full stage breaks through to the next level for
// exploits, fragments and gold. Each payment and its training are one operation.
#include "game/cloud/core/PlayerAction.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/heroes/rules/CrateStditems.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/Condition_VO.h"
#include "game/model/HeroVO.h"
#include "game/model/OpenBoolVO.h"
#include "game/model/SkillVO.h"
#include "game/model/SumSave.h"
#include "game/model/UserBaseVO.h"
#include "game/service/jnItem.h"
#include "game/service/rules/SkillTrainingRules.h"
#include "game/service/独立面.h"
#include "ui/Button.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
namespace training = service::rules::training;

namespace {

// Lists the skills open to the current hero and turns gold, fragments and exploits into skill
// progress. Equip_Skill trains one point or offers a breakthrough, Equip_SkillNumber trains a
// batch, and TP carries the breakthrough out. Each of them checks balances first and then changes
// gold, fragments and the skill inside one PlayerAction, so a refusal costs nothing. After a
// landed action UpdateSkillList rebuilds the rows, and a jnItem from before that must not be used
// again.
constexpr const char* kFragment = "技能碎片";

// The first fragment stack holding `n` at least; fragments never come from two stacks together.
bool FragmentsHeld(int n) {
    if (!SumSave::CrtAllConsumables) return false;
    for (const auto& s : *SumSave::CrtAllConsumables) {
        // Stacks are tested singly: with stacks of 3 and 4, a need of 5 is not met.
        if (s && s->name == kFragment && s->number >= n) return true;
    }
    return false;
}

// Spending is a queued entry with a negative number, not a change to the held stack. The callers
// send RefreshConsumables right afterwards, and a new caller has to do the same.
void SpendFragments(int n) {
    auto entry = std::make_shared<Bag_Consumables_VO>();
    entry->name = kFragment;
    entry->number = -n;
    SumSave::UserConsumables.push_back(entry);
}

}  // namespace

void 独立面::SetUpJN() {
    // The row gives the gold price of a point and feeds the version cap. Without it both training
    // methods return at once.
    jnVO = returnCondition("技能");
    jnUpItem = framework::LoadTemplate(jnItem::kTemplatePath, "jn");
    jnList = object()->Find("ScrollView/Viewport/Content");
    jnInfo = Find<ui::Text>("jnInfo");
    if (jnInfo && jnVO) jnInfo->SetText(training::InfoText(*jnVO));
    if (ui::Button* hall = HallButton("jn")) hall->onClick.AddListener([this] { UpdateSkillList(); });
    UpdateSkillList();
}

void 独立面::UpdateSkillList() {
    framework::Clear(jnList);
    // crtItem points at one of the rows just cleared, so it is reset together with them.
    crtItem = nullptr;
    if (!SumSave::AllHeroSkills || !SumSave::crtHero) return;
    std::size_t index = 0;
    for (const auto& skill : *SumSave::AllHeroSkills) {
        // A skill is shown if it names no owner, the current hero or the account itself. One owned
        // by "h1" is therefore hidden while "h2" is the current hero, unless "h1" is the account's
        // uid.
        if (!skill || (!skill->HeroUid.empty() && skill->HeroUid != SumSave::crtHero->HeroID &&
                       skill->HeroUid != (SumSave::UserBase ? SumSave::UserBase->uid : std::string()))) {
            continue;
        }
        // The index moves on for shown skills alone, so the cells have no gaps where a skill was
        // skipped.
        auto* row = framework::MakeListCell<jnItem>(jnUpItem, jnList, index++);
        if (!row) return;
        row->page = this;
        row->SetData(skill);
        if (row->button) row->button->onClick.AddListener([this, row] { Select(*row); });
    }
}

void 独立面::Select(jnItem& row) { crtItem = &row; }

void 独立面::Equip_Skill(jnItem& row) {
    const auto skill = row.Data();
    if (!skill || !jnVO || !SumSave::UserBase) return;
    if (SumSave::UserBase->Money < jnVO->money) {
        AlertDec::Show("金币不足");
        return;
    }
    if (training::AtVersionCap(*skill, *jnVO)) {
        AlertDec::Show("已达到当前版本上限");
        return;
    }
    // The cap is repaired before TipsText and Breakthrough, so both work from the corrected skill.
    training::RepairCap(*skill);
    const std::string tips = row.TipsText();
    // The row's label also decides the branch: "突破" offers a breakthrough, "Max" ends the tap and
    // anything else trains. A change to these label texts in jnItem has to be made here as well.
    if (tips == "突破") {
        const training::Price price = training::Breakthrough(*skill, *jnVO);
        Alert::Show("突破消耗", training::BreakthroughText(price),
                    [this, price, skill](const std::any&) {
                        // The list may have been rebuilt while the dialog was open, so the
                        // callback keeps the skill and looks for the row that shows it now. If no
                        // row does, nothing is spent.
                        for (engine::Object* child : jnList ? jnList->Children() : std::vector<engine::Object*>{}) {
                            auto* r = child->GetComponent<jnItem>();
                            if (r && r->Data() == skill) TP(price.exploits, price.fragments, price.gold, *r);
                        }
                    });
        return;
    }
    if (tips == "Max") return;
    if (!FragmentsHeld(1)) {
        AlertDec::Show(std::string(kFragment) + "不足");
        return;
    }
    cloud::PlayerAction train("技能修炼");
    const auto outcome = train.Run([&] {
        SendNotification(NotiList::Add_Money, -jnVO->money);
        SpendFragments(1);
        SendNotification(NotiList::RefreshConsumables);
        // The point is added before RefreshSkill goes out, because that notification carries the
        // skill itself.
        skill->exp += 1;
        SendNotification(NotiList::RefreshSkill, skill);
    });
    if (!outcome.Landed()) return;
    AlertDec::Show("经验提升");
    // The achievement counts training that has landed, and just while cj is 1. The refresh follows
    // only if Obtian_Achieve reports true.
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1 && Common::CrateStditems::Obtian_Achieve("我要点技能", 1)) {
        SendNotification(NotiList::Refresh_achieve, 0);
    }
    UpdateSkillList();
}

// The long press trains as many points as BatchPoints allows for the skill and the gold held. It
// never opens the breakthrough dialog; a full stage ends in a message.
void 独立面::Equip_SkillNumber(jnItem& row) {
    const auto skill = row.Data();
    if (!skill || !jnVO || !SumSave::UserBase) return;
    const int need = training::NeedExp(*skill);
    // At a full stage n is set to 1 so that the gold check below lets it through and the player
    // reads that the stage is full, not that gold is short.
    const int n = skill->exp < need ? training::BatchPoints(*skill, SumSave::UserBase->Money, jnVO->money) : 1;
    if (n <= 0) {
        AlertDec::Show("金币不足");
        return;
    }
    if (training::AtVersionCap(*skill, *jnVO)) {
        AlertDec::Show("已达到当前版本上限");
        return;
    }
    if (skill->exp >= need) {
        AlertDec::Show("阶段性经验已满，请选择是否突破");
        return;
    }
    // One stack has to cover the whole batch; a smaller batch isn't tried instead.
    if (!FragmentsHeld(n)) {
        AlertDec::Show(std::string(kFragment) + "不足");
        return;
    }
    cloud::PlayerAction train("技能修炼");
    const auto outcome = train.Run([&] {
        // Price, fragments and experience all scale with n: a batch of 5 at 200 gold takes 1000
        // gold and 5 fragments and adds 5 points.
        SendNotification(NotiList::Add_Money, -(jnVO->money * n));
        SpendFragments(n);
        SendNotification(NotiList::RefreshConsumables);
        skill->exp += n;
        SendNotification(NotiList::RefreshSkill, skill);
    });
    if (!outcome.Landed()) return;
    AlertDec::Show("经验提升");
    if (SumSave::OpenBoolData && SumSave::OpenBoolData->cj == 1 && Common::CrateStditems::Obtian_Achieve("我要点技能", n)) {
        SendNotification(NotiList::Refresh_achieve, 0);
    }
    UpdateSkillList();
}

// Runs after the player confirms, with the prices that the dialog showed. The balances are checked
// here because Equip_Skill compared the gold with the price of a single point and did not look at
// the exploits.
void 独立面::TP(int exploits, int fragments, std::int64_t gold, jnItem& row) {
    const auto skill = row.Data();
    if (!skill || !SumSave::UserBase) return;
    if (SumSave::UserBase->MilitaryExploits < exploits) {
        AlertDec::Show("boos点不足");
        return;
    }
    if (SumSave::UserBase->Money < gold) {
        AlertDec::Show("金币不足");
        return;
    }
    if (!FragmentsHeld(fragments)) {
        AlertDec::Show(std::string(kFragment) + "不足");
        return;
    }
    cloud::PlayerAction breakthrough("技能突破");
    const auto outcome = breakthrough.Run([&] {
        SpendFragments(fragments);
        SendNotification(NotiList::RefreshConsumables);
        SendNotification(NotiList::MilitaryExploits, -static_cast<int>(exploits));
        SendNotification(NotiList::Add_Money, static_cast<int>(-gold));
        // The new level starts with no experience and a higher ceiling: expLv 1 with maxUpgradeLv
        // 3 becomes 2 with 6. The three fields change together before RefreshSkill passes the
        // skill on.
        skill->exp = 0;
        skill->expLv += 1;
        skill->maxUpgradeLv += 3;
        SendNotification(NotiList::RefreshSkill, skill);
    });
    if (!outcome.Landed()) return;
    AlertDec::Show("突破成功 技能已升级");
    UpdateSkillList();
}
