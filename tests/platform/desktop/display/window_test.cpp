/*
 * Opens the desktop window on a virtual display, works it with xdotool or signals as a user or
 * system would, and waits for the events that come out. Two further tests feed SDL events straight
 * to the translator and need no window.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/desktop/display/desktop_window.h"
#include "platform/desktop/display/sdl_events.h"
#include "platform/desktop/system/desktop_shell.h"
#include "support/common/eventually.h"
#include "support/desktop/virtual_display.h"

namespace wc {
namespace {

using Kind = InputEvent::Kind;

TEST(NoDisplay, IsAClearError) {
  // With these unset only DISPLAY is left to decide, once empty and once naming a display that is
  // not there.
  const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt), driver("SDL_VIDEODRIVER", std::nullopt);
  for (const char* name : {"", ":64999"}) {
    const ScopedVariable display("DISPLAY", name);
    EXPECT_THAT([] { OpenDesktopWindow(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("display")));
  }
}

class OpenWindow : public testing::Test {
 protected:
  // Does something to the window as a user would.
  static void Do(const std::string& actions) {
    // xdotool waits until the window exists, then applies the actions to it.
    ASSERT_EQ(std::system(("xdotool search --sync --name '^Wild Chorus$' " + actions).c_str()), 0);
  }

  // Takes events until one of this kind comes and drops the others on the way, so expectations
  // must follow the order of the input.
  InputEvent Next(Kind kind) {
    std::optional<InputEvent> event;
    EXPECT_TRUE(Eventually([&] { return (event = window->NextEvent()) && event->kind == kind; }));
    return event.value_or(InputEvent{});
  }

  bool Becomes(IntVec2 size) {
    // The size is compared only when no event is waiting, since reading events is what brings a
    // resize in.
    return Eventually([&] { return !window->NextEvent() && window->PixelSize() == size; });
  }

  // Declared before the window, so it starts first and ends last.
  VirtualDisplay display{{1280, 720}};
  std::unique_ptr<Window> window = OpenDesktopWindow(Bitmap(16, 16));
};

TEST_F(OpenWindow, FitsTheScreenAndFollowsResizing) {
  EXPECT_EQ(window->PixelSize(), IntVec2(360, 640));
  EXPECT_NEAR(window->DotsPerInch(), 96, 10);
  window->SetOrientation(Orientation::kLandscape);
  // Nine tenths of the screen in both directions: 1280 * 0.9 = 1152 and 720 * 0.9 = 648.
  EXPECT_TRUE(Becomes({1152, 648}));

  Do("windowsize 500 400");
  ASSERT_TRUE(Becomes({500, 400}));
  window->renderer().Present();
  window->renderer().BeginFrame(Rgb(0xff0000));
  // The last pixel of the new size shows that the drawing area has grown with the window.
  EXPECT_EQ(window->renderer().ReadPixels().At(499, 399), (Pixel{255, 0, 0, 255}));
}

TEST_F(OpenWindow, PassesOnPointerAndKeys) {
  Do("windowfocus --sync mousemove --window %1 100 40");
  // Button 1 is the primary one, 4 a wheel step up and 3 the secondary one.
  ASSERT_EQ(std::system("xdotool click 1 click 4 click 3 key Escape key z"), 0);
  // Positions count from the bottom: 40 below the top of 640 is 600.
  EXPECT_EQ(Next(Kind::kPointerDown).position, Vec2(100, 600));
  EXPECT_EQ(Next(Kind::kPointerUp).button, PointerButton::kPrimary);
  EXPECT_EQ(Next(Kind::kWheel).wheel, 1);
  EXPECT_EQ(Next(Kind::kPointerDown).button, PointerButton::kSecondary);
  EXPECT_EQ(Next(Kind::kKeyUp).key, Key::kEscape);
  EXPECT_EQ(Next(Kind::kKeyDown).key, Key{'z'});
  EXPECT_EQ(Next(Kind::kText).text, "z");

  Do("windowunmap");
  Next(Kind::kFocusLost);
}

TEST_F(OpenWindow, SignalsAskToQuit) {
  for (const int signal : {SIGTERM, SIGINT}) {
    // SDL takes over a signal when it starts and finds the default handling, so the window is
    // closed, the signal reset and the window opened again, in this order.
    window.reset();
    std::signal(signal, SIG_DFL);  // a shell starts background jobs with SIGINT ignored
    window = OpenDesktopWindow();
    raise(signal);
    Next(Kind::kQuit);
  }
}

TEST_F(OpenWindow, SharingFillsTheClipboard) {
  // The text already ends in a line break, and no second one may come before the link.
  EXPECT_TRUE(DesktopShell().Share({"Subject", "900\nText\n", "https://example.org"}));
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  EXPECT_STREQ(text.get(), "Subject\n900\nText\nhttps://example.org");
}

TEST(Events, PointsBecomePixelsOnADenseScreen) {
  const SDL_Event move{.motion = {.type = SDL_MOUSEMOTION, .x = 10, .y = 30}};
  // Twice as many pixels as points: x is 10 * 2 = 20, and y is 400 - 30 * 2 = 340 from the bottom.
  EXPECT_EQ(EventTranslator().Translate(move, {100, 200}, {200, 400})->position, Vec2(20, 340));
}

TEST(Events, KeysDoNotRepeatAndWorkUnderOtherScripts) {
  // The symbol is no Latin letter, so the key has to come from its place on the keyboard.
  SDL_Event press{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_Z, .sym = U'я'}}};
  EXPECT_EQ(EventTranslator().Translate(press, {1, 1}, {1, 1})->key, Key{'z'});
  press.key.repeat = 1;
  EXPECT_FALSE(EventTranslator().Translate(press, {1, 1}, {1, 1}));
}

}  // namespace
}  // namespace wc
