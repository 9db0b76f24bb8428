/*
 * Registers component classes under the names by which templates refer to them, then adds the hub
 * as a screen with its template path and scene path. The tabs get no screen entry here, because
 * WelfareActivity loads them itself.
 */
#include "game/shops/WelfareTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/Bindings.h"
#include "game/framework/ScreenRegistry.h"
#include "game/shops/CDKEYWideget.h"
#include "game/shops/SevenDaySignWideget.h"
#include "game/shops/WelfareActivity.h"
#include "game/shops/WelfareActivityTaskWideget.h"

using engine::ComponentTypes;

void RegisterWelfareTypes() {
    ComponentTypes::Register<WelfareActivity>("WelfareActivity");
    ComponentTypes::Register<SevenDaySignWideget>("SevenDaySignWideget");
    ComponentTypes::Register<SevenDaySignItem>("SevenDaySignItem");
    ComponentTypes::Register<WelfareActivityTaskWideget>("WelfareActivityTaskWideget");
    // Registered with its properties because taskID and index differ from row to row; without them
    // each row would keep 0 for both.
    ComponentTypes::Register<WelareActivityTaskItem>("WelareActivityTaskItem", WelareActivityTaskItem::TemplateProperties());
    ComponentTypes::Register<CDKEYWideget>("CDKEYWideget");
    ComponentTypes::Register<WelfareQQGroupWideget>("WelfareQQGroupWideget");

    ScreenRegistry::Add(Screen<WelfareActivity>(WelfareActivity::kTemplatePath, "MainCanvas/WelfareActivity"));
}
