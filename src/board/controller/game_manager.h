#pragma once

#include <memory>
#include <vector>

#include "board/controller/panel_move.h"
#include "board/rules/simulator.h"
#include "engine/scene/node.h"

namespace wc {

class BGPanel_Script;
class Panel_Script;
enum class OBJECTPOOL;

// The controller of the board. It owns the live model, turns a swipe or an item into one action of it, and a frame
// later rebuilds every block view from the result. Its operations are defined in the file named beside each group.
class Game_Manager : public Component {
 public:
  std::unique_ptr<Simulator> currentSimulator;  // from `Init` on
  std::vector<Ref<Panel_Script>> panelList;     // the block views in use
  int missionClearEffect = 0;                   // mission flights in the air
  bool alreadyClear = false;

  // ---- The game and its turns (game_manager.cpp)

  // Reads what the coming game needs, changing nothing else. Throws StageError.
  void LoadRules();
  void Init();
  void MovePanel(DRAG_DIRECTION direction);
  void GameClear();

  // The model's block, dying or not; null for an empty cell.
  SimCell* GetCell(int x, int y) { return currentSimulator->getCellContent({x, y}); }
  SimCell* GetCell(int i) { return currentSimulator->getCellContent(currentSimulator->PositionOf(i)); }
  int GetLeftMove() const { return currentSimulator->MovesLeft(); }
  bool IsMoveOver() const { return GetLeftMove() <= 0; }
  bool IsTimeBombOver() const { return currentSimulator->timeBombOver; }
  bool IsStageCellFull() const { return !currentSimulator->tileMoveAvailable(); }
  // The model has been won or lost, though the screen may not say so yet. An item would be wasted now.
  bool IsDecided() const;
  // Every action so far has been shown, and no mission flight is in the air or waiting to start.
  bool IsSettled() const { return unfinishedTurns_ == 0 && waitingFlights_ == 0 && missionClearEffect == 0; }
  // A merged gold-box key has been stored and has not yet landed on its button.
  bool IsKeyOnItsWay() const { return keysOnTheirWay_ > 0; }
  // The seconds that a slide takes.
  float speed() const;

  // ---- Items, which redraw like a swipe, and continues, which do not (items.cpp)

  // False, with nothing changed, where the hammer has no effect.
  bool ItemBomb(int x, int y);
  void ItemBombFloor(int x, int y);
  void ItemShuffle();
  void ItemDeleteBlock(int block);
  void ContinueAddMove(int moveCount);
  void ContinueAddTimeBomb(int bombCount);
  void ContinueRemoveCell(int delNum);
  // Takes the view off that cell.
  void RemoveCellBomb(int x, int y);

  // ---- Flights to the head-up display (mission_flights.cpp)

  void MissionClearEffect(int x, int y, int blockNumber);
  // The same, once a merge animation has ended, or with the turn's deferred actions when it has none.
  void MissionClearEffectAfterMerge(int x, int y, int blockNumber);
  void BasicClearEffect(int x, int y, OBJECTPOOL effectObjType);
  void GoldKeyEffect(int x, int y);

  // ---- What a classic game reports (classic_reports.cpp)

  void CheckScoreAchivement();
  void CheckMissionAchivement(int blockNum);

  void LateUpdate() override { RunSlides(); }
  void OnDestroy() override { ActionSet::Reset(); }

 private:
  // game_manager.cpp
  void SetUpModel();
  Sequence OfferLastChanceAgain();
  void WarnOfFewMoves();
  Sequence SimulatorDraw(bool isMove, bool isOver);
  void EndTurnAfterSlide(bool wasRedrawn);
  void ClearWhenSettled();

  // items.cpp
  void RedrawNextFrame();

  // redraw.cpp
  void DrawPanel();
  void TakeDownViews();
  void AddTile(const SimCell& cell);
  void AddTileProcess(Panel_Script& view, const SimCell& cell);
  Panel_Script& DressView(const SimCell& cell);
  void AddMergeSource(SimCell source, IntVector into, bool isTarget);
  void ShowMerged(Panel_Script& view, const SimCell& cell);
  void ShowSpawned(Panel_Script& view);
  void ShowSliding(Panel_Script& view, const SimCell& cell);
  void DrawCannotMove();
  void RunSlides();
  void CompleteSlides();
  Vec2 BlockPosition(IntVector cell) const;

  // view_stock.cpp
  void StockViews();
  Panel_Script& GetObject();
  void UnUseObject(Panel_Script& panel);
  void Retire(Panel_Script& panel);

  // mission_flights.cpp
  void StoreMergedKey();
  Sequence MissionClearEffectCo(IntVector cell, int blockNumber);
  Sequence BasicClearEffectCo(IntVector cell, OBJECTPOOL effectObjType);
  Sequence GoldKeyEffectCo(IntVector cell);

  // classic_reports.cpp
  void CollectMusicPiece();

  std::shared_ptr<const CreationLevelTable> spawnTables_;
  std::vector<Ref<Panel_Script>> unusePanelList;  // parked views, the latest last
  std::vector<PanelMove> panelMove;               // the slides of the last redraw
  double slideStartTime_ = 0;
  int unfinishedTurns_ = 0;  // actions of the model whose deferred records have not had their turn
  int waitingFlights_ = 0;
  int keysOnTheirWay_ = 0;
  bool turnHasMerge_ = false;  // the last redraw started a merge animation
};

// The board controller of the loaded main scene.
Game_Manager& Board();

// The background cell at a position of the board.
BGPanel_Script& BackgroundCell(IntVector position);

}  // namespace wc
