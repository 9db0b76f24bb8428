#pragma once

#include <array>
#include <string_view>

// The scene tags that group objects. The name of a value is the tag text.
enum class Tags {
    MainObjects = 0,
    UserObjects = 1,
    HeroObjects = 2,
    MainCanvas = 3,
};

inline constexpr std::array<Tags, 4> kAllTags{Tags::MainObjects, Tags::UserObjects, Tags::HeroObjects,
                                              Tags::MainCanvas};

std::string_view EnumName(Tags tag);

// Binds the tag texts to their values in the engine's tag table (done once at start-up, before a
// scene is loaded, so that templates naming these tags get these ids).
void RegisterGameTags();
