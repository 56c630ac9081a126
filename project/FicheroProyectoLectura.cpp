// The project file's reader, the standard thermal bridges and the check of
// the catalogue items of the project library.
#include "project/FicheroProyecto.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "core/Cambios.h"
#include "core/Campos.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/NombresObjetos.h"
#include "core/Notificaciones.h"
#include "core/RegistroProyecto.h"
#include "core/ParteDatos.h"
#include "core/RevisionTexto.h"
#include "core/Version.h"
#include "core/Vocabulario.h"
#include "core/bdPlanos.h"
#include "core/bdPoligonos.h"
#include "library/GestorBD.h"
#include "library/bdAcristalamientos.h"
#include "library/bdLibreria.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"
#include "model/shades/BuildingShade.h"
#include "model/project/Defectos.h"
#include "model/project/Descripcion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/building/Edificio.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedInterior.h"
#include "model/building/Planta.h"
#include "model/envelope/PuentesTermicos.h"
#include "model/shades/Sombra.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "project/Proyecto.h"
#include "project/RegistroConservado.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"

namespace {

constexpr const char* kNoCargado = " no se ha podido cargar.";
constexpr std::size_t npos = LeerBDL::npos;
constexpr std::uint8_t kTipoPlano = 32;

struct TipoMuro {
  const char* palabra;
  std::uint8_t tipo;
  bool ventanas;
};
constexpr TipoMuro kMuros[] = {{"EXTERIOR-WALL", 3, true},
                               {"TROMBE-WALL", 41, true},
                               {"INTERIOR-WALL", 5, true},
                               {"UNDERGROUND-WALL", 6, false},
                               {"ROOF", 8, true}};

std::string atributoTexto(ObjetoBase* o, const char* atributo) {
  std::string t;
  if (o) o->dameAtributoTexto(atributo, t);
  return t;
}

ObjetoBase* hijoLlamado(Contenedor& c, const std::string& nombre) {
  for (int i = c.dameNumeroHijos() - 1; i >= 0; --i)
    if (c.dameHijo(i)->esNombre(nombre)) return c.dameHijo(i);
  return nullptr;
}

// Reading one kind at one level: every record of the keyword whose head
// lies in [desde, hasta) becomes an object of the type code in its
// container, named as in the file, reads its own record (taken out at its
// own head, never elsewhere by name) and is handed to `despues` with the
// cursor just past its head.  A record that cannot be taken out is logged
// under the kind of the object made for it, clears the result and ends
// this kind at this level.
class Niveles {
 public:
  using Despues = std::function<void(ObjetoBase&, std::size_t cursor)>;
  using Destino = std::function<std::pair<Contenedor*, std::uint8_t>(const LeerBDL& registro)>;

  Niveles(LeerBDL& l, bool& correcto) : l_(l), correcto_(correcto) {}

  void leer(const std::string& palabra, Contenedor& contenedor, std::uint8_t tipo, std::size_t desde,
            std::size_t hasta, const Despues& despues = {}, const Destino& destino = {}) {
    leerClases({{palabra, tipo}}, contenedor, desde, hasta, despues, destino);
  }

