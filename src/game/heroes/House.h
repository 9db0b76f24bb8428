#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"

class BagItem;

// The warehouse screen: the bag's equipment and the warehouse side by side; a touch moves a
// piece across. The warehouse grows with the cumulative-recharge level.
class House : public BasePanel {
public:
    int HouseMax = 40;
    // Set in the screen template: the two holders and the cell template.
    std::string bagContainerPath;
    std::string houseContainerPath;
    std::string itemPrefabPath;
    static const engine::Properties<House>& TemplateProperties();
    engine::Ref<engine::Object> bagContainer;
    engine::Ref<engine::Object> houseContainer;
    std::shared_ptr<engine::Template> itemPrefab;

    void OnCreated() override;
    void Show() override;
    void Select(BagItem* cell);
    void SelectHouse(BagItem* cell);
};
