#include "model/schedules/bdHorarios.h"

#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/RevisionTexto.h"
#include "model/schedules/HorarioAnual.h"
#include "model/schedules/HorarioDiario.h"
#include "model/schedules/HorarioSemanal.h"
#include "model/schedules/TipoHorario.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <ostream>

namespace {

bool mismoNombreSinCaso(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

bool contieneSinCaso(const std::vector<std::string>& lista, const std::string& n) {
  return std::any_of(lista.begin(), lista.end(),
                     [&](const std::string& x) { return mismoNombreSinCaso(x, n); });
}

}  // namespace

// --- shared ------------------------------------------------------------------

bdHorarios::bdHorarios(const std::string& n, std::uint8_t t) : bdLibreria(n, t) {}

const char* bdHorarios::nombreLista(std::uint8_t tipo) {
  switch (tipo) {
    case kUsuario: return "ListaUsuario";
    case kPrograma: return "ListaPrograma";
    default: return "ListaEstandar";
  }
}

void bdHorarios::dameAtributoTexto(const std::string& n, std::string& valor) {
  if (n == "Nombre") valor = nombre;
}

void bdHorarios::quitarHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::quitarHijo(hijo);
}

void bdHorarios::leerHorarios(LeerBDL* lector, const std::string& palabra, std::uint8_t tipoItem,
                              bool (*leer)(ObjetoBase&, LeerBDL&, int),
                              const std::string& omitir) {
  if (!lector || !lector->tieneTexto()) return;
  const int cuantos = lector->contarObjetos(palabra);
  lector->reiniciar();
  for (int i = 0; i < cuantos; ++i) {
    std::string n;
    if (!lector->dameSiguienteNombre(palabra, n)) break;
    if (!omitir.empty() && n == omitir) continue;
    bool encontrado = true;
    LeerBDL registro(*lector, palabra, n, encontrado);
    bool leido = false;
    if (encontrado && !dameItem(n)) {
      const std::string creado = crearHijoNombre(n, tipoItem, false);
      if (ObjetoBase* item = dameItem(creado)) {
        leido = leer(*item, registro, tipoLista);
        if (!leido) eliminarHijo(item);
      }
    }
    if (!leido) FicheroLog::dameInstancia()->anadirError(tipoItem, n + kNoCargado);
  }
}

namespace {

// The stores that did not read whole in this run: never written over, so
// that a save cannot replace what could not be read with less.
std::set<std::string>& almacenesIlegibles() {
  static std::set<std::string> s;
  return s;
}

// The next token of a store line as a plain decimal ("0x1A", "inf",
// "nan", "0,5" and "12abc" are none) within [minimo, maximo].
bool siguienteDecimal(const std::string& linea, std::size_t& pos, double minimo, double maximo, double& d) {
  std::string v;
  return siguienteToken(linea, pos, v) && plataforma::convertirDecimalC(v, d) && d >= minimo && d <= maximo;
}

// An hour's value of a stored profile within its kind's rule: a fraction
// (kept as a percentage) not negative, a temperature above absolute zero and
// below 1000 degrees, an on/off 0 to 1.
bool siguienteValorHorario(const std::string& linea, std::size_t& pos, TipoHorario tipo) {
  const auto [minimo, maximo] = tipo == TipoHorario::Fraccion      ? std::pair{0.0, 1e9}
                                : tipo == TipoHorario::Temperatura ? std::pair{-273.15, 1000.0}
                                                                   : std::pair{0.0, 1.0};
  double d = 0;
  return siguienteDecimal(linea, pos, minimo, maximo, d);
}

// A day schedule's store line: its name, its kind, its state and its 24
// values, each a number within its kind's rule, and nothing after them.
bool lineaDiariaValida(const std::string& linea) {
  std::size_t pos = 0;
  std::string n, t;
  double estado = 0;
  if (!siguienteToken(linea, pos, n) || !siguienteToken(linea, pos, t) ||
      !siguienteDecimal(linea, pos, -2147483648.0, 2147483647.0, estado))
    return false;
  const TipoHorario tipo = tipoHorarioDeTexto(t);
  for (int h = 0; h < HorarioDiario::kHoras; ++h)
    if (!siguienteValorHorario(linea, pos, tipo)) return false;
  return !siguienteToken(linea, pos, n);
}

// An annual schedule's store line: its name, its kind, the number of its
// profiles in use, each profile's slot (0 to 9), name and 24 values within
// the kind's rule, then the slot of each of the 365 days (0 to 9), and
// nothing after them.
bool lineaAnualValida(const std::string& linea) {
  std::size_t pos = 0;
  std::string n, t;
  double cuantos = 0;
  if (!siguienteToken(linea, pos, n) || !siguienteToken(linea, pos, t) ||
      !siguienteDecimal(linea, pos, 0, HorarioAnual::kSlots, cuantos) || cuantos != std::floor(cuantos))
    return false;
  const TipoHorario tipo = tipoHorarioDeTexto(t);
  for (int j = 0; j < static_cast<int>(cuantos); ++j) {
    double slot = 0;
    if (!siguienteDecimal(linea, pos, 0, HorarioAnual::kSlots - 1, slot) || slot != std::floor(slot) ||
        !siguienteToken(linea, pos, n))
      return false;
    for (int h = 0; h < HorarioAnual::kHoras; ++h)
      if (!siguienteValorHorario(linea, pos, tipo)) return false;
  }
  for (int d = 0; d < HorarioAnual::kDias; ++d) {
    double slot = 0;
    if (!siguienteDecimal(linea, pos, 0, HorarioAnual::kSlots - 1, slot) || slot != std::floor(slot)) return false;
  }
  return !siguienteToken(linea, pos, n);
}

}  // namespace

