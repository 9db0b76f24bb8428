/*
 * Sends the text of the input field with the MySql_Exchange notification when the button is
 * clicked. The text is neither trimmed nor checked for its form here, and a missing or empty field
 * ends the click without a notification.
 */
#include "game/shops/CDKEYWideget.h"

#include <string>

#include "game/framework/NotiList.h"
#include "game/framework/screens/ScreenParts.h"
#include "ui/Button.h"
#include "ui/InputField.h"

const Bindings<CDKEYWideget>& CDKEYWideget::Children() {
    static const Bindings<CDKEYWideget> table{
        Bind<&CDKEYWideget::Input>("InputField (Legacy)"),
        Bind<&CDKEYWideget::confrim>("Confrim", &CDKEYWideget::ClickPackage),
    };
    return table;
}

void CDKEYWideget::OnCreated() { BindChildren(*this, Children()); }

void CDKEYWideget::ClickPackage() {
    framework::Click();
    if (!Input) return;
    const std::string code = Input->text();
    if (code.empty()) return;
    SendNotification(MVC::NotiList::MySql_Exchange, code);
}
