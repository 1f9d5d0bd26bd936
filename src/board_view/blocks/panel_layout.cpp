/*
 * Builds the node tree of a block view and stores its parts in the Panel_Script that later draws
 * with them. The root carries the components, "art" converts canvas units to world units, and
 * "figure" stands at the feet with the head at the neck. The flying variant is the same tree with
 * its shadow made invisible.
 */
#include "board_view/blocks/block_art.h"
#include "board_view/blocks/block_marks.h"
#include "board_view/blocks/block_motions.h"
#include "board_view/blocks/cell_anim_script.h"
#include "board_view/blocks/panel_script.h"
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "ui/kit/pieces.h"

namespace wc {
namespace {

Image& Part(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Image>(); }

void AddHead(Node& figure, Panel_Script& view) {
  // The figure already stands at kFeet, so subtracting it puts the head at kNeck in the art.
  Node& head = figure.AddChild("head", kNeck - kFeet);
  view.head = head;
  view.FaceSprite = Part(head, "face");

  // The still face and the animated eyes and mouth are separate branches, so ChangeEmotionState
  // can swap them by switching whole nodes.
  view.stillFace = head.AddChild("still");
  view.EyeSprite = Part(*view.stillFace, "eyes");
  view.MouthSprite = Part(*view.stillFace, "mouth");

  Node& eyes = head.AddChild("eyes");
  view.openEyes = Part(eyes, "open");
  view.EyeSprite_Animation = Part(eyes, "closed");
  Node& mouth = head.AddChild("mouth");
  view.shutMouth = Part(mouth, "shut");
  view.MouthSprite_Animation = Part(mouth, "open");
  view.AnimScript->transformEye = eyes;
  view.AnimScript->transformMouth = mouth;
}

void AddTune(Node& figure, Panel_Script& view) {
  view.tune = figure.AddChild("tune", Vec2{58, 22} - kFeet);
  view.tune->order = kNumberOrder - 1;
  view.tune->AddChild("note", {0, 0}, {32, 38}).Add<Image>("effects/note-mint");
}

}  // namespace

void BuildBlockView(Node& root) {
  auto& view = root.Add<Panel_Script>();
  view.AnimScript = root.Add<Cell_Anim_Script>();
  // Both components drive this one animator: the view sends triggers, the other plays the song's
  // states.
  view.rootAnimator = view.AnimScript->m_RootAnimator = root.Add<Animator>(std::span(BlockAnimation()));

  Node& art = root.AddChild("art");
  art.scale = Vec2(kWorldPerCanvas);
  view.shadow = Picture(art, "board/shadow").node();
  view.shadow->order = kShadowOrder;

  Node& figure = art.AddChild("figure", kFeet);
  figure.order = kBodyOrder;
  view.body = figure.AddChild("body");
  view.BodySprite = Part(*view.body, "picture");
  AddHead(figure, view);
  view.m_BlockNumText = Label(figure, {});
  AddTune(figure, view);
  for (std::size_t i = 0; i < kObstaclePictures.size(); ++i) {
    // The index must follow the order of BlockType from Stone on, since UpdateCellType picks the
    // picture by that distance.
    view.blockTypeObject[i] = Picture(figure, kObstaclePictures[i], -kFeet).node();
  }
  AddBlockMarks(figure, view);
}

void BuildFlyingBlock(Node& root) {
  BuildBlockView(root);
  // Hidden by alpha, because UpdateCellType switches the shadow node on again for every animal.
  root.Get<Panel_Script>()->shadow->alpha = 0;
}

}  // namespace wc
