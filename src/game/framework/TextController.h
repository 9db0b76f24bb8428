#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Properties.h"

// A rising toast label: shows Info and rises by 20 x speed canvas pixels a second until it is
// destroyed, 2 seconds after its start.
class TextController : public engine::Component {
public:
    float speed = 10;
    std::string Info;
    static const engine::Properties<TextController>& TemplateProperties();

    void OnStarted() override;
    void OnFrame() override;
};
