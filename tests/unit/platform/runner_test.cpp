// The headless runner: its commands, its checks and its exit statuses and messages.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/headless/runner.h"
#include "probe.h"

using ::testing::HasSubstr;

namespace {

// Drives the headless runner with short scripts and checks its exit status, its messages and the
// state it leaves. RunText serves the tests that need only the status and the printed text; tests
// that look into the world keep their own RunnerFixture alive. The expected numbers rest on two
// rules: the fixture scene has two probes, so Probe.Frames grows by 2 per frame, and a second of
// script time is 60 frames. The last test checks the command line parser alone, without a runner.
struct RunResult {
  int status;
  std::string out, err;
};

// Each call builds a new fixture, which clears the journal, and copies the output into the result
// before the fixture goes. The check inside is EXPECT because ASSERT cannot be used in a function
// that returns a value.
RunResult RunText(const std::string& script) {
  probe::RunnerFixture f;
  EXPECT_TRUE(f.runner.ok()) << f.err.str();
  int status = f.runner.RunScript(script);
  return {status, f.out.str(), f.err.str()};
}

TEST(RunnerTest, AScriptThatRunsThroughExitsZero) {
  // Three frames give 6; wait 0.5 adds 30 frames, or 60 passes, which makes 66.
  RunResult r = RunText("# warm up\nframes 3\nexpect Probe.Frames == 6\nwait 0.5\nexpect Probe.Frames == 66\n");
  EXPECT_EQ(r.status, engine::kRunOk) << r.err;
}

TEST(RunnerTest, AFailedCheckExitsOneWithLineConditionAndActualValue) {
  RunResult r = RunText("frames 2\n\nexpect Probe.Frames > 10\nframes 1\n");
  EXPECT_EQ(r.status, engine::kRunCheckFailed);
  EXPECT_THAT(r.err, HasSubstr("script line 3: expect Probe.Frames > 10 failed: actual 4"));
}

TEST(RunnerTest, UntilRunsFramesUntilItHoldsOrItsTimeIsUp) {
  // The exact 20 shows that until stops on the frame where its condition first holds, the tenth,
  // and does not use up its second.
  EXPECT_EQ(RunText("until Probe.Frames >= 20 within 1\nexpect Probe.Frames == 20\n").status, engine::kRunOk);
  // Half a second is 30 frames, so the count stands at 60 when the time is up.
  RunResult r = RunText("until Probe.Frames >= 1000 within 0.5\n");
  EXPECT_EQ(r.status, engine::kRunCheckFailed);
  EXPECT_THAT(r.err, HasSubstr("script line 1: until Probe.Frames >= 1000 failed within 0.5 s: actual 60"));
}

struct ScriptError {
  const char* script;
  const char* message;
};
// GoogleTest finds this overload by argument type and uses it to describe a failing case by its
// message instead of by the raw bytes of the struct.
void PrintTo(const ScriptError& e, std::ostream* os) { *os << e.message; }

class RunnerScriptErrorTest : public ::testing::TestWithParam<ScriptError> {};

TEST_P(RunnerScriptErrorTest, ExitsTwoWithLineAndReason) {
  RunResult r = RunText(GetParam().script);
  EXPECT_EQ(r.status, engine::kRunUsageError);
  EXPECT_THAT(r.err, HasSubstr(GetParam().message));
}

// Malformed commands are expected with a plain "line N:" prefix, while commands that are well
// formed but name a missing object, field or index are expected with "script line N:". Both kinds
// must end in the usage status and not in the status of a failed check.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerScriptErrorTest,
    ::testing::Values(ScriptError{"frames 1\njump 3\n", "line 2: unknown command 'jump'"},
                      ScriptError{"wait soon\n", "line 1: wait takes SECONDS"},
                      ScriptError{"frames -1\n", "line 1: frames takes a whole number N"},
                      ScriptError{"expect Probe.Frames = 3\n", "line 1: expect takes FIELD OP NUMBER"},
                      ScriptError{"until Probe.Frames > 3 within\n", "line 1: until takes FIELD OP NUMBER [within SECONDS]"},
                      ScriptError{"click\n", "line 1: click takes an object NAME"},
                      ScriptError{"touch\n", "line 1: touch takes one or more object NAMEs"},
                      ScriptError{"touch Front Nope\n", "script line 1: no live object named 'Nope' has a collider"},
                      ScriptError{"frames 1\nclick Nope\n", "script line 2: no live object named 'Nope' has a collider"},
                      ScriptError{"click FrontChild\n", "no live object named 'FrontChild' has a collider"},
                      ScriptError{"expect Nothing.Here == 1\n", "script line 1: no state field 'Nothing.Here'"},
                      ScriptError{"set Probe.Frames[2] 1\n", "script line 1: index 2 is outside 'Probe.Frames'"},
                      ScriptError{"set Probe.Frames 1e20\n", "value is outside the 32-bit range"}));

