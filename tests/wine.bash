# Starts Wine ahead of the tests, so that its messages and its background
# processes are not taken for the program's.

# The one on the PATH comes with `wine`, which a 64-bit-only host doesn't get.
wineserver=/usr/lib/wine/wineserver

setup_suite() {
  export WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
  export LC_ALL=C.UTF-8
  mkdir -p "$WINEPREFIX"
  # Bats waits for whatever holds its descriptors, 3 among them.
  {
    "$wineserver" --persistent=60
    "$LOADER" wineboot --init
  } &>"$WINEPREFIX.log" 3>&-
}

teardown_suite() {
  "$wineserver" --kill
  "$wineserver" --wait
}
