load helpers

@test "a console on code page 437 shows the Cyrillic words and keeps its code page" {
  # Without a display, Wine has a console only when started on a terminal.
  exits 0 script -qec '"$LOADER" "$LAUNCH" console "$STR" >screen 2>&1' /dev/null </dev/null
  diff --strip-trailing-cr - screen <<'END'
code page 437
row 043C 0430 043C 0430
row 043C 044B 043B 0430
row 0440 0430 043C 0443
row 0441
row 043C 044B 043B 043E 043C
END
}

@test "no output handle, or a Windows pipe without a reader: status 0" {
  for kind in null-handle invalid-handle no-reader; do
    exits 0 "$LOADER" "$LAUNCH" "$kind" "$STR" >out
    [[ ! -s out ]]
  done
}

@test "short write, or a read-only handle: status 1" {
  for kind in small-pipe read-only; do
    exits 1 "$LOADER" "$LAUNCH" "$kind" "$STR"
  done
}
