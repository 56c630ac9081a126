/*
 * Holds a construction as two parallel lists, material names and thickness texts, and moves it
 * between BDL records, the engine input, XML and the report. A full reading fills both lists and
 * adds the named materials that the material list of its own kind lacks. The other methods look
 * materials up by name when they need their properties, so no material pointers are kept here. The
 * library and engine writers also put out a twin with the layers reversed, named with the prefix
 * "I_". The used mark decides whether a construction reaches the engine input and the report.
 */
#include "library/Layers.h"

#include "library/CamposLibreria.h"

#include "core/DocumentoXML.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Formato.h"
#include "library/Material.h"
#include "library/bdCerramientos.h"
#include "library/bdMateriales.h"

#include "platform/Numeros.h"

#include <memory>
#include <ostream>

namespace {

std::string fmt(const char* formato, float v) {
  return plataforma::formatoC(formato, static_cast<double>(v));
}

// False for a null reader or an absent key; otherwise the value has lost its quotes, so callers
// can compare it with a bare YES.
bool leerPalabra(LeerBDL* lector, const char* clave, std::string& valor) {
  if (!lector || lector->leerTexto(clave, valor) == LeerBDL::AUSENTE) return false;
  Util::quitarComillas(valor);
  return true;
}

// The thicknesses of a list as "0.0000" texts, one per material name.
void tomarEspesores(LeerBDL* lector, const std::string& registro, const char* clave, std::size_t n,
                    std::vector<std::string>& espesores) {
  std::vector<float> valores;
  // With the keyword absent nothing is appended, so the list may be shorter than the list of
  // materials; dameEspesor gives 0 for such layers.
  if (!lector || lector->leerListaReales(clave, valores) == LeerBDL::AUSENTE) return;
  // A thickness no layer can have (negative, beyond 10 m) is noted for the
  // file's reader and taken as a missing one, 0.
  for (float& v : valores)
    if (!Material::espesorPosible(v)) {
      // Noted before the value is overwritten, because the text is built from it.
      campos::anotarRechazo(Material::fueraDeEspesor(registro, clave, v));
      v = 0.0f;
    }
  // Exactly n texts are appended: surplus values are dropped and missing ones become 0. Three
  // materials with the values 0.02 and 0.1 give 0.0200, 0.1000 and 0.0000.
  for (std::size_t i = 0; i < n; ++i)
    espesores.push_back(Formato::decimales(i < valores.size() ? valores[i] : 0.0f, 4));
}

}  // namespace

Layers::Layers(const std::string& n) : ObjetoBase(n) {
  tipo = TIPO;
  grupo = "Otro";
  libreria = false;
  utilizado = false;
}

Layers::~Layers() = default;

void Layers::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Layers>(n); });
}

// The number is parsed from its text at each call, and an index past the end gives 0, which lets
// callers loop over the materials without checking the length of the other list.
float Layers::dameEspesor(std::size_t i) const {
  return i < espesores.size() ? static_cast<float>(Formato::numero(espesores[i])) : 0.0f;
}

// Gives the name of the first layer whose material is defined by its properties but whose
// thickness is not above 0, or an empty text when there is none. The test is written as a negated
// "greater than" so that a NaN also counts as no thickness.
std::string Layers::capaSinEspesor() const {
  bdMateriales* lista = dameListaMateriales();
  for (std::size_t i = 0; i < nombresMateriales.size(); ++i) {
    ObjetoBase* m = lista ? lista->dameItem(nombresMateriales[i]) : nullptr;
    std::string tipologia;
    if (m) m->dameAtributoTexto("Tipologia", tipologia);
    // A layer given by its resistance has no thickness of its own.
    if (tipologia == Material::kPropiedades && !(dameEspesor(i) > 0.0f)) return nombresMateriales[i];
  }
  return {};
}

// A linked list takes precedence; without one, the materials are those of the constructions list
// that holds this object. The result is null when neither applies, or when the link is not a
// materials list, so callers must test it.
bdMateriales* Layers::dameListaMateriales() const {
  if (listaMateriales) return dynamic_cast<bdMateriales*>(listaMateriales);
  if (auto* lista = dynamic_cast<bdCerramientos*>(padre)) return lista->dameMateriales();
  return nullptr;
}

// --- Attributes --------------------------------------------------------------------

namespace {
// The cast is unchecked: the callbacks of the table below must be run on Layers objects.
Layers& capas(ObjetoBase& o) { return static_cast<Layers&>(o); }
}  // namespace

