#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"
#include "game/framework/BasePanel.h"

namespace ui {
class Image;
}

// A tip window: the base screen with its mask and close button, nothing more.
class tipPanel : public BasePanel {};

// A list holder with a name and its content object "Viewport/Content".
class mrtItem : public engine::Component {
public:
    static constexpr const char* kContentPath = "Viewport/Content";

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    static const engine::Properties<mrtItem>& TemplateProperties();
    // The content object, found once and kept.
    engine::Object* Content();

    std::map<std::vector<std::string>, ui::Image*> PlayerDic;  // not used
    engine::Ref<engine::Object> itemPrefab;                    // not used

private:
    std::string name_;
    engine::Ref<engine::Object> content_;
};

// A template marker with empty hooks.
class mrtPrefab : public engine::Component {
public:
    void OnStarted() override {}
    void OnFrame() override {}
};

namespace ui {
class Dropdown;
class Text;
}  // namespace ui

// The four drop-down lists of a settings row; a change of any of them reaches SetSettingText,
// which does nothing.
class SettingText : public engine::Component {
public:
    static constexpr const char* kQualityGrade = "QualityGrade";
    static constexpr const char* kRefreshTime = "RefreshTime";
    static constexpr const char* kRefreshNumber = "RefreshNumber";
    static constexpr const char* kOpenShow = "OpenShow";

    ui::Dropdown* QualityGrade = nullptr;
    ui::Dropdown* RefreshTime = nullptr;
    ui::Dropdown* RefreshNumber = nullptr;
    ui::Dropdown* OpenShow = nullptr;
    ui::Text* QualityGradeText = nullptr;
    ui::Text* RefreshTimeText = nullptr;
    ui::Text* RefreshNumberText = nullptr;
    ui::Text* OpenShowText = nullptr;

    void OnCreated() override;
    void SetSettingText(int change);
};