TEST(RunnerTest, ClicksAndTouchesGoThroughTheRealRayCast) {
  RunResult r = RunText("frames 1\nclick Front\nclickat 700 300\ntouch Front\ntouchat 5000 5000\n");
  ASSERT_EQ(r.status, engine::kRunOk) << r.err;
  std::vector<std::string> clicks;
  // The journal is static, so it can still be read after RunText has destroyed its runner. It
  // keeps its entries until the next fixture clears it.
  for (const auto& line : probe::Journal())
    if (line.find(":click") != std::string::npos) clicks.push_back(line);
  // The touch reaches the game as mouse button 0 too; a point off every collider hits nothing.
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front:click", "Back:click", "Front:click"));
}

TEST(RunnerTest, ATouchOfSeveralNamesPutsOneFingerOnEachInTheSameFrame) {
  probe::RunnerFixture f;
  auto& runner = f.runner;
  auto& err = f.err;
  ASSERT_TRUE(runner.ok()) << err.str();
  ASSERT_EQ(runner.RunScript("touch Front Back\n"), engine::kRunOk) << err.str();
  // The last frame lifts both fingers where they came down; only the first acted as the mouse.
  const auto& touches = runner.world().input().touches;
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].fingerId, 0);
  EXPECT_EQ(touches[1].fingerId, 1);
  EXPECT_EQ(touches[1].phase, engine::TouchPhase::Ended);
  // Casting a ray from the lifted point shows that the second finger really was over Back,
  // although Back received no click.
  EXPECT_EQ(runner.world().Raycast(runner.world().mainCamera()->ScreenPointToRay(touches[1].x, touches[1].y), 1000)->name(),
            "Back");
  std::vector<std::string> clicks;
  for (const auto& line : probe::Journal())
    if (line.find(":click") != std::string::npos) clicks.push_back(line);
  EXPECT_THAT(clicks, ::testing::ElementsAre("Front:click"));
}

TEST(RunnerTest, HoldKeepsTheButtonDownForItsTime) {
  // The hold takes 30 frames in all before the next command runs: 30 * 2 = 60.
  EXPECT_EQ(RunText("hold Front 0.5\nexpect Probe.Frames == 60\n").status, engine::kRunOk);
}

TEST(RunnerTest, SetWritesStateThatTheGameThenSees) {
  // One frame adds 2 to the written 900, so the game counted on from the new value.
  EXPECT_EQ(RunText("set Probe.Frames 900\nframes 1\nexpect Probe.Frames == 902\n").status, engine::kRunOk);
}

TEST(RunnerTest, WhenTheGameQuitsTheRestOfTheScriptIsNotRun) {
  // The quitter ends the game at 1000 per-frame passes of the two probes: frame 500.
  RunResult r = RunText("wait 20\nexpect Probe.Frames == 0\n");
  // The expect line would fail if it were run, since Probe.Frames is far from 0 by then. An OK
  // status therefore shows that it was skipped, and that quitting is not an error.
  EXPECT_EQ(r.status, engine::kRunOk) << r.err;
}