  // Several kinds at one level in the order of their records in the file:
  // each next record is the nearest head of any kind still read.  A kind
  // whose record cannot be taken out ends there; the others go on.
  struct Clase {
    std::string palabra;
    std::uint8_t tipo;
  };
  void leerClases(std::vector<Clase> clases, Contenedor& contenedor, std::size_t desde, std::size_t hasta,
                  const Despues& despues = {}, const Destino& destino = {}) {
    for (std::size_t desdeAqui = desde; !clases.empty();) {
      std::size_t inicio = npos;
      std::size_t elegida = 0;
      for (std::size_t i = 0; i < clases.size(); ++i) {
        const std::size_t p = l_.buscarSiguienteCabecera(clases[i].palabra, desdeAqui, std::min(hasta, inicio));
        if (p != npos && p < inicio) {
          inicio = p;
          elegida = i;
        }
      }
      if (inicio == npos) break;
      const std::string palabra = clases[elegida].palabra;
      const std::uint8_t tipo = clases[elegida].tipo;
      std::string nombre;
      l_.ponPosicion(inicio);
      if (!l_.dameSiguienteNombre(palabra, nombre)) {
        clases.erase(clases.begin() + static_cast<std::ptrdiff_t>(elegida));
        continue;
      }
      const std::size_t cursor = l_.damePosicion();
      desdeAqui = cursor;
      bool encontrado = true;
      LeerBDL registro(l_, palabra, nombre, inicio, inicio + 1, encontrado);
      encontrado = encontrado && registro.tieneTexto();
      Contenedor* c = &contenedor;
      std::uint8_t codigo = tipo;
      if (destino && encontrado) std::tie(c, codigo) = destino(registro);
      // A record its container has already read (the record or its head
      // written twice) is that element again: a second one would be counted
      // twice.  What lies under it goes to the element read; it is listed.
      ObjetoBase* leido =
          encontrado && nombres_objetos::hayNombreBajo(c, nombre) ? hijoLlamado(*c, nombre) : nullptr;
      if (leido && leido->dameTipo() == codigo) {
        repetidos_.push_back("\"" + nombre + "\" = " + palabra + ": registro repetido, no se ha leído (línea " +
                             std::to_string(linea(inicio)) + ")");
        if (despues) despues(*leido, cursor);
        l_.ponPosicion(cursor);
        continue;
      }
      const std::string dado = c->crearHijoNombre(nombre, codigo, false);
      ObjetoBase* objeto = hijoLlamado(*c, dado);
      // A name another element already bears (a space of another floor,
      // a wall of another space) is read under a name of its own, said.
      if (objeto && encontrado && dado != nombre)
        repetidos_.push_back("\"" + nombre + "\" = " + palabra + ": nombre repetido, se lee como \"" + dado +
                             "\" (línea " + std::to_string(linea(inicio)) + ")");
      if (!encontrado) {
        FicheroLog::dameInstancia()->anadirError(objeto ? objeto->dameTipo() : tipo, nombre + kNoCargado);
        correcto_ = false;
        clases.erase(clases.begin() + static_cast<std::ptrdiff_t>(elegida));
        l_.ponPosicion(cursor);
        continue;
      }
      if (objeto) {
        objeto->leerBDL(&registro);
        if (despues) despues(*objeto, cursor);
      }
      l_.ponPosicion(cursor);
    }
  }

  // The end of a record's range: the nearest next head of any of the
  // keywords after the cursor, held within `limite`.
  std::size_t fin(std::initializer_list<const char*> palabras, std::size_t cursor, std::size_t limite) const {
    std::size_t f = limite;
    for (const char* p : palabras) f = std::min(f, l_.buscarSiguienteCabecera(p, cursor, f));
    return f;
  }

  // The records read twice, each with its line.
  const std::vector<std::string>& repetidos() const { return repetidos_; }

 private:
  std::size_t linea(std::size_t posicion) const {
    const std::string& t = l_.dameTexto();
    return 1 + static_cast<std::size_t>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(posicion), '\n'));
  }

  LeerBDL& l_;
  bool& correcto_;
  std::vector<std::string> repetidos_;
};

// The first record of the keyword in the whole file; false when there is
// none.  `encontrado` tells whether it could be taken out.
bool primerRegistro(LeerBDL& l, const std::string& palabra, std::string& nombre, LeerBDL*& registro,
                    std::unique_ptr<LeerBDL>& propio, bool& encontrado) {
  l.reiniciar();
  if (!l.dameSiguienteNombre(palabra, nombre)) return false;
  const std::size_t inicio = l.damePosicion() - palabra.size() - 4 - nombre.size();
  l.reiniciar();
  encontrado = true;
  propio = std::make_unique<LeerBDL>(l, palabra, nombre, inicio, inicio + 1, encontrado);
  encontrado = encontrado && propio->tieneTexto();
  registro = propio.get();
  return true;
}

