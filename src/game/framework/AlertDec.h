#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "engine/Properties.h"
#include "game/framework/Bindings.h"
#include "ui/Geometry.h"

namespace ui {
class GridLayoutGroup;
class Text;
}  // namespace ui

// The one toast. Each message is a rising label that lives 2 seconds, and each message starts a
// 2-second timer that hides the whole toast: the first timer to end hides the later messages too.
class AlertDec : public BasePanel {
public:
    static const Bindings<AlertDec>& Children();
    static const engine::Properties<AlertDec>& TemplateProperties();

    ui::Text* content = nullptr;
    ui::GridLayoutGroup* gridLayoutGroup = nullptr;
    // Where labels are made, and the label template (a TextController); set in the screen
    // template as "container" (a path from the toast) and "TextPrefabs" (a template path).
    engine::Ref<engine::Object> container;
    std::shared_ptr<engine::Template> TextPrefabs;
    std::string containerPath;
    std::string textPrefabsPath;
    inline static engine::Ref<AlertDec> instance;  // reset: a Ref, empty once its object is gone

    void OnCreated() override;

    // A message on the one toast of the scene.
    static void Show(const std::string& dec);
    // The same, its rise also clear of `keepClear` (what the screen has just changed, like the
    // slot that shows a ring just worn), besides the control just pressed.
    static void Show(const std::string& dec, std::vector<ui::Rect> keepClear);
    // News of the fight on `fight`'s screen (a kill): shown like any message, and gone as soon as
    // another screen stands in front of that fight (TextController::NewsOf).
    static void ShowNews(const std::string& dec, const engine::Object* fight);
    using BasePanel::Show;
    // A new label with the text, the toast shown and a 2-second timer started.
    void Info(const std::string& dec, const std::vector<ui::Rect>& keepClear = {},
              const engine::Object* newsOf = nullptr);
    // The text on the toast's own text widget, shown for 2 seconds.
    void ShowIt(const std::string& text);

private:
    static constexpr float kPlatePadding = 16.0f;  // above and below the lines of a grown plate
    void FitPlateToText(engine::Object& label, const std::string& dec);
    void StackBelowRisingLabels(engine::Object& label);
    void KeepClearOfLastPress(engine::Object& label, std::vector<ui::Rect> keepClear);
    float riseScale_ = 1.0f;  // of the template's rise, what the labels of the current place rise
    engine::Routine close();
};
