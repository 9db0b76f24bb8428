// The map battle as a new player sees it in the main menu, against the real server: units on
// their own places inside the field, the monster lines and the buttons where no unit stands, and
// the fight going on while other screens are open over the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattleHealth.h"
#include "game/battle/MonsterBattleAttack.h"
#include "game/battle/playerBattleAttack.h"
#include "game/framework/AlertDec.h"
#include "game/framework/ScreenInFront.h"
#include "game/framework/ShowPanelButton.h"
#include "game/framework/SignInRoadTestSupport.h"
#include "game/framework/UIManager.h"
#include "game/maps/Zeph_Panel_Battle.h"
#include "game/maps/zeph_battle_info_item.h"
#include "game/model/HeroVO.h"
#include "game/model/SkillVO.h"
#include "game/model/User_OffLineSettingVO.h"
#include "game/model/crtMaxHeroVO.h"
#include "game/model/user_map_setting_state_vo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace {

using namespace signin;
using Common::SumSave;

constexpr const char* kBattle = "MainCanvas/MenuPanel/zeph_Panel_battle";

float Area(const ui::Rect& r) { return r.w * r.h; }

class MapBattleField : public Road {
protected:
    void SetUp() override {
        Road::SetUp();
        NewPlayerWithHero(2, "布阵法师");
        ASSERT_TRUE(Shown(kMenu));
        // The new account's delayed refresh (a second after the sign-in) recomputes the hero
        // records; it is over before the tests make the hero strong.
        game->StepSeconds(1.5f);
        view = game->Get<Zeph_Panel_Battle>(kBattle);
        ASSERT_NE(view, nullptr);
    }

    // A hero strong enough to kill within a few waves (a screen that recomputes the hero records
    // takes it back).
    void StrongHero() {
        for (const auto& hero : *SumSave::crtHeroMaxs) {
            hero->DamageMin = hero->MagicAttackMin = 150;
            hero->Damage = hero->MagicAttack = 200;
            hero->AttackSpeed = 20;
        }
        view->UpdateBattle();
    }

    std::vector<engine::Object*> Units() const {
        std::vector<engine::Object*> units;
        for (BattleHealth* h : SumSave::battleHealths) units.push_back(h->object());
        for (BattleHealth* h : SumSave::battleMonsterHealths) units.push_back(h->object());
        return units;
    }

    // What a player must be able to read, checked at one moment.
    void ExpectReadable(const std::string& moment) {
        SCOPED_TRACE(moment);
        const ui::Rect field = ui::WorldRect(game->Find(std::string(kBattle) + "/battle"));
        const std::vector<engine::Object*> units = Units();
        ASSERT_FALSE(units.empty());
        std::vector<ui::Rect> rects;
        for (engine::Object* u : units) {
            const ui::Rect r = ui::WorldRect(u);
            EXPECT_GE(r.x, field.x) << u->name();
            EXPECT_GE(r.y, field.y) << u->name();
            EXPECT_LE(r.xMax(), field.xMax()) << u->name();
            EXPECT_LE(r.yMax(), field.yMax()) << u->name();
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                EXPECT_LT(Area(ui::Intersect(rects[i], rects[j])), 0.1f * Area(rects[i]))
                    << units[i]->name() << " and " << units[j]->name();
            }
        }
        // The monster lines, the summon button and the countdown cover no unit.
        std::vector<engine::Object*> widgets{game->Find(std::string(kBattle) + "/show_list/BossRefresh"),
                                             game->Find(std::string(kBattle) + "/battle/info/NextLevel/Text")};
        for (const auto& [name, line] : view->battle_info_itemDic) {
            if (line) widgets.push_back(line->base_info->object());
        }
        const ui::Rect list = ui::WorldRect(game->Find(std::string(kBattle) + "/show_list"));
        for (engine::Object* w : widgets) {
            ASSERT_NE(w, nullptr);
            const ui::Rect r = ui::WorldRect(w);
            for (std::size_t i = 0; i < rects.size(); ++i) {
                EXPECT_TRUE(ui::Intersect(r, rects[i]).empty()) << w->Path() << " over " << units[i]->name();
            }
        }
        for (const auto& [name, line] : view->battle_info_itemDic) {
            const ui::Rect r = ui::WorldRect(line->object());
            EXPECT_TRUE(r.x >= list.x && r.xMax() <= list.xMax() && r.y >= list.y && r.yMax() <= list.yMax()) << name;
        }
    }

    // What a card shows: its frame, and its name above it and its HP below it as drawn (the text as
    // laid out in its box, a name fitted to it, centred).
    static ui::Rect CardRect(engine::Object* unit) {
        ui::Rect r = ui::WorldRect(unit);
        for (const char* part : {"nameinfo", "damageInfo"}) {
            engine::Object* o = unit->Find(part);
            auto* text = o != nullptr ? o->GetComponent<ui::Text>() : nullptr;
            if (text == nullptr || text->visibleText().empty()) continue;
            const ui::Rect box = ui::WorldRect(o);
            const ui::TextLayout& laid = text->layout();
            const ui::Rect drawn{box.center().x - laid.width / 2.0f, box.center().y - laid.height / 2.0f, laid.width, laid.height};
            const float x0 = std::min(r.x, drawn.x), y0 = std::min(r.y, drawn.y);
            const float x1 = std::max(r.xMax(), drawn.xMax()), y1 = std::max(r.yMax(), drawn.yMax());
            r = ui::Rect{x0, y0, x1 - x0, y1 - y0};
        }
        return r;
    }

    Zeph_Panel_Battle* view = nullptr;
};

