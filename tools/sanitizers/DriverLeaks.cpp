// For builds with the leak checker. The graphics driver keeps a little memory for good, and is unloaded before the
// check at the end of the run, which leaves its leaks without a name. Kept loaded, they are named and passed over, as
// is what the system's message bus keeps in a real window.
#include <dlfcn.h>

#include <array>

namespace {

constexpr std::array kDriver{"libGLdispatch.so.0",
                             "libEGL_mesa.so.0",
                             "libGLX_mesa.so.0",
                             "libglapi.so.0",
                             "libLLVM-15.so.1",
                             "dri/swrast_dri.so",
                             "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"};

[[maybe_unused]] const bool kDriverKept = [] {
    for (const char* library : kDriver)
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    return true;
}();

}  // namespace

// The leak checker can misread the thread-local storage that the driver's libraries take when they are loaded, and
// crash as the program ends; it does without looking there.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libGLdispatch.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n"
           "leak:libLLVM-15.so\n"
           "leak:swrast_dri.so\n"
           "leak:libdbus-1.so\n";
}
