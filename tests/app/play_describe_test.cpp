// What the player reads off display objects: whether a part is shown, and the
// named parts below an object by the paths a target reaches them by.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/play/describe.h"
#include "platform/runtime.h"

namespace {

// A name is what makes a clip a step in a path, so the tests use this for parts they expect to
// find and call rt::make directly for those that must be left out.
rt::ClipPtr named(const std::string& name) {
  auto c = rt::make<rt::Clip>();
  c->name = name;
  return c;
}

// The tree is d5 > lid > knob on the stage, and knob is always the part asked about, so changes to
// lid or d5 test the walk up through its ancestors.
TEST(PlayDescribe, APartIsShownWhenItAndEveryAncestorShowOnTheStage) {
  rt::Runtime runtime;
  auto item = named("d5");
  auto lid = named("lid");
  auto knob = named("knob");
  item->addChild(lid);
  lid->addChild(knob);
  runtime.stage().addChild(item);
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shown;
    const char* why;
  };
  const Case cases[] = {
      {"all visible", [] {}, true, ""},
      {"out of the view", [&] { item->x = -2000; }, true, ""},
      {"itself invisible", [&] { knob->visible = false; }, false, "it is not visible"},
      {"itself transparent", [&] { knob->alpha = 0; }, false, "it has alpha 0"},
      {"a parent invisible", [&] { lid->visible = false; }, false, "'lid' above it is not visible"},
      {"the item transparent", [&] { item->alpha = 0; }, false, "'d5' above it has alpha 0"},
      {"nearly transparent", [&] { item->alpha = 0.01; }, true, ""},
      {"off the stage", [&] { runtime.stage().removeChild(item.get()); }, false, "it is not on the stage"},
  };
  // The cases share one tree, so position, alpha and visibility are reset first; otherwise the
  // alpha 0 of one row would hide knob in the next. The item is added back only when a row has
  // taken it off the stage.
  for (const Case& c : cases) {
    item->x = 0;
    item->alpha = lid->alpha = knob->alpha = 1;
    item->visible = lid->visible = knob->visible = true;
    if (!item->parent()) runtime.stage().addChild(item);
    c.change();
    std::string why;
    EXPECT_EQ(play::isShown(*knob, &why), c.shown) << c.what;
    // The reason is compared only for hidden parts; what isShown leaves in it for a shown part is
    // not checked.
    if (!c.shown) {
      EXPECT_EQ(why, c.why) << c.what;
    }
  }
}

// The tree is d5 > unnamed > lid > txt, with knop4 and its unnamed caption as a second branch of
// d5.
TEST(PlayDescribe, NamedPartsCarryTheirPathsAndState) {
  rt::Runtime runtime;
  auto item = named("d5");
  auto plain = rt::make<rt::Clip>();  // unnamed: left out of the paths
  auto lid = named("lid");
  auto text = rt::make<rt::TextField>();
  text->name = "txt";
  text->setText("open");
  item->addChild(plain);
  plain->addChild(lid);
  lid->addChild(text);
  lid->setRotation(90);
  text->visible = false;
  // A button: its caption is an unnamed text field inside it.
  auto button = named("knop4");
  auto caption = rt::make<rt::TextField>();
  caption->setText("Continue");
  button->addChild(caption);
  item->addChild(button);
  runtime.stage().addChild(item);

  const auto parts = play::namedParts(*item);
  // Five objects lie below d5, but the unnamed clip and the caption get no entry. The order is
  // parent before child, branch by branch, and paths start below d5 itself.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].path, "lid");
  EXPECT_EQ(parts[1].path, "lid.txt");
  EXPECT_EQ(parts[2].path, "knop4");
  EXPECT_EQ(play::partState(*lid), "frame 1 rotation 90");
  EXPECT_EQ(play::partState(*text), "\"open\" hidden");
  // The button quotes its unnamed caption as its own text, while the state of lid does not quote
  // the hidden, named txt inside it.
  EXPECT_EQ(play::partState(*button), "frame 1 \"Continue\"");
  const nlohmann::json j = play::partsJson(*item);
  // The whole object is compared, so a key added to the JSON of a plain clip fails here.
  EXPECT_EQ(j[0], (nlohmann::json{{"name", "lid"}, {"frame", 1}, {"rotation", 90.0}, {"shown", true}}));
  EXPECT_EQ(j[1]["shown"], false);
  EXPECT_EQ(j[1]["text"], "open");
}

}  // namespace
