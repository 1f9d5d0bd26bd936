/*
 * Runs the project's scripts and built tools through the shell and checks their exit status, their
 * output and what they leave on disk. The fixture builds a small tree for each test, Run executes
 * a command inside it and captures both streams, and Snapshot records the tree so that two states
 * can be compared.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

namespace fs = std::filesystem;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

// A file that is missing or cannot be opened gives "", the same as an empty one.
std::string Contents(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A checkout in small: the scripts of devtools/ and the top ones beside a source file that is not formatted, so that
// a script that goes ahead anyway can only work on, and be caught changing, this copy. It has nothing to build.
class Devtools : public testing::Test {
 protected:
  // Only regular files directly inside the two folders are copied, not what lies in folders below
  // them. copy_file carries the permissions along, which the scripts need because most are started
  // by their path.
  Devtools() {
    for (const char* folder : {"devtools", ".ci"}) {
      fs::create_directories(tree / folder);
      for (const fs::directory_entry& entry : fs::directory_iterator(SourcePath(folder))) {
        if (entry.is_regular_file()) fs::copy_file(entry.path(), tree / folder / entry.path().filename());
      }
    }
    for (const char* file : {"check", "play", ".clang-format"}) fs::copy_file(SourcePath(file), tree / file);
    for (const char* folder : {"src/base", "tests", "bench"}) fs::create_directories(tree / folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // command reads it.
    std::ofstream(tree / "src/base/a.cpp") << "int  f( ){return 0 ;}\n";
  }

  struct Output {
    int status;
    std::string out, err;
  };

  // The cd makes relative paths in the command mean the copy, and with && nothing runs if it
  // fails. The redirections belong to the command alone. A shell that did not exit normally gives
  // -1, which no exit status can equal.
  Output Run(const std::string& command) const {
    const std::string line = fmt::format("cd '{}' && {} >'{}' 2>'{}'", tree.path().string(), command,
                                         (outputs / "out").string(), (outputs / "err").string());
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(outputs / "out"), Contents(outputs / "err")};
  }

  // Every path in the tree, with what each file holds.
  std::map<fs::path, std::string> Snapshot() const {
    // Times and permissions are not recorded, so a file rewritten with the same bytes counts as
    // unchanged.
    std::map<fs::path, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(tree.path())) {
      found[entry.path()] = entry.is_regular_file() ? Contents(entry.path()) : "(folder)";
    }
    return found;
  }

  // The captured streams go to a folder of their own, since inside the tree they would show up in
  // Snapshot as a change.
  TempFolder tree, outputs;
};

TEST_F(Devtools, EachToolGivesItsUsageAndRefusesWhatItDoesNotKnowInOneLineChangingNothing) {
  // An absolute path, because Run starts each command from the copied tree and not from the build
  // folder.
  const auto tool = [](const char* name) { return BuildPath("bin").string() + "/" + name; };
  const std::vector<std::string> kTools = {
      "devtools/format", "devtools/fuzz", "devtools/check_layers", "devtools/killtest", "bash devtools/prepare.sh",
      "./check",         ".ci/run",       tool("bake_art"),        tool("bake_sound"),  tool("savetool"),
      tool("stagetool"),
  };
  // Taken before the first command and compared after the last, so it covers the help calls and
  // the refusals together.
  const std::map<fs::path, std::string> before = Snapshot();
  // ./play answers --help, and gives anything else to the game, which refuses what it does not know once it is built.
  std::vector<std::string> helps = kTools;
  helps.emplace_back("./play");
  for (const std::string& command : helps) {
    const Output help = Run(command + " --help");
    EXPECT_EQ(help.status, 0) << command << "\n" << help.err;
    EXPECT_THAT(help.out, ContainsRegex("[Uu]sage")) << command;
    EXPECT_THAT(help.err, IsEmpty()) << command;
  }
  // Refusals that need more than one unknown option: a wrong word, a missing folder, a second
  // file, or an unknown option after a valid one. The loop below adds the plain --bogus case for
  // each tool.
  const std::pair<std::string, const char*> kRefusals[] = {
      {"devtools/format --check --bogus", "--bogus"},    {"devtools/fuzz ten", "ten"},
      {"devtools/check_layers nowhere", "nowhere"},      {"devtools/check_layers src --bogus", "--bogus"},
      {tool("stagetool") + " check --bogus", "--bogus"}, {tool("savetool") + " dump a.bin b.bin", "b.bin"},
      {"devtools/killtest --drive nowhere", "nowhere"},
  };
  std::vector<std::pair<std::string, const char*>> refusals(std::begin(kRefusals), std::end(kRefusals));
  for (const std::string& command : kTools) refusals.emplace_back(command + " --bogus", "--bogus");
  for (const auto& [command, refused] : refusals) {
    const Output refusal = Run(command);
    EXPECT_NE(refusal.status, 0) << command;
    EXPECT_THAT(refusal.out, IsEmpty()) << command;
    // Exactly one newline means one complete line: neither a usage text nor a message left without
    // its line end.
    EXPECT_EQ(std::count(refusal.err.begin(), refusal.err.end(), '\n'), 1) << command << "\n" << refusal.err;
    EXPECT_THAT(refusal.err, HasSubstr(refused)) << command;
  }
  EXPECT_TRUE(Snapshot() == before) << "a tool changed the tree";
}

TEST_F(Devtools, FormatChecksWithoutChangingAndFormatsWithout) {
  const std::string unformatted = Contents(tree / "src/base/a.cpp");
  EXPECT_NE(Run("devtools/format --check").status, 0);
  EXPECT_EQ(Contents(tree / "src/base/a.cpp"), unformatted);
  EXPECT_EQ(Run("devtools/format").status, 0);
  EXPECT_EQ(Contents(tree / "src/base/a.cpp"), "int f() { return 0; }\n");
}

}  // namespace
}  // namespace wc
