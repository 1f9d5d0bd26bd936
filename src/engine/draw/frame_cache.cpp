/*
 * Estimates for each frame how many pixels three ways of drawing would fill, and takes the
 * cheapest. The prints of this frame and the last show which fans recur; from them come the boxes
 * of change and the split into ground and rest. `kept_` says what the texture holds, and must
 * change whenever the texture is redrawn or falls behind the screen. At the end of Draw the
 * frame's fans, vertices and prints become what the next frame is compared with.
 */
#include "engine/draw/frame_cache.h"

#include <algorithm>
#include <glm/common.hpp>

namespace wc {
namespace {

constexpr Pixel kOpaqueWhite{255, 255, 255, 255};
// More separate places of change than this are drawn again as one.
constexpr std::size_t kMostBoxes = 16;
// Copied pixel for pixel and without blending, a pixel of the kept picture costs a software renderer about half of
// one of a picture drawn with smooth sampling.
constexpr double kCopyCost = 0.5;
// A kept ground gives way to a fresh one that leaves this share of the screen less to draw in each frame.
constexpr double kGroundGrowth = 1.0 / 8;

// Boxes that overlap are drawn as one, so that nothing is drawn twice.
void Add(std::vector<PixelSpan>& boxes, PixelSpan box) {
  if (box.IsEmpty()) return;
  for (std::size_t i = 0; i < boxes.size();) {
    if (boxes[i].Meets(box)) {
      box = box.Around(boxes[i]);
      boxes.erase(boxes.begin() + static_cast<long>(i));
      // The grown box may meet boxes that were passed over before, so the search starts again.
      i = 0;
    } else {
      ++i;
    }
  }
  boxes.push_back(box);
  if (boxes.size() <= kMostBoxes) return;
  for (const PixelSpan& other : boxes) box = box.Around(other);
  boxes = {box};
}

// About as many pixels as the fans fill within the box.
double Covered(std::span<const Fan> fans, const PixelSpan& box) {
  double area = 0;
  for (const Fan& fan : fans) area += fan.AreaWithin(box);
  return area;
}

// The unsorted prints must stay as they are, since their places match those of the fans; the
// sorted copy serves the binary searches.
void Sort(const std::vector<std::uint64_t>& prints, std::vector<std::uint64_t>& sorted) {
  sorted.assign(prints.begin(), prints.end());
  std::ranges::sort(sorted);
}

}  // namespace

void FrameCache::Draw(std::span<const Fan> fans, std::span<const Vertex> vertices, int textures, IntVec2 screen,
                      Renderer& renderer, std::vector<int>& indices) {
  if (screen != size_) {
    picture_.reset();
    Forget();
    size_ = screen;
  }
  // The prints do not see a change of pixels within a texture, so whatever was kept may be out of
  // date.
  if (textures != textures_) {
    Forget();
    textures_ = textures;
  }
  const PixelSpan whole{{0, 0}, screen - 1};
  // The copy replaces the whole screen, so a fan must have set each of its pixels.
  const bool coversScreen = !fans.empty() && fans.front().Hides({.bounds = whole.Edges()});
  // On a screen of 1000 by 1000 with three full layers, direct is 3,000,000 and copy 500,000.
  // Changes that fill 200,000 make byBoxes 700,000, and a rest of 100,000 makes onGround 600,000,
  // so the ground is taken.
  const double direct = Covered(fans, whole), copy = kCopyCost * static_cast<double>(whole.Area());

  prints_.clear();
  for (const Fan& fan : fans) prints_.push_back(PrintOf(fan, vertices));
  Sort(prints_, sorted_);
  wasDrawn_.clear();
  // Must be filled before FindChanges and Split, which both read it by the fan's place.
  for (const std::uint64_t print : prints_) wasDrawn_.push_back(std::ranges::binary_search(lastSorted_, print));

  FindChanges(fans, vertices);
  double redrawn = 0;
  for (const PixelSpan& box : changes_) redrawn += Covered(fans, box);
  const double byBoxes = redrawn + copy;
  const GroundSplit& split =
      ground_.Split(fans, vertices, wasDrawn_, screen, kGroundGrowth * static_cast<double>(whole.Area()));
  // Without a ground the price is above that of drawing directly, so that this way is not chosen.
  const double onGround = split.ground.empty() ? direct + copy : split.restArea + copy;

  if (!coversScreen || direct <= std::min(byBoxes, onGround)) {
    DrawFans(renderer, fans, vertices, indices);
    // The texture now lags behind the screen, so the boxes of the next frame's changes would not
    // bring it up to date.
    Release();
  } else if (byBoxes <= onGround) {
    KeepPicture(fans, vertices, renderer, indices);
  } else {
    KeepGround(split, vertices, renderer, indices);
  }
  lastFans_.assign(fans.begin(), fans.end());
  lastVertices_.assign(vertices.begin(), vertices.end());
  std::swap(lastPrints_, prints_);
  std::swap(lastSorted_, sorted_);
}

// With no last fans, FindChanges reports the whole screen, and with no last prints no fan counts
// as drawn before. The last vertices may stay, as they are read only through the last fans.
void FrameCache::Forget() {
  Release();
  lastFans_.clear();
  lastPrints_.clear();
  lastSorted_.clear();
}

void FrameCache::FindChanges(std::span<const Fan> fans, std::span<const Vertex> vertices) {
  changes_.clear();
  // The fans drawn in both frames must be drawn in the same order, and as they were; the others changed.
  keptFans_.clear();
  lastKeptFans_.clear();
  for (std::size_t i = 0; i < fans.size(); ++i) {
    if (wasDrawn_[i]) keptFans_.push_back(i);
  }
  for (std::size_t i = 0; i < lastFans_.size(); ++i) {
    if (std::ranges::binary_search(sorted_, lastPrints_[i])) lastKeptFans_.push_back(i);
  }
  // The counts differ when a fan drawn twice in the last frame comes once in this one: the lists
  // then hold two and one, and the whole screen counts as changed.
  bool isInOrder = !lastFans_.empty() && keptFans_.size() == lastKeptFans_.size();
  for (std::size_t k = 0; isInOrder && k < keptFans_.size(); ++k) {
    // Comparing the fans in pairs finds a changed order, and also different fans that happen to
    // share a print.
    isInOrder = AreAlike(fans[keptFans_[k]], vertices, lastFans_[lastKeptFans_[k]], lastVertices_);
  }
  if (!isInOrder) return Add(changes_, {{0, 0}, size_ - 1});
  // Both frames count: a fan that moved changes the pixels where it is now and those that it left.
  AddOthers(fans, keptFans_);
  AddOthers(lastFans_, lastKeptFans_);
}

void FrameCache::AddOthers(std::span<const Fan> fans, std::span<const std::size_t> kept) {
  // `kept` rises, so one walk through both is enough: of five fans with 0, 2 and 3 kept, 1 and 4
  // are added.
  for (std::size_t i = 0, k = 0; i < fans.size(); ++i) {
    if (k < kept.size() && kept[k] == i) {
      ++k;
    } else {
      Add(changes_, fans[i].Touched());
    }
  }
}

void FrameCache::KeepPicture(std::span<const Fan> fans, std::span<const Vertex> vertices, Renderer& renderer,
                             std::vector<int>& indices) {
  if (!picture_) picture_ = renderer.CreateTarget(size_);
  renderer.DrawInto(picture_.get());
  const PixelSpan whole{{0, 0}, size_ - 1};
  // The boxes are enough only when the texture holds the last frame's picture; after a ground or
  // nothing it must be drawn whole.
  Redraw(fans, vertices, kept_ == Kept::kPicture ? std::span(changes_) : std::span(&whole, 1), renderer, indices);
  // Drawing must go back to the screen before the copy, which reads the texture just drawn into.
  renderer.DrawInto(nullptr);
  ground_.Release();
  kept_ = Kept::kPicture;
  CopyToScreen(renderer, indices);
}

void FrameCache::KeepGround(const GroundSplit& split, std::span<const Vertex> vertices, Renderer& renderer,
                            std::vector<int>& indices) {
  // While the held ground serves, the texture is left alone and only the copy and the rest are
  // drawn.
  if (kept_ != Kept::kGround || !split.isKept) {
    if (!picture_) picture_ = renderer.CreateTarget(size_);
    renderer.DrawInto(picture_.get());
    DrawFans(renderer, split.ground, vertices, indices);
    renderer.DrawInto(nullptr);
    kept_ = Kept::kGround;
    // `split` lives inside `ground_`, but Keep writes only to the kept fans and vertices, so it
    // stays good for drawing the rest below.
    ground_.Keep(split, vertices);
  }
  CopyToScreen(renderer, indices);
  DrawFans(renderer, split.rest, vertices, indices);
}

// The texture itself stays for later frames; only its contents are given up.
void FrameCache::Release() {
  kept_ = Kept::kNothing;
  ground_.Release();
}

void FrameCache::CopyToScreen(Renderer& renderer, std::vector<int>& indices) const {
  const Vec2 size(size_);
  const Vertex corners[] = {{{0, 0}, kOpaqueWhite, {0, 0}},
                            {{size.x, 0}, kOpaqueWhite, {1, 0}},
                            {size, kOpaqueWhite, {1, 1}},
                            {{0, size.y}, kOpaqueWhite, {0, 1}}};
  const Fan copy{.texture = picture_.get(), .opaque = true, .vertexCount = 4};
  DrawFans(renderer, std::span(&copy, 1), corners, indices);
}

void FrameCache::Redraw(std::span<const Fan> fans, std::span<const Vertex> vertices, std::span<const PixelSpan> boxes,
                        Renderer& renderer, std::vector<int>& indices) {
  for (const PixelSpan& box : boxes) {
    clipped_.clear();
    for (const Fan& fan : fans) {
      if (!fan.Touched().Meets(box)) continue;
      // The boxes do not overlap, so clipping to them keeps a blended fan from being laid twice on
      // one pixel. The fan's own clip still holds within the box.
      Rect clip = box.Edges();
      if (fan.clip) clip = {glm::max(clip.min, fan.clip->min), glm::min(clip.max, fan.clip->max)};
      if (clip.Size().x <= 0 || clip.Size().y <= 0) continue;
      clipped_.push_back(fan);
      clipped_.back().clip = clip;
    }
    DrawFans(renderer, clipped_, vertices, indices);
  }
}

}  // namespace wc
