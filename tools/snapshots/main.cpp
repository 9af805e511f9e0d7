// Renders snapshot scenes to PNG files: snapshots <outdir> [scene names...]
// Without names every registered scene is rendered; each gets a fresh host.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Snapshot.hpp"

// Looks up each requested name in the scene registry, runs the scene it finds against a host and
// saves that host's picture as the scene name plus .png. Paths written go to stdout and problems
// to stderr, so the output can be piped. One bad name or failed write is counted and the rest
// still run.
int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::fprintf(stderr, "usage: %s <outdir> [scene ...] | --list\n", argv[0]);
    return 2;
  }
  if (std::string(argv[1]) == "--list") {
    for (auto& [name, scene] : snap::scenes()) std::printf("%s\n", name.c_str());
    return 0;
  }
  std::filesystem::path outdir = argv[1];
  std::error_code ec;
  // The error_code overload reports a failure through ec instead of throwing.
  std::filesystem::create_directories(outdir, ec);
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) names.emplace_back(argv[i]);
  if (names.empty())
    for (auto& [name, scene] : snap::scenes()) names.push_back(name);
  int failures = 0;
  for (auto& name : names) {
    auto it = snap::scenes().find(name);
    if (it == snap::scenes().end()) {
      std::fprintf(stderr, "no such scene: %s\n", name.c_str());
      ++failures;
      continue;
    }
    rt::HeadlessHost host;
    it->second(host);
    auto file = outdir / (name + ".png");
    if (!host.savePng(file.string())) {
      std::fprintf(stderr, "could not write %s\n", file.c_str());
      ++failures;
      continue;
    }
    std::printf("%s\n", file.c_str());
  }
  // Collapsed to 1 because POSIX keeps only the low 8 bits of an exit status: 256 failures
  // returned as a count would read as 0.
  return failures == 0 ? 0 : 1;
}