TEST(RunnerTest, DumpWritesTheWholeSnapshot) {
  RunResult r = RunText("frames 2\ndump\nframes 1\ndump\n");
  ASSERT_EQ(r.status, engine::kRunOk) << r.err;
  // Each dump is a complete JSON value, and the stream operator reads one value at a time, so the
  // two can be taken from the same output in turn.
  std::istringstream in(r.out);
  nlohmann::json first, second;
  in >> first >> second;
  EXPECT_EQ(second["frame"], 3);
  for (const char* key : {"frame", "time", "state", "objects", "sounds", "log", "store", "quit", "ads"})
    EXPECT_TRUE(first.contains(key)) << key;
  EXPECT_EQ(first["frame"], 2);
  EXPECT_NEAR(first["time"].get<double>(), 2.0 / 60, 1e-9);
  EXPECT_EQ(first["state"]["Probe.Frames"], 4);
  EXPECT_EQ(first["objects"][1]["name"], "Back");
  // Texture 0 and no texture must stay distinct: the number 0 does not equal null in JSON.
  EXPECT_EQ(first["objects"][1]["texture"], 0);
  EXPECT_EQ(first["objects"][0]["texture"], nullptr);
  EXPECT_EQ(first["quit"], false);
}

TEST(RunnerTest, WithoutASeedOneIsDrawnAndPrintedSoTheRunCanBeRepeated) {
  // No script is run here, so the message has to come from building the runner.
  probe::RunnerFixture f(std::nullopt);
  EXPECT_THAT(f.err.str(), HasSubstr("repeat this run with --seed "));
}

TEST(RunnerTest, ABrokenSceneIsReportedAndTheRunRefused) {
  // A scene that cannot be loaded must not throw from the constructor: ok() turns false, and Run
  // still returns a status.
  probe::RunnerFixture f(1, PA_TEST_DATA "/no-such-scene");
  EXPECT_FALSE(f.runner.ok());
  EXPECT_EQ(f.runner.Run(), engine::kRunUsageError);
  EXPECT_THAT(f.err.str(), HasSubstr("main.json: file not found"));
}

TEST(OptionsTest, UsageErrorsNameTheFlag) {
  struct C {
    std::vector<const char*> argv;
    const char* message;
  } cases[] = {{{"pa", "--seed"}, "--seed needs a value"},
               {{"pa", "--seed", "x"}, "--seed takes a whole number, not 'x'"},
               {{"pa", "--dt", "0"}, "--dt takes seconds above 0"},
               {{"pa", "--ads", "all"}, "--ads takes off or house"},
               {{"pa", "--lang", "fr"}, "--lang takes en or zh"},
               {{"pa", "--size", "10x"}, "--size takes WIDTHxHEIGHT"},
               {{"pa", "--bogus"}, "unknown option '--bogus'"}};
  for (const auto& c : cases) {
    engine::LaunchOptions o;
    std::string error;
    // The options are new for each case, so nothing set by one command line reaches the next. The
    // first entry of argv is the program name, as in main.
    EXPECT_FALSE(engine::ParseLaunchOptions(static_cast<int>(c.argv.size()), c.argv.data(), &o, &error));
    EXPECT_THAT(error, HasSubstr(c.message));
  }
  const char* ok[] = {"pa", "--headless", "--seed", "7", "--lang", "zh", "--frames", "10"};
  engine::LaunchOptions o;
  std::string error;
  // The 8 must match the number of entries in ok. ASSERT stops the test on a failed parse, before
  // the seed and the first preset are read.
  ASSERT_TRUE(engine::ParseLaunchOptions(8, ok, &o, &error)) << error;
  EXPECT_EQ(o.mode, engine::LaunchOptions::Mode::Headless);
  EXPECT_EQ(*o.seed, 7u);
  ASSERT_EQ(o.presets.size(), 1u);
  // The language has no option field checked here; it arrives as a preset, a state field name with
  // its value, and zh gives 1.
  EXPECT_EQ(o.presets[0].first, "GMain.ChineseOrEnglish");
  EXPECT_EQ(o.presets[0].second, 1);
}

}  // namespace
