#include "project/FicheroProyecto.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "core/Cambios.h"
#include "core/ClavesCodigos.h"
#include "core/Contenedor.h"
#include "core/Directorios.h"
#include "core/Error.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/RegistroProyecto.h"
#include "core/Version.h"
#include "core/bdPlanos.h"
#include "core/bdPoligonos.h"
#include "library/GestorBD.h"
#include "library/Hueco.h"
#include "library/Acristalamiento.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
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
#include "model/envelope/MuroCubierta.h"
#include "model/building/Planta.h"
#include "model/envelope/PuentesTermicos.h"
#include "model/shades/Sombra.h"
#include "project/Proyecto.h"
#include "project/RegistroConservado.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/bdHorarios.h"
#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/EscrituraEntera.h"
#include "platform/Ficheros.h"

namespace {

const std::string kRayaLarga = "$ " + std::string(66, '-');
const std::string kRayaCorta = "$ " + std::string(35, '-');

constexpr std::uint8_t kTipoVentana = 4;
constexpr std::uint8_t kTipoCubierta = 8;
// The hours of the peak-load run: 168 design days.
constexpr int kHorasDiasDiseno = 4032;

void banner(std::ostream& f, const std::string& titulo) {
  f << kRayaCorta << "\n" << titulo << "\n" << kRayaCorta << "\n$\n";
}
void bannerPrincipal(std::ostream& f, const std::string& titulo) {
  f << kRayaLarga << "\n" << titulo << "\n" << kRayaLarga << "\n";
}
void bannerPoligonos(std::ostream& f) {
  f << "\n" << kRayaCorta << "\n$             POLIGONOS\n" << kRayaCorta << "\n$\n";
}

void cabecera(std::ostream& f, unsigned char modo) {
  f << kRayaLarga << "\n";
  if (Version::conCondicionesEstandar(modo)) {
    f << "$ Fichero de entrada de datos VATRO\n$PROGRAM = VATRO\n";
  } else if (modo == Version::kPelmar) {
    f << "$ Fichero de entrada de datos Pelmar\nPROGRAM = DN\n";
  }
}

// The five fixed season schedules.  The annual form is 1 from November to
// March and 0 from April to October; the design-day form of the peak-load
// run is 1 on its 84 winter days (1 to 25 March) and 0 on its 84 summer
// days (26 March to 17 June).
void horariosFijos(std::ostream& f, bool diasDiseno = false) {
  f << "\"SSHDV\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 0)\n  ..\n"
    << "\"SSHDI\" = DAY-SCHEDULE-PD\n  TYPE  = FRACTION\n  VALUES  = ( 1)\n  ..\n"
    << "\"SSHSV\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDV\")\n  ..\n"
    << "\"SSHSI\" = WEEK-SCHEDULE-PD\n  TYPE  = FRACTION\n  DAY-SCHEDULES = ( \"SSHDI\")\n  ..\n";
  if (diasDiseno)
    f << "\"SSHA\" = SCHEDULE-PD\n  TYPE  = FRACTION\n  MONTH = ( 3, 6)\n  DAY   = ( 25, 17)\n"
      << "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\")\n  ..\n";
  else
    f << "\"SSHA\" = SCHEDULE-PD\n  TYPE  = FRACTION\n  MONTH = ( 3, 10, 12)\n  DAY   = ( 31, 31, 31)\n"
      << "  WEEK-SCHEDULES = ( \"SSHSI\", \"SSHSV\", \"SSHSI\")\n  ..\n";
}

std::string atributoTexto(ObjetoBase* o, const char* atributo) {
  std::string t;
  if (o) o->dameAtributoTexto(atributo, t);
  return t;
}

void anadirUnaVez(std::vector<std::string>& lista, const std::string& nombre) {
  if (std::find(lista.begin(), lista.end(), nombre) == lista.end()) lista.push_back(nombre);
}

// The floors in child order, each followed by its spaces and each space by
// its walls, each wall by its windows.  `espacio` writes a space and says
// whether its walls follow; `muro` writes a wall.
template <class EscribirEspacio, class EscribirMuro>
void escribirPlantas(std::ostream& f, Edificio& edificio, EscribirEspacio espacio, EscribirMuro muro) {
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    auto* planta = dynamic_cast<Contenedor*>(edificio.dameHijo(p));
    if (!planta) continue;
    planta->escribirBDL(f);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
      auto* s = dynamic_cast<Espacio*>(planta->dameHijo(e));
      if (!s || !espacio(*s)) continue;
      for (int m = 0; m < s->dameNumeroHijos(); ++m) {
        auto* w = dynamic_cast<Muro*>(s->dameHijo(m));
        if (!w) continue;
        muro(*w);
        for (int v = 0; v < w->dameNumeroHijos(); ++v) {
          ObjetoBase* ventana = w->dameHijo(v);
          if (ventana->dameTipo() == kTipoVentana) ventana->escribirBDL(f);
        }
      }
    }
  }
}

