// The kill test: a player's credits survive the game being killed at any instant.
//
// The driver starts the headless game on a real store file, playing hands in a loop (stakes, draws,
// collects, double-ups, refills), and kills it with SIGKILL after a random delay, over and over.
// The game runs with commit_trace preloaded, which reports every commit of the store file on the
// game's output just before and just after the file is renamed into place; the game's own
// snapshots go to the same pipe. So the driver knows, in order, every commit that happened before
// the kill, and what the game's credits were at rest. After every kill it checks:
//   - the store file parses and holds exactly the last completed commit, or the commit that was
//     being renamed at the instant of the kill: never a torn file, never an older value;
//   - every snapshot taken while no win was being counted shows the credits of the last commit
//     (the game commits after every debit, counted win and refill, not later);
//   - no file was set aside as corrupt, and the game never died on its own;
//   - the next start continues from the stored credits (ten times them, at least 10000).
// Usage: kill_test --game EXE --trace LIB --dir DIR [--kills N] [--seed S] [--max-ms MS]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flags.h"
#include "platform/store.h"

namespace fs = std::filesystem;
using Values = std::map<std::string, int>;

namespace {

struct Options {
  std::string game, trace, dir;
  long long kills = 1000, seed = 1, maxMs = 600;
};

// A long session of play: every button that moves a hand on, in an order that goes through
// deals, draws, counted and hurried wins, double-ups won and lost, and refills when broke.
std::string SessionScript(int rounds) {
  std::ostringstream s;
  s << "frames 1\ndump\n"
    << "until SWelcome.SW == 3 within 10\nclick ButtonWelcomeGo\nwait 2\ndump\n";
  for (int i = 0; i < rounds; ++i) {
    s << "click ButtonStart\nwait 2.5\ndump\n"  // deal
      << "click ButtonStart\nwait 2.5\ndump\n";  // draw
    if (i % 3 == 0) {
      s << "click ButtonDouble\nwait 1\n"  // gamble a win
        << (i % 2 ? "click ButtonBig\n" : "click ButtonSmall\n") << "wait 3\ndump\n"
        << "click ButtonScore\nwait 1\n";
    } else {
      s << "click ButtonScore\nwait " << (i % 2 ? "0.1" : "0.6") << "\ndump\n";  // count a win
    }
    s << "click ButtonStart\nwait 1\ndump\n"  // hurry the count, or stake the next hand
      << "clickat 512 390\nwait 1\ndump\n";   // refill when out of credits
  }
  return s.str();
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Show(const std::optional<Values>& v) {
  if (!v) return "(none)";
  nlohmann::json j(*v);
  return j.dump();
}

// What one run of the game showed on its output, read as it arrives.
class Transcript {
 public:
  explicit Transcript(int expectedStart) : expectedStart_(expectedStart) {}

  void Feed(const char* data, size_t n) {
    buffer_.append(data, n);
    size_t start = 0;
    for (size_t nl; (nl = buffer_.find('\n', start)) != std::string::npos; start = nl + 1)
      Line(buffer_.substr(start, nl - start));
    buffer_.erase(0, start);
  }

  const std::optional<Values>& lastDone() const { return lastDone_; }
  const std::optional<Values>& pending() const { return pending_; }
  long commits() const { return commits_; }
  long snapshots() const { return snapshots_; }
  const std::vector<std::string>& faults() const { return faults_; }

 private:
  void Line(const std::string& line) {
    if (inDump_) {
      dump_ += line;
      dump_ += '\n';
      if (line == "}") {
        inDump_ = false;
        Snapshot(nlohmann::json::parse(dump_, nullptr, false));
      }
      return;
    }
    if (line == "{") {
      inDump_ = true;
      dump_ = "{\n";
    } else if (line.rfind("@@intent ", 0) == 0) {
      Values v;
      std::string reason;
      if (!engine::ParseStoreText(line.substr(9), &v, &reason))
        faults_.push_back("the game was about to commit a broken file (" + reason + "): " + line);
      pending_ = v;
    } else if (line == "@@done") {
      lastDone_ = pending_;
      pending_.reset();
      ++commits_;
    } else if (line == "@@failed") {
      faults_.push_back("a commit of the store file failed");
      pending_.reset();
    }
  }

  void Snapshot(const nlohmann::json& j) {
    if (j.is_discarded() || !j.contains("state")) {
      faults_.push_back("a snapshot is not JSON");
      return;
    }
    ++snapshots_;
    const auto& s = j["state"];
    const int credits = s.value("GMain.Credits", -1);
    const int counting = s.value("GMain.WinPaidCanToCredit", -1);
    if (snapshots_ == 1 && credits != expectedStart_)
      faults_.push_back("the game started with " + std::to_string(credits) + " credits, not " +
                        std::to_string(expectedStart_) + " from the stored credits");
    if (counting != 0) return;  // a win being counted is committed when the count ends
    const int committed = lastDone_ ? lastDone_->count("Credit") ? lastDone_->at("Credit") : -1 : -1;
    if (credits < 0 || committed * 10 != credits)
      faults_.push_back("frame " + std::to_string(j.value("frame", -1)) + ": the game shows " +
                        std::to_string(credits) + " credits at rest but its last commit holds " +
                        Show(lastDone_));
  }

  int expectedStart_;
  std::string buffer_, dump_;
  bool inDump_ = false;
  std::optional<Values> lastDone_, pending_;
  long commits_ = 0, snapshots_ = 0;
  std::vector<std::string> faults_;
};

struct Outcome {
  bool killed = false;  // false: the game ended by itself
  int status = 0;
  Transcript transcript;
};

// Starts the game, kills it after `delayMs`, and returns what it wrote before it died.
Outcome RunAndKill(const Options& o, const fs::path& store, const fs::path& script, uint64_t seed, int delayMs,
                   int expectedStart) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) std::perror("pipe"), std::exit(2);
  const std::string storeArg = store.string(), scriptArg = script.string(), seedArg = std::to_string(seed);
  const std::string errPath = (fs::path(o.dir) / "last-run.stderr").string();
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::setenv("LD_PRELOAD", o.trace.c_str(), 1);
    ::setenv("PA_COMMIT_TRACE_PATH", storeArg.c_str(), 1);
    ::execl(o.game.c_str(), o.game.c_str(), "--headless", "--ads", "off", "--seed", seedArg.c_str(), "--store",
            storeArg.c_str(), "--script", scriptArg.c_str(), static_cast<char*>(nullptr));
    std::perror("exec");
    ::_exit(127);
  }
  ::close(out[1]);
  Outcome r{false, 0, Transcript(expectedStart)};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
  char buf[65536];
  bool open = true;
  while (open) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) open = false;
    else r.transcript.Feed(buf, static_cast<size_t>(n));
  }
  const bool sent = open && ::kill(pid, SIGKILL) == 0;
  // What the game wrote before it died is still in the pipe.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) r.transcript.Feed(buf, static_cast<size_t>(n));
  ::close(out[0]);
  ::waitpid(pid, &r.status, 0);
  r.killed = sent && WIFSIGNALED(r.status) && WTERMSIG(r.status) == SIGKILL;
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!reliability::ReadFlags(argc, argv, {{"--game", &o.game}, {"--trace", &o.trace}, {"--dir", &o.dir}},
                              {{"--kills", &o.kills}, {"--seed", &o.seed}, {"--max-ms", &o.maxMs}}) ||
      o.game.empty() || o.trace.empty() || o.dir.empty() || o.kills <= 0 || o.maxMs <= 0) {
    std::fprintf(stderr, "usage: kill_test --game EXE --trace LIB --dir DIR [--kills N] [--seed S] [--max-ms MS]\n");
    return 2;
  }
  std::printf("kill test: seed %lld, %lld kills, delays up to %lld ms\n", o.seed, o.kills, o.maxMs);
  fs::remove_all(o.dir);
  fs::create_directories(o.dir);
  const fs::path dir = fs::absolute(o.dir);
  const fs::path store = dir / "store.json", script = dir / "session.txt";
  std::ofstream(script) << SessionScript(2000);

  std::mt19937_64 random(static_cast<uint64_t>(o.seed));
  long kills = 0, selfEnded = 0, midCommit = 0, commits = 0, failures = 0, round = 0;
  std::string stored = "";  // the store file as the next run finds it ("" = none)
  while (kills < o.kills && failures < 20) {
    ++round;
    Values before;
    std::string ignored;
    engine::ParseStoreText(stored.empty() ? "{}" : stored, &before, &ignored);
    const int startCredits = std::max(before.count("Credit") ? before["Credit"] : 0, 1000) * 10;
    const int delay = static_cast<int>(random() % static_cast<uint64_t>(o.maxMs + 1));
    Outcome r = RunAndKill(o, store, script, random(), delay, startCredits);
    const Transcript& t = r.transcript;
    std::vector<std::string> faults = t.faults();
    if (!r.killed)
      faults.push_back(WIFSIGNALED(r.status) ? "the game died of signal " + std::to_string(WTERMSIG(r.status))
                                             : "the game ended by itself with status " +
                                                   std::to_string(WEXITSTATUS(r.status)) + " (see last-run.stderr)");
    // The file must hold the last completed commit or the one caught mid-rename.
    const std::string now = fs::exists(store) ? ReadFile(store) : "";
    Values found;
    std::string reason;
    if (!t.lastDone() && !t.pending()) {
      if (now != stored) faults.push_back("the store file changed without a commit");
    } else if (!engine::ParseStoreText(now, &found, &reason)) {
      faults.push_back("the store file does not parse after the kill (" + reason + "): '" + now + "'");
    } else if (!(t.lastDone() && found == *t.lastDone()) && !(t.pending() && found == *t.pending())) {
      faults.push_back("the store file holds " + Show(found) + ", but the last commit was " + Show(t.lastDone()) +
                       " and the one in flight " + Show(t.pending()));
    }
    if (fs::exists(dir / "store.json.corrupt")) faults.push_back("the store file was set aside as corrupt");
    if (r.killed) ++kills;
    else ++selfEnded;
    if (t.pending()) ++midCommit;
    commits += t.commits();
    for (const auto& f : faults)
      std::printf("FAIL round %ld (kill after %d ms, %ld commits): %s\n", round, delay, t.commits(), f.c_str());
    if (!faults.empty()) ++failures;
    stored = now;
  }
  std::printf("kill test: %ld kills, %ld runs ended by themselves, %ld commits seen, %ld kills mid-commit, "
              "%ld failed rounds; final store %s\n",
              kills, selfEnded, commits, midCommit, failures, stored.c_str());
  return failures == 0 && kills >= o.kills ? 0 : 1;
}
