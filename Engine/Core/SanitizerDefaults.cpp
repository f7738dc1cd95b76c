// Compiled in, so that a sanitized program behaves the same whether ctest or a developer starts it.
#if defined(__SANITIZE_ADDRESS__) || defined(BRISK_FUZZING)

extern "C" {

/// Software rendering frees whole frames; under the default quarantine they add up to gigabytes.
const char* __asan_default_options() { return "quarantine_size_mb=8"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Both keep caches for the life of the process behind pointers that the leak checker cannot follow.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

/// Drivers stay loaded: the globals of an unloaded one would be reported as leaks without a name.
int dlclose(void* /*library*/) { return 0; }
}

#endif

#if defined(__SANITIZE_THREAD__)

extern "C" {

/// GLib and librsvg, whose Rust runtime locks its shared tables, take their locks with futexes of their own, which the
/// sanitizer cannot see: memory that they hand from one thread to another would look like a race. Each thread that
/// rasterises a picture has objects of its own.
const char* __tsan_default_suppressions() { return "called_from_lib:libglib-2.0.so\ncalled_from_lib:librsvg-2.so\n"; }
}

#endif
