/*
 * Models a window type, which joins a glazing and a frame by name and adds its own frame
 * percentage, permeability and marks. The names are resolved on demand through the list that holds
 * the window type: first in that list's database, otherwise in the shared lists of the same kind.
 * On those look-ups rest the U value and solar factor, the justification rows of the report, the
 * validity check made when the record is written and the passing on of the used mark. The field
 * table drives access by attribute name and the limits of the numbers, while the record functions
 * read and write the text form. Most report and engine output is skipped for a window type not
 * marked used.
 */
#include "library/Hueco.h"

#include "library/CamposLibreria.h"

#include "library/GestorBD.h"

#include "core/Contenedor.h"
#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "library/Acristalamiento.h"
#include "library/GestorBD.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdLibreria.h"
#include "library/bdMarcos.h"
#include "platform/InformePDF.h"
#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {

std::string entreComillas(const std::string& texto) { return "\"" + texto + "\""; }

std::string dosDecimales(float valor) { return plataforma::formatoDecimales(valor, 2); }

bool esChileno() { return Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno; }

// The placeholder kNinguno counts as no name, whereas kOtro does not and is looked up like any
// other name.
bool sinNombre(const std::string& texto) { return texto.empty() || texto == Hueco::kNinguno; }

// The item of a list named so (by its name or its long name); never the
// list itself.
ObjetoBase* buscarEn(Contenedor* lista, const std::string& texto, bool porNombreCompleto) {
  // A null list simply finds nothing, which lets callers pass a list that could not be resolved
  // without testing it first.
  if (!lista) return nullptr;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    ObjetoBase* o = lista->dameHijo(i);
    // The comparison is exact and the first match wins, so with duplicate names the item earliest
    // in the list is the one used.
    if (porNombreCompleto ? o->dameNombreCompleto() == texto : o->dameNombre() == texto) return o;
  }
  return nullptr;
}

// The list's item named so, created (and copied from the component list
// when that holds it) when the list lacks it.
void asegurarComponente(Contenedor* lista, Contenedor* componentes, const std::string& texto,
                        std::uint8_t tipo) {
  // An empty name names nothing: no nameless item is made for it.
  if (!lista || texto.empty() || buscarEn(lista, texto, false)) return;
  // The list answers with the name it gave the new item, and the search goes by that name rather
  // than by the one requested.
  const std::string creado = lista->crearHijoNombre(texto, tipo, false);
  ObjetoBase* nuevo = buscarEn(lista, creado, false);
  ObjetoBase* origen = buscarEn(componentes, texto, false);
  // When the component list is null or lacks the name, the new item keeps its default values.
  if (nuevo && origen) nuevo->copiarAtributosDe(origen);
}

// The YES / NO value of a keyword; empty when the keyword is missing.
std::string leerSiNo(LeerBDL* lector, const char* clave) {
  // A missing keyword or a null reader leaves the value empty, which the callers' comparison with
  // YES turns into false.
  std::string valor;
  if (lector && lector->leerTexto(clave, valor) != LeerBDL::AUSENTE) Util::quitarComillas(valor);
  return valor;
}

// Appends the item's summary row and puts the window type's name second.
void filaConNombre(ObjetoBase* item, const std::string& nombre, std::vector<std::string>& textos) {
  if (!item) return;
  const std::size_t inicio = textos.size();
  item->rellenarFilaResumen(textos);
  if (textos.size() == inicio) return;  // an item not marked used has no row
  // Positions count from the size on entry, so rows already in the vector are untouched. With the
  // window type V1, an appended row "Glass, 0.75" becomes "Glass, V1, 0.75". The test above
  // guarantees at least one new text, without which this position would lie past the end.
  textos.insert(textos.begin() + static_cast<std::ptrdiff_t>(inicio + 1), nombre);
}

}  // namespace

Hueco::Hueco(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  libreria = false;
  utilizado = false;
}

Hueco::~Hueco() = default;

void Hueco::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Hueco>(n); });
}

// --- U value and solar factor ------------------------------------------------------