TEST_F(MapBattleField, FirstWaveCrowdedFieldSummonsAndBossAreLaidOutReadably) {
    ASSERT_FALSE(SumSave::battleMonsterHealths.empty());
    ExpectReadable("first wave");
    game->Step(30 * 30);
    ExpectReadable("after thirty seconds");

    // A crowded field: twenty monsters at once, three summoned creatures beside the hero.
    SumSave::user_OffLine->RefreshNumber = 20;
    view->ReadOffLineSetting();
    view->Show();
    EXPECT_EQ(SumSave::battleMonsterHealths.size(), 20u);
    auto skill = std::make_shared<SkillVO>();
    skill->magName = "月灵";
    skill->show_name = "召唤月灵";
    skill->expLv = 1;
    skill->ZodiacNumber = 1;
    for (int i = 0; i < 3; ++i) view->CrateCallSkill(skill);
    ExpectReadable("crowded");
    StrongHero();
    game->Step(30 * 6);
    ExpectReadable("crowded, after kills and new waves");

    // A map boss (quota mode) joins the field with its bar.
    SumSave::isye = true;
    view->BossBatttle = true;
    view->reset_state = true;
    const std::size_t before = SumSave::battleMonsterHealths.size();
    for (int tries = 0; tries < 20 && SumSave::battleMonsterHealths.size() == before; ++tries) {
        view->BossBatttle = true;
        view->RefreshBoss();
    }
    ASSERT_EQ(SumSave::battleMonsterHealths.size(), before + 1);
    ExpectReadable("boss");
    EXPECT_TRUE(Shown(std::string(kBattle) + "/battle/info/Slider"));
}

