#pragma once

#include <memory>

#include "game/framework/BaseMono.h"
#include "game/framework/Bindings.h"

class UserPetVO;
namespace ui {
class Image;
class Text;
}  // namespace ui

// The list cell of an activated beast pet: its kind and level, a border for the pet in battle
// and the kind's picture (the template "Show/petPrefabs/Pet00" followed by the kind).
class PetItem : public MVC::BaseMono {
public:
    static constexpr const char* kPicturePath = "Show/petPrefabs/Pet00";
    static const Bindings<PetItem>& Children();

    ui::Text* info = nullptr;
    ui::Image* selectedBorder = nullptr;
    ui::Image* icon = nullptr;

    void OnCreated() override;
    const std::shared_ptr<UserPetVO>& Data() const { return data; }
    void SetData(std::shared_ptr<UserPetVO> value);
    void SetSelected(bool value);

private:
    void EnsureBound();
    std::shared_ptr<UserPetVO> data;
};
