/*
 * Answers the editor's questions about the HVAC lists: which objects a system or an equipment
 * uses, which names a selection list may offer, and what the two trees show. The use checks are
 * the base of the rest, since candidate lists leave out used objects and the project tree dims
 * unused ones. They scan the program list afresh on each call and keep no cache, so an edit shows
 * in the next answer. Links between objects are plain names, so each check compares names. Tree
 * branches are built as plain nodes, grouped and sorted here. Small lookups at the end link system
 * type codes, panels and section names.
 */
#include "hvac/editor/ServiciosEditor.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "hvac/equipment/Equipos.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "hvac/driver/SistemasCalculo.h"
#include "model/building/Edificio.h"
#include "platform/Avisos.h"

namespace hvac {

namespace {

// One kind of equipment: its class name, its caption and its tree image. The caption is also the
// group name under which equipment is listed, so it works as a key and must match the texts in
// listaNombrada letter for letter.
struct TipoEquipo {
  const char* clase;
  const char* caption;
  int imagen;
};

// The equipment kinds that use correction factors.
constexpr TipoEquipo kTiposEquipo[] = {
    {"EQ_CalefaccionElectrica", "Calefacción eléctrica unizona", 23},
    {"EQ_ED_AireAire_SF", "Expansión directa aire-aire sólo frio", 16},
    {"EQ_ED_AireAire_BDC", "Expansión directa aire-aire bomba de calor", 19},
    {"EQ_Caldera", "Caldera eléctrica o de combustible", 20},
    {"EQ_ED_AireAgua_BDC", "Expansión directa bomba de calor aire-agua", 15},
    {"EQ_ED_UnidadExterior", "Unidad exterior en expansión directa", 21},
};
// The image of a group whose caption is not in the table, such as "Rendimiento Constante".
constexpr int kImagenOtroTipo = 18;

constexpr const char* kGrupoAcumuladores = "Acumulador Agua Caliente";
// The entry that stands for no tank.
constexpr const char* kNinguno = "ninguno";

// System kinds by type code.
constexpr std::uint8_t kUnizona = 79, kAcs = 85, kMixto = 86;
// Systems outside codes 80 to 84 and 86 are never asked for their terminal units; 79 and 85 give
// false.
bool tieneUnidades(std::uint8_t t) { return (t >= 80 && t <= 84) || t == kMixto; }
// The mixed kind, 86, passes both tests, since it has units and demands.
bool tieneDemandas(std::uint8_t t) { return t == kAcs || t == kMixto; }

// Every object of a program list, looked up by name in list order.
template <class Lista, class F>
bool algunoDelPrograma(F&& f) {
  Lista* lista = Lista::existente(bdLibreria::kPrograma);
  // Without a program list nothing can be in use, so the answer is false.
  if (!lista) return false;
  std::vector<std::string> nombres;
  lista->dameNombresHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* o = lista->buscarPorNombre(n); o && o != lista && f(*o)) return true;
  return false;
}

// A system of the program list that names it, told when asked.
bool sistemaQueNombra(const std::string& nombre, bool aviso, const std::string& antes,
                      const std::string& despues,
                      const std::function<bool(SistemaBase&, const std::string&)>& nombra) {
  // Children that are not systems are skipped by the failed cast. The search ends at the first
  // system that names the object.
  const bool usado = algunoDelPrograma<bdSistemaBase>([&](ObjetoBase& o) {
    auto* s = dynamic_cast<SistemaBase*>(&o);
    return s && nombra(*s, nombre);
  });
  // The message comes after the search, so it appears once however many systems use the object.
  if (usado && aviso) plataforma::mostrarMensaje(antes + nombre + despues, "Información");
  return usado;
}

}  // namespace

// Gives the caption of an equipment class, or an empty text for one not in the table. ramaFactores
// uses it to title its groups.
std::string dameNombreTipoEquipo(const std::string& clase) {
  for (const TipoEquipo& t : kTiposEquipo)
    if (clase == t.clase) return t.caption;
  return {};
}

// The reverse of dameNombreTipoEquipo, with an exact match on the caption, accents included.
std::string dameClaseTipoEquipo(const std::string& caption) {
  for (const TipoEquipo& t : kTiposEquipo)
    if (caption == t.caption) return t.clase;
  return {};
}

