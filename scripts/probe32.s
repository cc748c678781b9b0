# A 32-bit Linux program that only exits with status 0. It is in assembly so
# that building and running it takes no 32-bit library.

  .globl _start
_start:
  mov $1, %eax  # The system call: exit.
  mov $0, %ebx  # Its status.
  int $0x80
