#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace wc {

class Button;
class Image;
class Text;
struct MusicCollectionDataSet;

// One row of the music collection: a set's pieces, and its reward.
class CollectionItem : public Component {
 public:
  Ref<Image> cover;
  Ref<Text> txtSong;
  Ref<Text> txtDescription;
  Ref<Text> txtProgress;
  Ref<Node> collectIconRoot;
  Ref<Button> btnReward;
  Ref<Node> viewReward;          // ready to be taken
  Ref<Node> viewRewardNone;      // pieces are missing
  Ref<Node> viewRewardComplete;  // taken
  Ref<Text> btnText;
  Ref<Text> btnText1;

  // The set must outlive the row.
  void SetItem(const MusicCollectionDataSet& dataSet);
  void UpdateItem();

  void Awake() override;

 private:
  bool IsComplete() const;
  bool IsRewardTaken() const;
  void TakeReward();
  void OpenPreview(int index);

  const MusicCollectionDataSet* mcDataSet_ = nullptr;
  std::vector<Ref<Image>> collectIcons_;
};

void BuildCollectionItem(Node& root);

}  // namespace wc
