#include "game/tools/designer.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

const std::string kStageFolder = "StageData/stage/";

std::string StageText(int mapSize) {
  return R"({"mapType": 2, "clearScore": 400, "moveLimitArray": [90, 95, 99], "creationLimit": 1, "mapSize": )" +
         std::to_string(mapSize) + R"(, "stages": [{"uid": 2, "blockType": 1}, {"x": 2, "uid": 2, "blockType": 1}]})";
}

}  // namespace

Designer::Designer(LaunchOptions launch)
    : Player(
          {.launch = launch,
           .assets = {{kStageFolder + "Normal/1.json", StageText(1)}, {kStageFolder + "Hard/1.json", StageText(2)}}}) {}

void Designer::Type(std::string_view field, std::string_view text) {
  Tap(field);
  for (const char character : text) Send({.kind = Kind::kText, .text = {character}});
  Wait(0.5f);
}

void Designer::Chord(std::initializer_list<Key> keys) {
  for (const Kind kind : {Kind::kKeyDown, Kind::kKeyUp}) {
    for (const Key key : keys) Send({.kind = kind, .key = key});
  }
  Wait(0.2f);
}

void Designer::Pick(const std::string& list, const std::string& option) {
  Tap(list);
  Tap(list + "/" + option);
}

std::filesystem::path Designer::File(const std::string& name) const {
  return device.folders.assets / kStageFolder / name;
}

StageData Designer::Saved(const std::string& name) const { return LoadStageFile(File(name)); }

}  // namespace wc
