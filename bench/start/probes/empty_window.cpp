// The least that a program can do with the game's renderer: the yardstick for its start.

#include <SDL.h>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Empty", 0, 0, 720, 1280, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  while (renderer && !SDL_QuitRequested()) {
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SDL_Delay(16);
  }
  return renderer ? 0 : 1;
}
