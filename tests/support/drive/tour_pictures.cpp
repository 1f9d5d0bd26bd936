/*
 * Walks the tour and, at each screen, saves a picture, then gathers flaws and cramped texts. One
 * set of printed remarks spans the whole walk, which keeps a remark found on many screens from
 * filling the output.
 */
#include "support/drive/tour_pictures.h"

#include <set>

#include "engine/draw/text.h"
#include "engine/scene/placement.h"
#include "engine/scene/world.h"
#include "support/tour/tour.h"

namespace wc {
namespace {

std::vector<std::string> FindCrampedTexts() {
  std::vector<std::string> cramped;
  VisitShown(World::Get().root(), [&](Node& node, const Placement&) {
    const Text* label = node.Get<Text>();
    // A node without text counts as unshrunk. A text of size 40 at 0.7 is noted as `shrunk from 40
    // to 28`, at 0.8 it is not.
    if (const float shrink = label ? label->Measure().shrink : 1; shrink < 0.75f) {
      cramped.push_back(fmt::format("shrunk from {:.0f} to {:.0f}: {}", label->style.size, label->style.size * shrink,
                                    label->text()));
    }
    return true;
  });
  return cramped;
}

}  // namespace

void SaveTourPictures(const std::filesystem::path& folder, const Language& language, IntVec2 windowSize) {
  std::filesystem::create_directories(folder);
  std::set<std::string> printed;
  Tour::Walk(language, windowSize, [&](Player& player, const std::string& screen) {
    player.Shot(folder / (screen + ".png"));
    for (const auto& remarks : {FindFlaws(), FindCrampedTexts()}) {
      for (const std::string& remark : remarks) {
        if (printed.insert(remark).second) fmt::print("{}: {}\n", screen, remark);
      }
    }
  });
}

}  // namespace wc
