# Starts Wine ahead of the tests, so that its messages and its background
# processes are not taken for the program's.

setup_suite() {
  export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
  export LC_ALL=C.UTF-8
  mkdir -p "$WINEPREFIX"
  # Bats waits for whatever holds its descriptors, 3 among them.
  {
    wineserver --persistent=60
    wineboot --init
  } &>"$WINEPREFIX.log" 3>&-
}

teardown_suite() {
  wineserver --kill
  wineserver --wait
}
