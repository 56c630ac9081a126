#pragma once
// The standard library of use profiles (schedules and operating
// conditions, "COF.LIB" or "CONDCL.LIB" of the library folder) read into
// the standard lists.
#include <cstddef>
#include <string>

namespace condiciones {

// The largest library taken: the shipped ones are some tens of kilobytes.
constexpr unsigned long long kMayorLibreria = 64ull << 20;
// The most unknown kinds and keys a message lists.
constexpr std::size_t kMayorLista = 20;

// Reads the library at `ruta` afresh into the standard schedule and
// condition lists.  Empty when it was read whole; otherwise the message to
// show: the file is missing, no regular file or too large (nothing read),
// no text or cut short (nothing read), or some records or values could not
// be taken, or records of a kind it does not hold and keys their kind does
// not have were passed over (the rest read; each with its line).
std::string leerLibreriaEstandar(const std::string& ruta);

}  // namespace condiciones
