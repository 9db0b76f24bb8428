#pragma once

#include <functional>

namespace cloud {

// What the hero and currency operations ask of parts of the game that register themselves when
// they exist: the main menu's counters and battle view, the power shown on the bag screen, the
// novice-guide tracker and the soul-ring summary of the heroes. Each member is set by its owner
// (the main menu when it is created, the bag screen, the guide tracker, the soul-ring rules);
// while one is unset its call does nothing, so the stored data never depends on a screen.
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
    };

    static Handlers& Get();

    static void UpdateCurrency(int kind);
    static void UpdateBattle();
    static void BagPowerValue(float totalPower);
    static void GuideCheckPower();
    static void GuideCheckAnimalRings();
    static void ZodiacReferences();
};

} // namespace cloud
