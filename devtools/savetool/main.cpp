// Looks into and rewrites the game's four binary files, exactly as stored and without the repairs of a load.

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/log.h"
#include "cli/one_line_failure.h"
#include "state/nrbf/binary_form.h"
#include "state/nrbf/error.h"
#include "state/nrbf/json_form.h"
#include "state/records/record_file.h"

namespace wc {
namespace {

// Tries no file name: the four types are those a file may hold, and the document's `type` later
// tells Run how to write it.
nrbf::Document Read(const std::string& path) {
  return nrbf::ReadStream(ReadStreamFile(path),
                          {&ProfileType(), &SavedGameType(), &MissionListType(), &BannerListType()});
}

bool Dump(const nrbf::Document& record) {
  // std::endl flushes, so a failed write shows in the stream's state before it is tested.
  std::cout << nrbf::WriteJson(*record.type, record.value, nrbf::JsonStyle::kAsStored) << std::endl;
  if (!std::cout) LogError("Cannot write to the standard output");
  return std::cout.good();
}

int Run(int argc, char** argv) {
  CLI::App app("Reads the profile, the saved classic game, the daily missions or the banner cache.", "savetool");
  RefuseInOneLine(app);
  // Both subcommands can share `in`, since just one of them runs.
  std::string in, out;
  CLI::App* dump = app.add_subcommand("dump", "Print the record as one JSON object");
  dump->add_option("FILE", in)->required();
  CLI::App* copy = app.add_subcommand("copy", "Read the record and write it again");
  copy->add_option("IN", in)->required();
  copy->add_option("OUT", out)->required();
  app.require_subcommand(1);
  // On bad arguments or --help this macro returns from Run, so no file is touched.
  CLI11_PARSE(app, argc, argv);

  try {
    const nrbf::Document record = Read(in);
    // Exactly one subcommand is required, so if it is not `dump` it is `copy`, and `out` has been
    // given. A false result from either becomes the exit code.
    const bool done = *dump ? Dump(record) : WriteRecordFile(out, *record.type, record.value, Durability::kFlushed);
    return done ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const nrbf::Error& error) {
    LogError(in + ": " + error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace wc

int main(int argc, char** argv) { return wc::Run(argc, argv); }
