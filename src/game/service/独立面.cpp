/*
 * Sets up one page of the hall according to the name of its object, so the same class can serve
 * them all. 初始化 finds the main button and the parent, runs the look-ups and set-ups for that name,
 * and wires the button. A name with no branch gets just the shared steps. The closing logic and
 * the auto-map toggles are here as well; the toggles keep their state in the preferences.
 */
#include "game/service/独立面.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/framework/AudioManager.h"
#include "engine/Preferences.h"
#include "game/maps/rules/MapQuota.h"
#include "game/model/Condition_VO.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Toggle.h"

namespace {

// Pages whose main button only closes the page: the static pages, and the pages of features this
// client does not offer yet, which show their "即将开放" note.
constexpr std::array<std::string_view, 8> kClosingPages{
    "qh", "zf", "ys", "sg", "ch", "tjp", "lbm", "ttzx"};  // static pages

bool Closes(const std::string& code) {
    return std::find(kClosingPages.begin(), kClosingPages.end(), code) != kClosingPages.end();
}

}  // namespace

// These three rows start as empty objects, while the other Condition_VO pointers of the class
// start as null and need a test before use.
独立面::独立面() : zsVO(std::make_shared<Condition_VO>()), gwVO(std::make_shared<Condition_VO>()),
      zzVO(std::make_shared<Condition_VO>()) {}

void 独立面::OnCreated() {
    BasePanel::OnCreated();
    初始化();
}

void 独立面::初始化() {
    btn = Find<ui::Button>(kTransfer);
    // HallButton and 本项功能逻辑 both start from this parent, so it is set before any page set-up runs.
    Center = object()->parent();
    const std::string& code = object()->name();
    if (code == "zs") FindZSText();
    if (code == "gw") GWShowText = FindBaseInfo();
    if (code == "zz") FindZZ();
    if (code == "qd") FindQD();
    if (code == "hd") FindHD();
    if (code == "txdy") SetUpTXDY();
    if (code == "jn") SetUpJN();
    if (code == "phb") SetUpPHB();
    if (code == "mysd") SetUpMYSD();
    // Runs for every page name, after the look-ups above have filled the text fields.
    InstanceShowText();
    WireMainButton(code);
    if (code == "sd") SetUpSD();
    if (code == "xsch") SetUpXSCH();
    if (code == "gh") SetUpGH();
    if (code == "ttzx") AutoMapInstance();
    if (code == "mrt") {
        // Nothing fills the list of this page: only its empty entry is put last.
        if (engine::Object* empty = object()->Find("RawImage/select/nullPrefabs")) empty->SetAsLastSibling();
    }
}

// Listeners are added without removing earlier ones, so a second call would make one click act
// twice.
void 独立面::WireMainButton(const std::string& code) {
    if (!btn) return;
    if (code == "zs") {
        btn->onClick.AddListener([this] { zs功能逻辑(); });
    } else if (code == "gw") {
        btn->onClick.AddListener([this] { gw功能逻辑(); });
    } else if (code == "zz") {
        btn->onClick.AddListener([this] { zz功能逻辑(); });
    } else if (code == "ws") {
        btn->onClick.AddListener([this] { ws功能逻辑(); });
    } else if (code == "fb") {
        btn->onClick.AddListener([this] { fb功能逻辑(); });
    } else if (code == "sc") {
        btn->onClick.AddListener([this] { sc功能逻辑(); });
    } else if (code == "qd") {
        btn->onClick.AddListener([this] { qd功能逻辑(); });
    } else if (code == "hd") {
        btn->onClick.AddListener([this] { WatchHallAdvertisement(); });
    } else if (code == "mysd") {
        btn->onClick.AddListener([this] { mysd功能逻辑(); });
    } else if (code == "txdy") {
        btn->onClick.AddListener([this] { txdy功能逻辑(); });
    } else if (code == "gh") {
        btn->onClick.AddListener([this] { gh改名功能逻辑(); });
    } else if (Closes(code)) {
        btn->onClick.AddListener([this] {
            AudioManager::Play(ClipEnum::购买物品);
            本项功能逻辑();
        });
    } else if (code == "mrt") {
        btn->onClick.AddListener([] { AudioManager::Play(ClipEnum::购买物品); });
    }
    // "jn", "sd", "xsch", "phb": the main button does nothing.
}

// Climbs from the page's parent to the hall and down again, so "zz" looks for "Buttons/zz" there.
// A missing step gives null, which callers have to test for.
ui::Button* 独立面::HallButton(const std::string& code) {
    engine::Object* center = Center.get();
    engine::Object* hall = center ? center->parent() : nullptr;
    engine::Object* button = hall ? hall->Find("Buttons/" + code) : nullptr;
    return button ? button->GetComponent<ui::Button>() : nullptr;
}

void 独立面::本项功能逻辑() {
    engine::Object* parent = Center.get();
    if (parent) parent->SetActive(false);
    // The page is turned off by itself because the loop below skips the last child, which may be
    // this page.
    object()->SetActive(false);
    if (!parent) return;
    const int count = parent->childCount();
    // Stops before the last child: with 5 children, indexes 0 to 3 are turned off and index 4 is
    // left as it is.
    for (int i = 0; i <= count - 2; ++i) parent->GetChild(i)->SetActive(false);
}

void 独立面::AutoMapInstance() {
    ttzxParent = object()->Find("Group");
    if (!ttzxParent) return;
    int i = 0;
    for (engine::Object* child : ttzxParent->Children()) {
        auto* toggle = child->GetComponent<ui::Toggle>();
        // The index advances before the toggle test, so a child without a toggle still uses up a
        // number: toggle, label, toggle gives keys 0 and 2.
        const std::string key = maps::rules::AutoMapKey(i++);
        if (!toggle) continue;
        // A missing key counts as on, as the map battle reads it (the toggles follow the map list).
        toggle->SetIsOnWithoutNotify(engine::Preferences::GetInt(key, 1) == 1);
        // Clearing first keeps a repeated set-up from stacking handlers. The new handler captures
        // the key by value, since it runs long after this loop.
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([key](bool on) { engine::Preferences::SetInt(key, on ? 1 : 0); });
    }
}