// The keywords of the records a project holds; a record of any other is
// listed (a misspelt kind would otherwise be dropped without a word).
const std::set<std::string, std::less<>>& palabrasProyecto() {
  static const std::set<std::string, std::less<>> p{
      "AUX-LINE", "BRIDGE", "BUILD-PARAMETERS", "BUILDING-SHADE", "CASE-TYPE", "COMPLIANCE", "CONSTRUCTION",
      "CURVE", "DAY-SCHEDULE-PD", "DEFECTOS", "DESCRIPTION", "DESCRIPTION-CONDICTION", "ELEC-METER",
      "EXTERIOR-WALL", "FIXED-SHADE", "FLOOR", "FRAMEK", "FUEL-METER", "GAP", "GLASS-TYPE", "INTERIOR-WALL",
      "LAYERS", "MASTER-METERS", "MATERIAL", "NAME-FRAME", "PLANE", "POLYGON", "PUENTETERMICO", "ROOF",
      "RUN-PERIOD-PD", "SCHEDULE-PD", "SITE-PARAMETERS", "SPACE", "SPACE-CONDITIONS", "SPC-UNION", "SYSTEM",
      "SYSTEM-CONDITIONS", "THERMAL-BRIDGE", "TROMBE-WALL", "TYPE-GAP", "UNDERGROUND-WALL", "WEEK-SCHEDULE-PD",
      "WINDOW", "WORK-SPACE", "ZONE"};
  return p;
}

// The kinds the reader takes by level, which list their own repeats as they
// read them, and the construction record each wall writes after its body
// (the name of one construction repeats as often as walls name it).
bool repiteAparte(std::string_view palabra) {
  static const std::set<std::string, std::less<>> p{"AUX-LINE", "BUILDING-SHADE", "CONSTRUCTION", "EXTERIOR-WALL",
                                                     "FIXED-SHADE", "FLOOR", "INTERIOR-WALL", "PLANE", "POLYGON",
                                                     "ROOF", "SPACE", "TROMBE-WALL", "UNDERGROUND-WALL", "WINDOW"};
  return p.count(palabra) != 0;
}

// A second record of a name in its kind, which its reader does not take
// (the first one's values stand), with both lines.
std::vector<std::string> registrosRepetidos(const std::string& texto) {
  std::vector<std::string> v;
  std::map<std::pair<std::string, std::string>, std::size_t> primeros;
  std::size_t inicio = 0, numero = 1;
  std::string nombre, palabra;
  while (inicio < texto.size()) {
    const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
    if (revision::esCabecera(std::string_view(texto).substr(inicio, fin - inicio), &nombre, &palabra) &&
        palabrasProyecto().count(palabra) != 0 && !repiteAparte(palabra)) {
      const auto [p, nuevo] = primeros.emplace(std::pair{palabra, nombre}, numero);
      if (!nuevo)
        v.push_back("\"" + nombre + "\" = " + palabra + ": registro repetido, no se ha leído (línea " +
                    std::to_string(numero) + "; el primero, línea " + std::to_string(p->second) + ")");
    }
    inicio = fin + 1;
    ++numero;
  }
  return v;
}

// The references of the building's records that name no record of their
// kind, or the record itself (an interior wall next to its own space, a
// floor on itself), are refused as a value outside its range is: noted
// for the file's reader, and dropped (an interior wall without a
// neighbour is a party wall, a floor without a previous one, "Ninguna",
// stands on nothing below).
void comprobarReferencias(Edificio& edificio) {
  std::set<std::string> plantas, espacios;
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio.dameHijo(p);
    plantas.insert(planta->dameNombre());
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) espacios.insert(planta->dameHijo(e)->dameNombre());
  }
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    auto* planta = dynamic_cast<Planta*>(edificio.dameHijo(p));
    if (!planta) continue;
    // "Ninguna" (or nothing) is the first floor's.
    const std::string anterior = planta->damePlantaAnterior();
    if (!anterior.empty() && anterior != "Ninguna" && (anterior == planta->dameNombre() || plantas.count(anterior) == 0)) {
      campos::anotarRechazo(planta->dameNombre() + ", PREVIOUS = \"" + anterior + "\": " +
                            (anterior == planta->dameNombre() ? "la propia planta" : "no es una planta del edificio") +
                            ", no se ha tomado");
      planta->ponAtributoTexto("PlantaAnterior", "Ninguna");
    }
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
      ObjetoBase* espacio = planta->dameHijo(e);
      for (int m = 0; m < espacio->dameNumeroHijos(); ++m) {
        auto* pared = dynamic_cast<ParedInterior*>(espacio->dameHijo(m));
        if (!pared) continue;
        const std::string vecino = pared->dameVecino();
        if (vecino == "Ninguno" || vecino.empty()) continue;
        const bool propio = vecino == espacio->dameNombre();
        if (!propio && espacios.count(vecino) != 0) continue;
        campos::anotarRechazo(pared->dameNombre() + ", NEXT-TO = \"" + vecino + "\": " +
                              (propio ? "el espacio del propio muro" : "no es un espacio del edificio") +
                              ", no se ha tomado");
        pared->ponAtributoTexto("Vecino", "Ninguno");
      }
    }
  }
}

