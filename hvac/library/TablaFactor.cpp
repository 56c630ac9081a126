#include "hvac/library/TablaFactor.h"

#include "hvac/library/FilasInforme.h"
#include "hvac/library/TextosHVAC.h"
#include "hvac/library/bdTablas.h"
#include "core/Formato.h"

#include <cmath>
#include <ostream>
#include <stdexcept>

namespace {

constexpr float kLimiteVI = 1000.0f;
constexpr float kLimiteCampo = 999999.0f;

void hijo(pugi::xml_node padre, const std::string& etiqueta, const std::string& texto) {
  padre.append_child(etiqueta.c_str()).text().set(texto.c_str());
}

std::string oVacio(const std::vector<std::string>& lista, std::size_t i) {
  return i < lista.size() ? lista[i] : std::string();
}

// Attribute names of variable k (from 1).
std::string claveMinimo(int k) { return "MinimoVariableIndependiente" + std::to_string(k); }
std::string claveMaximo(int k) { return "MaximoVariableIndependiente" + std::to_string(k); }

}  // namespace

TablaFactor::TablaFactor(const std::string& n, std::uint8_t t, int variables, float minimo)
    : FactCorreccion(n), numeroVariables(variables), minimoVD(minimo) {
  tipo = t;
  nombreCompleto = n;
  grupo.clear();
}

int TablaFactor::dameNumeroValoresVI(int n) const {
  if (n < 1 || n > numeroVariables) return 0;
  return static_cast<int>(valoresVI[static_cast<std::size_t>(n - 1)].size());
}

const std::string& TablaFactor::dameValorVI(int i, int n) const {
  if (n < 1 || n > numeroVariables || i < 0 ||
      static_cast<std::size_t>(i) >= valoresVI[static_cast<std::size_t>(n - 1)].size())
    throw std::out_of_range("TablaFactor::dameValorVI");
  return valoresVI[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(i)];
}

const std::string& TablaFactor::dameValorVD(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= valoresVD.size())
    throw std::out_of_range("TablaFactor::dameValorVD");
  return valoresVD[static_cast<std::size_t>(i)];
}

void TablaFactor::anadirValor(std::vector<std::string>& lista, const std::string& texto,
                              float minimo) {
  float v = 0.0f;
  std::int32_t estado = 0;
  actualizarReal(v, estado, texto, minimo, kLimiteVI, 0.0f);
  lista.push_back(hvac::formatoG(v));
}

void TablaFactor::anadirValorVI(const std::string& texto, int n) {
  if (n < 1 || n > numeroVariables) return;
  anadirValor(valoresVI[static_cast<std::size_t>(n - 1)], texto, -kLimiteVI);
}

void TablaFactor::anadirValorVD(const std::string& texto) { anadirValor(valoresVD, texto, minimoVD); }

void TablaFactor::vaciarValores() {
  for (auto& l : valoresVI) l.clear();
  valoresVD.clear();
}