// Twenty monsters and the boss on the menu's field of every map, the longest names included: no
// card (its frame, name and HP) covers another card or any part of the battle view: the countdown,
// the boss bar, the hero's card, the monster lines, the experience bar and the 挂机地图 button.
TEST_F(MapBattleField, TwentyMonsterCardsAndTheBattleViewDoNotOverlap) {
    SumSave::user_OffLine->RefreshNumber = 20;
    view->ReadOffLineSetting();
    ASSERT_TRUE(SumSave::user_map_setting && SumSave::user_map_setting->size() >= 16u);
    for (const auto& map : *SumSave::user_map_setting) {
        SCOPED_TRACE("map " + std::to_string(map->index));
        Zeph_Panel_Battle::SceneIndex = map;
        view->Show();
        game->Step(6);
        ASSERT_EQ(SumSave::battleMonsterHealths.size(), 20u);
        SumSave::isye = true;
        for (int tries = 0; tries < 20 && SumSave::battleMonsterHealths.size() == 20u; ++tries) {
            view->BossBatttle = true;
            view->reset_state = true;
            view->RefreshBoss();
        }
        ASSERT_EQ(SumSave::battleMonsterHealths.size(), 21u);
        game->Step(6);
        std::vector<std::pair<std::string, ui::Rect>> widgets;
        for (const char* path : {"/battle/info/NextLevel/Text", "/battle/info/Slider", "/battle/EXPSlider", "/show_list"}) {
            widgets.emplace_back(path, ui::WorldRect(game->Find(std::string(kBattle) + path)));
        }
        widgets.emplace_back("挂机地图", ui::WorldRect(game->Find(std::string(kMenu) + "/ButtonBar/map")));
        for (BattleHealth* h : SumSave::battleHealths) widgets.emplace_back(h->object()->name(), CardRect(h->object()));
        std::vector<ui::Rect> cards;
        for (BattleHealth* h : SumSave::battleMonsterHealths) cards.push_back(CardRect(h->object()));
        for (std::size_t i = 0; i < cards.size(); ++i) {
            SCOPED_TRACE(SumSave::battleMonsterHealths[i]->object()->name());
            for (const auto& [name, w] : widgets) {
                EXPECT_TRUE(ui::Intersect(cards[i], w).empty())
                    << "over " << name << ": card " << cards[i].x << "," << cards[i].y << " " << cards[i].w << "x"
                    << cards[i].h << " widget " << w.x << "," << w.y << " " << w.w << "x" << w.h;
            }
            for (std::size_t j = i + 1; j < cards.size(); ++j) {
                EXPECT_TRUE(ui::Intersect(cards[i], cards[j]).empty())
                    << "card " << j << " (" << SumSave::battleMonsterHealths[j]->object()->name() << "): " << cards[i].x
                    << "," << cards[i].y << " " << cards[i].w << "x" << cards[i].h << " / " << cards[j].x << ","
                    << cards[j].y << " " << cards[j].w << "x" << cards[j].h;
            }
        }
        SumSave::isye = false;
    }
}

// A hero name of the name field's full length (twelve characters) and its level stay whole on the
// hero's card, inside the field and clear of the monsters' cards.
TEST_F(MapBattleField, AHeroNameOfFullLengthStaysOnItsCardInsideTheField) {
    for (const auto& hero : *SumSave::crtHeroMaxs) {
        hero->Name = "龙腾四海威震八方天下无双";
        hero->Lv = 45;
    }
    view->UpdateBattle();
    game->Step(6);
    const ui::Rect field = ui::WorldRect(game->Find(std::string(kBattle) + "/battle"));
    ASSERT_FALSE(SumSave::battleHealths.empty());
    for (BattleHealth* h : SumSave::battleHealths) {
        auto* name = h->object()->Find("nameinfo")->GetComponent<ui::Text>();
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->layout().lines.size(), 1u);
        EXPECT_NE(name->visibleText().find("Lv.45"), std::string::npos);
        const ui::Rect card = CardRect(h->object());
        EXPECT_GE(card.x, field.x);
        EXPECT_LE(card.xMax(), field.xMax());
        for (BattleHealth* m : SumSave::battleMonsterHealths) {
            EXPECT_TRUE(ui::Intersect(card, CardRect(m->object())).empty()) << m->object()->name();
        }
    }
}

// Every button the battle view shows (the boss summon "召唤Boss" among them) is drawn with the kit's
// button art, not as a bare coloured box.
TEST_F(MapBattleField, EveryButtonOfTheBattleViewIsDrawnArt) {
    game->Step(6);
    std::vector<std::string> bare;
    int buttons = 0;
    const std::function<void(engine::Object*)> walk = [&](engine::Object* o) {
        if (!o->activeInHierarchy()) return;
        if (o->GetComponent<ui::Button>() != nullptr) {
            ++buttons;
            auto* image = o->GetComponent<ui::Image>();
            if (image == nullptr || image->sprite() == nullptr) bare.push_back(o->name());
        }
        for (engine::Object* child : o->Children()) walk(child);
    };
    walk(view->object());
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(bare, std::vector<std::string>{});
}

