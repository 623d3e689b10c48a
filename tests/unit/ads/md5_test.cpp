// The MD5 digest behind the debug test device id, and the id itself.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ads/adcommon.h"
#include "ads/md5.h"
#include "platform/ads/android_settings.h"

namespace {

// Writes two lower-case digits a byte, high half first, so 0xd4 becomes "d4". The bytes are taken
// as unsigned, which keeps both table indexes between 0 and 15.
std::string Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (uint8_t b : md5::Digest(bytes)) {
    out += kHex[b >> 4];
    out += kHex[b & 0xf];
  }
  return out;
}

// The input is a std::string so that long runs can be built by repetition. The digest is the
// lower-case hex text that Hex must return.
struct Vector {
  std::string input;
  const char* digest;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Vector. It
// prints the length and at most 24 bytes, which keeps the million-byte case from flooding a
// failure message.
void PrintTo(const Vector& v, std::ostream* os) {
  *os << v.input.size() << " bytes \"" << v.input.substr(0, 24) << (v.input.size() > 24 ? "...\"" : "\"");
}

class Md5Test : public ::testing::TestWithParam<Vector> {};

TEST_P(Md5Test, MatchesTheKnownDigest) { EXPECT_EQ(Hex(GetParam().input), GetParam().digest); }

// The test suite published with RFC 1321.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321Suite, Md5Test,
    ::testing::Values(
        Vector{"", "d41d8cd98f00b204e9800998ecf8427e"}, Vector{"a", "0cc175b9c0f1b6a831c399e269772661"},
        Vector{"abc", "900150983cd24fb0d6963f7d28e17f72"},
        Vector{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        Vector{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        Vector{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        Vector{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
               "57edf4a22be3c955ac49da2e2107b67a"}));

// Lengths around the block and padding boundaries (55 is the longest tail that fits one last
// block), several whole blocks, and non-ASCII text as UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    BlocksAndText, Md5Test,
    ::testing::Values(Vector{std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
                      Vector{std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
                      Vector{std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
                      Vector{std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
                      Vector{std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
                      Vector{std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"},
                      Vector{std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
                      Vector{"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
                      Vector{"扑克 Poker ♠", "45eb11fc96ec5b399e98c42e745a8d93"}));

// The id is in upper case, unlike the output of Hex above, so the two cannot be compared directly.
TEST(DeviceIdForAdmobTest, IsTheUpperCaseDigestOfTheAndroidId) {
  ads::FixedSettings settings("0123456789abcdef");
  EXPECT_EQ(AdCommon::DeviceIdForAdmob(&settings), "4032AF8D61035123906E58E067140CC5");
}

// A settings file that does not exist and a null settings pointer both give an empty id. It must
// not be the digest of an empty text, which would look like a real id.
TEST(DeviceIdForAdmobTest, IsEmptyWithoutTheSetting) {
  ads::MachineIdSettings missing("/nonexistent/machine-id");
  EXPECT_EQ(AdCommon::DeviceIdForAdmob(&missing), "");
  EXPECT_EQ(AdCommon::DeviceIdForAdmob(nullptr), "");
}

TEST(MachineIdSettingsTest, ReadsTheFirstLineAsTheAndroidIdAndNothingElse) {
  const std::string path = ::testing::TempDir() + "/machine-id";
  {
    // The inner block writes and closes the file before the settings object is made. Closing
    // flushes the buffered text, which a reader might otherwise not see.
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("4a1b2c3d\n", f);
    std::fclose(f);
  }
  ads::MachineIdSettings settings(path);
  // The line break is not part of the id. If it were kept, it would change the digest made from
  // it. A name other than android_id gives no value at all, even though the file can be read.
  EXPECT_EQ(settings.GetSecureString("android_id"), "4a1b2c3d");
  EXPECT_EQ(settings.GetSecureString("bluetooth_name"), std::nullopt);
}

}  // namespace
