#include "hvac/driver/FicherosHVAC.h"
#include "hvac/driver/ValoresHabituales.h"

#include "core/DocumentoXML.h"
#include "hvac/equipment/EquipoDescrito.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/library/bdEquipos.h"
#include "hvac/library/bdSistemaBase.h"
#include "hvac/library/bdTablas.h"
#include "hvac/library/bdTipoEnergia.h"
#include "hvac/library/bdUnidadesTerminales.h"
#include "hvac/systems/SistemaBase.h"
#include "hvac/terminals/UnidadesTerminales.h"

#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>

namespace hvac {

const std::vector<ElementoFichero> kElementosFichero = {
    {"Equipos", "EQ_ED_AireAire_SF", 74, "aire aire solo frio unizona"},
    {"Equipos", "EQ_ED_AireAire_BDC", 72, "aire aire bomba de calor"},
    {"Equipos", "EQ_ED_AireAgua_BDC", 73, "aire agua bomba de calor"},
    {"Equipos", "EQ_Acumulador_AC", 77, "AcumuladorACS"},
    {"Equipos", "EQ_ED_UnidadExterior", 78, "UnidadExterior"},
    {"Equipos", "EQ_Caldera", 71, "Caldera"},
    {"Equipos", "EQ_RendimientoCte", 75, "RendimientoCte"},
    {"Equipos", "EQ_CalefaccionElectrica", 76, "CalefaccionElectrica"},
    {"UnidadesTerminales", "UT_AguaCaliente", 87, "UT_AguaCaliente"},
    {"UnidadesTerminales", "UT_ImpulsionAire", 88, "UT_ImpulsionAire"},
    {"UnidadesTerminales", "UT_ED_UnidadInterior", 89, "UT_ED_UnidadInterior"},
    {"Sistemas", "SIS_CAL_MULTIZONA_AGUA", 80, "Multizona_Cal"},
    {"Sistemas", "SIS_UNIZONA", 79, "SIS_EDUnizona"},
    {"Sistemas", "SIS_MULTIZONA_CD", 82, "Multizona_CD"},
    {"Sistemas", "SIS_MULTIZONA_ED", 81, "Multizona_ED"},
    {"Sistemas", "SIS_MULTIZONA_CD2", 84, "Multizona_CD2_"},
    {"Sistemas", "SIS_MULTIZONA_ED2", 83, "Multizona_ED2_"},
    {"Sistemas", "SIS_ACS", 85, "SIS_ACS"},
    {"Sistemas", "SIS_MIXTO", 86, "SIS_MIXTO"},
};

const ElementoFichero* elementoFichero(const std::string& contenedor, const std::string& etiqueta) {
  for (const ElementoFichero& e : kElementosFichero)
    if (contenedor == e.contenedor && etiqueta == e.etiqueta) return &e;
  return nullptr;
}

namespace {

constexpr const char* kContenedores[] = {"FactoresDeCorreccion", "Equipos", "UnidadesTerminales",
                                         "DemandasACS", "Sistemas"};

// The item just made in the list under an automatic name from the base.
template <class Lista>
ObjetoBase* crearEn(Lista* lista, const char* base, std::uint8_t tipo) {
  return lista->dameItem(lista->crearHijo(base, tipo));
}

std::vector<pugi::xml_node> elementos(pugi::xml_node contenedor) {
  std::vector<pugi::xml_node> v;
  for (pugi::xml_node n : contenedor.children())
    if (n.type() == pugi::node_element) v.push_back(n);
  return v;
}

// The largest file the readers take: the database is some tens of
// kilobytes, a project's systems file seldom more.
constexpr std::uintmax_t kMayorFichero = std::uintmax_t{64} << 20;
// The largest magnitude of a number in the files: the systems engine
// refuses any beyond it.
constexpr double kMayorNumero = 1e15;

// The boxes of the items' setters that refuse a value (its range, and the
// default taken in its place) while one item is read: kept, not shown, so
// that the file's reader gives one message for the whole file.  Any other
// message goes on to be shown.
class AvisosRetenidos : public plataforma::Avisos {
 public:
  AvisosRetenidos() : anterior_(plataforma::instalarAvisos(this)) {}
  ~AvisosRetenidos() override { plataforma::instalarAvisos(anterior_); }
  AvisosRetenidos(const AvisosRetenidos&) = delete;
  AvisosRetenidos& operator=(const AvisosRetenidos&) = delete;
  void mensaje(const std::string& texto, const std::string& titulo, plataforma::Icono icono) override {
    if (texto.find("valor por defecto") != std::string::npos) {
      textos.push_back(texto);
      return;
    }
    plataforma::instalarAvisos(anterior_);
    plataforma::mostrarMensaje(texto, titulo, icono);
    plataforma::instalarAvisos(this);
  }
  plataforma::Respuesta pregunta(const std::string& texto, const std::string& titulo, plataforma::Botones b,
                                 plataforma::Icono icono) override {
    plataforma::instalarAvisos(anterior_);
    const plataforma::Respuesta r = plataforma::preguntar(texto, titulo, b, icono);
    plataforma::instalarAvisos(this);
    return r;
  }
  std::vector<std::string> textos;

