#include <gtest/gtest.h>

#include "engine/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Keep the test output readable: engine warnings only show when a test captures them.
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
