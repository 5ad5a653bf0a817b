// What the leak checker of a sanitizing build passes over, in every test program. Linked into each of them as an object
// of its own: from the library, the linker would take it only along with something else that the program uses.

/// Fontconfig keeps its tables by offsets in place of pointers, which the leak checker cannot follow. Where a display
/// is set and no session bus answers, SDL's D-Bus library loses what it made of the failure to reach one.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
