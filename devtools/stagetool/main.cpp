/*
 * Describes the command line to CLI11, parses it into one Arguments object and runs the chosen
 * command. Describe binds options to fields of that object, so parsing fills them directly and Run
 * only has to read them. Failures while running become a single line on stderr and status 1.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "cli/one_line_failure.h"
#include "stagetool/commands.h"
#include "stagetool/replay.h"

namespace wc {
namespace {

// CLI11 keeps references to these fields, so the object must stay in place until parsing is done.
// The balance options hold a PlayOptions of their own, which lets that command have a different
// default number of plays.
struct Arguments {
  std::string assets = WC_ASSETS_DIR;
  std::vector<std::string> paths;
  std::string replayed;
  std::vector<std::string> operations;
  PlayOptions play;
  BalanceOptions balance;
  double percent = 0;
  bool json = false;
};

// The --assets option is added to each subcommand and not to the app, so it is written after the
// command's name.
CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& help, Arguments& args) {
  CLI::App* command = app.add_subcommand(name, help);
  command->add_option("--assets", args.assets, "The folder that holds StageData/ with the spawn tables")
      ->check(CLI::ExistingDirectory);
  return command;
}

// The workers must be those that the command will later be run with; each command passes the ones
// inside its own options.
CLI::App* OverStages(CLI::App* command, Workers& workers, Arguments& args) {
  command->add_option("FILE_OR_FOLDER", args.paths, "Stage files, or folders of them")->required();
  command->add_option("--threads", workers.threads, "Default: one on each core")->check(CLI::Range(1, 256));
  // Progress is drawn with carriage returns, which would clutter a log, so it is shown only on a
  // terminal.
  workers.showProgress = isatty(STDERR_FILENO);
  return command;
}

// Returns the command so that the caller can chain further options or ignore it.
CLI::App* WithPlays(CLI::App* command, PlayOptions& play, Arguments& args) {
  command->add_option("--plays", play.plays, "Plays of each stage")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  command->add_option("--seed", play.seed, "The same seed gives the same figures")->capture_default_str();
  return OverStages(command, play.workers, args);
}

void Describe(CLI::App& app, Arguments& args) {
  // Exactly one subcommand is accepted, which is why several of them can bind the same fields,
  // such as args.play.
  app.require_subcommand(1);

  CLI::App* replay = AddCommand(app, "replay", "Print the board after each operation, as a JSON array", args);
  replay->add_option("--seed", args.play.seed, "For spawns and shuffles")->capture_default_str();
  replay->add_option("STAGE", args.replayed, "A stage file")->required();
  replay->add_option("OP", args.operations,
                     "left, right, up, down, shuffle, hammer:X,Y, floor:X,Y, delete:2|4, clear:N");

  CLI::App* play = AddCommand(app, "play", "Let the move chooser play under the live game's rules", args);
  WithPlays(play, args.play, args)
      ->add_option("--level", args.play.level, "0 hard (the first tries), 1 normal, 2 easy")
      ->check(CLI::Range(0, kLevelCount - 1));

  CLI::App* balance = AddCommand(app, "balance", "Rewrite move limits and star scores towards a clear rate", args);
  WithPlays(balance, args.balance.play, args);
  // Taken in percent and divided in Run: 45 becomes a clearRate of 0.45.
  balance->add_option("--rate", args.percent, "The clear rate at level 0, in percent")
      ->required()
      ->check(CLI::Range(2., 100.));
  // Without this option scoreMoves stays 0, and Balance then keeps a Score mission's goal if it
  // has one. The range equals the fewest and most moves that Balance works with.
  balance->add_option("--moves", args.balance.scoreMoves, "Give a Score mission the goal that takes this many moves")
      ->check(CLI::Range(3, 99));

  for (CLI::App* command : {play, balance}) command->add_flag("--json", args.json, "Print JSON instead of a table");

  WithPlays(AddCommand(app, "curve", "Print the clear rates as an SVG picture", args), args.play, args);
  // Check takes no number of plays or seed, so of args.play it uses just the workers.
  OverStages(AddCommand(app, "check", "Name every fault of the stages", args), args.play.workers, args);
}

int Run(const CLI::App& app, Arguments& args) {
  const TextAssets assets = TextAssetsIn(args.assets);
  // Replay works on one stage and returns before the spawn tables and the file list are loaded.
  if (app.got_subcommand("replay")) {
    fmt::print("{}\n", Replay(assets, args.replayed, args.operations, args.play.seed));
    return 0;
  }

  const SpawnTables tables = LoadSpawnTables(assets);
  const Paths files = ListStageFiles({args.paths.begin(), args.paths.end()});
  if (app.got_subcommand("play")) return PlayCommand(files, tables, args.play, args.json);
  if (app.got_subcommand("curve")) return CurveCommand(files, tables, args.play);
  if (app.got_subcommand("check")) return CheckCommand(files, tables, args.play.workers);
  args.balance.clearRate = args.percent / 100;
  // Needs no test of its name: the parser let exactly one command through, and the others have
  // returned by now.
  return BalanceCommand(files, tables, args.balance, args.json);
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) {
  wc::SetLogEnabled(false);
  CLI::App app("Replays, plays, balances and checks Wild Chorus stages.", "stagetool");
  wc::RefuseInOneLine(app);
  wc::Arguments args;
  wc::Describe(app, args);
  // On a parse error or a request for help this macro returns from main with CLI11's exit code, so
  // Run sees complete arguments only.
  CLI11_PARSE(app, argc, argv);
  try {
    return wc::Run(app, args);
  } catch (const std::exception& error) {
    fmt::print(stderr, "stagetool: {}\n", error.what());
    return 1;
  }
}
