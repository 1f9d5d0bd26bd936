#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "board/rules/board_types.h"
#include "engine/scene/node.h"

namespace wc {

class Animator;
struct ScoreData;

inline constexpr char kMainSceneAddress[] = "New_UI";
inline constexpr char kMapEditorAddress[] = "MapEditor";

// The controller of the main scene, which holds the main menu, the stage list and the board, and shows one of them. A
// game is entered under the overlay and left by loading the scene anew; the statics carry the way across.
class MainSceneScript : public Component {
 public:
  MainSceneScript();

  static inline MainSceneScript* Instance = nullptr;
  static inline GameMode mode = GameMode::Classic;
  static inline bool isDirectGame = false;  // the next start goes straight into `mode`
  static inline int stageNum = 0;           // from 0, in the current theme
  static inline bool isGameStarted = false;
  static inline int playCount = 0;  // completed starts of the main scene
  static inline int originScreenHeight = -1;
  static inline float dpi = 0;
  static inline float canvasUIHeight = -1;
  static inline std::string refusal;  // that the last game could not be set up, for the next start to show
  // The level editor's folder and file, which is played in place of the theme's stage until the player leaves it.
  static inline std::string workingFolder, stageFilename;

  // Set by the layout.
  Ref<Node> background;     // behind the menus
  Ref<Node> gameScene;      // the board, in world units
  Ref<Node> canvasUI;       // holds the rest
  Ref<Node> stageContents;  // the main menu and the stage list
  Ref<Node> gameSceneUI;    // the head-up display
  Ref<Node> notiRoot;
  Ref<Animator> mainMenuAnimator;
  Ref<Animator> classicBtnCat;

  static void MeasureScreen();
  // The canvas units of a strip 50 density-independent pixels high.
  static int CalculateBannerHeight();
  // The key among the text assets of the stage to be played.
  static std::string StageAddress();
  // The editor has handed over a file that is not this stage of the current theme.
  static bool IsTrial();
  // Where plays of this stage are booked: in the profile, unless it is a trial.
  static ScoreData& StageRecord();
  // Ends every tween, and loads the main scene anew at the end of the frame. The pools are emptied as the old one goes.
  static void Reload();

  // Entering a game; all are refused while another entry is under way.
  void OnClassic();
  void OnSelectClassicMode(MAPSIZE mapSize);
  void OnClassicOpen();
  void OnStagePlay(int idx);

  // Between the menus.
  void OnStage();
  void OnMainMenu();
  void OnMainToStage();
  void OnBack();
  void OnBackToMainMenu();
  void OnMapEditor();

  // The menus' music (defined in music/beat), which starts with the next frame.
  void StartMainMusic();
  void StopMainMusic();

  // Shows a toast.
  void OpenNoti(std::string_view text);
  // Takes every toast off the screen at once, for a message that opens: a fading one would still lie across the
  // message's first frames.
  void DismissToasts();

  void Awake() override;
  void Start() override { StartSequence(StartUp()); }
  void OnDestroy() override;

 private:
  Sequence StartUp();
  Sequence MainMusic();
  void Route();
  void EnterGame(std::function<void()> setUp, std::string failureMessage, std::function<void()> onOpened);
  void ShowBoard();
  void SetUpClassic();
  void SetUpStage(int idx);
};

// The controller of the loaded main scene.
inline MainSceneScript& MainScene() { return *MainSceneScript::Instance; }

inline bool IsStageGame() { return MainSceneScript::mode == GameMode::Stage; }
inline bool IsClassicGame() { return MainSceneScript::mode == GameMode::Classic; }

void BuildMainScene(Node& root);

}  // namespace wc
