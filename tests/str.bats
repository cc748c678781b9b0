# What holds for the program on both systems.

load helpers

@test "a file and a pipe get exactly the 41 bytes" {
  exits 0 "${str[@]}" >out
  cmp expected out
  set -o pipefail
  exits 0 "${str[@]}" | cmp expected -
}

@test "each line is one write" {
  tries_each_line_once 0
}

@test "arguments change nothing, and input is left unread" {
  echo 'some input' >in
  {
    exits 0 "${str[@]}" --help -v '' 'two words' >out
    cmp in -
  } <in
  cmp expected out
}

@test "closed output: status 0" {
  exits 0 sh -c 'exec "$@" >&-' sh "${str[@]}"
}

@test "pipe whose reader has gone: status 0" {
  mkfifo pipe
  # Opening the writing end blocks without a reader, so have one for that long.
  exec {reader}<>pipe {writer}>pipe
  exec {reader}<&-
  exits 0 "${str[@]}" >&"$writer"
}

@test "full disk: status 1" {
  exits 1 "${str[@]}" >/dev/full
}

@test "I/O error on one line: status 1, and the others still go out" {
  tries_each_line_once 1 --inject=write:error=EIO:when=2
  sed 2d expected | cmp - out
}

@test "no listener for one line: status 0, and the others are still tried" {
  tries_each_line_once 0 --inject=write:error=EPIPE:when=2
}