bool bdHorarios::leerAlmacen(const std::string& fichero, std::string (*crear)(bdHorarios&)) {
  nombresLeidos.clear();
  vaciar();
  std::string texto;
  const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria(fichero);
  // What makes the store no whole store is said once, naming the file and
  // line; what it held up to there is kept, and the store is not written
  // over in this run.
  std::string problema;
  const auto avisar = [&] {
    almacenesIlegibles().insert(ruta);
    plataforma::mostrarMensaje(problema + "\nNo se guardarán horarios en él.", "Información",
                               plataforma::Icono::Informacion);
  };
  // A store is a few kilobytes: one too large is not read at all.
  constexpr std::uintmax_t kMayorAlmacen = std::uintmax_t{64} << 20;
  std::error_code ec;
  const auto camino = plataforma::buscarFichero(ruta);
  if (camino && std::filesystem::is_regular_file(*camino, ec) && std::filesystem::file_size(*camino, ec) > kMayorAlmacen) {
    problema = "El fichero " + ruta + " ocupa más de " + std::to_string(kMayorAlmacen >> 20) + " MB: no es un almacén de horarios.";
    avisar();
    return true;
  }
  if (!plataforma::leerTexto(ruta, texto)) {
    if (!camino) return false;
    // There, but a folder, a FIFO or a device in the file's place.
    problema = "No se puede leer el fichero " + ruta + ": no es un fichero normal.";
    avisar();
    return true;
  }
  problema = revision::comprobarTexto(ruta, texto);
  if (!problema.empty()) {
    avisar();
    return true;
  }
  std::vector<std::string> lineas;
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::string linea = texto.substr(inicio, fin - inicio);
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (linea.find_first_not_of(" \t") != std::string::npos) lineas.push_back(linea);
    inicio = fin + 1;
  }
  long cuantos = 0;
  if (!plataforma::convertirEnteroC(lineas.front(), cuantos) || cuantos < 0) {
    problema = "El fichero " + ruta + " no es un almacén de horarios: su línea 1 no es el número de horarios.";
    avisar();
    return true;
  }
  for (long i = 0; i < cuantos && static_cast<std::size_t>(i) + 1 < lineas.size(); ++i) {
    const std::string& linea = lineas[static_cast<std::size_t>(i) + 1];
    const std::string n = crear(*this);
    ObjetoBase* item = dameItem(n);
    if (!item) break;
    const bool diario = dynamic_cast<HorarioDiario*>(item) != nullptr;
    if (diario ? !lineaDiariaValida(linea) : !lineaAnualValida(linea)) {
      eliminarHijo(item);
      problema = "El fichero " + ruta + " tiene un horario mal escrito en la línea " + std::to_string(i + 2) +
                 (diario ? " (su nombre, su tipo, su estado y 24 valores)."
                         : " (su nombre, su tipo, sus perfiles con 24 valores cada uno y el perfil de cada día).");
      avisar();
      return true;
    }
    item->leerLinea(linea);
    nombresLeidos.push_back(item->dameNombre());
  }
  if (static_cast<std::size_t>(cuantos) + 1 > lineas.size()) {
    problema = "El fichero " + ruta + " está incompleto: anuncia " + std::to_string(cuantos) + " horarios y tiene " +
               std::to_string(lineas.size() - 1) + ".";
    avisar();
    return true;
  }
  almacenesIlegibles().erase(ruta);
  return true;
}

