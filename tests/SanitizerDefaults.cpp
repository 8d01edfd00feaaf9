// Linked into every program that is built with the address sanitizer.

/// The sanitizer can misjudge the thread-local storage of a library that is loaded late, as the GL
/// driver is, and its leak check then crashes on it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// What these libraries keep for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libfontconfig\n";
}