Hueco::Transmision Hueco::calcular(float porcentaje, float ug, float g, float uf, float alfa) {
  // The percentage is the frame's share and weighs both results. With 20 %, ug 3.0, g 0.75, uf 2.0
  // and alfa 0.5, fm is 0.2: u = 0.8 * 3.0 + 0.2 * 2.0 = 2.8 and f = 0.8 * 0.75 + 0.2 * 0.04 * 2.0
  // * 0.5 = 0.608. At 0 % the glazing's values come out unchanged.
  const double fm = 0.01 * static_cast<double>(porcentaje);
  Transmision t;
  t.u = static_cast<float>((1.0 - fm) * ug + fm * uf);
  t.f = static_cast<float>((1.0 - fm) * g + fm * 0.04 * uf * alfa);
  return t;
}

bdAcristalamientos* Hueco::acristalamientosDeSuClase() const {
  const auto* lista = dynamic_cast<const bdLibreria*>(padre);
  // A window type outside a library list has no siblings to search; the null travels through
  // buscarEn and ends as a component not found.
  if (!lista) return nullptr;
  // The database's own list goes first, so that two open databases do not mix their glazings. The
  // cast is unchecked and relies on the class registered for that section.
  if (GestorBD* g = lista->dameGestor()) return static_cast<bdAcristalamientos*>(g->dameAcristalamientos());
  return bdAcristalamientos::dameInstancia(lista->dameTipoLista());
}

bdMarcos* Hueco::marcosDeSuClase() const {
  const auto* lista = dynamic_cast<const bdLibreria*>(padre);
  if (!lista) return nullptr;
  if (GestorBD* g = lista->dameGestor()) return static_cast<bdMarcos*>(g->dameMarcos());
  return bdMarcos::dameInstancia(lista->dameTipoLista());
}

Acristalamiento* Hueco::acristalamientoDeSuClase() const {
  // The look-up is repeated on each call instead of keeping a pointer, so a glazing removed or
  // replaced in the meantime cannot leave a stale one. An item of another class gives null.
  return dynamic_cast<Acristalamiento*>(buscarEn(acristalamientosDeSuClase(), nombreAcristalamiento, false));
}

Marco* Hueco::marcoDeSuClase() const {
  return dynamic_cast<Marco*>(buscarEn(marcosDeSuClase(), nombreMarco, false));
}

std::vector<std::string> Hueco::faltasDeComponentes() {
  std::vector<std::string> faltas;
  // An undefined name and a name that is not found get different messages, and the first test
  // shields the second, so each component adds at most one fault.
  if (sinNombre(nombreMarco)) faltas.push_back(nombre + ": no tiene definido el marco.");
  else if (!marcoDeSuClase())
    faltas.push_back(nombre + ": no se encuentra el marco " + nombreMarco + ".");
  if (sinNombre(nombreAcristalamiento))
    faltas.push_back(nombre + ": no tiene definido el acristalamiento.");
  else if (!acristalamientoDeSuClase())
    faltas.push_back(nombre + ": no se encuentra el acristalamiento " + nombreAcristalamiento + ".");
  return faltas;
}

Hueco::Justificacion Hueco::justificar() {
  Justificacion j;
  j.faltas = faltasDeComponentes();
  // The names are tested again because a placeholder must not be looked up as if it were a real
  // item.
  const Acristalamiento* a = sinNombre(nombreAcristalamiento) ? nullptr : acristalamientoDeSuClase();
  const Marco* m = sinNombre(nombreMarco) ? nullptr : marcoDeSuClase();
  if (a && !a->tieneFactorSolar())
    j.faltas.push_back(nombre + ": el acristalamiento " + nombreAcristalamiento +
                       " no tiene definido el factor solar.");
  // Absent components enter as zeros, so the values are computed even when there are faults. They
  // mean something only if justificado() holds, which is why the rows print "--" otherwise.
  j.valores = calcular(porcentajeMarco, a ? a->dameConductancia() : 0.0f,
                       a ? a->dameFactorSolar() : 0.0f, m ? m->dameConductancia() : 0.0f,
                       m ? m->dameAbsortividad() : 0.0f);
  return j;
}

