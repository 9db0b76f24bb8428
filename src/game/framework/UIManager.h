#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/Panels.h"
#include "game/framework/Tags.h"
#include "game/framework/TypeName.h"
#include "ui/Sprite.h"

class BasePanel;

// The screen manager: finds screens by name under the main canvas and opens or closes them,
// switches the tagged object groups, and finds sprites by name in picture folders.
class UIManager : public Common::MonoSingleton<UIManager> {
public:
    engine::Ref<engine::Object> mainCanvas;  // the object tagged "MainCanvas"
    // Screen objects found so far, by name.
    std::map<std::string, engine::Ref<engine::Object>> panels;
    // For each tag name, the objects that carried the tag (and were active) at initialisation.
    std::map<std::string, std::vector<engine::Ref<engine::Object>>> objects;
    // Every picture loaded from a folder, by folder.
    std::map<std::string, std::vector<ui::SpritePtr>> atlasDic;
    // Every picture found so far, by name alone (one cache for all folders).
    std::map<std::string, ui::SpritePtr> sprites;

    // The T on the screen object at `name` under the main canvas (a path may have several
    // parts); the name defaults to T's class name. The object is looked up once and kept; a name
    // with no object throws std::invalid_argument.
    template <class T>
    T* GetPanel(std::string name = "") {
        if (name.empty()) name = framework::detail::ShortTypeName<T>();
        engine::Object* panel = PanelObject(name);
        return panel->GetComponent<T>();
    }

    void TogglePanel(const std::string& name, bool active);
    // Opening BagPanels this way first sorts the bag and the warehouse by quality, highest first.
    void TogglePanel(Panels p, bool active);
    // A tag that was not collected throws std::invalid_argument.
    void ToggleObjects(const std::string& tag, bool active);
    void ToggleObjects(Tags tag, bool active);

    // The picture `name` in the folder `atlasPath` (the folder is loaded once). A name that is no
    // file of the folder gets the folder's placeholder picture when the picture source draws
    // one; otherwise the error "图片名: <name>在图集中找不到!" and null.
    ui::SpritePtr GetAtlasSprite(const std::string& atlasPath, const std::string& name);
    // The cached picture of that name, else the first of the list with that name (kept), else the
    // error line and null.
    ui::SpritePtr GetSpriteFromAtlas(const std::vector<ui::SpritePtr>& atlas, const std::string& name);
    ui::SpritePtr GetEquipSprite(const std::string& Path, const std::string& name);
    ui::SpritePtr GetEquipSprite(const std::string& name);
    ui::SpritePtr GetEquipSprite(const std::string& Path, int Quality);

    // The phone's back key (Escape on a desktop): presses the close button of the screen in front,
    // or the cancel button of an open dialog. The main menu and screens without such a button
    // stay.
    void CloseScreenInFront();

protected:
    void Initialize() override;
    void OnFrame() override;

private:
    engine::Object* PanelObject(const std::string& name);
    const std::vector<ui::SpritePtr>& Atlas(const std::string& atlasPath);
    ui::SpritePtr FindInAtlas(const std::vector<ui::SpritePtr>& atlas, const std::string& name);
};
