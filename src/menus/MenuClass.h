#pragma once
// MenuClass: the factory behind every menu button and menu text. Screens
// and pop-ups hand it the buttons (`knop` + number) and text placeholders
// (`vlak` + number) of their clips:
//  - makeButton wires a button: removal or shift by platform code, pointer
//    listeners, hover and press frames, a toggle's state frame, a label in
//    the current language;
//  - destroyButton unwires it;
//  - makeTxt places a translated text over a placeholder;
//  - the release of a wired button runs clickButton, the action table.
// Main creates the one instance; it also fills Main's link tables.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "menus/LinkConfig.h"
#include "platform/display.h"
#include "platform/liveness.h"

namespace amb {

class Main;

class MenuClass {
public:
  explicit MenuClass(Main& main);
  ~MenuClass();
  MenuClass(const MenuClass&) = delete;
  MenuClass& operator=(const MenuClass&) = delete;

  // What makeButton wrote on a button.
  struct ButtonInfo {
    int num = -1;
    std::string menu;
    bool invert = false;
    std::string textString;                // the label text shown
    std::shared_ptr<rt::TextField> myText;  // the label field, when the button has `txt`
  };

  // Wires `button` as button `num` of menu id `menu`; `invert` gives a
  // black label instead of a white one.
  void makeButton(rt::Clip* button, int num = -1, const std::string& menu = "null", bool invert = false);
  // Removes the pointer listeners that makeButton added (label and
  // properties stay).
  void destroyButton(rt::Clip* button, int num = -1, const std::string& menu = "null");
  // Places the text for text code `txt` of menu id `menu` over the
  // placeholder `vlak` (added to the placeholder's parent, on top). sizeNum
  // >= 0 is the final font size. Returns the new field (null without a
  // placeholder or a parent).
  rt::TextField* makeTxt(rt::DisplayObject* vlak, const std::string& txt = "null", const std::string& menu = "null",
                         bool invert = false, double sizeNum = -1);

  // The properties makeButton wrote on a button, or null.
  const ButtonInfo* buttonInfo(const rt::DisplayObject* button) const;
  // Whether the button's pointer listeners are attached.
  bool isWired(const rt::DisplayObject* button) const;

  // --- Tables ---
  // The English label of a (button, menu id) pair, or none ("???").
  static std::optional<std::string> labelFor(int num, std::string_view menu);
  // The own name of language n (0 to 15).
  static std::string_view languageName(int n);
  struct TextEntry {
    std::string english;
    std::string key;
  };
  // The English text and translation key of a text code under a menu id on
  // a platform code.
  static TextEntry textFor(std::string_view code, std::string_view menu, int platform);
  // The 50 achievement names.
  static const std::array<const char*, 50> achArray;
  // The ten chapter titles (index 1 to 10) and their translation keys.
  static std::string_view chapterTitle(int chapter);
  static std::string_view chapterTitleKey(int chapter);

  // The link table of this build (Main's tables are filled from it); tests
  // may change the addresses.
  Links& links() { return links_; }
  const Links& links() const { return links_; }

  // The release action of a wired button (public for the start screen's
  // and the tests' use): runs the first matching action row, opens a chosen
  // link, then plays the click sound.
  void clickButton(rt::Clip* button);

private:
  struct Wiring {
    std::weak_ptr<rt::DisplayObject> button;
    ButtonInfo info;
    std::array<rt::ListenerId, 4> listeners{};
    bool wired = false;
  };
  std::string runAction(rt::Clip& button, const ButtonInfo& info);
  std::string rateAddress() const;
  std::string walkthroughAddress() const;
  int parentLevelNum(const rt::Clip& button) const;
  void prune();

  Main& main_;
  Links links_;
  std::map<const rt::DisplayObject*, Wiring> buttons_;
  rt::Liveness life_;
};

}  // namespace amb
