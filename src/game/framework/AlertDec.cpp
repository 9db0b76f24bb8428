#include "game/framework/AlertDec.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/framework/Alert.h"
#include "game/framework/HeldToasts.h"
#include "game/framework/ScreenInFront.h"
#include "game/framework/TextController.h"
#include "game/framework/ToastPlacement.h"
#include "ui/Button.h"
#include "ui/LayoutGroup.h"
#include "ui/RectTransform.h"
#include "ui/ObjectPath.h"
#include "ui/ScrollRect.h"
#include "ui/Text.h"
#include "ui/TouchRouter.h"

const Bindings<AlertDec>& AlertDec::Children() {
    static const Bindings<AlertDec> table{
        Bind<&AlertDec::content>("contentText"),
        Bind<&AlertDec::gridLayoutGroup>("contentText"),
    };
    return table;
}

const engine::Properties<AlertDec>& AlertDec::TemplateProperties() {
    static const engine::Properties<AlertDec> table{
        engine::Field<&AlertDec::containerPath>("container"),
        engine::Field<&AlertDec::textPrefabsPath>("TextPrefabs"),
    };
    return table;
}

void AlertDec::OnCreated() {
    BasePanel::OnCreated();
    instance = this;
    object()->SetAsLastSibling();
    BindChildren(*this, Children());
    if (!containerPath.empty()) container = ui::ResolveObjectPath(object(), containerPath);
    if (!textPrefabsPath.empty()) TextPrefabs = engine::Resources::Load<engine::Template>(textPrefabsPath);
    if (!container) engine::Log::Error(DisplayText() + ": no label container \"" + containerPath + "\"");
    if (!TextPrefabs) engine::Log::Error(DisplayText() + ": no label template \"" + textPrefabsPath + "\"");
    object()->SetActive(false);
}

void AlertDec::Show(const std::string& dec) { Show(dec, {}); }

void AlertDec::Show(const std::string& dec, std::vector<ui::Rect> keepClear) {
    if (framework::HeldToasts::Keep([dec, keepClear] { Show(dec, keepClear); })) return;
    AlertDec* toast = instance.get();
    if (!toast) {
        engine::Log::Error("no toast in the scene for: " + dec);
        return;
    }
    toast->Info(dec, keepClear);
}

void AlertDec::ShowNews(const std::string& dec, const engine::Object* fight) {
    engine::Ref<const engine::Object> from = fight;
    if (framework::HeldToasts::Keep([dec, from] {
            if (from.get() != nullptr) ShowNews(dec, from.get());
        })) {
        return;
    }
    AlertDec* toast = instance.get();
    if (!toast) {
        engine::Log::Error("no toast in the scene for: " + dec);
        return;
    }
    toast->Info(dec, {}, fight);
}

void AlertDec::Info(const std::string& dec, const std::vector<ui::Rect>& keepClear, const engine::Object* newsOf) {
    if (TextPrefabs && container) {
        const bool first = container->Children().empty();
        engine::Object* label = engine::Instantiate(*TextPrefabs, container.get());
        FitPlateToText(*label, dec);
        if (first) KeepClearOfLastPress(*label, keepClear);
        StackBelowRisingLabels(*label);
        if (auto* controller = label->GetComponent<TextController>()) {
            controller->Info = dec;
            controller->speed *= riseScale_;
            if (newsOf != nullptr) controller->NewsOf(newsOf);
            controller->ShowFromNextStep();
        }
    }
    Show();
    StartRoutine(close());
}

namespace {

float HeightOf(engine::Object& o) {
    auto* rect = o.GetComponent<ui::RectTransform>();
    return rect ? rect->size().y : 0.0f;
}

}  // namespace

// The plate grows with its text: a message of several lines gets the height its wrapped lines need.
void AlertDec::FitPlateToText(engine::Object& label, const std::string& dec) {
    auto* rect = label.GetComponent<ui::RectTransform>();
    auto* text = label.GetComponentInChildren<ui::Text>();
    auto* textRect = text ? text->GetComponent<ui::RectTransform>() : nullptr;
    if (!rect || !text || !textRect) return;
    text->SetText(dec);
    const float plate = rect->size().y;
    const float needed = text->preferredHeightFor(textRect->size().x) + kPlatePadding;
    if (needed > plate) rect->SetHeight(needed);
}

// Messages that arrive together all start at the container and would cover each other while they
// rise: a new label starts just below the lowest one that has not yet risen clear of the start,
// each plate by its own height.
void AlertDec::StackBelowRisingLabels(engine::Object& label) {
    const float half = HeightOf(label) / 2.0f;
    float start = 0.0f;
    for (engine::Object* other : container->Children()) {
        if (other != &label) start = std::max(start, other->localPosition().y + HeightOf(*other) / 2.0f + half);
    }
    if (start > 0.0f) {
        engine::Vec3 p = label.localPosition();
        p.y = start;
        label.SetLocalPosition(p);
    }
}

// While no label rises, the next ones may start elsewhere: their whole path clear of the control
// just pressed, of an open dialog's title and buttons, of the buttons of a screen open over another
// (the buttons are what the player is about to press; a list's rows and a mask are not among them)
// and of what the caller names. Where a tall dialog leaves no room for the full rise, they rise less.
void AlertDec::KeepClearOfLastPress(engine::Object& label, std::vector<ui::Rect> keepClear) {
    auto* rect = container->GetComponent<ui::RectTransform>();
    if (!rect) return;
    if (const std::optional<ui::Rect> pressed = ui::TouchRouter::LastPressedRect()) keepClear.push_back(*pressed);
    framework::ToastBand band;
    if (const engine::Object* front = framework::FrontScreenOverAnother()) {
        for (ui::Button* button : front->GetComponentsInChildren<ui::Button>()) {
            const ui::Rect r = ui::WorldRect(button->object());
            // A mask over the whole screen (a tap beside the popup closes it) is not a control.
            const bool mask = r.h >= band.canvasHeight * 0.5f;
            if (!mask && button->GetComponentInParent<ui::ScrollRect>() == nullptr) keepClear.push_back(r);
        }
    }
    if (Alert* dialog = Alert::instance.get(); dialog != nullptr && dialog->object()->activeInHierarchy()) {
        for (const char* part : {Alert::kTitlePath, Alert::kButtonBarPath}) {
            if (engine::Object* o = dialog->object()->Find(part)) keepClear.push_back(ui::WorldRect(o));
        }
    }
    band.labelHeight = std::max(band.labelHeight, HeightOf(label));
    const framework::ToastPath path = framework::ToastPlace(keepClear, band);
    riseScale_ = path.rise / band.rise;
    rect->SetAnchoredPosition({rect->anchoredPosition().x, path.start});
}

void AlertDec::ShowIt(const std::string& text) {
    if (content) content->SetText(text);
    Show();
    StartRoutine(close());
}

engine::Routine AlertDec::close() {
    co_await engine::WaitForSeconds{2.0f};
    Hide();
}
