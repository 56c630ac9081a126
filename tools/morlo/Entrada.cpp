#include "tools/morlo/Entrada.h"

#include <cmath>
#include <cstring>

#include "hvac/library/Curva.h"
#include "hvac/library/TablaFactor.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tools/morlo/Aborto.h"

namespace morlo {

namespace {

bool numeroValido(const std::string& texto, double& valor) {
  return plataforma::convertirDoubleC(texto, valor) && std::isfinite(valor);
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

void leerFactores(pugi::xml_node contenedor, Entrada& entrada) {
  AvisosContados avisos;
  for (pugi::xml_node e : contenedor.children()) {
    if (e.type() != pugi::node_element) continue;
    const std::string etiqueta = e.name();
    std::unique_ptr<FactCorreccion> f;
    if (etiqueta == "CurvaComportamiento") f = leerCurva(e);
    else if (etiqueta == "TablaComportamiento") f = leerTabla(e);
    else abortar("Un factor de corrección es de un tipo desconocido");
    entrada.factores.emplace(e.attribute("nombre").value(), std::move(f));
  }
  if (avisos.cuantos) abortar("Un factor de corrección tiene un valor fuera de su intervalo");
}

void leerEnergias(pugi::xml_node contenedor, Entrada& entrada) {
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
  for (pugi::xml_node e : contenedor.children("Perfil_Diario")) {
    std::array<double, 24> f{};
    for (std::size_t h = 0; h < f.size(); ++h) {
      const std::string texto = textoHijo(e, ("fHoraria_" + std::to_string(h)).c_str());
      if (!numeroValido(texto, f[h]) || f[h] < 0.0)
        abortar("Un perfil diario no tiene una fracción horaria válida");
    }
    entrada.perfiles.emplace(e.attribute("nombre").value(), f);
  }
}

Elemento leerElemento(pugi::xml_node e) {
  Elemento x;
  x.etiqueta = e.name();
  x.nombre = e.attribute("nombre").value();
  for (pugi::xml_node h : e.children())
    if (h.type() == pugi::node_element) x.campos.poner(h.name(), h.text().get());
  return x;
}

void leerSistemas(pugi::xml_node contenedor, Entrada& entrada) {
  for (pugi::xml_node e : contenedor.children()) {
    if (e.type() != pugi::node_element) continue;
    Sistema s;
    s.etiqueta = e.name();
    s.nombre = e.attribute("nombre").value();
    for (pugi::xml_node h : e.children()) {
      if (h.type() != pugi::node_element) continue;
      const std::string t = h.name();
      if (t.rfind("EQ_", 0) == 0) s.equipos.push_back(leerElemento(h));
      else if (t.rfind("UT_", 0) == 0) s.unidades.push_back(leerElemento(h));
      else if (t == "DemandaACS") s.demandas.push_back(leerElemento(h));
      else s.campos.poner(t, h.text().get());
    }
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

void leerOrdenes(pugi::xml_node nodo, Entrada& entrada) {
  for (pugi::xml_node h : nodo.children()) {
    if (h.type() != pugi::node_element) continue;
    if (std::strcmp(h.name(), "ordenMorlo") == 0) entrada.ordenes.push_back(leerOrden(h.text().get()));
    else leerOrdenes(h, entrada);
  }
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
  for (pugi::xml_node c : edificio.children("Contenedor")) {
    const std::string n = c.attribute("nombre").value();
    if (n == "TiposEnergia") leerEnergias(c, entrada);
    else if (n == "FactoresCorreccion") leerFactores(c, entrada);
    else if (n == "PerfilesDiarios") leerPerfiles(c, entrada);
    else if (n == "Sistemas") leerSistemas(c, entrada);
    else if (n == "Localidades")
      for (pugi::xml_node l : c.children("Meteo_DOE2"))
        entrada.localidades.push_back({l.attribute("nombre").value(), l.attribute("fichero").value()});
  }
  leerOrdenes(raiz, entrada);
  return entrada;
}

}  // namespace morlo
