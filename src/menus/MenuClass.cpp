/*
 * Turns a button number and a menu id into a working menu button, and a text code into a
 * translated text field. makeButton stores the pair in buttons_ under the button's address,
 * together with the ids of its listeners. A release runs clickButton, which looks the pair up and
 * hands it to runAction. That either acts on Main and returns an empty string, or returns an
 * address for clickButton to open. The link tables in Main are filled by the constructor, so
 * nothing may read them before it has run.
 */
#include "menus/MenuClass.h"

#include <charconv>
#include <cmath>

#include "menus/MenuParts.h"
#include "platform/runtime.h"
#include "shell/LanguageClass.h"
#include "shell/Main.h"
#include "shell/Sounds.h"

namespace amb {

namespace {

constexpr rt::Color kWhite = 0xFFFFFFFF;
constexpr rt::Color kBlack = 0xFF000000;

// labelFor takes the first row whose number and menu id both match. A number alone says nothing: 1
// is "Main" under pause and "Continue" under help.
struct LabelRow {
  int num;
  const char* menu;
  const char* label;
};

// Button number and menu id to the English label (also its translation key).
constexpr LabelRow kLabels[] = {
    {3, "start", "More Velmoor"},
    {1, "pause", "Main"},
    {2, "pause", "Walkthrough"},
    {3, "pause", "More Velmoor"},
    {4, "pause", "Continue"},
    {5, "pause", "Reset"},
    {7, "pause", "The Plagues"},
    {8, "pause", "Achievements"},
    {81, "pause", "music"},
    {82, "pause", "sound"},
    {83, "pause", "graphics"},
    {84, "pause", "language"},
    {85, "pause", "full"},
    {1, "achievement", "Continue"},
    {41, "reset", "Yes"},
    {42, "reset", "No"},
    {43, "reset", "Reset All"},
    {41, "reset2", "Yes"},
    {42, "reset2", "No"},
    {41, "replay", "Yes"},
    {42, "replay", "No"},
    {1, "info", "Continue"},
    {2, "info", "Translators"},
    {9, "info", "privacy policy"},
    {1, "help", "Continue"},
    {1, "achPopup", "Continue"},
    {1, "language", "Continue"},
    {1, "end", "More Velmoor"},
    {2, "end", "Continue"},
    {3, "end", "Achievements"},
    {1, "velmoor", "Continue"},
};

// The position is the language number, which other code counts on: button 10 + n of the language
// menu picks language n, and the language toggle shows frame n + 1. Reordering the names means
// changing those too.
constexpr const char* kLanguageNames[16] = {
    "English", "Español", "汉语", "Français", "Nederlands", "Русский", "Polski", "Deutsch",
    "Português ", "Italiano", "한국어", "Dansk", "日本語", "Türkçe", "čeština", "Svenska"};

// Entry 0 is a filler so that the chapter number can be used as the index. The titles also serve
// as translation keys, except the one chapterTitleKey replaces.
constexpr const char* kTitles[11] = {"",
                                     "Water turns into Blood",
                                     "Frogs",
                                     "Gnats & Lice",
                                     "Flies",
                                     "Diseased Livestock",
                                     "Boils",
                                     "Hail",
                                     "Locusts",
                                     "Darkness",
                                     "Death of the Firstborn"};

constexpr const char* kPlagues[11] = {"",
                                      "The First Plague",
                                      "The Second Plague",
                                      "The Third Plague",
                                      "The Fourth Plague",
                                      "The Fifth Plague",
                                      "The Sixth Plague",
                                      "The Seventh Plague",
                                      "The Eighth Plague",
                                      "The Ninth Plague",
                                      "The Tenth Plague"};

constexpr const char* kClickText =
    "Click on the arrows, drag or swipe to navigate around the environment.\n\n"
    "Some objects you can drag\n\n"
    "Interact with people and objects by clicking.\n\n"
    "Select found items in your inventory and click somewhere on screen to use them.";
constexpr const char* kTapText =
    "Tap on the arrows, drag or swipe to navigate around the environment.\n\n"
    "Some objects you can drag\n\n"
    "Interact with people and objects by clicking.\n\n"
    "Select found items in your inventory and tap somewhere on screen to use them.";

// The number after `prefix` in `code` when it is exactly prefix + a whole
// number from lo to hi.
std::optional<int> numberAfter(std::string_view code, std::string_view prefix, int lo, int hi) {
  // The length test keeps rest from being empty. With the prefix "titel" and the range 1 to 10,
  // "titel7" gives 7, "titel07" fails on its leading zero, "titel7x" fails because parsing stops
  // before the end, and "titel11" is out of range. A single "0" passes the zero test, which
  // "name_0" needs.
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix) return std::nullopt;
  std::string_view rest = code.substr(prefix.size());
  if (rest.size() > 1 && rest[0] == '0') return std::nullopt;
  int n = 0;
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
  if (ec != std::errc() || p != rest.data() + rest.size() || n < lo || n > hi) return std::nullopt;
  return n;
}

// Turns a backslash followed by the letter n, written as two characters in a translated text, into
// one real line break. A backslash at the very end or before another character is kept as it is.
std::string replaceLineBreaks(std::string s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

// Changes only the colour in the field's present format and writes it back, so it has to run after
// changeFont to keep the rest of that format.
void setColor(rt::TextField& f, bool invert) {
  rt::TextFormat fmt = f.format();
  fmt.color = invert ? kBlack : kWhite;
  f.setFormat(fmt);
}

}  // namespace

// A row outside the table and a row without columns both give an empty string, which openAddress
// takes as nothing to open.
std::string chineseEntry(const Main& main, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= main.chineseArray.size()) return {};
  const auto& cols = main.chineseArray[static_cast<std::size_t>(row)];
  return cols.empty() ? std::string() : cols[0];
}

