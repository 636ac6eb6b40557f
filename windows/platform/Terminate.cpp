// SPDX-License-Identifier: MIT
// What ends the program if an exception escapes: a plain abort. The C++
// runtime's own handler prints the exception's demangled type on stderr, which
// a windowed program has not, and brings the whole demangler into the file (a
// fifth of it). Linked statically, this definition takes its place.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler()
{
    std::abort();
}

}  // namespace __gnu_cxx
