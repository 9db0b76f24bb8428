#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"

// Asks the Android storage permissions, one at a time: the first at creation, each further one
// when the application regains the focus (the system dialog of the previous one has closed).
class ApplyPermissions : public engine::Component {
public:
    std::vector<std::string> _olderPermissionName{"android.permission.READ_EXTERNAL_STORAGE",
                                                  "android.permission.WRITE_EXTERNAL_STORAGE"};
    int i = 0;  // the permission being asked

    void OnCreated() override;
    void OnAppFocus(bool focus) override;

private:
    void AskCurrent();
};
