// Builds the packed scenes and assets into the program. The assembler copies the file in an instant,
// where compiling it as an array would take many seconds.
asm(".section .rodata\n"
    ".global vellocartaResourcePack\n"
    ".balign 16\n"
    "vellocartaResourcePack:\n"
    ".incbin \"" RESOURCE_PACK "\"\n"
    ".previous\n");