 private:
  plataforma::Avisos* anterior_;
};

// A value text that begins as a number does: it must be one.
bool empiezaComoNumero(const std::string& t) {
  const auto p = t.find_first_not_of(" \t\r\n");
  return p != std::string::npos && std::string_view("+-.0123456789").find(t[p]) != std::string_view::npos;
}

// Why a value text that begins as a number is not taken: every ";"-separated
// piece a plain decimal within the files' bound.  Empty when it is taken.
std::string faltaDelNumero(const std::string& t) {
  for (const std::string& pieza : hvac::partir(t)) {
    double v = 0;
    if (!plataforma::convertirDecimalC(pieza, v)) return "no es un número decimal";
    if (std::fabs(v) > kMayorNumero) return "fuera de [-1e+15, 1e+15]";
  }
  return {};
}

// The value elements that hold a name (of a space, an item, a profile, a
// kind or a variable): a name may begin with a digit.
bool esNombre(const std::string& elemento) {
  static const std::set<std::string> nombres = {"zona", "Zona", "zonaControl", "Equipo", "EquipoAcumulador",
                                                "DemandaACS", "Terminal", "Nombre", "Tipo", "perfilDiario",
                                                "tipoObjeto", "tipoPropiedad"};
  return nombres.count(elemento) > 0 || elemento.rfind("nombreVI_", 0) == 0;
}

// The element's own text (its first text child), as the readers take it.
std::string textoPropio(pugi::xml_node n) { return n.text().get(); }

// Calls `visitar` on every element under `raiz`, in document order, and
// goes into an element's children only when it answers true.  The walk
// keeps no stack: a file nested however deep costs no recursion.
template <class Visitar>
void recorrerElementos(pugi::xml_node raiz, Visitar visitar) {
  pugi::xml_node n = raiz.first_child();
  while (n) {
    if (n.type() == pugi::node_element && visitar(n) && n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n != raiz && !n.next_sibling()) n = n.parent();
    if (n == raiz) return;
    n = n.next_sibling();
  }
}

// The deepest nesting the readers take: the files the program writes nest
// six levels (document, group, container, item, value, list entry); the
// bound leaves room for elements of other programs that are passed over.
constexpr int kMayorAnidamiento = 32;

// The first element of the document nested deeper than the bound (the
// document element is level 1); an empty node when there is none.
pugi::xml_node demasiadoHondo(const pugi::xml_document& doc) {
  int nivel = 0;
  pugi::xml_node n = doc.first_child();
  while (n) {
    if (n.type() == pugi::node_element) {
      if (nivel + 1 > kMayorAnidamiento) return n;
      if (n.first_child()) {
        ++nivel;
        n = n.first_child();
        continue;
      }
    }
    while (n.parent() != doc && !n.next_sibling()) {
      n = n.parent();
      --nivel;
    }
    n = n.next_sibling();
  }
  return {};
}

void nombresDe(pugi::xml_node n, std::set<std::string>& nombres) {
  recorrerElementos(n, [&](pugi::xml_node h) {
    nombres.insert(h.name());
    return true;
  });
}

// Whether a name an item gives of another is the mark of none.
bool ninguno(const std::string& n) {
  return n.empty() || n == Equipos::kSinDefinir || n == UnidadesTerminales::kSinDefinir || n == "ninguno";
}

// Value elements every item of the container may carry besides those its
// class writes: the factors' three, the demands' and energy types' read
// forms.
const std::set<std::string>& nombresAdmitidos(const std::string& contenedor) {
  static const std::set<std::string> factores = {"tipoObjeto", "tipoPropiedad", "numeroVariablesIndependientes",
                                                 "Modificado"};
  static const std::set<std::string> demandas = {"conACSDiario", "multiplicador", "TUso", "perfilDiario",
                                                 "TRed", "Tred"};
  static const std::set<std::string> energias = [] {
    std::set<std::string> e;
    for (const char* m : {"precioEnergia", "conversionEnergiaPrimaria", "conversionEmisionesCO2"})
      for (const char* f : {"", "Pen", "ExtPen"}) e.insert(std::string(m) + f);
    return e;
  }();
  static const std::set<std::string> ninguno;
  if (contenedor == "FactoresDeCorreccion") return factores;
  if (contenedor == "DemandasACS") return demandas;
  if (contenedor == "TiposEnergia") return energias;
  return ninguno;
}

class Lector {
 public:
  Lector(std::uint8_t tipoLista, LecturaHVAC& r, const DocumentoXML& documento, const std::string& ruta)
      : tipo_(tipoLista), r_(r), documento_(documento), ruta_(ruta) {}

