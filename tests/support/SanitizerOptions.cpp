// Options the address checker reads before the tests start.
//
// A library loaded at run time keeps its thread-local variables in a block that the C library takes
// from malloc. To scan such blocks for pointers, the checker watches where each one lies; a block
// that happens to begin 16 bytes into a page is mistaken for an old C library's layout, and the
// checker reads its bounds from the allocator's own header in front of it. The leak check then
// scans from a nonsense address and crashes after a test has passed. The graphics driver's threads
// make such blocks in every drawn test. The blocks are still found through the C library's table of
// them, which lies in each thread's static storage, so leaks in them are still caught.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
#endif
