#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "board/rules/actions/sfx.h"
#include "board/rules/saved_game.h"
#include "board/rules/stage/stage_data.h"
#include "board_view/blocks/pos_corrention.h"
#include "engine/scene/node.h"
#include "music/sound_set.h"
#include "platform/files.h"
#include "platform/online/analytics.h"
#include "state/hub/game_context.h"
#include "state/hub/init.h"
#include "state/hub/menu_state.h"

namespace wc {

class Animator;
class AudioClip;
class AudioSource;
class BGPanel_Manager;
class BlockCreate_Manager;
class Button;
class Button_Manager;
class Game_Manager;
class Image;
class Mission_Manager;
class Particle_Manager;
class PopupCarrier;
class SideButtons;
class Sound_Manager;
class Text;
class Touch_Manager;
class UIClassicInfo;
class UIHardMode;
class UIStageInfo;

// The hub of the main scene: the managers find each other through it, and it holds the running game's numbers. Each
// game has a new one. Its operations are grouped by role, and defined in the folder named beside each group.
class Data_Manager : public Component, public IInit {
 public:
  Data_Manager();
  ~Data_Manager() override;

  // ---- Kept across scenes

  static inline Data_Manager* Instance = nullptr;  // from the start of the main scene's building to its destruction
  static inline bool isSceneLoading = false;       // swipes, popups and game entries are refused
  static inline MAPSIZE selectedMapsize = MAPSIZE::MAP_3x3;
  static inline int MAX_STAGE = 210;
  static inline int MAX_HARD_STAGE = 210;
  static inline int MAX_THEME3_STAGE = 210;
  static constexpr int STAR_INTERVAL = 20;  // stars for one random box

  // Of the profile's current theme.
  static int StageCount();

  // ---- The scene's managers and displays, set by its layout

  Ref<Button_Manager> m_Button_Manager;
  Ref<Game_Manager> m_Game_Manager;
  Ref<Touch_Manager> m_Touch_Manager;
  Ref<BGPanel_Manager> m_BGPanel_Manager;
  Ref<BlockCreate_Manager> m_BlockCreate_Manager;
  Ref<Particle_Manager> m_Particle_Manager;
  Ref<Sound_Manager> m_Sound_Manager;
  Ref<Mission_Manager> m_Mission_Manager;
  Ref<UIHardMode> m_hardMode;
  Ref<UIClassicInfo> m_TopInfo_Classic;
  Ref<UIStageInfo> m_TopInfo_Stage;
  Ref<Animator> m_WarningMove5;
  Ref<Node> PopupRoot;
  Ref<Node> TutoPopupRoot;

  // ---- What input may do now

  MENU_STATE state = MENU_STATE::NONE;
  bool isGameOver = false;       // lost or cleared
  bool isResultEnd = false;      // the result has been shown
  bool cannotMove = false;       // a popup, a tutorial page or the armed hammer holds swipes off
  bool isBlokingAction = false;  // so does a count-up

  // ---- The running game

  const GameSettingDict gameSettingDict;
  StageData m_StageData;  // empty in a classic game
  int stageLevel = 0;     // 0 hard, 1 normal, 2 easy
  double stageStartTime = 0;
  double timerStart = 0;  // the engine's time at the game's set-up
  int m_Score = 0;
  int m_currentHighestNum = 0;
  bool isExistHighNum256 = false;
  bool isExistHighNum1024 = false;
  int m_Continue_Count = 0;
  int m_ContinueGold_Count = 0;
  int m_ContinueAd_Count = 0;
  std::array<int, kItemTypeCount> m_itemUseCount{};
  std::vector<int> TempAddScore;  // end bonuses in flight

  // ---- Set-up (state/hub)

  void Awake() override;
  void OnDestroy() override;
  void Init() override;
  // Reads the stage at `MainSceneScript::StageAddress`. Throws StageError.
  void LoadStageData();
  // Adds the whole seconds since the stage began to its record, and saves the profile.
  void RecordStagePlayTime();

  // ---- Gold (state/hub)

  int m_Coin = 0;
  int m_LastCoin = 0;  // what the gold labels were last told
  int m_GetCoin = 0;   // extra gold of this classic game

