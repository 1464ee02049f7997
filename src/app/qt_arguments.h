#pragma once

#include <array>

// The program takes no command line. QApplication reads options such as -reverse,
// -qwindowtitle, -platform or -stylesheet from the arguments it is handed, so it is
// handed the program's name alone; Qt's environment variables still apply.
class QtArguments {
public:
    QtArguments(int argc, char *argv[])
        : m_argv{argc > 0 && argv[0] ? argv[0] : m_fallbackName.data(), nullptr} {}
    QtArguments(const QtArguments &) = delete;
    QtArguments &operator=(const QtArguments &) = delete;

    // QApplication keeps both, so this object must outlive it.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }

private:
    int m_argc = 1;
    std::array<char, 10> m_fallbackName{"coilmetra"};
    std::array<char *, 2> m_argv{};
};