// The most unknown keys listed.
constexpr std::size_t kMaximoClaves = 20;

std::vector<std::string> registrosDesconocidos(const std::string& texto) {
  std::vector<std::string> v;
  std::size_t inicio = 0, numero = 1;
  std::string nombre, palabra;
  while (inicio < texto.size()) {
    const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
    if (revision::esCabecera(std::string_view(texto).substr(inicio, fin - inicio), &nombre, &palabra) &&
        palabrasProyecto().count(palabra) == 0)
      v.push_back("\"" + nombre + "\" = " + palabra + ": registro de tipo desconocido, no se ha leído (línea " +
                  std::to_string(numero) + ")");
    inicio = fin + 1;
    ++numero;
  }
  return v;
}

// The text with every line outside the part its code covers left empty:
// the part's lines keep their numbers.
std::string soloParteCubierta(const std::string& texto, const parteDatos::Tramo& t) {
  std::string r(texto.size(), ' ');
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (texto[i] == '\n' || (i >= t.inicio && i < t.inicio + t.longitud)) r[i] = texto[i];
  return r;
}

// What lies outside the part its code covers and is not taken: each record
// head and each line of no record, with its line.  The comments and blank
// lines, and the header's change flags and program line, are what the
// program writes there.
std::vector<std::string> fueraDeLaParteCubierta(const std::string& texto, const parteDatos::Tramo& t) {
  std::vector<std::string> v;
  const std::size_t finParte = t.inicio + t.longitud;
  bool enRegistro = false;
  std::size_t numero = 1;
  std::string nombre, palabra;
  for (std::size_t inicio = 0; inicio < texto.size(); ++numero) {
    const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
    const std::string_view l = std::string_view(texto).substr(inicio, fin - inicio);
    const bool antes = fin <= t.inicio, despues = inicio >= finParte;
    inicio = fin + 1;
    if (!antes && !despues) continue;
    const std::size_t p = l.find_first_not_of(" \t\r");
    if (p == std::string_view::npos) continue;
    const std::string_view recortada = l.substr(p);
    if (recortada.front() == '$') continue;
    if (enRegistro) {
      if (recortada.substr(0, 2) == "..") enRegistro = false;
      continue;
    }
    const std::string donde = ": fuera de la parte del fichero que cubre su código de verificación, no se ha leído (línea " +
                              std::to_string(numero) + ")";
    if (revision::esCabecera(recortada, &nombre, &palabra)) {
      enRegistro = true;
      v.push_back("\"" + nombre + "\" = " + palabra + donde);
      continue;
    }
    if (antes) {
      const std::string clave(recortada.substr(0, recortada.find_first_of(" \t=")));
      if (clave == "CAMBIO" || clave == "CAMBIO-MURVANE" || clave == "PROGRAM") continue;
    }
    const std::string_view corta = recortada.substr(0, std::min<std::size_t>(recortada.size(), 40));
    v.push_back("\"" + std::string(corta) + "\"" + donde);
  }
  return v;
}

// The values of the file that their attributes' ranges or rules refused
// (each now holds its fallback, shown as refused) and the records of no
// known kind: one box for them all, each with its line.
void mostrarRechazos(const std::string& ruta, const std::vector<std::string>& rechazos) {
  if (rechazos.empty()) return;
  constexpr std::size_t kMaximo = 20;
  std::string texto = "Valores y registros del fichero " + ruta +
                      " que no se han tomado (se toma el valor por defecto):\n";
  for (std::size_t i = 0; i < rechazos.size() && i < kMaximo; ++i) texto += rechazos[i] + "\n";
  if (rechazos.size() > kMaximo) texto += "... y " + std::to_string(rechazos.size() - kMaximo) + " más\n";
  plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Error);
}

}  // namespace

