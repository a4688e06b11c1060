// What --help, --version and a refused command line print, alike in every window.
#include "program_options.h"

#include <gtest/gtest.h>

namespace buoyancy {
namespace {

TEST(ProgramOptionsTest, UsageListsEachOptionWithItsHelpWrappedInItsColumn) {
  const std::string usage =
      UsageListing({LanguageOption, {"--record", "FILE", "write it"}, HelpOption}, {"de", "en"},
                   "Closing line.\n");
  // Searching backwards from position 0 can match only there, so this checks how the text begins.
  EXPECT_EQ(usage.rfind("usage: buoyancy [OPTION]...\n", 0), 0u);
  // Help starts at column 20. The first row ends at 71, and the 17-letter BUOYANCY_LANGUAGE after
  // a space would reach 89, past the limit of 79, so it wraps to a line indented by 20.
  EXPECT_NE(usage.find("\n  --language CODE   show the texts in de, en or original (the "
                       "default);\n                    BUOYANCY_LANGUAGE also sets it\n"),
            std::string::npos)
      << usage;
  EXPECT_NE(usage.find("\n  --record FILE     write it\n  --help            show this help"),
            std::string::npos)
      << "in the order given";
  // The 16 bytes include the blank line that sets the closing text apart.
  EXPECT_EQ(usage.substr(usage.size() - 16), "\n\nClosing line.\n");
  for (std::size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos;
       start = end + 1) {
    // The options' rows; the heading is written as it stands.
    if (usage.compare(start, 2, "  ") == 0) {
      EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
  }
  // With an empty closing text the last option's row ends the listing, with no blank line after
  // it.
  const std::string bare = UsageListing({VersionOption}, {}, "");
  EXPECT_EQ(bare.substr(bare.size() - 47), "\n  --version         show the version and stop\n");
}

TEST(ProgramOptionsTest, VersionAndRefusalAreOneLineEach) {
  EXPECT_EQ(VersionText(), std::string("buoyancy ") + BUOYANCY_VERSION + "\n");
  // Unlike the version text, the refusal carries no newline of its own.
  EXPECT_EQ(RefusalLine("unknown option '-x'"),
            "buoyancy: unknown option '-x' (buoyancy --help lists the options)");
}

}  // namespace
}  // namespace buoyancy
