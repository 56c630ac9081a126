#include "results/compliance/RegistroRequisitos.h"

#include <algorithm>

#include "core/Directorios.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/spaces/Espacio.h"
#include "platform/Ficheros.h"

namespace {

std::string recortar(std::string t) {
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!t.empty() && blanco(t.back())) t.pop_back();
  std::size_t i = 0;
  while (i < t.size() && blanco(t[i])) ++i;
  return t.substr(i);
}

// One message line; false when it is not one of the engine's forms.
bool partir(const std::string& linea, RegistroRequisitos::Aviso& a) {
  const std::size_t corte = linea.rfind(", \"");
  if (corte == std::string::npos || linea.size() < corte + 4 || linea.back() != '"') return false;
  a.categoria = linea.substr(corte + 3, linea.size() - corte - 4);
  a.texto = linea.substr(0, corte);
  if (a.categoria.empty() || a.texto.empty()) return false;
  if (a.texto.front() == '"') {
    const std::size_t cierre = a.texto.find('"', 1);
    if (cierre == std::string::npos) return false;
    a.elemento = a.texto.substr(1, cierre - 1);
    std::string resto = recortar(a.texto.substr(cierre + 1));
    if (!resto.empty() && resto.front() == ':') resto = recortar(resto.substr(1));
    a.detalle = resto;
  } else {
    const std::size_t dos = a.texto.find(':');
    if (dos == std::string::npos) return false;
    a.elemento = recortar(a.texto.substr(0, dos));
    a.detalle = recortar(a.texto.substr(dos + 1));
  }
  return !a.elemento.empty();
}

// What gives the bridges their least temperature factor: the engine takes
// the largest of the spaces', which their hygrometry sets (a class, an
// indoor humidity or a moisture production); each setting with its spaces.
std::string causaFRsiMinimo() {
  std::vector<std::pair<std::string, std::vector<std::string>>> grupos;
  Edificio* edificio = Edificio::existente();
  for (int i = 0; edificio && i < edificio->dameNumeroHijos(); ++i) {
    auto* planta = dynamic_cast<Planta*>(edificio->dameHijo(i));
    for (int j = 0; planta && j < planta->dameNumeroHijos(); ++j) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(j));
      if (!espacio) continue;
      int opcion = 1;
      espacio->dameAtributoEntero("Opción", opcion);
      std::string valor;
      std::string texto;
      if (opcion == 2) {
        std::string tasa;
        espacio->dameAtributoTexto("Ritmo", valor);
        espacio->dameAtributoTexto("Tasa", tasa);
        texto = "producción de humedad " + valor + " kg/h con " + tasa + " renovaciones por hora";
      } else if (opcion == 3) {
        espacio->dameAtributoTexto("Humedad", valor);
        texto = "humedad relativa interior " + valor + " %";
      } else {
        espacio->dameAtributoTexto("Clase higrometría", valor);
        texto = "clase de higrometría " + valor;
      }
      auto g = std::find_if(grupos.begin(), grupos.end(), [&](const auto& x) { return x.first == texto; });
      if (g == grupos.end()) grupos.push_back({texto, {espacio->dameNombre()}});
      else g->second.push_back(espacio->dameNombre());
    }
  }
  if (grupos.empty()) return {};
  if (grupos.size() == 1) return "fRsi_minimo es el de la " + grupos[0].first + " de todos los espacios.";
  // The highest class first.
  std::stable_sort(grupos.begin(), grupos.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::string r = "fRsi_minimo es el de la higrometría más exigente de los espacios:";
  for (std::size_t k = 0; k < grupos.size(); ++k) {
    r += (k ? "; " : " ") + grupos[k].first + " (";
    for (std::size_t n = 0; n < grupos[k].second.size(); ++n) r += (n ? ", " : "") + grupos[k].second[n];
    r += ")";
  }
  return r + ".";
}

} // namespace

RegistroRequisitos RegistroRequisitos::leer(const std::string& proyecto) {
  std::string texto;
  if (!plataforma::leerTexto(Directorios::dameInstancia()->dameRutaTemporal(proyecto + ".log"), texto)) return {};
  return desdeTexto(texto);
}

RegistroRequisitos RegistroRequisitos::desdeTexto(const std::string& texto) {
  RegistroRequisitos r;
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    lineas.push_back(recortar(texto.substr(inicio, fin - inicio)));
    inicio = fin + 1;
  }
  // Blank lines at the end do not count.
  while (!lineas.empty() && lineas.back().empty()) lineas.pop_back();
  if (lineas.empty()) return r;
  const std::string veredicto = lineas.back();
  lineas.pop_back();
  std::vector<Aviso> avisos;
  for (const std::string& l : lineas) {
    Aviso a;
    if (!partir(l, a)) return r;  // not whole: unknown
    avisos.push_back(std::move(a));
  }
  // The engine lists failures only before "NO CUMPLE".
  if (veredicto == "CUMPLE" && avisos.empty()) r.estado_ = Estado::Cumple;
  else if (veredicto == "NO CUMPLE") r.estado_ = Estado::NoCumple;
  else return r;
  r.avisos_ = std::move(avisos);
  return r;
}

std::vector<std::string> RegistroRequisitos::categorias() const {
  std::vector<std::string> r;
  for (const Aviso& a : avisos_)
    if (std::find(r.begin(), r.end(), a.categoria) == r.end()) r.push_back(a.categoria);
  return r;
}

const std::vector<std::string>& RegistroRequisitos::categoriasMotor() {
  static const std::vector<std::string> c{"REQUERIMIENTOS MÍNIMOS", "CONDENSACIONES SUPERFICIALES",
                                          "CONDENSACIONES INTERSTICIALES", "PERMEABILIDAD",
                                          "CONDENSACIONES SUPERFICIALES EN PUENTES TERMICOS"};
  return c;
}

std::vector<std::string> RegistroRequisitos::lineasMemo(const std::string& proyecto) const {
  std::vector<std::string> lineas;
  if (estado() == Estado::Desconocido) {
    const std::string fichero = proyecto + ".log";
    const bool existe = plataforma::buscarFichero(Directorios::dameInstancia()->dameRutaTemporal(fichero)).has_value();
    lineas.push_back(existe ? "El registro del cálculo " + fichero + " está incompleto."
                            : "No se encuentra el registro del cálculo " + fichero + ".");
    return lineas;
  }
  for (const std::string& categoria : categorias()) {
    lineas.push_back("\"" + categoria + "\"");
    lineas.emplace_back();
    for (const Aviso& a : avisos()) {
      if (a.categoria == categoria) lineas.push_back(a.texto);
    }
    // The bridges' least factor says where it comes from.
    if (categoria == categoriasMotor().back())
      if (const std::string causa = causaFRsiMinimo(); !causa.empty()) lineas.push_back(causa);
    lineas.emplace_back();
  }
  return lineas;
}

bool RegistroRequisitos::leerMemo(const std::string& proyecto, std::vector<std::string>& lineas) {
  const RegistroRequisitos registro = leer(proyecto);
  lineas = registro.lineasMemo(proyecto);
  return registro.incumple();
}
