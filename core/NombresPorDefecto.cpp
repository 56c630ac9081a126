#include "core/NombresPorDefecto.h"

#include "platform/Numeros.h"

#include <array>

namespace {

enum class Sufijo { Ninguno, DosCifras, TresCifras, Decimal };

constexpr int kTipos = 93;  // codes 0 to 92

constexpr std::array<Sufijo, kTipos> tablaSufijos() {
  std::array<Sufijo, kTipos> t{};
  for (auto& s : t) s = Sufijo::Ninguno;
  for (int c : {1, 2, 4, 33, 37}) t[c] = Sufijo::DosCifras;
  for (int c : {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17, 27, 28, 29, 30, 31, 32, 34, 35, 36, 38,
                41, 63, 64})
    t[c] = Sufijo::TresCifras;
  for (int c = 65; c <= 92; ++c)
    if (c != 66) t[c] = Sufijo::Decimal;
  return t;
}

constexpr std::array<Sufijo, kTipos> sufijos = tablaSufijos();

std::array<std::uint32_t, kTipos> contadores{};
std::uint32_t contadorEspecial = 0;

// The building shade numbers on the fixed shade's counter.
int indiceContador(std::uint8_t tipo) { return tipo == 64 ? 7 : tipo; }

}  // namespace

bool NombresPorDefecto::tieneContador(std::uint8_t tipo) {
  return tipo < kTipos && sufijos[tipo] != Sufijo::Ninguno;
}

std::string NombresPorDefecto::siguiente(const std::string& base, std::uint8_t tipo) {
  if (!tieneContador(tipo)) return {};
  const std::uint32_t n = ++contadores[indiceContador(tipo)];
  switch (sufijos[tipo]) {
    case Sufijo::DosCifras: return base + plataforma::formatoC("%02u", n);
    case Sufijo::TresCifras: return base + plataforma::formatoC("%03u", n);
    default: return base + plataforma::formatoC("%u", n);
  }
}

std::uint32_t NombresPorDefecto::siguienteEspecial() { return ++contadorEspecial; }

void NombresPorDefecto::reiniciar() {
  contadores.fill(0);
  contadorEspecial = 0;
}
