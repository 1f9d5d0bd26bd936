#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace wc {

class CollectionItem;
class ScrollView;

// The music collection: a scrolling list with one row for each collection set.
class CollectionPopup : public Component {
 public:
  Ref<ScrollView> scrollrect;
  Ref<Node> collectionSetRoot;  // at the middle of the first row's top edge

  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<Ref<CollectionItem>> collectionSetList_;
};

void BuildCollectionPopup(Node& root);

}  // namespace wc