// A group or long name is "default" while it is the default text.
const campos::Tabla Layers::kCampos{"Layers", [] {
  using L = Layers;
  // The number of materials and the total thickness have no setter, since both are worked out from
  // the lists when asked for.
  return std::vector<campos::Campo>{
      campos::nombreObjeto("Nombre").conEstado(&L::colorNombre).alPonerTexto(libreria::ponerNombre<L, &L::colorNombre>),
      campos::texto("Grupo", &L::grupo).conEstado(&L::colorGrupo).alPonerTexto([](ObjetoBase& o, const std::string& v) {
        L& l = capas(o);
        l.grupo = v;
        l.colorGrupo = v == "Grupo defecto" ? ESTADO_DEFECTO : ESTADO_ENTRADO;
      }),
      campos::texto("Nombre completo", &L::nombreCompleto)
          .conEstado(&L::colorNombreCompleto)
          .alPonerTexto([](ObjetoBase& o, const std::string& v) {
            L& l = capas(o);
            l.nombreCompleto = v;
            l.colorNombreCompleto = v == "Nombre defecto" ? ESTADO_DEFECTO : ESTADO_ENTRADO;
          }),
      campos::texto("Murvane", &L::nombreMurvane),
      campos::propio("Numero materiales", campos::Tipo::Entero)
          .alDarTexto([](ObjetoBase& o, std::string& v) { v = std::to_string(capas(o).nombresMateriales.size()); })
          .alDarEntero([](ObjetoBase& o, int& v) { v = static_cast<int>(capas(o).nombresMateriales.size()); }),
      campos::real("Ifr", &L::ifr).conEstado(&L::colorIfr),
      campos::propio("Espesor", campos::Tipo::Real).alDarReal([](ObjetoBase& o, float& v) {
        // The sum runs over the materials, not over the thickness texts: a surplus text does not
        // count and a missing one adds 0. Layers of 0.02, 0.1 and 0.015 give 0.135.
        L& l = capas(o);
        float suma = 0;
        for (std::size_t i = 0; i < l.nombresMateriales.size(); ++i) suma += l.dameEspesor(i);
        v = suma;
      }),
      campos::logico("Vertical", &L::vertical),
      campos::logico("Utilizado", &L::utilizado).alPonerLogico([](ObjetoBase& o, bool v) {
        // The mark spreads to the materials in both directions. For a material shared by two
        // constructions the last call wins, so the order in which constructions are marked and
        // unmarked matters.
        L& l = capas(o);
        l.utilizado = v;
        if (bdMateriales* lista = l.dameListaMateriales())
          for (const std::string& m : l.nombresMateriales)
            if (ObjetoBase* material = lista->dameItem(m)) material->ponAtributoLogico("Utilizado", v);
      }),
      campos::propio("Materiales", campos::Tipo::Lista)
          .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) {
            // The names are added after whatever the caller's list holds; copiarAtributosDe clears
            // its list before using it again for the thicknesses.
            const L& c = capas(o);
            l.insert(l.end(), c.nombresMateriales.begin(), c.nombresMateriales.end());
          })
          .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) { capas(o).nombresMateriales = l; }),
      campos::propio("Espesores", campos::Tipo::Lista)
          .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) {
            const L& c = capas(o);
            l.insert(l.end(), c.espesores.begin(), c.espesores.end());
          })
          .alPonerLista([](ObjetoBase& o, const std::vector<std::string>& l) { capas(o).espesores = l; })};
}()};

// --- Reading -----------------------------------------------------------------------