// The glazings that window types of the library name without holding them
// ("Otro_<window type>", carrying the window type's own glass values), once
// each, in the form the engine reads.
void escribirAcristalamientosPropios(std::ostream& f, GestorBD& libreria) {
  bdLibreria* huecos = libreria.dameHuecos();
  bdLibreria* vidrios = libreria.dameAcristalamientos();
  if (!huecos) return;
  std::vector<std::string> escritos;
  for (int i = 0; i < huecos->dameNumeroHijos(); ++i) {
    ObjetoBase* h = huecos->dameHijo(i);
    const std::string vidrio = atributoTexto(h, "Acristalamiento");
    if (vidrio != Hueco::kOtro && vidrios && vidrios->buscarPorNombre(vidrio)) continue;
    const std::string nombre = "Otro_" + h->dameNombre();
    if (std::find(escritos.begin(), escritos.end(), nombre) != escritos.end()) continue;
    escritos.push_back(nombre);
    float factor = 0, conductancia = 0;
    h->dameAtributoReal("Factor solar", factor);
    h->dameAtributoReal("ConductanciaA", conductancia);
    Acristalamiento propio(nombre);
    propio.ponAtributoReal("Factor solar", factor);
    propio.ponAtributoReal("Conductancia", conductancia);
    propio.ponAtributoLogico("Utilizado", true);
    propio.escribirBDL(f);
  }
}

// The library block; the engine form carries the inverted constructions
// and, before its closing rule, the glazings the window types name.  The
// project form holds the catalogue items (LIBRARY = YES) too: reading
// makes an item a window type or a construction names and the file lacks
// afresh, from the standard catalogue when that holds it and with
// defaults otherwise, so what the file left out would be lost.
void escribirLibreria(std::ostream& f, GestorBD& libreria, bool motor) {
  if (!motor) {
    libreria.escribirBaseDatos(f);
    return;
  }
  std::ostringstream bloque;
  libreria.escribirBDLLibreria(bloque);
  std::string t = bloque.str();
  std::ostringstream propios;
  escribirAcristalamientosPropios(propios, libreria);
  const std::string pie = kRayaLarga + "\n$ Final de la base de datos ";
  const std::size_t p = t.rfind(pie);
  if (p == std::string::npos) t += propios.str();
  else t.insert(p, propios.str());
  f << t;
}

}  // namespace

std::string FicheroProyecto::registroLiteral(const std::string& t, const std::string& palabra,
                                             const std::string& nombre, std::size_t desde) {
  const std::string buscado = "\"" + nombre + "\"";
  for (std::size_t p = t.find(buscado, desde); p != std::string::npos; p = t.find(buscado, p + 1)) {
    const std::size_t linea = t.rfind('\n', p);
    const std::size_t inicio = linea == std::string::npos ? 0 : linea + 1;
    if (t.find_first_not_of(" \t", inicio) != p) continue;
    std::size_t q = t.find_first_not_of(" \t", p + buscado.size());
    if (q == std::string::npos || t[q] != '=') continue;
    q = t.find_first_not_of(" \t", q + 1);
    if (q == std::string::npos || t.compare(q, palabra.size(), palabra) != 0) continue;
    // The record ends with the line that holds ".." alone.
    std::size_t l = t.find('\n', p);
    while (l != std::string::npos) {
      const std::size_t sig = t.find('\n', l + 1);
      const std::string lineaTexto = t.substr(l + 1, (sig == std::string::npos ? t.size() : sig) - l - 1);
      const std::size_t a = lineaTexto.find_first_not_of(" \t");
      const std::size_t b = lineaTexto.find_last_not_of(" \t\r");
      if (a != std::string::npos && lineaTexto.substr(a, b - a + 1) == "..")
        return t.substr(inicio, (sig == std::string::npos ? t.size() : sig) - inicio) + "\n";
      l = sig;
    }
    return {};
  }
  return {};
}

