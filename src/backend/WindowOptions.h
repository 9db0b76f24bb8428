#pragma once

#include <string>

namespace backend {

struct WindowOptions {
  std::string title = "guaji";
  int width = 0;   // 0: fit the portrait canvas to the display
  int height = 0;
};

}  // namespace backend
