// The desktop program's start and idle cost against a bare Qt window, in
// the same run: each round starts one of each in turn, and the medians are
// compared.
//
//   bench_desktop [ROUNDS] [IDLE_SECONDS]
//
// Run it where the windows should be measured: on a display (for example
// under tests/x11/with-desktop.sh) or with QT_QPA_PLATFORM=offscreen.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

long long monotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

struct Run {
  long long startNs = 0;
  std::map<std::string, double> values;
  std::vector<std::string> marks;  ///< "omnizax-timing" lines, when asked for
};

constexpr std::string_view kMark = "omnizax-timing ";

// Starts the child with `arguments`, reads its "key value" lines; with
// `marks`, also its start-up marks from standard error.
Run runChild(const std::string& child, const std::vector<std::string>& arguments,
             bool marks = false) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (marks) posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);
  if (marks) environment.emplace_back("OMNIZAX_TIMING=1");
  std::vector<char*> envp;
  for (auto& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = {child};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : all) argv.push_back(argument.data());
  argv.push_back(nullptr);
  Run run;
  pid_t pid = 0;
  run.startNs = monotonicNanoseconds();
  if (posix_spawn(&pid, child.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  waitpid(pid, nullptr, 0);
  posix_spawn_file_actions_destroy(&actions);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kMark)) {
      run.marks.push_back(line.substr(kMark.size()));
      continue;
    }
    std::istringstream fields(line);
    std::string key;
    double value = 0;
    if (fields >> key >> value) run.values[key] = value;
  }
  return run;
}

// The start-up marks of one run of the main menu, in milliseconds from the
// moment the benchmark started the process.
void printTimeline(const Run& run) {
  std::printf("\ntimeline of one main menu start (ms since spawn, resident MB)\n");
  for (const std::string& mark : run.marks) {
    std::istringstream fields(mark);
    long long monotonicNs = 0;
    double sinceStart = 0;
    long kilobytes = 0;
    std::string what;
    if (!(fields >> monotonicNs >> sinceStart >> kilobytes)) continue;
    std::getline(fields >> std::ws, what);
    std::printf("%8.1f %7.1f  %s\n", (monotonicNs - run.startNs) / 1e6, kilobytes / 1024.0,
                what.c_str());
  }
  if (const auto paint = run.values.find("first_paint_ns"); paint != run.values.end()) {
    std::printf("%8.1f %7.1f  first paint seen by the benchmark\n",
                (paint->second - run.startNs) / 1e6, run.values.at("rss_kb") / 1024);
  }
}

// The child's figure `key`; a child that ended without it (a window that
// never painted, a crash) ends the benchmark with a message.
double figure(const Run& run, const std::string& key) {
  const auto found = run.values.find(key);
  if (found != run.values.end()) return found->second;
  std::fprintf(stderr, "bench_desktop: the child gave no %s\n", key.c_str());
  std::exit(1);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::string freshFolder() {
  char name[] = "/tmp/omnizax-bench-XXXXXX";
  return mkdtemp(name);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 9;
  const std::string seconds = argc > 2 ? argv[2] : "10";
  const std::string child =
      (std::filesystem::path(argv[0]).parent_path() / "bench_desktop_child").string();

  std::vector<double> minimalMs, menuMs, minimalKb, menuKb;
  for (int round = 0; round < rounds; ++round) {
    const Run bare = runChild(child, {"minimal"});
    minimalMs.push_back((figure(bare, "first_paint_ns") - bare.startNs) / 1e6);
    minimalKb.push_back(figure(bare, "rss_kb"));
    const std::string folder = freshFolder();
    const Run menu = runChild(child, {"menu", folder});
    menuMs.push_back((figure(menu, "first_paint_ns") - menu.startNs) / 1e6);
    menuKb.push_back(figure(menu, "rss_kb"));
    std::filesystem::remove_all(folder);
  }
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  std::printf("platform: %s, %d rounds, medians\n", platform ? platform : "xcb", rounds);
  std::printf("%-28s %10s %10s\n", "", "paint ms", "RSS MB");
  std::printf("%-28s %10.1f %10.1f\n", "bare Qt window", median(minimalMs),
              median(minimalKb) / 1024);
  std::printf("%-28s %10.1f %10.1f\n", "main menu", median(menuMs), median(menuKb) / 1024);
  std::printf("%-28s %10.2f\n", "main menu / bare window", median(menuMs) / median(minimalMs));
  {
    const std::string folder = freshFolder();
    printTimeline(runChild(child, {"menu", folder}, true));
    std::filesystem::remove_all(folder);
  }

  std::printf("\nidle chat window over %s s (share of one core)\n", seconds.c_str());
  for (const char* face : {"COMPUTER", "FACE2", "FACE3"}) {
    const std::string folder = freshFolder();
    Run chat = runChild(child, {"chat", face, folder, seconds});
    std::printf("%-28s %9.2f%% %8.1f MB\n", face, figure(chat, "cpu_percent"),
                figure(chat, "rss_kb") / 1024);
    std::filesystem::remove_all(folder);
  }
  return 0;
}
