#include "hvac/library/Curva.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdTablas.h"
#include "core/Formato.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace {

const std::string& elemento(const std::vector<std::string>& lista, int i, const char* que) {
  if (i < 0 || static_cast<std::size_t>(i) >= lista.size())
    throw std::out_of_range(std::string("Curva::") + que);
  return lista[static_cast<std::size_t>(i)];
}

// Element i of the list, or the empty text past its end.
std::string oVacio(const std::vector<std::string>& lista, std::size_t i) {
  return i < lista.size() ? lista[i] : std::string();
}

void hijo(pugi::xml_node padre, const std::string& etiqueta, const std::string& texto) {
  padre.append_child(etiqueta.c_str()).text().set(texto.c_str());
}

}  // namespace

Curva::Curva(const std::string& n) : FactCorreccion(n) {
  tipo = TIPO;
  tipoObjeto = "Sin Definir";
  tipoPropiedad = "Sin Definir";
}

const std::string& Curva::dameCoeficiente(int i) const {
  return elemento(coeficientes, i, "dameCoeficiente");
}
const std::string& Curva::dameExponente(int i) const {
  return elemento(exponentes, i, "dameExponente");
}
const std::string& Curva::dameNombreVariable(int i) const {
  return elemento(nombresVI, i, "dameNombreVariable");
}
const std::string& Curva::dameMaximoVariable(int i) const {
  return elemento(maximosVI, i, "dameMaximoVariable");
}
const std::string& Curva::dameMinimoVariable(int i) const {
  return elemento(minimosVI, i, "dameMinimoVariable");
}

void Curva::anadirNumero(std::vector<std::string>& lista, const std::string& texto) {
  float v = 0.0f;
  std::int32_t estado = 0;
  actualizarReal(v, estado, texto, -1e16f, 1e16f, 0.0f);
  lista.push_back(hvac::formatoG(v));
}

void Curva::anadirCoeficiente(const std::string& t) { anadirNumero(coeficientes, t); }
void Curva::anadirExponente(const std::string& t) { anadirNumero(exponentes, t); }
void Curva::anadirMaximoVariable(const std::string& t) { anadirNumero(maximosVI, t); }
void Curva::anadirMinimoVariable(const std::string& t) { anadirNumero(minimosVI, t); }
void Curva::anadirNombreVariable(const std::string& t) { nombresVI.push_back(t); }

void Curva::vaciarTerminos() {
  coeficientes.clear();
  exponentes.clear();
}

void Curva::vaciarVariables() {
  nombresVI.clear();
  maximosVI.clear();
  minimosVI.clear();
}

void Curva::leerXML(int n, pugi::xml_node e) {
  numeroVariablesIndependientes = n;
  for (int i = 1; i <= n; ++i) {
    const std::string k = std::to_string(i);
    if (auto c = e.child(("nombreVI_" + k).c_str())) anadirNombreVariable(c.text().get());
    if (auto c = e.child(("minVI_" + k).c_str())) anadirMinimoVariable(c.text().get());
    if (auto c = e.child(("maxVI_" + k).c_str())) anadirMaximoVariable(c.text().get());
  }
  if (auto c = e.child("coeficientes"))
    for (const std::string& p : hvac::partir(c.text().get())) anadirCoeficiente(p);
  if (auto c = e.child("exponentes"))
    for (const std::string& p : hvac::partir(c.text().get())) anadirExponente(p);
  if (auto c = e.child("Modificado")) ponAtributoLogico("Modificado", hvac::leerLogico(c.text().get()));
}

ValorFactor Curva::valor(const std::vector<double>& x) const {
  const int n = numeroVariablesIndependientes;
  const std::size_t un = n > 0 ? static_cast<std::size_t>(n) : 0;
  if (n < 1) return ValorFactor::sin("la curva no tiene variables independientes");
  if (x.size() != un)
    return ValorFactor::sin("la curva tiene " + std::to_string(n) + " variables y se dieron " +
                            std::to_string(x.size()));
  if (coeficientes.empty()) return ValorFactor::sin("la curva no tiene términos");
  if (exponentes.size() != coeficientes.size() * un)
    return ValorFactor::sin("la curva tiene " + std::to_string(exponentes.size()) +
                            " exponentes para " + std::to_string(coeficientes.size()) +
                            " términos de " + std::to_string(n) + " variables");
  if (minimosVI.size() != un || maximosVI.size() != un)
    return ValorFactor::sin("la curva no tiene mínimo y máximo de cada variable");
  std::vector<double> xs(un);
  for (std::size_t k = 0; k < un; ++k) {
    const double lo = Formato::numero(minimosVI[k]);
    const double hi = Formato::numero(maximosVI[k]);
    if (lo > hi)
      return ValorFactor::sin("el mínimo de la variable " + std::to_string(k + 1) +
                              " supera su máximo");
    xs[k] = std::clamp(x[k], lo, hi);
  }
  double suma = 0.0;
  for (std::size_t j = 0; j < coeficientes.size(); ++j) {
    double termino = Formato::numero(coeficientes[j]);
    for (std::size_t k = 0; k < un; ++k)
      termino *= std::pow(xs[k], Formato::numero(exponentes[j * un + k]));
    suma += termino;
  }
  if (!std::isfinite(suma)) return ValorFactor::sin("la curva no tiene valor finito en ese punto");
  return ValorFactor::de(suma);
}

