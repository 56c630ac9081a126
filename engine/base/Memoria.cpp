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

void devolverMemoriaLibre(std::size_t bytes) {
  constexpr std::size_t umbral = std::size_t(4) << 20;
  static std::size_t pendientes = 0;
  pendientes += bytes;
  if (pendientes < umbral) return;
  pendientes = 0;
  devolverMemoriaLibre();
}

} // namespace motor
