#include "averaging/Proyectos.h"

#include <charconv>
#include <cmath>

#include "core/Directorios.h"
#include "core/Util.h"
#include "platform/Ficheros.h"
#include "results/LectorResultados.h"
#include "results/codes/inspector.h"

namespace {

bool esSeparador(char c) { return c == '\\' || c == '/'; }

// A result of the pair checked against its side file with the pair's digest
// stored there (Quenta has no engine input); that digest is given back, so
// that the partner can be held to the same pair.
bool resultadoValido(const ParResultados& par, inspectorResultados::Rol rol, const std::string& proyecto,
                     std::string& resumenPar) {
  inspectorResultados inspector;
  inspector.calcularCodigo(par, rol, proyecto, false);
  resumenPar = inspector.resumenParLeido;
  return inspector.esValido();
}

bool existe(const std::string& ruta) { return plataforma::buscarFichero(ruta).has_value(); }

constexpr float kDemandaMaxima = 1e5f;  // kWh/m² a year
constexpr float kAreaMaxima = 1e8f;     // m²

} // namespace

void Proyectos::anadirProyecto(const std::array<std::string, 10>& textos) {
  for (std::size_t i = 0; i < 9; ++i) listas_[i].push_back(textos[i]);
  listas_[9].push_back(std::to_string(valorEntero(textos[9])));
}

int Proyectos::valorEntero(const std::string& texto) {
  int v = 0;
  const char* fin = texto.data() + texto.size();
  const auto r = std::from_chars(texto.data(), fin, v);
  return r.ec == std::errc() && r.ptr == fin && !texto.empty() ? v : 1;
}

int Proyectos::dameMultiplicador(int i) const { return valorEntero(listas_[9][i]); }

int Proyectos::cargarProyecto(int indice, const std::string& ruta) {
  const std::string nombre = Util::dameNombreSinExtension(ruta);
  const std::string carpeta = Util::dameCarpeta(ruta);
  listas_[0][indice] = nombre;
  // The folder with the separator that follows it in the path.
  listas_[1][indice] = carpeta.size() < ruta.size() && esSeparador(ruta[carpeta.size()])
                           ? ruta.substr(0, carpeta.size() + 1)
                           : carpeta;
  const Directorios& dirs = *Directorios::dameInstancia();
  listas_[2][indice] = dirs.dameRutaResultados(nombre + "O.res");
  listas_[3][indice] = dirs.dameRutaResultados(nombre + "R.res");

  const std::string proyecto = listas_[1][indice] + nombre + ".cte";
  if (!existe(proyecto)) return kSinProyecto;
  const ParResultados par{nombre + "O", nombre + "R"};
  if (!existe(listas_[2][indice])) return kSinObjeto;
  std::string parObjeto, parReferencia;
  if (!resultadoValido(par, inspectorResultados::Rol::Objeto, proyecto, parObjeto)) return kObjetoNoValido;
  if (!existe(listas_[3][indice])) return kSinReferencia;
  // A reference that matches its own side file but comes from another
  // calculation than the object's is no reference of these results.
  if (!resultadoValido(par, inspectorResultados::Rol::Referencia, proyecto, parReferencia) ||
      parReferencia != parObjeto)
    return kReferenciaNoValida;
  return kCorrecto;
}

