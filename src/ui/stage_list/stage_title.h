#pragma once

#include <fmt/format.h>

#include "engine/draw/text.h"

namespace wc {

// Makes `label` read "Stage 12"; `number` counts from 1.
inline void SetStageTitle(Text& label, int number) {
  label.Compose([number] { return fmt::format("{} {}", Phrase("COMMON_04"), number); });
}

}  // namespace wc
