/*
 * Feeds the layer check small source trees and compares its complaints with the expected ones.
 * Check builds a tree from a list of includes, runs the script on it and returns what it wrote to
 * the error stream. One test expects a certain complaint for each forbidden include, the other
 * expects silence for a set of allowed ones.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/common/project_paths.h"
#include "support/common/temp_folder.h"

namespace wc {
namespace {

using testing::HasSubstr;

struct Include {
  std::filesystem::path file;
  std::string header;  // as written, in quotes or angle brackets
};

// Runs the layer check on a source tree of files that each hold one include, beside the headers they name (so that a
// folder there is one of the project's). Gives what it reports, and "" when it passes.
std::string Check(const std::vector<Include>& includes) {
  // The report is written outside the tree, so the script does not meet it among the sources.
  const TempFolder tree, out;
  for (const Include& include : includes) {
    std::filesystem::create_directories((tree / include.file).parent_path());
    std::ofstream(tree / include.file) << "#include " << include.header << "\n";
    // Drops the first and last character, the quotes or brackets: "<ui/b.h>" becomes ui/b.h.
    const std::filesystem::path named = include.header.substr(1, include.header.size() - 2);
    std::filesystem::create_directories((tree / named).parent_path());
    // Append mode creates a missing header but keeps the content of one already written. In the
    // passing test ui/popups/a.h first holds its own include and is then named by tools/a.cpp;
    // truncating it would lose that include.
    std::ofstream(tree / named, std::ios::app).flush();
  }
  const std::string command =
      SourcePath("devtools/check_layers").string() + " " + tree.path().string() + " 2>" + (out / "report").string();
  const int status = std::system(command.c_str());
  std::ostringstream report;
  report << std::ifstream(out / "report").rdbuf();
  // Ties the two signals together for each call: a failing status must come with a report, and a
  // passing one with none.
  EXPECT_EQ(status != 0, !report.str().empty()) << report.str();
  return report.str();
}

TEST(LayerCheck, ReportsAnIncludeThatReachesWhereItMustNot) {
  const struct {
    Include include;
    const char* complaint;
  } kCases[] = {
      {{"engine/a.h", "<ui/b.h>"}, "the project's headers are included in quotes"},
      {{"engine/a.h", "<ui/b.h>"}, "engine may include only"},
      {{"board/rules/a.cpp", "\"board/controller/b.h\""}, "board/rules may include only"},
      {{"ui/kit/a.h", "\"ui/popups/b.h\""}, "ui/kit may include only"},
      {{"ui/kit/a.cpp", "<state/hub/b.h>"}, "ui/kit may include only"},
      {{"ui/a.cpp", "\"tools/b.h\""}, "tools/ belongs in app|tools"},
      {{"state/a.cpp", "<app/b.h>"}, "app/ belongs in app"},
      {{"tools/a.cpp", "\"app/b.h\""}, "app/ belongs in app"},
      {{"ui/a.cpp", "<SDL.h>"}, "belongs in platform/desktop"},
  };
  // Each row gets a tree of its own. One include may draw several complaints, as the engine one in
  // angle brackets does, so a row looks for its text within the whole report.
  for (const auto& [include, complaint] : kCases) {
    EXPECT_THAT(Check({include}), HasSubstr(complaint)) << include.file << " " << include.header;
  }
}

TEST(LayerCheck, PassesWhatEachLayerMayInclude) {
  // The includes share one tree, so a single complaint about one of them makes the report differ
  // from "".
  EXPECT_EQ(Check({{"ui/kit/a.h", "\"engine/b.h\""},
                   {"ui/kit/c.h", "\"ui/kit/d.h\""},
                   {"ui/popups/a.h", "\"ui/kit/a.h\""},
                   {"tools/a.cpp", "\"ui/popups/a.h\""},
                   {"app/a.cpp", "\"tools/a.cpp\""},
                   {"engine/c.h", "<vector>"},
                   {"board/rules/a.h", "<cstdint>"}}),
            "");
}

}  // namespace
}  // namespace wc
