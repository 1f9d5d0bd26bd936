/*
 * Lists the members of the profile records that are stored, for the code that loads and saves
 * them. ProfileRecord holds the other four through its slots and lists. Loading looks up "slots",
 * "bgmData", "numCell" and "itemCount" as text, so those strings have to stay in step with the
 * names here.
 */
#pragma once

#include "state/nrbf/binding.h"
#include "state/records/profile/profile_record.h"

namespace wc::nrbf {

WC_STORED_RECORD(ScoreData, "ScoreData", WC_FIELD(id), WC_FIELD(score), WC_FIELD(star), WC_FIELD(failCount),
                 WC_FIELD(clearCount), WC_FIELD(playCount), WC_FIELD(itemUseCount), WC_FIELD(totalPlayTime),
                 WC_FIELD(clearPlayTime));

WC_STORED_RECORD(MyBGMSlotData, "MyBGMSlotData", WC_FIELD(musicSet), WC_FIELD(bgmData));

WC_STORED_RECORD(ExtraItem, "ExtraItem", WC_FIELD(key), WC_FIELD(value));

WC_STORED_RECORD(MusicCollectionDataStatus, "MusicCollectionDataStatus", WC_FIELD(set), WC_FIELD(isReward),
                 WC_FIELD(clearIndex));

// Stored under the name of the derived class, though only the base's members are listed: the path
// and the references that PlayerData adds are not stored.
WC_STORED_RECORD(ProfileRecord, "PlayerData", WC_FIELD(coin), WC_FIELD(totalStar), WC_FIELD(usedStar),
                 WC_FIELD(lastOpenLevel), WC_FIELD(lastPlayLevel), WC_FIELD(lastHOpenLevel), WC_FIELD(lastHPlayLevel),
                 WC_FIELD(lastT3OpenLevel), WC_FIELD(lastT3PlayLevel), WC_FIELD(dailyRewardTime),
                 WC_FIELD(lastDailyRewardDate), WC_FIELD(lastDailyRewardDoubleDate), WC_FIELD(slots),
                 WC_FIELD(selectedBgm), WC_FIELD(musicItem), WC_FIELD(musicCollectionStatus), WC_FIELD(scoreList),
                 WC_FIELD(hardscoreList), WC_FIELD(theme3List), WC_FIELD(extraList), WC_FIELD(itemCount),
                 WC_FIELD(numCell), WC_FIELD(lastCreateTime));

}  // namespace wc::nrbf
