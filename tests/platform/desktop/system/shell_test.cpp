/*
 * Checks what the desktop shell hands to xdg-open, which a fake stands in for and records, and how
 * it reads the locale variables. Refused input must not reach the opener, so the recorded calls
 * are compared whole.
 */
#include <gtest/gtest.h>

#include "platform/desktop/system/desktop_shell.h"
#include "support/desktop/fake_program.h"

namespace wc {
namespace {

TEST(Shell, AnAddressIsOneArgumentAndMustBeOfTheWeb) {
  const FakeProgram opener("xdg-open");
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "http://",
                              "http:///path", "httpx://a", " http://a", "http://a b", "http://a\n"}) {
    EXPECT_FALSE(DesktopShell().OpenAddress(address)) << address;
  }
  // The scheme may be in capitals, and characters a command shell would act on arrive unchanged in
  // a single argument.
  EXPECT_TRUE(DesktopShell().OpenAddress("HTTPS://a/?b=$(id);`id`&c='"));
  EXPECT_EQ(opener.Calls(), "[HTTPS://a/?b=$(id);`id`&c=']\n");
}

TEST(Shell, OnlyFoldersAreOpenedAsFolders) {
  const FakeProgram opener("xdg-open");
  EXPECT_FALSE(DesktopShell().OpenFolder("/bin/sh"));
  EXPECT_FALSE(DesktopShell().OpenFolder("missing"));
  EXPECT_TRUE(DesktopShell().OpenFolder("."));
  EXPECT_EQ(opener.Calls(), "[" + std::filesystem::current_path().string() + "]\n");
}

TEST(Shell, AMissingOpenerIsAFailure) {
  const FakeProgram other("other");
  EXPECT_FALSE(DesktopShell().OpenAddress("http://a"));
}

TEST(Shell, TheLanguageComesFromTheLocale) {
  const struct {
    const char *list, *all, *lang, *expected;
  } kCases[] = {{"", "", "", "en"},
                {"", "", "pt_BR.UTF-8", "pt-BR"},
                {"", "de_DE@euro", "fr_FR", "de-DE"},
                {"", "C.UTF-8", "fr_FR", "en"},
                {"ko:en", "", "fr_FR", "ko"}};
  // LANGUAGE, a list whose first entry counts, wins over LANG, and so does LC_ALL: even C.UTF-8
  // there gives en rather than fr.
  for (const auto& c : kCases) {
    const ScopedVariable list("LANGUAGE", c.list), all("LC_ALL", c.all), messages("LC_MESSAGES", ""),
        lang("LANG", c.lang);
    EXPECT_EQ(DesktopShell().Language(), c.expected);
  }
}

}  // namespace
}  // namespace wc
