# Sourced by the test scripts: how a test that cannot run on this machine
# says so. ctest reports exit status 77 as skipped (SKIP_RETURN_CODE in
# tests/CMakeLists.txt); under CI, where everything must run, a skip fails.

# skip REASON
skip() {
  if [ -n "${CI:-}" ]; then
    echo "cannot run under CI: $1"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}

# need_commands "DEBIAN PACKAGES" COMMAND...: skips unless every command is
# there (scripts/install-deps.sh installs the packages).
need_commands() {
  local packages=$1
  shift
  local missing=()
  for command in "$@"; do
    command -v "$command" >/dev/null || missing+=("$command")
  done
  [ ${#missing[@]} -eq 0 ] || skip "${missing[*]} missing (Debian packages: $packages)"
}
