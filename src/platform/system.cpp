#include "platform/system.h"

#include <cstddef>

namespace rt {

namespace {

constexpr std::size_t kMaxUrlLength = 2048;

// Characters that never belong in an address handed to the browser: spaces,
// control characters, quotes, backslashes, angle brackets, and anything
// outside ASCII (such addresses are written percent-encoded).
bool allowedUrlChar(unsigned char c) {
  if (c <= 0x20 || c >= 0x7F) return false;
  switch (c) {
    case '"':
    case '\'':
    case '`':
    case '\\':
    case '<':
    case '>':
      return false;
    default:
      return true;
  }
}

bool startsWithHttps(const std::string& url) {
  static constexpr char kScheme[] = "https://";
  constexpr std::size_t n = sizeof kScheme - 1;
  if (url.size() < n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kScheme[i]) return false;
  }
  return true;
}

}  // namespace

bool isSafeHttpsUrl(const std::string& url) {
  if (url.size() > kMaxUrlLength) return false;
  if (!startsWithHttps(url)) return false;
  for (const char c : url) {
    if (!allowedUrlChar(static_cast<unsigned char>(c))) return false;
  }
  // The authority runs to the first '/', '?' or '#'; its host is what is
  // left after any user part ("user@") and port (":443").
  const std::size_t start = 8;
  std::size_t end = url.find_first_of("/?#", start);
  if (end == std::string::npos) end = url.size();
  std::string_view authority(url.data() + start, end - start);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (!host.empty() && host.front() == '[') {
    const auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    host = host.substr(1, close - 1);
  } else if (const auto colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  return !host.empty();
}

bool FakeSystemService::openUrl(const std::string& url) {
  if (!isSafeHttpsUrl(url)) return false;
  opened.push_back(url);
  return true;
}

}  // namespace rt
