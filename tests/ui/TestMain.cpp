#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Log.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  // Warnings only show when a test captures them.
  engine::Log::SetMinimumLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
