/*
 * Ties component names to their classes in ComponentTypes, each under a string equal to its class
 * name.
 */
#include "game/framework/dev/DevScreenTypes.h"

#include "engine/ComponentTypes.h"
#include "game/framework/dev/DevScreens.h"
#include "game/framework/dev/Lesson1.h"
#include "game/framework/dev/Orvelt.h"
#include "game/framework/dev/UIMonoParent.h"
#include "game/framework/dev/VIPM1.h"
#include "game/framework/dev/WXLesson1.h"

using engine::ComponentTypes;

void RegisterDevScreenTypes() {
    // Lesson1 and Orvelt also pass a property table, which ties "button2" and "isTest" to members
    // of theirs.
    ComponentTypes::Register<Lesson1>("Lesson1", Lesson1::TemplateProperties());
    ComponentTypes::Register<WXLesson1>("WXLesson1");
    ComponentTypes::Register<UIMonoParent>("UIMonoParent");
    ComponentTypes::Register<Orvelt>("Orvelt", Orvelt::TemplateProperties());
    ComponentTypes::Register<VIPM1>("VIPM1");
    ComponentTypes::Register<DevScreens>("DevScreens");
    ComponentTypes::Register<DevScreensEntry>("DevScreensEntry");
}