// --- FicheroProyecto ---------------------------------------------------------------

FicheroProyecto::FicheroProyecto(Sello sellar) : sellar_(std::move(sellar)) {}

FicheroProyecto::~FicheroProyecto() = default;

// --- Writers ------------------------------------------------------------------------

std::string FicheroProyecto::texto(bool motor, unsigned char modo, bool referencia) {
  std::ostringstream f;
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  const bool principal = Version::conCondicionesEstandar(modo);
  cabecera(f, referencia ? edicion : modo);

  Edificio* edificio = Edificio::dameInstancia();

  Cambios::dameInstancia()->escribirBDL(f);
  f << kRayaLarga << "\n$\n";
  banner(f, "$          Datos Generales");
  Proyecto::actual().descripcion().escribirBDL(f);
  banner(f, "$         Valores por Defecto");
  Defectos::dameInstancia()->escribirBDL(f);
  banner(f, "$         Espacio de Trabajo");
  if (RegistroProyecto* plano = Proyecto::espacioTrabajoInstalado()) plano->escribir(f);
  else if (RegistroConservado* espacio = Proyecto::actual().espacioTrabajo()) espacio->escribirBDL(f);

  // The database part; its last "$" runs on into the first section's rule.
  f << "\n$\n" << kRayaCorta << "\n$      Datos de Base de Datos\n" << kRayaCorta << "\n$";
  if (!referencia) {
    bdSombras::dameInstancia()->escribirBDL(f);
    bdBuildingShades::dameInstancia()->escribirBDL(f);
  } else {
    // A building shade still at its initial position is left out of the
    // reference building.
    bdSombras::dameInstancia()->escribirBDL(f);
    bdBuildingShades* sombras = bdBuildingShades::dameInstancia();
    banner(f, "$         Sombras Del Edificio");
    for (int i = 0; i < sombras->dameNumeroHijos(); ++i) {
      auto* s = dynamic_cast<BuildingShade*>(sombras->dameHijo(i));
      if (s && !s->esPoligonal()) s->escribirBDL(f);
    }
  }
  bdLineas::dameInstancia()->escribirBDL(f);
  bdPlanos::dameInstancia()->escribirBDL(f);
  if (referencia) bannerPoligonos(f);
  bdPoligonos::dameInstancia()->escribirBDL(f);
  escribirLibreria(f, GestorBD::delProyecto(), motor);

  // Geometry.
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  bdCondicionOperacion* programa = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  estandar->vaciarUsadas();
  std::vector<std::string> usadas;
  bannerPrincipal(f, "$ DATOS GEOMÉTRICOS ");
  edificio->escribirBDL(f);
  escribirPlantas(
      f, *edificio,
      [&](Espacio& espacio) {
        int multiplicado = 0;
        espacio.dameAtributoEntero("Multiplicado", multiplicado);
        const std::string condicion = atributoTexto(&espacio, "SistemaCondiciones");
        if (motor) {
          if (multiplicado != 0) return false;
          espacio.escribirBDL(f);
          anadirUnaVez(usadas, condicion);
        } else {
          if (referencia) espacio.escribirBDL(f);
          else espacio.escribirBDLVariante(f, modo);
          if (!condicion.empty() && condicion != "Ninguno") anadirUnaVez(usadas, condicion);
        }
        return true;
      },
      [&](Muro& muro) {
        if (motor) muro.escribirBDLLibreria(f);
        else if (auto* cubierta = dynamic_cast<MuroCubierta*>(&muro); cubierta && muro.dameTipo() == kTipoCubierta)
          cubierta->escribirComoCubierta(f);
        else muro.escribirBDL(f);
      });
  if (modo == Version::kPelmar) {
    bannerPrincipal(f, "$  UNIONES DE ESPACIOS ");
    // Every group, those read with the project and not shown yet included;
    // the engine has no use for them.
    if (!motor) Proyecto::actual().grupos().escribirBDL(f);
  }

  auto condiciones = [&] {
    bannerPrincipal(f, "$  CONDICIONES OPERACIONALES ");
    if (principal) estandar->escribirBDLProyecto(f, false);
    else if (modo == Version::kPelmar) programa->escribirLista(f, false, usadas);
  };
  auto horarios = [&] {
    banner(f, "$             HORARIOS");
    if (principal) bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->escribirBDLProyecto(f);
    else if (modo == Version::kPelmar) bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->escribirBDLProyecto(f);
  };
  if (!referencia) {
    condiciones();
    f << "\n";
    horariosFijos(f);
    horarios();
  } else {
    horarios();
    condiciones();
    f << "\n";
    horariosFijos(f);
  }
  escribirFinal(f);
  f << ClavesCodigos::kMarcaFinDatos << "\n";
  (void)edicion;
  return f.str();
}

