#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"

namespace wc {

struct HelpTopic {
  std::string key;  // of its heading; that of its text has "_DESC" added
  // Its picture is either one large sprite...
  const char* icon = nullptr;
  // ...or a cell of the board, from the ground up.
  const char* under = nullptr;
  int animal = 0;
  const char* over = nullptr;
  const char* badge = nullptr;
  const char* number = nullptr;  // on the flag or the time bomb
  Vec2 numberPlace{0, 0};

  const char* gameSettingKey = nullptr;  // of the number that its text names
};

struct HelpChapter {
  const char* name;
  const char* titleKey;
  const char* icon;
  std::vector<HelpTopic> topics;
};

std::vector<HelpChapter> HelpChapters();

}  // namespace wc