std::vector<std::pair<std::string, std::string>> Hueco::dameFilasJustificacion() {
  std::vector<std::pair<std::string, std::string>> filas;
  // An unused window type gives no rows and, returning this early, logs no faults either.
  if (!utilizado) return filas;
  const Justificacion j = justificar();
  if (!j.justificado()) {
    // Asking for the rows has a side effect: each call on a faulty window type writes its faults
    // to the log again.
    FicheroLog* log = FicheroLog::dameInstancia();
    log->ponEstado(TIPO, FicheroLog::kMal);
    for (const std::string& falta : j.faltas) log->anadirError(TIPO, falta);
  }
  const std::string u = j.justificado() ? dosDecimales(j.valores.u) : "--";
  const bool chileno = esChileno();
  filas.emplace_back("Nombre", nombre);
  filas.emplace_back("Acristalamiento", nombreAcristalamiento);
  filas.emplace_back("Marco", nombreMarco);
  filas.emplace_back(chileno ? "% Vanos" : "% Hueco", dosDecimales(porcentajeMarco));
  // The Chilean report ends here with five rows; the other one goes on to eight, with
  // permeability, solar factor and the verdict.
  if (chileno) {
    filas.emplace_back("U (W/m²K)", u);
    return filas;
  }
  filas.emplace_back("Permeabilidad m³/hm² a 100Pa", dosDecimales(permeabilidad));
  filas.emplace_back("U (W/m²K)", u);
  filas.emplace_back("Factor solar", j.justificado() ? dosDecimales(j.valores.f) : "--");
  // A fault outranks the library mark: a faulty library item shows NO, a sound one "--", and a
  // sound item of the user's own SI.
  filas.emplace_back("Justificación", !j.justificado() ? "NO" : libreria ? "--" : "SI");
  return filas;
}

void Hueco::rellenarRejilla(plataforma::InformePDF& documento) {
  const auto filas = dameFilasJustificacion();
  // Leaving here keeps an unused window type from adding even the blank line below.
  if (filas.empty()) return;
  for (const auto& fila : filas) {
    documento.escribirLineaSeparacion();
    documento.escribirFilaTabla({fila.first, fila.second}, {0.4f, 0.6f}, {"Black-Izq", "Normal"});
  }
  documento.nuevaLinea();
}

// --- Attributes -----------------------------------------------------------------

namespace {
// The cast is unchecked; it holds because the callbacks belong to this class's own table and are
// to be run on its objects alone.
Hueco& hueco(ObjetoBase& o) { return static_cast<Hueco&>(o); }
}  // namespace

// The list's own name is refused as an item's name, its state untouched.
const campos::Tabla Hueco::kCampos{"Hueco", [] {
  using H = Hueco;
  constexpr int kDos = campos::sinMenosCero(2);
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre").conEstado(&H::colorNombre).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        H& h = hueco(o);
        // An invalid name changes only the state colour, so the previous name survives and the
        // item can still be found by it.
        if (!h.esNombreValido(v)) {
          h.colorNombre = ESTADO_ERRONEO;
          return;
        }
        if (h.padre && h.padre->dameNombre() == v) return;
        h.ponNombre(v);
        h.colorNombre = ESTADO_ENTRADO;
      }),
      campos::texto("Nombre completo", &H::nombreCompleto, &H::colorNombreCompleto, "Nombre defecto")
          .sin(campos::kDameTexto | campos::kDameColor),
      campos::texto("Grupo", &H::grupo).conEstado(&H::colorGrupo),
      campos::texto("Murvane", &H::nombreMurvane),
      campos::texto("Grupo Acristalamiento", &H::grupoAcristalamiento, &H::colorGrupoAcristalamiento, ""),
      campos::texto("Acristalamiento", &H::nombreAcristalamiento, &H::colorNombreAcristalamiento, ""),
      campos::real("Factor solar", &H::factorSolar, &H::colorFactorSolar, 0.0f, 1.0f, 0.85f, kDos),
      campos::real("ConductanciaA", &H::conductanciaAcristalamiento, &H::colorConductanciaAcristalamiento, 0.0f,
                   5.81f, 5.6f, kDos),
      campos::texto("Grupo Marco", &H::grupoMarco, &H::colorGrupoMarco, kOtro),
      campos::texto("Marco", &H::nombreMarco, &H::colorNombreMarco, kOtro),
      campos::real("Absortividad", &H::absortividadMarco, &H::colorAbsortividadMarco, 0.00001f, 1.0f, 0.9f, kDos),
      campos::real("ConductanciaM", &H::conductanciaMarco, &H::colorConductanciaMarco, 0.00001f, 500.0f, 0.6f, kDos),
      campos::real("Permeabilidad", &H::permeabilidad, &H::colorPermeabilidad, 0.0f, 500.0f, 50.0f, kDos)
          .enRegistro("INF-COEF")
          .leidoPorElTipo(),
      campos::real("Porcentaje", &H::porcentajeMarco, &H::colorPorcentajeMarco, 0.0f, 100.0f, 10.0f, kDos),
      campos::logico("esPuerta", &H::esPuerta),
      campos::logico("Utilizado", &H::utilizado).sin(campos::kDameLogico).alPonerLogico([](ObjetoBase& o, bool v) {
        H& h = hueco(o);
        h.utilizado = v;
        // Without a library list there are no components to reach, so only the window type's own
        // mark changes.
        if (!dynamic_cast<const bdLibreria*>(h.padre)) return;
        // Besides passing the mark on, this refreshes the stored list pointers, which
        // escribirCalculo later prefers over a new look-up.
        h.marcos = h.marcosDeSuClase();
        // The frame and the glazing receive the same value as the window type, so unmarking it
        // unmarks them too. This is how the glazings a window uses come to be marked for the
        // engine input.
        if (ObjetoBase* m = buscarEn(h.marcos, h.nombreMarco, false)) m->ponAtributoLogico("Utilizado", v);
        h.acristalamientos = h.acristalamientosDeSuClase();
        if (ObjetoBase* a = buscarEn(h.acristalamientos, h.nombreAcristalamiento, false))
          a->ponAtributoLogico("Utilizado", v);
      })};
}(), nullptr, "WINDOW"};

