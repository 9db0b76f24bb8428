// The silver-spending counters of `user_silvercoin`, kept on the title centre's connection.
#include <cstdlib>
#include <string>

#include "game/cloud/service/SkillProxy.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"

using Common::SumSave;

void SkillProxy::AddSliverCount(int count) {
    if (!OpenMySqlDB()) return;
    const int n = std::abs(count);
    const int user = SumSave::UserSilverCount + n;
    const int total = SumSave::DBSilverCount + n;
    const std::string zone = Zone();
    mysqlReader = MysqlDb->SelectWhere("user_silvercoin", {"uid", "par"}, {"=", "="}, {Uid(), zone});
    if (mysqlReader->HasRows()) {
        mysqlReader = MysqlDb->UpdateInto("user_silvercoin", {"SilverCount", "silverCoin"},
                                          {std::to_string(user), std::to_string(total)}, "uid", Uid());
    } else {
        const std::string name = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
        mysqlReader = MysqlDb->InsertInto("user_silvercoin", {"0", Uid(), zone, name, std::to_string(user),
                                                              std::to_string(total)});
    }
    // Counted once the row holds it.
    SumSave::UserSilverCount = user;
    SumSave::DBSilverCount = total;
    CloseMySqlDB();
}