// Takes the caption, not the class name: "Caldera eléctrica o de combustible" gives 20, while
// "EQ_Caldera" gives the default 18.
int imagenTipoEquipo(const std::string& caption) {
  for (const TipoEquipo& t : kTiposEquipo)
    if (caption == t.caption) return t.imagen;
  return kImagenOtroTipo;
}

bool esResidencial() { return !esTerciario(); }

// --- Use checks ------------------------------------------------------------------------

bool equipoEnUso(const std::string& nombre) {
  // The message texts are empty because this check never shows one.
  return sistemaQueNombra(nombre, false, {}, {}, [](SistemaBase& s, const std::string& n) {
    for (int i = 0; i < s.dameNumeroEquipos(); ++i)
      if (s.dameEquipo(i) == n) return true;
    return false;
  });
}

// A system holds its tank by a separate name, outside its equipment, so equipoEnUso does not look
// at it.
bool acumuladorEnUso(const std::string& nombre) {
  return sistemaQueNombra(nombre, false, {}, {},
                          [](SistemaBase& s, const std::string& n) { return s.dameAcumulador() == n; });
}

// True when a system with demands names this one. With aviso the user is told, which suits a
// refused action; the tree passes false to stay silent.
bool demandaEnUso(const std::string& nombre, bool aviso) {
  return sistemaQueNombra(nombre, aviso, "La demanda ", " esta siendo usada por un sistema",
                          [](SistemaBase& s, const std::string& n) {
                            // The kind is tested first, so only systems of codes 85 and 86 are
                            // asked for demands.
                            if (!tieneDemandas(s.dameTipo())) return false;
                            for (int i = 0; i < s.dameNumeroDemandasACS(); ++i)
                              if (s.dameDemandaACS(i) == n) return true;
                            return false;
                          });
}

bool unidadTerminalEnUso(const std::string& nombre, bool aviso) {
  return sistemaQueNombra(nombre, aviso, "La unidad terminal ", " esta siendo usado por un sistema",
                          [](SistemaBase& s, const std::string& n) {
                            if (!tieneUnidades(s.dameTipo())) return false;
                            for (int i = 0; i < s.dameNumeroUnidadesTerminales(); ++i)
                              if (s.dameUnidadTerminal(i) == n) return true;
                            return false;
                          });
}

// Factors are named by equipment and not by systems, so this scans the equipment list. A factor
// counts as used even if the equipment that names it is in no system.
bool factorEnUso(const std::string& nombre, bool aviso) {
  const bool usado = algunoDelPrograma<bdEquipos>([&](ObjetoBase& o) {
    auto* e = dynamic_cast<Equipos*>(&o);
    if (!e) return false;
    for (int i = 0; i < e->dameNumeroFactores(); ++i)
      if (e->dameFactor(i) == nombre) return true;
    return false;
  });
  if (usado && aviso)
    plataforma::mostrarMensaje("El factor de corrección '" + nombre + "' . Esta siendo usado por un equipo",
                               "Información");
  return usado;
}

// --- Candidate lists ----------------------------------------------------------------

namespace {

// Names of the program's equipment in the given groups that no system uses, in the order of the
// groups. Equipment already in a system is left out even for that same system, so a caller editing
// one must add its current choice itself.
std::vector<std::string> equiposLibres(const std::vector<const char*>& grupos) {
  std::vector<std::string> lista;
  bdEquipos* equipos = bdEquipos::dameInstancia(bdLibreria::kPrograma);
  for (const char* g : grupos) {
    std::vector<std::string> nombres;
    equipos->dameNombresHijos2(g, nombres);
    for (const std::string& n : nombres)
      if (!equipoEnUso(n)) lista.push_back(n);
  }
  return lista;
}

// Walks the building's floors and their spaces and keeps the names of those whose TipoEspacio is
// exactly "Acondicionado".
std::vector<std::string> zonasAcondicionadas() {
  std::vector<std::string> zonas;
  Edificio* edificio = Edificio::dameInstancia("Edificio");
  std::vector<std::string> plantas;
  edificio->dameNombresHijos(plantas);
  for (const std::string& p : plantas) {
    ObjetoBase* planta = edificio->buscarPorNombre(p);
    if (!planta) continue;
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
      ObjetoBase* espacio = planta->dameHijo(i);
      // Declared inside the loop so that one space's type cannot carry over to the next.
      std::string tipo;
      espacio->dameAtributoTexto("TipoEspacio", tipo);
      if (tipo == "Acondicionado") zonas.push_back(espacio->dameNombre());
    }
  }
  return zonas;
}

}  // namespace

