#pragma once

#include <functional>
#include <string>

namespace framework {

// What lower parts of the game (the proxies, the screen base classes) ask of the parts above them:
// the main menu's counters and battle view, the power shown on the bag screen, the novice-guide
// tracker, the soul-ring summary of the heroes and the bag's consumable spend. The composition root
// installs them (the main menu's counter follows the menu while it exists); while one is unset its
// call does nothing, so the stored data never depends on a screen.
class HeroHooks {
public:
    // The counters of the main menu's resource bar.
    static constexpr int CurrencyMoney = 1;       // shows SumSave::UserBase->Money
    static constexpr int CurrencyGold = 2;        // shows SumSave::UserBase->VIPDiamonds
    static constexpr int CurrencySilverCoin = 5;  // shows SumSave::UserBase->Silver

    struct Handlers {
        // MenuPanel.UpdateCurrency(kind): redraws one counter from SumSave.
        std::function<void(int kind)> updateCurrency;
        // MenuPanel.UpdateBattle(): the main menu's battle view takes the new battle record.
        std::function<void()> updateBattle;
        // Panel_Bag.powerValue = total power.
        std::function<void(float totalPower)> bagPowerValue;
        // GreenhandGuideControl.CheckPower() and CheckAnimalRings(), when the tracker exists.
        std::function<void()> guideCheckPower;
        std::function<void()> guideCheckAnimalRings;
        // Addition.ZodiacReferences(): the per-hero soul-ring bonuses from the worn rings.
        std::function<void()> zodiacReferences;
        // Addition.DropBag(name, number, type, antoUse): a consumable stack of the bag grows or shrinks.
        std::function<void(const std::string& name, int number, int type, int antoUse)> dropBag;
    };

    static Handlers& Get();

    static void UpdateCurrency(int kind);
    static void UpdateBattle();
    static void BagPowerValue(float totalPower);
    static void GuideCheckPower();
    static void GuideCheckAnimalRings();
    static void ZodiacReferences();
    static void DropBag(const std::string& name, int number, int type, int antoUse);
};

} // namespace framework
