/*
 * Starts a game from the command line's options and feeds it standard input line by line, until
 * the input or the game ends. The exit code is 0 after that or after the help text, 1 for a
 * runtime error and 2 for options that cannot be parsed.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "support/drive/commands.h"
#include "support/monkey/advanced_profile.h"
#include "support/player/player.h"

int main(int argc, char** argv) {
  wc::PlayerOptions options{.tutorials = true};
  std::vector<int> size{options.windowSize.x, options.windowSize.y};
  std::string language = "en";
  bool advanced = false;
  CLI::App command("Plays Wild Chorus without a screen, on a virtual clock.", "drive");
  command.add_option("--data", options.home, "The data folder; a temporary one by default");
  command.add_option("--seed", options.seed, "The same seed gives the same game");
  command.add_option("--size", size, "The window in pixels, WxH")
      ->delimiter('x')
      ->expected(2)
      ->check(CLI::Range(64, 8192));
  command.add_option("--language", language, "The system's language, such as th or zh-TW");
  command.add_flag("--designer", options.launch.designer, "Show the designers' labels and buttons");
  command.add_flag("--editor", options.launch.editor, "Start in the level editor");
  command.add_flag("--advanced", advanced, "Start from a far-advanced profile")->excludes("--data");
  command.footer(wc::DescribeCommands());
  command.failure_message(CLI::FailureMessage::help);
  try {
    command.parse(argc, argv);
    options.windowSize = {size[0], size[1]};
    // Both hooks refer to locals of main declared outside the try block, so these outlive the game
    // that may call them.
    options.prepareDevice = [&](wc::VirtualPlatform& device) { device.shell.language = language; };
    if (advanced) options.prepare = [&] { wc::AdvanceProfile(options.seed); };
    wc::DrivenGame game{options};
    // The flush after each line lets a caller on a pipe read the answer before it sends the next
    // command.
    for (std::string line; std::getline(std::cin, line) && !wc::HasEnded(game); std::fflush(stdout)) {
      wc::RunCommand(game, line);
    }
    if (wc::HasEnded(game)) fmt::print("the game has ended\n");
    return 0;
  } catch (const CLI::ParseError& error) {
    // Asking for help also arrives as a ParseError, with code 0. This handler must stand first, as
    // CLI's errors are runtime errors too.
    return command.exit(error) == 0 ? 0 : 2;
  } catch (const std::runtime_error& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return 1;
  }
}
