#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Properties.h"

// A rising toast label: shows Info and rises by 20 x speed canvas pixels a second until it is
// destroyed, 2 seconds after its start. It rises in the engine's motion steps
// (engine::Time::motionStepBegan), on the frames the battle's numbers move.
class TextController : public engine::Component {
public:
    float speed = 10;
    std::string Info;
    static const engine::Properties<TextController>& TemplateProperties();

    void OnStarted() override;
    void OnFrame() override;
    // A label made between two steps shows from the next one on.
    void ShowFromNextStep();
    // News of a fight (a kill) on `fight`'s screen: the label goes as soon as another screen
    // stands in front of it (framework::ScreenInFront), so it never lies over the screen just
    // opened, or when the fight is gone.
    void NewsOf(const engine::Object* fight);

private:
    float risen_ = 0.0f;  // of the time since the start, what the position does not show yet
    std::vector<engine::Ref<engine::Component>> hidden_;
    engine::Ref<const engine::Object> newsOf_;
    bool news_ = false;
};
