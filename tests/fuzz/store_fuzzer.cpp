// Fuzzes the credits' store file: whatever bytes the file holds, the parser answers with values or
// a reason, and a FileStore opened on that file either loads exactly what the parser accepts or
// sets the file aside untouched and starts empty; what it writes back reads back the same.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "store fuzzer: %s\n", what);
  std::abort();
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const fs::path& Dir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("pa_fuzz_store_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, int> parsed;
  std::string reason;
  const bool ok = engine::ParseStoreText(text, &parsed, &reason);
  if (!ok && reason.empty()) Fail("a rejected store text has no reason");

  const fs::path file = Dir() / "store.json";
  const fs::path aside = Dir() / "store.json.corrupt";
  fs::remove(aside);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  {
    engine::FileStore store(file.string());
    if (ok) {
      if (store.Entries() != parsed) Fail("the store holds other values than the parser read");
      if (fs::exists(aside)) Fail("a sound store file was set aside");
    } else {
      if (!store.Entries().empty()) Fail("a broken store file left values behind");
      if (!fs::exists(aside) || ReadAll(aside) != text) Fail("a broken store file was not kept aside intact");
    }
    if (!store.healthy()) Fail("the store refuses to write after reading a file");
    store.SetInt("Credit", static_cast<int>(size));
  }
  engine::FileStore again(file.string());
  std::map<std::string, int> expect = ok ? parsed : std::map<std::string, int>{};
  expect["Credit"] = static_cast<int>(size);
  if (again.Entries() != expect) Fail("what the store wrote does not read back the same");
  return 0;
}
