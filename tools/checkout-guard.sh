# Sourced by the test and benchmark runners: a test, a benchmark or the program under
# them writes only under its own temporary folder, never into the checkout. The
# runner takes the checkout's status before its pass (checkout_before) and compares
# it after (checkout_after, which fails when a file appeared or changed state: new,
# modified, deleted). A developer's own edits made before the run stay as they were
# and pass, and so does a file committed meanwhile (its line only goes away). Untracked
# files count one by one, ignored ones too, except the build folders (and, in a
# build configured with CORVALT_KEEP_ARTEFACTS, the pictures it writes on purpose
# into <folder>/tests/artefacts). Outside a git checkout there is nothing to compare.
#
# The user's own folders are kept out of it the same way: own_user_folders points
# the configuration, data, cache and state folders of the programs under the pass
# (XDG_CONFIG_HOME, ...; Qt's file dialogs keep their last folder there) at a
# temporary folder of the pass, which drop_user_folders removes. Each test process
# then makes folders of its own inside it (CORVALT_TEST_USER_FOLDERS,
# cmake/TestProcessFolders.cpp): what a process killed at its time limit leaves
# goes with the pass's folder.
checkout_root=$(git -C "$(dirname "${BASH_SOURCE[0]}")/.." rev-parse --show-toplevel 2>/dev/null || true)
checkout_state=""

# The status lines, sorted: "?? path", " M path", "!! path".
checkout_status() {
  local build_rel="" keep_artefacts=0
  build_rel=$(realpath -m --relative-to="$checkout_root" "$1" 2>/dev/null || true)
  grep -q '^CORVALT_KEEP_ARTEFACTS:BOOL=ON$' "$1/CMakeCache.txt" 2>/dev/null && keep_artefacts=1
  git -C "$checkout_root" status --porcelain=v1 --untracked-files=all --ignored=matching 2>/dev/null |
    awk -v build="$build_rel/" -v keep="$keep_artefacts" '{
      path = substr($0, 4)
      if (path ~ /^build(-[^\/]*)?\// || (build !~ /^\.\.\// && index(path, build) == 1)) next
      if (keep == 1 && path ~ /(^|\/)tests\/artefacts\//) next
      print
    }' | LC_ALL=C sort
}

checkout_before() {
  [ -n "$checkout_root" ] || return 0
  checkout_state=$(checkout_status "$1")
}

checkout_after() {
  [ -n "$checkout_root" ] || return 0
  local now changed
  now=$(checkout_status "$1")
  changed=$(LC_ALL=C comm -13 <(printf '%s\n' "$checkout_state") <(printf '%s\n' "$now") | sed '/^$/d')
  [ -n "$changed" ] || return 0
  echo "== the $2 changed the checkout ($checkout_root); every file must go under the test's own temporary folder:" >&2
  printf '%s\n' "$changed" | sed 's/^/   /' >&2
  return 1
}

own_user_folders() {
  pass_user_folders=$(mktemp -d "${TMPDIR:-/tmp}/corvalt-user.XXXXXX")
  export XDG_CONFIG_HOME="$pass_user_folders/config" XDG_DATA_HOME="$pass_user_folders/data" \
    XDG_CACHE_HOME="$pass_user_folders/cache" XDG_STATE_HOME="$pass_user_folders/state" \
    CORVALT_TEST_USER_FOLDERS="$pass_user_folders"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}
drop_user_folders() {
  [ -n "${pass_user_folders:-}" ] || return 0
  rm -rf "$pass_user_folders"
  pass_user_folders=""
}
