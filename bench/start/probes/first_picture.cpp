// Preloaded into a program, it prints the steady clock's nanoseconds when the first picture has been presented.

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <utility>

extern "C" void SDL_RenderPresent(void* renderer) {
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static bool isFirst = true;
  present(renderer);
  if (!std::exchange(isFirst, false)) return;
  std::printf("%ld\n", std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count());
  std::fflush(stdout);
}
