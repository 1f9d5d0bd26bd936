#pragma once

#include "board/rules/actions/action_set.h"

namespace wc {

// Shows one of the live model's records in the scene.
void PlayAction(const ActionSet& action);

}  // namespace wc
