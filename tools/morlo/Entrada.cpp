#include "tools/morlo/Entrada.h"

#include <cmath>
#include <cstring>
#include <set>

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/CamposHVAC.h"
#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "platform/Avisos.h"
#include "hvac/terminals/UnidadesTerminales.h"
#include "platform/Numeros.h"
#include "tools/morlo/Aborto.h"

namespace morlo {

namespace {

// Plain decimals only: "0x1A", "inf" or "12abc" are no values of the input.
bool numeroValido(const std::string& texto, double& valor) { return plataforma::convertirDecimalC(texto, valor); }

bool esElemento(pugi::xml_node h) { return h.type() == pugi::node_element; }

// The children that the systems driver's writers give each kind of system,
// besides its equipment ("EQ_..."), terminal units ("UT_...") and hot-water
// demands.
const std::set<std::string>* hijosSistema(const std::string& etiqueta) {
  static const std::map<std::string, std::set<std::string>> hijos = {
      {"SIS_UNIZONA", {"zona", "vVentilacion", "multiplicador"}},
      {"SIS_ACS", {"tImpulsion", "porcentajeES", "multiplicador"}},
      {"SIS_MIXTO", {"porcentajeES", "tImpulsionACS", "tImpulsionCal", "multiplicador"}},
      {"SIS_MULTIZONA_ED", {"multiplicador"}},
      {"SIS_MULTIZONA_ED2", {"multiplicador"}},
      {"SIS_MULTIZONA_CD",
       {"vRetorno", "enfriamientoGratuito", "recuperacionCalor", "eficienciaRecuperador", "zonaControl",
        "vVentilacion", "multiplicador"}},
      {"SIS_MULTIZONA_CD2",
       {"vRetorno", "enfriamientoGratuito", "recuperacionCalor", "eficienciaRecuperador", "zonaControl",
        "vVentilacion", "multiplicador"}},
      {"SIS_CAL_MULTIZONA_AGUA", {"tImpulsion", "multiplicador"}},
  };
  const auto i = hijos.find(etiqueta);
  return i == hijos.end() ? nullptr : &i->second;
}

// The children the HVAC library's writers give an equipment, a terminal
// unit or a hot-water demand, by element, with the range of each number
// (from the kind's field table).
struct HijosElemento {
  std::map<std::string, std::pair<double, double>> hijos;  // child -> range (numbers only)
  std::set<std::string> otros;                             // names, flags and factors
};

template <class Descripcion>
void anadirCampos(const Descripcion& d, HijosElemento& h) {
  for (const char* clave : d.escritura)
    for (const CampoHVAC& c : d.campos) {
      if (std::strcmp(c.clave, clave) != 0) continue;
      const std::string hijo = c.elemento ? c.elemento : c.clave;
      if (c.tipo == CampoHVAC::Tipo::Real) h.hijos[hijo] = {c.minimo, c.maximo};
      else h.otros.insert(hijo);
    }
}

const HijosElemento* hijosElemento(const std::string& etiqueta) {
  static const std::map<std::string, HijosElemento> hijos = [] {
    std::map<std::string, HijosElemento> r;
    for (const DescripcionEquipo* d :
         {&EQ_Caldera::kDescripcion, &EQ_ED_AireAire_BDC::kDescripcion, &EQ_ED_AireAgua_BDC::kDescripcion,
          &EQ_ED_AireAire_SF::kDescripcion, &EQ_RendimientoCte::kDescripcion, &EQ_CalefaccionElectrica::kDescripcion,
          &EQ_Acumulador_AC::kDescripcion, &EQ_ED_UnidadExterior::kDescripcion})
      anadirCampos(*d, r[d->etiqueta]);
    for (const DescripcionUnidad* d :
         {&UT_AguaCaliente::kDescripcion, &UT_ImpulsionAire::kDescripcion, &UT_ED_UnidadInterior::kDescripcion}) {
      HijosElemento& h = r[d->etiqueta];
      anadirCampos(*d, h);
      h.otros.insert("zona");
      h.hijos["multiplicador"] = {0, 1e6};  // the zone's, in the engine's input
    }
    HijosElemento& demanda = r["DemandaACS"];
    demanda.otros.insert("perfilDiario");
    demanda.hijos = {{"conACSDiario", {0, 1e16}}, {"multiplicador", {0, 1e16}}, {"TUso", {-100, 200}},
                     {"TRed", {-100, 200}}};
    return r;
  }();
  const auto i = hijos.find(etiqueta);
  return i == hijos.end() ? nullptr : &i->second;
}

// Each child of the element is one its kind has, and each number lies in
// its field's range.
void comprobarElemento(const Elemento& e, const std::string& donde) {
  const HijosElemento* h = hijosElemento(e.etiqueta);
  if (!h) abortar(donde + ": es de un tipo desconocido");
  for (const std::string& hijo : e.campos.claves()) {
    const auto r = h->hijos.find(hijo);
    if (r == h->hijos.end()) {
      if (!h->otros.count(hijo)) abortar(donde + ": tiene un elemento desconocido");
      continue;
    }
    const double v = e.campos.numero(hijo);
    if (!(v >= r->second.first && v <= r->second.second))
      abortar(donde + ": el valor de " + hijo + " está fuera de su intervalo");
  }
}

// Outdoor-air and return flows (m³/h): the widest range the systems'
// fields allow.
constexpr double kCaudalMaximo = 1e15;

void comprobarCaudal(const Campos& c, const char* clave, const std::string& donde) {
  if (!c.tiene(clave)) return;
  const double v = c.numero(clave);
  if (!(v >= 0.0 && v <= kCaudalMaximo))
    abortar(donde + ": el caudal " + clave + " está fuera de su intervalo (de 0 a 1e15 m³/h)");
}

// The pieces of a text between any of the separators; empty pieces are
// skipped.  Each must be a number.
std::vector<std::string> numeros(const std::string& texto, const char* separadores) {
  std::vector<std::string> piezas;
  std::string pieza;
  auto cerrar = [&piezas, &pieza] {
    if (pieza.empty()) return;
    double v = 0;
    if (!numeroValido(pieza, v)) abortar("Un factor de corrección tiene un valor que no es un número");
    piezas.push_back(pieza);
    pieza.clear();
  };
  for (char c : texto) {
    if (std::strchr(separadores, c)) cerrar();
    else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') pieza += c;
  }
  cerrar();
  return piezas;
}

std::string textoHijo(pugi::xml_node e, const char* hijo) { return e.child(hijo).text().get(); }

int enteroHijo(pugi::xml_node e, const char* hijo, const char* falta) {
  long n = 0;
  if (!plataforma::convertirEnteroC(textoHijo(e, hijo), n)) abortar(falta);
  return static_cast<int>(n);
}

// The conversion prompts of the factors' appenders, counted and not shown:
// a value out of its range is a faulty input here.
class AvisosContados : public plataforma::Avisos {
 public:
  AvisosContados() : anterior_(plataforma::instalarAvisos(this)) {}
  ~AvisosContados() override { plataforma::instalarAvisos(anterior_); }
  AvisosContados(const AvisosContados&) = delete;
  AvisosContados& operator=(const AvisosContados&) = delete;
  void mensaje(const std::string&, const std::string&, plataforma::Icono) override { ++cuantos; }
  plataforma::Respuesta pregunta(const std::string&, const std::string&, plataforma::Botones b,
                                 plataforma::Icono) override {
    ++cuantos;
    return plataforma::respuestaPorDefecto(b);
  }
  int cuantos = 0;

