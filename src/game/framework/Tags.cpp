/*
 * Gives each scene tag its text and enters the texts with their numeric values in the engine's tag
 * table. A value outside the enum gives an empty text.
 */
#include "game/framework/Tags.h"

#include <string>

#include "engine/Tags.h"

std::string_view EnumName(Tags tag) {
    switch (tag) {
        case Tags::MainObjects: return "MainObjects";
        case Tags::UserObjects: return "UserObjects";
        case Tags::HeroObjects: return "HeroObjects";
        case Tags::MainCanvas: return "MainCanvas";
    }
    return "";
}

void RegisterGameTags() {
    for (Tags tag : kAllTags) engine::Tags::Register(std::string(EnumName(tag)), static_cast<int>(tag));
}
