// The sanitizers' defaults for every program of a sanitized build. The runtime asks for them once, as it
// starts, and finds only a program's own definitions: it is loaded before any of our shared libraries, and
// its weak defaults would take the place of theirs.

#ifdef __SANITIZE_ADDRESS__
// intercept_tls_get_addr=0: the runtime of GCC 12 guesses the size of a library's thread-local block from the
// 16 bytes before it whenever the block starts 16 bytes into a page. A block that the sanitizer's own
// allocator handed out there has an allocator header in that place, so the guess is a wild range, and the
// leak checker's scan of it at exit dies of a segmentation fault after every test passed. Without the
// interception such blocks are still found: they are heap blocks, reachable from the thread's vector of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Leaks that the leak checker reports inside system libraries.
extern "C" const char* __lsan_default_suppressions() {
  // SDL keeps each thread's last error in storage that it frees only for the threads it started itself: a
  // picture that fails to decode on a worker leaves one such buffer, once for each thread of the pool.
  return "leak:libSDL2\n"
         // libdbus, through which SDL reaches the desktop's session bus: a window's program leaves one block
         // of its bookkeeping at exit.
         "leak:libdbus-1.so\n";
}
// A program whose output is read stays as quiet as it is built without the checker.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

#ifdef __SANITIZE_THREAD__
// Races that the thread sanitizer reports inside system libraries: built without it, they order their threads
// in ways that it cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "race:*_dri.so\n"           // Mesa's renderer, whose fences are signalled through plain reads.
         "race:libpulse*.so\n"       // PulseAudio, which OpenAL loads even for its loopback device.
         "race:libcpp-httplib.so\n"  // Between the workers of the loopback servers of tests.
         // glibc's time zone, which it reloads for every date that libzip converts while opening an archive,
         // always under its own tzset lock: a lock of libc's insides, which the sanitizer does not see.
         "race:tzset_internal\n"
         // SDL, whose description of each pixel format is one for all surfaces of that format, made, shared
         // and freed under a spin lock of SDL's own: what SDL allocates and frees is not taken for a write
         // of the thread that asked for it.
         "called_from_lib:libSDL2-2.0.so.0\n";
}
#endif
