/*
 * Checks how popups, messages and toasts share the screen: who gets the back key, which actions
 * run, what makes way for what, and which flags in Hub() are left behind. Many of the presses are
 * sent on purpose while something is still opening or closing, since that is when one press could
 * be taken twice or by the wrong popup. Others wait kSettle first, so that they meet a popup at
 * rest. FindFlaws() is asked along the way to catch texts that run into each other.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "state/hub/data_manager.h"
#include "support/player/player.h"
#include "support/player/screen_reader.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/popups/popup_helper.h"

namespace wc {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Seconds given to a popup to finish opening or closing before its state is checked.
constexpr float kSettle = 0.5f;

std::vector<std::string> Effects() { return Device::Get().mixer().AudibleClips(AudioBus::kEffects); }

TEST(Popups, TheBackKeyClosesOneAtATimeFromTheTop) {
  for (const auto& [button, popup] :
       {std::pair{"language", "language_popup"}, {"help", "help_popup"}, {"customer", "message_popup"}}) {
    SCOPED_TRACE(popup);
    Player player;
    player.Tap("main_menu/settings");
    player.Tap(button);
    player.Back();  // while it is still opening
    player.Wait(kSettle);
    EXPECT_TRUE(player.Sees(popup));

    // The first press closes the popup and the second arrives during its closing. If that one fell
    // through to the settings beneath, their language button could not be tapped below.
    player.Back();
    player.Back();  // while it is closing
    player.Wait(kSettle);
    EXPECT_FALSE(player.Sees(popup));
    EXPECT_TRUE(player.CanTap("setting_popup/language"));
    EXPECT_EQ(Hub().state, MENU_STATE::MENU);

    player.Back();
    player.Wait(kSettle);
    EXPECT_TRUE(player.CanTap("main_menu/settings"));
    EXPECT_EQ(Hub().state, MENU_STATE::NONE);
    EXPECT_FALSE(Hub().cannotMove);
  }
}

TEST(Popups, OneThatClosesUnderAnotherLeavesTheBackKeyToThatOther) {
  Player player;
  BasicPopup& lower = OpenMessage("lower");
  player.Wait(kSettle);
  lower.Close();
  OpenMessage("upper");
  player.Wait(kSettle);
  // cannotMove must still hold although one popup has closed, because the upper one is open.
  EXPECT_TRUE(!player.Sees("lower") && player.Sees("upper") && Hub().cannotMove);
  player.Back();
  player.Wait(kSettle);
  EXPECT_FALSE(player.Sees("upper"));
  EXPECT_THAT(PopupHelper::popupStack, IsEmpty());
}

TEST(Popups, AMessageRunsOneActionOnce) {
  const struct {
    BasicPopupType type;
    // An empty press stands for the back key, which accepts an OK message but answers no to a
    // question. The expected text also fixes the order: the action first, then the close.
    std::string press, expected;
  } kCases[]{{BasicPopupType::OK, "ok", "accept closed"},
             {BasicPopupType::OK, "", "accept closed"},
             {BasicPopupType::YES_NO, "yes", "yes closed"},
             {BasicPopupType::YES_NO, "no", "no closed"},
             {BasicPopupType::YES_NO, "", "no closed"}};
  Player player;
  for (const auto& [type, press, expected] : kCases) {
    std::string ran;
    BasicPopup& popup = OpenMessage("message", type);
    // The name is captured by value because it is a parameter of this outer lambda and is gone
    // when the button is pressed. The references to ran and popup last for the whole pass of the
    // loop.
    const auto action = [&](const char* name) {
      return [&, name] {
        ran += name;
        popup.Close();
      };
    };
    popup.OnAccept = action("accept");
    popup.OnYes = action("yes");
    popup.OnNo = action("no");
    popup.OnCloseComplete = [&] { ran += " closed"; };
    player.Wait(kSettle);
    EXPECT_NE(player.CanTap("message_popup/ok"), player.CanTap("message_popup/yes"));
    EXPECT_THAT(FindFlaws(), IsEmpty());
    // The second press comes while the message is closing. Were it to count, the name of the
    // action would stand twice in ran.
    for (int time = 0; time < 2; ++time) press.empty() ? player.Back() : player.TapAt(player.PointOf(press));
    player.Wait(kSettle);
    EXPECT_EQ(ran, expected);
  }
}

// Checked each frame, from the moment the same toast comes again; two more follow at once.
TEST(Popups, AToastGivesWayToANewerOneWithoutBeingCoveredOrShownTwiceAndTheLastGoesByItself) {
  Player player;
  MainScene().OpenNoti("first");
  player.Wait(kSettle);
  // The height of a toast at rest, kept to check that the last of the four comes to lie at the
  // same place.
  const float rest = player.PointOf("toast").y;
  MainScene().OpenNoti("first");
  for (int frame = 0; frame < 30; ++frame) {
    // Two frames in, the repeated toast is still on its way when two more come in one frame, so
    // "second" is overtaken at once.
    if (frame == 2) {
      MainScene().OpenNoti("second");
      MainScene().OpenNoti("third");
    }
    player.Step();
    const std::vector<std::string> texts = VisibleTexts(MainScene().notiRoot.get());
    // None is fine too, as "first" goes away during these frames; two would mean that the old and
    // the new copy show together.
    EXPECT_LE(std::ranges::count(texts, "first"), 1) << "frame " << frame;
    EXPECT_THAT(FindFlaws(), IsEmpty()) << "frame " << frame;
  }
  EXPECT_THAT(VisibleTexts(MainScene().notiRoot.get()), ElementsAre("third"));
  EXPECT_EQ(player.PointOf("toast").y, rest);
  EXPECT_TRUE(player.CanTap("main_menu/play"));
  player.Wait(2);
  EXPECT_THAT(MainScene().notiRoot->children(), IsEmpty());
}

// Whatever opens a message, a toast on screen makes way for it rather than lie across its text.
TEST(Popups, AToastMakesWayForAnyMessage) {
  Player player;
  MainScene().OpenNoti(Phrase("NEED_GOLD"));
  MainScene().OpenNoti(Phrase("NEED_STAR"));
  player.Wait(0.3f);
  OpenMessage(Phrase("NET_01"));
  for (int frame = 0; frame < 60; ++frame) {
    player.Step();
    EXPECT_THAT(FindFlaws(), IsEmpty()) << "frame " << frame;
  }
  EXPECT_THAT(VisibleTexts(MainScene().notiRoot.get()), IsEmpty());
}

TEST(Popups, ExitOnlyMinimisesAndTheQuestionStays) {
  Player player;
  player.Back();
  player.Tap("exit_popup/exit");
  EXPECT_TRUE(player.device.window.minimised);
  // Puts the window back by hand, as if the player had returned to the game, to find the question
  // still there.
  player.device.window.minimised = false;
  EXPECT_THAT(FindFlaws(), IsEmpty());
  player.Tap("exit_popup/stay");
  // With no popup open this key brings up the exit question, so a press that slipped past the
  // closing popup would open it again.
  player.Back();  // while it is closing
  player.Wait(kSettle);
  EXPECT_FALSE(player.Sees("exit_popup"));
  EXPECT_EQ(Hub().state, MENU_STATE::NONE);
}

TEST(Popups, AWindowOfTheSceneOpensUnderTheSameGuardAndOnlyTheSettingsSetTheMenuState) {
  Player player;
  // The two nodes are set up alike except for the name, and it is the one called setting_popup
  // that moves Hub().state to MENU.
  Node& settings = Hub().PopupRoot->AddChild("setting_popup");
  Node& other = Hub().PopupRoot->AddChild("other");
  settings.SetActive(false);
  other.SetActive(false);
  // The clips are compared as a full set below, so a sound left from the start would make that
  // check fail.
  player.Until([] { return Effects().empty(); }, "silence");

  Buttons().PopupOpen(settings);
  EXPECT_TRUE(settings.IsShown());
  EXPECT_EQ(Hub().state, MENU_STATE::MENU);
  EXPECT_THAT(Effects(), UnorderedElementsAre("sfx/BUTTON_SOUND.wav", "sfx/MOVE_SOUND.wav"));
  Buttons().PopupOpen(other);
  EXPECT_FALSE(other.IsShown());

  Buttons().PopupClose(settings);
  EXPECT_FALSE(settings.IsShown());
  EXPECT_EQ(Hub().state, MENU_STATE::NONE);
  // The same call was refused while the settings were open; closing them must lift the guard at
  // once, without a wait.
  Buttons().PopupOpen(other);
  EXPECT_TRUE(other.IsShown());
  EXPECT_EQ(Hub().state, MENU_STATE::NONE);
}

}  // namespace
}  // namespace wc
