/*
 * Numbers the screens and converts between a value and its name through one table, kPanelNames,
 * indexed by the value. EnumName reads the table directly and ParsePanels searches it. The enum
 * and the table are written separately, so a new screen must be added to both at the same
 * position, and kPanelCount raised with them.
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The screens of the game, numbered from 0. The name of a value is the name of the screen's object
// under the main canvas (and of its class, for screens fetched by type).
enum class Panels {
    LoginPanels = 0,
    MapSelects = 1,
    HeroPanels = 2,
    SkillPanels = 3,
    titlePanels = 4,
    HandBookPanels = 5,
    PetPanels = 6,
    // Three names are close: Panel_VIPstore1 (7), VIPStore (28) and Panel_VIPstore (54). They are
    // separate screens, and lookup by name tells them apart by exact spelling and case.
    Panel_VIPstore1 = 7,
    selectEquips = 8,
    PetBasePanels = 9,
    Settings = 10,
    Store = 11,
    BookStores = 12,
    BlacksmithPanels = 13,
    JewelryPanels = 14,
    CouturePanels = 15,
    BattleSettingPanels = 16,
    Animal_RingPanels = 17,
    WorldBossPanels = 18,
    OnlinStorePanels = 19,
    EquityPanels = 20,
    MonthCards = 21,
    WingPanels = 22,
    FestivalActivityPanels = 23,
    FilePanels = 24,
    OfficeHall = 25,
    SelectMap = 26,
    MainHouse = 27,
    VIPStore = 28,
    House = 29,
    SynthesisPanels = 30,
    HideMapSelectPanels = 31,
    MilitaryExploitsPanel = 32,
    HangPanels = 33,
    RechargePanel = 34,
    Panel_Bag = 35,
    MilitaryExploitsPanel2 = 36,
    MilitaryExploitsTask2 = 37,
    MilitaryExploitsBag2 = 38,
    MilitaryExploitsCollectionStore2 = 39,
    MilitaryRaisePanels = 40,
    Panel_Map = 41,
    SpecialGoodsPanel = 42,
    Panel_DemonTower = 43,
    MenuPanel = 44,
    AdvertisingPanel = 45,
    GreenhandGuidePanel = 46,
    QQ = 47,
    WelfareActivity = 48,
    SevenDaySignWideget = 49,
    WelfareActivityTaskWideget = 50,
    WelfareQQGroupWideget = 51,
    CDKEYWideget = 52,
    ThreedayLuxuryGift = 53,
    Panel_VIPstore = 54,
    handbook_Space = 55,
    BagPanels = 56,
    HangSelect = 57,
    Panel_Trade = 58,
    AchievePanels = 59,
};

// One more than the last value, AchievePanels = 59. It fixes the size of kPanelNames: too many
// names fail to compile, but too few leave empty names at the end without an error.
inline constexpr int kPanelCount = 60;

// The names in value order.
inline constexpr std::array<std::string_view, kPanelCount> kPanelNames{
    "LoginPanels", "MapSelects", "HeroPanels", "SkillPanels", "titlePanels",
    "HandBookPanels", "PetPanels", "Panel_VIPstore1", "selectEquips", "PetBasePanels",
    "Settings", "Store", "BookStores", "BlacksmithPanels", "JewelryPanels",
    "CouturePanels", "BattleSettingPanels", "Animal_RingPanels", "WorldBossPanels", "OnlinStorePanels",
    "EquityPanels", "MonthCards", "WingPanels", "FestivalActivityPanels", "FilePanels",
    "OfficeHall", "SelectMap", "MainHouse", "VIPStore", "House",
    "SynthesisPanels", "HideMapSelectPanels", "MilitaryExploitsPanel", "HangPanels", "RechargePanel",
    "Panel_Bag", "MilitaryExploitsPanel2", "MilitaryExploitsTask2", "MilitaryExploitsBag2", "MilitaryExploitsCollectionStore2",
    "MilitaryRaisePanels", "Panel_Map", "SpecialGoodsPanel", "Panel_DemonTower", "MenuPanel",
    "AdvertisingPanel", "GreenhandGuidePanel", "QQ", "WelfareActivity", "SevenDaySignWideget",
    "WelfareActivityTaskWideget", "WelfareQQGroupWideget", "CDKEYWideget", "ThreedayLuxuryGift", "Panel_VIPstore",
    "handbook_Space", "BagPanels", "HangSelect", "Panel_Trade", "AchievePanels",
};

// The value must be one of the enumerators, as the index is not checked: Panels::Store is 11 and
// gives "Store", while an integer cast from outside 0 to 59 would read beyond the table.
constexpr std::string_view EnumName(Panels p) { return kPanelNames[static_cast<std::size_t>(p)]; }

// The value of a screen name; empty for a name that is not a screen.
std::optional<Panels> ParsePanels(std::string_view name);
