#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/cloud/BaseProxy.h"

class HeroVO;

// The proxy of the player's heroes. Here: reading the heroes at sign-in, creating a hero with the
// starter kit of the account's first hero, and building the main menu after sign-in.
class HeroProxy : public BaseProxy {
public:
    static constexpr const char* NAME = "HeroProxy";

    HeroProxy();

    // "读取角色数据": SumSave::CrtAllHero in server order; crtHero becomes the first hero.
    void UpdateData() override;
    // "创建角色": stores the hero, grants the starter kit to the first hero (SelectPos 1), reads
    // the heroes again and sends "登录主界面".
    void CreateHero(const std::shared_ptr<HeroVO>& hero);
    // "加载主界面的数据": adds the main menu to the child "MenuPanel" of the main canvas. Nothing is
    // built while the version gate refuses this client (SumSave::OpenGame false).
    void LoadMainPanelsData();

    // The starter kit: the empty list rows, the five class skills, the starter sword and waist
    // tag, and two timed titles.
    void Instance();
    void InstaceBag();
    void InstaceSkill();
    void InstaceEquip();
    // Sends "创建称号" with the class's first-of-class title; no mediator stores it. No caller.
    void InstaceTitle();
    // Reads the player's `User_Base` row into a new SumSave::UserBase. No caller.
    void UpdateHeroBase();
    void UserRefresh() {}

    // The five starter skills of a class, in slot order.
    static std::array<const char*, 5> StarterSkills(int type);
};
