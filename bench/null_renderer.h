#pragma once

#include "platform/renderer.h"

namespace wc {

// Draws nothing, so that a frame's time is the game's own share.
class NullRenderer : public Renderer {
 public:
  std::unique_ptr<Texture> CreateTexture(IntVec2) override { return std::make_unique<NullTexture>(); }
  std::unique_ptr<Texture> CreateTarget(IntVec2) override { return std::make_unique<NullTexture>(); }
  void BeginFrame(std::optional<Color>) override {}
  void Draw(const Triangles&) override {}
  void DrawInto(Texture*) override {}
  Bitmap ReadPixels() override { return {}; }
  void Present() override {}

 private:
  struct NullTexture : Texture {
    void Update(IntVec2, const Bitmap&) override {}
  };
};

}  // namespace wc
