// Files the game reads may be damaged or hostile: each is refused with a clear message rather than
// crashing the game. Every case here is an input the fuzzers found or aimed at.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "probe.h"

using ::testing::HasSubstr;

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Deep script fields were copied recursively and ran the loader out of stack.
TEST(HostileSceneTest, DeeplyNestedJsonIsRefusedWithoutBuildingIt) {
  auto lib = probe::Library();
  for (const std::string where : {R"({"objects": [{"name": "A", "position": [0,0,0], "fields": {"x": @}}]})",
                                  R"({"objects": [@]})", R"(@)"}) {
    std::string text = where;
    text.replace(text.find('@'), 1, Nested(100000));
    std::vector<std::string> errors;
    EXPECT_EQ(lib->Parse(text, "x.json", &errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("x.json: nested more than 256 levels deep"));
  }
}

TEST(HostileSceneTest, FieldsNestedAsDeepAsAnySceneNeedsStillLoad) {
  auto lib = probe::Library();
  std::string text = R"({"objects": [{"name": "A", "position": [0,0,0], "fields": {"x": )" + Nested(200) + "}}]}";
  std::vector<std::string> errors;
  EXPECT_NE(lib->Parse(text, "x.json", &errors), nullptr) << ::testing::PrintToString(errors);
}

}  // namespace
