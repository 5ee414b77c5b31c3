// Built into the programs, so that they run clean under the sanitizers however they are started.
#ifdef __SANITIZE_ADDRESS__

/// What these libraries keep for the life of the process, through pointers that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

/// Following the dynamic thread storage of loaded libraries reads stale records at exit on this system's C library,
/// and the leak check then crashes now and then.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// The graphics driver stays loaded: once it is gone, all that its globals held reads as leaked by nobody.
extern "C" int dlclose(void*) { return 0; }

#endif
