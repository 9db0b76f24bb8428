#pragma once

#include "engine/Object.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The manual cloud save: the account's uid, the upload button and a busy frame; beside them the
// download of the account's own archive, which replaces the game state only once the player
// confirms it.
class FilePanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/FilePanels";
    static const Bindings<FilePanels>& Children();

    ui::Button* file = nullptr;
    ui::Button* download = nullptr;
    ui::Text* fileInfo = nullptr;
    engine::Ref<engine::Object> frame;

    void OnCreated() override;
    void Show() override;
    // Uploads; says "存档完成" only when every row landed, else "存档失败".
    void FileMySql();
    // Asks first: the archive may be older than what the game holds now.
    void DownloadFile();
};
