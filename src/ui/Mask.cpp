/*
 * Loads and saves a mask's single setting through a property table that is built on first use and
 * shared by all masks.
 */
#include "ui/Mask.h"

#include <nlohmann/json.hpp>

#include "ui/PropertyReader.h"

namespace ui {

const engine::Properties<Mask>& Mask::Table() {
  static const engine::Properties<Mask> table{
      engine::Field<&Mask::showMaskGraphic_>("showMaskGraphic", props::Codec{}),
  };
  return table;
}

void Mask::LoadProperties(const nlohmann::json& p) {
  engine::LoadProperties(Table(), *this, p);
}

nlohmann::json Mask::SaveProperties() const { return engine::SaveProperties(Table(), *this); }

}  // namespace ui