  // What the file holds that the read could not take, one line each.
  const std::vector<std::string>& faltas() const { return faltas_; }
  // Takes out of their lists the items this read made.
  void deshacer() {
    for (auto it = hechos_.rbegin(); it != hechos_.rend(); ++it) it->first->quitarHijo(it->second);
    hechos_.clear();
  }

  // What the items read name of one another must be in the file: an
  // equipment's correction factors, a system's equipment and storage tank
  // (each none when empty, "Sin Definir", "Sin definir" or "ninguno", the
  // marks the kinds are made with), terminal units and hot-water demands;
  // a demand's daily profile is the program's own.  The zones are the
  // building's spaces, which the editors change without this file: those
  // the building lacks are listed after the read.
  void revisarReferencias() {
    for (const auto& [o, e] : leidos_) {
      const auto nombra = [&, o = o, e = e](bool existe, const std::string& n, const std::string& que) {
        if (existe) return;
        pugi::xml_node clave;
        recorrerElementos(e, [&](pugi::xml_node h) {
          if (!clave && hvac::quitarComillas(textoPropio(h)) == n) clave = h;
          return !clave;
        });
        if (!clave) clave = e;
        faltas_.push_back(lugar(clave) + descrito(e) + (clave == e ? "" : ", " + std::string(clave.name())) +
                          ": nombra " + que + " \"" + n + "\", que no está en el fichero" +
                          (n == o->dameNombre() ? " (es su propio nombre)" : ""));
      };
      if (auto* q = dynamic_cast<Equipos*>(o)) {
        for (int k = 0; k < q->dameNumeroFactores(); ++k)
          if (const std::string& f = q->dameFactor(k); !ninguno(f))
            nombra(hay<bdTablas>(f), f, "el factor de corrección");
      } else if (auto* s = dynamic_cast<SistemaBase*>(o)) {
        for (int k = 0; k < s->dameNumeroEquipos(); ++k)
          if (const std::string& n = s->dameEquipo(k); !ninguno(n)) nombra(hay<bdEquipos>(n), n, "el equipo");
        if (const std::string t = s->dameAcumulador(); !ninguno(t))
          nombra(hay<bdEquipos>(t), t, "el acumulador");
        for (int k = 0; k < s->dameNumeroUnidadesTerminales(); ++k) {
          const std::string n = s->dameUnidadTerminal(k);
          nombra(hay<bdUnidadesTerminales>(n), n, "la unidad terminal");
        }
        for (int k = 0; k < s->dameNumeroDemandasACS(); ++k) {
          const std::string n = s->dameDemandaACS(k);
          nombra(hay<bddemandaACS>(n), n, "la demanda de ACS");
        }
      } else if (auto* d = dynamic_cast<demandaACS*>(o)) {
        std::string perfil;
        d->dameAtributoTexto("perfilDiario", perfil);
        nombra(perfil == Perfil_Diario::kNombreEstandar, perfil, "el perfil diario");
      }
    }
  }

