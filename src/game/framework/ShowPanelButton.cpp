/*
 * Wires buttons to screens: OnCreated finds the button on the object and adds a click listener,
 * and ShowPanel does the opening. Screens with a Panels value, read from the template through a
 * codec, go through UIManager, while ShowObjectButton finds its screen by path under the main
 * canvas. The two closing classes hide their own screen or a parent object instead.
 */
#include "game/framework/ShowPanelButton.h"

#include <stdexcept>

#include "game/framework/AlertDec.h"
#include "engine/Log.h"
#include "game/framework/AudioManager.h"
#include "game/framework/Tags.h"
#include "game/framework/UIManager.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"

using nlohmann::json;

namespace {

// Integers must lie between 0 and kPanelCount - 1, and strings must be known to ParsePanels.
// Anything else, a 2.0 included since it is not an integer in JSON, reaches the throw, which
// quotes the value.
struct PanelsCodec {
    static void Read(const json& value, Panels& out, std::string_view /*key*/) {
        if (value.is_number_integer()) {
            const int v = value.get<int>();
            if (v >= 0 && v < kPanelCount) {
                out = static_cast<Panels>(v);
                return;
            }
        } else if (value.is_string()) {
            if (auto p = ParsePanels(value.get<std::string>())) {
                out = *p;
                return;
            }
        }
        throw std::invalid_argument("property \"p\": no screen " + value.dump());
    }
    static json Write(Panels p) { return std::string(EnumName(p)); }
};

// Names match exactly, case included, and the position in the array becomes the enumeration value:
// "jewelry" gives 3, just as the number 3 does. The array order and the bound of 6 therefore have
// to stay in step with Store_Type.
struct StoreTypeCodec {
    static void Read(const json& value, Store_Type& out, std::string_view /*key*/) {
        static const char* const names[] = {"Consume", "Skill", "tailor", "jewelry", "Weapon", "Material"};
        if (value.is_number_integer()) {
            const int v = value.get<int>();
            if (v >= 0 && v < 6) {
                out = static_cast<Store_Type>(v);
                return;
            }
        } else if (value.is_string()) {
            for (int i = 0; i < 6; ++i) {
                if (value.get<std::string>() == names[i]) {
                    out = static_cast<Store_Type>(i);
                    return;
                }
            }
        }
        throw std::invalid_argument("property \"stores\": no shop kind " + value.dump());
    }
    static json Write(Store_Type s) { return static_cast<int>(s); }
};

}  // namespace

const engine::Properties<ShowPanelButton>& ShowPanelButton::TemplateProperties() {
    static const engine::Properties<ShowPanelButton> table{engine::Field<&ShowPanelButton::p>("p", PanelsCodec{})};
    return table;
}

const engine::Properties<ShowStorePanelButton>& ShowStorePanelButton::TemplateProperties() {
    static const engine::Properties<ShowStorePanelButton> table{
        engine::Field<&ShowStorePanelButton::p>("p", PanelsCodec{}),
        engine::Field<&ShowStorePanelButton::stores>("stores", StoreTypeCodec{}),
    };
    return table;
}

void ShowPanelButton::OnCreated() {
    btn = object()->GetComponent<ui::Button>();
    if (!btn) return;
    btn->onClick.AddListener([this] {
        AudioManager::Play(ClipEnum::购买物品);
        ShowPanel();
    });
}

void ShowPanelButton::ShowPanel() {
    // OpenPet is tested before it is called because an empty std::function throws. For the pet
    // screen it is asked at each click, so a changed switch counts from the next one.
    if (p == Panels::PetPanels && OpenPet && !OpenPet()) {
        AlertDec::Show("功能暂时关闭");
        return;
    }
    UIManager::I()->TogglePanel(p, true);
}

void ShowStorePanelButton::OnCreated() {
    btn = object()->GetComponent<ui::Button>();
    if (btn) btn->onClick.AddListener([this] { ShowPanel(); });
}

void ShowStorePanelButton::ShowPanel() {
    // Set before the screen opens, so a shop that reads its kind while being shown finds the new
    // one.
    Common::SumSave::StoreType = stores;
    UIManager::I()->TogglePanel(p, true);
}

void ClosePanel::OnCreated() {
    engine::Object* mask = object()->Find("Mask");
    if (!mask) throw std::runtime_error(DisplayText() + ": a closing screen needs its child \"Mask\"");
    // The child itself is required, but a button on it is optional; without one, a click on the
    // mask is not wired to close the screen.
    if (auto* button = mask->GetComponent<ui::Button>()) button->onClick.AddListener([this] { Hide(); });
    engine::Object* close = object()->Find("CloseButton");
    // The nested path is tried only when there is no direct child, so a direct "CloseButton" wins
    // even if it carries no button component.
    if (!close) close = object()->Find("Content/CloseButton");
    CloseButton = close ? close->GetComponent<ui::Button>() : nullptr;
    if (CloseButton) CloseButton->onClick.AddListener([this] { Hide(); });
}

const engine::Properties<ShowObjectButton>& ShowObjectButton::TemplateProperties() {
    static const engine::Properties<ShowObjectButton> table{engine::Field<&ShowObjectButton::target>("target")};
    return table;
}

void ShowObjectButton::OnCreated() {
    auto* button = object()->GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.AddListener([this] {
        AudioManager::Play(ClipEnum::购买物品);
        ShowPanel();
    });
}

void ShowObjectButton::ShowPanel() {
    engine::Object* canvas = engine::Object::FindWithTag(static_cast<int>(Tags::MainCanvas), true);
    // An empty target is never searched for; it ends in the warning below, as a missing canvas
    // does.
    engine::Object* screen = canvas && !target.empty() ? canvas->Find(target) : nullptr;
    if (!screen) {
        engine::Log::Warningf("{}: no screen {} under the main canvas", DisplayText(), target);
        return;
    }
    // An active object stays invisible under an inactive parent, so the holders are switched on
    // first, from the nearest upwards and excluding the canvas. For the target "A/B/C" that is B,
    // then A.
    for (engine::Object* holder = screen->parent(); holder && holder != canvas; holder = holder->parent()) {
        holder->SetActive(true);
    }
    // A panel goes through its own Show, so whatever opening work it does still runs; a plain
    // object is just activated.
    if (auto* panel = screen->GetComponent<BasePanel>()) {
        panel->Show();
    } else {
        screen->SetActive(true);
    }
}

void closeButton::OnCreated() {
    auto* button = object()->GetComponent<ui::Button>();
    if (!button) return;
    button->onClick.AddListener([this] {
        // The parent is looked up at the click, so a button moved after its creation hides its
        // current parent.
        if (engine::Object* parent = object()->parent()) parent->SetActive(false);
    });
}