// Gives the entries of a selection list known by name. An empty result can mean that nothing is
// free or that the name is unknown; conocida, when given, tells the two apart.
std::vector<std::string> listaNombrada(const std::string& nombre, bool* conocida) {
  if (conocida) *conocida = true;
  if (nombre == "ListaEquiposTipo1")
    return equiposLibres({"Calefacción eléctrica unizona", "Rendimiento Constante",
                          "Expansión directa aire-aire bomba de calor",
                          "Expansión directa aire-aire sólo frio"});
  if (nombre == "ListaEquiposTipo2")
    return equiposLibres({"Caldera eléctrica o de combustible", "Expansión directa bomba de calor aire-agua"});
  if (nombre == "ListaEquiposTipo3") return equiposLibres({"Unidad exterior en expansión directa"});
  if (nombre == "ListaEquiposTipo4")
    return equiposLibres({"Expansión directa aire-aire sólo frio", "Expansión directa aire-aire bomba de calor"});
  if (nombre == "ListaAcumuladores") {
    std::vector<std::string> tanques, lista;
    bdEquipos::dameInstancia(bdLibreria::kPrograma)->dameNombresHijos2(kGrupoAcumuladores, tanques);
    for (const std::string& t : tanques)
      if (!acumuladorEnUso(t) && t != kNinguno) lista.push_back(t);
    // "ninguno" is filtered out of the stored tanks and added here, so it appears exactly once and
    // last, and the list is never empty.
    lista.push_back(kNinguno);
    return lista;
  }
  if (nombre == "LZonas") return zonasAcondicionadas();
  // Reached only when no name matched, so it takes back the true set at the start.
  if (conocida) *conocida = false;
  return {};
}

void destruirListas() {
  using L = bdLibreria;
  // Takes the common base, so one helper serves every list class, and passes over a null instance.
  auto destruir = [](bdLibreria* l) {
    if (l) l->destruirInstancia();
  };
  for (std::uint8_t t : {L::kPrograma, L::kEstandar, L::kReferencia}) destruir(bdTablas::dameInstancia(t));
  for (std::uint8_t t : {L::kPrograma, L::kUsuario, L::kReferencia, L::kEstandar})
    destruir(bdSistemaBase::dameInstancia(t));
  for (std::uint8_t t : {L::kPrograma, L::kUsuario, L::kEstandar, L::kReferencia})
    destruir(bdEquipos::dameInstancia(t));
  for (std::uint8_t t : {L::kPrograma, L::kEstandar}) destruir(bdUnidadesTerminales::dameInstancia(t));
  for (std::uint8_t t : {L::kPrograma, L::kEstandar}) destruir(bddemandaACS::dameInstancia(t));
  destruir(bdTipoEnergia::dameInstancia(L::kEstandar));
}

// --- Trees --------------------------------------------------------------------------------

namespace {

// Alphabetical, letter case ignored, then as written.
bool antes(const NodoHVAC& a, const NodoHVAC& b) {
  // Characters go through unsigned char because tolower is undefined for negative values, which
  // the bytes of accented letters can be.
  auto menor = [](const std::string& x, const std::string& y) {
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char p, char q) {
      return std::tolower(static_cast<unsigned char>(p)) < std::tolower(static_cast<unsigned char>(q));
    });
  };
  if (menor(a.texto, b.texto)) return true;
  if (menor(b.texto, a.texto)) return false;
  // Reached when the texts differ at most in letter case. The plain comparison then fixes their
  // order: "Caldera" comes before "caldera", as 'C' is below 'c'.
  return a.texto < b.texto;
}

// Sorts a level and then each node's children, to any depth. Nodes with the same text keep the
// order of the list.
void ordenar(std::vector<NodoHVAC>& nodos) {
  std::stable_sort(nodos.begin(), nodos.end(), antes);
  for (NodoHVAC& n : nodos) ordenar(n.hijos);
}

