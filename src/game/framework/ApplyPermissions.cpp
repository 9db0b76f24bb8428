/*
 * Asks for the listed Android permissions one at a time, the first on creation and the next
 * whenever the app regains focus, requesting only those not yet granted.
 */
#include "game/framework/ApplyPermissions.h"

#include "stand_in/AndroidBridge.h"

void ApplyPermissions::OnCreated() { AskCurrent(); }

void ApplyPermissions::OnAppFocus(bool focus) {
    if (!focus) return;
    // Stops at the last entry, so later focus changes ask nothing.
    if (i + 1 < static_cast<int>(_olderPermissionName.size())) {
        ++i;
        AskCurrent();
    }
}

void ApplyPermissions::AskCurrent() {
    const std::string& permission = _olderPermissionName[static_cast<std::size_t>(i)];
    if (!stand_in::AndroidBridge::HasUserAuthorizedPermission(permission)) {
        stand_in::AndroidBridge::RequestUserPermission(permission);
    }
}
