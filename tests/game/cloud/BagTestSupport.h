#pragma once

// A signed-in account with one hero (and its starter kit), a restart that reads everything back as
// a new process would, and the stored list texts.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/cloud/heroes/BagProxy.h"
#include "game/model/Bag_Base_VO.h"
#include "game/model/Bag_Consumables_VO.h"
#include "CloudTestSupport.h"

namespace bagtest {

using namespace cloudtest;
using Common::SumSave;
using MVC::NotiList;
using Pieces = std::vector<std::shared_ptr<Bag_Base_VO>>;

class BagTest : public CloudTest {
protected:
    // Sign-in of a new account, its first hero and the main-screen entry (which reads the lists).
    void SignedInWithHero(const std::string& name = "铁匠") {
        tapid = FreshTapid();
        Bootstrap();
        EnterZone(tapid);
        hero1 = NewHero(name, 1, 1);
        Send(NotiList::CREATE_HERO, hero1);
        Send(NotiList::HIDE_HERO_STAGE);
        uid = SumSave::AccountUid();
    }

    std::shared_ptr<HeroVO> SecondHero() {
        auto hero = NewHero("二号", 2, 2);
        Send(NotiList::CREATE_HERO, hero);
        return hero;
    }

    // A new process: nothing in memory, proxies and mediators made anew, the sign-in read again.
    void Restart() {
        Unregister();
        SumSave::ResetForTests();
        AddLv::ResetTables();
        Register();
        Bootstrap();
        EnterZone(tapid);
        Send(NotiList::HIDE_HERO_STAGE);
    }

    // A piece as the item factory makes it: the catalogue fills in the rest.
    static std::shared_ptr<Bag_Base_VO> Piece(const std::string& name, int quality = 1) {
        auto piece = std::make_shared<Bag_Base_VO>();
        piece->Name = name;
        piece->quality = quality;
        piece->HeroUid = SumSave::AccountUid();
        return piece;
    }

    // Creates a piece in the bag ("创造装备") and returns the object the bag holds.
    std::shared_ptr<Bag_Base_VO> Created(const std::string& name, int quality = 1) {
        auto piece = Piece(name, quality);
        Send(NotiList::CrateEquip, piece);
        return piece;
    }

    void Wear(const std::shared_ptr<Bag_Base_VO>& piece, const std::shared_ptr<HeroVO>& hero) {
        piece->HeroUid = hero->HeroID;
        Send(NotiList::OnEquip, piece);
    }

    std::string Stored(const std::string& table) {
        const auto rows = Query("SELECT `value` FROM `" + table + "` WHERE `userid` = ?", {uid});
        return rows.empty() ? "(no row)" : rows[0].at("value");
    }

    // The worn row of one hero (one row per wearer) and what the worn list holds for that hero.
    std::string StoredWorn(const std::string& hero) {
        const auto rows = Query("SELECT `value` FROM `lao_hero_equip` WHERE `userid` = ? AND `heroid` = ?", {uid, hero});
        return rows.size() != 1 ? "(" + std::to_string(rows.size()) + " rows)" : rows[0].at("value");
    }
    static std::string WornText(const std::string& hero) {
        Pieces pieces;
        for (const auto& p : SumSave::CrtAllEquip) {
            if (p->HeroUid == hero) pieces.push_back(p);
        }
        return BaseProxy::Instance_Wirte(pieces, 999);
    }

    // "name@holder" of each piece, in list order.
    static std::vector<std::string> Where(const Pieces& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p->Name + "@" + p->HeroUid);
        return out;
    }
    static std::vector<std::string> Names(const Pieces& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p->Name);
        return out;
    }
    static std::shared_ptr<Bag_Base_VO> Find(const Pieces& list, const std::string& name) {
        const auto at = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p->Name == name; });
        return at == list.end() ? nullptr : *at;
    }

    std::string tapid;
    std::string uid;
    std::shared_ptr<HeroVO> hero1;
};

} // namespace bagtest
