/*
 * Runs small, independent behaviours from the engine's callbacks, each setting a text, a fade, a
 * place or a drawing order.
 */
#include "ui/scripts/small_scripts.h"

#include "engine/draw/text.h"
#include "engine/scene/world.h"
#include "state/hub/data_manager.h"

namespace wc {

void GameSettingValueText::OnEnable() { node().Get<Text>()->SetNumber(Hub().gameSettingDict[gameSettingKey]); }

// Overwrites the node's alpha at each call, so fades must go through `alpha`.
void TmpFontAlphaUpdater::LateUpdate() { font->node().alpha = alpha; }

void PositionToObject::Position() {
  if (OBJ) return;
  if (const Node* target = World::FindShown(TAG)) MoveTo(*target);
}

void PositionToObject::PositionObj() {
  if (OBJ) MoveTo(*OBJ);
}

// The depth is taken over too, without any offset.
void PositionToObject::MoveTo(const Node& target) {
  node().SetWorldPosition(target.WorldPosition() + offset);
  node().depth = target.depth;
}

void RendererSortingLayer::Start() {
  node().order = SortLayer;
  node().layer = SortingLayerID == kDefaultLayer ? std::nullopt : std::optional(SortingLayerID);
}

}  // namespace wc
