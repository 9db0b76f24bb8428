#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class Animalitem;
class HeroVO;
namespace ui {
class Image;
class Text;
}  // namespace ui

// Refining a worn soul ring (洗炼神环): pick a hero and one of the rings the hero wears, choose the
// cost mode (materials, ring charms or yuanbao) and refine; each refine rolls a new extra-attribute
// list beside the current one, which the player may put on the ring. Every refine is paid when it
// is made: its gold and materials go out at once through the currency and material paths, so what
// the purse shows is what was paid and a refine that cannot be paid is refused before it rolls.
class AttributeOffect : public BasePanel {
public:
    static const Bindings<AttributeOffect>& Children();

    std::shared_ptr<HeroVO> hero;  // whose rings are listed
    int select_type = 1;           // cost mode 1 materials, 2 ring charms, 3 yuanbao
    engine::Object* icon = nullptr;      // "Function/icon": the selected ring, large
    engine::Object* infoShow = nullptr;  // "Function/ShowInfo": the comparison
    ui::Text* infoUp = nullptr;          // "Function/ShowInfo/info/baseinfo"
    ui::Text* infoDown = nullptr;        // "Function/ShowInfo/info/completeinfo"
    ui::Text* need = nullptr;            // "Function/needInfo/Text"
    ui::Text* infoName = nullptr;        // "nameInfo/Text"
    ui::Button* select = nullptr;        // "selectHero"
    ui::Button* attribute = nullptr;     // "attribute"
    ui::Button* select_anto = nullptr;   // "select"
    ui::Text* select_show_anto = nullptr;     // "select/Text"
    ui::Button* attributeContinue = nullptr;  // "Function/ShowInfo/btn/continue"
    ui::Button* attributeReplace = nullptr;   // "Function/ShowInfo/btn/replace"
    engine::Object* crt = nullptr;            // "crt": the nine ring slots
    std::vector<std::pair<std::string, int>> NeedList;  // materials of one refine
    std::string replaceValue;                           // the rolled list
    Animalitem* crtItem = nullptr;                      // the selected ring's cell

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void SelectPlayer();
    void GetPlayerList();
    void PlayerSelect(Animalitem& item);
    // The next cost mode, with or without the click.
    void Select_Anto();
    void Show_Type();
    void NeedInfo();
    void SelectAttribute();
    void Refresh();
    void Replace();
    void ItemInfoUp();
    void ItemInfoDown(const std::string& Attribute);

private:
    std::shared_ptr<engine::Template> cellTemplate_;
};
