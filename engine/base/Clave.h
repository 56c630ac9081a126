#pragma once
// Keys of computations kept by their inputs: the byte image of every value a
// computation reads, appended in the order the caller names them, so that two
// computations of one key read the same bits.  A run of values goes with its
// count, so that the values of two keys never run into one another.  Only
// plain numbers go in (a structure's padding has no fixed bytes).
#include <cstddef>
#include <string>
#include <type_traits>

namespace motor {

inline void anadirBytes(std::string& clave, const void* datos, std::size_t bytes) {
  if (bytes > 0) clave.append(static_cast<const char*>(datos), bytes);
}

template <typename T>
void anadirValor(std::string& clave, T valor) {
  static_assert(std::is_arithmetic_v<T>);
  anadirBytes(clave, &valor, sizeof valor);
}

template <typename T>
void anadirValores(std::string& clave, const T* datos, std::size_t cuantos) {
  static_assert(std::is_arithmetic_v<T>);
  anadirValor(clave, cuantos);
  anadirBytes(clave, datos, cuantos * sizeof(T));
}

} // namespace motor
