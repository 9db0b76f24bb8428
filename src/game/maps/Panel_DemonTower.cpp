/*
 * Runs the demon tower screen: it draws the current floor with its requirement and switches
 * between the entry panel and the refining panel. Show reloads the realm records, redraws the
 * floor, hides the realization image and picks the background picture. Show_Info also refreshes
 * maxAge, which the two floor buttons hand to maps::MoveRealmFloor, so a draw has to come before a
 * move. The floor buttons do nothing while the demon tower mode is the loaded scene.
 */
#include "game/maps/Panel_DemonTower.h"

#include "game/framework/AudioManager.h"
#include "game/maps/AttributeOffect.h"
#include "game/maps/HideMapSelectPanels.h"
#include "game/maps/rules/StageRules.h"
#include "game/model/SumSave.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

using Common::SumSave;

namespace {
// A tower fight is on: its floor decides its monsters, so the floor stays.
bool Fighting() { return SumSave::LoadScene == maps::rules::kDemonTowerMode; }
}  // namespace

const Bindings<Panel_DemonTower>& Panel_DemonTower::Children() {
    static const Bindings<Panel_DemonTower> table{
        Bind<&Panel_DemonTower::bgIcon>("bg/bg"),
        Bind<&Panel_DemonTower::open>("Function/open", &Panel_DemonTower::OpenRealization, &AudioManager::Click),
        Bind<&Panel_DemonTower::attribute>("Function/attribute", &Panel_DemonTower::AttributeZodiacs,
                                           &AudioManager::Click),
        Bind<&Panel_DemonTower::RealizationImage>("Realization"),
        Bind<&Panel_DemonTower::GetInto>("GetIntoMap"),
        Bind<&Panel_DemonTower::attributeOffect>("AttributeOffect"),
        Bind<&Panel_DemonTower::info>("AttributeUpLv/info/Text"),
        Bind<&Panel_DemonTower::need>("AttributeUpLv/needinfo/Text"),
        Bind<&Panel_DemonTower::Up>("AttributeUpLv/btn/up", &Panel_DemonTower::SelectUp, &AudioManager::Click),
        Bind<&Panel_DemonTower::Down>("AttributeUpLv/btn/down", &Panel_DemonTower::SelectDown, &AudioManager::Click),
    };
    return table;
}

void Panel_DemonTower::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    // Registered under its name, so a caller that holds only the string can close the image.
    RegisterMethod("CloseRealizationImage", [this] { CloseRealizationImage(); });
    maps::LoadRealmRecords(*this);
}

void Panel_DemonTower::Show() {
    BasePanel::Show();
    maps::LoadRealmRecords(*this);
    Show_Info();
    CloseRealizationImage();
    if (bgIcon != nullptr) bgIcon->SetSprite(ui::Sprites::Load(maps::ZodiacPicture("AAANew/Panels/困魔塔/Icon/")));
}

void Panel_DemonTower::Show_Info() {
    // SelectUp and SelectDown pass on this stored value instead of asking again, so it is as fresh
    // as the last redraw.
    maxAge = maps::WornMaxAge();
    maps::DrawRealmFloor(info, need);
}

void Panel_DemonTower::SelectUp() {
    if (Fighting()) return;
    if (maps::MoveRealmFloor(*this, true, maxAge)) Show_Info();
}

void Panel_DemonTower::SelectDown() {
    if (Fighting()) return;
    if (maps::MoveRealmFloor(*this, false, maxAge)) Show_Info();
}

void Panel_DemonTower::OpenRealization() {
    // The entry panel and the refining panel exclude each other: each opener turns the other one
    // off before it shows its own.
    if (attributeOffect != nullptr) attributeOffect->object()->SetActive(false);
    if (GetInto != nullptr) GetInto->Show();
}

void Panel_DemonTower::AttributeZodiacs() {
    if (GetInto != nullptr) GetInto->object()->SetActive(false);
    if (attributeOffect != nullptr) attributeOffect->Show();
}

void Panel_DemonTower::OpenRealizationImage() {
    if (RealizationImage != nullptr) RealizationImage->SetActive(true);
}

void Panel_DemonTower::CloseRealizationImage() {
    if (RealizationImage != nullptr) RealizationImage->SetActive(false);
}