void Layers::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  // tomarEspesores appends, so without this a second reading would pair the new names with the old
  // thicknesses.
  nombresMateriales.clear();
  espesores.clear();
  leerTexto(lector, "GROUP", grupo, colorGrupo);
  std::int32_t estadoMurvane = 0;
  leerTexto(lector, "NAME_MURVANE", nombreMurvane, estadoMurvane);
  if (grupo.empty()) grupo = "Otro";
  std::int32_t estadoLista = 0;
  leerListaTextos(lector, "MATERIAL", nombresMateriales, estadoLista);
  // The materials have to be read first: their count fixes how many thicknesses are kept.
  tomarEspesores(lector, nombre, "THICKNESS", nombresMateriales.size(), espesores);
  std::string t;
  // A LIBRARY value other than YES leaves the library mark as it was, whereas an absent UTIL, or
  // one other than YES, clears the used mark.
  if (leerPalabra(lector, "LIBRARY", t) && t == "YES") ponLibreria();
  // Assigned directly, not through the "Utilizado" field, so the reading does not mark the
  // materials.
  utilizado = leerPalabra(lector, "UTIL", t) && t == "YES";

  // Every material the construction names must be in the material list of
  // its own kind: a missing one is taken from the linked list (the standard
  // catalogue while a user or program list is read), or made with the
  // material defaults when that list lacks it too.
  auto* propia = dynamic_cast<bdLibreria*>(padre);
  // Outside a library list there is no material list to complete, and the reading ends with the
  // names and thicknesses alone.
  if (!propia) return;
  auto* construcciones = dynamic_cast<bdCerramientos*>(propia);
  // A constructions list brings its own materials; for another kind of library list the materials
  // instance of the same list type is used.
  bdMateriales* destino = construcciones ? construcciones->dameMateriales()
                                         : bdMateriales::dameInstancia(propia->dameTipoLista());
  if (!destino) return;
  // Without a link this is the parent's own material list, the same as `destino`; the comparison
  // below then leaves a new material with its defaults.
  bdMateriales* fuente = dameListaMateriales();
  for (const std::string& m : nombresMateriales) {
    if (destino->dameItem(m)) continue;
    // The new material is looked up by the name that the list gives back, not by the one asked
    // for.
    const std::string dado = destino->crearHijoNombre(m, Material::TIPO, false);
    ObjetoBase* nuevo = destino->dameItem(dado);
    ObjetoBase* original = fuente && fuente != destino ? fuente->dameItem(m) : nullptr;
    if (nuevo && original) nuevo->copiarAtributosDe(original);
  }
}

// The short record fills the names, thicknesses and "I-F-R" value, but adds no missing materials
// and leaves the marks alone. The thicknesses are appended, so the object must come in with that
// list empty.
void Layers::leerBDLCorto(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  std::int32_t estadoLista = 0;
  leerListaTextos(lector, "MAT", nombresMateriales, estadoLista);
  tomarEspesores(lector, nombre, "TH", nombresMateriales.size(), espesores);
  leerReal(lector, "I-F-R", &ifr, &colorIfr);
}

// --- Writing -----------------------------------------------------------------------

void Layers::escribirCabecera(std::ostream& f, const std::string& n,
                              const std::string& murvane) const {
  // The record is left open here: the lists follow, and escribirMarcas closes it with "..". The
  // names are parameters so that the reversed twin can use the same header.
  f << "\"" << n << "\" = LAYERS\n"
    << "    GROUP        = \"" << grupo << "\"\n"
    << "    NAME_MURVANE = \"" << murvane << "\"\n";
}

void Layers::escribirMarcas(std::ostream& f) const {
  f << (libreria ? "    LIBRARY       =  YES\n" : "    LIBRARY       =  NO\n")
    << (utilizado ? "    UTIL          =  YES\n" : "    UTIL          =  NO\n") << "..\n";
}

void Layers::escribirBDL(std::ostream& f) {
  const std::size_t n = nombresMateriales.size();
  // This also protects the n - 1 below, which would wrap around to a huge index for n = 0.
  if (n == 0) return;
  escribirCabecera(f, nombre, nombreMurvane);
  bdMateriales* lista = dameListaMateriales();
  f << "    MATERIAL     = (";
  for (std::size_t i = 0; i < n; ++i) {
    f << "\"" << nombresMateriales[i] << "\"" << (i + 1 < n ? "," : ")\n");
    // Writing has a side effect: the materials found are marked used even when the construction
    // itself is not.
    if (lista)
      if (ObjetoBase* m = lista->dameItem(nombresMateriales[i])) m->ponAtributoLogico("Utilizado", true);
  }
  // Each thickness as it is kept: a layer without one (given by its
  // resistance) reads back without one, and the engine is given the same
  // before and after a save.
  f << "    THICKNESS = (";
  // The last value is written apart because it closes the list, and in another format: 0.02 and
  // 0.1 come out as 0.020000 and then 0.1 right-aligned in 14 columns.
  for (std::size_t i = 0; i + 1 < n; ++i) f << fmt(" %f,", dameEspesor(i));
  f << fmt(" %14.7g)\n", dameEspesor(n - 1));
  escribirMarcas(f);
}

void Layers::escribirBDLProyecto(std::ostream& f) { escribirBDL(f); }