void FicheroProyecto::escribirFinal(std::ostream& f) {
  bannerPrincipal(f, "$  DESCRIPCIÓN DE CONDICIONES");
  bdDescripcionCondicion::dameInstancia()->escribirBDL(f);

  f << "\n" << kRayaCorta << "\n$          Puentes Térmicos\n";
  aplicarPuentesZona();
  Proyecto::actual().puentes().escribirBDL(f);
  bannerPrincipal(f, "$ Final del fichero ");
  f << kRayaCorta << "\n$      Fin del Fichero de Datos\n" << kRayaCorta << "\n";
}

std::string FicheroProyecto::textoFicheroBDL(bool motor, unsigned char modo) {
  return textoMarcado(motor, modo, false);
}

std::string FicheroProyecto::textoFicheroReferencia(bool motor, unsigned char modo) {
  return textoMarcado(motor, modo, true);
}

namespace {
// The library's used marks as the model gives them: the records mark what
// they name while they are written, so without this a file would depend on
// what was written before it.
void marcarUsos(GestorBD& libreria) {
  libreria.limpiarUtilizados();
  Edificio::dameInstancia()->marcarUtilizados();
}

// A text written between two markings of the library's used items.
template <class Escritor>
std::string conUsosMarcados(GestorBD& libreria, Escritor escribir) {
  marcarUsos(libreria);
  std::string t;
  try {
    t = escribir();
  } catch (...) {
    marcarUsos(libreria);
    throw;
  }
  marcarUsos(libreria);
  return t;
}
}  // namespace

std::string FicheroProyecto::textoMarcado(bool motor, unsigned char modo, bool referencia) {
  return conUsosMarcados(GestorBD::delProyecto(), [&] { return texto(motor, modo, referencia); });
}

std::string FicheroProyecto::textoEntradaCargas(int horas) {
  return conUsosMarcados(GestorBD::delProyecto(), [&] { return entradaCargas(horas); });
}

std::string FicheroProyecto::nombreEntradaCargas(int horas) { return horas == -1 ? "Demanda.inp" : "Punta.inp"; }

bool FicheroProyecto::escribirEntradaCargas(int horas) {
  FicheroLog::dameInstancia()->inicializar();
  std::string t;
  try {
    t = textoEntradaCargas(horas);
  } catch (const EscrituraInterrumpida&) {
    return false;
  }
  return escribirFichero(Directorios::dameInstancia()->dameRutaDatos(nombreEntradaCargas(horas)), t, false);
}

