// Linked into every program of a sanitizer or fuzz build: leaks that are not ours,
// so that the build's tools and the tests run under LeakSanitizer with no
// settings exported by hand.
extern "C" const char* __lsan_default_suppressions() {
    // Font caches that fontconfig keeps for the life of the process.
    return "leak:libfontconfig\n";
}
