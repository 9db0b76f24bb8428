/*
 * Gives the test driver two lookups that read the live AlertDec and Alert each time they run, so
 * registration can come before either object exists. Each answers empty when its object is missing
 * or not active in the hierarchy.
 */
#include "game/framework/DriverProviders.h"

#include <optional>
#include <string>
#include <vector>

#include "game/framework/Alert.h"
#include "game/framework/AlertDec.h"
#include "game/framework/TextController.h"
#include "ui/Text.h"
#include "ui/driver/TestDriver.h"

void RegisterDriverProviders() {
    ui::DriverHooks::SetToastProvider([]() {
        std::vector<std::string> shown;
        AlertDec* toast = AlertDec::instance.get();
        if (!toast || !toast->object()->activeInHierarchy()) return shown;
        engine::Object* labels = toast->container.get();
        if (!labels) return shown;
        for (TextController* label : labels->GetComponentsInChildren<TextController>()) {
            if (!label->object()->destroyed()) shown.push_back(label->Info);
        }
        return shown;
    });
    ui::DriverHooks::SetDialogProvider([]() -> std::optional<ui::DialogInfo> {
        Alert* dialog = Alert::instance.get();
        if (!dialog || !dialog->object()->activeInHierarchy()) return std::nullopt;
        // A missing title or body gives an empty string, so an open dialog is still reported.
        return ui::DialogInfo{dialog->title ? dialog->title->text() : std::string(),
                              dialog->conten ? dialog->conten->text() : std::string()};
    });
}