// One group node per distinct group of the list, an object node per
// object the kind shows (object gives false for one it does not).
std::vector<NodoHVAC> ramaAgrupada(Contenedor* lista,
                                   const std::function<std::string(const std::string&)>& textoGrupo,
                                   const std::function<int(const std::string&)>& imagenGrupo,
                                   const std::function<bool(ObjetoBase&, NodoHVAC&)>& objeto) {
  std::vector<NodoHVAC> rama;
  if (!lista) return rama;
  std::vector<std::string> grupos;
  lista->dameNombresFiltrados(grupos);
  for (const std::string& g : grupos) {
    NodoHVAC grupo;
    grupo.texto = textoGrupo(g);
    // The image is looked up by the caption just set, not by the raw group name, because
    // imagenTipoEquipo knows captions only.
    grupo.imagen = imagenGrupo(grupo.texto);
    grupo.expandido = true;
    std::vector<std::string> nombres;
    lista->dameNombresHijos2(g, nombres);
    for (const std::string& n : nombres) {
      ObjetoBase* o = lista->buscarPorNombre(n);
      NodoHVAC nodo;
      // The callback fills the node and decides whether it is kept. The list itself is ruled out
      // as a search result, so it cannot appear among its own children.
      if (o && o != lista && objeto(*o, nodo)) grupo.hijos.push_back(std::move(nodo));
    }
    // A group is added even when none of its objects was kept.
    rama.push_back(std::move(grupo));
  }
  return rama;
}

// Groups are stored by equipment class and shown by caption. A table whose type has no image here
// is left out of the tree.
std::vector<NodoHVAC> ramaFactores(std::uint8_t tipoLista) {
  const bool proyecto = tipoLista == bdLibreria::kPrograma;
  auto rama = ramaAgrupada(
      bdTablas::dameInstancia(tipoLista), dameNombreTipoEquipo, imagenTipoEquipo,
      [proyecto](ObjetoBase& o, NodoHVAC& n) {
        switch (o.dameTipo()) {
          case 67: n.imagen = 7; break;
          case 68: n.imagen = 8; break;
          case 69: n.imagen = 10; break;
          case 65: n.imagen = 13; break;
          default: return false;
        }
        n.texto = o.dameNombre();
        // Only project factors can be dimmed; in the standard library use has no meaning, and the
        // check, which reads the program list, is not run.
        n.atenuado = proyecto && !factorEnUso(n.texto, false);
        return true;
      });
  ordenar(rama);
  return rama;
}

std::vector<NodoHVAC> ramaEquipos(std::uint8_t tipoLista) {
  const bool proyecto = tipoLista == bdLibreria::kPrograma;
  auto rama = ramaAgrupada(
      bdEquipos::dameInstancia(tipoLista), [](const std::string& g) { return g; }, imagenTipoEquipo,
      [proyecto](ObjetoBase& o, NodoHVAC& n) {
        auto* e = dynamic_cast<Equipos*>(&o);
        // The node shows the previous name, and that same name goes to the use checks below.
        n.texto = e ? e->dameNombreAnterior() : o.dameNombre();
        switch (o.dameTipo()) {
          case 71: n.imagen = 1; break;
          case 77: n.imagen = 14; break;
          case 72:
          case 74: n.imagen = 28; break;
          case 76: n.imagen = 33; break;
          case 78: n.imagen = 31; break;
          // Reached, for instance, by types 73 and 75.
          default: n.imagen = 3;
        }
        // A storage tank is used as a system's tank, not among its equipment.
        const bool usado = o.dameTipo() == 77 ? acumuladorEnUso(n.texto) : equipoEnUso(n.texto);
        n.atenuado = proyecto && !usado;
        return true;
      });
  ordenar(rama);
  return rama;
}

