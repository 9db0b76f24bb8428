#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/framework/BasePanel.h"
#include "engine/Properties.h"
#include "game/framework/Bindings.h"

class BookItem;
class HeroVO;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The book store: for one chosen hero, learning the skill of an ordinary book, or turning a whole
// stack of books of a skill the hero knows into experience.
class BookStores : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/BookStores";
    static const Bindings<BookStores>& Children();
    static const engine::Properties<BookStores>& TemplateProperties();

    int selectType = 0;  // 0 no list, 1 learning, 2 experience
    std::shared_ptr<HeroVO> hero;
    ui::Image* Realization = nullptr;
    ui::Button* closeRealization = nullptr;
    ui::Text* info = nullptr;
    ui::Text* baseInfo = nullptr;
    ui::Button* select = nullptr;
    ui::Button* study = nullptr;
    ui::Button* upexp = nullptr;
    engine::Ref<engine::Object> container;

    // Template properties.
    std::string containerPath;
    std::string bookPrefabPath;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    void SelectBtn(int type);
    void SelectHero();
    void CloseRealization();
    void UpdateStudySkillList();
    void UpdateExpSkillList();
    void Select(BookItem* cell);
    void Select_Lv(BookItem* cell);

private:
    BookItem* AddCell(const std::shared_ptr<class Bag_Consumables_VO>& stack, void (BookStores::*action)(BookItem*));
    std::shared_ptr<engine::Template> bookPrefab_;
};
