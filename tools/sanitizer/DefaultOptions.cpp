// Linked into every program of a sanitized build, fuzzers too, so that each has this default
// however it is started; ASAN_OPTIONS still overrides it. GCC 12's sanitizer runtime misreads a
// dynamic TLS block that starts 16 bytes into a page under this glibc, takes gigabytes as the main
// thread's TLS, and LeakSanitizer's tracer crashes at exit as it scans them. Where the block lands
// follows the program's paths, so the fault came and went with the checkout's folder. Without the
// __tls_get_addr interception that range is left out, and leaks are still reported.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
