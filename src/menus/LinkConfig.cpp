#include "menus/LinkConfig.h"

#include "platform/runtime.h"
#include "platform/system.h"

namespace amb {

// The link table, 22 rows:
//   0        the maker's home page (columns 0 to 3)
//   1 to 9   titles of the maker: 0 site page, 1 Android redirect, 2 iOS redirect, 3 walkthrough
//   10, 11   titles: 0 to 3 as above, 4 home page, 5 and 6 the Android and iOS redirects again
//   12       this game, laid out as rows 10 and 11
//   13       a title, as rows 1 to 9
//   14       a collection: 0 desktop store, 1 Android store, 2 iOS store
//   15       a promotion page: 0 the page, 1 and 2 redirects
//   16       a collection on a desktop store (0 to 6 the same address)
//   17 to 19 titles: 0 desktop store, 1 Android store, 2 iOS store
//   20, 21   empty
// The Chinese edition's table: 0 home, 1 to 9 one collection page, 10 to 13
// the titles' store pages, 14 home, 15 a title, 16 to 19 home, 20 a title.
// Social: 0 home, 1 Facebook, 2 Twitter, 3 Instagram, 4 Weibo, 5 VK.
Links configuredLinks() {
  Links l;
  l.urlArray.assign(Links::kRows, std::vector<std::string>(Links::kColumns));
  l.chineseArray.assign(Links::kChineseRows, std::string());
  l.socialArray.assign(Links::kSocial, std::string());
  l.walkthroughBase = "";
  l.privacyPage = "";
  l.bonusPage = "";
  l.creditPages = {"", "", ""};
  return l;
}

bool openAddress(const std::string& url) {
  if (url.empty()) return false;
  if (!rt::isSafeHttpsUrl(url)) {
    rt::trace("refused to open address: " + url);
    return false;
  }
  return rt::runtime().system().openUrl(url);
}

}  // namespace amb
