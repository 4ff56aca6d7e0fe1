// The AddressSanitizer settings that every program of a clang sanitizer build starts with; the
// ASAN_OPTIONS of a run add to them.
//
// clang links the sanitizer runtime into each program. Its allocator reads the clock when it
// first returns memory to the system, and libfaketime, which the tests preload, answers the first
// clock_gettime by looking the real one up with dlsym, which allocates: the program hangs before
// main. An allocator that keeps its memory never reads the clock.
// The name is the one the runtime looks for.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier,readability-identifier-naming)
    return "allocator_release_to_os_interval_ms=-1";
}
