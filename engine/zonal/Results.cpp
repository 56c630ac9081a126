#include "engine/zonal/Results.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/base/ParadaMotor.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Mesh.h"

namespace motor {

namespace {

const char* const kSeparador = "========================================";

std::string formato(const char* f, double a) {
  char b[64];
  std::snprintf(b, sizeof b, f, a);
  return b;
}
std::string formatoEntero(const char* f, int a) {
  char b[64];
  std::snprintf(b, sizeof b, f, a);
  return b;
}

} // namespace

void Results::ponCarpeta(const std::string& carpeta) {
  carpeta_ = carpeta;
  if (carpeta_.empty()) return;
  std::error_code e;
  std::filesystem::create_directories(carpeta_, e);
  if (!std::filesystem::is_directory(carpeta_)) parar(3, "No se puede crear la carpeta " + carpeta_);
}

std::string Results::nombrePaso(const char* tipo) const {
  char b[48];
  std::snprintf(b, sizeof b, "%03d_%s.dat", zona, tipo);
  return b;
}

void Results::ponCeldas(const std::vector<Cell*>& c) {
  celdas = c;
  n = c.empty() ? 0 : static_cast<int>(c.size()) - 1;
}

void Results::ponMalla(bool conChorro, int P_, int J_, int C_, int X_, int Y_, float largo, float altura) {
  chorro = conChorro;
  P = P_;
  J = J_;
  C = C_;
  X = X_;
  Y = Y_;
  largoX = largo;
  alto = altura;
}

std::string Results::portada() {
  return "\n\n"
         "*************************************\n"
         "*                                   *\n"
         "*          ZONAL MODEL V.1          *\n"
         "*                                   *\n"
         "*    Brezalt, 1999-2000, Ravix      *\n"
         "*                                   *\n"
         "*************************************\n\n\n\n";
}

std::string Results::lineaReloj(int hora, int minuto) {
  char b[48];
  std::snprintf(b, sizeof b, "%02d:%02d\n\n", hora, minuto);
  return b;
}

void Results::escribir(const std::string& nombre, const std::string& texto) const {
  if (!activa()) return;
  const std::string ruta = (std::filesystem::path(carpeta_) / nombre).string();
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  if (!f) parar(3, "No se puede escribir el fichero " + ruta);
  const bool bien = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
  if (std::fclose(f) != 0 || !bien) parar(3, "No se puede escribir el fichero " + ruta);
}

Results::Historia* Results::historia(const std::string& nombre) const {
  const int i = nombre == "Temps.dat" ? 0 : nombre == "Linear_Press.dat" ? 1 : 2;
  return &historias[i];
}

void Results::abrir(const std::string& nombre, const std::string& texto) const {
  Historia& h = *historia(nombre);
  if (h.f && std::fclose(h.f) != 0) parar(3, "No se puede escribir el fichero " + h.ruta);
  h.ruta = (std::filesystem::path(carpeta_) / nombre).string();
  h.f = std::fopen(h.ruta.c_str(), "wb");
  if (!h.f) parar(3, "No se puede escribir el fichero " + h.ruta);
  anadir(nombre, texto);
}

void Results::anadir(const std::string& nombre, const std::string& texto) const {
  if (!activa()) return;
  Historia& h = *historia(nombre);
  if (!h.f || std::fwrite(texto.data(), 1, texto.size(), h.f) != texto.size())
    parar(3, "No se puede escribir el fichero " + (std::filesystem::path(carpeta_) / nombre).string());
}

void Results::cerrarHistorias() {
  for (Historia& h : historias) {
    if (!h.f) continue;
    const bool bien = std::fclose(h.f) == 0;
    h.f = nullptr;
    if (!bien) parar(3, "No se puede escribir el fichero " + h.ruta);
  }
}

std::string Results::cabecera(const char* titulo, const char* subrayado, const char* nota, const char* celda) const {
  std::string t = std::string(kSeparador) + "\n" + Mesh::portada() + "\n" + kSeparador + "\n\n\n\n";
  t += std::string(titulo) + subrayado + nota + celda;
  for (int i = 1; i <= n; ++i) t += formatoEntero("%10d  ", i);
  return t;
}

void Results::escribirCabeceraTemperaturas() const {
  if (!activa()) return;
  abrir("Temps.dat", cabecera("ITERATIONS FOR ENERGY CONSERVATION EQUATIONS:\n",
                                 "============================================\n\n", "(Temperatures in Kelvin)\n\n",
                                 "Cell:    ") +
                            "       Tav");
}

void Results::escribirCabeceraPresiones() const {
  if (!activa()) return;
  abrir("Linear_Press.dat",
           cabecera("ITERATIONS FOR LINEAR MASS CONSERVATION EQUATIONS:\n",
                    "=================================================\n\n",
                    "(Results for each cell taken as relatives pressures in Pa at the Z=0 plane)\n\n", "\tCell:    "));
}

void Results::escribirTemperaturas(int it) const {
  if (!activa()) return;
  std::string t = formatoEntero("\nIT. N.%d:\t", it);
  double suma = 0.0;
  for (int i = 1; i <= n; ++i) {
    const float T = celdas[static_cast<std::size_t>(i)]->temperatura;
    t += formato("% 10.4f  ", T);
    suma += T;
  }
  t += formato("% 10.4f", n > 0 ? suma / n : 0.0);
  anadir("Temps.dat", t);
  anadir("Linear_Press.dat", formatoEntero("\n\nIT. N.%d:\n", it));
}

void Results::escribirPresiones(int it) const {
  if (!activa()) return;
  std::string t = formatoEntero("\n\tit. N.%d:\t", it);
  for (int i = 1; i <= n; ++i) t += formato("% 10.4f  ", celdas[static_cast<std::size_t>(i)]->presion);
  anadir("Linear_Press.dat", t);
}

void Results::escribirCabeceraContaminantes() const {
  if (!activa()) return;
  abrir("Pollutants.dat", cabecera("RESULTS FOR POLLUTANT CONCENTRATIONS:\n", "====================================\n\n",
                                      "(Concentrations expressed as mass fractions)\n\n", "\tCell:    "));
}

void Results::escribirContaminante(int p) const {
  if (!activa()) return;
  std::string t = formatoEntero("\n\tPol. %d:\t", p + 1);
  double suma = 0.0;
  for (int i = 1; i <= n; ++i) {
    const float c = celdas[static_cast<std::size_t>(i)]->concentraciones[static_cast<std::size_t>(p)];
    t += formato("% 10.4g\t", c);
    suma += c;
  }
  t += formato("% 10.4g\t", n > 0 ? suma / n : 0.0);
  anadir("Pollutants.dat", t);
}

void Results::escribirMalla(int hora, int minuto) const {
  if (!activa()) return;
  std::string t = lineaReloj(hora, minuto) + kSeparador + "\n" + Mesh::portada() + "\n" + kSeparador + "\n\n\n\n";
  t += "MESH INFORMATION:\n****************\n\n";
  if (chorro)
    t += "Jet present\n\n" + formatoEntero("Jet partition: %d\n", J) + formatoEntero("Y-direction partition: %d\n\n", C);
  else
    t += "Jet is not present\n\n" + formatoEntero("Jet partition: %d\n", X) + formatoEntero("Y-direction partition: %d\n", Y);
  t += formatoEntero("TOTAL number of cells: %d\n\n\n\n", n);
  static const char* const kTipos[] = {"Type: common-cell\n\n", "Type: jet-cell\n\n", "Type: cell receiving jet\n\n",
                                       "Type: outlet-cell\n\n"};
  char b[256];
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    t += formatoEntero("Cell: %3d", c.numero) + "\n=========\n";
    t += kTipos[c.tipo >= 0 && c.tipo <= 3 ? c.tipo : 0];
    t += "Nodal positions(m):\n\n               X         Y         Z\n\n             -------------------------   \n";
    for (int lado = 0; lado < 2; ++lado) {
      const auto& E = lado == 0 ? c.esquinasEste : c.esquinasOeste;
      for (int k = 0; k < 4; ++k) {
        const auto& p = E[static_cast<std::size_t>(k)];
        std::snprintf(b, sizeof b, lado == 0 ? "     E%d) % 9.3f % 9.3f % 9.3f \n" : "     W%d) % 9.3f % 9.3f % 9.3f \n", k,
                      double(p[0]), double(p[1]), double(p[2]));
        t += b;
      }
      t += lado == 0 ? "\n" : "\n\n";
    }
    std::snprintf(b, sizeof b, "Mass centre position: (%6.3f,%6.3f,%6.3f ) m\n\n", double(c.centro[0]), double(c.centro[1]),
                  double(c.centro[2]));
    t += b;
    t += "                              Up     Down    North    South     East     West\n";
    t += "                             ------------------------------------------------\n";
    std::snprintf(b, sizeof b, "Neighbor:              % 9d% 9d% 9d% 9d% 9d% 9d\n", c.vecinos[0], c.vecinos[1], c.vecinos[2],
                  c.vecinos[3], c.vecinos[4], c.vecinos[5]);
    t += b;
    const auto fila = [&](const char* titulo, const std::array<float, Cell::kCaras>& v) {
      std::snprintf(b, sizeof b, "%s% 9.3f% 9.3f% 9.3f% 9.3f% 9.3f% 9.3f\n", titulo, double(v[0]), double(v[1]), double(v[2]),
                    double(v[3]), double(v[4]), double(v[5]));
      t += b;
    };
    fila("X of exchange(m):      ", c.centroCaraX);
    fila("Y of exchange(m):      ", c.centroCaraY);
    fila("Z of exchange(m):      ", c.centroCaraZ);
    t += "\n\n\n";
  }
  escribir(nombrePaso("Mesh"), t);
}

