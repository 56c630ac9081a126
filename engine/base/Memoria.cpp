#include "engine/base/Memoria.h"

#include <atomic>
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
  // Shared by every run of the process: it only paces the giving back.
  constexpr std::size_t umbral = std::size_t(4) << 20;
  static std::atomic<std::size_t> pendientes{0};
  if (pendientes.fetch_add(bytes, std::memory_order_relaxed) + bytes < umbral) return;
  pendientes.store(0, std::memory_order_relaxed);
  devolverMemoriaLibre();
}

} // namespace motor
