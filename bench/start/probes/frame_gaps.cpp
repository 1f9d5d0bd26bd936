// Preloaded into a program, it prints a line for its first presented picture and for every later one that comes more
// than 20 ms after the one before: the steady clock's nanoseconds then, and the gap in microseconds (0 for the first).

#include <dlfcn.h>

#include <chrono>
#include <cstdio>

extern "C" void SDL_RenderPresent(void* renderer) {
  using Clock = std::chrono::steady_clock;
  static const auto present = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  static Clock::time_point last;
  present(renderer);
  const Clock::time_point now = Clock::now();
  const long gap = last == Clock::time_point() ? 0 : (now - last) / std::chrono::microseconds(1);
  last = now;
  if (gap != 0 && gap <= 20'000) return;
  std::printf("%ld %ld\n", static_cast<long>(now.time_since_epoch() / std::chrono::nanoseconds(1)), gap);
  std::fflush(stdout);
}
