#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Template.h"

#include "engine/Object.h"
#include "game/framework/BasePanel.h"

class Condition_VO;
class SkillOffect;
class jnItem;
namespace ui {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace ui

// One page of the service hall. One class serves every page: its set-up looks at the page's
// object name (the feature code) and sets up that feature only.
class 独立面 : public BasePanel {
public:
    static constexpr const char* kTransfer = "transfer";
    static constexpr const char* kBaseInfo = "baseInfo";

    ui::Button* btn = nullptr;           // the page's main button, child "transfer"
    engine::Ref<engine::Object> Center;  // the page's parent

    // ---- the reincarnation page "zs" (独立面_zs.cpp)
    std::shared_ptr<Condition_VO> zsVO;  // the stage row in use
    ui::Text* REShowText = nullptr;      // "baseInfo", on the page "zs" only
    std::string REShowOne;
    std::string REShowTwo;

    // ---- the official-ranks page "gw" (独立面_gw.cpp)
    std::shared_ptr<Condition_VO> gwVO;  // the rank row in use
    ui::Text* GWShowText = nullptr;      // "baseInfo", on the page "gw" only
    std::string GWShowOne;
    std::string GWShowTwo;

    // ---- the class-change page "zz" (独立面_zz.cpp)
    std::shared_ptr<Condition_VO> zzVO;  // the fee row "转职"
    ui::Toggle* zsToggle = nullptr;      // "Group/zsToggle", warrior
    ui::Toggle* fsToggle = nullptr;      // "Group/fsToggle", mage
    ui::Toggle* dsToggle = nullptr;      // "Group/dsToggle", Taoist
    ui::Text* ZZShowText = nullptr;      // "baseInfo"
    ui::Button* zzButton = nullptr;      // the hall's tab button "Buttons/zz"
    std::vector<int> EXPLV;              // the kept progress of the old skills, by position
    std::vector<int> EXP;
    std::vector<int> EXPLVMAX;

    // ---- the daily sign-in page "qd" and the advertisement page "hd" (独立面_qd.cpp)
    ui::Text* QDShowText = nullptr;        // "baseInfo", on the page "qd" only
    bool Open_SignIn_State = true;         // false once this page signed in, until the game restarts
    std::shared_ptr<Condition_VO> 广告;     // the row "Buff免广告": reward range and day's limit
    ui::Text* TapBaseInfo = nullptr;       // "baseInfo", on the page "hd" only
    ui::Button* hdButton = nullptr;        // the hall's button "Buttons/hd"
    // ---- the material shop "sd" (独立面_sd.cpp)
    std::map<std::string, std::shared_ptr<Condition_VO>> sdRows;  // by good button
    engine::Object* MoneyPanel = nullptr;
    ui::Button* Sure = nullptr;
    ui::Text* SureNumber = nullptr;
    ui::Text* ItemText = nullptr;
    ui::Slider* slider = nullptr;
    std::string SureNumberPrice;
    int SureNumberPriceInt = 0;
    int ItemNumber = 1;

    // ---- the guild "gh" (独立面_gh.cpp)
    std::shared_ptr<Condition_VO> ghnameVO;  // "公会改名"
    std::shared_ptr<Condition_VO> ghjxVO;    // "公会捐献"
    engine::Object* tippanel = nullptr;
    engine::Object* gxRanksPanel = nullptr;
    ui::Text* ghText = nullptr;
    ui::Text* ghgxText = nullptr;
    ui::InputField* GHInputField = nullptr;
    ui::Slider* GHEXPSlider = nullptr;
    ui::Text* GHEXPText = nullptr;
    ui::Text* GHSkillText = nullptr;
    ui::Text* GHBaseInfo = nullptr;
    engine::Object* GHjxPanelParent = nullptr;
    ui::InputField* GHjxPanel = nullptr;
    ui::Button* GHjxButton = nullptr;

    // ---- the ranking "phb" and the thrones "txdy" (独立面_txdy.cpp)
    engine::Object* PHBcrt = nullptr;
    std::shared_ptr<engine::Template> rankItem;
    ui::Text* txdyText = nullptr;

    // ---- the fate temple "mysd" (独立面_mysd.cpp)
    std::shared_ptr<Condition_VO> mysdVO_;  // "命运神殿"
    ui::Text* ChildInfo = nullptr;

    // ---- skill training "jn" (独立面_jn.cpp)
    std::shared_ptr<Condition_VO> jnVO;  // "技能"
    engine::Object* jnList = nullptr;
    SkillOffect* jnOffect = nullptr;
    ui::Text* jnInfo = nullptr;
    std::shared_ptr<engine::Template> jnUpItem;
    jnItem* crtItem = nullptr;

