/*
 * Exercises the two static queues of ActionSet, direct and deferred, and its merge listeners.
 * Since this state is shared by the whole process, the tests call Reset before they add records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/rules/board_picture.h"

namespace wc {
namespace {

void Add(int value, bool isDirect) { ActionSet::AddAction(ActionType::SCORE, value, 0.f, {}, isDirect); }

TEST(ActionSet, OnlyTheDeferredRunPlaysWhatIsQueuedMeanwhile) {
  for (bool isDirect : {true, false}) {
    ActionSet::Reset();
    Add(1, isDirect);
    Add(2, isDirect);
    EXPECT_EQ(ActionSet::queueCount, isDirect ? 0 : 2);
    std::vector<int> played;
    (isDirect ? ActionSet::RunDirectAction : ActionSet::RunAllAction)([&](const ActionSet& record) {
      // Playing record 2 queues a 3. The deferred run goes on to play it, while the direct run
      // stops at what was there when it began and leaves the 3 queued.
      if (record.intValue == 2) Add(3, isDirect);
      played.push_back(record.intValue);
    });
    EXPECT_EQ(played, (isDirect ? std::vector{1, 2} : std::vector{1, 2, 3}));
    EXPECT_EQ(DirectRecords(), isDirect ? "SCORE(3)@0,0" : "");
    EXPECT_EQ(ActionSet::queueCount, 0);
  }
}

TEST(ActionSet, ResetDropsRecordsAndListenersEvenWhilePlaying) {
  ActionSet::Reset();
  // Odd values go to the direct queue and even ones to the deferred queue, 300 each.
  for (int value = 0; value < 600; ++value) Add(value, value % 2);
  ActionSet::OnMergeComplete.Add([] { ADD_FAILURE(); });
  int played = 0;
  ActionSet::RunDirectAction([&](const ActionSet&) {
    ++played;
    ActionSet::Reset();
  });
  EXPECT_EQ(played, 1);
  EXPECT_EQ(DirectRecords() + DeferredRecords(), "");

  std::string calls;
  for (char name : {'a', 'b'}) ActionSet::OnMergeComplete.Add([&calls, name] { calls += name; });
  // If Reset had kept the failing listener added above, it would fire here.
  ActionSet::OnMergeComplete.FireAndClear();
  ActionSet::OnMergeComplete.FireAndClear();
  EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace wc
