#pragma once

// Included once by each program's main file. The font libraries keep caches until the process ends,
// in a form that the leak checker cannot see through.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libpango\nleak:librsvg\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