std::string FicheroProyecto::entradaCargas(int horas) {
  std::ostringstream f;
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  const bool demanda = horas == -1;
  // The peak-load form of the conditions and of the season schedule.
  const bool diasDiseno = horas == kHorasDiasDiseno;

  f << kRayaLarga << "\n$ Fichero de Cálculo de Cálculo de Cargas\n" << kRayaLarga << "\n$\n";
  banner(f, "$          Datos Generales");
  f << (demanda ? "PROGRAM = DEMANDA\n" : "PROGRAM = PUNTA\n");
  Proyecto::actual().descripcion().escribirBDL(f);
  bdSombras::dameInstancia()->escribirBDL(f);
  f << "\n$\n" << kRayaCorta << "\n$      Datos de Base de Datos\n" << kRayaCorta << "\n$";
  bdPoligonos::dameInstancia()->escribirBDL(f);
  GestorBD::delProyecto().escribirBDL(f);

  Edificio* edificio = Edificio::dameInstancia();
  bannerPrincipal(f, "$ DATOS GEOMÉTRICOS ");
  if (demanda) edificio->escribirBDL(f);
  else edificio->escribirBDLCalculo(f, horas);
  std::vector<std::string> usadas;
  escribirPlantas(
      f, *edificio,
      [&](Espacio& espacio) {
        int multiplicado = 0;
        espacio.dameAtributoEntero("Multiplicado", multiplicado);
        if (multiplicado != 0) return false;
        espacio.escribirBDL(f);
        const std::string condicion = atributoTexto(&espacio, "SpaceCondiciones");
        if (!condicion.empty() && condicion != "Ninguno") anadirUnaVez(usadas, condicion);
        return true;
      },
      [&](Muro& muro) { muro.escribirBDL(f); });

  bannerPrincipal(f, "$  CONDICIONES OPERACIONALES ");
  if (Version::conCondicionesEstandar(modo)) {
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->escribirBDLProyecto(f, false);
    f << "\n";
    horariosFijos(f);
  } else if (modo == Version::kPelmar) {
    bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->escribirLista(f, diasDiseno, usadas);
    f << "\n";
    horariosFijos(f, diasDiseno);
  }
  banner(f, "$             HORARIOS");
  if (modo == Version::kPelmar)
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->escribirBDLProyecto(f, !demanda);
  escribirFinal(f);
  return f.str();
}

std::string FicheroProyecto::textoFicheroBDC() {
  std::ostringstream f;
  cabecera(f, Version::dameInstancia()->dameVersion());
  f << " CAMBIO = NO";
  // The whole library, its catalogue items (LIBRARY = YES) included: the
  // main window empties the project's lists and reads this file back once
  // the manager ends, so what the file leaves out would be lost.
  GestorBD::delProyecto().escribirBaseDatos(f);
  return f.str();
}

bool FicheroProyecto::escribirFichero(const std::string& ruta, const std::string& t, bool codigo, bool motor) {
  // Stamped before it replaces the target.
  return plataforma::escribirEntero(
      ruta,
      [&](const std::string& junto) {
        if (!plataforma::escribirTexto(junto, t)) return false;
        return !codigo || sellar_(junto);
      },
      !motor);
}

namespace {
bool conCodigo() {
  return Version::conCondicionesEstandar(Version::dameInstancia()->dameVersion());
}
}  // namespace

bool FicheroProyecto::escribirFicheroBDL(const std::string& ruta, unsigned char modo) {
  FicheroLog::dameInstancia()->inicializar();
  const bool motor = ruta == Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  std::string t;
  try {
    t = textoMarcado(motor, modo, false);
  } catch (const EscrituraInterrumpida&) {
    return false;
  }
  return escribirFichero(ruta, t, conCodigo(), motor);
}

bool FicheroProyecto::escribirFicheroReferencia(const std::string& ruta, unsigned char modo) {
  FicheroLog::dameInstancia()->inicializar();
  const bool motor = ruta == Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp2");
  std::string t;
  try {
    t = textoMarcado(motor, modo, true);
  } catch (const EscrituraInterrumpida&) {
    return false;
  }
  return escribirFichero(ruta, t, conCodigo(), motor);
}

bool FicheroProyecto::escribirFicheroBDC(const std::string& nombre) {
  return escribirFichero(Directorios::dameInstancia()->dameRutaTemporal(nombre), textoFicheroBDC(), false);
}

// --- Thermal bridges ------------------------------------------------------------------

