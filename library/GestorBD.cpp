/*
 * Holds one library's lists together and passes each whole-database operation on to them: reading,
 * writing, reports, XML export, emptying and clearing marks. List classes register a maker per
 * section beforehand; the constructor runs those makers, and later calls reach a list through
 * dameLista, whose null for a section without a list makes the loops pass over it. Lists are made
 * in the order of Seccion and freed backwards, and reading loads the items that are named before
 * the items that name them. leerFichero wraps that reading with checks on the text before it and
 * on what was lost after it.
 */
#include "library/GestorBD.h"

#include <algorithm>
#include <string_view>

#include "core/Campos.h"
#include "core/DocumentoXML.h"
#include "core/FicheroLog.h"
#include "core/RevisionTexto.h"
#include "core/Vocabulario.h"
#include "core/Error.h"
#include "core/ObjetosProyecto.h"
#include "core/LeerBDL.h"
#include "library/InformeLibreria.h"
#include "library/Layers.h"
#include "library/bdAcristalamientos.h"
#include "library/bdCerramientos.h"
#include "library/bdHuecos.h"
#include "library/bdLibreria.h"
#include "library/bdMarcos.h"
#include "library/bdMateriales.h"
#include "library/bdPuentesTermicos.h"

#include "platform/Ficheros.h"
#include "platform/InformePDF.h"

#include <optional>
#include <ostream>
#include <vector>

// A function-local static is built on the first call, so registration works however early in the
// start-up it runs.
std::array<GestorBD::Lista, GestorBD::kNumSecciones>& GestorBD::secciones() {
  static std::array<Lista, kNumSecciones> s{};
  return s;
}

void GestorBD::registrarSeccion(Seccion seccion, Lista lista) {
  // A section outside the range is ignored, and a second registration replaces the first.
  // Databases already built keep their lists, since the makers are used in the constructor alone.
  if (seccion >= 0 && seccion < kNumSecciones) secciones()[seccion] = lista;
}

void GestorBD::olvidarSecciones() { secciones() = {}; }

GestorBD::GestorBD(const std::string& n, std::uint8_t tipo) : ObjetoBase(n), tipoLista_(tipo) {
  error = Error::dameInstancia();
  // A maker receives this half-built database: through dameLista it can reach the lists of lower
  // sections, while the higher ones are still null. Changing the order of Seccion therefore
  // changes what a maker can link to.
  for (int s = 0; s < kNumSecciones; ++s)
    if (const Lista& l = secciones()[s]; l.crear) {
      listas_[s] = l.crear(nombre, tipoLista_, *this);
      // The link back matters to the items: a Hueco asks its list for this manager to find the
      // glazings and frames beside it, and without one it turns to the lists shared by the whole
      // process.
      if (listas_[s]) listas_[s]->ponGestor(this);
    }
}

// The window types, linked to the glazings and frames, go before them.
GestorBD::~GestorBD() {
  for (int s = kNumSecciones - 1; s >= 0; --s) listas_[s].reset();
}

GestorBD& GestorBD::delProyecto() {
  return *ObjetosProyecto::actual().obtener<GestorBD>(
      [] { return new GestorBD("Programa", bdLibreria::kPrograma); });
}

GestorBD* GestorBD::existenteDelProyecto() {
  return ObjetosProyecto::actual().existente<GestorBD>();
}

bdLibreria* GestorBD::listaDelProyecto(Seccion seccion) {
  return delProyecto().dameLista(seccion);
}

bdLibreria* GestorBD::listaExistenteDelProyecto(Seccion seccion) {
  GestorBD* g = existenteDelProyecto();
  return g ? g->dameLista(seccion) : nullptr;
}

bdLibreria* GestorBD::dameLista(Seccion seccion) {
  // kNumSecciones is refused as well, since it is a valid enumerator but one past the end of the
  // array.
  if (seccion < 0 || seccion >= kNumSecciones) return nullptr;
  return listas_[seccion].get();
}

bdMateriales* GestorBD::dameMateriales() {
  // The cast is unchecked: the list registered under this section must be a bdMateriales. The same
  // holds for the constructions and the thermal bridges below.
  return static_cast<bdMateriales*>(dameLista(kMateriales));
}
bdCerramientos* GestorBD::dameCerramientos() {
  return static_cast<bdCerramientos*>(dameLista(kCerramientos));
}
bdLibreria* GestorBD::dameAcristalamientos() { return dameLista(kAcristalamientos); }
bdLibreria* GestorBD::dameMarcos() { return dameLista(kMarcos); }
bdLibreria* GestorBD::dameHuecos() { return dameLista(kHuecos); }
bdPuentesTermicos* GestorBD::damePuentesTermicos() {
  return static_cast<bdPuentesTermicos*>(dameLista(kPuentesTermicos));
}

