#pragma once

#include "game/framework/BaseMono.h"

// An empty component of the developers' layout.
class VIPM1 : public MVC::BaseMono {};
