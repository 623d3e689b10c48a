// The credits' file: atomic rewrites, and a broken file set aside rather than lost.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;

namespace {

// Every test gets a directory of its own. The store file is not created in SetUp, so a test that
// does not call Write begins without one.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes running at the same time. A parameterised test's
    // name contains a slash, as in "Name/0", which makes dir_ a nested path; that is why
    // create_directories is used below.
    dir_ = fs::temp_directory_path() / ("pa_store_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "store.json").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  // The temporary stream is destroyed at the end of the statement, so the text is flushed and the
  // file closed before a store opens it. Binary mode keeps the bytes exactly as given.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(StoreTest, EverySetIsOnDiskAndReadBackByTheNextStart) {
  {
    // The block ends this store's life before the file is examined, so the values checked below
    // can only have come from disk. The second SetInt also has to replace a file that already
    // exists.
    engine::FileStore s(path_);
    EXPECT_FALSE(s.HasKey("Credit"));
    s.SetInt("Credit", 1000);
    s.SetInt("Credit", 1234);
  }
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));  // renamed into place, nothing left behind
  engine::FileStore again(path_);
  EXPECT_TRUE(again.HasKey("Credit"));
  EXPECT_EQ(again.GetInt("Credit"), 1234);
}

TEST_F(StoreTest, ALeftoverTemporaryFromACrashIsIgnoredAndReplaced) {
  Write("{\"Credit\": 1500}");
  std::ofstream(path_ + ".tmp") << "{\"Credit\": 9";  // torn by a crash before its rename
  engine::FileStore s(path_);
  EXPECT_EQ(s.GetInt("Credit"), 1500);
  // Saving goes through the same ".tmp" name, so the torn leftover must neither block the write
  // nor survive it.
  s.SetInt("Credit", 1600);
  EXPECT_FALSE(fs::exists(path_ + ".tmp"));
  EXPECT_EQ(engine::FileStore(path_).GetInt("Credit"), 1600);
}

struct BadFile {
  const char* name;
  const char* text;
  const char* reason;
};
void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

// StoreTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CorruptStoreTest : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(CorruptStoreTest, IsKeptAsideWithAWarningAndTheGameStartsWithoutIt) {
  Write(GetParam().text);
  ::testing::internal::CaptureStderr();
  // The file is read in the constructor, so the capture has to be open before this line to catch
  // the warning.
  engine::FileStore s(path_);
  std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(s.HasKey("Credit"));
  EXPECT_THAT(err, HasSubstr(path_));
  EXPECT_THAT(err, HasSubstr(GetParam().reason));
  EXPECT_EQ(Read(path_ + ".corrupt"), GetParam().text);  // the player's file is never lost
  // The first save after a rejection creates a new file at the original path and must leave the
  // copy set aside untouched.
  s.SetInt("Credit", 1000);
  EXPECT_EQ(engine::FileStore(path_).GetInt("Credit"), 1000);
  EXPECT_EQ(Read(path_ + ".corrupt"), GetParam().text);
}

// The first three inputs fail as a whole: "[1000]" is valid JSON but not an object. The others are
// objects with one unusable value, which is enough to set the file aside; 2147483648 and
// -2147483649 each lie one step outside the int range.
INSTANTIATE_TEST_SUITE_P(Files, CorruptStoreTest,
                         ::testing::Values(BadFile{"Torn", "{\"Credit\": 10", "not a JSON object"},
                                           BadFile{"Empty", "", "not a JSON object"},
                                           BadFile{"List", "[1000]", "not a JSON object"},
                                           BadFile{"AboveInt", "{\"Credit\": 2147483648}", "not a 32-bit integer"},
                                           BadFile{"BelowInt", "{\"Credit\": -2147483649}", "not a 32-bit integer"},
                                           BadFile{"Fraction", "{\"Credit\": 10.5}", "not a 32-bit integer"},
                                           BadFile{"Text", "{\"Credit\": \"1000\"}", "not a 32-bit integer"}));

TEST_F(StoreTest, ASecondBrokenFileIsKeptBesideTheFirst) {
  Write("first broken");
  ::testing::internal::CaptureStderr();
  { engine::FileStore s(path_); }
  // The name ".corrupt" is already taken by the first file, so this one moves to ".corrupt.1" and
  // neither overwrites the other.
  Write("second broken");
  { engine::FileStore s(path_); }
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(path_ + ".corrupt.1"));
  EXPECT_EQ(Read(path_ + ".corrupt"), "first broken");
  EXPECT_EQ(Read(path_ + ".corrupt.1"), "second broken");
}

TEST_F(StoreTest, TheLimitsOfThe32BitRangeAreValues) {
  Write("{\"Credit\": 2147483647, \"Low\": -2147483648}");
  engine::FileStore s(path_);
  EXPECT_EQ(s.GetInt("Credit"), 2147483647);
  // 2147483648 does not fit a 32-bit int, so the literal has a wider type and negating it does not
  // overflow.
  EXPECT_EQ(s.GetInt("Low"), -2147483648);
}

TEST_F(StoreTest, AFailedWriteIsReportedNotHidden) {
  // The store is constructed while its folder is merely absent. The next line then puts a regular
  // file where that folder would go, so the save in SetInt is what fails.
  engine::FileStore s((dir_ / "missing-dir-is-a-file" / "store.json").string());
  std::ofstream(dir_ / "missing-dir-is-a-file") << "x";  // the folder cannot be made
  ::testing::internal::CaptureStderr();
  s.SetInt("Credit", 1000);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("cannot save store file"));
  EXPECT_EQ(s.GetInt("Credit"), 1000);  // the running game keeps the value
}

}  // namespace
