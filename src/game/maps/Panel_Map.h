#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "game/framework/BaseMono.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"
#include "game/framework/Panels.h"
#include "game/maps/rules/MapHubRules.h"

class base_risks_vo;
class user_map_setting_state_vo;
namespace engine {
class Template;
}
namespace ui {
class Button;
class InputField;
class Text;
class Toggle;
}

// One field map of the hub: what remains, the requirements and the price; a press pays and
// moves the idle map battle to this map.
class zephmapitem : public MVC::BaseMono {
public:
    ui::Text* needinfo = nullptr;  // "baseinfo"
    ui::Button* toBattle = nullptr;
    std::shared_ptr<user_map_setting_state_vo> data;

    static const Bindings<zephmapitem>& Children();
    void OnCreated() override;
    void OpenMapState(bool exist);
    void GetList();
    void toMap();
};

// One wild map of the hub: its kind, zone kind, today's entries against the limit and how long it
// stays open; a press asks before entering its boss fight.
class zephriskitem : public MVC::BaseMono {
public:
    ui::Text* needinfo = nullptr;  // "baseinfo"
    ui::Button* button = nullptr;

    static const Bindings<zephriskitem>& Children();
    void OnCreated() override;
    const std::shared_ptr<base_risks_vo>& Data() const { return data_; }
    // Stores the map and draws the row.
    void SetData(std::shared_ptr<base_risks_vo> map);
    void GetList();

private:
    std::shared_ptr<base_risks_vo> data_;
};

// One field map of the automatic-map screen: its toggle marks the map as a target of the idle
// battle's automatic jump.
class anto_select_map_item : public MVC::BaseMono {
public:
    ui::Text* info = nullptr;  // "Label"
    ui::Toggle* toggle = nullptr;

    static const Bindings<anto_select_map_item>& Children();
    void OnCreated() override;
    void show_info(const std::string& value, int index);
    int index() const { return index_; }

private:
    int index_ = 0;
};

// The automatic-map screen: the maps the idle battle may jump to by itself, kept in the player's
// map states (`antomap`) on the server.
class AutoMapToggle : public BasePanel {
public:
    engine::Object* crt = nullptr;           // "crt"
    ui::Button* btn_transfer = nullptr;      // "transfer"

    static const Bindings<AutoMapToggle>& Children();
    void OnCreated() override;
    // The rows are built once, at the first opening, when the map list has been read.
    void Show() override;
    void Instace_Init();
    void SelectToggle(anto_select_map_item& item);

private:
    bool built_ = false;
};

// The map hub: the field maps of the idle battle in quota mode ("btn_list/open_map") or free
// mode ("btn_list/open_maxmap"), and the stage entry.
class Panel_Map : public BasePanel {
public:
    engine::Object* Function_Battle = nullptr;  // "Function"
    engine::Object* crt_map = nullptr;          // "Function/crt_map"
    ui::Button* open_map = nullptr;
    ui::Button* open_maxmap = nullptr;
    ui::InputField* stageInput = nullptr;  // "stage/InputField": the stage number to enter
    // The wild maps ("btn_list/open_boss"): their view, its rows and the day's entry limit.
    engine::Object* Function_boss = nullptr;  // "Function_boss"
    engine::Object* crt_risk = nullptr;       // "Function_boss/crt_risk"
    int indexW = 5;
    // The world-boss sweep: fights a day it answers below, and its yuanbao price by the fights
    // already made today (the first fight of a day cannot be swept).
    int maxnumber = 3;
    std::array<int, 6> needslist{0, 50, 100, 150, 150, 150};

    static const Bindings<Panel_Map>& Children();
    void OnCreated() override;
    void Hide() override;
    void MapInit();
    void GetList(bool exist);
    // Enters the stage whose number is `text`, paying (n - 1) x 500 gold; a text that is no
    // stage number is refused.
    void Confirm(const std::string& text);
    // The stage entry shared with the teleport list: `leave` closes the caller first.
    static bool EnterStage(const std::string& text, const std::function<void()>& leave);
    void ConfirmTyped();
    // The wild-map view: the network time and the maps read, the rows drawn.
    void Open_Boss();
    void GetBossList();
    // Enters the wild map of the row within the day's limit, the titles and the 50000 gold fee.
    void Select_Map(zephriskitem& item);

    // The world-boss sweep ("btn_list/sweep_boss"): repeats the latest fight's damage without
    // fighting, for yuanbao, within the day's fights and the VIP level's entries.
    void GoAuntoBattle();
    void OpenAntoWorldBoss(const std::any&);
    // The sweep at `price`: paid, booked and rewarded together.
    void Set(int price);
    // Writes what the battles collected and has not written yet.
    void Settlement();

    // The four-grid, pet and card maps: a dialog, then the title and gold checks (no gold taken).
    void GoFour();
    void GoPet();
    void GoCard();
    void OpenSide(maps::rules::SideMap map);
    // Back to the stage battle or the wild-map fight; each closes one layer of the hub.
    void Open_Return_Battle();
    void Four_Return_Battle();
    void Pet_Return_Battle() {}
    void Card_Return_Battle() {}
    // The escort: the hub closes, then the escort screen opens.
    void OpenTrade();
    // A hub button that leaves for another screen: the hub closes, then the screen of that
    // `Panels` value opens.
    void OpenScreen(Panels panel);

private:
    // The sweep's price for the fights made today; 0 when no sweep is open.
    int SweepPrice() const;
    void OpenField(bool exist);
    void GoSide(maps::rules::SideMap map);
    // Shows a screen under the main canvas by its name; a missing one is logged.
    void ShowNamed(const std::string& screen);
    // A return button: the screen when a battle mode is set, then one layer of the hub closes.
    void ReturnTo(const std::string& screen);
    std::shared_ptr<engine::Template> rowTemplate_;
    std::shared_ptr<engine::Template> riskRowTemplate_;
};