namespace {

bool isStartPauseEnd(std::string_view m) { return m == "start" || m == "pause" || m == "end"; }

}  // namespace

// The order carries meaning: each run of five names belongs to one chapter, and the index is part
// of the translation key, "achievement_" plus the number. Moving a name would pair it with another
// chapter and another translation.
const std::array<const char*, 50> MenuClass::achArray = {
    "Welcome to Ambrelle", "The Hollevoort Family", "Save the Goat", "It's Me!", "The First Symbol",
    "The First Frog", "A Velmoor Key", "I only play guitar", "Reflection in the Water", "The Second Symbol",
    "Spitting Larva", "Earcut", "The Butterfly", "Brindel", "The Third Symbol",
    "First Flight", "A Bloody Encounter", "The Hungry Ghost", "Watch Closely!", "The Fourth Symbol",
    "Holy Cow", "Perfect Velmoor Burger", "Wild Boar", "Dutch Gouda Cheese", "The Fifth Symbol",
    "Meet The Plague Doctor", "Time is Ticking", "Nose Bleeding", "Touch the..", "The Sixth Symbol ",
    "Two Ice Creams!", "Let it Snow", "The Hand", "From The Deep", "The Seventh symbol",
    "Here is Jorvin!", "Locust Egg", "Follow me", "The Butterfly Effect", "The Eighth Symbol",
    "Your mother's bones", "Bloody moon", "The Owls are not what they seem", "Mr. Crow", "The Ninth Symbol",
    "Glorious Day of The Lake", "Fried Egg", "The Owl Mask", "Ambrelle Will Rise Again!", "The Tenth Symbol",
};

// Main gets copies of the tables. A later change through links() still reaches walkthroughBase and
// privacyPage, which are read from links_ at the click, but not the tables already copied into
// Main.
MenuClass::MenuClass(Main& main) : main_(main), links_(configuredLinks()) {
  main_.urlArray = links_.urlArray;
  // Main keeps the Chinese edition's addresses as a table: entry R is the
  // first column of row R.
  main_.chineseArray.clear();
  for (const std::string& a : links_.chineseArray) main_.chineseArray.push_back({a});
  main_.socialArray = links_.socialArray;
}

// The life token ends first, so a listener that still gets called does nothing. Listeners are then
// taken off only where the button still exists, which the weak pointer tells; the address used as
// map key cannot.
MenuClass::~MenuClass() {
  life_.end();
  for (auto& [key, w] : buttons_) {
    if (!w.wired) continue;
    if (auto b = w.button.lock())
      for (rt::ListenerId id : w.listeners) b->off(id);
  }
}

