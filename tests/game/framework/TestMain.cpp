#include <gtest/gtest.h>

// Weak, so that a shared test main (if the support library ever provides one) takes precedence.
__attribute__((weak)) int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
