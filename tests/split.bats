# Usage: splits TEXT SEPARATOR PIECES, each piece written as OFFSET[PIECE].
splits() {
  run timeout 10 "$LOADER" "$SHOW_SPLIT" "$1" "$2"
  [[ $status == 0 && $output == "$3" ]]
}

@test "split gives every piece, as a view into the text" {
  splits 'ab c de'  ' '   '0[ab]3[c]5[de]'
  splits ' a  b '   ' '   '0[]1[a]3[]4[b]6[]'
  splits 'abc'      ' '   '0[abc]'
  splits ''         ' '   '0[]'
  splits 'a, b,c'   ', '  '0[a]3[b,c]'
  splits 'aaaaa'    'aa'  '0[]2[]4[a]'
  splits 'abc'      ''    '0[abc]'
}