    // ---- limited-time titles "xsch" (独立面_xsch.cpp)
    std::map<std::string, std::shared_ptr<Condition_VO>> timeTitleDic;
    std::map<std::string, ui::Button*> timeTitleButtonDic;
    int xsItemNumber = 1;
    std::int64_t xsTempCoin = 0;
    int xsSureNumberPriceInt = 0;
    std::string xsSureNumberPrice = "元宝";

    // ---- the auto-map toggles "ttzx"
    engine::Object* ttzxParent = nullptr;

    独立面();

    void OnCreated() override;
    void 初始化();
    // Closes the page: its parent, the page, and the parent's children but the last.
    void 本项功能逻辑();
    // The cost row of that exact name; null when the table has none.
    static std::shared_ptr<Condition_VO> returnCondition(const std::string& titleName);
    // Grants a catalogue title through the title centre, which refuses unknown names and titles
    // the player owns already.
    static void AddMyTitle(const std::string& name);

    void FindZSText();
    void zs功能逻辑();
    void InstanceShowText();
    void ShowZSText(int n);
    std::shared_ptr<Condition_VO> returnZSCondition(const std::string& name);
    static bool checkReincarnation();
    bool ShowZSCondition(const Condition_VO& row);
    bool checkStone(int number);
    void checkReincarnationCondition(int k);
    void RefreshLvZS();
    // The reincarnation title for a stage number held in the row's `stone`; "" for none.
    static std::string OnChecktitle(const Condition_VO& row);

    void gw功能逻辑();
    static bool checkGW();
    std::shared_ptr<Condition_VO> returnGWCondition(const std::string& name);
    bool ShowGWCondition(const Condition_VO& row);
    void checkGWCondition(int s);
    void ShowGWText(int s);

    void FindZZ();
    void ZZText();
    void zz功能逻辑();
    void TrueZZ(int type);
    void removeSkilltest();
    void InstanceSkill();

    // ---- the permanent-title pages "ws" and "fb" (独立面_ws.cpp)
    void ws功能逻辑();
    void fb功能逻辑();

    void FindQD();
    // The page's fixed description, shown and returned.
    std::string QDBaseInfo();
    // The page's main button: the preview, the sign-in, then the page closes.
    void qd功能逻辑();
    void FindHD();
    // The reward range and the day's count of advertisements.
    void hdTextUpdate();
    // The page's main button: a rewarded video, then the title centre's reward.
    void WatchHallAdvertisement();

    // ---- the delete-all page "sc" (独立面_sc.cpp)
    void sc功能逻辑();
    static void TempSC();
    static void TempSC2();

    // ---- material shop
    void SetUpSD();
    void SetSliderValue(const std::string& good);
    void SelectGood(const std::string& good);
    void CheckNumber();
    void SureCheck(const std::string& good);
    void sd功能逻辑() {}

    // ---- guild
    void SetUpGH();
    void UpdataGHList();
    void SkillBuff();
    void UpdateGhUser();
    void GHMoney();
    void GHSliver();
    void jxRight(int i);
    void gh改名功能逻辑();

    // ---- ranking and thrones
    void SetUpPHB();
    void phb功能逻辑();
    void GetList();
    void SetUpTXDY();
    void txdyStringUpdate();
    void txdy功能逻辑();

    // ---- fate temple
    void SetUpMYSD();
    void mysd功能逻辑();
    void childInfoTextInstance();
    void childInfoText();
    void checkMysd();

    // ---- skill training
    void SetUpJN();
    void UpdateSkillList();
    void Select(jnItem& row);
    void Equip_Skill(jnItem& row);
    void Equip_SkillNumber(jnItem& row);
    void TP(int exploits, int fragments, std::int64_t gold, jnItem& row);

    // ---- limited-time titles
    void SetUpXSCH();
    void xsItemCheck(const std::string& name);
    void xsCheckNumber(const std::string& name);
    void xsSureCheck(const std::string& name);

    // ---- auto-map toggles
    void AutoMapInstance();

private:
    // The hall's own button of a page ("Buttons/<code>" from the hall).
    ui::Button* HallButton(const std::string& code);
    void WireMainButton(const std::string& code);
    // The page's text: "baseInfo" itself or the text inside it.
    ui::Text* FindBaseInfo();
    // The rank half of the status at set-up.
    void InstanceShowGWText();
    static bool InCatalogue(const std::string& title);
    // Pays the title's price in gold or silver and grants it, or refuses; closes the page.
    void BuyPermanentTitle(const std::string& title, bool silver);
};
