// The double-up screen as the game ships it: "Prefabs/DoubleUp" from the real scene folder.
#include <map>
#include <set>

#include "unit/doubleup/doubleup_support.h"

namespace doubleup_test {
namespace {

// Checks the double-up template against the real scene folder in two ways. One test reads the
// parsed specs without building objects: hierarchy, scripts, collider and start positions. The
// other creates the template in a world, plays a round, moves on to the next and closes the
// screen. SetUp lets the base fixture prepare first, then puts the real library in lib before it
// asks for a new world.
class DoubleUpTemplateTest : public DoubleUpTest {
 protected:
  void SetUp() override {
    DoubleUpTest::SetUp();
    lib = std::make_shared<engine::SceneLibrary>(PA_SCENE_DIR, game::ScriptClasses());
    NewWorld(5);
  }
};

TEST_F(DoubleUpTemplateTest, HoldsTheWholeScreenUnderTheController) {
  std::vector<std::string> errors;
  auto specs = lib->LoadTemplate("Prefabs/DoubleUp", &errors);
  ASSERT_TRUE(specs) << testing::PrintToString(errors);
  ASSERT_EQ(specs->size(), 1u);
  const engine::ObjectSpec& root = specs->front();
  EXPECT_EQ(root.name, "DoubleUp");
  ASSERT_TRUE(root.script);
  EXPECT_EQ(root.script->name, "SDubleUp");
  EXPECT_FALSE(root.textures.empty()) << "the controller carries a picture of its own, released on closing";
  // The collider covers the screen's picture, and so the table cards and hold boxes under it,
  // while the panel buttons stay free for the guesses.
  const float halfW = std::abs(root.scale.x) * root.collider[0] / 2, halfH = std::abs(root.scale.y) * root.collider[1] / 2;
  EXPECT_GE(root.collider[0], 1);
  EXPECT_GE(root.collider[1], 1);
  // Only the part's centre is tested, as an offset from the root, and a centre exactly on the edge
  // counts as covered. The scale is taken as absolute above, so a mirrored root still gives
  // positive half sizes.
  auto covered = [&](const engine::ObjectSpec& part) {
    return std::abs(part.position.x - root.position.x) <= halfW && std::abs(part.position.y - root.position.y) <= halfH;
  };
  for (const auto& c : root.children) EXPECT_TRUE(covered(c)) << c.name << " lies outside the screen's collider";

  const std::map<std::string, std::string> expected = {
      {"DubleGirl", "SDubleGirl"}, {"DubleWord", "SDubleWord"}, {"DubleWinLose", "SDubleWinLose"},
      {"DoubleBG", "SDoubleBG"}};
  std::map<std::string, const engine::ObjectSpec*> parts;
  // The map points into specs, so it is usable only while specs lives.
  for (const auto& c : root.children) parts[c.name] = &c;
  for (int i = 0; i < 10; ++i) {
    const std::string name = "Poker" + std::to_string(i);
    // The count check must come before parts[name], because operator[] would insert a null pointer
    // for a missing part and the next line would dereference it.
    ASSERT_TRUE(parts.count(name)) << name;
    ASSERT_TRUE(parts[name]->script);
    EXPECT_EQ(parts[name]->script->name, "SDouPoker");
    EXPECT_TRUE(parts[name]->children.empty());
  }
  for (const auto& [name, script] : expected) {
    ASSERT_TRUE(parts.count(name)) << name;
    ASSERT_TRUE(parts[name]->script);
    EXPECT_EQ(parts[name]->script->name, script);
  }
  // The places the slides return the moving cards to.
  EXPECT_EQ(parts["Poker0"]->position.x, 241);
  EXPECT_EQ(parts["Poker4"]->position.x, 511);
  EXPECT_EQ(parts["Poker4"]->position.y, 295);
  EXPECT_EQ(parts["Poker5"]->position.x, 658);
}

TEST_F(DoubleUpTemplateTest, PlaysARoundAndClosesOnTheRealScreen) {
  ASSERT_TRUE(world->CreateFromTemplate("Prefabs/DoubleUp"));
  Frame();
  ASSERT_EQ(SDubleUp::Step, 10);
  SDubleUp::DubleUpWinCount = 5;
  NoPreview();
  PlayRound(kSmall);
  EXPECT_EQ(GMain::WinPaid, 2 * kW);
  EXPECT_EQ(Obj("Poker4").mainTexture(), GMain::PokerData[4]);
  NextRound();
  // After a round the cards must stand at the same x as in the template: 241, 511 and 658.
  EXPECT_EQ(Obj("Poker0").position().x, 241);
  EXPECT_EQ(Obj("Poker4").position().x, 511);
  EXPECT_EQ(Obj("Poker5").position().x, 658);
  // One frame at this step must close the screen, and the empty object list shows that no card or
  // picture stays behind.
  GMain::GameStep = 312;
  Frame();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_TRUE(world->objects().empty());
}

}  // namespace
}  // namespace doubleup_test