namespace {

// The codes do not follow the order of Seccion: 13 gives section 0 and 12 gives section 1. A new
// kind of list needs its case here, or the look-up and removal by code will not find it.
std::optional<GestorBD::Seccion> seccionDe(int tipo) {
  switch (tipo) {
    case 13: return GestorBD::kMateriales;
    case 12: return GestorBD::kCerramientos;
    case 10: return GestorBD::kAcristalamientos;
    case 11: return GestorBD::kMarcos;
    case 16: return GestorBD::kHuecos;
    case 63: return GestorBD::kPuentesTermicos;
    default: return std::nullopt;
  }
}

}  // namespace

bdLibreria* GestorBD::dameListaDeTipo(int tipo) {
  const std::optional<Seccion> seccion = seccionDe(tipo);
  return seccion ? dameLista(*seccion) : nullptr;
}

ObjetoBase* GestorBD::dameElemento(int tipo, const std::string& nombre) {
  bdLibreria* lista = dameListaDeTipo(tipo);
  return lista ? lista->dameItem(nombre) : nullptr;
}

bool GestorBD::eliminarElemento(int tipo, const std::string& nombre) {
  bdLibreria* lista = dameListaDeTipo(tipo);
  ObjetoBase* item = lista ? lista->dameItem(nombre) : nullptr;
  // Library items are refused here, before any search for users.
  if (!item || item->esLibreria()) return false;
  // The list whose items may name this one.
  bdLibreria* usuarios = nullptr;
  // Materials are named by constructions, glazings and frames by window types. For the codes 12,
  // 16 and 63 the pointer stays null, so the loop below does not run and the item is removed
  // without a search.
  if (tipo == 13) usuarios = dameLista(kCerramientos);
  else if (tipo == 10 || tipo == 11) usuarios = dameLista(kHuecos);
  for (int i = 0; usuarios && i < usuarios->dameNumeroHijos(); ++i)
    if (usuarios->dameHijo(i)->utilizaElemento(nombre)) return false;
  // The item is freed by its list, so a pointer obtained earlier from dameElemento must not be
  // used after this.
  lista->eliminarHijo(item);
  return true;
}

// --- Reading -------------------------------------------------------------------

namespace {

// A database's text holds its "TEMPLARY" line or some record.
bool esBaseDatos(std::string_view texto) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    // The last line may lack its line break: find then gives npos and the minimum turns it into
    // the text's size. For the 15 characters "TEMPLARY = USER", fin is 15, inicio becomes 16 and
    // the loop ends.
    const std::size_t fin = std::min(texto.find('\n', inicio), texto.size());
    const std::string_view l = texto.substr(inicio, fin - inicio);
    const std::size_t a = l.find_first_not_of(" \t");
    // The test for npos has to come first: on a blank line, substr from npos would throw.
    if (a != std::string_view::npos && (l.substr(a, 8) == "TEMPLARY" || revision::esCabecera(l))) return true;
    inicio = fin + 1;
  }
  return false;
}

}  // namespace