std::optional<std::string> MenuClass::labelFor(int num, std::string_view menu) {
  for (const LabelRow& r : kLabels)
    if (r.num == num && menu == r.menu) return std::string(r.label);
  return std::nullopt;
}

std::string_view MenuClass::languageName(int n) {
  if (n < 0 || n >= 16) return {};
  return kLanguageNames[n];
}

std::string_view MenuClass::chapterTitle(int chapter) {
  if (chapter < 1 || chapter > 10) return {};
  return kTitles[chapter];
}

// Chapter 3 is shown as "Gnats & Lice" but looked up as "Gnats". The other titles are their own
// keys, and a number outside 1 to 10 gives an empty key, for which makeTxt skips the lookup.
std::string_view MenuClass::chapterTitleKey(int chapter) {
  if (chapter == 3) return "Gnats";
  return chapterTitle(chapter);
}

// The branches for start, end, intro and introPlague return for every code, so the rows after them
// serve the remaining menu ids only. A code that no row knows is shown as its own text and used as
// its own key.
MenuClass::TextEntry MenuClass::textFor(std::string_view code, std::string_view menu, int platform) {
  auto same = [](std::string_view t) { return TextEntry{std::string(t), std::string(t)}; };
  const std::string rate = platform >= 1 ? "rate the game" : "";
  if (menu == "start" || menu == "end") {
    if (code == "like") return same("like us!");
    if (code == "rate") return same(rate);
    if (menu == "end") {
      if (code == "end_txt_1")
        return {"Congratulations! You completed Velmoor Ambrelle. Did you find all 50 achievements?", "end_txt_1"};
      if (code == "end_txt_3")
        return {"The story of Velmoor continues, so follow us on social media or subscribe to our newsletter.",
                "end_txt_3"};
    }
    return same(code);
  }
  if (menu == "intro") {
    if (auto n = numberAfter(code, "titel", 1, 10))
      return {std::string(chapterTitle(*n)), std::string(chapterTitleKey(*n))};
    return same(code);
  }
  if (menu == "introPlague") {
    if (auto n = numberAfter(code, "chapter", 1, 10)) return same(kPlagues[*n]);
    return same(code);
  }
  // Rows for every other menu id, before the rows of the menu id itself.
  // The two reset keys are crossed on purpose: the translations file has
  // them this way round.
  if (code == "reset2") return {"Are you sure? All your progress will be lost!", "reset_txt"};
  if (code == "reset") return {"Play this level from the beginning?", "reset2_txt"};
  if (code == "replay") return {"Do you want to play again and find more secrets?", "replay_txt"};
  if (menu == "achPopup") {
    if (auto n = numberAfter(code, "name_", 0, 49))
      return {achArray[static_cast<std::size_t>(*n)], "achievement_" + std::to_string(*n)};
    if (auto n = numberAfter(code, "number_", 0, 49)) {
      // Whole division finds the chapter: achievement 12 gives 12 / 5 + 1 = 3, and the highest,
      // 49, gives 10, so the result stays within the titles.
      int chapter = *n / 5 + 1;
      return {std::string(chapterTitle(chapter)), std::string(chapterTitleKey(chapter))};
    }
  }
  if (menu == "trans") return {"Thanks to our translators!", "translators_txt"};
  if (menu == "help") {
    if (code == "instructions") return same("instructions");
    if (code == "instructionsTxt") {
      if (platform <= 0) return {kClickText, "instructions_txt_1"};
      return {kTapText, "instructions_txt_2"};
    }
  }
  return same(code);
}

// Drops the records of buttons that no longer exist. A new button can be given the address of a
// destroyed one, and without this makeButton could find the old button's record under it.
void MenuClass::prune() {
  for (auto it = buttons_.begin(); it != buttons_.end();)
    it = it->second.button.expired() ? buttons_.erase(it) : std::next(it);
}

