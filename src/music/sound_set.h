#pragma once

namespace wc {

// The eleven songs.
enum class SOUND_SET { SET_A, SET_B, SET_C, SET_D, SET_E, SET_F, SET_G, SET_H, SET_I, SET_J, SET_K };

}  // namespace wc
