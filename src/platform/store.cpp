// The persistent integer store, in memory and file-backed.
#include "platform/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;

// Holds named integers in a map, with a variant that mirrors the map to a file. The file is read
// once, in the FileStore constructor, through ParseStoreText; later reads come from memory, while
// each SetInt rewrites the whole file. The constructor clears healthy_ when a broken file cannot
// be moved away, and WriteAll then refuses to touch it.
bool MemoryStore::HasKey(std::string_view key) const { return values_.count(std::string(key)) > 0; }

int MemoryStore::GetInt(std::string_view key, int fallback) const {
  auto it = values_.find(std::string(key));
  return it == values_.end() ? fallback : it->second;
}

void MemoryStore::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

bool ParseStoreText(std::string_view text, std::map<std::string, int>* out, std::string* reason) {
  // The last argument turns exceptions off, so bad text comes back as a discarded value.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    *reason = "not a JSON object";
    return false;
  }
  // Values are collected aside and moved to *out at the end, so one bad entry leaves the caller's
  // map unchanged.
  std::map<std::string, int> values;
  for (auto& [key, v] : j.items()) {
    bool integral = v.is_number_integer();
    // The parser stores non-negative integers as unsigned, so the upper limit is tested before any
    // signed conversion: 2147483647 passes, 2147483648 does not. Negative numbers take the signed
    // test below.
    if (integral && v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
      integral = false;
    if (integral && !v.is_number_unsigned()) {
      int64_t x = v.get<int64_t>();
      integral = x >= std::numeric_limits<int>::min() && x <= std::numeric_limits<int>::max();
    }
    if (!integral) {
      *reason = "value of \"" + key + "\" is not a 32-bit integer";
      return false;
    }
    values[key] = static_cast<int>(v.get<int64_t>());
  }
  *out = std::move(values);
  return true;
}

FileStore::FileStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  std::string reason;
  if (!in.bad() && in.is_open() && ParseStoreText(ss.str(), &values_, &reason)) return;
  // The parser gives a reason whenever it refuses the text, so an empty one means that the reading
  // failed.
  if (reason.empty()) reason = "cannot be read";
  values_.clear();
  // An earlier broken file kept aside stays too: the first free name of FILE.corrupt, .corrupt.1 ...
  std::string aside = path_ + ".corrupt";
  for (int n = 1; fs::exists(aside, ec) && n < 1000; ++n) aside = path_ + ".corrupt." + std::to_string(n);
  fs::rename(path_, aside, ec);
  std::fprintf(stderr, "poker-arcade: warning: store file %s %s; %s, starting without it\n", path_.c_str(),
               reason.c_str(), ec ? "it could not be moved aside" : ("kept as " + aside).c_str());
  // A file we cannot move aside must not be overwritten either.
  if (ec) healthy_ = false;
}

// Memory changes first and stays changed if the write fails; the next set then writes every value
// again.
void FileStore::SetInt(std::string_view key, int value) {
  MemoryStore::SetInt(key, value);
  WriteAll();
}

namespace {
// write may accept only part of the data: if 60 of 100 bytes go out, the next call starts at byte
// 60. An interrupted call is repeated, and a zero result counts as failure so the loop cannot
// spin.
bool WriteFully(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

bool FileStore::WriteAll() {
  if (!healthy_) {
    std::fprintf(stderr, "poker-arcade: warning: store file %s is not written (see the earlier warning)\n",
                 path_.c_str());
    return false;
  }
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [k, v] : values_) j[k] = v;
  const std::string data = j.dump() + "\n";
  // The temporary file sits beside the target because rename replaces a file atomically only
  // within one file system.
  const std::string tmp = path_ + ".tmp";
  std::error_code ec;
  fs::path dir = fs::path(path_).parent_path();
  if (!dir.empty()) fs::create_directories(dir, ec);

  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  // The data must be flushed before the rename, or a power loss could leave the new name on
  // incomplete contents.
  bool ok = fd >= 0 && WriteFully(fd, data) && ::fsync(fd) == 0;
  const int err = errno;
  if (fd >= 0) ::close(fd);
  if (ok) ok = std::rename(tmp.c_str(), path_.c_str()) == 0;
  if (!ok) {
    std::fprintf(stderr, "poker-arcade: warning: cannot save store file %s: %s\n", path_.c_str(),
                 std::strerror(errno ? errno : err));
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself must reach the disk too.
  int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace engine
