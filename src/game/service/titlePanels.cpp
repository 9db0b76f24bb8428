/*
 * Lists the titles held in SumSave::AllHeroTitles and explains a clicked one in an alert.
 * OnCreated resolves the list parent and loads the row template, which UpdateTitleList needs, so
 * it has to come before the first Show. Each Show then throws the old rows away and builds new
 * ones from the shared list. A click on a row leads to Select, which gathers the values for
 * TitleDialogText and shows the text it returns.
 */
#include "game/service/titlePanels.h"

#include <optional>

#include "game/cloud/service/称号中心.h"
#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/screens/ScreenParts.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"
#include "game/model/TitleVO.h"
#include "game/service/rules/TitleRules.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ObjectPath.h"
#include "ui/Text.h"

using Common::SumSave;

const Bindings<TitleItem>& TitleItem::Children() {
    static const Bindings<TitleItem> table{
        Bind<&TitleItem::icon>("icon"),
        Bind<&TitleItem::info>("bg/info"),
        Bind<&TitleItem::Tips>("Up/Text"),
        Bind<&TitleItem::Up>("Up"),
    };
    return table;
}

void TitleItem::OnBound() {
    // This button sits on the row's own object, not on a child, so the path table does not cover
    // it.
    button = object()->GetComponent<ui::Button>();
}

void TitleItem::SetData(std::shared_ptr<TitleVO> title) {
    // Comes first because the widget pointers used below are null until the row is bound.
    BindOnce();
    data_ = std::move(title);
    if (info) info->SetText(data_ ? data_->show_name : std::string());
    if (Tips) Tips->SetText("已拥有");
    // The title's own picture, named after it (the placeholder art draws a tile with its first
    // sign); the template's plain frame stays where there is no picture source.
    if (icon && data_) {
        if (ui::SpritePtr art = UIManager::I()->GetEquipSprite(kIconFolder, data_->show_name)) icon->SetSprite(art);
    }
}

void TitleOffect::OnCreated() {
    BasePanel::OnCreated();  // "CloseButton" hides the popup
}

const Bindings<titlePanels>& titlePanels::Children() {
    static const Bindings<titlePanels> table{
        Bind<&titlePanels::SkillOffect, TitleOffect>(kOffect),
        Bind<&titlePanels::Realization>(kRealization),
        OnClick<titlePanels>(kRealizationClose, &titlePanels::CloseRealization),
    };
    return table;
}

const engine::Properties<titlePanels>& titlePanels::TemplateProperties() {
    static const engine::Properties<titlePanels> table{
        engine::Field<&titlePanels::containerPath>("container"),
        engine::Field<&titlePanels::itemPrefabPath>("itemPrefab"),
    };
    return table;
}

void titlePanels::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    if (Realization) Realization->SetActive(false);
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    itemPrefab = framework::LoadTemplate(itemPrefabPath, DisplayText());
}

void titlePanels::Show() {
    BasePanel::Show();
    // The popup may still be open from the last visit, so each Show starts with it hidden.
    if (SkillOffect) SkillOffect->SetActive(false);
    UpdateTitleList();
}

void titlePanels::UpdateTitleList() {
    // Clearing comes before the test for an empty list, so old rows do not stay behind the
    // message.
    framework::Clear(container.get());
    if (!SumSave::AllHeroTitles || SumSave::AllHeroTitles->empty()) {
        AlertDec::Show("暂时还没有称号");
        return;
    }
    for (const auto& title : *SumSave::AllHeroTitles) {
        if (!title) continue;
        TitleItem* row = framework::MakeCell<TitleItem>(itemPrefab, container.get());
        // Further rows would use the same template and parent, so the loop stops here instead of
        // trying the next title.
        if (!row) return;
        row->SetData(title);
        // The handler keeps a plain row pointer; the button belongs to the same object as the row,
        // so neither outlives the other.
        if (row->button) row->button->onClick.AddListener([this, row] { Select(row); });
    }
}

void titlePanels::Showoffect() {
    if (SkillOffect) SkillOffect->SetActive(true);
}

void titlePanels::CloseRealization() {
    if (Realization) Realization->SetActive(false);
    // Goes through Show, so closing this part also hides the popup and rebuilds the list.
    Show();
}

void titlePanels::Select(TitleItem* row) {
    if (!row || !row->Data()) return;
    AudioManager::Play(ClipEnum::购买物品);
    const TitleVO& title = *row->Data();
    auto& centre = 称号中心::Instance();
    std::optional<int> daysLeft;
    if (title.stdmode == "20") {
        const std::vector<std::string> own = centre.ReadUserTitleOne(title);
        // Without its own row a timed title has no start to count from: no expiry line.
        if (own.size() >= 2) daysLeft = service::rules::DaysLeft(own[0], own[1], SumSave::nowTime);
    }
    // Without a current hero the class is 0, which lies outside the range 1 to 3.
    const int heroClass = SumSave::crtHero ? SumSave::crtHero->Type : 0;
    const std::string text =
        service::rules::TitleDialogText(title, heroClass, daysLeft, SkillProxy::MzAdd3(title.show_name), centre.titleShapeList);
    Alert::Show(title.show_name, text, {}, {}, {}, true);
}