 private:
  plataforma::Avisos* anterior_;
};

// A curve of the engine's form: its coefficients, and the exponents of the
// terms after the first (the first term is the constant one: its exponents
// are not written and are 0).
std::unique_ptr<FactCorreccion> leerCurva(pugi::xml_node e) {
  auto c = std::make_unique<Curva>(e.attribute("nombre").value());
  const int n = enteroHijo(e, "numeroVariablesIndependientes",
                           "Una curva no tiene un número de variables válido");
  if (n < 1) abortar("Una curva no tiene un número de variables válido");
  c->ponAtributoTexto("tipoObjeto", textoHijo(e, "tipoObjeto"));
  c->ponAtributoTexto("tipoPropiedad", textoHijo(e, "tipoPropiedad"));
  c->ponAtributoTexto("numeroVariablesIndependientes", std::to_string(n));
  for (int k = 1; k <= n; ++k) {
    const std::string s = std::to_string(k);
    c->anadirNombreVariable(textoHijo(e, ("nombreVI_" + s).c_str()));
    for (const std::string& v : numeros(sinComillas(textoHijo(e, ("minVI_" + s).c_str())), ";"))
      c->anadirMinimoVariable(v);
    for (const std::string& v : numeros(sinComillas(textoHijo(e, ("maxVI_" + s).c_str())), ";"))
      c->anadirMaximoVariable(v);
  }
  for (const std::string& v : numeros(sinComillas(textoHijo(e, "coeficientes")), ";")) c->anadirCoeficiente(v);
  for (int k = 0; k < n; ++k) c->anadirExponente("0");
  for (const std::string& v : numeros(sinComillas(textoHijo(e, "exponentes")), ";/")) c->anadirExponente(v);
  return c;
}

std::unique_ptr<FactCorreccion> leerTabla(pugi::xml_node e) {
  const std::string nombre = e.attribute("nombre").value();
  const int n = enteroHijo(e, "numeroVariablesIndependientes",
                           "Una tabla no tiene un número de variables válido");
  std::unique_ptr<TablaFactor> t;
  if (n == 1) t = std::make_unique<TablasTip1>(nombre);
  else if (n == 2) t = std::make_unique<TablasTip2>(nombre);
  else if (n == 3) t = std::make_unique<TablasTip3>(nombre);
  else abortar("Una tabla no tiene un número de variables válido");
  t->ponAtributoTexto("TipoTabla", textoHijo(e, "tipoObjeto"));
  t->ponAtributoTexto("SubTipo", textoHijo(e, "tipoPropiedad"));
  for (int k = 1; k <= n; ++k) {
    const std::string s = std::to_string(k);
    t->ponAtributoTexto("nomVariable" + s, textoHijo(e, ("nombreVI_" + s).c_str()));
    for (const std::string& v : numeros(sinComillas(textoHijo(e, ("valoresVI_" + s).c_str())), ";"))
      t->anadirValorVI(v, k);
  }
  for (const std::string& v : numeros(sinComillas(textoHijo(e, "valoresVD")), ";")) t->anadirValorVD(v);
  return t;
}

// A factor's children are those its writer gives (the variables' by their
// number), its values' lists among them.
void comprobarFactor(pugi::xml_node e, bool curva) {
  static const std::set<std::string> fijos = {"tipoObjeto", "tipoPropiedad", "numeroVariablesIndependientes",
                                              "Modificado"};
  const std::vector<std::string> porVariable =
      curva ? std::vector<std::string>{"nombreVI_", "minVI_", "maxVI_"}
            : std::vector<std::string>{"nombreVI_", "minVI_", "maxVI_", "valoresVI_"};
  for (pugi::xml_node h : e.children()) {
    if (!esElemento(h)) continue;
    const std::string t = h.name();
    bool conocido = fijos.count(t) || t == (curva ? "coeficientes" : "valoresVD") || (curva && t == "exponentes");
    for (const std::string& p : porVariable)
      if (!conocido && t.rfind(p, 0) == 0 && t.size() > p.size() && t.find_first_not_of("0123456789", p.size()) == std::string::npos)
        conocido = true;
    if (!conocido) abortar("Un factor de corrección tiene un elemento desconocido");
  }
  for (const char* h : curva ? std::vector<const char*>{"coeficientes", "exponentes"} : std::vector<const char*>{"valoresVD"})
    if (!e.child(h)) abortar("Un factor de corrección no tiene sus valores");
}

void leerFactores(pugi::xml_node contenedor, Entrada& entrada) {
  AvisosContados avisos;
  for (pugi::xml_node e : contenedor.children()) {
    if (e.type() != pugi::node_element) continue;
    const std::string etiqueta = e.name();
    if (etiqueta == "CurvaComportamiento" || etiqueta == "TablaComportamiento")
      comprobarFactor(e, etiqueta == "CurvaComportamiento");
    std::unique_ptr<FactCorreccion> f;
    if (etiqueta == "CurvaComportamiento") f = leerCurva(e);
    else if (etiqueta == "TablaComportamiento") f = leerTabla(e);
    else abortar("Un factor de corrección es de un tipo desconocido");
    entrada.factores.emplace(e.attribute("nombre").value(), std::move(f));
  }
  if (avisos.cuantos) abortar("Un factor de corrección tiene un valor fuera de su intervalo");
}

// Every element of a container is of its one kind.
void soloDeUnTipo(pugi::xml_node contenedor, const char* etiqueta) {
  for (pugi::xml_node h : contenedor.children())
    if (esElemento(h) && std::strcmp(h.name(), etiqueta) != 0)
      abortar(std::string("Un contenedor de la entrada tiene un elemento desconocido; se esperaba ") + etiqueta);
}

void leerEnergias(pugi::xml_node contenedor, Entrada& entrada) {
  soloDeUnTipo(contenedor, "TipoEnergia");
  for (pugi::xml_node e : contenedor.children("TipoEnergia")) {
    Campos c;
    for (pugi::xml_node h : e.children())
      if (h.type() == pugi::node_element) c.poner(h.name(), h.text().get());
    TipoEnergia t;
    t.nombre = e.attribute("nombre").value();
    t.precio = c.numero("precioEnergia", 1.0);
    t.primaria = c.numero("conversionEnergiaPrimaria");
    t.emisiones = c.numero("conversionEmisionesCO2");
    entrada.energias.push_back(t);
  }
}

void leerPerfiles(pugi::xml_node contenedor, Entrada& entrada) {
  soloDeUnTipo(contenedor, "Perfil_Diario");
  for (pugi::xml_node e : contenedor.children("Perfil_Diario")) {
    std::array<double, 24> f{};
    for (std::size_t h = 0; h < f.size(); ++h) {
      const std::string texto = textoHijo(e, ("fHoraria_" + std::to_string(h)).c_str());
      if (!numeroValido(texto, f[h]) || f[h] < 0.0 || f[h] > 1.0)
        abortar("Un perfil diario no tiene una fracción horaria válida");
    }
    entrada.perfiles.emplace(e.attribute("nombre").value(), f);
  }
}

void leerLocalidades(pugi::xml_node contenedor, Entrada& entrada) {
  soloDeUnTipo(contenedor, "Meteo_DOE2");
  for (pugi::xml_node l : contenedor.children("Meteo_DOE2"))
    entrada.localidades.push_back({l.attribute("nombre").value(), l.attribute("fichero").value()});
}

Elemento leerElemento(pugi::xml_node e) {
  Elemento x;
  x.etiqueta = e.name();
  x.nombre = e.attribute("nombre").value();
  for (pugi::xml_node h : e.children())
    if (h.type() == pugi::node_element) x.campos.poner(h.name(), h.text().get());
  return x;
}

// Systems are told by their position, as in the log: their names come
// from the input.
void leerSistemas(pugi::xml_node contenedor, Entrada& entrada) {
  for (pugi::xml_node e : contenedor.children()) {
    if (!esElemento(e)) continue;
    Sistema s;
    s.etiqueta = e.name();
    s.nombre = e.attribute("nombre").value();
    const std::string donde = "Sistema " + std::to_string(entrada.sistemas.size() + 1);
    const std::set<std::string>* conocidos = hijosSistema(s.etiqueta);
    if (!conocidos) abortar(donde + ": es de un tipo desconocido");
    for (pugi::xml_node h : e.children()) {
      if (!esElemento(h)) continue;
      const std::string t = h.name();
      if (t.rfind("EQ_", 0) == 0) s.equipos.push_back(leerElemento(h));
      else if (t.rfind("UT_", 0) == 0) s.unidades.push_back(leerElemento(h));
      else if (t == "DemandaACS") s.demandas.push_back(leerElemento(h));
      else if (conocidos->count(t)) s.campos.poner(t, h.text().get());
      else abortar(donde + ": tiene un elemento desconocido");
    }
    comprobarCaudal(s.campos, "vVentilacion", donde);
    comprobarCaudal(s.campos, "vRetorno", donde);
    // The system's own numbers: its multiplier (the zone's for a
    // single-zone system), supply temperatures (C) and solar share (%).
    static const std::pair<const char*, std::pair<double, double>> rangos[] = {
        {"multiplicador", {0, 1e6}},  {"tImpulsion", {-100, 200}}, {"tImpulsionACS", {-100, 200}},
        {"tImpulsionCal", {-100, 200}}, {"porcentajeES", {0, 100}}};
    for (const auto& [clave, r] : rangos)
      if (s.campos.tiene(clave) && !(s.campos.numero(clave) >= r.first && s.campos.numero(clave) <= r.second))
        abortar(donde + ": el valor de " + clave + " está fuera de su intervalo");
    for (std::size_t u = 0; u < s.unidades.size(); ++u) {
      comprobarElemento(s.unidades[u], donde + ", unidad " + std::to_string(u + 1));
      comprobarCaudal(s.unidades[u].campos, "vVentilacion", donde + ", unidad " + std::to_string(u + 1));
    }
    for (std::size_t q = 0; q < s.equipos.size(); ++q)
      comprobarElemento(s.equipos[q], donde + ", equipo " + std::to_string(q + 1));
    for (std::size_t d = 0; d < s.demandas.size(); ++d)
      comprobarElemento(s.demandas[d], donde + ", demanda " + std::to_string(d + 1));
    entrada.sistemas.push_back(std::move(s));
  }
}

Orden leerOrden(const std::string& texto) {
  const auto abre = texto.find('(');
  const auto cierra = texto.rfind(')');
  if (abre == std::string::npos || cierra == std::string::npos || cierra < abre)
    abortar("Una orden de la entrada no se entiende");
  const std::string nombre = sinComillas(texto.substr(0, abre));
  Orden o{Orden::Tipo::CargarZonas, sinComillas(texto.substr(abre + 1, cierra - abre - 1))};
  if (nombre == "cargarZonasVatro") o.tipo = Orden::Tipo::CargarZonas;
  else if (nombre == "simular") o.tipo = Orden::Tipo::Simular;
  else if (nombre == "escribirInforme") o.tipo = Orden::Tipo::EscribirInforme;
  else abortar("Una orden de la entrada es desconocida");
  return o;
}

// The report is written into the output folder: its name is a bare file
// name.
void comprobarInforme(const Orden& o) {
  if (o.tipo != Orden::Tipo::EscribirInforme) return;
  const std::string& n = o.argumento;
  if (n.empty() || n == "." || n == ".." || n.find_first_of("/\\") != std::string::npos || n.find(':') != std::string::npos)
    abortar("El nombre del informe no es el de un fichero de la carpeta de salida");
}

void anadirOrden(pugi::xml_node h, Entrada& entrada) {
  entrada.ordenes.push_back(leerOrden(h.text().get()));
  comprobarInforme(entrada.ordenes.back());
}

std::string carpeta(pugi::xml_node edificio, const char* etiqueta) {
  pugi::xml_node c = edificio.child(etiqueta);
  if (!c) abortar("La entrada no tiene una de sus tres carpetas");
  return sinComillas(c.text().get());
}

}  // namespace

std::string Campos::texto(const std::string& clave) const {
  const auto i = valores_.find(clave);
  return i == valores_.end() ? std::string() : sinComillas(i->second);
}

double Campos::numero(const std::string& clave) const {
  double v = 0;
  const auto i = valores_.find(clave);
  if (i == valores_.end() || !numeroValido(i->second, v))
    abortar("Falta un valor numérico válido: " + clave);
  return v;
}

double Campos::numero(const std::string& clave, double siFalta) const {
  return tiene(clave) ? numero(clave) : siFalta;
}

Entrada::Entrada() = default;
Entrada::~Entrada() = default;
Entrada::Entrada(Entrada&&) noexcept = default;
Entrada& Entrada::operator=(Entrada&&) noexcept = default;

const TipoEnergia* Entrada::energia(const std::string& nombre) const {
  for (const TipoEnergia& t : energias)
    if (t.nombre == nombre) return &t;
  return nullptr;
}

const FactCorreccion* Entrada::factor(const std::string& nombre) const {
  const auto i = factores.find(nombre);
  return i == factores.end() ? nullptr : i->second.get();
}

const std::array<double, 24>* Entrada::perfil(const std::string& nombre) const {
  const auto i = perfiles.find(nombre);
  return i == perfiles.end() ? nullptr : &i->second;
}

std::string sinComillas(const std::string& texto) {
  std::string t;
  for (char c : texto)
    if (c != '"') t += c;
  const auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t a = 0, b = t.size();
  while (a < b && blanco(t[a])) ++a;
  while (b > a && blanco(t[b - 1])) --b;
  return t.substr(a, b - a);
}

std::string enCarpeta(const std::string& carpeta, const std::string& fichero) {
  if (carpeta.empty()) return fichero;
  const char ultimo = carpeta.back();
  return ultimo == '/' || ultimo == '\\' ? carpeta + fichero : carpeta + "/" + fichero;
}

Entrada leerEntrada(const pugi::xml_document& documento) {
  const pugi::xml_node raiz = documento.document_element();
  if (std::strcmp(raiz.name(), "Morloxml") != 0) abortar("La entrada no es una entrada de Morlo");
  const pugi::xml_node edificio = raiz.child("Edificio");
  if (!edificio) abortar("La entrada no tiene edificio");
  Entrada entrada;
  entrada.carpetaZonas = carpeta(edificio, "pathVatro");
  entrada.carpetaMeteo = carpeta(edificio, "pathMeteo");
  entrada.carpetaSalida = carpeta(edificio, "pathSalida");
  // The input's layout is fixed, two levels of commands and containers
  // under the root: it is read by that layout, with no recursion, and an
  // element it does not know stops the run (a misspelt tag would otherwise
  // drop what it holds).  Commands run in document order.
  for (pugi::xml_node h : raiz.children()) {
    if (!esElemento(h)) continue;
    const std::string t = h.name();
    if (t == "ordenMorlo") {
      anadirOrden(h, entrada);
      continue;
    }
    if (t != "Edificio" || h != edificio) abortar("La entrada tiene un elemento desconocido");
    for (pugi::xml_node c : edificio.children()) {
      if (!esElemento(c)) continue;
      const std::string tc = c.name();
      if (tc == "ordenMorlo") {
        anadirOrden(c, entrada);
        continue;
      }
      if (tc == "pathVatro" || tc == "pathMeteo" || tc == "pathSalida") continue;
      if (tc != "Contenedor") abortar("El edificio de la entrada tiene un elemento desconocido");
      const std::string n = c.attribute("nombre").value();
      if (n == "TiposEnergia") leerEnergias(c, entrada);
      else if (n == "FactoresCorreccion") leerFactores(c, entrada);
      else if (n == "PerfilesDiarios") leerPerfiles(c, entrada);
      else if (n == "Sistemas") leerSistemas(c, entrada);
      else if (n == "Localidades") leerLocalidades(c, entrada);
      else abortar("El edificio de la entrada tiene un contenedor desconocido");
    }
  }
  return entrada;
}

}  // namespace morlo