ValorFactor TablaFactor::valor(const std::vector<double>& x) const {
  const auto nv = static_cast<std::size_t>(numeroVariables);
  if (x.size() != nv)
    return ValorFactor::sin("la tabla tiene " + std::to_string(nv) + " variables y se dieron " +
                            std::to_string(x.size()));
  std::size_t puntos = 1;
  std::array<std::size_t, 3> inferior{}, superior{};
  std::array<double, 3> peso{};
  for (std::size_t k = 0; k < nv; ++k) {
    const auto& lista = valoresVI[k];
    if (lista.empty())
      return ValorFactor::sin("la variable " + std::to_string(k + 1) + " no tiene valores");
    std::vector<double> g;
    for (const std::string& t : lista) g.push_back(Formato::numero(t));
    for (std::size_t i = 1; i < g.size(); ++i)
      if (!(g[i] > g[i - 1]))
        return ValorFactor::sin("los valores de la variable " + std::to_string(k + 1) +
                                " no son crecientes");
    puntos *= g.size();
    const double xk = x[k];
    if (xk <= g.front()) {
      inferior[k] = superior[k] = 0;
    } else if (xk >= g.back()) {
      inferior[k] = superior[k] = g.size() - 1;
    } else {
      std::size_t i = 0;
      while (g[i + 1] < xk) ++i;
      inferior[k] = i;
      superior[k] = i + 1;
      peso[k] = (xk - g[i]) / (g[i + 1] - g[i]);
    }
  }
  if (valoresVD.size() != puntos)
    return ValorFactor::sin("la tabla tiene " + std::to_string(valoresVD.size()) +
                            " valores dependientes para " + std::to_string(puntos) +
                            " puntos de su rejilla");
  double suma = 0.0;
  for (unsigned esquina = 0; esquina < (1u << nv); ++esquina) {
    double w = 1.0;
    std::array<std::size_t, 3> indices{};
    for (std::size_t k = 0; k < nv; ++k) {
      const bool arriba = (esquina >> k) & 1u;
      w *= arriba ? peso[k] : 1.0 - peso[k];
      indices[k] = arriba ? superior[k] : inferior[k];
    }
    if (w != 0.0) suma += w * Formato::numero(valoresVD[posicion(indices)]);
  }
  return ValorFactor::de(suma);
}

void TablaFactor::leerXML(pugi::xml_node e) {
  for (int k = 1; k <= numeroVariables + 1; ++k) {
    const bool dependiente = k > numeroVariables;
    const std::string etiqueta = dependiente ? "valoresVD" : "valoresVI_" + std::to_string(k);
    pugi::xml_node c = e.child(etiqueta.c_str());
    if (!c) continue;
    const std::string texto = c.text().get();
    std::vector<std::string> piezas = hvac::partir(texto);
    // Tables of one and two variables read a text of separators alone as
    // one value 0; an empty text is an empty list.
    if (piezas.empty() && !texto.empty() && numeroVariables < 3) piezas.emplace_back();
    for (const std::string& p : piezas) dependiente ? anadirValorVD(p) : anadirValorVI(p, k);
  }
  for (int k = 1; k <= numeroVariables; ++k) {
    const std::string s = std::to_string(k);
    if (auto c = e.child(("nombreVI_" + s).c_str())) ponAtributoTexto("nomVariable" + s, c.text().get());
    if (auto c = e.child(("minVI_" + s).c_str())) ponAtributoTexto(claveMinimo(k), c.text().get());
    if (auto c = e.child(("maxVI_" + s).c_str())) ponAtributoTexto(claveMaximo(k), c.text().get());
  }
  if (auto c = e.child("Modificado")) ponAtributoLogico("Modificado", hvac::leerLogico(c.text().get()));
}

float* TablaFactor::limite(const std::string& n) {
  for (int k = 1; k <= numeroVariables; ++k) {
    const std::string s = std::to_string(k);
    const auto i = static_cast<std::size_t>(k - 1);
    if (n == claveMinimo(k) || n == "MinVarInd" + s) return &minVI[i];
    if (n == claveMaximo(k) || n == "MaxVarInd" + s) return &maxVI[i];
  }
  return nullptr;
}

void TablaFactor::dameAtributoTexto(const std::string& n, std::string& v) {
  if (n == "Nombre") v = nombre;
  else if (n == "TipoTabla") v = tipoObjeto;
  else if (n == "grupo" && numeroVariables == 3) v = grupo;
  else if (n == "Nombre completo") v = nombreCompleto;
  else if (n == "SubTipo") v = tipoPropiedad;
  else if (float* campo = limite(n)) v = hvac::general(*campo);
  else
    for (int k = 1; k <= numeroVariables; ++k)
      if (n == "nomVariable" + std::to_string(k)) v = nomVariable[static_cast<std::size_t>(k - 1)];
}

void TablaFactor::dameAtributoLogico(const std::string& n, bool& v) {
  if (n == "Modificado") v = modificado;
}

void TablaFactor::dameColorAtributo(const std::string& n, int& estado) {
  if (n == "Nombre") estado = colorNombre;
}

