# Reads the 32-bit str.exe without running it, so any host can do this.

load helpers

@test "a 32-bit console program that needs only the system's DLLs" {
  "$OBJDUMP" --private-headers "$STR" >headers
  grep 'file format pei-i386' headers
  grep '^Subsystem.*Windows CUI' headers
  diff <(printf '%s\n' KERNEL32.dll msvcrt.dll) <(sed -n 's/.*DLL Name: //p' headers)
}
