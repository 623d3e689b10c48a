// Scene data validation: every broken reference is an error naming file, object and reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe.h"

using ::testing::HasSubstr;

namespace {

// A script class with needs the scene must satisfy.
class Needy : public engine::Behaviour {
 public:
  // The loader compares these needs with what an object supplies: a Needy object listing one
  // texture is refused with "needs 2 textures, has 1", and one without a Beep entry under "audio"
  // is refused for the clip slot.
  static constexpr int kTextures = 2;
  static std::vector<std::string> Clips() { return {"Beep"}; }
};

// Needy is added to the probe's own script table, so scenes parsed here may name classes from
// either. PA_TEST_DATA must expand to a string literal, because it is joined to "/minimal" by
// literal concatenation.
std::shared_ptr<engine::SceneLibrary> NeedyLibrary() {
  auto table = probe::Scripts();
  table.Add(engine::Script<Needy>("Needy"));
  return std::make_shared<engine::SceneLibrary>(PA_TEST_DATA "/minimal", table);
}

// The pointers refer to string literals, so a Case can be copied freely. The message is matched as
// a substring, which lets a case leave out the file name in front.
struct Case {
  const char* label;
  const char* json;
  const char* message;
};
// GoogleTest finds this function through the type of its argument, so it has to stay in the same
// namespace as Case. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class LoaderErrorTest : public ::testing::TestWithParam<Case> {};

TEST_P(LoaderErrorTest, NamesFileObjectAndReason) {
  auto lib = NeedyLibrary();
  std::vector<std::string> errors;
  // The text is parsed from memory; the second argument supplies the file name with which messages
  // begin. A broken scene must give both a null result and an entry in the error list.
  EXPECT_EQ(lib->Parse(GetParam().json, "scene/x.json", &errors), nullptr);
  // The ASSERT ends the test here when the list is empty, since the next line reads its first
  // element.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors[0], HasSubstr(GetParam().message)) << GetParam().label;
}

// This is a run of members without surrounding braces, to be spliced into an object after a comma.
// Its two textures and its Beep clip are just what Needy asks for.
constexpr const char* kGood = R"("position": [0, 0, 0], "textures": ["textures/red.png", "textures/green.png"], "audio": {"Beep": "sounds/beep.wav"})";

// Only the first error is compared, so each input keeps everything else valid. "too few textures"
// still supplies Beep, and "missing clip slot" lists red.png twice, which counts as two textures.
// The escaping path leads back to a picture that exists, so it is refused for its form and not as
// missing. Index 3 fails because a single texture allows only 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderErrorTest,
    ::testing::Values(
        Case{"not json", "{", "scene/x.json: not valid JSON"},
        Case{"no list", R"({"things": []})", "scene/x.json: must be a JSON object with an \"objects\" list"},
        Case{"unknown class", R"({"objects": [{"name": "A", "script": "Nobody", "position": [0,0,0]}]})",
             "scene/x.json: object 'A': unknown script class 'Nobody'"},
        Case{"position type", R"({"objects": [{"name": "A", "position": "here"}]})",
             "object 'A': 'position' must be [x, y, z]"},
        Case{"scale size", R"({"objects": [{"name": "A", "position": [0,0,0], "scale": [1, 2]}]})",
             "object 'A': 'scale' must be [x, y, z]"},
        Case{"missing picture", R"({"objects": [{"name": "A", "position": [0,0,0], "textures": ["textures/none.png"]}]})",
             "object 'A': picture 'textures/none.png' not found"},
        Case{"escaping path", R"({"objects": [{"name": "A", "position": [0,0,0], "textures": ["../minimal/textures/red.png"]}]})",
             "object 'A': a picture path is not a relative path inside the scene folder"},
        Case{"too few textures",
             R"({"objects": [{"name": "A", "script": "Needy", "position": [0,0,0], "textures": ["textures/red.png"], "audio": {"Beep": "sounds/beep.wav"}}]})",
             "object 'A': script Needy needs 2 textures, has 1"},
        Case{"missing clip slot",
             R"({"objects": [{"name": "A", "script": "Needy", "position": [0,0,0], "textures": ["textures/red.png", "textures/red.png"]}]})",
             "object 'A': script Needy needs clip slot 'Beep'"},
        Case{"missing sound", R"({"objects": [{"name": "A", "position": [0,0,0], "audio": {"Beep": "sounds/no.wav"}}]})",
             "object 'A': sound 'sounds/no.wav' not found"},
        Case{"texture index", R"({"objects": [{"name": "A", "position": [0,0,0], "textures": ["textures/red.png"], "texture": 3}]})",
             "object 'A': 'texture' must index its textures"},
        Case{"unknown set", R"({"objects": [{"name": "A", "position": [0,0,0], "textures": "@nothing"}]})",
             "object 'A': 'textures' names no picture set '@nothing'"},
        Case{"nameless child", R"({"objects": [{"name": "A", "position": [0,0,0], "children": [{"position": [0,0,0]}]}]})",
             "scene/x.json: an object has no name"},
        Case{"unknown key", R"({"objects": [{"name": "A", "position": [0,0,0], "colider": [1, 1]}]})",
             "object 'A': unknown key 'colider'"}));

TEST(LoaderTest, ASoundObjectSatisfiesItsClassAndKeepsItsFields) {
  auto lib = NeedyLibrary();
  std::vector<std::string> errors;
  // The std::string at the front makes each + a string concatenation. The closing "}]}" ends the
  // object, the list and the root in turn.
  std::string json = std::string(R"({"objects": [{"name": "A", "script": "Needy", "fields": {"unitId": "x"}, )") + kGood + "}]}";
  auto specs = lib->Parse(json, "x", &errors);
  ASSERT_NE(specs, nullptr) << ::testing::PrintToString(errors);
  EXPECT_EQ((*specs)[0].textures.size(), 2u);
  EXPECT_EQ((*specs)[0].fields["unitId"], "x");
}

TEST(LoaderTest, AListFieldWithAValueOutside32BitsIsNoList) {
  // 4294967550 is 2^32 + 254, so keeping its low 32 bits would give 254. One such element empties
  // the whole list instead of being dropped alone, while the negative value in "ok" passes.
  nlohmann::json j = nlohmann::json::parse(R"({"Xbuf": [254, 4294967550], "ok": [1, -2]})");
  engine::JsonFields f(j);
  EXPECT_TRUE(f.IntList("Xbuf").empty());  // never 254, 254 by truncation
  EXPECT_EQ(f.IntList("ok"), (std::vector<int>{1, -2}));
}

TEST(LoaderTest, CheckAllReportsEveryBrokenFileOfTheScene) {
  auto lib = probe::Library();
  EXPECT_TRUE(lib->CheckAll().empty());
  // A library can be constructed over a folder that does not exist; the problem surfaces when
  // CheckAll looks for main.json, and it is reported once.
  auto none = probe::Library(PA_TEST_DATA "/no-such-scene");
  auto errors = none->CheckAll();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "main.json: file not found");
}

TEST(LoaderTest, ATemplateHoldsExactlyOneRoot) {
  auto lib = probe::Library();
  std::vector<std::string> errors;
  EXPECT_NE(lib->LoadTemplate("Prefabs/Thing", &errors), nullptr);
  EXPECT_EQ(lib->LoadTemplate("../main", &errors), nullptr);
  // Both calls share one error list, so the message of the refused path is the last entry.
  EXPECT_THAT(errors.back(), HasSubstr("not a path inside the scene folder"));
}

}  // namespace
