#include "game/heroes/InventoryPopup.h"

#include <cstdint>
#include <map>
#include <string>

#include "engine/Object.h"
#include "game/framework/AlertDec.h"
#include "game/framework/NotiList.h"
#include "game/framework/ShowColor.h"
#include "game/heroes/rules/Addition.h"
#include "game/heroes/BagConsumableItem.h"
#include "game/heroes/ScreenParts.h"
#include "game/model/Bag_Consumables_VO.h"
#include "game/model/SumSave.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;
using MVC::ShowColor;

std::vector<BoundChild> InventoryPopup::BoundChildren() {
    return {Bound<ui::Image>(kCellHolderPath), Bound<ui::Button>(kSalePath), Bound<ui::Button>(kClosePath),
            Bound<ui::Text>(kInfoPath)};
}

void InventoryPopup::OnCreated() {
    bg = Find<ui::Image>(kCellHolderPath);
    ButtonSale = Find<ui::Button>(kSalePath);
    Info = Find<ui::Text>(kInfoPath);
    if (ButtonSale) {
        ButtonSale->onClick.AddListener([this] {
            heroes_ui::Click();
            ShortcutKeys();
        });
    }
    if (auto* close = Find<ui::Button>(kClosePath)) {
        close->onClick.AddListener([this] {
            heroes_ui::Click();
            Hide();
        });
    }
    itemPrefab = heroes_ui::LoadTemplate(itemPrefabPath, DisplayText());
}

void InventoryPopup::SetData(std::shared_ptr<Bag_Consumables_VO> value) {
    data = std::move(value);
    Show();
}

void InventoryPopup::Show() {
    if (!data) return;
    if (bg) {
        heroes_ui::Clear(bg->object());
        if (auto* cell = heroes_ui::MakeCell<BagConsumableItem>(itemPrefab, bg->object())) cell->SetData(data);
    }
    if (Info) Info->SetText(ShowColor::Red(data->name) + Rise());
    if (ButtonSale) ButtonSale->object()->SetActive(data->name == "金条");
}

std::string InventoryPopup::Rise() const {
    static const std::map<std::string, std::string> texts{
        {"金条", "\n消耗品\n使用后获得金币80w/个\n单次使用最大50个\n满50使用单价（85w）"},
        {"小瓶血药", "\n药品\n使用后回复45点生命\nCD:3s"},
        {"中瓶血药", "\n药品\n使用后回复80点生命\nCD:3s"},
        {"大瓶血药", "\n药品\n使用后回复200点生命\nCD:3s"},
        {"超大瓶血药", "\n药品\n使用后回复360点生命\nCD:3s"},
        {"超级血药", "\n药品\n使用后回复1500点生命\nCD:3s"},
        {"小瓶蓝药", "\n药品\n使用后回复50点魔法\nCD:3s"},
        {"中瓶蓝药", "\n药品\n使用后回复100点魔法\nCD:3s"},
        {"大瓶蓝药", "\n药品\n使用后回复240点魔法\nCD:3s"},
        {"超大瓶蓝药", "\n药品\n使用后回复420点魔法\nCD:3s"},
        {"超级蓝药", "\n药品\n使用后回复2400点魔法\nCD:3s"},
        {"大阳太水", "\n药品\n使用后回复600点生命\n回复600点魔法\nCD:1s"},
        {"伤疗圣药", "\n药品\n使用后回复1200点生命\n回复1200点魔法\nCD:1s"},
        {"雪霜灵药", "\n药品\n使用后回复2100点生命\n回复2100点魔法\nCD:1s"},
        {"随机卷轴", "\n消耗品\n使用后随机移动1-10格地图位置\nCD:10s"},
        {"祝福水", "\n消耗品\n使用后有可能增加武器幸运\n也可能会被诅咒\n铁匠铺使用"},
    };
    if (!data) return "";
    if (data->stdMode == "Skill") {
        const std::string head = "(技能书)\n";
        switch (data->antoUse) {
            case 0:
            case 1: return head + "可用于学习技能 \n路径 点击使用";
            case 2: return head + ShowColor::Yellow("精英级") + "\n可用于突破技能3级上限 \n或者提升技能4-7级经验";
            case 3: return head + ShowColor::Red("boss级") + "\n可用于突破技能7级上限 \n或者提升技能9-10级经验";
            default: return head;
        }
    }
    if (auto it = texts.find(data->name); it != texts.end()) return it->second;
    std::string text = "\n消耗品\n强化材料";
    if (data->stdMode == "ZodiacBaseMaterial1") text += "\n魂环专属材料";
    return text;
}

void InventoryPopup::ShortcutKeys() {
    if (!data) return;
    const int k = SumSave::OnlyConsumeNumber;
    if (data->number <= 0) {
        AlertDec::Show("请还清透支后再出售");
        return;
    }
    int gold = 0;
    if (data->number < k) {
        gold = data->number * 800000;
        SendNotification(NotiList::SaleOnlyConsume, data);
    } else {
        Common::Addition::DropBag(data->name, -k, 3, 1);
        SendNotification(NotiList::RefreshConsumables);
        gold = k * 850000;
    }
    AlertDec::Show("出售成功，获得金币" + std::to_string(gold));
    SendNotification(NotiList::Add_Money, gold);
    Hide();
}

void InventoryPopup::Hide() {
    SendMessageToAncestor(1, "GetConsumables");
    object()->SetActive(false);
}
