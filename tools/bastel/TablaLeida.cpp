#include "tools/bastel/TablaLeida.h"

#include <sstream>

#include "platform/Numeros.h"
#include "tools/bastel/FicheroRegistros.h"

namespace bastel {

namespace {

// The numbers of a line, read in the C locale.
std::vector<double> numeros(const std::string& linea, bool& bien) {
  std::vector<double> r;
  std::istringstream in(linea);
  std::string palabra;
  bien = true;
  while (in >> palabra) {
    double v = 0;
    if (!plataforma::convertirDoubleC(palabra, v)) bien = false;
    r.push_back(v);
  }
  return r;
}

}  // namespace

std::optional<TablaLeida> TablaLeida::leer(std::string_view texto, std::string& error) {
  std::vector<std::string> lineas;
  {
    std::string t(texto), l;
    std::istringstream in(t);
    while (std::getline(in, l)) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      lineas.push_back(l);
    }
  }
  bool bien = true;
  if (lineas.size() < 3 || recortar(lineas[0]) != "Nombre") {
    error = "no empieza por la cabecera de una tabla de elementos";
    return std::nullopt;
  }
  const auto cuenta = numeros(lineas[2], bien);
  if (!bien || cuenta.size() != 2 || cuenta[0] < 0 || cuenta[1] < 0) {
    error = "la línea 3 no da el número de elementos y de zonas";
    return std::nullopt;
  }
  const std::size_t nElementos = static_cast<std::size_t>(cuenta[0]);
  const std::size_t nZonas = static_cast<std::size_t>(cuenta[1]);
  if (lineas.size() < 3 + 2 * (nElementos + nZonas)) {
    error = "tiene menos filas de las que anuncia";
    return std::nullopt;
  }
  TablaLeida t;
  std::size_t i = 3;
  for (std::size_t k = 0; k < nElementos; ++k, i += 2) {
    const auto v = numeros(lineas[i + 1], bien);
    if (!bien || v.size() != 10) {
      error = "la fila del elemento " + recortar(lineas[i]) + " no tiene sus diez valores";
      return std::nullopt;
    }
    FilaElemento e;
    e.nombre = sinComillas(lineas[i]);
    e.area = static_cast<float>(v[0]);
    e.u = static_cast<float>(v[1]);
    e.p = static_cast<float>(v[2]);
    e.f = static_cast<float>(v[3]);
    e.fv = static_cast<float>(v[4]);
    e.angNorte = static_cast<float>(v[5]);
    e.tilt = static_cast<float>(v[6]);
    e.tipo = static_cast<int>(v[7]);
    e.codigo0 = static_cast<int>(v[8]);
    e.codigo1 = static_cast<int>(v[9]);
    t.elementos.push_back(std::move(e));
  }
  for (std::size_t k = 0; k < nZonas; ++k, i += 2) {
    const auto v = numeros(lineas[i + 1], bien);
    if (!bien || v.size() != 4) {
      error = "la fila de la zona " + recortar(lineas[i]) + " no tiene sus cuatro valores";
      return std::nullopt;
    }
    FilaZona z;
    z.nombre = sinComillas(lineas[i]);
    z.codigo = static_cast<int>(v[0]);
    z.habitable = v[1] != 0;
    z.area = static_cast<float>(v[2]);
    z.ganancia = static_cast<float>(v[3]);
    t.zonas.push_back(std::move(z));
  }
  return t;
}

}  // namespace bastel
