# The libFuzzer harnesses, one for every reader of outside input. NAME here
# is built from NAME_fuzz.cpp (fuzz/CMakeLists.txt), seeded from
# fuzz/corpus/NAME/ and replays fuzz/regressions/NAME/ in the test command.
set(ORVALE_FUZZ_HARNESSES
  pcx
  png
  stats
  help
  script
  dosnames
  dospaths
  tileset
  journal
  webkeys
)
