#!/usr/bin/env bash
# The dependency installer's decisions, with fake id, sudo, apt-get and
# dpkg-query alone on the PATH: what it asks apt for, as whom, and what it
# tells a user who can install nothing.
set -uo pipefail
installer=${1:?usage: tst_installdeps.sh path/to/install-deps.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash=$(command -v bash)

# Only these real tools are on the PATH, so this machine's own sudo and apt
# stay out of sight.
fakes=$work/bin
mkdir "$fakes"
for tool in grep cat; do
  ln -s "$(command -v "$tool")" "$fakes/$tool"
done
cat >"$fakes/id" <<'FAKE'
#!/bin/sh
echo "$FAKE_UID"
FAKE
# Everything is installed but the packages named in $FAKE_MISSING.
cat >"$fakes/dpkg-query" <<'FAKE'
#!/bin/sh
# It is asked as: dpkg-query -W -f='${Status}' PACKAGE
for p in $FAKE_MISSING; do
  [ "$p" = "$3" ] && { echo "dpkg-query: no packages found matching $3" >&2; exit 1; }
done
printf 'install ok installed'
FAKE
cat >"$fakes/apt-get" <<'FAKE'
#!/bin/sh
echo "uid $FAKE_UID: apt-get $*" >>"$FAKE_CALLS"
FAKE
cat >"$fakes/sudo" <<'FAKE'
#!/bin/sh
echo "uid $FAKE_UID: sudo" >>"$FAKE_CALLS"
[ -n "$FAKE_SUDO_REFUSES" ] && { echo "sudo: a password is required" >&2; exit 1; }
FAKE_UID=0 exec "$@"
FAKE
chmod +x "$fakes"/*

passed=0
failed=0
# check NAME UID SUDO MISSING ARG EXPECTED_STATUS EXPECTED_CALLS EXPECTED_STDERR
#   SUDO: none, works or refuses. Calls are joined with "|"; the expected
#   stderr is a pattern its one line must match, or empty for no message.
check() {
  local name=$1 uid=$2 sudo=$3 missing=$4 arg=$5 want_status=$6 want_calls=$7 want_err=$8
  rm -f "$fakes/sudo.off" "$work/calls" "$work/err"
  touch "$work/calls"
  [ "$sudo" = none ] && mv "$fakes/sudo" "$fakes/sudo.off"
  local refuses=""
  [ "$sudo" = refuses ] && refuses=1
  env -i PATH="$fakes" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_CALLS="$work/calls" \
    FAKE_SUDO_REFUSES="$refuses" "$bash" "$installer" $arg >/dev/null 2>"$work/err"
  local status=$?
  [ -e "$fakes/sudo.off" ] && mv "$fakes/sudo.off" "$fakes/sudo"
  local calls err lines problems=()
  calls=$(paste -sd'|' "$work/calls")
  err=$(grep -v '^sudo: ' "$work/err")
  lines=$(grep -c '' <<<"$err")
  [ "$status" -eq "$want_status" ] || problems+=("status $status, expected $want_status")
  [ "$calls" = "$want_calls" ] || problems+=("calls [$calls], expected [$want_calls]")
  if [ -z "$want_err" ]; then
    [ -z "$err" ] || problems+=("unexpected message [$err]")
  elif [ "$lines" -ne 1 ] || ! grep -qE "$want_err" <<<"$err"; then
    problems+=("message [$err], expected one line matching [$want_err]")
  fi
  if [ ${#problems[@]} -eq 0 ]; then
    echo "PASS $name"
    passed=$((passed + 1))
  else
    (IFS=';' && echo "FAIL $name: ${problems[*]}")
    failed=$((failed + 1))
  fi
}

# apt waits for a lock another install holds rather than failing at once.
wait="-o DPkg::Lock::Timeout=600"
update="apt-get $wait update -qq"
install="apt-get $wait install -y -qq --no-install-recommends"
as_root="as root, run: apt-get update && apt-get install --no-install-recommends"
check "nothing missing asks apt for nothing" 1000 none "" "" 0 "" ""
check "root installs what is missing" 0 none "g++ qt6-base-dev" "" 0 \
  "uid 0: $update|uid 0: $install g++ qt6-base-dev" ""
check "a user with sudo installs through it" 1000 works "make" "" 0 \
  "uid 1000: sudo|uid 0: $update|uid 1000: sudo|uid 0: $install make" ""
check "a user without sudo is told what to run as root" 1000 none "make cmake" "" 1 "" \
  "sudo is not here; $as_root make cmake$"
check "a user sudo refuses is told the same" 1000 refuses "cmake" "" 1 "uid 1000: sudo" \
  "could not be installed; $as_root cmake$"
check "fuzz adds clang and its runtime" 0 none "clang libclang-rt-14-dev" fuzz 0 \
  "uid 0: $update|uid 0: $install clang libclang-rt-14-dev" ""
check "without fuzz clang is not asked for" 0 none "clang" "" 0 "" ""

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
