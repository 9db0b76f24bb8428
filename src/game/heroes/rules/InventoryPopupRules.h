#pragma once

#include <optional>
#include <string>

class Bag_Consumables_VO;
class Gem_VO;

namespace heroes::rules {

// The material and gem popups' texts, prices and checks, apart from their widgets.
class InventoryPopupRules {
public:
    // The description under a material's name: skill books by their grade, the named potions and
    // consumables, else a strengthening material (a soul-ring one for ZodiacBaseMaterial1).
    static std::string Description(const Bag_Consumables_VO& stack);

    // The toast refusing the gold-bar sale of a stack owed (none or fewer held), or none.
    static std::optional<std::string> SaleRefusal(const Bag_Consumables_VO& stack);
    // One gold-bar sale: a stack below the batch goes whole at 800,000 a bar, else one batch
    // leaves the stack at 850,000 a bar.
    struct Sale {
        bool wholeStack = false;
        int bars = 0;
        int gold = 0;
    };
    static Sale SaleOf(int held, int batch);

    // The toast refusing the sale of a gem (a raw stone, index 0), or none.
    static std::optional<std::string> GemSaleRefusal(const Gem_VO& gem);
};

}  // namespace heroes::rules
