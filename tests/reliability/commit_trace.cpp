// Preloaded into the game by the kill test: reports every commit of the credits' store file on the
// game's standard output, one line before the new file is renamed into place ("@@intent" with the
// file's new contents) and one after ("@@done" or "@@failed"). A pipe keeps whatever was written
// before a SIGKILL, so the test knows exactly which commits had happened when the game died.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void WriteLine(const std::string& line) {
  size_t done = 0;
  while (done < line.size()) {
    ssize_t n = ::write(STDOUT_FILENO, line.data() + done, line.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

std::string Contents(const char* path) {
  std::string text;
  int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  ::close(fd);
  for (char& c : text)
    if (c == '\n') c = ' ';
  return text;
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  using Rename = int (*)(const char*, const char*);
  static const Rename real = reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"));
  const char* watched = std::getenv("PA_COMMIT_TRACE_PATH");
  if (!watched || std::strcmp(watched, to) != 0) return real(from, to);
  WriteLine("@@intent " + Contents(from) + "\n");
  const int result = real(from, to);
  const int err = errno;  // the store reports the rename's own error
  WriteLine(result == 0 ? "@@done\n" : "@@failed\n");
  errno = err;
  return result;
}
