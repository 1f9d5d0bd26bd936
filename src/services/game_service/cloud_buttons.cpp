#include <fmt/core.h>

#include "base/log.h"
#include "engine/assets/phrases.h"
#include "engine/device.h"
#include "engine/motion/tween.h"
#include "platform/files.h"
#include "services/game_service/native_manager.h"
#include "state/hub/data_manager.h"
#include "ui/button_manager.h"
#include "ui/main_scene/main_scene_script.h"
#include "ui/messages/basic_popup.h"
#include "ui/settings/menu/menu_popup.h"

namespace wc {
namespace {

constexpr float kRestoreSeconds = 1.5f;

void ShowFailure() {
  Hub().HideLoadingIndicator();
  OpenMessage(Phrase("NET_01"));
}

// The indicator holds all input off until the operation has ended, which keeps a second one from starting.
Native_Manager& BeginCloudWork() {
  Hub().Play_SFX(SFX::BUTTON_SOUND);
  Hub().ShowLoadingIndicator();
  Native_Manager& client = Native_Manager::Instance();
  client.OnSaveWorkFail = ShowFailure;
  return client;
}

void ShowSaved(const SavedGameMetadata& game) {
  Hub().HideLoadingIndicator();
  Settings().SetString(kSaveTimeKey, DateTime::Local(game.lastModified).ToString());
  MenuPopup::needUpdateSaveTime = true;
  OpenMessage(Phrase("SAVE_01"));
}

// The file is replaced in the scene's very last moment: anything of it that ran later could save the old gold or the
// old profile over the restored one.
Sequence Restore(std::string json, Ref<BasicPopup> notice) {
  co_await EndOfFrame();
  if (!PlayerData::SaveFromJson(Device::Get().folders.data, json)) {
    notice->Close();
    ShowFailure();
    co_return;
  }
  GameContext::Get().DropProfile();
  MainSceneScript::Reload();
}

void AnnounceRestore(const std::string& json) {
  Hub().HideLoadingIndicator();
  BasicPopup& notice = OpenMessage(Phrase("LOAD_02"));
  notice.OnAccept = [&notice, json] { notice.StartSequence(Restore(json, notice)); };
}

// The next cloud save writes over the cloud's copy, so a copy that cannot be taken is kept here first.
void ShowDamagedCopy(const std::string& json) {
  Hub().HideLoadingIndicator();
  const std::filesystem::path file = Device::Get().folders.data / "cloud_save.json";
  const std::optional<KeptCopy> copy = KeepCopy(file, json);
  if (!copy) {
    OpenMessage(Phrase("NET_01"));
    return;
  }
  LogError(
      fmt::format("The cloud save is damaged or from a newer game; its bytes are kept as {}", copy->path.string()));
  OpenMessage(Phrase("CLOUD_DAMAGED", copy->path.filename().string()));
}

void OfferRestore(const std::string& json) {
  if (json.empty()) return Hub().HideLoadingIndicator();
  if (!PlayerData::IsProfileJson(json)) return ShowDamagedCopy(json);
  Hub().HideLoadingIndicator();
  BasicPopup& question = OpenMessage(Phrase("LOAD_01"), BasicPopupType::YES_NO);
  question.OnYes = [&question, json] {
    question.Close();
    Hub().ShowLoadingIndicator();
    DelayedCall(Hub().node(), kRestoreSeconds, [json] { AnnounceRestore(json); });
  };
}

}  // namespace

void Button_Manager::Button_GoogleSave() {
  Profile().Save();
  Native_Manager& client = BeginCloudWork();
  client.OnSaveWorkSuccess = [](const auto&, const auto& game) { ShowSaved(*game); };
  client.SaveGame();
}

void Button_Manager::Button_GoogleLoad() {
  Native_Manager& client = BeginCloudWork();
  client.OnSaveWorkSuccess = [](const auto& data, const auto&) { OfferRestore(data.value_or("")); };
  client.LoadFromCloud();
}

}  // namespace wc