void Results::escribirResultadosCeldas(int hora, int minuto) const {
  if (!activa()) return;
  std::string t = lineaReloj(hora, minuto) + formatoEntero("%d\n\n", n) + formatoEntero("%d\n\n", P);
  char b[256];
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    std::snprintf(b, sizeof b, "% 4d\t% 6.3f\t% 6.3f\t% 6.3f\t% 8.3f\t", c.numero, double(c.centro[0]), double(c.centro[1]),
                  double(c.centro[2]), double(c.temperatura));
    t += b;
    for (int p = 0; p < P; ++p) t += formato("% 8.5f\t", double(c.concentraciones[static_cast<std::size_t>(p)]) * 1e9);
    std::snprintf(b, sizeof b, "% 8.3f\t% 6.3f\t% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\t% 8.5f\n", double(c.densidad),
                  double(c.presion), double(c.caudalesCaras[0]), double(c.caudalesCaras[1]), double(c.caudalesCaras[2]),
                  double(c.caudalesCaras[3]), double(c.caudalesCaras[4]), double(c.caudalesCaras[5]));
    t += b;
    for (std::size_t f = 0; f < Cell::kCaras; ++f)
      t += formato("% 8.3f\t", c.vecinos[f] < 0 ? double(c.temperaturasCaras[f]) : 0.0);
    for (int p = 0; p < P; ++p)
      for (std::size_t f = 0; f < Cell::kCaras; ++f)
        t += formato("% 8.5f\t", c.vecinos[f] < 0 ? double(c.concentracionesCaras[static_cast<std::size_t>(p)][f]) : 0.0);
    t += "\n";
  }
  escribir(nombrePaso("Res"), t);
}

