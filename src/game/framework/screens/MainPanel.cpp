/*
 * Gives two buttons the same notice and click sound; the base creation step runs first, then the
 * bindings attach both handlers, and no state is kept.
 */
#include "game/framework/screens/MainPanel.h"

#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"

const Bindings<MainPanel>& MainPanel::Children() {
    using P = MainPanel;
    static const Bindings<P> table{
        Bind<&P::UnKonwArea>("UnknowArea", [](P&) { AlertDec::Show("即将开放"); }, &AudioManager::Click),
        Bind<&P::BattleMap>("BattleMap", [](P&) { AlertDec::Show("即将开放"); }, &AudioManager::Click),
    };
    return table;
}

void MainPanel::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
}
