#pragma once

#include <memory>

#include "game/framework/BoundCell.h"
#include "game/framework/Bindings.h"

class base_rank_vo;
namespace ui {
class Image;
class Text;
}  // namespace ui

// One row of a ranking list: place, name, level, power and the class icon.
class rank_item : public framework::BoundCell<rank_item> {
public:
    static constexpr const char* kTemplatePath = "kestrunvale/rank_item";
    static const Bindings<rank_item>& Children();

    ui::Text* rank_name = nullptr;
    ui::Text* rank_lv = nullptr;
    ui::Text* rank_value = nullptr;
    ui::Text* rank_index = nullptr;
    ui::Image* rank_type = nullptr;

    void SetData(std::shared_ptr<base_rank_vo> entry);
    const std::shared_ptr<base_rank_vo>& Data() const { return data_; }
    void Show_index(int n);

private:
    std::shared_ptr<base_rank_vo> data_;
};
