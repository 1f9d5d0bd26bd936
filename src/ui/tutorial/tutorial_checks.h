#pragma once

namespace wc {

// Settles the daily offer of the songs, so that no classic game opens with it before tomorrow.
void MarkSongsOfferedToday();

}  // namespace wc