// After the normal record comes the twin seen from the other side: layers A, B, C of 0.02, 0.1 and
// 0.015 are written as C, B, A with 0.015, 0.1 and 0.02.
void Layers::escribirBDLLibreria(std::ostream& f) {
  const std::size_t n = nombresMateriales.size();
  if (n == 0) return;
  escribirBDL(f);
  escribirCabecera(f, "I_" + nombre, "I_" + nombreMurvane);
  f << "    MATERIAL     = (";
  // The index is tested before it is decremented, so the body runs from n - 1 down to 0 without
  // meeting a wrapped value. The thickness loop stops at 1 and leaves the first layer to close its
  // list.
  for (std::size_t i = n; i-- > 0;) f << "\"" << nombresMateriales[i] << "\"" << (i > 0 ? "," : ")\n");
  f << "    THICKNESS = (";
  for (std::size_t i = n; i-- > 1;) f << fmt(" %f,", dameEspesor(i));
  f << fmt(" %14.7g)\n", dameEspesor(0));
  escribirMarcas(f);
}

void Layers::escribirCalculo(std::ostream& f) {
  const std::size_t n = nombresMateriales.size();
  if (n == 0 || !utilizado) return;
  // The engine knows the materials by their sibling names, which the
  // materials section (written before this one) has filled.
  bdMateriales* lista = dameListaMateriales();
  // The names are gathered before anything is written, so a missing material leaves no
  // half-finished record in the file.
  std::vector<std::string> nombres;
  for (const std::string& m : nombresMateriales) {
    ObjetoBase* material = lista ? lista->dameItem(m) : nullptr;
    if (!material) {
      // Names and thicknesses would no longer pair: the construction is left
      // out, and the log says why.
      FicheroLog::dameInstancia()->anadirError(
          TIPO, nombre + ": no se encuentra el material " + m);
      return;
    }
    std::string murvane;
    material->dameAtributoTexto("Murvane", murvane);
    nombres.push_back(murvane);
  }
  // Four decimals, as the thicknesses are kept: a thin layer (a membrane, a
  // foil) still reaches the engine with its thickness.
  auto capas = [&](const std::string& n2, bool invertido) {
    f << "\"" << n2 << "\" = LAYERS\n" << "    MATERIAL = (";
    for (std::size_t k = 0; k < n; ++k) {
      // For three layers, k = 0, 1, 2 takes layers 2, 1, 0 when inverted. The thickness loop uses
      // the same mapping, which keeps names and thicknesses paired.
      const std::size_t i = invertido ? n - 1 - k : k;
      f << "\"" << nombres[i] << (k + 1 < n ? "\",\n " : "\")\n");
    }
    f << "    THICKNESS = (";
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t i = invertido ? n - 1 - k : k;
      f << fmt(k + 1 < n ? "%.4f, " : "%.4f)\n", dameEspesor(i));
    }
    f << "..\n";
  };
  capas(nombre, false);
  capas("I_" + nombre, true);
  // Both layer records are already written when the constructions name them. Each gets its own,
  // with "-C" after the name.
  for (const std::string& n2 : {nombre, "I_" + nombre})
    f << "    \"" << n2 << "-C\" =  CONSTRUCTION\n"
      << "    TYPE   = LAYERS  \n"
      << "    LAYERS = \"" << n2 << "\" \n"
      << "    ..\n";
}

void Layers::escribirXML(DocumentoXML& d, pugi::xml_node nodo) {
  pugi::xml_node capa = d.anadirNodo(nodo, "Layer");
  d.ponAtributo(capa, "name", nombre);
  auto hijo = [&](pugi::xml_node p, const char* etiqueta, const std::string& texto) {
    d.ponTexto(d.anadirNodo(p, etiqueta), texto);
  };
  for (std::size_t i = 0; i < nombresMateriales.size(); ++i) {
    pugi::xml_node m = d.anadirNodo(capa, "Material");
    hijo(m, "name", nombresMateriales[i]);
    // The kept text goes out unparsed; a layer without one gets an empty element, not a 0.
    hijo(m, "thickness", i < espesores.size() ? espesores[i] : std::string());
  }
  hijo(capa, "library", libreria ? "YES" : "NO");
  hijo(capa, "util", utilizado ? "YES" : "NO");
  hijo(capa, "group", grupo);
  hijo(capa, "nameMurvane", nombreMurvane);
}

