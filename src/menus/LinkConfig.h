#pragma once
// The web addresses the menus open, all in one table. Every address is
// empty as shipped: an empty address opens nothing. A build that has
// addresses fills them in LinkConfig.cpp (https only; anything else is
// refused when opened).

#include <array>
#include <string>
#include <vector>

namespace amb {

struct Links {
  static constexpr int kRows = 22;     // rows of the link table
  static constexpr int kColumns = 7;   // 0 to 2 by platform code, 3 walkthrough, 4 to 6 extra
  static constexpr int kChineseRows = 21;
  static constexpr int kSocial = 6;    // home, Facebook, Twitter, Instagram, Weibo, VK
  static constexpr int kCredited = 3;  // tirr, ulvan, pemmet

  // Row by title, column by platform code (rows listed in LinkConfig.cpp).
  std::vector<std::vector<std::string>> urlArray;
  // The Chinese edition's addresses by the same row numbers.
  std::vector<std::string> chineseArray;
  std::vector<std::string> socialArray;
  // A chapter's walkthrough page is this base followed by the chapter number.
  std::string walkthroughBase;
  std::string privacyPage;
  // Opened by the achievements screen's bonus button once all 50 are won.
  std::string bonusPage;
  // The pages of the three credited people.
  std::array<std::string, kCredited> creditPages;
};

class Main;
// Entry `row` of Main's Chinese-edition table (empty when missing).
std::string chineseEntry(const Main& main, int row);

// The configured table.
Links configuredLinks();

// Opens an address in the system browser. An empty address opens nothing;
// anything but a plain https address is refused (traced). True when opened.
bool openAddress(const std::string& url);

}  // namespace amb
