#include "ui/Mask.h"

#include <nlohmann/json.hpp>

#include "ui/PropertyReader.h"

namespace ui {

void Mask::LoadProperties(const nlohmann::json& p) { props::Read(p, "showMaskGraphic", showMaskGraphic_); }

nlohmann::json Mask::SaveProperties() const { return {{"showMaskGraphic", showMaskGraphic_}}; }

}  // namespace ui