bool Proyectos::leerResultados(int indice, bool referencia) {
  faltaLectura_.clear();
  LectorResultados lector;
  if (!LectorResultados::abrir(listas_[referencia ? 3 : 2][indice], lector)) {
    faltaLectura_ = ": no se puede leer";
    return false;
  }
  // The fault: the line that does not hold what it must, quoted, or the
  // line the file lacks.
  const auto enLinea = [&](std::size_t numero, const std::string& linea) {
    constexpr std::size_t kCita = 120;
    faltaLectura_ = ", línea " + std::to_string(numero) + ": " +
                    (linea.size() <= kCita ? linea : linea.substr(0, kCita) + "...");
    return false;
  };
  const auto sinLinea = [&](const char* que) {
    faltaLectura_ = std::string(": no tiene la línea \"") + que + "\"";
    return false;
  };
  // The line after the annual heading holds heating and cooling; the TOTAL
  // line of the table of zones gives the area.
  constexpr const char* kAnual = "Calefacción, Refrigeración anual";
  constexpr const char* kZonas = "Nombre, m2, multiplicador, Calefacción, Refrigeración";
  std::string calefaccion, refrigeracion, area;
  std::size_t lineaAnual = 0, lineaTotal = 0;
  bool zonas = false;
  std::string linea, valoresAnuales, filaTotal;
  while (!(lineaAnual && lineaTotal) && lector.leerLinea(linea)) {
    if (!lineaAnual && linea.rfind(kAnual, 0) == 0) {
      // Exactly the two the engine writes: a decimal comma ("-29,3, 2.1")
      // makes three, and no figure of it is taken.
      lineaAnual = lector.numeroLinea();
      if (!lector.leerLinea(valoresAnuales)) return sinLinea("calefacción, refrigeración");
      const auto c = LectorResultados::separar(valoresAnuales);
      if (c.size() != 2) return enLinea(lineaAnual, valoresAnuales);
      calefaccion = c[0];
      refrigeracion = c[1];
    } else if (lineaAnual && linea.rfind(kZonas, 0) == 0) {
      zonas = true;
      while (lector.leerLinea(linea)) {
        if (linea.rfind("Calefacción mensual por zonas", 0) == 0) break;
        if (linea.rfind("TOTAL,", 0) == 0) {
          // Name, area and the two demands, as the engine writes them.
          const auto c = LectorResultados::separar(linea);
          if (c.size() != 4) return enLinea(lector.numeroLinea() - 1, linea);
          area = c[1];
          lineaTotal = lector.numeroLinea() - 1;
          filaTotal = linea;
          break;
        }
      }
      if (!lineaTotal) return sinLinea("TOTAL");
    }
  }
  if (!lineaAnual) return sinLinea(kAnual);
  if (!zonas) return sinLinea(kZonas);
  // The demands (kWh/m², heating negative) and the area (m²) within what a
  // building can have.
  float cal = 0, ref = 0, m2 = 0;
  if (!LectorResultados::aReal(calefaccion, cal) || !LectorResultados::aReal(refrigeracion, ref) ||
      !(std::fabs(cal) <= kDemandaMaxima) || !(std::fabs(ref) <= kDemandaMaxima))
    return enLinea(lineaAnual, valoresAnuales);
  if (!LectorResultados::aReal(area, m2) || !(m2 > 0 && m2 <= kAreaMaxima)) return enLinea(lineaTotal, filaTotal);
  listas_[referencia ? 6 : 4][indice] = calefaccion;
  listas_[referencia ? 7 : 5][indice] = refrigeracion;
  listas_[8][indice] = area;
  return true;
}

std::string Proyectos::mensajeLectura(int i, bool referencia) const {
  return "Error en la lectura de los resultados\n " + (referencia ? dameResultadosReferencia(i) : dameResultadosObjeto(i)) +
         faltaLectura_;
}

bool Proyectos::cumple() const { return cumplePromedio(porcentajeCalefaccion_, porcentajeRefrigeracion_); }

std::string Proyectos::mensajeCarga(int i, int codigo) const {
  switch (codigo) {
    case kSinProyecto: return "no se encontro el fichero \n " + dameCarpeta(i) + dameNombre(i);
    case kSinObjeto: return "no se encontraron resultados objeto:\n " + dameResultadosObjeto(i);
    case kObjetoNoValido: return "el fichero de resultados no es valido (Objeto " + dameNombre(i) + ")";
    case kSinReferencia: return "no se encontraron resultados referencia:\n " + dameResultadosReferencia(i);
    case kReferenciaNoValida: return "el fichero de resultados no es valido (Referencia" + dameNombre(i) + ")";
    default: return {};
  }
}

bool cumplePromedio(float a, float b) {
  // x at most a tenth of y, written without a quotient so that exactly 10 %
  // counts; 0 always does.
  const auto pequeno = [](double x, double y) { return x == 0 || (y > 0 ? 10 * x <= y : y < 0 && x / y * 100 <= 10); };
  if (static_cast<double>(a) + b == 0) return false;
  if (pequeno(a, b)) return b < 100;
  if (pequeno(b, a)) return a < 100;
  return a < 100 && b < 100;
}
