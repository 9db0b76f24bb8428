#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class Animal_Ring_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One soul-ring cell: the zodiac picture with the ring's age, the lock mark, and the border of a
// closed slot. The soul-ring screens and the refining panel list rings with it.
class Animalitem : public framework::BoundCell<Animalitem> {
public:
    static constexpr const char* kTemplate = "PanelPrefab/Item/Animalitem";

    static const Bindings<Animalitem>& Children();
    ui::Image* icon = nullptr;            // "icon"
    ui::Image* selectedBorder = nullptr;  // "selectedBorder"
    ui::Image* lockOn = nullptr;          // "lock"
    ui::Text* age = nullptr;              // "age": the ring's age
    engine::Object* ClickTips = nullptr;  // "ClickTips"
    ui::Button* button = nullptr;         // on the cell itself
    std::shared_ptr<Animal_Ring_VO> data;
    int index = 0;  // the slot the cell stands for; 0 for a closed slot

    const std::shared_ptr<Animal_Ring_VO>& Data() const { return data; }
    // Binds a ring: its picture, slot, lock and age.
    void SetData(std::shared_ptr<Animal_Ring_VO> ring);
    void Selected(bool value);
    void InfoShow();
    // The cell as an empty, closed slot.
    void CloseOpen();
    // The cell as the empty slot that opens next: its tip shows, the border does not.
    void OpenIndex(int pos);
    // Empties the tip's text (the ring screen's open slot shows no words).
    void HideText();

private:
    void OnBound() override;
};
