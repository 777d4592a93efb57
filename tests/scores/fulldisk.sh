#!/usr/bin/env bash
# The best scores on a disk that is full, that has room for the lock but not
# for the table, or that is read-only: the save fails with the reason in the
# player's words, and the old file stays byte for byte as it was. The disk is
# a small tmpfs in a mount namespace of the test's own, which nothing else
# sees and which ends with the test. (Inside it the test is root, over its
# own mounts only; as root no permission stops a write, so only a full or
# read-only disk can.)
#
# Root makes the namespace itself; an ordinary account makes it inside a
# user namespace of its own, where the kernel allows those (Debian's does).
# Where neither can, the test says why and ends with 77, which CTest reports
# as skipped.
#
#   fulldisk.sh RECORDER GAME WORK_FOLDER
set -euo pipefail

recorder=$1
game=$2
work=$3

if [ "${ZEMBLIKI_OWN_MOUNTS:-}" != 1 ]; then
    mkdir -p "$work/disk"
    refusals=()
    for way in "--mount" "--user --map-root-user --mount"; do
        read -ra options <<<"$way --propagation private"
        # Whether a tmpfs can be mounted that way, in a namespace that ends at once.
        if said=$(unshare "${options[@]}" mount -t tmpfs -o size=64k zembliki-probe "$work/disk" 2>&1); then
            exec unshare "${options[@]}" env ZEMBLIKI_OWN_MOUNTS=1 bash "$0" "$@"
        fi
        refusals+=("unshare $way: ${said//$'\n'/ }")
    done
    echo "SKIPPED: no mount namespace of the test's own for a small disk:" >&2
    printf '  %s\n' "${refusals[@]}" >&2
    exit 77
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

disk=$work/disk
mkdir -p "$disk"
mount -t tmpfs -o size=256k,mode=0755 zembliki-test "$disk"
export XDG_DATA_HOME=$disk/share
file=$XDG_DATA_HOME/zembliki/scores.txt
"$recorder" "$file" 1:100 1:200 2:50 || fail "no table to begin with"
cp "$file" "$work/before"

# expect_refused CASE REASON: one more result cannot be saved, for that reason.
expect_refused() {
    local status=0
    "$recorder" "$file" 1:300 2>"$work/said" || status=$?
    [ "$status" -eq 1 ] || fail "$1: the recorder ended with $status: $(cat "$work/said")"
    grep -qF "Nie udało się zapisać wyniku: $2. Gra zachowa wynik do zamknięcia i spróbuje zapisać go ponownie." "$work/said" ||
        fail "$1: it said: $(cat "$work/said")"
    cmp "$work/before" "$file" || fail "$1: the old file changed"
    local others
    others=$(ls -A "$(dirname "$file")" | grep -vxE 'scores\.txt(\.lock)?' || true)
    [ -z "$others" ] || fail "$1: left behind: $others"
    echo "$1: refused ($2), the old file unchanged"
}

# Full: not even the lock finds room.
filler=$disk/filler
mkdir -p "$filler"
for i in {1..1000}; do
    dd if=/dev/zero of="$filler/$i" bs=4096 count=1 status=none 2>/dev/null || { rm -f "$filler/$i"; break; }
done
expect_refused "disk full" "brak miejsca na dysku"

# Full, and the lock's file not made yet.
rm -f "$(dirname "$file")/scores.txt.lock"
expect_refused "disk full, no lock yet" "brak miejsca na dysku"

# A result that could not be saved goes with the next one the same copy
# saves, once there is room: the copy records one, which fails, then, told
# to, another.
# What the case before said is gone first: the copy's own message, not that
# one, is what the wait below is for. The copy reads the go-ahead from a pipe
# the test alone holds open for writing, so that it goes, and ends, with it.
rm -f "$work/go" "$work/said"
mkfifo "$work/go"
exec 3<>"$work/go"
status=0
"$recorder" "$file" 1:300 wait 1:10 <"$work/go" 2>"$work/said" 3>&- &
recorder_pid=$!
for _ in {1..100}; do [ -s "$work/said" ] && break; sleep 0.1; done
grep -qF "brak miejsca na dysku" "$work/said" || fail "the first result did not fail: $(cat "$work/said")"
rm -rf "$filler"
echo >&3
wait "$recorder_pid" || status=$?
exec 3>&-
[ "$status" -eq 1 ] || fail "the recorder ended with $status after a failed and a saved result"
for points in 300 200 100 10; do
    grep -qP "^\d+\tintermediate\t$points\t" "$file" || fail "$points is not in the file after the second save: $(cat "$file")"
done
echo "a failed result, saved with the next: $(grep -c intermediate "$file") results of the level in the file"
"$recorder" "$file" 2:1001 2:1002 2:1003 2:1004 2:1005 2:1006 2:1007 2:1008 2:1009 2:1010 ||
    fail "the expert level could not be filled"
cp "$file" "$work/before"

# Read-only: the mount, which a user namespace may make read-only where it
# may not remount the whole file system; writing fails all the same (EROFS).
mount -o remount,bind,ro "$disk"
expect_refused "read-only disk" "dysk jest tylko do odczytu"

# Read-only where the game's folder is still to be made: the cause named is
# the one mkdir gave, not what a look at the missing folder says after it.
status=0
"$recorder" "$disk/unmade/zembliki/scores.txt" 1:300 2>"$work/said" || status=$?
[ "$status" -eq 1 ] || fail "no folder, read-only disk: the recorder ended with $status: $(cat "$work/said")"
grep -qF "Nie udało się zapisać wyniku: dysk jest tylko do odczytu." "$work/said" ||
    fail "no folder, read-only disk: it said: $(cat "$work/said")"
[ ! -e "$disk/unmade" ] || fail "no folder, read-only disk: a folder was made"
echo "read-only disk, the game's folder still to be made: refused (dysk jest tylko do odczytu)"

# A result that would not make a full level needs no disk that can be
# written: it is no loss, and nothing is said.
"$recorder" "$file" 2:5 2>"$work/said" || fail "a result out of the table failed: $(cat "$work/said")"
[ ! -s "$work/said" ] || fail "a result out of the table was told: $(cat "$work/said")"
cmp "$work/before" "$file" || fail "a result out of the table changed the file"
echo "read-only disk: a result out of a full table, no loss and nothing said"

# The old table is still there to read, from the game itself.
env -u DISPLAY -u WAYLAND_DISPLAY "$game" --scores >"$work/scores" || fail "--scores failed"
grep -qE '^ +1 +300 +recorder' "$work/scores" || fail "--scores shows: $(cat "$work/scores")"
echo "PASS"
