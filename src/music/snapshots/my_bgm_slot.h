#pragma once

#include <array>
#include <functional>

#include "engine/scene/node.h"
#include "state/records/tables/game_data.h"

namespace wc {

class Button;
class Image;
class Text;

struct MyBGMSlotData;

// Puts the current song and layer counts into a slot of the profile, and saves it.
void StoreSnapshot(int slotID);
// What the slot of the profile holds, or null when it is empty. A snapshot stored without counts counts as empty.
const MyBGMSlotData* StoredSnapshot(int slotID);

// One of the three music snapshots, in either of their popups.
class MyBGMSlot : public Component {
 public:
  int slotID = 0;
  bool forceSave = false;  // it offers nothing but saving

  Ref<Button> btnSave;
  Ref<Button> btnPlay;
  Ref<Button> btnStop;
  Ref<Node> boxSave;
  Ref<Node> boxEmpty;
  Ref<Node> iconStop;
  Ref<Node> iconPlay;
  // What a filled slot holds.
  Ref<Image> cover;
  Ref<Text> title;
  std::array<Ref<Node>, kMusicLayerCount> singers;

  std::function<void()> OnPlay;
  std::function<void()> OnStop;

  void Save();
  void Play();
  void Stop();

  void OnEnable() override { Show(); }

 private:
  void Show();
  void ShowContent();
};

// A row 540 by 160.
MyBGMSlot& AddSnapshotSlot(Node& parent, Vec2 position, int slotID);

}  // namespace wc