  void contenedor(pugi::xml_node c) {
    const std::string n = c.attribute("nombre").value();
    const bool baseDatos = tipo_ == bdLibreria::kEstandar;
    contenedor_ = n;
    if (n == "FactoresDeCorreccion") {
      for (pugi::xml_node f : elementos(c)) vigilar(f, [&] { return factor(f); });
    } else if (n == "Equipos" || n == "UnidadesTerminales" || (n == "Sistemas" && !baseDatos)) {
      for (pugi::xml_node e : elementos(c)) vigilar(e, [&] { return item(n, e); });
    } else if (n == "DemandasACS") {
      for (pugi::xml_node d : elementos(c))
        vigilar(d, [&] {
          ObjetoBase* o = crear(bddemandaACS::dameInstancia(tipo_), "Demanda_ACS", demandaACS::TIPO);
          o->ponNombre(d.attribute("nombre").value());
          static_cast<demandaACS*>(o)->leerXML(d);
          return o;
        });
    } else if (n == "TiposEnergia" && baseDatos) {
      for (pugi::xml_node t : elementos(c))
        vigilar(t, [&] {
          ObjetoBase* o = crear(bdTipoEnergia::dameInstancia(tipo_), "TipoEnergia", TipoEnergia::TIPO);
          o->ponNombre(t.attribute("nombre").value());
          static_cast<TipoEnergia*>(o)->leerXML(t);
          return o;
        });
    } else {
      omitir(c, "el contenedor \"" + n + "\"");
    }
  }

 private:
  void omitir(pugi::xml_node n, const std::string& que) { r_.omitidos.push_back(lugar(n) + "se omite " + que); }

  template <class Lista>
  ObjetoBase* crear(Lista* lista, const char* base, std::uint8_t tipo) {
    ObjetoBase* o = crearEn(lista, base, tipo);
    if (o) hechos_.emplace_back(lista, o);
    return o;
  }

  std::string lugar(pugi::xml_node n) const {
    const int l = documento_.dameLinea(n);
    return ruta_ + (l > 0 ? ", línea " + std::to_string(l) : "") + ": ";
  }
  static std::string descrito(pugi::xml_node e) {
    return std::string(e.name()) + " \"" + e.attribute("nombre").value() + "\"";
  }

  // Reads one item element through `leer` (which gives the item made, or
  // null), and notes what of it was not taken: a value that begins as a
  // number and is none, or lies beyond the files' bound (checked before the
  // item is made); a value element its class does not know; a value its
  // setter refused (its range, or no number where one goes).
  template <class Leer>
  void vigilar(pugi::xml_node e, Leer leer) {
    const std::size_t antes = faltas_.size();
    revisarNumeros(e);
    if (faltas_.size() > antes) return;
    AvisosRetenidos avisos;
    ObjetoBase* o = leer();
    if (!o) return;
    revisarNombres(e, o);
    // A name is one item of its list (curves and tables share one).
    bdLibreria* lista = hechos_.back().first;
    if (const auto [otro, nuevo] = nombres_[lista].emplace(o->dameNombre(), e); !nuevo)
      faltas_.push_back(lugar(e) + descrito(e) + ": el nombre está repetido (" + descrito(otro->second) +
                        " de la línea " + std::to_string(documento_.dameLinea(otro->second)) + ")");
    leidos_.emplace_back(o, e);
    const std::string clase = contenedor_ == "DemandasACS"    ? "DemandaACS"
                              : contenedor_ == "TiposEnergia" ? "TipoEnergia"
                                                              : e.name();
    for (const ValorInusual& v : valoresInusuales(clase, e))
      r_.inusuales.push_back(lugar(v.elemento) + descrito(e) + ", " + v.texto);
    for (const std::string& t : avisos.textos) {
      const pugi::xml_node clave = claveDelAviso(e, t);
      faltas_.push_back(lugar(clave) + descrito(e) + (clave == e ? "" : ", " + std::string(clave.name())) + ": " + t);
    }
    if (avisos.textos.empty() && o->hayErrorAcumulado())
      faltas_.push_back(lugar(e) + descrito(e) + ": un valor no es un número");
  }

