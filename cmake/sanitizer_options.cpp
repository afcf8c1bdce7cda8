// The address sanitizer's defaults for every program of a sanitized build.
//
// intercept_tls_get_addr=0: the runtime of GCC 12 guesses the size of a library's thread-local block from the
// 16 bytes before it whenever the block starts 16 bytes into a page. A block that the sanitizer's own
// allocator handed out there has an allocator header in that place, so the guess is a wild range, and the
// leak checker's scan of it at exit dies of a segmentation fault after every test passed. Without the
// interception such blocks are still found: they are heap blocks, reachable from the thread's vector of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
