#include "game/framework/PlaceholderPanel.h"

#include <utility>

#include "engine/Object.h"
#include "ui/Text.h"

namespace {

// The features of the screens that still stand in for one (the scene's Placeholder screens the
// hero screen can open), in the words of their buttons.
constexpr std::pair<std::string_view, std::string_view> kFeatures[] = {
    {"HandBookPanels", "图鉴"},
};

}  // namespace

std::string PlaceholderPanel::Text(std::string_view screenName) {
    for (const auto& [screen, feature] : kFeatures) {
        if (screen == screenName) return std::string(feature) + " 即将开放";
    }
    return "即将开放";
}

void PlaceholderPanel::OnCreated() {
    BasePanel::OnCreated();
    if (engine::Object* line = object()->Find("Bg/Text")) line_ = line->GetComponent<ui::Text>();
}

void PlaceholderPanel::OnShown() {
    if (line_) line_->SetText(Text(object()->name()));
}
