// The welfare hub's template and its tabs' templates hold what their classes bind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/Engine.h"
#include "game/shops/CDKEYWideget.h"
#include "game/shops/SevenDaySignWideget.h"
#include "game/shops/WelfareActivity.h"
#include "game/shops/WelfareActivityTaskWideget.h"
#include "support/TemplateCheck.h"
#include "ui/Button.h"

namespace {

// Checks each welfare template against the child paths and component types its class binds, so a
// renamed or missing node is caught here and not when a player opens the tab. The list for a
// template starts from the class's own Children() and is extended with the repeated items, whose
// paths are built in loops. WelfareQQGroupWideget is checked with an empty list, so for it only
// the carried class counts.
TEST(WelfareTemplates, TheHubAndItsTabsHoldWhatTheirClassesBind) {
    app::RegisterGameTypes();
    engine::Engine engine;
    testsupport::ExpectTemplateBinds(WelfareActivity::kTemplatePath, testsupport::Carries<WelfareActivity>,
                                     BoundChildren(WelfareActivity::Children()));
    // The tab's own children do not cover the seven day items, so each item and everything it
    // binds is added below.
    std::vector<BoundChild> seven = BoundChildren(SevenDaySignWideget::Children());
    for (int day = 1; day <= 7; ++day) {
        const std::string at = "container/SevenDaySignItem" + std::to_string(day);
        seven.push_back(Bound<SevenDaySignItem>(at));
        // Taken by value because the path is rewritten. An item binds paths relative to itself, so
        // a child p of day 3 has to be looked up as container/SevenDaySignItem3/p.
        for (BoundChild child : BoundChildren(SevenDaySignItem::Children())) {
            child.path = at + "/" + child.path;
            seven.push_back(child);
        }
    }
    const std::string folder = WelfareActivity::kTabFolder;
    testsupport::ExpectTemplateBinds(folder + "SevenDaySignWideget", testsupport::Carries<SevenDaySignWideget>, seven);
    testsupport::ExpectTemplateBinds(folder + "CDKEYWideget", testsupport::Carries<CDKEYWideget>,
                                     BoundChildren(CDKEYWideget::Children()));
    std::vector<BoundChild> tasks = BoundChildren(WelfareActivityTaskWideget::Children());
    // Five day stages and five week stages give ten buttons, addressed by number from 1.
    for (int i = 1; i <= 5; ++i) {
        tasks.push_back(Bound<ui::Button>("DaysAward/Award/Award" + std::to_string(i)));
        tasks.push_back(Bound<ui::Button>("WeeksAward/Award/Award" + std::to_string(i)));
    }
    // The twelve task rows follow the same pattern: first the row itself, then its children under
    // the row's path.
    for (int i = 1; i <= 12; ++i) {
        const std::string at = "TaskList/Task" + std::to_string(i);
        tasks.push_back(Bound<WelareActivityTaskItem>(at));
        for (BoundChild child : BoundChildren(WelareActivityTaskItem::Children())) {
            child.path = at + "/" + child.path;
            tasks.push_back(child);
        }
    }
    testsupport::ExpectTemplateBinds(folder + "WelfareActivityTaskWideget", testsupport::Carries<WelfareActivityTaskWideget>,
                                     tasks);
    testsupport::ExpectTemplateBinds(folder + "WelfareQQGroupWideget", testsupport::Carries<WelfareQQGroupWideget>, {});
}

}  // namespace
