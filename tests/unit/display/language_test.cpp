// The caption language from the command line to the pictures: the real scene run headless with
// --lang zh or the default shows every screen, lamp, caption and the background in that language.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/gmain.h"
#include "display/slight.h"
#include "game/scripts.h"
#include "platform/headless/runner.h"
#include "platform/options.h"

namespace {

struct GameRun {
  std::ostringstream out, err;
  std::unique_ptr<engine::HeadlessRunner> runner;
  explicit GameRun(std::vector<const char*> args) {
    args.insert(args.begin(), "poker-arcade");
    args.push_back("--headless");
    args.push_back("--ad-countdown");
    args.push_back("0");
    engine::LaunchOptions o;
    std::string error;
    EXPECT_TRUE(engine::ParseLaunchOptions(static_cast<int>(args.size()), args.data(), &o, &error)) << error;
    o.sceneDir = PA_SCENE_DIR;
    o.seed = 21;
    runner = std::make_unique<engine::HeadlessRunner>(o, game::ScriptClasses(), out, err);
    EXPECT_TRUE(runner->ok()) << err.str();
  }
  int Texture(const char* name) {
    engine::GameObject* o = runner->world().FindObject(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return o ? o->mainTexture() : -1;
  }
  int Script(const std::string& text) { return runner->RunScript(text); }
};

struct LanguageCase {
  const char* flag;  // nullptr: no --lang
  int language;
};

class LanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageTest, TheLaunchOptionPicksThePicturesAndNothingInPlayChangesIt) {
  std::vector<const char*> args;
  if (GetParam().flag) args = {"--lang", GetParam().flag};
  GameRun run(args);
  if (!run.runner->ok()) return;
  const int lang = GetParam().language;
  ASSERT_EQ(run.Script("frames 2\n"), engine::kRunOk) << run.err.str();
  EXPECT_EQ(GMain::ChineseOrEnglish, lang);
  EXPECT_EQ(run.Texture("Welcome"), lang - 1);
  EXPECT_EQ(run.Texture("Background"), lang - 1);

  // Through the welcome to a paying hand: the lamp and the step caption speak the same language.
  ASSERT_EQ(run.Script("until SWelcome.SW == 3 within 7\nclick ButtonWelcomeGo\nuntil SWelcome.SW == 0 within 3\n"
                       "frames 30\n"),
            engine::kRunOk)
      << run.err.str();
  const int word = run.Texture("Word");
  EXPECT_TRUE(lang == 1 ? (word == 1 || word == 2) : (word == 7 || word == 8)) << "caption picture " << word;
  GMain::WinKind = 3;
  SLight::SW = 1;
  ASSERT_EQ(run.Script("frames 1\n"), engine::kRunOk);
  EXPECT_EQ(run.Texture("Light"), lang == 1 ? 3 : 12);
  EXPECT_EQ(GMain::ChineseOrEnglish, lang);
}

INSTANTIATE_TEST_SUITE_P(Flags, LanguageTest,
                         ::testing::Values(LanguageCase{"zh", 1}, LanguageCase{"en", 2}, LanguageCase{nullptr, 2}));

}  // namespace