  // Each of the three saves the profile.
  void UseCoin(int coin);
  void AddCoin(int coin);
  // Leaves the labels as they are, until a later `AddCoin`.
  void AddCoinData(int coin);

  // ---- Score and super blocks (state/hub)

  // By value slot.
  std::array<int, 16> m_GetNumCell{};
  std::array<bool, 16> isSuperCell{};

  // Raises `m_Score` at once, and counts the display up to it.
  void AddScore(int score);
  // One more block of that value has appeared. Only classic games count.
  void PlusCellGetNum(int cellNum);
  void CheckSuperCell();
  bool CheckSuperCellNumber(int blockNum) const;

  // ---- The saved classic game (state/saved_game)

  std::optional<GAMESCENE_DATA> m_GameSceneData;
  bool isContinueGame = false;
  bool isLoadGameResultOn = false;  // the resumed game's result has paid its gold already

  // Reads the file into `m_GameSceneData`; true when it holds a game worth resuming.
  bool LoadDataCheck();
  // Writes the running classic game, and the profile with it.
  void SaveGameData(Durability durability = Durability::kFlushed);
  void DeleteSaveData();
  // Writes a classic game that is under way or at its last chance, as `SaveGameData` does.
  void SaveRunningClassicGame(Durability durability = Durability::kFlushed);
  // A classic turn has settled. It is written at once, so that a crash loses at most the turn in hand.
  void OnTurnSettled() { SaveRunningClassicGame(Durability::kCached); }
  // Pays the classic result's gold, or none for a game whose gold was paid before, and then deletes the game. A crash
  // at any point of it neither loses the gold nor leaves a game that pays again.
  void PayClassicResult(int gold);
  void OnFocusChanged(bool hasFocus) override;
  void OnQuit() override { SaveRunningClassicGame(); }

  // ---- The end of a game (state/end_of_game)

  static inline int CountGameOverScoreAction = 0;  // end bonuses begun and not finished

  // The game is lost: offers a continue, or goes on to the failed popup or the classic result. Acts once.
  void GameOver();
  // Pays the end bonus of every block, once in a game.
  void GameOverScoreAnim();
  // Pays a cleared stage's moves left, and then the end bonus.
  void GameOverMoveScoreAnim();
  // Opens the mode's result once the bonuses have landed.
  void OpenResult();

  // ---- Block layouts (board_view/blocks)

  // By value index: for the board in world units, and for portraits in canvas units.
  std::vector<Pos_Corrention> m_Emotion_Corrention_List;
  std::vector<Pos_Corrention> m_NGUI_Emotion_Corrention_List;
  Color colorWhite = kWhite;  // of the numbers
  Color colorBlack{0.25f, 0.25f, 0.25f, 1};

  void CorrectionAdd();

  // ---- Flying coins (board_view/coins)

  Ref<Node> m_CoinParent;

  // These only show gold that the caller has stored already. Positions are in the world.
  // Coins fly from about the middle of the screen to the gold counter, which then catches up.
  void GetCoinMainScreen(int coinCount);
  void CoinFly(Vec2 startPos, Vec2 desPos, bool coinUpdate);
  void GetRewardCoinSpot(Vec2 position, int reward);

  // ---- Popups (ui/popups)

  Ref<Node> m_LoadingScreen;
  Ref<PopupCarrier> popupCarrier;

  void ShowLoadingIndicator();
  void HideLoadingIndicator();
  // Shows or hides any window with one of four entrances, drawn at random.
  void PopupOpen(Node& window);
  void PopupClose(Node& window);
  void PopupAnimationEnd();

  // ---- Tutorials (ui/tutorial)

  // Counts a new classic game and shows its tutorial, or else once a day the songs. Both tell whether anything shows.
  bool CheckTutorialClassic();
  // Shows the tutorial that a stage of the first theme names.
  bool CheckTutorial();

  // ---- Music (music)

  bool isBGMOn = true;
  SOUND_SET m_Current_Sound_Set = SOUND_SET::SET_A;
  LayerCounts Cell_Count{};  // a layer sings while its count is above 0
  Ref<Text> m_GameSceneAlbumTitle;
  Ref<Image> m_GameSceneAlbumCover;

