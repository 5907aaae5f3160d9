// Part of every program in a sanitized build: keeps the leak check to leaks that are ours.

extern "C" {

// What the graphics driver holds in its globals would look leaked once the driver is unloaded.
int dlclose(void*) {
    return 0;
}

const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