bool GestorBD::leerFichero(const std::string& ruta) {
  // A missing file counts as an empty library, not as a failure, so the caller gets true with the
  // lists untouched.
  if (!plataforma::buscarFichero(ruta)) return true;
  std::string bruto;
  if (!plataforma::leerTexto(ruta, bruto)) {
    error->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  // The checks run from the coarsest to the finest, and each one runs only while no problem has
  // been found, so the user sees a single message about the first cause.
  std::string problema = revision::comprobarTexto(ruta, bruto);
  if (problema.empty() && !esBaseDatos(bruto))
    problema = "El fichero " + ruta + " no es una base de datos: no tiene ningún registro.";
  if (problema.empty()) problema = revision::comprobarCompleto(ruta, bruto);
  // These two phrases are the ones escribirCabecera and escribirPie write; a change of wording
  // there has to be made here too.
  if (problema.empty())
    problema = revision::comprobarPie(ruta, bruto, "Datos de Base de Datos", "Final de la base de datos");
  // Up to this point no list has been touched, so a file refused here leaves the database as it
  // was.
  if (!problema.empty()) {
    error->mostrarMensaje(problema, "Información");
    return false;
  }
  LeerBDL lector = LeerBDL::desdeTexto(bruto);
  if (!lector.tieneTexto()) {
    error->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  // What the records' readers could not take: the log's new lines and the
  // values their fields refused.
  revision::LecturaVigilada vigilada;
  // The watcher above must exist before this call, because it gathers what goes wrong while the
  // records are being read.
  leerBDL(&lector);
  std::vector<std::string> faltan = vigilada.faltas(bruto);
  // A record of a kind no list reads would be lost by the next save, and a
  // key its kind does not have (a misspelt one) leaves the value's default,
  // which a save would write over what the file held: the database's kinds
  // and keys are those of the table of kinds and keys.
  for (const vocabulario::Hallazgo& h : vocabulario::revisar(bruto, vocabulario::Lector::BaseDatos, 100))
    faltan.push_back(vocabulario::nota(h));
  if (faltan.empty()) return true;
  std::string texto = "El fichero " + ruta + " no se ha leído entero:";
  for (const std::string& f : faltan) texto += "\n" + f;
  error->mostrarMensaje(texto, "Información");
  // The items that could be read stay in the lists; nothing is rolled back.
  return false;
}

void GestorBD::leerBDL(LeerBDL* lector) {
  if (!lector) return;
  lector->reiniciar();
  std::string templary;
  std::int32_t estado = 0;
  leerTexto(lector, "TEMPLARY", templary, estado);
  if (templary == "STANDARD") estandar = true;
  // Materials before constructions, glazings and frames before window types,
  // so that every link resolves.
  for (Seccion s : {kMateriales, kCerramientos, kMarcos, kAcristalamientos, kHuecos,
                    kPuentesTermicos})
    if (bdLibreria* lista = dameLista(s)) lista->leerBDL(lector);
}

// --- Writing -------------------------------------------------------------------

void GestorBD::escribirCabecera(std::ostream& f, bool conTemplary) const {
  f << "\n$"
    << "\n$ -----------------------------------"
    << "\n$      Datos de Base de Datos"
    << "\n$ -----------------------------------"
    << "\n$\n";
  // The engine input asks for the heading without this line; the database files carry it.
  if (conTemplary) f << (estandar ? "TEMPLARY = STANDARD\n" : "TEMPLARY = USER\n");
}

void GestorBD::escribirPie(std::ostream& f) {
  const char* raya = "$ ------------------------------------------------------------------";
  f << raya << "\n" << "$ Final de la base de datos " << "\n" << raya << "\n";
}

void GestorBD::escribirBDL(std::ostream& f) {
  escribirCabecera(f, true);
  for (int s = 0; s < kNumSecciones; ++s)
    if (bdLibreria* lista = dameLista(static_cast<Seccion>(s))) lista->escribirBDL(f);
  escribirPie(f);
}

void GestorBD::renombrarReferencias(int tipo, const std::string& antes, const std::string& ahora) {
  if (antes == ahora) return;
  // Codes other than 13, 10 and 11 fall through without a change, as no list searched here refers
  // to items of those kinds.
  if (tipo == 13) {
    bdLibreria* construcciones = dameLista(kCerramientos);
    for (int i = 0; construcciones && i < construcciones->dameNumeroHijos(); ++i) {
      ObjetoBase* c = construcciones->dameHijo(i);
      std::vector<std::string> materiales;
      c->dameAtributoLista("Materiales", materiales);
      // Constructions that do not name the material are passed over, so their attribute is not set
      // again.
      if (std::find(materiales.begin(), materiales.end(), antes) == materiales.end()) continue;
      // A material may appear in several layers, and each appearance is replaced: with A renamed
      // to C, the layers A, B, A become C, B, C. The list is a local copy, so it must be put back
      // afterwards.
      std::replace(materiales.begin(), materiales.end(), antes, ahora);
      c->ponAtributoLista("Materiales", materiales);
    }
  } else if (tipo == 10 || tipo == 11) {
    // Picking the attribute by code keeps the two kinds apart: renaming a glazing leaves alone a
    // frame that has the same name.
    const char* atributo = tipo == 10 ? "Acristalamiento" : "Marco";
    bdLibreria* huecos = dameLista(kHuecos);
    for (int i = 0; huecos && i < huecos->dameNumeroHijos(); ++i) {
      ObjetoBase* h = huecos->dameHijo(i);
      std::string nombre;
      h->dameAtributoTexto(atributo, nombre);
      if (nombre == antes) h->ponAtributoTexto(atributo, ahora);
    }
  }
}

void GestorBD::escribirBaseDatos(std::ostream& f) {
  // The guard raises the lists' flag for the duration of the write and lowers it in its
  // destructor, so the flag also comes down when the writing throws. It is set to false, not to
  // its earlier value.
  struct ConLibreria {
    GestorBD& g;
    explicit ConLibreria(GestorBD& gestor) : g(gestor) { poner(true); }
    ~ConLibreria() { poner(false); }
    void poner(bool si) {
      for (int s = 0; s < kNumSecciones; ++s)
        if (bdLibreria* lista = g.dameLista(static_cast<Seccion>(s))) lista->ponEscribirLibreria(si);
    }
  } conLibreria(*this);
  escribirBDL(f);
}

void GestorBD::escribirBDLLibreria(std::ostream& f) {
  escribirCabecera(f, true);
  for (int s = 0; s < kNumSecciones; ++s)
    if (bdLibreria* lista = dameLista(static_cast<Seccion>(s))) {
      // Constructions are the one section with a special library form; the rest use their ordinary
      // records.
      if (s == kCerramientos)
        lista->escribirBDLLibreria(f);
      else
        lista->escribirBDL(f);
    }
  escribirPie(f);
}

void GestorBD::escribirCalculo(std::ostream& f) {
  escribirCabecera(f, false);
  for (Seccion s : {kMateriales, kCerramientos, kAcristalamientos})
    if (bdLibreria* lista = dameLista(s)) lista->escribirCalculo(f);
  escribirPie(f);
}

// --- Lists as a whole ----------------------------------------------------------

void GestorBD::vaciar() {
  // The lists themselves remain, emptied, so pointers to them stay valid while pointers to their
  // items do not.
  for (int s = 0; s < kNumSecciones; ++s)
    if (bdLibreria* lista = dameLista(static_cast<Seccion>(s))) lista->vaciar();
}

void GestorBD::limpiarUtilizados() {
  for (int s = 0; s < kNumSecciones; ++s)
    if (s != kPuentesTermicos)
      if (bdLibreria* lista = dameLista(static_cast<Seccion>(s))) lista->limpiarUtilizados();
}

// --- Report --------------------------------------------------------------------

void GestorBD::escribirCerramientosPDF(plataforma::InformePDF& documento, bool cabeceraEscrita) {
  bdCerramientos* lista = dameCerramientos();
  if (!lista) return;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    // The heading waits for the first construction, so an empty list adds nothing to the report.
    if (i == 0 && !cabeceraEscrita) InformeLibreria::escribirCabeceraCerramientos(documento);
    std::vector<std::string> nombres, materiales, espesores;
    // The vectors are new for each construction, so rows do not pile up from one table to the
    // next. An item that is not a Layers leaves them empty.
    if (auto* c = dynamic_cast<Layers*>(lista->dameHijo(i)))
      c->rellenarFilasInforme(nombres, materiales, espesores);
    InformeLibreria::escribirTablaCerramiento(documento, nombres, materiales, espesores);
  }
}

void GestorBD::escribirResumenPDF(plataforma::InformePDF& documento, Seccion seccion,
                                  const std::string& titulo) {
  bdLibreria* lista = dameLista(seccion);
  if (!lista) return;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    // The title depends on the list having items, not on any being used: a list whose items are
    // all unused still gets its title.
    if (i == 0) InformeLibreria::escribirTitulo(documento, titulo);
    std::vector<std::string> fila;
    lista->dameHijo(i)->rellenarFilaResumen(fila);
    InformeLibreria::escribirFilaResumen(documento, seccion, fila);
  }
}

