/*
 * Switches one content area between tab screens. A tab press runs TransWidget, which hides the
 * children of widget, lets GetWidgets reuse or create the screen and then marks the tab button.
 * ChildWidgets maps a Panels value to its instance and CurPanels holds the open value; OnCreated
 * resets both together.
 */
#include "game/shops/WelfareActivity.h"

#include <string>

#include "engine/Template.h"
#include "game/framework/screens/ScreenParts.h"
#include "ui/Button.h"

const Bindings<WelfareActivity>& WelfareActivity::Children() {
    using W = WelfareActivity;
    static const Bindings<W> table{
        BindInherited<W, &BasePanel::MaskBtn>("Mask", &W::Hide),
        BindInherited<W, &BasePanel::closeButton>("Content/CloseButton", &W::Hide),
        Bind<&W::Sive>("Content/Tabs/Sive", [](W& w) { w.TransWidget(static_cast<int>(Panels::SevenDaySignWideget)); }),
        Bind<&W::Task>("Content/Tabs/Task",
                       [](W& w) { w.TransWidget(static_cast<int>(Panels::WelfareActivityTaskWideget)); }),
        Bind<&W::QQGroup>("Content/Tabs/QQGroup"),
        Bind<&W::CDKEY>("Content/Tabs/CDKEY", [](W& w) { w.TransWidget(static_cast<int>(Panels::CDKEYWideget)); }),
        Bind<&W::widget>("Content/widget"),
    };
    return table;
}

void WelfareActivity::OnCreated() {
    BindChildren(*this, Children());
    ChildWidgets.clear();
    // The tab values start at 49, so 0 matches none of them and the first TransWidget is not taken
    // for a repeat.
    CurPanels = 0;
    // The task tab first, so its screen exists from the first opening; the seven-day tab is shown.
    TransWidget(static_cast<int>(Panels::WelfareActivityTaskWideget));
    TransWidget(static_cast<int>(Panels::SevenDaySignWideget));
}

void WelfareActivity::Show() {
    BasePanel::Show();
    // An empty map means that no tab screen exists yet, so the setup runs at this opening.
    if (ChildWidgets.empty()) OnCreated();
}

void WelfareActivity::TransWidget(int panel) {
    if (panel == CurPanels) return;
    CurPanels = panel;
    if (widget) {
        for (int i = 0; i < widget->childCount(); ++i) widget->GetChild(i)->SetActive(false);
    }
    GetWidgets(panel);
    MarkOpenTab();
}

// A known instance is reused. Otherwise the enum name serves as both the template name under
// kTabFolder and the name of the new object. A failed load stores nothing in ChildWidgets, so a
// later call tries to load again.
engine::Object* WelfareActivity::GetWidgets(int panel) {
    engine::Object* tab = nullptr;
    if (auto it = ChildWidgets.find(panel); it != ChildWidgets.end()) {
        tab = it->second;
    } else if (panel >= static_cast<int>(Panels::SevenDaySignWideget) && panel <= static_cast<int>(Panels::CDKEYWideget) &&
               widget) {
        const std::string name(EnumName(static_cast<Panels>(panel)));
        if (auto prefab = framework::LoadTemplate(kTabFolder + name, "WelfareActivity")) {
            tab = engine::Instantiate(*prefab, widget);
            tab->SetName(name);
            ChildWidgets[panel] = tab;
        }
    }
    if (!tab) return nullptr;
    // A screen derived from BasePanel is opened through Show, so that its own override can refresh
    // it; activating the object alone would skip that.
    if (auto* screen = tab->GetComponent<BasePanel>())
        screen->Show();
    else
        tab->SetActive(true);
    return tab;
}

void WelfareActivity::MarkOpenTab() {
    // The result is a position in the path list below. Position 2, the QQGroup button, is also the
    // answer for a value without its own case.
    const int open = CurPanels == static_cast<int>(Panels::SevenDaySignWideget)          ? 0
                     : CurPanels == static_cast<int>(Panels::WelfareActivityTaskWideget) ? 1
                     : CurPanels == static_cast<int>(Panels::CDKEYWideget)               ? 3
                                                                                         : 2;
    framework::MarkTabs(object(), {"Content/Tabs/Sive", "Content/Tabs/Task", "Content/Tabs/QQGroup", "Content/Tabs/CDKEY"},
                        static_cast<std::size_t>(open));
}
