#include "engine/base/Memoria.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace motor {

void devolverMemoriaLibre() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

} // namespace motor
