/*
 * Draws textured and plain triangles into a window or a texture with SDL's renderer, and reads the
 * picture back. A frame goes from BeginFrame through Draw to Present. DrawInto redirects the calls
 * after it and sets targetSize_, from which Flipped, called by Draw, knows whether to turn the
 * triangles over. Blending expects colours that are already multiplied by their alpha. SDL frees a
 * renderer's textures along with it, so each SdlTexture must go before its renderer.
 */
#include "platform/desktop/display/sdl_renderer.h"

#include <algorithm>
#include <cmath>

namespace wc {
namespace {

// Draw hands vertex colours to SDL through a cast, which needs both types to have the same size.
static_assert(sizeof(Pixel) == sizeof(SDL_Color));

// Keeps the size and kind beside the SDL texture, since DrawInto and Flipped need them.
class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, IntVec2 size, SDL_TextureAccess access)
      : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, size.x, size.y)),
        size_(size),
        isTarget_(access == SDL_TEXTUREACCESS_TARGET) {
    if (!texture_) ThrowSdlError("cannot make a texture");
    // Nearest sampling keeps a target's pixels unblurred when it is drawn one to one; other
    // textures are smoothed when scaled.
    SDL_SetTextureScaleMode(get(), access == SDL_TEXTUREACCESS_TARGET ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  }

  void Update(IntVec2 topLeft, const Bitmap& bitmap) override {
    if (bitmap.pixels.empty()) return;
    const SDL_Rect area{topLeft.x, topLeft.y, bitmap.width, bitmap.height};
    SDL_UpdateTexture(get(), &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  }

  SDL_Texture* get() const { return texture_.get(); }
  IntVec2 size() const { return size_; }
  bool isTarget() const { return isTarget_; }

 private:
  SdlPtr<SDL_Texture> texture_;
  IntVec2 size_;
  bool isTarget_;
};

// Clamping first keeps the result within a byte: 0.5 gives 127.5, rounded to 128, and 1.7 gives
// 255.
Uint8 Channel(float value) { return std::lround(std::clamp(value, 0.f, 1.f) * 255); }

// Each edge is rounded by itself, so that clips that touch leave no gap and do not overlap.
SDL_Rect WholePixels(const Rect& rect) {
  // The clamp keeps huge or negative edges within what an int holds. Edges at 10.4 and 20.6 give a
  // left of 10 and a width of 11.
  const auto snap = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.f, 65536.f))); };
  const int left = snap(rect.min.x), top = snap(rect.min.y);
  return {left, top, snap(rect.max.x) - left, snap(rect.max.y) - top};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window& window)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  // SDL refuses a custom blend mode that the driver lacks, so setting it here finds that out
  // before the first Draw.
  if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer_.get(), premultiplied_) != 0) {
    ThrowSdlError("cannot draw with OpenGL");
  }
}

IntVec2 SdlRenderer::PixelSize() const {
  IntVec2 size{0, 0};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

std::unique_ptr<Texture> SdlRenderer::CreateTexture(IntVec2 size) {
  return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_STATIC);
}

std::unique_ptr<Texture> SdlRenderer::CreateTarget(IntVec2 size) {
  return std::make_unique<SdlTexture>(renderer_.get(), size, SDL_TEXTUREACCESS_TARGET);
}

void SdlRenderer::BeginFrame(std::optional<Color> background) {
  // Draw leaves its last clip set in the renderer, and a new frame must not inherit it.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  // With no background the old pixels stay; after Present, SDL does not promise what they are.
  if (!background) return;
  SDL_SetRenderDrawColor(renderer_.get(), Channel(background->r), Channel(background->g), Channel(background->b), 255);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::DrawInto(Texture* target) {
  // The cast is unchecked: the target must be null, meaning the window, or a texture made by this
  // class.
  const auto* texture = static_cast<SdlTexture*>(target);
  if (SDL_SetRenderTarget(renderer_.get(), texture ? texture->get() : nullptr) != 0) {
    ThrowSdlError("cannot draw into a texture");
  }
  // Changed only once the switch has worked; a height of zero tells Flipped that the window is
  // being drawn into.
  targetSize_ = texture ? texture->size() : IntVec2{0, 0};
}

// OpenGL draws into a texture upside down, and so rounds the other way where an edge runs through the middle of a row
// of pixels. Drawn upside down, and drawn from upside down, a texture has the very pixels that the window would.
Triangles SdlRenderer::Flipped(const Triangles& triangles) {
  const auto* texture = static_cast<const SdlTexture*>(triangles.texture);
  const bool isFromTarget = texture && texture->isTarget(), isIntoTarget = targetSize_.y > 0;
  if (!isFromTarget && !isIntoTarget) return triangles;
  // Reusing flipped_ saves an allocation once it has grown, but its vertices last only until the
  // next flip.
  flipped_.assign(triangles.vertices.begin(), triangles.vertices.end());
  const float height = static_cast<float>(targetSize_.y);
  for (Vertex& vertex : flipped_) {
    if (isIntoTarget) vertex.position.y = height - vertex.position.y;
    if (isFromTarget) vertex.uv.y = 1 - vertex.uv.y;
  }
  Triangles flipped = triangles;
  flipped.vertices = flipped_;
  if (isIntoTarget && triangles.clip) {
    // Turning over swaps top and bottom, so the new min comes from the old max: in a target 100
    // high, a clip from 10 to 40 becomes 60 to 90.
    flipped.clip = Rect{{triangles.clip->min.x, height - triangles.clip->max.y},
                        {triangles.clip->max.x, height - triangles.clip->min.y}};
  }
  return flipped;
}

void SdlRenderer::Draw(const Triangles& given) {
  const Triangles triangles = Flipped(given);
  const SDL_Rect clip = WholePixels(triangles.clip.value_or(Rect{}));
  // SDL would take an empty clip for none at all.
  if (triangles.indices.empty() || (triangles.clip && SDL_RectEmpty(&clip))) return;
  SDL_RenderSetClipRect(renderer_.get(), triangles.clip ? &clip : nullptr);

  SDL_Texture* texture = triangles.texture ? static_cast<SdlTexture*>(triangles.texture)->get() : nullptr;
  const SDL_BlendMode blending = triangles.opaque ? SDL_BLENDMODE_NONE : premultiplied_;
  if (texture) {
    // SDL keeps one blend mode on each texture and another for untextured drawing, so the one that
    // this call uses is set.
    SDL_SetTextureBlendMode(texture, blending);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blending);
  }

  // The stride of sizeof(Vertex) lets SDL read position, colour and uv from the one array.
  // Triangles with indices must have vertices too, or front() is undefined.
  const Vertex& first = triangles.vertices.front();
  SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                        triangles.vertices.size(), triangles.indices.data(), triangles.indices.size(), sizeof(int));
}

Bitmap SdlRenderer::ReadPixels() {
  // Call this before Present, after which SDL does not keep the drawn picture.
  const IntVec2 size = PixelSize();
  Bitmap bitmap(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.x * sizeof(Pixel)) != 0) {
    ThrowSdlError("cannot read the picture back");
  }
  // The alpha that blending left has no meaning in a finished picture, so every pixel is made
  // opaque.
  for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_.get()); }

}  // namespace wc