void FicheroProyecto::aplicarPuentesZona() {
  PuentesTermicos& puentes = Proyecto::actual().puentes();
  bdLibreria* estandar = bdPuentesTermicos::existente(bdLibreria::kEstandar);
  const std::string zona = atributoTexto(Edificio::dameInstancia(), "Zona");
  const char letra = zona.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(zona[0])));
  auto delaZona = [&](const std::string& nombre) -> ObjetoBase* {
    ObjetoBase* p = estandar ? estandar->buscarPorNombre(nombre) : nullptr;
    if (!p || p == estandar) return nullptr;
    const std::string z = atributoTexto(p, "Zona");
    return letra != '\0' && z.size() == 1 && std::toupper(static_cast<unsigned char>(z[0])) == letra ? p : nullptr;
  };
  for (int i = 0; i < PuentesTermicos::kTipos; ++i) {
    const PuentesTermicos::Tipo& tipo = PuentesTermicos::tipos()[i];
    const std::string prefijo = tipo.prefijo;
    std::string nombre;
    puentes.dameAtributoTexto(prefijo + " puente", nombre);
    ObjetoBase* puente = delaZona(nombre);
    if (!puente && letra != '\0') {
      // The zone's bridge of the same record: "<record>_<zone letter>".
      const std::size_t raya = nombre.rfind('_');
      const std::string raiz = raya == std::string::npos ? nombre : nombre.substr(0, raya);
      puente = delaZona(raiz + "_" + letra);
    }
    if (!puente) continue;
    float fi = 0, efe = 0;
    puente->dameAtributoReal("Fi", fi);
    puente->dameAtributoReal("Efe", efe);
    const PuentesTermicos::Encuentro& e = puentes.dameEncuentro(i);
    // A value the user typed stays; the library's fills the rest.
    const float trans = e.colorTrans == ESTADO_DEFECTO ? fi : e.trans;
    const float factor = e.colorEfe == ESTADO_DEFECTO ? efe : e.efe;
    if (e.colorTrans == ESTADO_DEFECTO) puentes.ponAtributoReal(prefijo + " trans", fi);
    if (e.colorEfe == ESTADO_DEFECTO) puentes.ponAtributoReal(prefijo + " efe", efe);
    if (trans != fi || factor != efe) puentes.ponAtributoLogico(tipo.marca, true);
  }
}

// --- The sibling program's export ---------------------------------------------------------

namespace {

const std::string kRayaContadores = "$ " + std::string(57, '-');

void contadores(std::ostream& f) {
  auto titulo = [&](const char* texto) { f << kRayaContadores << "\n" << texto << "\n" << kRayaContadores << "\n\n"; };
  titulo("$              Electric Meters");
  f << "\"Electricidad\" = ELEC-METER\n   TYPE             = UTILITY\n   ..\n\n\n";
  titulo("$              Fuel Meters");
  const std::pair<const char*, int> combustibles[] = {{"Gas Natural", 2}, {"Gasóleo", 3}, {"Fuel-oil", 4},
                                                      {"Carbón", 5},      {"GLP", 6},     {"Biomasa", 7}};
  for (const auto& [nombre, k] : combustibles)
    f << "\"" << nombre << "\" = FUEL-METER\n   TYPE             = NATURAL-GAS\n   C-C-COEF-CO2     = " << k
      << "\n   C-C-COSTE        = 0.06\n   ..\n";
  f << "\n\n";
  titulo("$              Master Meters");
  f << "\"Contador Central\" = MASTER-METERS\n   MSTR-ELEC-METER  = \"Electricidad\"\n"
       "   MSTR-FUEL-METER  = \"Gas Natural\"\n   ..\n\n";
}

template <class F>
void porMuro(Edificio& edificio, F&& f) {
  for (int p = 0; p < edificio.dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio.dameHijo(p);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
      auto* s = dynamic_cast<Espacio*>(planta->dameHijo(e));
      if (!s) continue;
      for (int m = 0; m < s->dameNumeroHijos(); ++m)
        if (auto* w = dynamic_cast<Muro*>(s->dameHijo(m))) f(*w);
    }
  }
}

}  // namespace

