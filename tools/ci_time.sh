#!/usr/bin/env bash
# Times CI's run as a new two-core machine sees it: `.ci/run` on a fresh clone, pinned to two cores,
# with the compiler cache off. Prints how long the fuzz targets, the sanitize build and the tests
# took, the whole run, and the slowest build steps.
#
#   tools/ci_time.sh [--cores LIST] [--ref REF] [--dir DIR]
#
#   --cores LIST  the cores to pin the run to, as taskset reads them (default: the last two)
#   --ref REF     the commit to clone (default: HEAD; uncommitted changes are not in the clone)
#   --dir DIR     the scratch folder for the clone, removed first (default: a new folder in /tmp)
#
# The whole log of the run is kept as ci-run.log in the scratch folder.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)

last=$(($(getconf _NPROCESSORS_ONLN) - 1))
cores="$((last - 1)),$last"
ref=HEAD
dir=""
while (($#)); do
    case "$1" in
        --cores) cores=$2; shift 2 ;;
        --ref) ref=$2; shift 2 ;;
        --dir) dir=$2; shift 2 ;;
        *) echo "usage: $0 [--cores LIST] [--ref REF] [--dir DIR]" >&2; exit 2 ;;
    esac
done

commit=$(git -C "$repository" rev-parse --verify "$ref^{commit}")
if [ -z "$dir" ]; then
    dir=$(mktemp -d /tmp/kestrivalon-ci-time.XXXXXX)
fi
rm -rf "$dir"
git clone --quiet --no-checkout "$repository" "$dir"
git -C "$dir" checkout --quiet --detach "$commit"
echo "ci_time: .ci/run of $(git -C "$dir" log -1 --format='%h %s' | cut -c1-80)"
echo "ci_time: in $dir, on cores $cores, compiler cache off"

# Every line of the run, stamped with the second it appeared; make echoes the commands that mark
# where each phase starts.
log="$dir/ci-run.log"
status=0
(
    cd "$dir"
    CCACHE_DISABLE=1 taskset -c "$cores" ./.ci/run 2>&1
) | while IFS= read -r line; do printf '%(%s)T %s\n' -1 "$line"; done >"$log" || status=$?

# A phase that never started (the run stopped before it) has no stamp.
first_stamp() { grep -m1 -E "$1" "$log" | cut -d' ' -f1 || true; }
start=$(head -n 1 "$log" | cut -d' ' -f1)
end=$(tail -n 1 "$log" | cut -d' ' -f1)
fuzz=$(first_stamp ' Building the fuzz targets| clang\+\+ not installed')
build=$(first_stamp ' cmake -S \. -B build-sanitize')
tests=$(first_stamp 'ctest --output-on-failure')

minutes() { awk -v s="$1" 'BEGIN { printf "%d min %02d s", s / 60, s % 60 }'; }
echo
[ -n "$fuzz" ] && [ -n "$build" ] && echo "fuzz targets:    $(minutes $((build - fuzz)))"
if [ -n "$build" ] && [ -n "$tests" ]; then
    echo "sanitize build:  $(minutes $((tests - build)))"
elif [ -n "$build" ]; then
    echo "sanitize build:  $(minutes $((end - build))), stopped before the tests"
fi
[ -n "$tests" ] && echo "tests:           $(minutes $((end - tests)))"
echo "whole .ci/run:   $(minutes $((end - start)))"
grep -E 'tests passed|tests failed' "$log" | tail -n 1 | cut -d' ' -f2- || true

# The build's own account: all steps' time summed (the work two cores share) and the slowest ones.
ninja_log="$dir/build-sanitize/.ninja_log"
if [ -f "$ninja_log" ]; then
    # A step with several outputs has a line for each, all with the step's command hash.
    steps=$(awk -F'\t' 'NR > 1 && !seen[$3]++' "$ninja_log")
    awk -F'\t' '{ sum += $2 - $1 } END { printf "build steps:     %d, %.0f s of work in all\n", NR, sum / 1000 }' <<<"$steps"
    echo "slowest steps:"
    awk -F'\t' '{ printf "%8.1f s  %s\n", ($2 - $1) / 1000, $4 }' <<<"$steps" | sort -rn | head -n 8
fi
exit "$status"