void Results::escribirResultados() const {
  if (!activa()) return;
  const int capas = std::max(chorro ? C : Y, 1);
  const int porCapa = n / capas;
  std::string t = formatoEntero("%d ", capas) + formatoEntero("%d ", porCapa) + formatoEntero("%d\n", P);
  t += formato("%f ", largoX) + formato("%f\n", alto);
  for (int i = 1; i <= porCapa; ++i) {
    const auto& E = celdas[static_cast<std::size_t>(i)]->esquinasEste;
    for (int k : {0, 1, 3, 2}) t += formato("%f ", E[static_cast<std::size_t>(k)][0]) + formato("%f ", E[static_cast<std::size_t>(k)][2]);
    t += "\n";
  }
  for (int i = 1; i <= n; ++i) {
    const Cell& c = *celdas[static_cast<std::size_t>(i)];
    t += formato("%f ", c.temperatura) + formato("%f ", c.caudalesCaras[0]) + formato("%f ", c.caudalesCaras[2]) +
         formato("%f ", c.caudalesCaras[1]) + formato("%f\n", c.caudalesCaras[3]);
  }
  for (int i = 1; i <= n; ++i)
    for (int p = 0; p < P; ++p)
      t += formato("%f ", celdas[static_cast<std::size_t>(i)]->concentraciones[static_cast<std::size_t>(p)]) + "\n";
  escribir(nombrePaso("Results"), t);
}

} // namespace motor
