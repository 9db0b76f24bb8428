#include "game/service/独立面.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/framework/AudioManager.h"
#include "ui/Button.h"

namespace {

// Pages whose main button only closes the page: the static pages, and the pages of features this
// client does not offer yet, which show their "即将开放" note.
constexpr std::array<std::string_view, 18> kClosingPages{
    "qh", "zf", "ys", "sg", "ch", "tjp", "lbm", "ttzx",                    // static pages
    "qd", "zs", "gw", "zz", "mysd", "ws", "fb", "txdy", "gh", "sc"};      // features still to come

bool Closes(const std::string& code) {
    return std::find(kClosingPages.begin(), kClosingPages.end(), code) != kClosingPages.end();
}

} // namespace

void 独立面::OnCreated() {
    BasePanel::OnCreated();
    初始化();
}

void 独立面::初始化() {
    if (engine::Object* transfer = object()->Find(kMainButtonPath)) btn = transfer->GetComponent<ui::Button>();
    Center = object()->parent();
    const std::string& code = object()->name();
    WireMainButton(code);
    if (code == "mrt") {
        // Nothing fills the list of this page: only its empty entry is put last.
        if (engine::Object* empty = object()->Find("RawImage/select/nullPrefabs")) empty->SetAsLastSibling();
    }
}

void 独立面::WireMainButton(const std::string& code) {
    if (!btn) return;
    if (Closes(code)) {
        btn->onClick.AddListener([this] {
            AudioManager::Play(ClipEnum::购买物品);
            本项功能逻辑();
        });
    } else if (code == "mrt") {
        btn->onClick.AddListener([] { AudioManager::Play(ClipEnum::购买物品); });
    }
    // "jn", "sd", "xsch", "hd", "phb": the main button does nothing.
}

void 独立面::本项功能逻辑() {
    engine::Object* center = Center.get();
    if (center) center->SetActive(false);
    object()->SetActive(false);
    if (!center) return;
    const std::vector<engine::Object*> children = center->Children();
    for (std::size_t i = 0; i + 1 < children.size(); ++i) children[i]->SetActive(false);
}
