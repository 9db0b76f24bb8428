#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/crafting/rules/NewBtnType.h"
#include "game/crafting/rules/StrengthenRules.h"
#include "engine/Properties.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Bag_Base_VO;
class BagItem;
class EquipPopups;
namespace ui {
class Button;
class Text;
}  // namespace ui

// The red smithy: operation tabs, the list of worn items the current operation accepts, the cost
// of the selected item, and the confirm and automatic-strengthening buttons. It sits inside a
// parent object of the layout (CenterObject), which its mask closes with it.
class RedsmithPanels : public BasePanel {
public:
    static constexpr const char* kRealization = "Realization";
    static constexpr const char* kBaseDec = "Realization/base_dec";
    static constexpr const char* kMask = "Realization/Mask";
    static constexpr const char* kSuit = "Bg/btnlist/Suit";
    static constexpr const char* kCloth = "Bg/btnlist/StrengthenClothe";
    static constexpr const char* kJewlery = "Bg/btnlist/StrengthenJewlery";
    static constexpr const char* kWorkshop = "Bg/btnlist/Workshop";
    static constexpr const char* kZbhcImage = "Realization/zbhcImage/Image";
    static constexpr const char* kZbhcClose = "Realization/zbhcImage/Close";
    static constexpr const char* kDetermine = "Realization/btn_list/determine";
    static constexpr const char* kDetermineAuto = "Realization/btn_list/determineAuto";
    static constexpr const char* kSynthesis = "Realization/btn_list/synthesis";
    static constexpr const char* kXyf = "Realization/btn_list/xyf";
    static constexpr const char* kTmz = "Realization/btn_list/tmz";
    static constexpr const char* kInfo = "Realization/info/Text";
    static constexpr const char* kIcon = "Realization/icon";
    static constexpr const char* kChildTitle = "Realization/Title2/Text";
    // Seconds between two automatic strengthening steps.
    static constexpr float kAutoStep = 0.5f;
    // The children it binds, with their handlers; "container" and "itemPrefab" from the template.
    static const Bindings<RedsmithPanels>& Children();
    static const engine::Properties<RedsmithPanels>& TemplateProperties();

    ui::Text* base_dec = nullptr;
    EquipPopups* equipPopup = nullptr;
    engine::Ref<engine::Object> Realization;
    engine::Ref<engine::Object> icon;
    engine::Ref<engine::Object> CenterObject;
    ui::Button* closeRealization = nullptr;
    ui::Text* info = nullptr;
    ui::Text* baseInfo = nullptr;
    ui::Button* determine = nullptr;
    ui::Button* determineAuto = nullptr;
    ui::Button* synthesis = nullptr;
    ui::Button* Suit = nullptr;
    ui::Button* xyf = nullptr;
    ui::Button* tmz = nullptr;
    ui::Button* strengthen = nullptr;
    ui::Button* cloth = nullptr;
    ui::Button* jewlery = nullptr;
    ui::Button* ys = nullptr;
    ui::Button* sg = nullptr;
    ui::Button* yplz = nullptr;
    ui::Button* zf = nullptr;
    ui::Button* szhc = nullptr;
    ui::Button* zbhc = nullptr;
    engine::Ref<engine::Object> zbhcImage;
    ui::Text* childTitle = nullptr;
    // Set in the screen template: the holder of the list cells and the cell template.
    std::string containerPath;
    std::string itemPrefabPath;
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> itemPrefab;
    engine::Ref<BagItem> crtBag;
    // The bag piece chosen as the second item of equipment synthesis.
    std::shared_ptr<Bag_Base_VO> zbhcIndex;
    // The cost of the selected item for the current operation, as the pane shows it.
    crafting::rules::SmithyCost cost;

    int Type() const { return type; }
    void SetType(int value);

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void OnHidden() override;
    void SelectBtn(ui::Button* button);
    // A tab press: behind a server switch (when it names one) the switch is read first.
    void PressTab(ui::Button* button, const char* switchName);
    void SelectSuit();
    // Hides the second-item holder of equipment synthesis.
    void CloseZbhc();
    // Fashion synthesis: the cost dialog, whose confirm makes a fashion not yet held.
    void Synthesis();
    void ConfirmSynthesis();
    // Equipment synthesis: one more lucky charm, and the picker of the second item.
    void addXYF();
    void addTMZ();
    void ShowInfoZBHC();
    void UpdateList();
    void Select(BagItem* cell);
    void ShowNeed();
    // The confirm button: one operation; false when it did not land.
    bool Determine();
    // Starts the automatic strengthening unless it runs already.
    void StartAutoDetermine();
    bool AutoRunning() const { return autoRunning_; }
    void CloseRealization();
    void 本项功能逻辑();
    // Leaves the smithy for the synthesis workshop.
    void OpenWorkshop();
    void CheckGuideTask();

private:
    engine::Routine autoDetermine(int from);
    void StopAuto();
    void DropSelection();
    // The selected item when it is still worn and the current operation still accepts it.
    std::shared_ptr<Bag_Base_VO> CheckedSelection();
    void DetermineStrengthen(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineBless(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineIdentify(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineCloth(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineRefine(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineSynthesis(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineFashion(const std::shared_ptr<Bag_Base_VO>& item);
    void DetermineFourSlot(const std::shared_ptr<Bag_Base_VO>& item);
    void DeterminePearlTag(const std::shared_ptr<Bag_Base_VO>& item);
    // The worn piece becomes the catalogue piece `name` (a copy that keeps its wearer); false
    // when the catalogue lacks it, and the piece stays as it was.
    bool BecomeCatalogue(const std::shared_ptr<Bag_Base_VO>& item, const std::string& name);
    void CountAchievement(const char* name);

    int type = 0;
    bool autoRunning_ = false;
    engine::RoutineHandle autoHandle_;
};
