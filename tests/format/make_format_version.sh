#!/usr/bin/env bash
# `make format` with a clang-format of another major version first on PATH: it exits non-zero, names
# both versions and leaves every file as it was. The same fake as version 14 is let through and
# changes the files, so the first run would have shown a change had the refusal let it by.
# Usage: tests/format/make_format_version.sh SOURCE_DIR
set -euo pipefail
src=${1:?usage: make_format_version.sh SOURCE_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tree of its own (the Makefile, the check it asks, two C++ files, under git): the suite's source
# is never handed to a fake.
tree=$work/tree
mkdir -p "$tree/scripts" "$tree/src" "$work/bin"
cp "$src/Makefile" "$tree/"
cp "$src/scripts/require-clang-format" "$tree/scripts/"
printf 'int  f( ) ;\n' >"$tree/src/one.h"
printf 'int f( ) { return 1 ; }\n' >"$tree/src/one.cpp"
git -C "$tree" init -q
git -C "$tree" add -A

# The fake: --version names FAKE_MAJOR; otherwise it appends a line to every file it is given.
cat >"$work/bin/clang-format" <<'EOF'
#!/usr/bin/env bash
if [ "$1" = --version ]; then echo "Debian clang-format version $FAKE_MAJOR.0.1"; exit 0; fi
for f in "$@"; do [ "$f" = -i ] || echo '// formatted' >>"$f"; done
EOF
chmod +x "$work/bin/clang-format"

format() {  # make format in the tree with the fake of major $1 first on PATH; sets $out and $status
  status=0
  out=$(cd "$tree" && env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL PATH="$work/bin:$PATH" FAKE_MAJOR="$1" \
    make format 2>&1) || status=$?
}
fail() {
  echo "make_format_version: $1" >&2
  echo "$out" >&2
  exit 1
}
# Every file as it was added: none changed, none new.
unchanged() { git -C "$tree" diff --quiet && [ -z "$(git -C "$tree" ls-files --others)" ]; }

format 18
[ "$status" -ne 0 ] || fail "make format with clang-format 18 exited 0"
grep -q 'clang-format 14 is expected, found 18 ' <<<"$out" || fail "the refusal does not name 14 and 18"
unchanged || fail "make format with clang-format 18 changed files: $(git -C "$tree" status --short)"

format 14
[ "$status" -eq 0 ] || fail "make format with clang-format 14 exited $status"
unchanged && fail "the fake changed no file with version 14: the check above proves nothing"
echo "make_format_version: clang-format 18 refused, naming 14 and 18, every file as it was; 14 formats"