std::string FicheroProyecto::textoMurvane(unsigned char modo) {
  std::ostringstream f;
  Edificio* edificio = Edificio::dameInstancia();
  f << "INPUT BDL INPUT-UNITS=METRIC OUTPUT-UNITS=METRIC ..\n";
  f << kRayaLarga << "\n$ Fichero de entrada de Murvane Generado por VATRO\n" << kRayaLarga << "\n$\n";
  banner(f, "$          Datos Generales");
  Proyecto::actual().descripcion().escribirCalculo(f);
  edificio->escribirBDLMurvane(f);

  // The library's calculation form comes under its own banner.
  GestorBD::delProyecto().escribirCalculo(f);

  bannerPoligonos(f);
  {
    bdPoligonos* poligonos = bdPoligonos::dameInstancia();
    std::vector<ObjetoBase*> porNombre;
    for (int i = 0; i < poligonos->dameNumeroHijos(); ++i) porNombre.push_back(poligonos->dameHijo(i));
    std::stable_sort(porNombre.begin(), porNombre.end(),
                     [](ObjetoBase* a, ObjetoBase* b) { return a->dameNombre() < b->dameNombre(); });
    for (ObjetoBase* p : porNombre) p->escribirBDL(f);
  }
  banner(f, "$         Sombras exteriores");
  bdSombras::dameInstancia()->escribirBDLMurvane(f);
  banner(f, "$         Sombras Del Edificio");
  bdBuildingShades::dameInstancia()->escribirBDLMurvane(f);

  // The outlines the sibling needs of the walls live in the program's own
  // list for this file only.
  porMuro(*edificio, [](Muro& m) { m.crearPoligonoEspejo(); });
  if (bdPoligonos* internos = bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)) {
    for (int i = 0; i < internos->dameNumeroHijos(); ++i) internos->dameHijo(i)->escribirBDL(f);
    internos->liberar();
  }

  if (Version::comoPrincipal(modo)) {
    bannerPrincipal(f, "$ DATOS GEOMÉTRICOS ");
  } else if (modo == Version::kPelmar) {
    banner(f, "$             HORARIOS");
    bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma)->escribirBDLMurvane(f);
    bannerPrincipal(f, "$ DATOS GEOMÉTRICOS ");
  }
  for (int p = 0; p < edificio->dameNumeroHijos(); ++p) {
    ObjetoBase* planta = edificio->dameHijo(p);
    planta->escribirBDLMurvane(f);
    for (int e = 0; e < planta->dameNumeroHijos(); ++e) {
      auto* s = dynamic_cast<Espacio*>(planta->dameHijo(e));
      if (!s) continue;
      s->escribirBDLMurvane(f);
      for (int m = 0; m < s->dameNumeroHijos(); ++m) {
        auto* w = dynamic_cast<Muro*>(s->dameHijo(m));
        if (!w) continue;
        w->escribirBDLMurvane(f);
        for (int v = 0; v < w->dameNumeroHijos(); ++v) {
          ObjetoBase* ventana = w->dameHijo(v);
          if (ventana->dameTipo() == kTipoVentana) ventana->escribirBDLMurvane(f);
        }
      }
    }
  }
  contadores(f);
  edificio->escribirZonasMurvane(f);
  f << "\n" << kRayaLarga << "\n$ Final del fichero \n" << kRayaLarga;
  f << "\n" << kRayaCorta << "\n$      Fin del Fichero de Datos\n" << kRayaCorta;
  f << "\nEND ..\n\nCOMPUTE ..\n\nSTOP ..\n";
  return f.str();
}

bool FicheroProyecto::escribirFicheroMurvane(const std::string& ruta, unsigned char modo) {
  FicheroLog::dameInstancia()->inicializar();
  std::string t;
  try {
    t = textoMurvane(modo);
  } catch (const EscrituraInterrumpida&) {
    return false;
  }
  return escribirFichero(ruta, t, false);
}

FicheroProyecto::ResultadoPD2 FicheroProyecto::escribirPD2(const std::string& plantilla, const std::string& ruta,
                                                           const std::string& nombre) {
  const auto encontrada = plataforma::buscarFichero(plantilla);
  std::string bytes;
  if (!encontrada || !plataforma::leerBytes(encontrada->string(), bytes)) return ResultadoPD2::SinPlantilla;
  // The template's first line gives way to the project's; the others,
  // the last one with or without its line end, stay as they are.
  const std::size_t fin = bytes.find('\n');
  const std::string resto = fin == std::string::npos ? std::string() : bytes.substr(fin + 1);
  const std::string primera = "Proj   \"" + plataforma::utf8ACp1252(nombre) + "\"\n";
  const bool escrito = plataforma::escribirEntero(
      ruta, [&](const std::string& junto) { return plataforma::escribirBytes(junto, primera + resto); });
  return escrito ? ResultadoPD2::Escrito : ResultadoPD2::NoSeEscribe;
}
