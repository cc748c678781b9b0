load helpers

@test "short or interrupted write: status 1, and no second try" {
  for fault in retval=3 retval=0 error=EINTR error=EAGAIN; do
    tries_each_line_once 1 --inject="write:$fault:when=2"
  done
}

@test "size limit between lines or inside the last: status 1, not a signal" {
  for limit in 18 40; do
    exits 1 prlimit --fsize="$limit" "${str[@]}" >out
    head -c "$limit" expected | cmp - out
  done
}

@test "output that is open, but read-only: status 1" {
  exits 1 "${str[@]}" 1</dev/null
}