  void revisarNumeros(pugi::xml_node raiz) {
    recorrerElementos(raiz, [&](pugi::xml_node h) {
      const std::string t = textoPropio(h);
      if (!esNombre(h.name()) && empiezaComoNumero(t))
        if (const std::string falta = faltaDelNumero(t); !falta.empty())
          faltas_.push_back(lugar(h) + descrito(raiz) + ", " + h.name() + " = \"" + t + "\": " + falta);
      return true;
    });
  }

  // Every value element of the item is one its class writes, or one of the
  // read forms its container admits.
  void revisarNombres(pugi::xml_node e, ObjetoBase* o) {
    pugi::xml_document borrador;
    DocumentoXML d(borrador);
    pugi::xml_node b = borrador.append_child("borrador");
    o->escribirXML(d, b);
    std::set<std::string> conocidos;
    nombresDe(b, conocidos);
    const std::set<std::string>& admitidos = nombresAdmitidos(contenedor_);
    recorrerElementos(e, [&](pugi::xml_node h) {
      if (conocidos.count(h.name()) || admitidos.count(h.name())) return true;
      faltas_.push_back(lugar(h) + descrito(e) + ": " + h.name() + " no es un dato de " + e.name());
      return false;
    });
  }

  // The value element whose number a setter's message names (its first
  // number); the item's element when none is.
  static pugi::xml_node claveDelAviso(pugi::xml_node e, const std::string& aviso) {
    std::size_t consumidos = 0;
    const double v = plataforma::leerDoubleC(aviso.c_str(), &consumidos);
    if (consumidos == 0) return e;
    pugi::xml_node hallado;
    recorrerElementos(e, [&](pugi::xml_node h) {
      if (hallado) return false;
      double x = 0;
      if (plataforma::convertirDecimalC(textoPropio(h), x) && static_cast<float>(x) == static_cast<float>(v))
        hallado = h;
      return !hallado;
    });
    return hallado ? hallado : e;
  }

  template <class Lista>
  bool hay(const std::string& n) const {
    const Lista* l = Lista::existente(tipo_);
    return l && l->dameItem(n);
  }

  ObjetoBase* factor(pugi::xml_node f) {
    const std::string nombre = f.attribute("nombre").value();
    pugi::xml_node objeto = f.child("tipoObjeto"), propiedad = f.child("tipoPropiedad"),
                   variables = f.child("numeroVariablesIndependientes");
    if (!objeto || !propiedad || !variables) {
      omitir(f, "el factor de corrección \"" + nombre +
             "\": le falta tipoObjeto, tipoPropiedad o numeroVariablesIndependientes");
      return nullptr;
    }
    const std::string texto = variables.text().get();
    // The database takes the number's whole part; a project file, only the
    // texts "1", "2" and "3".
    int n = 0;
    if (tipo_ == bdLibreria::kEstandar) n = std::atoi(texto.c_str());
    else if (texto == "1" || texto == "2" || texto == "3") n = texto[0] - '0';
    bdTablas* lista = bdTablas::dameInstancia(tipo_);
    if (std::string(f.name()) == "CurvaComportamiento") {
      auto* c = static_cast<Curva*>(crear(lista, "Curva", Curva::TIPO));
      c->ponNombre(nombre);
      c->ponAtributoTexto("tipoObjeto", objeto.text().get());
      c->ponAtributoTexto("tipoPropiedad", propiedad.text().get());
      if (tipo_ == bdLibreria::kEstandar) c->ponAtributoReal("numeroVariablesIndependientes", static_cast<float>(n));
      else c->ponAtributoTexto("numeroVariablesIndependientes", texto);
      c->leerXML(tipo_ == bdLibreria::kEstandar ? n : std::atoi(texto.c_str()), f);
      // Each variable is held within its minimum and maximum: a minimum above
      // the maximum leaves the curve without a value.
      for (int k = 1; k <= c->dameNumeroVariables(); ++k) {
        const pugi::xml_node minimo = f.child(("minVI_" + std::to_string(k)).c_str()),
                             maximo = f.child(("maxVI_" + std::to_string(k)).c_str());
        double a = 0, b = 0;
        if (plataforma::convertirDecimalC(textoPropio(minimo), a) &&
            plataforma::convertirDecimalC(textoPropio(maximo), b) && a > b)
          faltas_.push_back(lugar(maximo) + descrito(f) + ", " + maximo.name() + ": el máximo (" +
                            textoPropio(maximo) + ") es menor que el mínimo (" + textoPropio(minimo) + ")");
      }
      return c;
    }
    static constexpr std::uint8_t kTablas[] = {TablasTip1::TIPO, TablasTip2::TIPO, TablasTip3::TIPO};
    if (n < 1 || n > 3) {
      omitir(f, "el factor de corrección \"" + nombre + "\": " + texto + " variables independientes");
      return nullptr;
    }
    auto* t = static_cast<TablaFactor*>(crear(lista, "tabla", kTablas[n - 1]));
    t->leerXML(f);
    t->ponNombre(nombre);
    t->ponAtributoTexto("SubTipo", propiedad.text().get());
    t->ponAtributoTexto("TipoTabla", objeto.text().get());
    return t;
  }