bool bdHorarios::almacenIlegible(const std::string& fichero) {
  return almacenesIlegibles().count(Directorios::dameInstancia()->dameRutaLibreria(fichero)) > 0;
}

bool bdHorarios::escribirAlmacen(const std::string& fichero) {
  const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria(fichero);
  if (almacenesIlegibles().count(ruta)) {
    plataforma::mostrarMensaje("El fichero " + ruta + " no se ha leído entero: no se escribe en él.", "Información",
                               plataforma::Icono::Informacion);
    return false;
  }
  std::string texto = std::to_string(hijos.size()) + "\n";
  for (ObjetoBase* item : hijos) item->escribirLinea(texto);
  return plataforma::escribirTexto(Directorios::dameInstancia()->dameRutaLibreria(fichero), texto);
}

// --- week schedules ------------------------------------------------------------

bdHorariosSemanales* bdHorariosSemanales::dameInstancia(std::uint8_t tipo) {
  if (tipo == kUsuario) return nullptr;
  return InstanciasLista<bdHorariosSemanales>::obtener(
      tipo, [&] { return new bdHorariosSemanales(nombreLista(tipo), tipo); });
}

bdHorariosSemanales* bdHorariosSemanales::existente(std::uint8_t tipo) {
  return InstanciasLista<bdHorariosSemanales>::existente(tipo);
}

bdHorariosSemanales::~bdHorariosSemanales() {
  InstanciasLista<bdHorariosSemanales>::olvidar(this, tipoLista);
}

void bdHorariosSemanales::leerBDL(LeerBDL* lector) {
  leerHorarios(lector, HorarioSemanal::kPalabra, kTipoItem,
               [](ObjetoBase& item, LeerBDL& registro, int) {
                 item.leerBDL(&registro);
                 return true;
               });
}

void bdHorariosSemanales::escribirBDL(std::ostream& f) {
  for (ObjetoBase* item : hijos) item->escribirBDL(f);
}

void bdHorariosSemanales::liberar() {
  vaciar();
  InstanciasLista<bdHorariosSemanales>::soltar(this, tipoLista);
}

// --- day schedules ---------------------------------------------------------------

bdHorariosDiarios* bdHorariosDiarios::dameInstancia(std::uint8_t tipo) {
  return InstanciasLista<bdHorariosDiarios>::obtener(
      tipo, [&] { return new bdHorariosDiarios(nombreLista(tipo), tipo); });
}

bdHorariosDiarios* bdHorariosDiarios::existente(std::uint8_t tipo) {
  return InstanciasLista<bdHorariosDiarios>::existente(tipo);
}

bdHorariosDiarios::~bdHorariosDiarios() { InstanciasLista<bdHorariosDiarios>::olvidar(this, tipoLista); }

void bdHorariosDiarios::leerBDL(LeerBDL* lector) {
  leerHorarios(lector, HorarioDiario::kPalabra, kTipoItem,
               [](ObjetoBase& item, LeerBDL& registro, int) {
                 item.leerBDL(&registro);
                 auto* diario = dynamic_cast<HorarioDiario*>(&item);
                 return diario && !diario->estaMalDefinido();
               });
}

void bdHorariosDiarios::escribirBDL(std::ostream&) {}

void bdHorariosDiarios::liberar() {
  vaciar();
  InstanciasLista<bdHorariosDiarios>::soltar(this, tipoLista);
}

