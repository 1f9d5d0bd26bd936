#pragma once

#include "platform/renderer.h"

namespace wc {

// Counts the pixels that a frame fills, each time it fills them, and passes every call on to the renderer it wraps.
// A software renderer spends most of a frame on this.
class FillMeter : public Renderer {
 public:
  FillMeter(std::unique_ptr<Renderer> renderer, IntVec2 screen) : renderer_(std::move(renderer)), screen_(screen) {}

  // Since the last frame began: a clear counts as one screen.
  double ScreensFilled() const { return pixels_ / (static_cast<double>(screen_.x) * screen_.y); }
  // Calls to draw since the last frame began: each costs the renderer some work of its own.
  int Draws() const { return draws_; }

  std::unique_ptr<Texture> CreateTexture(IntVec2 size) override { return renderer_->CreateTexture(size); }
  std::unique_ptr<Texture> CreateTarget(IntVec2 size) override { return renderer_->CreateTarget(size); }
  void BeginFrame(std::optional<Color> background) override;
  void Draw(const Triangles& triangles) override;
  void DrawInto(Texture* target) override;
  Bitmap ReadPixels() override { return renderer_->ReadPixels(); }
  void Present() override { renderer_->Present(); }

 private:
  std::unique_ptr<Renderer> renderer_;
  IntVec2 screen_;
  double pixels_ = 0;
  int draws_ = 0;
};

}  // namespace wc
