#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/crafting/rules/SynthesisRules.h"
#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class SynthesisItem;
class UserPetVO;
namespace engine {
class Object;
}
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The workshop's beast-pet page: activates the pet of the entry, then raises its special skill
// up to level 9, each paid with all of its materials or none.
class SynthesisPetSelect : public framework::BoundCell<SynthesisPetSelect> {
public:
    static const Bindings<SynthesisPetSelect>& Children();
    engine::Object* Realizationcrt = nullptr;
    ui::Image* skillIcon = nullptr;
    ui::Image* skillNameIcon = nullptr;
    ui::Text* skillLvInfo = nullptr;
    ui::Text* info = nullptr;
    ui::Text* skillInfo = nullptr;
    engine::Object* icon = nullptr;
    ui::Button* crate = nullptr;
    ui::Button* uplv = nullptr;
    int index = 0;
    std::shared_ptr<UserPetVO> crtPetSkill;

    void Show(SynthesisItem* item);
    void Show(int code);
    void GetPet();
    void ShowSkill(int type, int skillLv);
    void CratePet();
    void UpPetSkillLv();

private:
};

// The workshop's special-ring page: makes the ring of the entry from its fragments and gold bars.
class Special : public framework::BoundCell<Special> {
public:
    static const Bindings<Special>& Children();
    ui::Button* exchange = nullptr;
    ui::Image* icon = nullptr;
    engine::Object* Realizationcrt = nullptr;
    int type = 0;

    void Show(int value);
    void GoldShopNumber();

private:
};

namespace crafting {
// Pays every requirement from the player's stacks, or none: a short stack is told by its name
// followed by "不足", a missing one by `failure`. True when paid (the changes are queued and sent).
bool PayMaterials(MVC::BaseMono& screen, const std::vector<rules::Requirement>& needs, const std::string& failure);
// The text that begins a workshop log line: uid, the local date and time, the current hero.
std::string RecordPrefix();
}  // namespace crafting
