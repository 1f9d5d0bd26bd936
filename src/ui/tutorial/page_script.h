#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/tutorial/ui_tutorial.h"

namespace wc {

// What a page leaves in the light: cells of the board, a node (see `MaskOverNode`), or nothing.
struct Spot {
  IntVec2 cell{-1, -1};
  IntVec2 span{1, 1};
  const char* node = nullptr;
  bool isBelowBoard = false;  // where the guide usually stands
};

// What one page says, shows and waits for.
struct PageScript {
  TutorialEnum kind;
  std::vector<std::string> lines;  // phrase keys: one, or those of a story
  Spot spot;
  void (*illustrate)(Node& parent) = nullptr;
  TutorialEnum (*chooseSwipe)() = nullptr;
  void (UITutorial::*zoneAction)() = nullptr;
  bool isAboutPopup = false;
};

// Makes `root` the tutorial of these pages. Tests and `drive` tap "tutorial/skip" and "tutorial/zone".
void BuildTutorial(Node& root, std::span<const PageScript> pages);

}  // namespace wc
