// The silver-spending counters of `user_silvercoin`, kept on the title centre's connection.
#include <cstdlib>
#include <string>

#include "game/cloud/core/Statements.h"
#include "game/cloud/service/SkillProxy.h"
#include "game/model/HeroVO.h"
#include "game/model/SumSave.h"

using Common::SumSave;

void SkillProxy::AddSliverCount(int count) {
    const int n = std::abs(count);
    AddSilverCounters(n, n);
}

void SkillProxy::SpendSilverPoints(int points) { AddSilverCounters(-std::abs(points), 0); }

void SkillProxy::AddSilverCounters(int points, int total) {
    if (!OpenMySqlDB()) return;
    const std::string zone = Zone();
    // Added to what the row holds: another process of the account spending silver meanwhile
    // keeps its count.
    mysqlReader = MysqlDb->ExecuteQuery(cloud::statements::kSilverPointsAdd,
                                        {std::to_string(points), std::to_string(total), Uid(), zone});
    if (mysqlReader->RecordsAffected() < 1) {
        mysqlReader = MysqlDb->SelectWhere("user_silvercoin", {"uid", "par"}, {"=", "="}, {Uid(), zone});
        if (!mysqlReader->HasRows()) {
            const std::string name = SumSave::crtHero ? SumSave::crtHero->Name : std::string();
            mysqlReader = MysqlDb->InsertInto("user_silvercoin", {"0", Uid(), zone, name, std::to_string(points),
                                                                  std::to_string(total)});
        }
    }
    // Memory takes what the row holds once it holds it.
    mysqlReader = MysqlDb->SelectWhere("user_silvercoin", {"uid", "par"}, {"=", "="}, {Uid(), zone});
    while (mysqlReader->Read()) {
        SumSave::UserSilverCount = mysqlReader->GetInt32("SilverCount");
        SumSave::DBSilverCount = mysqlReader->GetInt32("silverCoin");
    }
    CloseMySqlDB();
}
