#pragma once

// The kind of NPC shop to show.
enum class Store_Type {
    Consume = 0,
    Skill = 1,
    tailor = 2,
    jewelry = 3,
    Weapon = 4,
    Material = 5,
};