std::vector<NodoHVAC> ramaUnidades(std::uint8_t tipoLista) {
  const bool proyecto = tipoLista == bdLibreria::kPrograma;
  auto rama = ramaAgrupada(
      bdUnidadesTerminales::dameInstancia(tipoLista), [](const std::string& g) { return g; },
      [](const std::string&) { return 11; },
      [proyecto](ObjetoBase& o, NodoHVAC& n) {
        auto* u = dynamic_cast<UnidadesTerminales*>(&o);
        n.texto = u ? u->dameNombreAnterior() : o.dameNombre();
        n.imagen = o.dameTipo() == 87 ? 34 : o.dameTipo() == 89 ? 30 : 32;
        n.atenuado = proyecto && !unidadTerminalEnUso(n.texto, false);
        return true;
      });
  // The standard library's units keep the order of their list; only the project's are sorted.
  if (proyecto) ordenar(rama);
  return rama;
}

// One node per system, in list order and unsorted, with its zones as children.
std::vector<NodoHVAC> ramaSistemas() {
  std::vector<NodoHVAC> rama;
  bdSistemaBase* lista = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    auto* s = dynamic_cast<SistemaBase*>(lista->dameHijo(i));
    if (!s) continue;
    NodoHVAC nodo{s->dameNombre(), 6, false, false, {}};
    std::vector<std::string> zonas = s->dameListaZonas();
    // A single-zone system holds its zone in the attribute "Zona", so that replaces the zone list
    // and the node has exactly one child.
    if (s->dameTipo() == kUnizona) {
      std::string zona;
      s->dameAtributoTexto("Zona", zona);
      zonas = {zona};
    }
    for (const std::string& z : zonas) nodo.hijos.push_back({z, 9, false, false, {}});
    nodo.expandido = !nodo.hijos.empty();
    rama.push_back(std::move(nodo));
  }
  return rama;
}

// A flat branch without groups, in list order. Each demand is checked silently against the
// systems.
std::vector<NodoHVAC> ramaDemandas() {
  std::vector<NodoHVAC> rama;
  std::vector<std::string> nombres;
  bddemandaACS* lista = bddemandaACS::dameInstancia(bdLibreria::kPrograma);
  lista->dameNombresHijos(nombres);
  for (const std::string& n : nombres)
    if (ObjetoBase* d = lista->buscarPorNombre(n); d && d != lista)
      rama.push_back({n, 29, !demandaEnUso(n, false), false, {}});
  return rama;
}

}  // namespace

// The branches carry no label, so a caller knows them by position only: factors, units, equipment.
// Changing the order here means changing it there too.
std::vector<std::vector<NodoHVAC>> ramasBaseDatos() {
  return {ramaFactores(bdLibreria::kEstandar), ramaUnidades(bdLibreria::kEstandar),
          ramaEquipos(bdLibreria::kEstandar)};
}

// Also known by position: demands, units, equipment, systems, factors. The use marks are computed
// during the call, so build the branches again after an edit.
std::vector<std::vector<NodoHVAC>> ramasProyecto() {
  return {ramaDemandas(), ramaUnidades(bdLibreria::kPrograma), ramaEquipos(bdLibreria::kPrograma),
          ramaSistemas(), ramaFactores(bdLibreria::kPrograma)};
}

}  // namespace hvac

namespace hvac {

// The result points into kPanelesSistema and is null for a type that is not a system with a panel.
const PanelSistema* panelSistema(std::uint8_t tipo) {
  for (const PanelSistema& p : kPanelesSistema)
    if (p.tipo == tipo) return &p;
  return nullptr;
}

const PanelSistema* panelSistemaDeSeccion(const std::string& seccion) {
  for (const PanelSistema& p : kPanelesSistema)
    if (seccion == p.seccion) return &p;
  return nullptr;
}

// An empty text stands for a type without a panel, which spares callers the null check.
std::string seccionSistema(std::uint8_t tipo) {
  const PanelSistema* p = panelSistema(tipo);
  return p ? p->seccion : std::string();
}

// Zero means an unknown section, so no system kind may use 0 as its code.
std::uint8_t tipoDeSeccion(const std::string& seccion) {
  const PanelSistema* p = panelSistemaDeSeccion(seccion);
  return p ? p->tipo : 0;
}

ObjetoBase* sistemaDelPrograma(const std::string& nombre) {
  bdSistemaBase* lista = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
  ObjetoBase* o = lista->buscarPorNombre(nombre);
  // The search can answer with the list itself, for instance when asked for the list's own name;
  // that is not a system, so it becomes null.
  return o == lista ? nullptr : o;
}

}  // namespace hvac