void TablaFactor::ponAtributoTexto(const std::string& n, const std::string& v) {
  if (n == "TipoTabla") {
    tipoObjeto = v;
    grupo = v;
  } else if (n == "Nombre completo") {
    nombreCompleto = v;
  } else if (n == "SubTipo") {
    tipoPropiedad = v;
  } else if (float* campo = limite(n)) {
    std::int32_t estado = 0;
    actualizarReal(*campo, estado, v, -kLimiteCampo, kLimiteCampo, 0.0f);
  } else {
    for (int k = 1; k <= numeroVariables; ++k)
      if (n == "nomVariable" + std::to_string(k)) nomVariable[static_cast<std::size_t>(k - 1)] = v;
  }
}

void TablaFactor::ponAtributoLogico(const std::string& n, bool v) {
  if (n == "Modificado") modificado = v;
}

void TablaFactor::leerBDL(LeerBDL* lector) {
  colorNombre = ESTADO_LEIDO;
  leerRegistro(lector);
}

void TablaFactor::escribirBDL(std::ostream& f) { escribirRegistro(f, true); }
void TablaFactor::escribirCalculo(std::ostream& f) { escribirRegistro(f, false); }

void TablaFactor::escribirXML(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.prepend_child("TablaComportamiento_Niveles");
  e.append_attribute("nombre") = nombre.c_str();
  hijo(e, "tipoObjeto", tipoObjeto);
  hijo(e, "tipoPropiedad", tipoPropiedad);
  hijo(e, "numeroVariablesIndependientes", std::to_string(numeroVariables));
  const auto nv = static_cast<std::size_t>(numeroVariables);
  if (numeroVariables == 1) {
    // The one-variable form gives "Modificado" before the variable.
    hijo(e, "Modificado", hvac::textoLogico(modificado));
    hijo(e, "nombreVI_1", nomVariable[0]);
    hijo(e, "minVI_1", hvac::general(minVI[0]));
    hijo(e, "maxVI_1", hvac::general(maxVI[0]));
  } else {
    for (std::size_t k = 0; k < nv; ++k)
      hijo(e, "nombreVI_" + std::to_string(k + 1), nomVariable[k]);
    for (std::size_t k = 0; k < nv; ++k) {
      hijo(e, "minVI_" + std::to_string(k + 1), hvac::general(minVI[k]));
      hijo(e, "maxVI_" + std::to_string(k + 1), hvac::general(maxVI[k]));
    }
  }
  for (std::size_t k = 0; k < nv; ++k)
    hijo(e, "valoresVI_" + std::to_string(k + 1), hvac::unir(valoresVI[k]));
  hijo(e, "valoresVD", hvac::unir(valoresVD));
  if (numeroVariables > 1) hijo(e, "Modificado", hvac::textoLogico(modificado));
}

void TablaFactor::escribirXMLTablas(DocumentoXML&, pugi::xml_node nodo) {
  pugi::xml_node e = nodo.prepend_child("TablaComportamiento");
  e.append_attribute("nombre") = nombre.c_str();
  hijo(e, "tipoObjeto", tipoObjeto);
  hijo(e, "tipoPropiedad", tipoPropiedad);
  hijo(e, "numeroVariablesIndependientes", std::to_string(numeroVariables));
  const auto nv = static_cast<std::size_t>(numeroVariables);
  for (std::size_t k = 0; k < nv; ++k) {
    const std::string s = std::to_string(k + 1);
    hijo(e, "nombreVI_" + s, nomVariable[k]);
    hijo(e, "minVI_" + s, hvac::generalPunto(minVI[k]));
    hijo(e, "maxVI_" + s, hvac::generalPunto(maxVI[k]));
  }
  for (std::size_t k = 0; k < nv; ++k)
    hijo(e, "valoresVI_" + std::to_string(k + 1), hvac::unirEntreComillas(valoresVI[k]));
  hijo(e, "valoresVD", hvac::unirEntreComillas(valoresVD));
}