// --- Records ----------------------------------------------------------------------

void Hueco::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerTexto(lector, "GROUP ", grupo, colorGrupo);
  // A record without a group falls into kOtro, so the group is not left empty after reading; the
  // glazing and frame groups follow the same rule.
  if (grupo.empty()) grupo = kOtro;
  leerTexto(lector, "GROUP-GLASS ", grupoAcristalamiento, colorGrupoAcristalamiento);
  if (grupoAcristalamiento.empty()) grupoAcristalamiento = kOtro;
  leerTexto(lector, "GLASS-TYPE ", nombreAcristalamiento, colorNombreAcristalamiento);
  // The numbers are read through the field table by attribute name, so the name here must match an
  // entry of kCampos.
  leerCampo(lector, "SHADING-COEF ", "Factor solar");
  leerCampo(lector, "GLASS-CONDUCTANCE ", "ConductanciaA");
  leerTexto(lector, "GROUP-FRAME ", grupoMarco, colorGrupoMarco);
  if (grupoMarco.empty()) grupoMarco = kOtro;
  leerTexto(lector, "NAME-FRAME ", nombreMarco, colorNombreMarco);
  leerCampo(lector, "FRAME-CONDUCT ", "ConductanciaM");
  leerCampo(lector, "FRAME-ABS ", "Absortividad");
  // This field has no state colour, so the state the reader reports goes to a throwaway variable.
  std::int32_t sinEstado = 0;
  leerTexto(lector, "NAME_MURVANE ", nombreMurvane, sinEstado);
  leerCampo(lector, "PORCENTAGE ", "Porcentaje");
  leerCampo(lector, "INF-COEF ", "Permeabilidad");

  // Reading can raise the library mark but not lower it, whereas the next two are set either way:
  // without their keyword they become false.
  if (leerSiNo(lector, "LIBRARY ") == "YES") libreria = true;
  utilizado = leerSiNo(lector, "UTIL ") == "YES";
  esPuerta = leerSiNo(lector, "ISDOOR ") == "YES";

  // The components are completed last because their names must have been read, and only inside a
  // library list, where there is somewhere to put them.
  if (!dynamic_cast<const bdLibreria*>(padre)) return;
  // A glazing the list lacks is created so that the name resolves later. The second argument is
  // the list set by ponListasComponentes, which supplies the values when it holds the glazing.
  asegurarComponente(acristalamientosDeSuClase(), acristalamientos, nombreAcristalamiento,
                     Acristalamiento::TIPO);
  asegurarComponente(marcosDeSuClase(), marcos, nombreMarco, Marco::TIPO);
}

void Hueco::leerBDLAbreviado(LeerBDL*) {}

