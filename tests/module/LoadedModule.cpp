/*
 * Opens the built module before each test, finds its QV_DisplayInit entry by name and makes a
 * display object with it, then undoes this in reverse order. The Windows and dlopen variants offer
 * the same three helpers, so SetUp and TearDown are shared.
 */
#include "LoadedModule.h"

#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace {

#if defined(_WIN32)
// The DLL lies next to the test program.
std::string ModulePath() {
    char program[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    std::string path(program, length);
    // Keeps the path up to and including the last separator. Without one, npos + 1 wraps to 0 and
    // the bare file name is left.
    return path.substr(0, path.find_last_of("\\/") + 1) + QV_MODULE_FILE;
}

void* OpenModule() { return LoadLibraryA(ModulePath().c_str()); }

QV_DisplayInitFunction FindInit(void* module) {
    FARPROC entry =
        GetProcAddress(static_cast<HMODULE>(module), "QV_DisplayInit");
    return reinterpret_cast<QV_DisplayInitFunction>(
        reinterpret_cast<void (*)()>(entry));
}

void CloseModule(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }
#else
// RTLD_NOW resolves every function at load time, so an unresolved symbol fails here and not in the
// middle of a test.
void* OpenModule() { return dlopen(QV_MODULE_FILE, RTLD_NOW | RTLD_LOCAL); }

QV_DisplayInitFunction FindInit(void* module) {
    return reinterpret_cast<QV_DisplayInitFunction>(
        dlsym(module, "QV_DisplayInit"));
}

void CloseModule(void* module) { dlclose(module); }
#endif

}  // namespace

void LoadedModuleTest::SetUp() {
    module = OpenModule();
    ASSERT_NE(module, nullptr) << "cannot load " << QV_MODULE_FILE;
    const QV_DisplayInitFunction init = FindInit(module);
    ASSERT_NE(init, nullptr) << "QV_DisplayInit not found";
    display = init();
    ASSERT_NE(display, nullptr);
}

void LoadedModuleTest::TearDown() {
    // The host deletes the display object through its virtual destructor.
    delete display;
    // Closing comes after the delete because the destructor's code lies in the module. TearDown
    // also runs when SetUp failed, so the module may be null.
    if (module != nullptr)
        CloseModule(module);
}
