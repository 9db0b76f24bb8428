#pragma once

#include <string>

#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class AttributeOffect;
class Panel_Battle;
namespace ui {
class Image;
class Text;
}  // namespace ui


// The entry panel of the hidden realm: today's entries (free within the allowance, five more for
// yuanbao), entering the demon-tower fight of the stage battle (mode 88) and sweeping the floor
// for rewards from its best count, with the description of the floor, its zodiac and its drops.
class GetIntoMap : public BasePanel {
public:
    static const Bindings<GetIntoMap>& Children();

    Panel_Battle* battle = nullptr;  // the stage-battle screen
    ui::Image* icon = nullptr;       // "icon/icon"
    ui::Text* info = nullptr;        // "info/Text"
    ui::Text* numberInfo = nullptr;  // "number/Text"
    ui::Button* GetInto = nullptr;   // "GetInto"
    ui::Button* antoInto = nullptr;  // "antoInto"
    int max = 5;                     // today's free allowance
    bool OpenGetInto = false;        // today's day check succeeded

    void OnCreated() override;
    void Show() override;
    void Hide() override;

    // The day check: a new server day starts the count again; the allowance of the day.
    void ResourcesTime(int spanNumber);
    void OpenGetIntoBtn();
    // A paid entry asks first, then enters.
    void PayGetInfo();
    // A free entry.
    void OpenPayGetInfo();
    // Pays `price` (0: a free one), counts the entry and starts the tower fight, once all of it
    // is stored.
    void Enter(int price);
    void AntoInto();
    void AntoGoInto(int price);
    // The sweep's rewards; returns the text of the result dialog.
    std::string obtain_anto_map();
    void RealizationInfo();
    void ShowTime();

private:
    void Write();
};

// The floor panel: the current floor, what the next one asks, up and down.
class AttributeUpLv : public BasePanel {
public:
    static const Bindings<AttributeUpLv>& Children();

    ui::Text* info = nullptr;  // "info/Text"
    ui::Text* need = nullptr;  // "needinfo/Text"
    ui::Button* Up = nullptr;  // "btn/up"
    ui::Button* Down = nullptr;  // "btn/down"
    int maxAge = 0;  // the oldest ring the heroes wear

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void Refresh() {}
    void SelectUp();
    void SelectDown();
};

// The hidden-realm hub (困魔境): the entry, the floor and the refining panels over one backdrop,
// the background of the coming zodiac.
class HideMapSelectPanels : public BasePanel {
public:
    static const Bindings<HideMapSelectPanels>& Children();

    ui::Image* bgIcon = nullptr;            // "bg/bg"
    ui::Button* open = nullptr;             // "Function/open"
    ui::Button* uplv = nullptr;             // "Function/uplv"
    ui::Button* attribute = nullptr;        // "Function/attribute"
    engine::Object* RealizationImage = nullptr;  // "Realization"
    AttributeUpLv* AttributeUp = nullptr;       // "Realization/AttributeUpLv"
    GetIntoMap* GetInto = nullptr;              // "Realization/GetIntoMap"
    AttributeOffect* attributeOffect = nullptr;  // "Realization/AttributeOffect"

    void OnCreated() override;
    void Show() override;
    void OpenRealizationImage();
    void CloseRealizationImage();

private:
    void Open(BasePanel* panel);
};

namespace maps {
// The floor moves both floor screens share: the toasts, the write, the redraw texts. `up`
// false moves down. True when the floor changed.
bool MoveRealmFloor(BasePanel& screen, bool up, int maxAge);
// The oldest ring the heroes wear.
int WornMaxAge();
// Redraws the floor texts.
void DrawRealmFloor(ui::Text* info, ui::Text* need);
// Reads the realm record and the offline settings when they are not loaded yet.
void LoadRealmRecords(BasePanel& screen);
// The zodiac of the coming fight as the realm's pictures name it ("鼠图标").
std::string ZodiacPicture(const char* folder);
}  // namespace maps
