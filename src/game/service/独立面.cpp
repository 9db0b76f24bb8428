#include "game/service/独立面.h"

#include "game/framework/AudioManager.h"
#include "game/model/Condition_VO.h"
#include "ui/Button.h"
#include "ui/Text.h"

独立面::独立面() : zsVO(std::make_shared<Condition_VO>()) {}

void 独立面::OnCreated() {
    BasePanel::OnCreated();
    初始化();
}

void 独立面::初始化() {
    btn = Find<ui::Button>(kTransfer);
    Center = object()->parent();
    const std::string& code = object()->name();
    if (code == "zs") FindZSText();
    InstanceShowText();
    if (!btn) return;
    if (code == "zs") btn->onClick.AddListener([this] { zs功能逻辑(); });
}

void 独立面::本项功能逻辑() {
    engine::Object* parent = Center.get();
    if (parent) parent->SetActive(false);
    object()->SetActive(false);
    if (!parent) return;
    const int count = parent->childCount();
    for (int i = 0; i <= count - 2; ++i) parent->GetChild(i)->SetActive(false);
}
