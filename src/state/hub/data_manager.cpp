/*
 * Sets up the hub for one game and gives the rest of the program access to it. The constructor
 * publishes the instance and takes over the stage counts, `Awake` reads the gold, and `Init`
 * prepares the mode, the counters and the sound; `OnDestroy` withdraws the instance again.
 * `LoadStageData` stands apart from `Init`, which already reads `m_StageData` for the target
 * scores and so needs it filled by then.
 */
#include "state/hub/data_manager.h"

#include <algorithm>

#include "board/rules/stage/stage_error.h"
#include "board_view/blocks/value_index.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/device.h"
#include "engine/draw/text.h"
#include "engine/scene/clock.h"
#include "engine/scene/static_reset.h"
#include "music/beat/sound_manager.h"
#include "rewards/daily_missions/mission_manager.h"
#include "ui/button_manager.h"
#include "ui/hud/classic/ui_classic_info.h"
#include "ui/hud/goals/mission_stage_popup.h"
#include "ui/hud/stage/ui_stage_info.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/settings/switches/switches.h"

namespace wc {
namespace {

// Other statics are renewed elsewhere: the constructor overwrites the stage counts, `OnDestroy`
// clears `Instance`, and `GameOverSequence` zeroes its own count.
const StaticReset reset([] {
  Data_Manager::isSceneLoading = false;
  Data_Manager::selectedMapsize = MAPSIZE::MAP_3x3;
});

bool OwnsStageItem() {
  return std::ranges::any_of(std::array{ItemType::SHUFFLE, ItemType::ADD_MOVE, ItemType::HAMMER},
                             [](ItemType item) { return Profile().GetItemCount(item) > 0; });
}

}  // namespace

Data_Manager& Hub() {
  if (!Data_Manager::Instance) Fatal("the hub was used while no main scene is loaded");
  return *Data_Manager::Instance;
}

Data_Manager::Data_Manager()
    : gameSettingDict(GameData().GetDictionary()),
      Audio(std::make_unique<AudioSource>(Device::Get().mixer(), AudioBus::kEffects)) {
  // Set before the rest of the body, so that `Hub()` already works for whatever is called from
  // here on.
  Instance = this;
  CorrectionAdd();
  MAX_STAGE = GameData().MaxStage;
  MAX_HARD_STAGE = GameData().MaxStageHard;
  MAX_THEME3_STAGE = GameData().MaxStageTheme3;
}

Data_Manager::~Data_Manager() = default;

int Data_Manager::StageCount() {
  const int theme = Profile().currentTheme();
  // Theme 1 has the hard stages and theme 2 those of the third theme; any other number falls back
  // to the ordinary ones.
  return theme == 1 ? MAX_HARD_STAGE : theme == 2 ? MAX_THEME3_STAGE : MAX_STAGE;
}

// Both start equal, so no change of gold is pending for the labels.
void Data_Manager::Awake() { m_Coin = m_LastCoin = Profile().Coin(); }

void Data_Manager::OnDestroy() { Instance = nullptr; }

void Data_Manager::Init() {
  Initialize();
  LoadXml();
  isResultEnd = false;
  m_Sound_Manager->Init();
}

void Data_Manager::Initialize() {
  // The mode goes first, and the lines below then overwrite `state`, `Cell_Count`, `m_GetNumCell`
  // and the flags. Whatever the mode's set-up writes to those is lost.
  MainSceneScript::mode == GameMode::Stage ? InitializeStage() : InitializeClassic();
  timerStart = Clock::Now();
  Cell_Count = {};
  state = MENU_STATE::NONE;
  std::copy_n(Profile().numCell.begin(), m_GetNumCell.size(), m_GetNumCell.begin());
  // Wood and stone start from zero in each game; the other slots carry on from the profile's
  // counts.
  m_GetNumCell[kWoodSlot] = m_GetNumCell[kStoneSlot] = 0;
  isGameOver = isExistHighNum256 = isExistHighNum1024 = false;
  m_currentHighestNum = 0;
  ShowProfileGold();
  Buttons().SetPanelColor();
  LoadSoundSwitches();
  m_Current_Sound_Set = SelectedBeat();
  // Last, because it applies the music switch and needs the sound set chosen above.
  SetBeatSound();
}

void Data_Manager::InitializeClassic() {
  if (isContinueGame) LoadGameData();
  m_TopInfo_Classic->node().SetActive(true);
  m_TopInfo_Classic->highScore->SetNumber(Settings().GetInt("HighScore"));
  if (!isContinueGame) CheckTutorialClassic();
  m_Mission_Manager->MissionMarkCheck();
}

// The game's numbers need no resetting, since each game has a new hub.
void Data_Manager::LoadGameStageData() {
  UIStageInfo& display = *m_TopInfo_Stage;
  display.node().SetActive(true);
  display.SetTartgetScore(m_StageData.clearScore, m_StageData.clearStar2, m_StageData.clearStar3);
  // Stages are numbered from 0 inside, so stage 0 is shown as 1.
  display.ShowStageNumber(MainSceneScript::stageNum + 1);
  display.ShowScore(0);
}

void Data_Manager::InitializeStage() {
  LoadGameStageData();
  const PopupType card = OwnsStageItem() ? PopupType::MISSION_STAGE_ITEM_SHELF : PopupType::MISSION_STAGE;
  // The tutorial waits for the mission card to close, so the two never compete for the screen.
  m_Button_Manager->PopupInstantiate<MissionStagePopup>(card).onCloseEvent = [this] { CheckTutorial(); };
}

// Reads no file: it clears the flags and lets `CheckSuperCell` set them again.
void Data_Manager::LoadXml() {
  isSuperCell = {};
  CheckSuperCell();
}

void Data_Manager::LoadStageData() {
  const std::string key = MainSceneScript::StageAddress();
  StageData stage = LoadStage(GameContext::Get().textAssets, key);
  // A size without a name passes only as 4 by 4. The throw comes before `m_StageData` is assigned,
  // so a refused stage leaves the old data untouched.
  if (!stage.HasNamedSize() && (stage.mapSizeX != 4 || stage.mapSizeY != 4)) {
    throw StageError(key, "mapSize", "the game shows only boards from 3x3 to 8x8");
  }
  stage.mapSizeX = stage.Width();
  stage.mapSizeY = stage.Height();
  m_StageData = std::move(stage);
}

void Data_Manager::RecordStagePlayTime() {
  // The cast drops the fraction, so 12.9 s count as 12. `stageStartTime` is not moved, so a second
  // call for the same play would add its time again.
  MainSceneScript::StageRecord().totalPlayTime += static_cast<std::int64_t>(Clock::Now() - stageStartTime);
  Profile().Save();
}

}  // namespace wc
