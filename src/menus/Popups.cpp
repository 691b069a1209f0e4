/*
 * Builds the pop-ups of the menus. Their constructors follow one order: keep Main, bind the pack
 * symbol, choose a frame where there is a choice, place the texts, then wire the numbered buttons
 * through the menu kit. The other-games and credits pop-ups also attach listeners of their own to
 * link buttons and keep the listener ids, so that remove() can detach them before the shared
 * clean-up runs.
 */
#include "menus/Popups.h"

#include "menus/MenuClass.h"
#include "shell/Main.h"

namespace amb {

namespace {

// The invert rule for pop-ups whose labels are black whatever the button number.
bool black(int) { return true; }

// Hands a named child and a text code to the kit; without a kit the text is left as the pack has
// it.
void placeText(Main& main, rt::Container& popup, const char* vlak, const std::string& code, const char* menu) {
  if (MenuClass* kit = main.menuClass()) kit->makeTxt(popup.getChildByName(vlak), code, menu, true);
}

}  // namespace

resetMenu::resetMenu(Main& main, int level) {
  main_ = &main;
  levelNum = level;
  bindOwnSymbol(*this, "resetMenu");
  placeText(main, *this, "vlak1", "reset", "reset");
  buttons_.wire(main, *this, 0, 99, "reset", black);
}

// The level is not stored, so levelNum keeps its default of -1.
reset2Menu::reset2Menu(Main& main, int) {
  main_ = &main;
  bindOwnSymbol(*this, "reset2Menu");
  placeText(main, *this, "vlak1", "reset2", "reset2");
  buttons_.wire(main, *this, 0, 99, "reset2", black);
}

transMenu::transMenu(Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "transMenu");
  placeText(main, *this, "vlak1", "trans_txt", "trans");
  // The text is placed under "trans" but the buttons are wired under "info", the menu name that
  // infoMenu uses as well.
  buttons_.wire(main, *this, 0, 9, "info", black);
}

replayMenu::replayMenu(Main& main, int level) {
  main_ = &main;
  levelNum = level;
  bindOwnSymbol(*this, "replayMenu");
  placeText(main, *this, "vlak1", "replay", "replay");
  buttons_.wire(main, *this, 0, 99, "replay", black);
}

achPopup::achPopup(Main& main, int n) : num(n) {
  main_ = &main;
  bindOwnSymbol(*this, "achPopup");
  gotoAndStop(1);
  // The place within a group of five, counted from 1: n = 7 gives 7 - 5 * 1 + 1 = 3. C++ division
  // rounds toward zero, so the second branch rounds down for negative n: -1 gives -1 + 5 + 1 = 5.
  const int place = n - 5 * (n >= 0 ? n / 5 : (n - 4) / 5) + 1;
  placeText(main, *this, "vlak1", "name_" + std::to_string(n), "achPopup");
  placeText(main, *this, "vlak2", "number_" + std::to_string(n), "achPopup");
  placeText(main, *this, "vlak3", "- " + std::to_string(place) + " -", "achPopup");
  buttons_.wire(main, *this, 0, 9, "achPopup", black);
}

velmoorMenu::velmoorMenu(Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "velmoorMenu");
  // The frame is set before the look-ups below, so that they work on the frame being shown.
  gotoAndStop(main.gogSwitch ? 2 : 1);
  for (int r = 0; r <= 19; ++r) {
    rt::DisplayObject* b = getChildByName("otherBut" + std::to_string(r));
    if (!b) continue;
    b->useHandCursor = true;
    if (rt::Container* c = b->asContainer()) c->mouseChildren = false;
    // The listener holds a bare this, so it has to come off before the pop-up goes; the stored id
    // makes that possible.
    rt::ListenerId id = b->on(rt::EventType::MouseUp, [this, r](rt::Event&) { openOther(r); });
    links_.emplace_back(b->self(), id);
  }
  buttons_.wire(main, *this, 0, 11, "velmoor", nullptr);
}

void velmoorMenu::openOther(int row) {
  if (!main_) return;
  std::string address;
  // A negative row becomes a huge unsigned value and so fails the size test on urlArray below.
  const auto r = static_cast<std::size_t>(row);
  if (main_->chinese) {
    address = chineseEntry(*main_, row);
  } else if (main_->onMobile >= 0 && r < main_->urlArray.size()) {
    // The row picks the game and onMobile the column; a row with too few columns leaves the
    // address empty.
    const auto& cols = main_->urlArray[r];
    const auto c = static_cast<std::size_t>(main_->onMobile);
    if (c < cols.size()) address = cols[c];
  }
  openAddress(address);
}

void velmoorMenu::remove() {
  for (auto& [weak, id] : links_)
    if (auto b = weak.lock()) b->off(id);
  links_.clear();
  // Last, because it clears main_, which openOther tests before it does anything.
  MenuPopup::remove();
}

helpMenu::helpMenu(int frame, Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "helpMenu");
  gotoAndStop(frame);
  placeText(main, *this, "vlak1", "instructions", "help");
  placeText(main, *this, "vlak2", "instructionsTxt", "help");
  buttons_.wire(main, *this, 0, 9, "help", black);
}

infoMenu::infoMenu(int frame, Main& main) {
  main_ = &main;
  bindOwnSymbol(*this, "infoMenu");
  gotoAndStop(frame);
  // The order matters: the position in this list is the index into creditPages, the same 0 to 2
  // that the click methods pass.
  const char* names[3] = {"tirrBut", "ulvanBut", "pemmetBut"};
  for (int i = 0; i < 3; ++i) {
    rt::DisplayObject* b = getChildByName(names[i]);
    if (!b) continue;
    b->useHandCursor = true;
    if (rt::Container* c = b->asContainer()) c->mouseChildren = false;
    rt::ListenerId id = b->on(rt::EventType::MouseUp, [this, i](rt::Event&) { openCredit(i); });
    links_.emplace_back(b->self(), id);
  }
  buttons_.wire(main, *this, 0, 9, "info", black);
}

void infoMenu::clickTirr() { openCredit(0); }
void infoMenu::clickUlvan() { openCredit(1); }
void infoMenu::clickPemmet() { openCredit(2); }

void infoMenu::openCredit(int i) {
  if (!main_) return;
  if (MenuClass* kit = main_->menuClass()) openAddress(kit->links().creditPages[static_cast<std::size_t>(i)]);
}

void infoMenu::remove() {
  // A link button that is already gone is skipped, since its weak pointer no longer locks.
  for (auto& [weak, id] : links_)
    if (auto b = weak.lock()) b->off(id);
  links_.clear();
  MenuPopup::remove();
}

}  // namespace amb