// An entry whose button is gone counts as missing, since its address may by now belong to
// something else. The wired flag is not looked at, so an unwired button still has its info.
const MenuClass::ButtonInfo* MenuClass::buttonInfo(const rt::DisplayObject* button) const {
  auto it = buttons_.find(button);
  if (it == buttons_.end() || it->second.button.expired()) return nullptr;
  return &it->second.info;
}

bool MenuClass::isWired(const rt::DisplayObject* button) const {
  auto it = buttons_.find(button);
  return it != buttons_.end() && !it->second.button.expired() && it->second.wired;
}

void MenuClass::makeButton(rt::Clip* button, int num, const std::string& menu, bool invert) {
  if (!button) return;
  prune();
  const int platform = main_.onMobile;
  // 1. Buttons this platform does not have.
  const bool gone = (isStartPauseEnd(menu) && ((num == 14 && platform >= 1) || (num == 15 && platform <= 0))) ||
                    (menu == "pause" && num == 85 && platform >= 1);
  // Of buttons 14 and 15 on the start, pause and end menus one remains: 14 at platform code 0 or
  // below, 15 from 1 up. A removed button returns before the wiring below, so it gets no new
  // record, listeners or label.
  if (gone) {
    if (rt::Container* p = button->parent()) p->removeChild(button);
    return;
  }
  // 2. The mobile layout moves the graphics and language toggles left.
  if (platform >= 1 && menu == "pause" && (num == 83 || num == 84)) button->x -= 35;

  // A button may be wired again. The old listeners must come off before the record is reset,
  // because their ids are lost with it and one release would then run clickButton twice. The
  // reference stays valid to the end of the method, as a std::map does not move its elements.
  Wiring& w = buttons_[button];
  if (w.wired)
    for (rt::ListenerId id : w.listeners) button->off(id);
  w = Wiring{};
  w.button = button->self();
  w.info.num = num;
  w.info.menu = menu;
  w.info.invert = invert;

  // 3. Pointer listeners: frames 2 over, 1 out, 3 down for plain buttons;
  // toggles change frame only through their action.
  std::weak_ptr<char> alive = life_.token();
  // Builds the listener for one frame. Numbers above 80 are left alone because runAction reads the
  // current frame of 81, 82 and 83 as their state: if hovering put an unmuted music toggle on
  // frame 2, the click would unmute instead of mute.
  auto frameOn = [alive, button, num](int frame) {
    return [alive, button, num, frame](rt::Event&) {
      if (alive.expired() || num > 80) return;
      button->gotoAndStop(frame);
    };
  };
  w.listeners[0] = button->on(rt::EventType::MouseOver, frameOn(2));
  w.listeners[1] = button->on(rt::EventType::MouseOut, frameOn(1));
  w.listeners[2] = button->on(rt::EventType::MouseDown, frameOn(3));
  w.listeners[3] = button->on(rt::EventType::MouseUp, [this, alive, button](rt::Event&) {
    if (!alive.expired()) clickButton(button);
  });
  w.wired = true;

  // 4. Properties and pointer behaviour.
  button->setVar("num", num);
  button->setVar("invert", invert);
  button->useHandCursor = true;
  button->stop();
  button->mouseChildren = false;

  // 5. The label.
  rt::DisplayObject* txt = button->getChildByName("txt");
  if (!txt) return;
  // Stays as the label when neither the table nor the language names below supply one.
  std::string label = "???";
  if (auto row = labelFor(num, menu)) {
    label = *row;
    if (menu == "pause") {
      // The frame shows the stored state: 2 for muted and 1 for not, and high_performance is a
      // frame number itself. Languages count from 0 and frames from 1, so language 4 shows frame
      // 5.
      switch (num) {
        case 81: button->gotoAndStop(Sounds::musicMute ? 2 : 1); break;
        case 82: button->gotoAndStop(Sounds::soundMute ? 2 : 1); break;
        case 83: button->gotoAndStop(main_.high_performance); break;
        case 84: button->gotoAndStop(main_.languageNum + 1); break;
        case 85:
          button->gotoAndStop(main_.isFullscreen() ? 2 : 1);
          rt::trace("makeknop");
          break;
        default: break;
      }
    }
  }
  // Numbers from 10 up are languages here, so button 13 is language 3, "Français". A language that
  // checkForLanguage turns down is hidden, but its button is still wired and labelled.
  if (menu == "language" && num >= 10) {
    label = std::string(languageName(num - 10));
    if (!main_.languageClass().checkForLanguage(num - 10)) button->visible = false;
  }
  auto field = rt::make<rt::TextField>();
  field->mouseEnabled = false;
  const double tw = txt->width(), th = txt->height();
  std::optional<std::string> translated;
  // Language 0 is English and needs no lookup. In other languages the English label is the key,
  // and a label without a translation stays English.
  if (main_.languageNum > 0) translated = main_.languageClass().checkWord(label);
  if (translated) {
    label = *translated;
    field->setText(label);
    main_.languageClass().changeFont(*field, main_.languageNum, tw, th);
  } else {
    int font = 0;
    // These names need the font of their own language, whatever the current one is. The font
    // number is the button number minus 10: 12 gives 2 for Chinese, 15 gives 5 for Russian, 20
    // gives 10 for Korean and 22 gives 12 for Japanese.
    if (menu == "language") {
      if (num == 12) font = 2;
      if (num == 15) font = 5;
      if (num == 20) font = 10;
      if (num == 22) font = 12;
    }
    field->setText(label);
    main_.languageClass().changeFont(*field, font, tw, th);
  }
  setColor(*field, invert);
  // Centres the label on the button's origin and shifts it 3 to the left: a box 100 wide lands at
  // -53. The text and font must be set before this, since the box width depends on them.
  field->x = -field->boxWidth() / 2 - 3;
  button->addChild(field);
  w.info.textString = label;
  w.info.myText = field;
}

