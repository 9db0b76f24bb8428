#include <gtest/gtest.h>

#include <cstdlib>

// Weak, so that a shared test main (if the support library ever provides one) takes precedence.
__attribute__((weak)) int main(int argc, char** argv) {
  // The backend tests never open a real window or sound card.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
