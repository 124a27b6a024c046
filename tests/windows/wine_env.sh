# Sourced by the Windows edition's tests: Debian's Wine set up for them, the
# programs unpacked from the zip, and the helpers every test uses.
#
#   . wine_env.sh SOURCE_DIR BUILD_DIR
#
# Skips the test (status 77, one line saying why) when Wine or the Windows
# build is missing. Each build directory has a Wine prefix of its own
# (BUILD_DIR/windows/prefix), made once from a template kept in the cache
# of scripts/windows-deps.sh, so that test commands in two checkouts never
# share one. tests/windows/prefix.sh starts and stops its server.
source_dir=$1
build_dir=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}

wine=$(command -v wine || true)
[ -n "$wine" ] || skip "wine is missing (Debian packages wine wine64; scripts/windows.sh installs them)"
zip=$(ls "$source_dir"/out/windows/orvale-*-win64.zip 2>/dev/null | head -n 1)
installer=$(ls "$source_dir"/out/windows/orvale-*-win64-setup.exe 2>/dev/null | head -n 1)
[ -n "$zip" ] && [ -n "$installer" ] || skip "no Windows build in out/windows (scripts/windows.sh makes it)"

windows_dir=$build_dir/windows
export WINEPREFIX=$windows_dir/prefix
export WINEARCH=win64
# Quiet, and nothing fetched or added to the desktop: no Mono or Gecko
# download, no menu entries or file types for the Linux desktop, and no
# device bus that polls for game controllers.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winebus.sys=d"
# The programs unpacked from the zip (tests/windows/prefix.sh unpacks it,
# and says it is preparing them).
programs=$windows_dir/zip
if [ -z "${preparing_prefix:-}" ]; then
  [ -f "$programs/orvale.exe" ] || skip "the zip is not unpacked: the windows_prefix fixture did not run"
fi

# The Windows name of a host path: Wine's drive Z: is the root.
windows_path() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# Runs a Windows program; its exit status is the program's.
run_windows() { "$wine" "$@"; }

failures=0
check() {  # check WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if "$@"; then
    echo "ok: $what"
  else
    echo "FAILED: $what"
    failures=$((failures + 1))
  fi
}
same_file() {  # same_file WHAT EXPECTED ACTUAL: byte for byte
  if cmp -s "$2" "$3"; then
    echo "ok: $1"
  else
    echo "FAILED: $1 ($3 differs from $2)"
    failures=$((failures + 1))
  fi
}
differ() { ! cmp -s "$1" "$2"; }  # for check: two files that must not be the same
same_contents() {  # same_contents WHAT EXPECTED ACTUAL: files or folders, shown as a diff when not
  local differences
  if differences=$(diff -r "$2" "$3"); then
    echo "ok: $1"
  else
    echo "FAILED: $1 (< expected, > actual):"
    echo "$differences"
    failures=$((failures + 1))
  fi
}
same_text() {  # same_text WHAT EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1 (expected '$2', got '$3')"
    failures=$((failures + 1))
  fi
}
finish() {
  if [ "$failures" -gt 0 ]; then
    echo "$failures checks failed"
    exit 1
  fi
  echo "all checks passed"
}