void Hueco::escribirBDL(std::ostream& f) {
  // The validity check of a used window type.
  FicheroLog* log = FicheroLog::dameInstancia();
  // Only a used window type is checked, so an unused one with missing components is written
  // without a complaint. Faults go to the log and do not stop the record.
  const std::vector<std::string> faltas = utilizado ? faltasDeComponentes() : std::vector<std::string>{};
  log->ponEstado(TIPO, faltas.empty() ? FicheroLog::kBien : FicheroLog::kMal);
  for (const std::string& falta : faltas) log->anadirError(TIPO, falta);

  f << entreComillas(nombre) << " = GAP\n";
  f << "     GROUP          = " << entreComillas(grupo) << "\n";
  f << "     GROUP-GLASS         = " << entreComillas(grupoAcristalamiento) << "\n";
  f << "     GLASS-TYPE          = " << entreComillas(nombreAcristalamiento) << "\n";
  f << "     GROUP-FRAME       = " << entreComillas(grupoMarco) << "\n";
  f << "     NAME-FRAME        = " << entreComillas(nombreMarco) << "\n";
  // The format gives six decimals whatever the value: a percentage of 10 is written as 10.000000.
  f << "     PORCENTAGE        = " << plataforma::formatoC("%f", static_cast<double>(porcentajeMarco)) << "\n";
  f << "     INF-COEF          = " << plataforma::formatoC("%f", static_cast<double>(permeabilidad)) << "\n";
  f << "     NAME_MURVANE      = " << entreComillas(nombreMurvane) << "\n";
  f << (libreria ? "     LIBRARY           =  YES\n" : "     LIBRARY           =  NO\n");
  f << (utilizado ? "     UTIL              =  YES\n" : "     UTIL              =  NO\n");
  f << (esPuerta ? "     ISDOOR            =  YES\n" : "     ISDOOR            =  NO\n");
  // The two dots close the record.
  f << "    ..\n";
}

void Hueco::escribirBDLProyecto(std::ostream& f) { escribirBDL(f); }

void Hueco::escribirCalculo(std::ostream& f) {
  if (!utilizado) return;
  // The window record names "Otro_<window type>" for the glazing "Otro":
  // that glazing carries the window type's own glass values.  A glazing the
  // component list lacks is written the same way, so that the engine input
  // holds every glazing a window names.
  // Without component lists the glazings of its own kind serve.
  Contenedor* lista = acristalamientos;
  // The fallback stays in a local variable, so writing does not change which lists the window type
  // is tied to.
  if (!lista) lista = acristalamientosDeSuClase();
  // kOtro skips the search on purpose: an item of that name in the list would otherwise take the
  // place of the window type's own values. The search goes by the long name, unlike the look-ups
  // for the U value.
  ObjetoBase* encontrado =
      nombreAcristalamiento == kOtro ? nullptr : buscarEn(lista, nombreAcristalamiento, true);
  if (encontrado) {
    encontrado->escribirCalculo(f);
    return;
  }
  // This glazing lives only for the call and joins no list. For a window type V1 it is written as
  // Otro_V1, so two window types with their own glass do not collide.
  Acristalamiento propio(std::string("Otro_") + nombre);
  propio.ponAtributoReal("Factor solar", factorSolar);
  propio.ponAtributoReal("Conductancia", conductanciaAcristalamiento);
  // A new glazing has to be marked used, because the engine block is made of the glazings so
  // marked.
  propio.ponAtributoLogico("Utilizado", true);
  propio.escribirCalculo(f);
}

void Hueco::escribirXML(DocumentoXML& documento, pugi::xml_node padreXML) {
  pugi::xml_node nodo = documento.anadirNodo(padreXML, "Gap");
  documento.ponAtributo(nodo, "name", nombre);
  // The helper adds one child element with its text; the order of the calls below is the order of
  // the elements in the file.
  auto hijo = [&](const char* etiqueta, const std::string& texto) {
    documento.ponTexto(documento.anadirNodo(nodo, etiqueta), texto);
  };
  hijo("groupGlass", grupoAcristalamiento);
  hijo("glassType", nombreAcristalamiento);
  // Numbers are exported rounded to two decimals, so the XML is less exact than the record, which
  // has six.
  hijo("shadingCoef", dosDecimales(factorSolar));
  hijo("glassConductance", dosDecimales(conductanciaAcristalamiento));
  hijo("groupFrame", grupoMarco);
  hijo("nameFrame", nombreMarco);
  hijo("frameConduct", dosDecimales(conductanciaMarco));
  hijo("frameAbs", dosDecimales(absortividadMarco));
  hijo("porcentage", dosDecimales(porcentajeMarco));
  hijo("infCoef", dosDecimales(permeabilidad));
  hijo("library", libreria ? "YES" : "NO");
  hijo("util", utilizado ? "YES" : "NO");
  hijo("group", grupo);
  hijo("nameMurvane", nombreMurvane);
  documento.ponAtributo(documento.anadirNodo(nodo, "image"), "name", "picture.jpg");
}

