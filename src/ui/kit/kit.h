#pragma once

// Everything that a layout is made of.

#include "ui/kit/buttons.h"
#include "ui/kit/confetti.h"
#include "ui/kit/gauge.h"
#include "ui/kit/layers.h"
#include "ui/kit/motions.h"
#include "ui/kit/palette.h"
#include "ui/kit/pieces.h"
#include "ui/kit/rows.h"
#include "ui/kit/singer.h"
