#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "state/records/mission_file.h"

namespace wc {

// The day's three missions of classic play. The day is settled once for each load of the main scene.
class Mission_Manager : public Component {
 public:
  std::vector<MissionDataFile> m_CurrentMission;
  int ClearMissionCount = 0;
  bool isRewardAllClear = false;
  std::function<void(const MissionDataFile&)> OnClear;

  // Set by the layouts: the mission buttons' marks, and the button of the head-up display.
  Ref<Node> m_MissionMark;
  Ref<Node> m_MissionMark_Mainmenu;
  Ref<Node> m_MissionButton;

  // A score reached or, with a score of 0, one block made. The file is written within the frame.
  void ReportMission(int blockNum, int Score);
  // The same, with a notice for each mission that it completes.
  void ReportWithNotices(int blockNum, int Score);

  // Shows the marks when a mission waits to be paid.
  void MissionMarkCheck();
  void MissionMark(bool flag);
  void MissionButtonActive(bool flag) { m_MissionButton->SetActive(flag); }
  // Waits for the disk only when asked to, as every turn writes.
  void SaveToFile(Durability durability = Durability::kCached) const;
  // Notes in the profile, which is the record of a payment, that mission `index` (or the all-clear, at
  // `kDailyMissionCount`) is paid; the gold is to be stored with it. The missions follow the profile at each start.
  void NotePaid(int index) const;

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override { LateUpdate(); }

 private:
  void CreateNewDailyMission();
  void LoadFromFile(bool isNewDay);
  void Clear(MissionDataFile& mission);
  void TakePaymentsFromProfile();

  int setDay_ = 0;  // the day of the set, as a `DateTime::DayNumber`
  bool isUnsaved_ = false;
};

inline bool AwaitsPayment(const MissionDataFile& mission) { return mission.isCleared == 1 && mission.isRewarded == 0; }

}  // namespace wc