void Layers::copiarAtributosDe(ObjetoBase* origen) {
  auto* otro = dynamic_cast<Layers*>(origen);
  // Copying onto itself must stop here, because the lists cleared next would be the source's own.
  if (!otro || otro == this) return;
  nombresMateriales.clear();
  espesores.clear();
  std::vector<std::string> lista;
  otro->dameAtributoLista("Materiales", lista);
  ponAtributoLista("Materiales", lista);
  ifr = otro->ifr;
  std::string texto;
  // Going through the attributes makes the setters work out the state colours from the copied
  // texts.
  for (const char* a : {"Grupo", "Nombre completo"}) {
    otro->dameAtributoTexto(a, texto);
    ponAtributoTexto(a, texto);
  }
  // This has to come after the materials are copied, since setting "Utilizado" marks the materials
  // named at that moment.
  bool usado = false;
  otro->dameAtributoLogico("Utilizado", usado);
  ponAtributoLogico("Utilizado", usado);
  otro->dameAtributoTexto("Murvane", texto);
  ponAtributoTexto("Murvane", texto);
  lista.clear();
  otro->dameAtributoLista("Espesores", lista);
  ponAtributoLista("Espesores", lista);
  // A source outside the library leaves this object's library mark as it was.
  if (otro->esLibreria()) ponLibreria();
}

// From here on the link hides the parent's list in dameListaMateriales; passing null brings the
// parent's list back.
void Layers::ponListaMateriales(Contenedor* materiales) { listaMateriales = materiales; }

bool Layers::utilizaElemento(const std::string& n) {
  for (const std::string& m : nombresMateriales)
    if (m == n) return true;
  return false;
}

int Layers::dameNumeroMateriales() { return static_cast<int>(nombresMateriales.size()); }

// --- Report and U value ------------------------------------------------------------

bool Layers::calcularU(float& u) {
  bdMateriales* lista = dameListaMateriales();
  // Sums the layers' resistances. A layer of 0.1 m with conductivity 0.5 adds 0.1 / 0.5 = 0.2; a
  // material given by its resistance adds that value whatever thickness is kept for it.
  float suma = 0.0f;
  for (std::size_t i = 0; i < nombresMateriales.size(); ++i) {
    ObjetoBase* m = lista ? lista->dameItem(nombresMateriales[i]) : nullptr;
    // Giving up leaves `u` untouched, since the inverse of a partial sum would look like a valid
    // result.
    if (!m) return false;
    std::string tipologia;
    m->dameAtributoTexto("Tipologia", tipologia);
    float valor = 0.0f;
    if (tipologia == Material::kPropiedades) {
      m->dameAtributoReal("Conductividad", valor);
      // Keeps out a division by zero, and a negative or NaN conductivity as well.
      if (!(valor > 0.0f)) return false;
      suma += dameEspesor(i) / valor;
    } else {
      m->dameAtributoReal("Resistencia", valor);
      suma += valor;
    }
  }
  // The surface resistances are added once, after the layers; with no layers they are the whole
  // sum.
  suma += kResistenciasSuperficiales;
  u = 1.0f / suma;
  return true;
}

void Layers::rellenarFilasInforme(std::vector<std::string>& nombres,
                                  std::vector<std::string>& materiales,
                                  std::vector<std::string>& espesoresTexto) {
  // An unused construction adds nothing to the lists, and
  // InformeLibreria::escribirTablaCerramiento draws nothing when the names list is empty.
  if (!utilizado) return;
  nombres.push_back(nombre);
  bdMateriales* lista = dameListaMateriales();
  // The weight per area: each layer of a material given by its properties
  // weighs its density times its thickness; one given by its resistance
  // (an air layer among them) counts nothing.
  double peso = 0;
  bool pesoConocido = true;
  for (std::size_t i = 0; i < nombresMateriales.size(); ++i) {
    materiales.push_back(nombresMateriales[i]);
    ObjetoBase* m = lista ? lista->dameItem(nombresMateriales[i]) : nullptr;
    std::string tipologia;
    if (m) m->dameAtributoTexto("Tipologia", tipologia);
    const bool propiedades = tipologia == Material::kPropiedades;
    // A layer given by its resistance is shown as 0.000 even if a thickness is kept for it, in
    // keeping with calcularU, which does not use that thickness.
    espesoresTexto.push_back(Formato::decimales(propiedades ? dameEspesor(i) : 0.0f, 3));
    if (auto* material = dynamic_cast<Material*>(m); material && propiedades)
      peso += static_cast<double>(material->dameDensidad()) * dameEspesor(i);
    // One material not found makes the whole weight unknown, but the loop goes on so that the
    // remaining layers still get their rows.
    pesoConocido = pesoConocido && m;
  }
  // A construction whose U or weight cannot be computed (a material missing
  // from the library) shows "--" rather than a figure nobody computed.
  float u = 0.0f;
  // The order name, U, weight matters: the report table takes the U from index 1.
  nombres.push_back(calcularU(u) ? Formato::decimales(u, 2) : "--");
  nombres.push_back(pesoConocido ? Formato::decimales(static_cast<float>(peso), 2) : "--");
}