void Curva::dameAtributoTexto(const std::string& n, std::string& v) {
  if (n == "tipoObjeto") v = tipoObjeto;
  else if (n == "tipoPropiedad") v = tipoPropiedad;
  else if (n == "numeroVariablesIndependientes") v = std::to_string(numeroVariablesIndependientes);
}

void Curva::dameAtributoLogico(const std::string& n, bool& v) {
  if (n == "Modificado") v = modificado;
}

void Curva::ponAtributoTexto(const std::string& n, const std::string& v) {
  if (n == "tipoObjeto") {
    tipoObjeto = v;
    grupo = v;
  } else if (n == "tipoPropiedad") {
    tipoPropiedad = v;
  } else if (n == "numeroVariablesIndependientes") {
    const double d = Formato::numero(v);
    numeroVariablesIndependientes =
        std::abs(d) < 1e9 ? static_cast<std::int32_t>(std::trunc(d)) : 0;
  }
}

void Curva::ponAtributoReal(const std::string&, float v) {
  numeroVariablesIndependientes = std::abs(v) < 1e9f ? static_cast<std::int32_t>(std::trunc(v)) : 0;
}

void Curva::ponAtributoLogico(const std::string& n, bool v) {
  if (n == "Modificado") modificado = v;
}

void Curva::leerBDL(LeerBDL* lector) { leerRegistro(lector); }
void Curva::escribirBDL(std::ostream& f) { escribirRegistro(f, true); }
void Curva::escribirCalculo(std::ostream& f) { escribirRegistro(f, false); }

void Curva::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.prepend_child("CurvaComportamiento");
  e.append_attribute("nombre") = nombre.c_str();
  hijo(e, "tipoObjeto", tipoObjeto);
  hijo(e, "tipoPropiedad", tipoPropiedad);
  hijo(e, "numeroVariablesIndependientes", std::to_string(numeroVariablesIndependientes));
  hijo(e, "Modificado", hvac::textoLogico(modificado));
  for (std::size_t i = 0; i < nombresVI.size(); ++i)
    hijo(e, "nombreVI_" + std::to_string(i + 1), nombresVI[i]);
  for (std::size_t i = 0; i < minimosVI.size(); ++i)
    hijo(e, "minVI_" + std::to_string(i + 1), minimosVI[i]);
  for (std::size_t i = 0; i < maximosVI.size(); ++i)
    hijo(e, "maxVI_" + std::to_string(i + 1), maximosVI[i]);
  hijo(e, "coeficientes", hvac::unir(coeficientes));
  hijo(e, "exponentes", hvac::unir(exponentes));
}

std::string Curva::textoExponentesMotor() const {
  const std::size_t n =
      numeroVariablesIndependientes > 1 ? static_cast<std::size_t>(numeroVariablesIndependientes) : 1;
  std::string t;
  for (std::size_t k = n; k < exponentes.size(); ++k) {
    t += hvac::cambiarComaPorPunto(exponentes[k]);
    t += (k + 1) % n == 0 ? ';' : '/';
  }
  if (!t.empty()) t.pop_back();
  return "\"" + t + "\"";
}

void Curva::escribirXMLTablas(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.prepend_child("CurvaComportamiento");
  e.append_attribute("nombre") = nombre.c_str();
  hijo(e, "tipoObjeto", tipoObjeto);
  hijo(e, "tipoPropiedad", tipoPropiedad);
  hijo(e, "numeroVariablesIndependientes", std::to_string(numeroVariablesIndependientes));
  for (std::size_t i = 0; i < nombresVI.size(); ++i)
    hijo(e, "nombreVI_" + std::to_string(i + 1), hvac::cambiarComaPorPunto(nombresVI[i]));
  for (std::size_t i = 0; i < minimosVI.size(); ++i)
    hijo(e, "minVI_" + std::to_string(i + 1), hvac::cambiarComaPorPunto(minimosVI[i]));
  for (std::size_t i = 0; i < maximosVI.size(); ++i)
    hijo(e, "maxVI_" + std::to_string(i + 1), hvac::cambiarComaPorPunto(maximosVI[i]));
  hijo(e, "coeficientes", hvac::unirEntreComillas(coeficientes));
  hijo(e, "exponentes", textoExponentesMotor());
}

