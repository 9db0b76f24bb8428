#pragma once

#include <functional>
#include <memory>

#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Animal_Ring_VO;
class Animalitem;
class HeroVO;
class Select_EquipBg;
namespace ui {
class Text;
}  // namespace ui

// The soul-ring screen (魂环): for one hero at a time the nine ring slots (the rings worn there,
// the slot that opens next and what the next one asks for) and the ring bag with its count. A tap
// on a ring opens its description; a bag ring can be locked, recycled into soul material or worn
// through the slot chooser. Every change goes to the hero proxy as a notification; the screen
// redraws from SumSave after it.
class Animal_RingPanels : public BasePanel {
public:
    static constexpr const char* kTemplate = "PanelPrefab/Animal_RingPanels";
    static const Bindings<Animal_RingPanels>& Children();

    std::shared_ptr<HeroVO> hero;  // the shown hero; kept while the screen is hidden
    // The ring the popup shows (its cell is made again by every redraw, the ring stays).
    std::shared_ptr<Animal_Ring_VO> crtItem;
    int needPos = 0;                 // the open slot last tapped
    bool wearHere = false;           // the popup shows a ring listed for the open slot needPos

    ui::Text* heroName = nullptr;         // "Content/name"
    ui::Text* NeedInfo = nullptr;         // "Content/equipBg/need"
    ui::Text* numberInfo = nullptr;       // "Content/BagBg/number"
    engine::Object* crt = nullptr;        // "Content/equipBg/crt": the nine slots
    engine::Object* bagCrt = nullptr;     // "Content/BagBg/Scroll/Viewport/Content": the bag
    engine::Object* Realization = nullptr;      // "Realization": the detail popup
    engine::Object* realizationIcon = nullptr;  // "Realization/icon"
    ui::Text* info = nullptr;                   // "Realization/info"
    engine::Object* functions = nullptr;        // "Realization/Function"
    ui::Button* lockButton = nullptr;           // "Realization/Function/lock"
    ui::Button* sealButton = nullptr;           // "Realization/Function/seal"
    ui::Button* equipButton = nullptr;          // "Realization/Function/equip"
    ui::Text* lockText = nullptr;               // "Realization/Function/lock/Text"
    ui::Button* allSeal = nullptr;              // "Content/btn/AllSeal"
    ui::Button* selectHero = nullptr;           // "Content/btn/select"
    ui::Button* realizationClose = nullptr;     // "Realization/CloseButton"
    Select_EquipBg* selectEquip = nullptr;      // "Select_EquipBg": the slot chooser

    void OnCreated() override;
    // Opens the screen: the redraw, and the novice guide's word while the rings are not open yet.
    void Show() override;
    // Both lists from SumSave, the popup closed; the redraw after every action and the chooser's.
    void Redraw();
    // Whether the hero may put a ring into a slot now.
    bool AnySlotOpen() const;
    void Hide() override;
    void GetPlayerList();
    void GetList();
    void OpenSelect(Animalitem& item);
    // The popup for the cell's ring; `exsit` shows the lock, seal and wear buttons (bag rings).
    void Select(Animalitem& item, bool exsit);
    void CloseRealization();
    void LockOn();
    void SealBagAnimal();
    void AllSealBagAnimal();
    void ConfirmDeletes();
    // A bag ring: the slot chooser; a ring listed for the open slot: worn there after the
    // confirmation.
    void OnEquip();
    void Confirm();
    void SelectPlayer();

    // The slot row of a hero under `holder`, shared with the slot chooser: a tap on a worn ring
    // runs `onWorn`, a tap on the open slot `onOpen`. Returns the rings counted.
    static int DrawSlots(engine::Object* holder, const std::shared_ptr<engine::Template>& cell, const HeroVO* hero,
                         bool hideTips, const std::function<void(Animalitem&)>& onWorn,
                         const std::function<void(Animalitem&)>& onOpen);

private:
    std::shared_ptr<engine::Template> cellTemplate_;
};
