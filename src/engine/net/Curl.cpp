/*
 * Opens libcurl at run time and looks its functions up by name, raising the loader's own message
 * when either fails.
 */
#include "engine/net/Curl.h"

#include <stdexcept>

#include <dlfcn.h>

namespace tuskwatch {

namespace {

void* Required(void* loaded) {
    if (!loaded) throw std::runtime_error(dlerror());
    return loaded;
}

}  // namespace

const Curl& Curl::Library() {
    // If the constructor throws, the static stays unmade and the next call tries again.
    static const Curl library;
    return library;
}

// The handle is declared before the function pointers, whose initialisers already need it in Find.
Curl::Curl() : _library(Required(dlopen("libcurl.so.4", RTLD_NOW))) {}

void* Curl::Find(const char* name) const {
    return Required(dlsym(_library, name));
}

}  // namespace tuskwatch