void GestorBD::escribirMaterialesPDF(plataforma::InformePDF& documento) {
  escribirResumenPDF(documento, kMateriales, "Materiales");
}
void GestorBD::escribirMarcosPDF(plataforma::InformePDF& documento) {
  escribirResumenPDF(documento, kMarcos, "Marcos");
}
void GestorBD::escribirAcristalamientosPDF(plataforma::InformePDF& documento) {
  escribirResumenPDF(documento, kAcristalamientos, "Vidrios");
}

void GestorBD::escribirJustificacionHuecos(plataforma::InformePDF& documento) {
  if (auto* huecos = dynamic_cast<bdHuecos*>(dameHuecos())) huecos->escribirJustificacion(documento);
}

bool GestorBD::comprobar() {
  auto* acristalamientos = dynamic_cast<bdAcristalamientos*>(dameAcristalamientos());
  // Without a glazing list there is nothing to fail, so the answer is true.
  return !acristalamientos || acristalamientos->comprobarFactoresSolares();
}

// --- XML export ----------------------------------------------------------------

bool GestorBD::exportarXML(const std::string& ruta) {
  // The bare root element is written first so that there is a file for abrir to open; the content
  // is then added to the document in memory and stored by guardar.
  if (!plataforma::escribirTexto(ruta, "<DATABASE>\n</DATABASE>\n")) return false;
  pugi::xml_document doc;
  DocumentoXML xml(doc);
  if (!xml.abrir(ruta)) return false;
  pugi::xml_node bd = xml.anadirNodoRaiz("BD");
  xml.ponAtributo(bd, "templary", estandar ? "standard" : "user");
  for (Seccion s : {kMateriales, kCerramientos, kMarcos, kAcristalamientos, kHuecos,
                    kPuentesTermicos})
    if (bdLibreria* lista = dameLista(s)) lista->escribirGrupoXML(xml, xml.dameRaiz());
  return xml.guardar(ruta);
}
