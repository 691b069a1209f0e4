/*
 * Runs a table of addresses through isSafeHttpsUrl and through openUrl of the fake service, which
 * must agree: a refused address returns false and is not recorded as opened.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SystemService, OnlySafeHttpsAddressesAreOpened) {
  struct Case {
    std::string url;
    bool safe;
  };
  const Case cases[] = {
      {"https://example.org", true},
      {"https://example.org/", true},
      {"HTTPS://Example.org/path?q=1&r=%20#frag", true},
      {"https://user@example.org:8443/x", true},
      {"https://[2001:db8::1]/", true},
      {"https://" + std::string(2040, 'a'), true},  // 2048 characters
      {"https://" + std::string(2041, 'a'), false},
      {"", false},
      {"https://", false},
      {"https:///path", false},
      {"https://?q", false},
      {"https://user@/x", false},
      {"https://:443/", false},
      {"https://[]/", false},
      {"https://[::1/", false},
      {"http://example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https:example.org", false},
      {" https://example.org", false},
      {"https://example.org/a b", false},
      {"https://example.org/\ta", false},
      {"https://example.org/\n", false},
      {std::string("https://example.org/\0x", 21), false},
      {"https://example.org/\x7f", false},
      {"https://example.org/\"", false},
      {"https://example.org/'", false},
      {"https://example.org/`", false},
      {"https://example.org\\@evil.org", false},
      {"https://example.org/<script>", false},
      {"https://example.org/\xc2\xa0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::isSafeHttpsUrl(c.url), c.safe) << c.url;
    // A new service for each row, so its list holds this address or nothing.
    rt::FakeSystemService sys;
    EXPECT_EQ(sys.openUrl(c.url), c.safe) << c.url;
    EXPECT_EQ(sys.opened, c.safe ? std::vector<std::string>{c.url} : std::vector<std::string>{}) << c.url;
  }
}

}  // namespace