TEST_F(MapBattleField, TheFightGoesOnWhileOtherScreensAreOpenOverTheMenu) {
    for (const char* button : {"BagPanelsBtn", "HeroPanelsBtn", "HouseBtn"}) {
        SCOPED_TRACE(button);
        Tap(std::string(kMenu) + "/Buttons/Viewport/Content/" + button);
        // After the screen's own recomputation of the hero records.
        StrongHero();
        const long long kills = view->kills();
        const long long waves = view->waves();
        const std::int64_t exp = SumSave::crtHero->Exp;
        const int level = SumSave::crtHero->Lv;
        game->Step(30 * 20);
        EXPECT_GT(view->waves(), waves);
        EXPECT_GT(view->kills(), kills);
        // The fight behind the screen keeps its news to itself.
        for (const std::string& toast : game->driver().Toasts()) EXPECT_EQ(toast.find("击杀"), std::string::npos) << toast;
        EXPECT_TRUE(SumSave::crtHero->Exp != exp || SumSave::crtHero->Lv != level);
        EXPECT_TRUE(Shown(kMenu));
        auto* show = game->Get<ShowPanelButton>(std::string(kMenu) + "/Buttons/Viewport/Content/" + button);
        ASSERT_NE(show, nullptr);
        EXPECT_TRUE(Shown("MainCanvas/" + std::string(EnumName(show->p))));
        UIManager::I()->TogglePanel(show->p, false);
    }
    // The red smithy opens inside its holder object on the canvas: a screen in front of the menu
    // too, so the battle behind it keeps its news to itself until it closes.
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/RedsmithPanelsBtn");
    ASSERT_TRUE(Shown("MainCanvas/Redsmith/RedsmithPanels"));
    StrongHero();
    const long long kills = view->kills();
    game->Step(30 * 20);
    EXPECT_GT(view->kills(), kills);
    EXPECT_FALSE(framework::ScreenInFront(view->object()));
    Tap("MainCanvas/Redsmith/RedsmithPanels/CloseButton");
    game->Step();
    EXPECT_TRUE(framework::ScreenInFront(view->object()));
}

// Kill news already on screen goes as soon as a screen opens over the battle: the toasts of the
// fight never lie over the title and the close button of the screen just opened.
TEST_F(MapBattleField, KillNewsGoesWhenAScreenOpensOverTheBattle) {
    StrongHero();
    const auto news = [&] {
        int n = 0;
        for (const std::string& toast : game->driver().Toasts()) n += toast.find("击杀") != std::string::npos ? 1 : 0;
        return n;
    };
    for (int frame = 0; frame < 30 * 20 && news() == 0; ++frame) game->Step();
    ASSERT_GT(news(), 0) << "the battle in front tells its kills";
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    game->Step();
    ASSERT_TRUE(Shown("MainCanvas/HeroPanels"));
    EXPECT_EQ(news(), 0);
    // Other messages stay: only the fight's news goes.
    AlertDec::Show("英雄界面的消息");
    game->Step(3);
    EXPECT_TRUE(Toasted("英雄界面的消息"));
}

// The idle battle's own messages are news of the fight too: a fall told in front of the battle
// goes once a screen opens over it.
TEST_F(MapBattleField, TheBattlesOwnMessagesGoWhenAScreenOpensOverIt) {
    StrongHero();
    game->Step();
    view->Game_Over();
    game->Step();
    ASSERT_TRUE(Toasted("角色已阵亡，自动重新开始"));
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/HeroPanelsBtn");
    game->Step();
    ASSERT_TRUE(Shown("MainCanvas/HeroPanels"));
    EXPECT_FALSE(Toasted("角色已阵亡，自动重新开始"));
}

// The worn-equipment list (穿戴) opens inside the menu itself, over the battle: the kill news waits
// until it closes, so no toast lies over the list the player just opened.
TEST_F(MapBattleField, TheWornListInsideTheMenuHidesTheKillNews) {
    Tap(std::string(kMenu) + "/Buttons/Viewport/Content/Panel_equipBtn");
    ASSERT_TRUE(Shown(std::string(kMenu) + "/Panel_equip"));
    StrongHero();
    long long kills = view->kills();
    game->Step(30 * 20);
    EXPECT_GT(view->kills(), kills);
    EXPECT_FALSE(framework::ScreenInFront(view->object()));
    for (const std::string& toast : game->driver().Toasts()) EXPECT_EQ(toast.find("击杀"), std::string::npos) << toast;
    Tap(std::string(kMenu) + "/Panel_equip/CloseButton");
    game->Step();
    EXPECT_TRUE(framework::ScreenInFront(view->object()));
    kills = view->kills();
    bool news = false;
    for (int second = 0; second < 20 && !news; ++second) {
        game->Step(30);
        for (const std::string& toast : game->driver().Toasts()) news = news || toast.find("击杀") != std::string::npos;
    }
    EXPECT_GT(view->kills(), kills);
    EXPECT_TRUE(news);
}

}  // namespace
