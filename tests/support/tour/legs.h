#pragma once

#include "support/tour/tour.h"

// The legs of the tour, each defined in the file of its name.

namespace wc {

void TourMenus(Tour& tour);
void TourRewards(Tour& tour);
void TourStages(Tour& tour);
void TourClassic(Tour& tour);
void TourTutorials(Tour& tour);
void TourServices(Tour& tour);
void TourSavedData(Tour& tour);

}  // namespace wc
