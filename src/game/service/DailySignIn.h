#pragma once

#include <string>

// The daily sign-in as one operation, for the service hall's page "qd" and the sign-in screen
// `Settings`. The first sign-in of a server day pays the day's gold and random materials, stores
// the sign-in row (only while it still holds the date it was read with, so two clients at once
// cannot both sign in that day) and runs the day's resets in their order: the material shop's
// purchase counts, the five map-setting counters (wild-map entries and advertisements among them),
// the owned titles read again, the day's super experience balls (`UseExp`) and the advertisement
// views. The hall's page also feeds every pet. All of it lands together or nothing does.
namespace service {

struct SignInOutcome {
    bool landed = false;
    std::string text;  // the dialog's text when it landed; the refusal otherwise
};

enum class SignInPlace {
    Hall,    // the hall's page: 07:00 to 21:59, reward by the streak, pets fed
    Screen,  // the older screen: reward by ReceiveDay, which starts again after 30
};

// Reads the server's time first. `doneHere`: the page or screen signed in already in this run.
// A refusal is shown as a toast; a landed sign-in shows the "签到成功" dialog.
SignInOutcome SignIn(SignInPlace place, bool doneHere);

}  // namespace service