// Only the listeners go and the record stays, so buttonInfo still answers and a direct call of
// clickButton still acts. A second call finds wired false and does nothing. The number and menu id
// are not used.
void MenuClass::destroyButton(rt::Clip* button, int, const std::string&) {
  if (!button) return;
  auto it = buttons_.find(button);
  if (it == buttons_.end() || it->second.button.expired() || !it->second.wired) return;
  for (rt::ListenerId id : it->second.listeners) button->off(id);
  it->second.wired = false;
}

rt::TextField* MenuClass::makeTxt(rt::DisplayObject* vlak, const std::string& txt, const std::string& menu,
                                  bool invert, double sizeNum) {
  if (!vlak || !vlak->parent()) return nullptr;
  const TextEntry entry = textFor(txt, menu, main_.onMobile);
  auto field = rt::make<rt::TextField>();
  field->mouseEnabled = false;
  field->y = vlak->y;
  const double vw = vlak->width(), vh = vlak->height();
  std::optional<std::string> translated;
  // An empty text stays empty: an entry of the translations file without a
  // name would match its empty key.
  if (main_.languageNum > 0 && !entry.key.empty()) translated = main_.languageClass().checkWord(entry.key);
  if (translated) {
    // Only translated texts need this step; the English ones in the code already hold real line
    // breaks.
    field->setText(replaceLineBreaks(*translated));
    main_.languageClass().changeFont(*field, main_.languageNum, vw, vh, false, -1, sizeNum);
  } else {
    field->setText(entry.english);
    main_.languageClass().changeFont(*field, 0, vw, vh, false, -1, sizeNum);
  }
  setColor(*field, invert);
  // Centres the field on the placeholder's x: with x at 300 and a box 120 wide it starts at 240.
  field->x = vlak->x - field->boxWidth() / 2;
  // The local shared pointer ends with this call, so the returned raw pointer is good only while
  // the parent keeps the field.
  rt::TextField* raw = field.get();
  vlak->parent()->addChild(field);
  return raw;
}

// Climbs from the button to the nearest Screen or MenuPopup and returns the chapter it was opened
// for, or -1 when neither is above it. The pause menu's Continue treats 0 and below as no chapter
// and opens screen 0.
int MenuClass::parentLevelNum(const rt::Clip& button) const {
  for (rt::Container* p = button.parent(); p; p = p->parent()) {
    if (auto* s = dynamic_cast<Screen*>(p)) return s->levelNum;
    if (auto* m = dynamic_cast<MenuPopup*>(p)) return m->levelNum;
  }
  return -1;
}