  ObjetoBase* item(const std::string& contenedor, pugi::xml_node e) {
    const ElementoFichero* d = elementoFichero(contenedor, e.name());
    const std::string nombre = e.attribute("nombre").value();
    if (!d) {
      omitir(e, "el elemento " + std::string(e.name()) + " \"" + nombre + "\" de " + contenedor);
      return nullptr;
    }
    if (contenedor == "Equipos") {
      if (auto* q = dynamic_cast<EquipoDescrito*>(crear(bdEquipos::dameInstancia(tipo_), d->base, d->tipo))) {
        q->leerXML(nombre, e);
        return q;
      }
    } else if (contenedor == "UnidadesTerminales") {
      if (auto* u = dynamic_cast<UnidadesTerminales*>(
              crear(bdUnidadesTerminales::dameInstancia(tipo_), d->base, d->tipo))) {
        u->leerXML(nombre, e);
        return u;
      }
    } else if (auto* s = dynamic_cast<SistemaBase*>(
                   crear(bdSistemaBase::dameInstancia(tipo_), d->base, d->tipo))) {
      s->leerXML(nombre, e);
      return s;
    }
    return nullptr;
  }

  std::uint8_t tipo_;
  LecturaHVAC& r_;
  const DocumentoXML& documento_;
  std::string ruta_;
  std::string contenedor_;
  std::vector<std::string> faltas_;
  std::vector<std::pair<bdLibreria*, ObjetoBase*>> hechos_;
  // The names of the items read, by list, with the element of each; the
  // items with their elements, in document order.
  std::map<bdLibreria*, std::map<std::string, pugi::xml_node>> nombres_;
  std::vector<std::pair<ObjetoBase*, pugi::xml_node>> leidos_;
};

}  // namespace

LecturaHVAC leerFicheroHVAC(const std::string& ruta, std::uint8_t tipoLista) {
  LecturaHVAC r;
  if (bdTablas* t = bdTablas::existente(tipoLista); t && t->dameNumeroHijos() > 0) {
    r.error = "Las listas ya tienen factores de corrección: no se lee " + ruta;
    return r;
  }
  if (ruta.empty() || !plataforma::buscarFichero(ruta)) {
    r.falta = true;
    r.error = ruta.empty() ? "No se ha dado el fichero" : "No existe el fichero " + ruta;
    return r;
  }
  // Too large a file is refused before it is read (the parser would hold
  // it whole).
  if (struct stat st {}; ::stat(plataforma::rutaParaLeer(ruta).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                         static_cast<std::uintmax_t>(st.st_size) > kMayorFichero) {
    r.error = ruta + ": el fichero ocupa " + std::to_string(st.st_size >> 20) + " MB, más de los " +
              std::to_string(kMayorFichero >> 20) + " MB que se admiten";
    return r;
  }
  pugi::xml_document doc;
  DocumentoXML documento(doc);
  if (!documento.abrir(ruta)) {
    r.error = documento.dameError();
    return r;
  }
  if (const pugi::xml_node hondo = demasiadoHondo(doc)) {
    const int l = documento.dameLinea(hondo);
    r.error = "No se ha leído el fichero " + ruta + ":\n" + ruta +
              (l > 0 ? ", línea " + std::to_string(l) : "") + ": el elemento " + hondo.name() +
              " está anidado en el nivel " + std::to_string(kMayorAnidamiento + 1) + ", más de los " +
              std::to_string(kMayorAnidamiento) + " niveles que se admiten";
    return r;
  }
  pugi::xml_node grupo;
  for (pugi::xml_node n : doc.document_element().children())
    if (n.type() == pugi::node_element) {
      grupo = n;
      break;
    }
  Lector lector(tipoLista, r, documento, ruta);
  for (pugi::xml_node c : elementos(grupo)) lector.contenedor(c);
  lector.revisarReferencias();
  if (!lector.faltas().empty()) {
    // Nothing of a file with a fault is kept: the lists are as before.
    lector.deshacer();
    r.omitidos.clear();
    r.inusuales.clear();
    constexpr std::size_t kMostradas = 20;
    r.error = "No se ha leído el fichero " + ruta + ":";
    for (std::size_t i = 0; i < lector.faltas().size() && i < kMostradas; ++i) r.error += "\n" + lector.faltas()[i];
    if (lector.faltas().size() > kMostradas)
      r.error += "\n(y " + std::to_string(lector.faltas().size() - kMostradas) + " más)";
    return r;
  }
  r.leido = true;
  return r;
}

std::string avisoOmitidos(const LecturaHVAC& lectura, const std::string& ruta) {
  if (!lectura.leido || lectura.omitidos.empty()) return {};
  constexpr std::size_t kMostradas = 20;
  std::string r = "Se ha leído el fichero " + ruta + " pasando por alto lo que no se conoce:";
  for (std::size_t i = 0; i < lectura.omitidos.size() && i < kMostradas; ++i) r += "\n" + lectura.omitidos[i];
  if (lectura.omitidos.size() > kMostradas)
    r += "\n(y " + std::to_string(lectura.omitidos.size() - kMostradas) + " más)";
  return r;
}

std::string avisoInusuales(const LecturaHVAC& lectura, const std::string& ruta) {
  if (!lectura.leido || lectura.inusuales.empty()) return {};
  constexpr std::size_t kMostradas = 20;
  std::string r = "Se ha leído el fichero " + ruta +
                  ", pero estos valores están fuera de lo habitual en un edificio (compruebe sus unidades):";
  for (std::size_t i = 0; i < lectura.inusuales.size() && i < kMostradas; ++i)
    r += "\n" + lectura.inusuales[i];
  if (lectura.inusuales.size() > kMostradas)
    r += "\n(y " + std::to_string(lectura.inusuales.size() - kMostradas) + " más)";
  return r;
}

void escribirItems(DocumentoXML& documento, pugi::xml_node contenedor, bdLibreria* lista) {
  pugi::xml_node raiz = contenedor.root();
  pugi::xml_node b = raiz.append_child("borrador");
  for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
    lista->dameHijo(i)->escribirXML(documento, b);
    for (pugi::xml_node e = b.first_child(); e; e = b.first_child()) contenedor.append_move(e);
  }
  raiz.remove_child(b);
}

bool escribirFicheroSistemas(const std::string& ruta, const std::string& nombreProyecto,
                             std::string* error) {
  pugi::xml_document doc;
  DocumentoXML documento(doc);
  pugi::xml_node edificio = doc.append_child("Definicion_Sistema").append_child("Edificio");
  edificio.append_attribute("nombre") = nombreProyecto.c_str();
  const std::uint8_t p = bdLibreria::kPrograma;
  bdLibreria* listas[] = {bdTablas::existente(p), bdEquipos::existente(p),
                          bdUnidadesTerminales::existente(p), bddemandaACS::existente(p),
                          bdSistemaBase::existente(p)};
  for (std::size_t k = 0; k < std::size(kContenedores); ++k) {
    pugi::xml_node c = edificio.append_child("Contenedor");
    c.append_attribute("nombre") = kContenedores[k];
    if (listas[k]) escribirItems(documento, c, listas[k]);
  }
  if (!documento.guardar(ruta)) {
    if (error) *error = documento.dameError();
    return false;
  }
  return true;
}

}  // namespace hvac