void TablaFactor::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen) return;
  if (numeroVariables == 1) {
    std::string corto = nombreCompleto;
    origen->dameAtributoTexto("Nombre completo", corto);
    nombreCompleto = corto;
  }
  if (origen->esLibreria()) ponLibreria();
}

std::string TablaFactor::copiarEn(std::uint8_t tipoLista, ObjetoBase* origen, bool renombrar) {
  auto* fuente = dynamic_cast<TablaFactor*>(origen);
  bdTablas* lista = bdTablas::dameInstancia(tipoLista);
  if (!fuente || fuente->tipo != tipo || !lista) return {};
  const std::string n = renombrar ? lista->crearHijo(fuente->nombre, tipo)
                                  : lista->crearHijoNombre(fuente->nombre, tipo, false);
  auto* copia = dynamic_cast<TablaFactor*>(lista->dameItem(n));
  if (!copia) return {};
  if (!renombrar) copia->nombreCompleto = fuente->nombreCompleto;
  for (int k = 1; k <= numeroVariables; ++k)
    for (const std::string& v : fuente->valoresVI[static_cast<std::size_t>(k - 1)])
      copia->anadirValorVI(v, k);
  for (const std::string& v : fuente->valoresVD) copia->anadirValorVD(v);
  std::vector<std::string> claves{"SubTipo", "TipoTabla"};
  for (int k = 1; k <= numeroVariables; ++k) {
    const std::string s = std::to_string(k);
    claves.insert(claves.end(), {"nomVariable" + s, "MaxVarInd" + s, "MinVarInd" + s});
  }
  for (const std::string& clave : claves) {
    std::string v;
    fuente->dameAtributoTexto(clave, v);
    copia->ponAtributoTexto(clave, v);
  }
  return n;
}

std::string TablaFactor::copiarAPrograma(ObjetoBase* origen, bool renombrar) {
  return copiarEn(bdLibreria::kPrograma, origen, renombrar);
}

std::string TablaFactor::copiarAReferencia(ObjetoBase* origen, bool renombrar) {
  return copiarEn(bdLibreria::kReferencia, origen, renombrar);
}

void TablaFactor::rellenarFilaResumen(std::vector<std::string>& fila) { filaResumen(fila); }

void TablaFactor::escribirCabeceraInforme(plataforma::InformePDF& d, const std::string& titulo) {
  d.escribirTitulo(titulo, 1);
  d.escribirTitulo("Propiedades de la tabla", 2);
  hvac::filaPropiedad(d, "Nombre", nombre);
  hvac::filaPropiedad(d, "Tipo Equipo", tipoObjeto);
  hvac::filaPropiedad(d, "Tipo Tabla", tipoPropiedad);
  d.escribirTitulo("Propiedades variables", 2);
  const std::vector<float> anchos{0.2f, 0.4f, 0.2f, 0.2f};
  d.escribirFilaTabla({"", "Nombre", "Máximo", "Mínimo"}, anchos,
                      {"Black", "Black", "Black", "Black"});
  for (std::size_t k = 0; k < static_cast<std::size_t>(numeroVariables); ++k)
    d.escribirFilaTabla({"Vi" + std::to_string(k + 1), nomVariable[k], hvac::decimales(maxVI[k], 2),
                         hvac::decimales(minVI[k], 2)},
                        anchos, {"Black", "Normal", "Normal", "Normal"});
  d.escribirTitulo("Valor variables", 2);
}

// --- The three kinds --------------------------------------------------------------

TablasTip1::TablasTip1(const std::string& n) : TablaFactor(n, TIPO, 1, 0.0f) {}

std::vector<std::string> TablasTip1::dameFila(int i) const { return {dameValorVI(i, 1), dameValorVD(i)}; }

std::size_t TablasTip1::posicion(const std::array<std::size_t, 3>& i) const { return i[0]; }

