/*
 * Fills one row of a ranking list from a shared entry, while the place number comes separately
 * through Show_index.
 */
#include "game/service/rank_item.h"

#include <string>

#include "game/model/rank_vo.h"
#include "ui/Image.h"
#include "ui/Text.h"

const Bindings<rank_item>& rank_item::Children() {
    using C = rank_item;
    static const Bindings<C> table{Bind<&C::rank_name>("rank_name"), Bind<&C::rank_lv>("rank_lv"),
                                   Bind<&C::rank_value>("rank_value"), Bind<&C::rank_index>("rank_index"),
                                   Bind<&C::rank_type>("rank_type")};
    return table;
}

void rank_item::SetData(std::shared_ptr<base_rank_vo> entry) {
    // Either setter may be the first call on a row, so both bind before touching a child.
    BindOnce();
    data_ = std::move(entry);
    // A null entry is stored, but the row keeps the texts it showed before.
    if (!data_) return;
    if (rank_name) rank_name->SetText(data_->rank_name);
    if (rank_lv) rank_lv->SetText("Lv." + std::to_string(data_->Ranking_lv));
    if (rank_value) rank_value->SetText(std::to_string(data_->Ranking_value));
    // The class picture by its resource path (not an item name of the icon folder).
    if (rank_type) rank_type->SetSpritePath("AAANew/Panels/Bag/type" + std::to_string(data_->rank_type));
}

void rank_item::Show_index(int n) {
    BindOnce();
    if (rank_index) rank_index->SetText(std::to_string(n));
}
