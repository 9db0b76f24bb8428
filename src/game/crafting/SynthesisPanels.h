#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Template.h"
#include "game/crafting/rules/SynthesisRules.h"
#include "game/framework/BoundCell.h"
#include "game/framework/BasePanel.h"
#include "game/framework/Bindings.h"

class GemShop;
class GoldShop;
class Special;
class SynthesisPetSelect;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// A tab of the workshop: its picture and its number.
class BtnInfo : public framework::BoundCell<BtnInfo> {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/BtnInfo";
    static const Bindings<BtnInfo>& Children();
    ui::Image* icon = nullptr;
    ui::Text* label = nullptr;
    ui::Button* button = nullptr;  // the tab's own
    int index = 0;

    void Show(int value, const std::string& dec);

private:
    void OnBound() override;
};

// An entry of the workshop's list: its text and its code.
class SynthesisItem : public framework::BoundCell<SynthesisItem> {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/SynthesisItem";
    static const Bindings<SynthesisItem>& Children();
    ui::Text* info = nullptr;
    ui::Button* button = nullptr;  // the cell's own
    int index = 0;

    void Show(int value);

private:
    void OnBound() override;
};

// A requirement of a page: the material's picture and the amount.
class NeedItem : public framework::BoundCell<NeedItem> {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/Item/NeedItem";
    static const Bindings<NeedItem>& Children();
    ui::Text* info = nullptr;
    ui::Image* icon = nullptr;  // the cell's own

    void Show(const std::string& value, int number);

private:
    void OnBound() override;
};

// Fills a requirement row under `holder`: the materials at the even places, an unfilled cell
// between two of them.
void FillNeedRow(engine::Object* holder, const std::vector<crafting::rules::Requirement>& needs);

// The synthesis workshop: four tabs, the entries of the open tab, and the one page of the chosen
// entry (exchange, pet, special ring; gems open straight from their tab).
class SynthesisPanels : public BasePanel {
public:
    static constexpr const char* kTemplatePath = "PanelPrefab/SynthesisPanels";
    static const Bindings<SynthesisPanels>& Children();

    engine::Object* btncrt = nullptr;
    engine::Object* secondarycrt = nullptr;
    engine::Object* FunctionImage = nullptr;
    SynthesisPetSelect* petSelect = nullptr;
    GoldShop* goldShop = nullptr;
    GemShop* gemShop = nullptr;
    Special* special = nullptr;
    bool open_instace_state = true;

    void OnCreated() override;
    void Show() override;
    void Hide() override;
    // Opens tab 1 to 4 (another number lists nothing).
    void Select(int index);
    void SelectSynthesis(SynthesisItem* item);
    int OpenTab() const { return openTab_; }

private:
    void Instance();
    void ShowPage(crafting::rules::WorkshopPage page);
    std::shared_ptr<engine::Template> tabTemplate_;
    std::shared_ptr<engine::Template> entryTemplate_;
    int openTab_ = 0;
};
