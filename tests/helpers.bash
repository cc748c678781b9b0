# In bytes, so that a look-alike letter in the program is not copied here.
expected_lines=(
  '\xd0\xbc\xd0\xb0\xd0\xbc\xd0\xb0\x0a'
  '\xd0\xbc\xd1\x8b\xd0\xbb\xd0\xb0\x0a'
  '\xd1\x80\xd0\xb0\xd0\xbc\xd1\x83\x0a'
  '\xd1\x81\x0a'
  '\xd0\xbc\xd1\x8b\xd0\xbb\xd0\xbe\xd0\xbc\x0a'
)

# The command that runs the program: LOADER is Wine, or `env` for native code.
str=("$LOADER" "$STR")

setup() {
  cd "$BATS_TEST_TMPDIR" || return
  printf %b "${expected_lines[@]}" >expected
}

# Usage: exits STATUS COMMAND...
# The command must end with STATUS and leave standard error empty.
exits() {
  local status=0
  # An inherited "ignore" would hide a death by one of these signals.
  env --default-signal=PIPE,XFSZ "${@:2}" 2>stderr || status=$?
  if [[ $status != "$1" || -s stderr ]]; then
    echo "${*:2}: status $status, expected $1; standard error: $(<stderr)" >&2
    return 1
  fi
}

# Usage: tries_each_line_once STATUS [STRACE_OPTION...]
# Runs the program into the file `out`, which must see one write for each line.
tries_each_line_once() {
  exits "$1" strace --follow-forks --quiet=all --strings-in-hex=all \
    --output=trace --trace=write --signal=none --trace-path=out "${@:2}" \
    "${str[@]}" >out
  diff <(printf '%s\n' "${expected_lines[@]}") <(cut -d '"' -f 2 trace)
}
