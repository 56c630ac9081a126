// The minimum solar contributions (%) of the 2006 code's hot-water section,
// its table of the general case and its table of the Joule-effect case
// (electricity by Joule effect as backing energy), rows by the building's
// total hot-water demand in litres a day, columns zones I to V.
#include "hvac/systems/ContribucionSolar.h"

#include <iterator>

namespace hvac {

namespace {

const FilaContribucion kGeneral[] = {
    {50, {30, 30, 50, 60, 70}},    {5000, {30, 30, 55, 65, 70}},  {6000, {30, 35, 61, 70, 70}},
    {7000, {30, 45, 63, 70, 70}},  {8000, {30, 52, 65, 70, 70}},  {9000, {30, 55, 70, 70, 70}},
    {10000, {30, 65, 70, 70, 70}}, {12500, {30, 70, 70, 70, 70}}, {15000, {35, 70, 70, 70, 70}},
    {17500, {45, 70, 70, 70, 70}}, {20000, {52, 70, 70, 70, 70}},
};

const FilaContribucion kJoule[] = {
    {50, {50, 60, 70, 70, 70}},   {1000, {50, 63, 70, 70, 70}}, {2000, {50, 66, 70, 70, 70}},
    {3000, {51, 69, 70, 70, 70}}, {4000, {58, 70, 70, 70, 70}}, {5000, {62, 70, 70, 70, 70}},
    {6000, {70, 70, 70, 70, 70}},
};

template <std::size_t N>
int buscar(const FilaContribucion (&tabla)[N], int zona, double litros) {
  std::size_t fila = 0;
  for (std::size_t k = 1; k < N; ++k)
    if (litros >= tabla[k].desde) fila = k;
  return tabla[fila].porcentaje[zona - 1];
}

}  // namespace

std::optional<int> contribucionSolarMinima(CasoSolar caso, int zona, double litrosDia) {
  if (zona < 1 || zona > 5) return std::nullopt;
  return caso == CasoSolar::Joule ? buscar(kJoule, zona, litrosDia)
                                  : buscar(kGeneral, zona, litrosDia);
}

}  // namespace hvac
