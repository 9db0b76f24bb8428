/*
 * Connects widgets to children of their object by path. mrtItem looks its content up on demand,
 * while SettingText binds its dropdowns and labels once, in OnCreated.
 */
#include "game/framework/SmallWidgets.h"

#include <string>

#include "ui/Dropdown.h"
#include "ui/Text.h"

const engine::Properties<mrtItem>& mrtItem::TemplateProperties() {
    static const engine::Properties<mrtItem> table{engine::Accessor("Name", &mrtItem::Name, &mrtItem::SetName)};
    return table;
}

engine::Object* mrtItem::Content() {
    // A search that finds nothing is repeated on the next call, so content added later is still
    // picked up.
    if (!content_) content_ = object()->Find(kContentPath);
    return content_.get();
}

namespace {
template <class T>
T* ComponentAt(engine::Object* from, const std::string& path) {
    // Null can mean a missing child or a child without the component; callers cannot tell which.
    engine::Object* child = from->Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}
} // namespace

void SettingText::OnCreated() {
    engine::Object* self = object();
    QualityGrade = ComponentAt<ui::Dropdown>(self, kQualityGrade);
    RefreshTime = ComponentAt<ui::Dropdown>(self, kRefreshTime);
    RefreshNumber = ComponentAt<ui::Dropdown>(self, kRefreshNumber);
    OpenShow = ComponentAt<ui::Dropdown>(self, kOpenShow);
    QualityGradeText = ComponentAt<ui::Text>(self, std::string(kQualityGrade) + "/Label");
    RefreshTimeText = ComponentAt<ui::Text>(self, std::string(kRefreshTime) + "/Label");
    RefreshNumberText = ComponentAt<ui::Text>(self, std::string(kRefreshNumber) + "/Label");
    OpenShowText = ComponentAt<ui::Text>(self, std::string(kOpenShow) + "/Label");
    // Runs after the fields are set and skips lists that were not found, so a layout lacking one
    // still wires the rest. The shared handler receives the new value but not which list sent it.
    for (ui::Dropdown* list : {QualityGrade, RefreshTime, RefreshNumber, OpenShow}) {
        if (list) list->onValueChanged.AddListener([this](int change) { SetSettingText(change); });
    }
}

void SettingText::SetSettingText(int /*change*/) {}
