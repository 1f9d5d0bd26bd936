#pragma once

#include <memory>
#include <vector>

#include "engine/draw/fans.h"
#include "engine/draw/ground.h"

namespace wc {

// Keeps a picture from frame to frame in a texture of the screen's size, in one of two ways. Either the last picture,
// drawn again only where a fan changed, appeared or went since the last frame; or the ground, the fans that stayed as
// they were and that nothing changing lies beneath, with the rest drawn each frame on its copy. The first suits a
// screen where little changes, the second one where what changes lies over most of it. Each frame takes whichever fills
// least, or draws everything as it comes when that fills less still. Only a picture whose first fan covers the screen
// is kept.
class FrameCache {
 public:
  // `textures` changes whenever a texture's pixels may have changed below a fan that looks the same.
  void Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
            Renderer& renderer, std::vector<int>& indices);
  // A frame that was drawn in parts cannot be compared with the next.
  void Forget();

 private:
  enum class Kept { kNothing, kPicture, kGround };

  // Finds the boxes where the picture may differ from the last.
  void FindChanges(std::span<const Fan> fans, std::span<const Vertex> vertices);
  // The boxes of the fans but those that `kept` lists, in their order.
  void AddOthers(std::span<const Fan> fans, std::span<const std::size_t> kept);
  void KeepPicture(std::span<const Fan> fans, std::span<const Vertex> vertices, Renderer& renderer,
                   std::vector<int>& indices);
  void KeepGround(const GroundSplit& split, std::span<const Vertex> vertices, Renderer& renderer,
                  std::vector<int>& indices);
  void Release();
  void Redraw(std::span<const Fan> fans, std::span<const Vertex> vertices, std::span<const PixelSpan> boxes,
              Renderer& renderer, std::vector<int>& indices);
  void CopyToScreen(Renderer& renderer, std::vector<int>& indices) const;

  std::unique_ptr<Texture> picture_;
  Kept kept_ = Kept::kNothing;  // what `picture_` shows
  Ground ground_;
  IntVec2 size_{0, 0};
  int textures_ = 0;
  std::vector<Fan> lastFans_;
  std::vector<Vertex> lastVertices_;
  // The prints of this frame's fans and the last's, in order and sorted, and what is worked out from them.
  std::vector<std::uint64_t> prints_, sorted_, lastPrints_, lastSorted_;
  std::vector<bool> wasDrawn_;
  std::vector<std::size_t> keptFans_, lastKeptFans_;
  std::vector<PixelSpan> changes_;
  std::vector<Fan> clipped_;
};

}  // namespace wc
