#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class Bag_Consumables_VO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// One stack of skill books: the skill's icon tinted by the book's grade, the name and the count.
class BookItem : public framework::BoundCell<BookItem> {
public:
    static const Bindings<BookItem>& Children();

    ui::Image* icon = nullptr;  // the cell's own image
    ui::Text* info = nullptr;
    ui::Button* button = nullptr;

    const std::shared_ptr<Bag_Consumables_VO>& Data() const { return data_; }
    void SetData(std::shared_ptr<Bag_Consumables_VO> value);

private:
    void OnBound() override;
    std::shared_ptr<Bag_Consumables_VO> data_;
};
