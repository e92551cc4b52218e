// SPDX-FileCopyrightText: 2026 Kvornel maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end when the C++ runtime must end it (an exception that
// nothing catches where nothing may throw). The GNU runtime's own handler
// writes the exception's type, demangled, to the standard error, which a
// Windows program without a console does not have; linked in, its demangler
// alone is most of what the 32-bit executable has over the 64-bit one. The
// end the user sees is the same: the program stops.

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    std::abort();
}

} // namespace __gnu_cxx
