/*
 * Draws a ring cell in one of three states: a worn or listed ring, a closed slot, or the empty
 * slot a ring can go into. SetData, CloseOpen and OpenIndex each bind the children first and then
 * set the picture, age, lock, border and tip themselves, so a cell can pass from one state to
 * another. `index` tells a tap handler which slot was hit; `data` is written by SetData alone, so
 * the two empty states leave it as it was.
 */
#include "game/heroes/Animalitem.h"

#include <string>

#include "engine/Object.h"
#include "game/heroes/rules/Zodiacs.h"
#include "game/model/Animal_Ring_VO.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Sprite.h"
#include "ui/Text.h"

const Bindings<Animalitem>& Animalitem::Children() {
    static const Bindings<Animalitem> table{
        Bind<&Animalitem::icon>("icon"),
        Bind<&Animalitem::selectedBorder>("selectedBorder"),
        Bind<&Animalitem::lockOn>("lock"),
        Bind<&Animalitem::age>("age"),
        Bind<&Animalitem::ClickTips>("ClickTips"),
    };
    return table;
}

void Animalitem::OnBound() {
    button = object()->GetComponent<ui::Button>();
}

void Animalitem::SetData(std::shared_ptr<Animal_Ring_VO> ring) {
    BindOnce();
    data = std::move(ring);
    // A null ring replaces the old one in `data`, but the pictures and `index` stay as last drawn.
    if (!data) return;
    Selected(false);
    if (icon != nullptr) {
        icon->object()->SetActive(true);
        icon->SetSprite(ui::Sprites::Load("Show/Animal_RingPanels/Zodiacs/" + Common::ZodiacName(data->type)));
    }
    index = data->Pos;
    // Reads `data`, so it has to follow the assignment above.
    InfoShow();
    if (age != nullptr) {
        age->object()->SetActive(true);
        age->SetText(std::to_string(data->InitialGrow));
    }
    if (ClickTips != nullptr) ClickTips->SetActive(false);
}

void Animalitem::Selected(bool value) {
    if (selectedBorder != nullptr) selectedBorder->object()->SetActive(value);
}

void Animalitem::InfoShow() {
    // The lock shows for an OverLap of exactly 1; without a ring it is hidden.
    if (lockOn != nullptr) lockOn->object()->SetActive(data && data->OverLap == 1);
}

void Animalitem::CloseOpen() {
    BindOnce();
    // Here the border marks the slot as closed, not as picked.
    Selected(true);
    index = 0;
    if (icon != nullptr) icon->object()->SetActive(false);
    if (age != nullptr) age->object()->SetActive(false);
    if (lockOn != nullptr) lockOn->object()->SetActive(false);
    if (ClickTips != nullptr) ClickTips->SetActive(false);
}

void Animalitem::OpenIndex(int pos) {
    BindOnce();
    index = pos;
    Selected(false);
    if (icon != nullptr) icon->object()->SetActive(false);
    if (age != nullptr) age->object()->SetActive(false);
    if (lockOn != nullptr) lockOn->object()->SetActive(false);
    if (ClickTips != nullptr) ClickTips->SetActive(true);
}

void Animalitem::HideText() {
    BindOnce();
    if (ClickTips == nullptr) return;
    // The words are emptied and the tip object stays active, so the rest of the tip remains
    // visible.
    if (engine::Object* line = ClickTips->Find("Text")) {
        if (auto* text = line->GetComponent<ui::Text>()) text->SetText("");
    }
}