void TablasTip1::rellenarRejilla(plataforma::InformePDF& d) {
  if (!modificado) return;
  escribirCabeceraInforme(d, "Definicion del factor de corrección: Tabla tipo 1");
  d.escribirFilaTabla({"Vi1", "Valor"}, {0.5f, 0.5f}, {"Black", "Black"});
  for (std::size_t i = 0; i < valoresVI[0].size(); ++i)
    d.escribirFilaTabla({valoresVI[0][i], oVacio(valoresVD, i)}, {0.5f, 0.5f}, {"Normal", "Normal"});
  d.nuevaLinea();
}

TablasTip2::TablasTip2(const std::string& n) : TablaFactor(n, TIPO, 2, 0.0f) {}

std::size_t TablasTip2::posicion(const std::array<std::size_t, 3>& i) const {
  return i[1] * valoresVI[0].size() + i[0];
}

void TablasTip2::rellenarRejilla(plataforma::InformePDF& d) {
  if (!modificado) return;
  escribirCabeceraInforme(d, "Definicion del factor de corrección: Tabla tipo 2");
  const std::size_t n1 = valoresVI[0].size();
  const float w = 1.0f / static_cast<float>(n1 + 1);
  d.escribirFilaTabla({"", "Vi1"}, {hvac::anchoRedondeado(w, 4), hvac::anchoRedondeado(1.0f - w, 5)},
                      {"Black", "Black"});
  const float w3 = hvac::anchoRedondeado(w, 3);
  std::vector<std::string> cabecera{"Vi2"};
  cabecera.insert(cabecera.end(), valoresVI[0].begin(), valoresVI[0].end());
  d.escribirFilaTabla(cabecera, std::vector<float>(n1 + 1, w3),
                      std::vector<std::string>(n1 + 1, "Black"));
  for (std::size_t j = 0; j < valoresVI[1].size(); ++j) {
    std::vector<std::string> fila{valoresVI[1][j]};
    std::vector<std::string> estilos{"Black"};
    for (std::size_t i = 0; i < n1; ++i) {
      fila.push_back(oVacio(valoresVD, j * n1 + i));
      estilos.push_back("Normal");
    }
    d.escribirFilaTabla(fila, std::vector<float>(n1 + 1, w3), estilos);
  }
  d.nuevaLinea();
}

TablasTip3::TablasTip3(const std::string& n) : TablaFactor(n, TIPO, 3, -1000.0f) {}

std::size_t TablasTip3::posicion(const std::array<std::size_t, 3>& i) const {
  return (i[0] * valoresVI[2].size() + i[2]) * valoresVI[1].size() + i[1];
}

void TablasTip3::rellenarRejilla(plataforma::InformePDF& d) {
  if (!modificado) return;
  escribirCabeceraInforme(d, "Definicion del factor de corrección: Tabla tipo 3");
  const std::size_t n2 = valoresVI[1].size();
  const std::size_t n3 = valoresVI[2].size();
  const float w = 1.0f / static_cast<float>(n2 + 1);
  const std::vector<float> dos{hvac::anchoRedondeado(w, 4), hvac::anchoRedondeado(1.0f - w, 5)};
  const std::vector<float> rejilla(n2 + 1, hvac::anchoRedondeado(w, 3));
  for (std::size_t i = 0; i < valoresVI[0].size(); ++i) {
    d.escribirFilaTabla({"Vi1", valoresVI[0][i]}, dos, {"Black", "Normal"});
    d.escribirFilaTabla({"", "Vi3"}, dos, {"Black", "Black"});
    std::vector<std::string> cabecera{"Vi2"};
    cabecera.insert(cabecera.end(), valoresVI[1].begin(), valoresVI[1].end());
    d.escribirFilaTabla(cabecera, rejilla, std::vector<std::string>(n2 + 1, "Black"));
    for (std::size_t j = 0; j < n3; ++j) {
      std::vector<std::string> fila{valoresVI[2][j]};
      std::vector<std::string> estilos{"Black"};
      for (std::size_t m = 0; m < n2; ++m) {
        fila.push_back(oVacio(valoresVD, (i * n3 + j) * n2 + m));
        estilos.push_back("Normal");
      }
      d.escribirFilaTabla(fila, rejilla, estilos);
    }
    d.nuevaLinea();
  }
  d.nuevaLinea();
}
