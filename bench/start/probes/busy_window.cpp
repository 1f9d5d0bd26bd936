// The least that a program which draws every frame can do: the yardstick for the game's cost when idle. It fills its
// window with four colours, one a quarter, every frame at 60 Hz.

#include <SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540, height = argc > 2 ? std::atoi(argv[2]) : 960;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Busy", 0, 0, width, height, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  const SDL_Color colours[] = {{200, 40, 40, 255}, {40, 200, 40, 255}, {40, 40, 200, 255}, {200, 200, 40, 255}};
  for (double due = SDL_GetTicks64(); renderer && !SDL_QuitRequested(); due += 1000.0 / 60) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      const SDL_Color& colour = colours[quarter];
      SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, 255);
      const SDL_Rect area{quarter % 2 * width / 2, quarter / 2 * height / 2, width / 2, height / 2};
      SDL_RenderFillRect(renderer, &area);
    }
    SDL_RenderPresent(renderer);
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
  return renderer ? 0 : 1;
}
