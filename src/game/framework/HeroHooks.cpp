/*
 * Forwards calls to handlers that other code installs through Get. Each forwarding method tests
 * its own handler and does nothing when it is empty, so callers need no check and get no sign that
 * nothing ran.
 */
#include "game/framework/HeroHooks.h"

namespace framework {

// Returned by reference, so handlers are set and cleared in place.
HeroHooks::Handlers& HeroHooks::Get() {
    static Handlers handlers;  // reset: app::ResetProcessState clears the handlers
    return handlers;
}

void HeroHooks::UpdateCurrency(int kind) {
    if (Get().updateCurrency) Get().updateCurrency(kind);
}

void HeroHooks::UpdateBattle() {
    if (Get().updateBattle) Get().updateBattle();
}

void HeroHooks::BagPowerValue(float totalPower) {
    if (Get().bagPowerValue) Get().bagPowerValue(totalPower);
}

void HeroHooks::GuideCheckPower() {
    if (Get().guideCheckPower) Get().guideCheckPower();
}

void HeroHooks::GuideCheckAnimalRings() {
    if (Get().guideCheckAnimalRings) Get().guideCheckAnimalRings();
}

void HeroHooks::ZodiacReferences() {
    if (Get().zodiacReferences) Get().zodiacReferences();
}

void HeroHooks::DropBag(const std::string& name, int number, int type, int antoUse) {
    if (Get().dropBag) Get().dropBag(name, number, type, antoUse);
}

} // namespace framework