bool FicheroProyecto::esProyecto(std::string_view texto) {
  if (texto.find('\0') != std::string_view::npos) return false;
  for (std::size_t a = 0; a < texto.size();) {
    std::size_t b = texto.find('\n', a);
    if (b == std::string_view::npos) b = texto.size();
    // A head: the quoted name, "=" between spaces, an upper-case keyword.
    std::size_t c = texto.find_first_not_of(" \t", a);
    a = b + 1;
    if (c >= b || texto[c] != '"') continue;
    c = texto.find('"', c + 1);
    if (c >= b) continue;
    c = texto.find_first_not_of(' ', c + 1);
    if (c >= b || texto[c] != '=') continue;
    c = texto.find_first_not_of(' ', c + 1);
    if (c < b && texto[c] >= 'A' && texto[c] <= 'Z') return true;
  }
  return false;
}

bool FicheroProyecto::leerFicheroProyecto(const std::string& ruta) {
  EntornoLectura nada;
  return leerFicheroProyecto(ruta, nada);
}

bool FicheroProyecto::leerFicheroProyecto(const std::string& ruta, EntornoLectura& entorno) {
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  const bool punta = edicion == Version::kPelmar;
  bool correcto = true;

  // The file is read, and must be a project, before the open project is
  // let go.
  rechazado_ = true;
  std::string bruto;
  if (!plataforma::buscarFichero(ruta) || !plataforma::leerTexto(ruta, bruto)) {
    plataforma::mostrarMensaje("No se puede abrir el fichero: " + ruta + ".\n", "Información",
                               plataforma::Icono::Informacion);
    return false;
  }
  if (!esProyecto(bruto)) {
    Error::dameInstancia()->mostrarError(Error::kFicheroCorrupto, ruta);
    return false;
  }
  // A file that ends before its last record, or before the closing lines
  // the program writes, was cut: it is refused as incomplete.
  std::string incompleto = revision::comprobarCompleto(ruta, bruto);
  if (incompleto.empty())
    incompleto = revision::comprobarPie(ruta, bruto, "Fichero de entrada de datos", "Fin del Fichero de Datos");
  if (!incompleto.empty()) {
    plataforma::mostrarMensaje(incompleto, "Información", plataforma::Icono::Informacion);
    return false;
  }
  // Only the part of the file its verification code covers is read: what
  // lies before or after it is listed as not taken, each line where it
  // stands (the text keeps its lines, blank outside the part).  The header's
  // change flags stand before it by design (they say whether the results
  // are the project's, which the results' own codes tell again).  A file
  // without the part (no end-of-data line, or one before the heading) is
  // read whole: a code it carries covers nothing of it, and its check says
  // the file was changed.
  const parteDatos::Tramo tramo = parteDatos::buscar(bruto);
  const bool conParte = tramo.longitud > 0;
  const std::vector<std::string> fuera = conParte ? fueraDeLaParteCubierta(bruto, tramo) : std::vector<std::string>{};
  const std::string cubierto = conParte ? soloParteCubierta(bruto, tramo) : bruto;
  LeerBDL lector = LeerBDL::desdeTexto(cubierto);
  if (!lector.tieneTexto()) {
    Error::dameInstancia()->mostrarError(0, ruta);
    return false;
  }
  rechazado_ = false;

  // The windows let go of the open project and show it emptied.
  Proyecto& proyecto = Proyecto::actual();
  proyecto.reiniciar();
  // The scene draws each element of the file once, when the building is
  // read (before the view is fitted to it).
  std::optional<notificaciones::Retener> retener(std::in_place);
  GestorBD& libreria = GestorBD::delProyecto();
  FicheroLog* log = FicheroLog::dameInstancia();
  campos::tomarRechazos();
  log->inicializar();
  Cambios::dameInstancia()->inicializar();
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  if (!estandar->tieneCondicionesSistema()) entorno.cargarCondicionesEstandar();
  proyecto.nombrar(ruta);

  // An open writes nothing beside the file: its backup copy is made by the
  // first save over it.
  {
    LeerBDL cabecera = LeerBDL::desdeTexto(conParte && tramo.conCabecera ? bruto.substr(0, tramo.inicio) : cubierto);
    Cambios::dameInstancia()->leerBDL(&cabecera);
  }
  // A project file is written by a save, which clears the change flag
  // first: its "CAMBIO = SI" says only that the results do not belong to
  // it (never calculated, or changed after the calculation), and
  // "CAMBIO-MURVANE = SI" the same of the sibling program's results.  The
  // project opens as saved, with its calculated flags as the lines give them.
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::CambiosMurvane, false);

  std::string nombre;
  LeerBDL* registro = nullptr;
  std::unique_ptr<LeerBDL> propio;
  bool encontrado = false;
  Defectos* defectos = Defectos::dameInstancia();
  if (primerRegistro(lector, "DEFECTOS", nombre, registro, propio, encontrado)) {
    if (encontrado) {
      defectos->leerBDL(registro);
    } else {
      log->anadirError(defectos->dameTipo(), "Los valores por defecto estan mal.");
      correcto = false;
    }
  }
  libreria.leerBDL(&lector);
  if (primerRegistro(lector, "WORK-SPACE", nombre, registro, propio, encontrado)) {
    if (!encontrado) {
      correcto = false;
    } else if (RegistroProyecto* plano = Proyecto::espacioTrabajoInstalado()) {
      plano->leer(*registro);
    } else {
      const std::string literal = registroLiteral(cubierto, "WORK-SPACE", nombre);
      if (literal.empty()) correcto = false;
      else proyecto.ponEspacioTrabajo(std::make_unique<RegistroConservado>(nombre, literal));
    }
  }
  proyecto.descripcion().leerBDL(&lector);

  Niveles niveles(lector, correcto);
  // Lists.
  niveles.leer("FIXED-SHADE", *bdSombras::dameInstancia(), Sombra::TIPO, 0, npos);
  niveles.leer("AUX-LINE", *bdLineas::dameInstancia(), Linea::TIPO, 0, npos, [](ObjetoBase& o, std::size_t) {
    if (auto* l = dynamic_cast<Linea*>(&o)) l->construirActor();
  });
  // A fixed shade travels as a BUILDING-SHADE record with its mark.
  niveles.leer("BUILDING-SHADE", *bdBuildingShades::dameInstancia(), BuildingShade::TIPO, 0, npos, {},
               [](const LeerBDL& r) -> std::pair<Contenedor*, std::uint8_t> {
                 if (r.buscar(Sombra::kMarcaFija) != 0) return {bdSombras::dameInstancia(), Sombra::TIPO};
                 return {bdBuildingShades::dameInstancia(), BuildingShade::TIPO};
               });
  // Plan underlays: plans of the list, each loading its picture or drawing
  // (one that cannot be loaded leaves the list); in a program without the
  // plan kind, each record is kept as read.
  if (FabricaObjetos::registrado(kTipoPlano)) {
    niveles.leer("PLANE", *bdPlanos::dameInstancia(), kTipoPlano, 0, npos);
  } else {
    for (const std::string& plano : lector.dameNombres("PLANE")) {
      const std::string literal = registroLiteral(cubierto, "PLANE", plano);
      if (literal.empty()) {
        log->anadirError(kTipoPlano, plano + kNoCargado);
        correcto = false;
        break;
      }
      bdPlanos::dameInstancia()->anadirHijo(new RegistroConservado(plano, literal));
    }
  }
  niveles.leer("POLYGON", *bdPoligonos::dameInstancia(), 9, 0, npos);

  if (punta) {
    bdHorariosSemanales::dameInstancia(bdLibreria::kPrograma)->leerBDL(&lector);
    bdHorariosDiarios::dameInstancia(bdLibreria::kPrograma)->leerBDL(&lector);
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->leerBDL(&lector);
    bdHorariosSemanales::dameInstancia(bdLibreria::kPrograma)->liberar();
    bdHorariosDiarios::dameInstancia(bdLibreria::kPrograma)->liberar();
  }

  Edificio* edificio = Edificio::dameInstancia();
  if (primerRegistro(lector, "BUILD-PARAMETERS", nombre, registro, propio, encontrado) && encontrado)
    edificio->leerBDL(registro);
  bdCondicionOperacion* programa = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  if (punta) programa->leerProyecto(&lector, atributoTexto(edificio, "SpaceCondition"));
  proyecto.descripcion().ponAtributoTexto("Localidad", atributoTexto(edificio, "Localidad"));

  // Floors, their spaces, the spaces' walls and the walls' windows.
  niveles.leer("FLOOR", *edificio, Planta::TIPO, 0, npos, [&](ObjetoBase& o, std::size_t cursorPlanta) {
    auto* planta = dynamic_cast<Planta*>(&o);
    if (!planta) return;
    planta->calcularGeometria();
    const std::size_t finPlanta = niveles.fin({"FLOOR"}, cursorPlanta, npos);
    niveles.leer("SPACE", *planta, Espacio::TIPO, cursorPlanta, finPlanta, [&](ObjetoBase& e, std::size_t cursorEspacio) {
      auto* espacio = dynamic_cast<Espacio*>(&e);
      if (!espacio) return;
      // The project's own copy of the space's condition, in every edition:
      // it is the one the user edits.
      const std::string condicion = atributoTexto(espacio, "SistemaCondiciones");
      if (!condicion.empty() && condicion != "Ninguno") programa->leerProyecto(&lector, condicion);
      if (punta) {
        if (ObjetoBase* c = programa->buscarPorNombre(condicion); c && c != programa)
          espacio->ponAtributoTexto("TipoEspacio", atributoTexto(c, "Tipo espacio"));
        espacio->ponAtributoTexto("Condicion", condicion);
      }
      espacio->calcularGeometria();
      const std::size_t finEspacio = niveles.fin({"SPACE"}, cursorEspacio, finPlanta);
      // The walls in the order of the file, as the space held them when
      // it was written: the engine input made from the opened project is
      // then the one its results were calculated from.
      std::vector<Niveles::Clase> muros;
      for (const TipoMuro& k : kMuros) muros.push_back({k.palabra, k.tipo});
      niveles.leerClases(muros, *espacio, cursorEspacio, finEspacio, [&](ObjetoBase& m, std::size_t cursorMuro) {
        auto* muro = dynamic_cast<Muro*>(&m);
        if (!muro) return;
        muro->calcularGeometria();
        const bool conVentanas = std::any_of(std::begin(kMuros), std::end(kMuros), [&](const TipoMuro& k) {
          return k.tipo == muro->dameTipo() && k.ventanas;
        });
        if (!conVentanas) return;
        const std::size_t finMuro = niveles.fin(
            {"EXTERIOR-WALL", "TROMBE-WALL", "INTERIOR-WALL", "UNDERGROUND-WALL", "ROOF"}, cursorMuro, finEspacio);
        niveles.leer("WINDOW", *muro, 4, cursorMuro, finMuro,
                     [](ObjetoBase& v, std::size_t) { v.actualizarGeometria(); });
      });
    });
  });

  comprobarReferencias(*edificio);

  // The groups wait for the results tree.
  if (punta) proyecto.grupos().leerBDL(lector);

  proyecto.puentes().leerBDL(&lector);

  if (punta) bdDescripcionCondicion::dameInstancia()->leerBDL(&lector);
  programa->copiarCondiciones(estandar);
  if (punta)
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)
        ->copiarFaltantes(bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar));

  retener.reset();
  const std::vector<std::string> obsoletos = comprobarObsoletos();
  if (!obsoletos.empty())
    entorno.mostrarLista("Información",
                         "Los siguientes elementos de la base de datos están obsoletos. Por favor revise las "
                         "propiedades de dichos elementos",
                         obsoletos);
  cargarPuentesEstandar();
  aplicarPuentesZona();
  // The windows show the project read: its description with the building's
  // locality, the bridges of its zone, the building seen from above.
  proyecto.anunciarAbierto();
  std::vector<std::string> rechazos = campos::tomarRechazos();
  for (std::string& r : rechazos) r += revision::enLinea(cubierto, r);
  rechazos.insert(rechazos.end(), fuera.begin(), fuera.end());
  for (const std::string& r : registrosDesconocidos(cubierto)) rechazos.push_back(r);
  for (const std::string& r : registrosRepetidos(cubierto)) rechazos.push_back(r);
  rechazos.insert(rechazos.end(), niveles.repetidos().begin(), niveles.repetidos().end());
  // A key its record's kind does not have (misspelt, it left its default)
  // and a head the reader could not see, each with its line; the defaults
  // and description records by the keys their writers write.
  const std::vector<vocabulario::ClavesPropias> propias{{"DEFECTOS", Defectos::dameInstancia()->claves()},
                                                        {"DESCRIPTION", Descripcion::claves()}};
  for (const vocabulario::Hallazgo& h :
       vocabulario::revisar(cubierto, vocabulario::Lector::Proyecto, kMaximoClaves, propias))
    rechazos.push_back(vocabulario::nota(h));
  mostrarRechazos(ruta, rechazos);
  return correcto;
}