void bdHorariosDiarios::leerUsuario() {
  const bool abierto = leerAlmacen(kAlmacen, [](bdHorarios& lista) {
    return lista.crearHijo("DiarioUsuario", kTipoItem);
  });
  if (!abierto) Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, kAlmacen);
}

bool bdHorariosDiarios::escribirUsuario() { return escribirAlmacen(kAlmacen); }

// --- annual schedules --------------------------------------------------------------

bdHorariosAnuales* bdHorariosAnuales::dameInstancia(std::uint8_t tipo) {
  return InstanciasLista<bdHorariosAnuales>::obtener(
      tipo, [&] { return new bdHorariosAnuales(nombreLista(tipo), tipo); });
}

bdHorariosAnuales* bdHorariosAnuales::existente(std::uint8_t tipo) {
  return InstanciasLista<bdHorariosAnuales>::existente(tipo);
}

bdHorariosAnuales::~bdHorariosAnuales() { InstanciasLista<bdHorariosAnuales>::olvidar(this, tipoLista); }

void bdHorariosAnuales::leerBDL(LeerBDL* lector) {
  leerHorarios(
      lector, HorarioAnual::kPalabra, kTipoItem,
      [](ObjetoBase& item, LeerBDL& registro, int tipo) {
        item.leerBDLAnual(&registro, tipo);
        return true;
      },
      kEstacion);
}

void bdHorariosAnuales::escribirBDLProyecto(std::ostream& f) { escribirBDLProyecto(f, false); }

void bdHorariosAnuales::escribirBDLProyecto(std::ostream& f, bool punta) {
  std::vector<std::string> nombres;
  dameNombresHijos(nombres);
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    HorarioAnual* h = dameHorario(nombres[i]);
    if (!h) continue;
    if (punta)
      h->escribirBDLConjuntoPunta(f, static_cast<int>(i));
    else
      h->escribirBDLConjunto(f, static_cast<int>(i));
  }
}

void bdHorariosAnuales::escribirBDLMurvane(std::ostream& f) {
  std::vector<std::string> nombres;
  dameNombresHijos(nombres);
  for (std::size_t i = 0; i < nombres.size(); ++i)
    if (HorarioAnual* h = dameHorario(nombres[i])) h->escribirBDLConjuntoMurvane(f, static_cast<int>(i));
}

void bdHorariosAnuales::dameNombresPorGrupo(std::vector<std::string>& lista, const std::string& grupo) {
  for (ObjetoBase* item : hijos) {
    std::string g;
    item->dameAtributoTexto("Grupo", g);
    if (g == grupo) lista.push_back(item->dameNombre());
  }
}

void bdHorariosAnuales::copiarFaltantes(bdHorariosAnuales* otra) {
  if (!otra || otra == this) return;
  std::vector<std::string> suyos, mios;
  otra->dameNombresHijos(suyos);
  dameNombresHijos(mios);
  for (const std::string& n : suyos) {
    if (contieneSinCaso(mios, n)) continue;
    HorarioAnual* fuente = otra->dameHorario(n);
    if (!fuente) continue;
    const std::string creado = crearHijoNombre(n, kTipoItem, false);
    if (ObjetoBase* nuevo = dameItem(creado)) nuevo->copiarAtributosDe(fuente);
    mios.push_back(n);
  }
}

void bdHorariosAnuales::anadirFaltantes(bdLibreria* otra) {
  copiarFaltantes(dynamic_cast<bdHorariosAnuales*>(otra));
}

void bdHorariosAnuales::liberar() {
  vaciar();
  InstanciasLista<bdHorariosAnuales>::soltar(this, tipoLista);
}

void bdHorariosAnuales::leerUsuario() {
  leerAlmacen(kAlmacen, [](bdHorarios& lista) {
    return lista.crearHijoNombre("horario", kTipoItem, false);
  });
}

bool bdHorariosAnuales::escribirUsuario() { return escribirAlmacen(kAlmacen); }

HorarioAnual* bdHorariosAnuales::dameHorario(const std::string& n) const {
  return dynamic_cast<HorarioAnual*>(dameItem(n));
}
