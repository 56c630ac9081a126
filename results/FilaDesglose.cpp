#include "results/FilaDesglose.h"

#include <algorithm>
#include <array>

#include "results/LectorResultados.h"

bool FilaDesglose::leer(LectorResultados& lector) {
  std::vector<std::string> campos;
  if (!lector.leerCampos(campos, 7)) return false;
  if (campos.size() != 7) return lector.fallar();
  std::array<float*, 6> valores{&calGanancias, &calPerdidas, &calNeto, &refGanancias, &refPerdidas, &refNeto};
  for (std::size_t i = 0; i < valores.size(); ++i)
    if (!LectorResultados::aReal(campos[i + 1], *valores[i])) return lector.fallar();
  nombre = campos[0];
  return true;
}

bool DesgloseEspacio::leer(LectorResultados& lector) {
  std::array<float, 1> superficie{};
  if (!lector.leerReales(superficie)) return false;
  area = superficie[0];
  if (!lector.saltarTituloQueEmpieza("Concepto")) return false;
  conceptos.assign(9, FilaDesglose());
  for (FilaDesglose& fila : conceptos)
    if (!fila.leer(lector)) return false;
  if (conceptos.back().nombre != "TOTAL") return lector.fallar();
  int n = 0;
  if (!lector.saltarVacia() || !lector.saltarTitulo("Numero de Componentes") || !lector.leerCuenta(n) ||
      !lector.saltarTituloQueEmpieza("Componente"))
    return false;
  componentes.clear();
  for (int i = 0; i < n; ++i) {
    FilaDesglose fila;
    if (!fila.leer(lector)) return false;
    componentes.push_back(std::move(fila));
  }
  return lector.saltarVacia();
}

bool leerDesglose(LectorResultados& lector, float& area, std::array<FilaDesglose, 9>& conceptos,
                  std::vector<FilaDesglose>& componentes) {
  DesgloseEspacio bloque;
  if (!bloque.leer(lector)) return false;
  area = bloque.area;
  std::copy(bloque.conceptos.begin(), bloque.conceptos.end(), conceptos.begin());
  componentes = std::move(bloque.componentes);
  return true;
}
