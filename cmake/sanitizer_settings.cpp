// Linked into every program of the sanitize preset, so that none needs environment variables to run cleanly.

extern "C" {

// This runtime guesses the bounds of a loaded library's thread-local block from its address. Now and then it guesses
// wrong, and the leak check at exit crashes; so it is not told of those blocks. A test may preload a library of its
// own, which then comes before the runtime: that is allowed.
const char* __asan_default_options() {
  return "detect_stack_use_after_return=1:intercept_tls_get_addr=0:verify_asan_link_order=0";
}

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

// Both keep caches for the life of the process.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

// Once a graphics driver is unloaded, what its globals still hold looks leaked. So nothing is unloaded.
int dlclose(void*) { return 0; }
}
