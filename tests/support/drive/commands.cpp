/*
 * Turns a script line into calls on the player. RunCommand trims the line, looks its first word up
 * in kCommands and hands the remaining words to that row's function, which takes them from
 * Arguments as numbers, a point or the rest of the line. What cannot be read ends in Refuse, which
 * throws with the whole line in its message. The same table supplies the help text, so a new row
 * is both runnable and documented.
 */
#include "support/drive/commands.h"

#include <algorithm>
#include <sstream>

#include "engine/device.h"
#include "engine/engine.h"
#include "support/drive/books.h"
#include "support/drive/tour_pictures.h"
#include "support/monkey/monkey.h"
#include "support/player/player.h"

namespace wc {
namespace {

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : line_(line), words_(line) {}

  template <class T>
  T Next() {
    T value{};
    // A missing word and one of the wrong type both fail here, such as `wait soon`, where a float
    // is due.
    if (!(words_ >> value)) Refuse();
    return value;
  }
  // The braces guarantee that X is read before Y.
  Vec2 Point() { return {Next<float>(), Next<float>()}; }
  std::string Rest() {
    std::string rest;
    // Keeps inner spaces, so names and texts of several words come through whole; a rest without
    // any word is refused.
    if (!std::getline(words_ >> std::ws, rest)) Refuse();
    return rest;
  }
  [[noreturn]] void Refuse() const { throw PlayerError("cannot understand: " + line_); }

 private:
  std::string line_;
  std::istringstream words_;
};

void Swipe(Player& player, Arguments& arguments) {
  using enum DRAG_DIRECTION;
  const std::map<std::string, DRAG_DIRECTION> ways{{"left", LEFT}, {"right", RIGHT}, {"up", UP}, {"down", DOWN}};
  const auto way = ways.find(arguments.Rest());
  if (way == ways.end()) arguments.Refuse();
  player.Swipe(way->second);
}

void Drag(Player& player, Arguments& arguments) {
  // Read in a statement of its own, because the order in which call arguments are evaluated is not
  // fixed.
  const Vec2 from = arguments.Point();
  player.Drag(from, arguments.Point());
}

void ReportFlaws(Player&, Arguments&) {
  const std::vector<std::string> flaws = FindFlaws();
  for (const std::string& flaw : flaws) fmt::print("flaw {}\n", flaw);
  if (!flaws.empty()) throw PlayerError("there are flaws");
}

void LetMonkeyPlay(Player& player, Arguments& arguments) {
  const int events = arguments.Next<int>();
  if (events < 0) arguments.Refuse();
  Monkey monkey(player, Device::Get().seed);
  monkey.Play(events);
  fmt::print("{}\n", monkey.Summary());
}

// For a run that is to be killed: a line of the books after every event that changed them, at once on the pipe.
void PlayAndKeepBooks(Player& player, Arguments& arguments) {
  const int events = arguments.Next<int>();
  if (events < 0) arguments.Refuse();
  Monkey monkey(player, Device::Get().seed);
  std::string printed;
  monkey.afterEvent = [&printed] {
    if (std::string books = Books(); books != printed) {
      fmt::print("books {}\n", books);
      // Output to a pipe is buffered in blocks, so without this a kill would take the latest lines
      // along.
      std::fflush(stdout);
      printed = std::move(books);
    }
  };
  monkey.Play(events);
}

void TakeTour(DrivenGame& game, Arguments& arguments) {
  const std::string folder = arguments.Rest();
  const Language& language = Phrases::Get().language();
  // The tour makes its own players, so this one must be gone before it starts; afterwards a new
  // one is built from the same options.
  game.player.reset();
  SaveTourPictures(folder, language, game.options.windowSize);
  game.player.emplace(game.options);
}

struct Command {
  std::string_view name, arguments;
  void (*run)(Player&, Arguments&);
  void (*runAlone)(DrivenGame&, Arguments&) = nullptr;  // in place of `run`, for one that needs players of its own
};

constexpr Command kCommands[]{
    {"tap", "NAME", [](Player& player, Arguments& arguments) { player.Tap(arguments.Rest()); }},
    {"drag", "X1 Y1 X2 Y2, in pixels from the top left", Drag},
    {"swipe", "left|right|up|down", Swipe},
    {"back", "", [](Player& player, Arguments&) { player.Back(); }},
    {"close", "", [](Player& player, Arguments&) { player.Close(); }},
    {"wait", "SECONDS", [](Player& player, Arguments& arguments) { player.Wait(arguments.Next<float>()); }},
    {"until", "NAME or TEXT", [](Player& player, Arguments& arguments) { player.Until(arguments.Rest()); }},
    {"ls", "", [](Player&, Arguments&) { fmt::print("{}", DescribeScreen()); }},
    {"shot", "FILE.png", [](Player& player, Arguments& arguments) { player.Shot(arguments.Rest()); }},
    {"flaws", "", ReportFlaws},
    {"monkey", "EVENTS", LetMonkeyPlay},
    {"journal", "EVENTS, as monkey, printing the books after each event that changed them", PlayAndKeepBooks},
    {"books", "what a kill must not lose, with the saved classic game",
     [](Player&, Arguments&) { fmt::print("books {}\n", BooksWithSavedGame()); }},
    {"restart", "", [](Player& player, Arguments&) { player.Restart(); }},
    {"tour", "FOLDER, for a picture of every screen; the game then starts afresh", nullptr, TakeTour},
};

}  // namespace

void RunCommand(DrivenGame& game, const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t\r");
  if (start == line.npos || line[start] == '#') return;
  // Trailing blanks would end up in Rest(): `tap home` with a carriage return behind it must still
  // look for `home`.
  Arguments arguments(line.substr(0, line.find_last_not_of(" \t\r") + 1));
  const auto command = std::ranges::find(kCommands, arguments.Next<std::string>(), &Command::name);
  if (command == std::end(kCommands)) arguments.Refuse();
  // Each row sets exactly one of the two pointers. Words that a command does not read are ignored,
  // as in `back now`.
  command->run ? command->run(*game.player, arguments) : command->runAlone(game, arguments);
}

bool HasEnded(DrivenGame& game) { return game.player->engine().HasQuit(); }

std::string DescribeCommands() {
  std::string lines = "Commands, one a line on standard input:";
  for (const Command& command : kCommands) lines += fmt::format("\n  {} {}", command.name, command.arguments);
  return lines;
}

}  // namespace wc