void Curva::rellenarRejilla(plataforma::InformePDF& d) {
  if (!modificado) return;
  d.escribirTitulo("Definicion del factor de corrección: Curva", 1);
  d.escribirTitulo("Propiedades de la curva", 2);
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo Equipo", tipoObjeto);
  hvac::filaPropiedad(d, "Tipo curva", tipoPropiedad);
  d.escribirTitulo("Propiedades variables", 2);
  const std::size_t n =
      numeroVariablesIndependientes > 0 ? static_cast<std::size_t>(numeroVariablesIndependientes) : 0;
  for (std::size_t i = 0; i < n; ++i) {
    d.escribirFilaTabla({"Vi" + std::to_string(i + 1)}, {1.0f}, {"Black"});
    hvac::filaPropiedad(d, "Nombre", oVacio(nombresVI, i));
    hvac::filaPropiedad(d, "Máximo", oVacio(maximosVI, i));
    hvac::filaPropiedad(d, "Minimo", oVacio(minimosVI, i));
  }
  d.escribirTitulo("Valor variables", 2);
  const float w =
      hvac::anchoRedondeado(1.0f / static_cast<float>(nombresVI.size() + 2), 9);
  std::vector<std::string> textos{"", "Coeficientes"};
  for (std::size_t i = 0; i < n; ++i) textos.push_back("Exp. Vi" + std::to_string(i + 1));
  d.escribirFilaTabla(textos, std::vector<float>(textos.size(), w),
                      std::vector<std::string>(textos.size(), "Black"));
  for (std::size_t j = 0; j < coeficientes.size(); ++j) {
    std::vector<std::string> fila{"Termino " + std::to_string(j + 1), coeficientes[j]};
    std::vector<std::string> estilos{"Black", "Normal"};
    for (std::size_t k = 0; k < n; ++k) {
      fila.push_back(oVacio(exponentes, j * n + k));
      estilos.push_back("Normal");
    }
    d.escribirFilaTabla(fila, std::vector<float>(fila.size(), w), estilos);
  }
  d.nuevaLinea();
}

void Curva::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen) return;
  std::string corto = nombreCompleto;
  origen->dameAtributoTexto("Nombre completo", corto);
  nombreCompleto = corto;
  if (origen->esLibreria()) ponLibreria();
}

std::string Curva::copiarEn(std::uint8_t tipoLista, ObjetoBase* origen, bool renombrar) {
  auto* fuente = dynamic_cast<Curva*>(origen);
  bdTablas* lista = bdTablas::dameInstancia(tipoLista);
  if (!fuente || !lista) return {};
  const std::string n = renombrar ? lista->crearHijo(fuente->nombre, TIPO)
                                  : lista->crearHijoNombre(fuente->nombre, TIPO, false);
  auto* copia = dynamic_cast<Curva*>(lista->dameItem(n));
  if (!copia) return {};
  for (const std::string& c : fuente->coeficientes) copia->anadirCoeficiente(c);
  for (const std::string& e : fuente->exponentes) copia->anadirExponente(e);
  const std::size_t nv =
      static_cast<std::size_t>(std::max<std::int32_t>(0, fuente->numeroVariablesIndependientes));
  for (std::size_t i = 0; i < nv; ++i) {
    if (i < fuente->nombresVI.size()) copia->anadirNombreVariable(fuente->nombresVI[i]);
    if (i < fuente->maximosVI.size()) copia->anadirMaximoVariable(fuente->maximosVI[i]);
    if (i < fuente->minimosVI.size()) copia->anadirMinimoVariable(fuente->minimosVI[i]);
  }
  for (const char* clave : {"tipoObjeto", "tipoPropiedad", "numeroVariablesIndependientes"}) {
    std::string v;
    fuente->dameAtributoTexto(clave, v);
    copia->ponAtributoTexto(clave, v);
  }
  return n;
}

std::string Curva::copiarAPrograma(ObjetoBase* origen, bool renombrar) {
  return copiarEn(bdLibreria::kPrograma, origen, renombrar);
}

std::string Curva::copiarAReferencia(ObjetoBase* origen, bool renombrar) {
  return copiarEn(bdLibreria::kReferencia, origen, renombrar);
}

void Curva::rellenarFilaResumen(std::vector<std::string>& fila) { filaResumen(fila); }