void Hueco::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen) return;
  // The values go straight into the fields, past the limits and state colours of the table. The
  // name and the used mark are not copied, so the copy keeps its own identity.
  origen->dameAtributoTexto("Grupo", grupo);
  origen->dameAtributoTexto("Acristalamiento", nombreAcristalamiento);
  origen->dameAtributoTexto("Grupo Acristalamiento", grupoAcristalamiento);
  origen->dameAtributoTexto("Grupo Marco", grupoMarco);
  origen->dameAtributoTexto("Marco", nombreMarco);
  origen->dameAtributoTexto("Murvane", nombreMurvane);
  origen->dameAtributoReal("Factor solar", factorSolar);
  origen->dameAtributoReal("ConductanciaA", conductanciaAcristalamiento);
  origen->dameAtributoReal("Absortividad", absortividadMarco);
  origen->dameAtributoReal("ConductanciaM", conductanciaMarco);
  origen->dameAtributoReal("Porcentaje", porcentajeMarco);
  origen->dameAtributoReal("Permeabilidad", permeabilidad);
  // Copying from a library item makes this one a library item too, but copying from a user's item
  // does not clear a mark already set.
  if (origen->esLibreria()) libreria = true;
}

void Hueco::rellenarFilaResumen(std::vector<std::string>& fila) {
  // Adding nothing is how callers recognise an unused item: they compare the vector's size or find
  // the row empty.
  if (!utilizado) return;
  fila.push_back(nombre);
  fila.push_back(nombreAcristalamiento);
  fila.push_back(nombreMarco);
  fila.push_back(dosDecimales(porcentajeMarco));
  fila.push_back(dosDecimales(permeabilidad));
  fila.push_back(libreria ? "--" : "SI");
}

void Hueco::rellenarFilaAcristalamiento(std::vector<std::string>& textos) {
  if (!utilizado) return;
  // The report works on the lists of kind 3, whatever list this item belongs to. The stored
  // pointer is replaced, so a later escribirCalculo searches this list as well.
  acristalamientos = bdAcristalamientos::dameInstancia(3);
  // The glazing is sought by its long name and the frame, in the next method, by its plain name.
  filaConNombre(buscarEn(acristalamientos, nombreAcristalamiento, true), nombre, textos);
}

void Hueco::rellenarFilaMarco(std::vector<std::string>& textos) {
  if (!utilizado) return;
  marcos = bdMarcos::dameInstancia(3);
  filaConNombre(buscarEn(marcos, nombreMarco, false), nombre, textos);
}

void Hueco::ponListasComponentes(Contenedor* listaMarcos, Contenedor* listaAcristalamientos) {
  // The pointers are kept without ownership: both lists must outlive their use here, or be
  // replaced by another call. Null is accepted and makes escribirCalculo search the glazings of
  // its own kind.
  marcos = listaMarcos;
  acristalamientos = listaAcristalamientos;
}

bool Hueco::utilizaElemento(const std::string& texto) {
  // The text is compared with both names without asking which kind is meant, so a match in either
  // role counts as use. GestorBD::eliminarElemento relies on this to refuse a removal.
  return nombreAcristalamiento == texto || nombreMarco == texto;
}

bool Hueco::acristalamientoNoEditable() {
  // The window type names its glazing by name (a rename in the manager
  // carries over to it, GestorBD::renombrarReferencias); the long name of
  // a glazing is the name it was read under.
  bdAcristalamientos* lista = acristalamientosDeSuClase();
  // The current name is tried first and the long name second, so a glazing renamed after it was
  // read is still found when the window type holds the older name.
  ObjetoBase* a = buscarEn(lista, nombreAcristalamiento, false);
  if (!a) a = buscarEn(lista, nombreAcristalamiento, true);
  if (!a) return false;
  // The starting value stands if the glazing does not supply the attribute, and it then counts as
  // editable. A glazing that was not found also gives false, so a true answer means one that was
  // found and is locked.
  bool editable = true;
  a->dameAtributoLogico("puedeCambiar", editable);
  return !editable;
}
