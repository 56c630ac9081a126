#include "results/ResVentana.h"

#include <cstdlib>
#include <sstream>
#include <vector>

#include "results/FormulariosResultados.h"

ResVentana::ResVentana(const std::string& nombre) : Contenedor(nombre) { tipo = kTipo; }

void ResVentana::mostrar() {
  if (FormulariosResultados* f = formulariosResultados()) f->mostrar(*this);
}

namespace {

// Fields of a line by position: the hour is field 0, then the engine's
// fifteen values; the ninth value (the angle of incidence) is no column.
constexpr int kCampos = 16;
constexpr int kCampoSinColumna = 9;

bool leerFila(const std::string& linea, int hora, std::array<float, ResVentana::kColumnas>& fila) {
  std::istringstream s(linea);
  s.imbue(std::locale::classic());
  std::string campo;
  int columna = 0;
  for (int i = 0; i < kCampos; ++i) {
    if (!(s >> campo)) return false;
    char* fin = nullptr;
    const float v = std::strtof(campo.c_str(), &fin);
    if (fin == campo.c_str() || *fin != '\0') return false;
    if (i == 0 && v != static_cast<float>(hora)) return false;  // not the run hour looked for
    if (i == 0 || i == kCampoSinColumna) continue;
    fila[static_cast<std::size_t>(columna++)] = v;
  }
  return true;
}

}  // namespace

float ResVentana::leerFichero(std::istream& fichero, int diaInvierno, int diaVerano) {
  inviernoLeido = veranoLeido = false;
  std::string linea;
  if (!std::getline(fichero, linea)) return 0.0f;
  if (!linea.empty() && linea.back() == '\r') linea.pop_back();
  const std::string marca = " Area: ";
  const auto p = linea.rfind(marca);
  area = p == std::string::npos ? 0.0f : std::strtof(linea.c_str() + p + marca.size(), nullptr);

  std::vector<std::string> lineas;
  while (std::getline(fichero, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    lineas.push_back(linea);
  }
  const auto leerBloque = [&](int dia, Bloque& bloque) {
    if (dia < 0 || static_cast<std::size_t>(dia + 1) * kHoras > lineas.size()) return false;
    Bloque leido{};
    for (int h = 0; h < kHoras; ++h)
      if (!leerFila(lineas[static_cast<std::size_t>(dia * kHoras + h)], dia * kHoras + h, leido[h])) return false;
    bloque = leido;
    return true;
  };
  inviernoLeido = leerBloque(diaInvierno, invierno);
  veranoLeido = leerBloque(diaVerano, verano);
  return area;
}
