/*
 * Lets the player edit the hang settings through dropdowns. Five of them write straight into
 * SumSave::user_OffLine through SeletShow, while the two auto-map dropdowns set flags in SumSave
 * and the audio one calls the AudioManager. Show fills the five from the record, and Hide sends
 * the record for writing if `exist` says something was changed since.
 */
#include "game/maps/HangSelect.h"

#include "game/framework/AlertDec.h"
#include "game/framework/AudioManager.h"
#include "game/framework/NotiList.h"
#include "game/model/SumSave.h"
#include "game/model/User_OffLineSettingVO.h"
#include "ui/Dropdown.h"
#include "ui/Text.h"

using Common::SumSave;
using MVC::NotiList;

namespace {
constexpr const char* kContent = "Scroll View/Viewport/Content/";

std::string Path(const char* name) { return std::string(kContent) + name; }

// A selection outside the options gives an empty string, so comparing it with an option's text is
// simply false.
std::string Label(ui::Dropdown& down) {
    const int v = down.value();
    return v >= 0 && v < static_cast<int>(down.options().size()) ? down.options()[static_cast<std::size_t>(v)].text
                                                                  : std::string();
}
}  // namespace

const Bindings<HangSelect>& HangSelect::Children() {
    static const Bindings<HangSelect> table{
        Bind<&HangSelect::QualityLv>(Path("QualityLv")),
        Bind<&HangSelect::QualityGrade>(Path("QualityGrade")),
        Bind<&HangSelect::RefreshTime>(Path("RefreshTime")),
        Bind<&HangSelect::RefreshNumber>(Path("RefreshNumber")),
        Bind<&HangSelect::OpenShow>(Path("OpenShow")),
        Bind<&HangSelect::OpenAudio>(Path("OpenAudio")),
        Bind<&HangSelect::OpenAutoMap>(Path("OpenAutoMap")),
        Bind<&HangSelect::OpenAutoMapClose>(Path("OpenAutoMapClose")),
    };
    return table;
}

void HangSelect::OnCreated() {
    BasePanel::OnCreated();
    BindChildren(*this, Children());
    for (ui::Dropdown* down : {QualityLv, QualityGrade, RefreshTime, RefreshNumber, OpenShow}) {
        // The pointer is captured by value, as the loop variable is gone by the time a listener
        // runs.
        if (down != nullptr) down->onValueChanged.AddListener([this, down](int) { SeletShow(*down); });
    }
    if (OpenAudio != nullptr) {
        OpenAudio->onValueChanged.AddListener([](int) {
            if (AudioManager* audio = AudioManager::Instance.get()) audio->isMuteBGMOne();
        });
    }
    if (OpenAutoMap != nullptr) {
        OpenAutoMap->onValueChanged.AddListener([this](int) {
            // SeletShow matches none of its five fields here, but it still shows the toast and
            // sets `exist`, so Hide sends the record.
            SeletShow(*OpenAutoMap);
            // The flag depends on the option's exact text, not its position. Reordering the
            // options is harmless, but rewording this one leaves the flag false.
            SumSave::IsOpenAutoMap = Label(*OpenAutoMap) == "关闭boss限时战";
        });
    }
    if (OpenAutoMapClose != nullptr) {
        // Does not go through SeletShow, so a change here shows no toast and does not make Hide
        // send anything.
        OpenAutoMapClose->onValueChanged.AddListener(
            [this](int) { SumSave::IsOpenAutoMap2 = Label(*OpenAutoMapClose) == "自动跳转(开启)"; });
    }
}

void HangSelect::Show() {
    BasePanel::Show();
    // Cleared at each opening, so that Hide reacts to changes made during this showing.
    exist = false;
    if (!SumSave::user_OffLine) SendNotification(NotiList::ReadOffLineSetting);
    Load();
}

void HangSelect::Load() {
    const auto& r = SumSave::user_OffLine;
    if (!r) return;
    const auto put = [](ui::Dropdown* down, int value) {
        // Set without notifying, because the listeners would take the loading for an edit: `exist`
        // would be set and the toast shown for each changed value.
        if (down != nullptr) down->SetValueWithoutNotify(value);
    };
    put(QualityLv, r->QualityLv);
    put(OpenShow, r->OpenShow);
    put(RefreshNumber, r->RefreshNumber);
    put(QualityGrade, r->QualityGrade);
    put(RefreshTime, r->RefreshTime);
}

void HangSelect::Hide() {
    BasePanel::Hide();
    if (!exist) return;
    // Reset before the send, so hiding again without a new change sends nothing.
    exist = false;
    SendNotification(NotiList::RefreshOffLineSetting);
}

void HangSelect::SeletShow(ui::Dropdown& down) {
    exist = true;
    const auto& r = SumSave::user_OffLine;
    if (r) {
        const int v = down.value();
        // The dropdown is recognised by its address, so one handler serves them all. Without a
        // record the choice is not stored, though the toast still appears.
        if (&down == QualityLv) r->QualityLv = v;
        if (&down == QualityGrade) r->QualityGrade = v;
        if (&down == RefreshTime) r->RefreshTime = v;
        if (&down == RefreshNumber) r->RefreshNumber = v;
        if (&down == OpenShow) r->OpenShow = v;
    }
    AlertDec::Show("设置完成,重新进入地图生效");
}
