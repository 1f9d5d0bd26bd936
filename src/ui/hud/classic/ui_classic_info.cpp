/*
 * Supplies the classic game's score display and item list; a score loses its fraction, so 1234.9
 * shows 1234.
 */
#include "ui/hud/classic/ui_classic_info.h"

#include "engine/draw/text.h"
#include "ui/items/item_look.h"

namespace wc {

void UIClassicInfo::ShowScore(double value) { m_ScoreAddZoomLabel->SetNumber(static_cast<int>(value)); }

std::span<const ItemType> UIClassicInfo::Items() const { return kClassicItems; }

}  // namespace wc
