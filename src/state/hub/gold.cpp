/*
 * Each change goes through m_Coin to the profile first and to the display second, with m_LastCoin
 * as the value that the next count-up starts from.
 */
#include <algorithm>
#include <limits>

#include "state/hub/data_manager.h"
#include "ui/main_scene/coin_update.h"

namespace wc {

void Data_Manager::UseCoin(int coin) {
  AddCoinData(-coin);
  ShowProfileGold();
}

void Data_Manager::AddCoin(int coin) {
  AddCoinData(coin);
  const int from = std::exchange(m_LastCoin, m_Coin);
  CoinUpdate::CountUp(from, m_Coin);
}

void Data_Manager::AddCoinData(int coin) {
  // Added in 64 bits, so a sum past the int maximum is capped there.
  m_Coin = static_cast<int>(std::min<std::int64_t>(std::int64_t{m_Coin} + coin, std::numeric_limits<int>::max()));
  Profile().SetCoin(m_Coin);
}

void Data_Manager::ShowProfileGold() {
  m_Coin = m_LastCoin = Profile().Coin();
  CoinUpdate::StopCounting();
  CoinUpdate::UpdateCoin(std::to_string(m_Coin));
}

}  // namespace wc