// The Chinese edition is tested before the platform, so its address wins on any code from 1 up.
// Otherwise codes 1 and 2 are used directly as the column in this game's row, and higher codes
// fall back to the first social entry. A missing row or column gives an empty string.
std::string MenuClass::rateAddress() const {
  const int platform = main_.onMobile;
  if (platform <= 0) return {};
  auto entry = [](const std::vector<std::string>& v, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : std::string();
  };
  if (main_.chinese) return chineseEntry(main_, Main::gameID);
  if (platform == 1 || platform == 2) {
    if (static_cast<std::size_t>(Main::gameID) >= main_.urlArray.size()) return {};
    return entry(main_.urlArray[Main::gameID], platform);
  }
  return entry(main_.socialArray, 0);
}

std::string MenuClass::walkthroughAddress() const {
  // The chapter comes from the record: only a whole number from 1 to 10
  // names a walkthrough page.
  const double last = main_.progressArray.num(13);
  // The negated range test also refuses NaN, for which both comparisons are false. A value of 7.5
  // passes the range but fails the floor test; 7 gives the base address followed by "7".
  if (!(last >= 1 && last <= 10) || std::floor(last) != last) return {};
  if (links_.walkthroughBase.empty()) return {};
  return links_.walkthroughBase + std::to_string(static_cast<int>(last));
}

