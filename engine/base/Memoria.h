#pragma once
// The heap keeps the pages of freed blocks for later allocations; where a
// run lets go of a large part of its data and then allocates blocks of other
// sizes, those pages would stay with the process.

#include <cstddef>
#include <vector>

namespace motor {

// Gives the whole free pages of the heap back to the system.
void devolverMemoriaLibre();

// Notes `bytes` more let go, and gives the free pages back once those let
// go since the last time reach a few megabytes: each giving back walks the
// whole heap, so that doing it for every small release would grow with the
// square of what a run holds.
void devolverMemoriaLibre(std::size_t bytes);

// Empties a series, letting go of its room; returns the bytes it held.
template <class T>
std::size_t soltarSerie(std::vector<T>& serie) {
  const std::size_t bytes = serie.capacity() * sizeof(T);
  std::vector<T>().swap(serie);
  return bytes;
}

// Makes a series at least n values long, the new ones zeros (a series let
// go, or not made yet, reads as zeros).
inline void crecerConCeros(std::vector<float>& serie, int n) {
  if (static_cast<int>(serie.size()) >= n) return;
  // A series not made yet is made whole at once (its zeros written as one
  // block, where growing one fills them value by value).
  if (serie.empty()) std::vector<float>(static_cast<std::size_t>(n), 0.0f).swap(serie);
  else serie.resize(static_cast<std::size_t>(n), 0.0f);
}

} // namespace motor