  // The layer of a block value: 4096 and above share the last, and whatever is no animal gives the first.
  static int returnArrayNum(int value);
  void BeatSoundAdd(int value);
  void BeatSoundRemove(int value);
  // Both apply `isBGMOn`: to the layers, and to the menu tracks as well.
  void SetBeatSound();
  void SetMainBGMVolume();

  // ---- Sound effects (music)

  bool isSFXOn = true;
  std::unique_ptr<AudioSource> Audio;

  // At once. All four do nothing while `isSFXOn` is false.
  void Play_SFX(SFX sfx);
  void Play_SFX(const std::shared_ptr<const AudioClip>& clip);
  // In the next frame, in the order asked.
  void Play_SFX(SFXPlayData request);
  // Of a burst of these, one plays after 0.05 s: the last leader (`roles[0]`), or else the last second (`roles[2]`).
  void Play_SFX(SFX sfx, std::array<bool, 3> roles);
  void Update() override { PlayQueuedSFX(); }

  // ---- The item store (rewards/item_store)

  // Refused in any menu state.
  void ShowItemStorePopup(ItemType type);

  // ---- The daily reward (rewards/daily_reward)

  Ref<SideButtons> m_DailyRewardBtn;

  // Refreshes the button, and starts the cycle again when a day has been missed.
  void CheckDailyReward();
  bool CanBeShowDailyReward() const;
  void OpenDailyPopup();

  // ---- The daily share (ui/share)

  // Whether a share would still pay today.
  bool CheckDailyShare() const;

  // ---- Analytics (services/analytics); docs/analytics.md lists the events

  using ItemUseCounts = std::array<int, kItemTypeCount>;

  static void LogEvent(const std::string& eventName, const EventParameters& parameters);
  static void GA_Event_Common(const std::string& eventName, const std::string& key, const std::string& value);
  static void GA_Event_Service(const std::string& key, const std::string& value);
  static void GA_LOG_SCREEN(const std::string& screen);
  static void GA_Event_GoldCashSpend(const std::string& itemName);

  // The words for the current theme and for the classic board's size.
  static std::string GetGameMode();
  static std::string GetMapSizeTag();

  static void GA_Event_ClassicStart();
  static void GA_Event_ClassicContinue();
  static void GA_Event_ClassicEnd();
  static void GA_Event_ClassicModeItem(const ItemUseCounts& itemUseCount, int goldContinues);
  static void GA_Event_ClassicModeEtc_MyBGM();

  // Of the current stage. The counts include this play, this clear and this failure.
  static void GA_Event_PlayCount(int playCount);
  static void GA_Event_Clear(const ScoreData& record);
  static void GA_Event_Fail(const ScoreData& record);
  static void GA_Event_EndItem(const ItemUseCounts& itemUseCount, int goldContinues);

 private:
  void Initialize();
  void InitializeClassic();
  void InitializeStage();
  void LoadGameStageData();
  void LoadXml();
  void ShowProfileGold();

  bool IsGameRunning() const;
  // Also a lost game, until its end bonus begins: it opens again at its last chance.
  bool IsClassicGameToKeep() const;
  // Deletes a game whose result the profile says it has paid.
  void ForgetPaidGame();
  void LoadGameData();

  Sequence GameOverText();
  Sequence GameOverSequence();
  Sequence GameOverMoveScoreSequence();
  Sequence InvokeOpenResult();
  Sequence InvokeOpenResultStage();
  bool isScoreAnim = false;    // the end bonus has begun
  bool moveBounsShow = false;  // a cleared stage's bonuses are being paid

  void PlayCombineSFX();
  void PlayQueuedSFX();
  std::array<std::optional<std::shared_ptr<const AudioClip>>, kSfxClipCount> sfxClips_;  // each loaded at first use
  std::vector<SFXPlayData> sfxQueue_;
  SFX leaderNum_ = SFX::NONE;
  SFX secondNum_ = SFX::NONE;
};

// The hub of the loaded main scene, for code that runs only while there is one.
Data_Manager& Hub();

}  // namespace wc