void FicheroProyecto::cargarPuentesEstandar() {
  bdPuentesTermicos* lista = bdPuentesTermicos::dameInstancia(bdLibreria::kEstandar);
  const std::string ruta = Directorios::dameInstancia()->dameRutaLibreria("Puentes.inp");
  if (!plataforma::buscarFichero(ruta)) {
    Error::dameInstancia()->mostrarError(63);
    return;
  }
  LeerBDL lector(ruta);
  if (!lista || !lector.tieneTexto()) return;
  // Read afresh: the list is loaded at start and again after every project.
  lista->vaciar();
  lista->leerBDL(&lector);
}

namespace {
// An item's record as the database form writes it, catalogue items
// included.
std::string registroBaseDatos(ObjetoBase& item) {
  auto* lista = dynamic_cast<bdLibreria*>(item.damePadre());
  const bool antes = lista && lista->escribeLibreria();
  if (lista) lista->ponEscribirLibreria(true);
  std::ostringstream f;
  item.escribirBDL(f);
  if (lista) lista->ponEscribirLibreria(antes);
  // The used mark (UTIL) is the project's state, not a value of the item:
  // not every kind takes it from another, so it is left out.
  std::string r;
  std::istringstream lineas(f.str());
  for (std::string l; std::getline(lineas, l);) {
    const std::size_t p = l.find_first_not_of(' ');
    if (p != std::string::npos && l.compare(p, 4, "UTIL") == 0 && (l.size() == p + 4 || l[p + 4] == ' ')) continue;
    r += l;
    r += '\n';
  }
  return r;
}
}  // namespace