// The first matching row wins, so the order matters. The language rows stand above the social
// links, or button 11 would open a link instead of choosing language 1. The end menu's button 3
// must come before the bare test for 3, which opens menu 16 for the menus that remain.
std::string MenuClass::runAction(rt::Clip& button, const ButtonInfo& info) {
  const int n = info.num;
  const std::string& m = info.menu;
  auto social = [this](int i) {
    return static_cast<std::size_t>(i) < main_.socialArray.size() ? main_.socialArray[static_cast<std::size_t>(i)]
                                                                   : std::string();
  };
  if (n == 1 && m == "language") {
    main_.openScreen(3);
    return {};
  }
  if (n >= 10 && n <= 25 && m == "language") {
    // The language is set before the screen changes, so labels made for the new screen already use
    // it. The settings entry is written only when the settings are a list; otherwise the choice
    // holds in languageNum alone.
    main_.languageNum = n - 10;
    if (main_.settingArray.isList()) {
      main_.settingArray.set(0, n - 10);
    } else {
      rt::trace("settingarray missing");
    }
    main_.openScreen(3);
    return {};
  }
  if (m == "end" && n == 1) {
    main_.openMenu(16);
    return {};
  }
  if (m == "end" && n == 2) {
    main_.openScreen(0);
    return {};
  }
  if (m == "end" && n == 3) {
    main_.openScreen(7);
    return {};
  }
  switch (n) {
    case 11: return social(1);
    case 12: return social(2);
    case 13: return social(3);
    case 16: return social(4);
    case 17: return social(5);
    case 15: return rateAddress();
    default: break;
  }
  if (n == 2 && (m == "start" || m == "pause")) return walkthroughAddress();
  if (m == "pause") {
    switch (n) {
      case 1: main_.openScreen(0); return {};
      case 4: {
        const int level = parentLevelNum(button);
        if (level <= 0)
          main_.openScreen(0);
        else
          main_.openScreen(2, level);
        return {};
      }
      case 5: main_.openMenu(1, main_.progressArray.integer(13)); return {};
      case 7: main_.openScreen(1); return {};
      case 8: main_.openScreen(7, parentLevelNum(button)); return {};
      default: break;
    }
  }
  if (n == 1 && m == "achievement") {
    main_.openScreen(3, parentLevelNum(button));
    return {};
  }
  if (n == 1 && m == "achPopup") {
    main_.closeMenu();
    return {};
  }
  if (n == 3) {
    main_.openMenu(16);
    return {};
  }
  if (n == 19) {
    main_.openMenu(19);
    return {};
  }
  if (n == 20) {
    main_.openMenu(20);
    return {};
  }
  if (m == "reset" || m == "reset2" || m == "replay") {
    if (n == 41) {
      if (m == "reset") {
        main_.resetGame(true, parentLevelNum(button));
        main_.openScreen(1);
      } else if (m == "reset2") {
        main_.resetGame(true);
        main_.openScreen(0);
      } else {
        // The chapter is read once, before the reset, because the parent chain it comes from may
        // have changed by the time the screen is opened.
        const int level = parentLevelNum(button);
        main_.resetGame(true, level);
        main_.openScreen(2, level);
      }
      return {};
    }
    if (n == 42) {
      main_.closeMenu();
      return {};
    }
    if (n == 43 && m == "reset") {
      main_.openMenu(2);
      return {};
    }
  }
  if (n == 1 && m == "help") {
    main_.closeMenu();
    return {};
  }
  if (m == "info") {
    if (n == 1) {
      main_.closeMenu();
      return {};
    }
    if (n == 2) {
      main_.openMenu(6);
      return {};
    }
    if (n == 9) return links_.privacyPage;
  }
  if (n == 1 && m == "velmoor") {
    main_.closeMenu();
    return {};
  }
  if (n == 84) {
    main_.openScreen(8);
    return {};
  }
  if (n == 83) {
    // The frame is the state and goes round 1, 2, 3 and back to 1. The same number goes to
    // high_performance, settings entry 3 and the render quality, so makeButton shows the right
    // frame when the button is next wired. On any other frame nothing changes.
    int next = 0;
    switch (button.currentFrame()) {
      case 1: next = 2; break;
      case 2: next = 3; break;
      case 3: next = 1; break;
      default: return {};
    }
    button.gotoAndStop(next);
    main_.high_performance = next;
    main_.settingArray.set(3, next);
    main_.setRenderQuality(next);
    return {};
  }
  if (n == 85) {
    // The frame shows the real state: full screen may have been switched by
    // the window (F11, Alt+Enter) since the button was wired.
    main_.switchfullScreen();
    button.gotoAndStop(main_.isFullscreen() ? 2 : 1);
    return {};
  }
  if (n == 81 || n == 82) {
    // Frame 1 means sounding and frame 2 muted. The flag, the settings entry (8 for music, 7 for
    // sounds, 1 when muted) and the frame must change together, because makeButton sets the frame
    // from the flag. Music also needs the muteMusic call, while sounds have the flag alone.
    if (button.currentFrame() == 1) {
      button.gotoAndStop(2);
      if (n == 81) {
        Sounds::musicMute = true;
        Sounds::muteMusic(0);
        main_.settingArray.set(8, 1);
      } else {
        Sounds::soundMute = true;
        main_.settingArray.set(7, 1);
      }
    } else if (button.currentFrame() == 2) {
      button.gotoAndStop(1);
      if (n == 81) {
        Sounds::musicMute = false;
        Sounds::muteMusic(1);
        main_.settingArray.set(8, 0);
      } else {
        Sounds::soundMute = false;
        main_.settingArray.set(7, 0);
      }
    }
    return {};
  }
  // Rows of buttons no shipped screen has.
  if (n == 1 && m == "start") {
    main_.openScreen(1);
    return {};
  }
  if (n == 1 && (m == "offer" || m == "win")) {
    main_.closeMenu();
    return {};
  }
  if (n == 14 && static_cast<std::size_t>(Main::gameID) < main_.urlArray.size()) {
    const auto& row = main_.urlArray[Main::gameID];
    return row.size() > 1 ? row[1] : std::string();
  }
  // A pair without a row does nothing, yet clickButton still plays its sound.
  return {};
}

void MenuClass::clickButton(rt::Clip* button) {
  if (!button) return;
  const ButtonInfo* found = buttonInfo(button);
  if (!found) return;
  const ButtonInfo info = *found;  // the action may rebuild the screen
  // The action may also end this MenuClass, so the token is taken beforehand and tested before
  // main_ is used again.
  std::weak_ptr<char> alive = life_.token();
  const std::string address = runAction(*button, info);
  if (alive.expired()) return;
  // Only an address that really opened is passed to trackThis; an empty or refused one is not.
  if (!address.empty() && openAddress(address)) main_.trackThis(1, address);
  Sounds::playSound("menuSelect", 0.3);
}

}  // namespace amb