std::vector<std::string> FicheroProyecto::comprobarObsoletos() {
  // The catalogue is read into lists of its own, so the standard lists the
  // program holds are never touched.
  LeerBDL catalogo(Directorios::dameInstancia()->dameRutaLibreria("BDCatalogo.BDC"));
  bdMateriales materiales("Catalogo", bdLibreria::kEstandar);
  bdMarcos marcos("Catalogo", bdLibreria::kEstandar);
  bdAcristalamientos vidrios("Catalogo", bdLibreria::kEstandar);
  if (catalogo.tieneTexto()) {
    materiales.leerBDL(&catalogo);
    marcos.leerBDL(&catalogo);
    vidrios.leerBDL(&catalogo);
  }
  // The engine input leaves catalogue items out and the engine takes them
  // from its own copy of the catalogue; an item whose stored values that
  // copy no longer gives (or lacks) loses the mark, so that what is shown
  // is what is written and computed.  The values are compared as the
  // database form writes them; the catalogue's item first takes the
  // project's own marks and sibling name, which are no values of the item.
  std::vector<std::string> obsoletos;
  auto revisar = [&](bdLibreria* proyecto, bdLibreria& referencia) {
    if (!proyecto) return;
    std::vector<std::string> nombres;
    proyecto->dameNombresHijos(nombres);
    std::sort(nombres.begin(), nombres.end());
    for (const std::string& n : nombres) {
      ObjetoBase* item = proyecto->buscarPorNombre(n);
      if (!item || item == proyecto || !item->esLibreria()) continue;
      ObjetoBase* enCatalogo = referencia.buscarPorNombre(n);
      if (enCatalogo && enCatalogo != &referencia) {
        bool utilizado = false;
        std::string murvane;
        item->dameAtributoLogico("Utilizado", utilizado);
        item->dameAtributoTexto("Murvane", murvane);
        enCatalogo->ponLibreria();
        enCatalogo->ponAtributoLogico("Utilizado", utilizado);
        enCatalogo->ponAtributoTexto("Murvane", murvane);
        if (registroBaseDatos(*item) == registroBaseDatos(*enCatalogo)) continue;
      }
      item->quitarLibreria();
      obsoletos.push_back(n);
    }
  };
  GestorBD& libreria = GestorBD::delProyecto();
  revisar(libreria.dameMateriales(), materiales);
  revisar(libreria.dameMarcos(), marcos);
  revisar(libreria.dameAcristalamientos(), vidrios);
  return obsoletos;
}
