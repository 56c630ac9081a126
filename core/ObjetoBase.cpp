#include "core/ObjetoBase.h"

#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "core/NombresObjetos.h"
#include "core/Notificaciones.h"
#include "core/Util.h"

#include "platform/Avisos.h"
#include "platform/Numeros.h"

#include <cmath>
#include <stdexcept>

namespace {

std::uint32_t contadorCodigos = 0;

[[noreturn]] void operacionDeContenedor(const char* operacion) {
  throw std::logic_error(std::string("ObjetoBase::") + operacion +
                         ": only containers hold children");
}

void mostrarFueraDeRango(const std::string& texto) {
  plataforma::mostrarMensaje(texto, "Error", plataforma::Icono::Ninguno);
}

// The box's text of a number outside its range; empty within it.  The
// bounds are single-precision values: the number is judged as the value it
// will be stored as, so that "7.14" passes a maximum of 7.14.
std::string textoFueraDeRango(double v, float minimo, float maximo, float porDefecto) {
  const float almacenado = static_cast<float>(v);
  if (almacenado > maximo)
    return plataforma::formatoC("%f > %f (máximo), valor por defecto: %f", v,
                                static_cast<double>(maximo), static_cast<double>(porDefecto));
  if (almacenado < minimo)
    return plataforma::formatoC("%f < %f (mínimo), valor por defecto: %f", v,
                                static_cast<double>(minimo), static_cast<double>(porDefecto));
  return {};
}

std::string textoFueraDeRangoEntero(double v, std::int32_t minimo, std::int32_t maximo,
                                    std::int32_t porDefecto) {
  if (v > maximo) return plataforma::formatoC("%.0f > %d (máximo), valor por defecto: %d", v, maximo, porDefecto);
  if (v < minimo) return plataforma::formatoC("%.0f < %d (mínimo), valor por defecto: %d", v, minimo, porDefecto);
  return {};
}

// The text of a read number that the field's range refuses; empty when it
// is kept.
std::string textoRechazo(const campos::Campo& c, double v) {
  if (!std::isfinite(v)) return plataforma::formatoC("%f, valor por defecto: %f", v, static_cast<double>(c.defecto));
  if (c.tipo == campos::Tipo::Entero)
    return textoFueraDeRangoEntero(v, static_cast<std::int32_t>(c.minimo), static_cast<std::int32_t>(c.maximo),
                                   static_cast<std::int32_t>(c.defecto));
  return textoFueraDeRango(v, c.minimo, c.maximo, c.defecto);
}

}  // namespace

std::uint32_t dameNuevoCodigo() { return ++contadorCodigos; }

ObjetoBase::ObjetoBase(const std::string& n) : nombre_(n) { nombres_objetos::alta(this, nombre_); }

ObjetoBase::~ObjetoBase() { nombres_objetos::baja(this, nombre_); }

void ObjetoBase::ponNombre(const std::string& texto) {
  if (texto == nombre_) return;
  nombres_objetos::baja(this, nombre_);
  nombre_ = texto;
  nombres_objetos::alta(this, nombre_);
  plataforma::EtiquetasEscena etiquetas;
  const bool conEtiquetas = etiquetasRenombrado(etiquetas);
  notificaciones::renombrado(*this, dameCodigoUnico(), conEtiquetas ? &etiquetas : nullptr);
}

bool ObjetoBase::etiquetasRenombrado(plataforma::EtiquetasEscena&) const { return false; }

// --- Value conversion -------------------------------------------------------

bool ObjetoBase::convertirTexto(const std::string& texto, double& valor) const {
  // The user may type either separator: both stand for the decimal point.
  // Only plain decimal numbers count (no "inf", "nan" or hexadecimal), so
  // that no value outside every range can slip past the bounds.
  std::string t = texto;
  for (char& c : t) {
    if (c == ',') c = '.';
    const bool admitido = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' ||
                          c == 'e' || c == 'E' || c == ' ' || c == '\t';
    if (!admitido) return false;
  }
  return plataforma::convertirDoubleC(t, valor) && std::isfinite(valor);
}

float ObjetoBase::convertirReal(const std::string& texto, float minimo, float maximo,
                                float porDefecto) {
  double v = 0.0;
  if (!convertirTexto(texto, v)) {
    errorConversion = true;
    v = porDefecto;
  }
  v = acotar(v, minimo, maximo, porDefecto);
  if (errorConversion) errorAcumulado = true;
  return static_cast<float>(v);
}

double ObjetoBase::acotar(double v, float minimo, float maximo, float porDefecto) {
  const std::string fuera = textoFueraDeRango(v, minimo, maximo, porDefecto);
  if (fuera.empty()) return v;
  mostrarFueraDeRango(fuera);
  errorConversion = true;
  return porDefecto;
}

void ObjetoBase::ponerReal(float& campo, std::int32_t& estado, float valor, float minimo,
                           float maximo, float porDefecto) {
  const float v = static_cast<float>(acotar(valor, minimo, maximo, porDefecto));
  const bool fallo = errorConversion;
  if (fallo) {
    errorAcumulado = true;
    estado = ESTADO_ERRONEO;
  }
  errorConversion = false;
  if (!fallo && estado != ESTADO_ERRONEO && v == campo) return;
  campo = v;
  estado = fallo ? ESTADO_ERRONEO : ESTADO_ENTRADO;
}

std::int32_t ObjetoBase::convertirEntero(const std::string& texto, std::int32_t minimo,
                                         std::int32_t maximo, std::int32_t porDefecto) {
  double v = 0.0;
  if (convertirTexto(texto, v)) {
    v = std::trunc(v) + 0.0;  // toward zero; + 0.0 turns -0 into 0
  } else {
    errorConversion = true;
    v = porDefecto;
  }
  // The value is compared before it is narrowed, so that a huge text
  // cannot wrap around into the range.
  if (const std::string fuera = textoFueraDeRangoEntero(v, minimo, maximo, porDefecto); !fuera.empty()) {
    mostrarFueraDeRango(fuera);
    errorConversion = true;
    v = porDefecto;
  }
  if (errorConversion) errorAcumulado = true;
  return static_cast<std::int32_t>(v);
}

void ObjetoBase::actualizarReal(float& campo, std::int32_t& estado, const std::string& texto,
                                float minimo, float maximo, float porDefecto) {
  const float v = convertirReal(texto, minimo, maximo, porDefecto);
  const bool fallo = errorConversion;
  if (fallo) estado = ESTADO_ERRONEO;
  if (estado != ESTADO_ERRONEO && v == campo) {
    errorConversion = false;
    return;
  }
  campo = v;
  estado = fallo ? ESTADO_ERRONEO : ESTADO_ENTRADO;
  errorConversion = false;
}

void ObjetoBase::actualizarEntero(std::int32_t& campo, std::int32_t& estado,
                                  const std::string& texto, std::int32_t minimo,
                                  std::int32_t maximo, std::int32_t porDefecto) {
  const std::int32_t v = convertirEntero(texto, minimo, maximo, porDefecto);
  const bool fallo = errorConversion;
  if (fallo) estado = ESTADO_ERRONEO;
  if (estado != ESTADO_ERRONEO && v == campo) {
    errorConversion = false;
    return;
  }
  campo = v;
  estado = fallo ? ESTADO_ERRONEO : ESTADO_ENTRADO;
  errorConversion = false;
}

void ObjetoBase::actualizarTexto(std::string& campo, std::int32_t& estado,
                                 const std::string& texto, const std::string& porDefecto) {
  if (texto != campo) {
    campo = texto;
    estado = ESTADO_ENTRADO;
  }
  if (texto == porDefecto) estado = ESTADO_DEFECTO;
}

// --- One keyword value of a record -------------------------------------------

void ObjetoBase::leerReal(LeerBDL* lector, const std::string& clave, float* valor,
                          std::int32_t* estado) {
  if (!lector || !valor) return;
  if (lector->leerReal(clave, *valor) == LeerBDL::AUSENTE) return;
  if (estado) *estado = ESTADO_LEIDO;
}

void ObjetoBase::leerEntero(LeerBDL* lector, const std::string& clave, std::int32_t* valor,
                            std::int32_t* estado) {
  if (!lector || !valor) return;
  int v = *valor;
  if (lector->leerEntero(clave, v) == LeerBDL::AUSENTE) return;
  *valor = v;
  if (estado) *estado = ESTADO_LEIDO;
}

void ObjetoBase::leerTexto(LeerBDL* lector, const std::string& clave, std::string& texto,
                           std::int32_t& estado) {
  if (!lector) return;
  std::string valor;
  if (lector->leerTexto(clave, valor) == LeerBDL::AUSENTE) return;
  Util::quitarComillas(valor);
  texto = valor;
  estado = ESTADO_LEIDO;
}

void ObjetoBase::leerListaTextos(LeerBDL* lector, const std::string& clave,
                                 std::vector<std::string>& lista, std::int32_t& estado) {
  if (!lector) return;
  std::vector<std::string> nombres;
  if (lector->leerListaTextos(clave, nombres) <= 0) return;
  for (std::string& n : nombres) {
    Util::quitarComillas(n);
    lista.push_back(n);
  }
  if (!nombres.empty()) estado = ESTADO_LEIDO;
}

bool ObjetoBase::leerCampo(LeerBDL* lector, const std::string& clave, const char* atributo) {
  if (!lector) return false;
  const campos::Campo* c = campos::campoDe(*this, atributo);
  return c && leerValor(lector, clave, *c);
}

bool ObjetoBase::leerCampo(LeerBDL* lector, const campos::Campo& campo) {
  return lector && campo.clave && leerValor(lector, campo.clave, campo);
}

bool ObjetoBase::leerValor(LeerBDL* lector, const std::string& clave, const campos::Campo& c) {
  if (c.tipo == campos::Tipo::Real) {
    float v = c.real.de(*this, c.nombre);
    if (lector->leerReal(clave, v) == LeerBDL::AUSENTE) return false;
    acotarLeido(c, v);
  } else if (c.tipo == campos::Tipo::Entero) {
    int v = c.entero.de(*this, c.nombre);
    if (lector->leerEntero(clave, v) == LeerBDL::AUSENTE) return false;
    acotarLeido(c, v);
  } else {
    return false;
  }
  return true;
}

void ObjetoBase::leerCampos(LeerBDL* lector, const campos::Tabla& tabla) {
  if (!lector) return;
  for (const campos::Campo& c : tabla.dameCampos()) {
    if (!c.clave || c.leidoAparte) continue;
    if (c.tipo == campos::Tipo::Real || c.tipo == campos::Tipo::Entero) {
      leerValor(lector, c.clave, c);
    } else if (c.tipo == campos::Tipo::Texto && c.texto && !c.esNombre) {
      std::int32_t sinEstado = ESTADO_DEFECTO;
      leerTexto(lector, c.clave, c.texto.de(*this, c.nombre), c.estado ? c.estado.de(*this, c.nombre) : sinEstado);
    }
  }
}

bool ObjetoBase::acotarLeido(const char* atributo, double v, const float* porDefecto) {
  const campos::Campo* encontrado = campos::campoDe(*this, atributo);
  return encontrado && acotarLeido(*encontrado, v, porDefecto);
}

bool ObjetoBase::acotarLeido(const campos::Campo& campo, double v, const float* porDefecto) {
  campos::Campo c0 = campo;
  if (porDefecto) c0.defecto = *porDefecto;
  const campos::Campo* c = &c0;
  const std::string fuera = c->conRango ? textoRechazo(*c, v) : std::string();
  const bool bien = fuera.empty();
  const double guardado = bien ? v : static_cast<double>(c->defecto);
  if (c->tipo == campos::Tipo::Real) c->real.de(*this, c->nombre) = static_cast<float>(guardado);
  else if (c->tipo == campos::Tipo::Entero) c->entero.de(*this, c->nombre) = static_cast<std::int32_t>(guardado);
  if (c->estado) c->estado.de(*this, c->nombre) = bien ? ESTADO_LEIDO : ESTADO_ERRONEO;
  if (!bien) campos::anotarRechazo(nombre + ", " + (c->nombre ? c->nombre : c->clave ? c->clave : "") + ": " + fuera);
  return bien;
}

void ObjetoBase::leerListaReales(LeerBDL* lector, const std::string& clave,
                                 std::vector<std::string>& lista) {
  if (!lector) return;
  std::vector<float> valores;
  const int n = lector->leerListaReales(clave, valores);
  for (int i = 0; i < n && i < static_cast<int>(valores.size()); ++i)
    lista.push_back(plataforma::formatoC("%.2f", static_cast<double>(valores[i])));
}

// --- Results-file lines --------------------------------------------------------

void ObjetoBase::separarCampos(const std::string& linea, std::vector<std::string>& campos,
                               int& n) {
  Util::separarCampos(linea, n, campos);
}

// --- Virtual operations: the root's answers -----------------------------------

float ObjetoBase::dameValor(const std::string&) { return 0.0f; }

const campos::Tabla* ObjetoBase::dameCampos() const { return nullptr; }

void ObjetoBase::dameAtributoTexto(const std::string& n, std::string& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameTexto(*this, v);
}
void ObjetoBase::dameAtributoReal(const std::string& n, float& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameReal(*this, v);
}
void ObjetoBase::dameAtributoPuntos(const std::string&, std::vector<Point3>&) {}
void ObjetoBase::dameAtributoEntero(const std::string& n, int& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameEntero(*this, v);
}
void ObjetoBase::dameAtributoLogico(const std::string& n, bool& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameLogico(*this, v);
}
void ObjetoBase::dameColorAtributo(const std::string& n, int& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameColor(*this, v);
}
void ObjetoBase::dameAtributoLista(const std::string& n, std::vector<std::string>& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->dameLista(*this, v);
}
void ObjetoBase::dameAtributoVector(const std::string&, std::uint8_t&) {}

void ObjetoBase::ponAtributoTexto(const std::string& n, const std::string& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->ponTexto(*this, v);
}
void ObjetoBase::ponAtributoReal(const std::string& n, float v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->ponReal(*this, v);
}
void ObjetoBase::ponAtributoEntero(const std::string& n, int v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->ponEntero(*this, v);
}
void ObjetoBase::ponAtributoLogico(const std::string& n, bool v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->ponLogico(*this, v);
}
void ObjetoBase::ponAtributoPuntos(const std::string&, int, float) {}
void ObjetoBase::ponAtributoLista(const std::string& n, const std::vector<std::string>& v) {
  if (const campos::Campo* c = campos::campoDe(*this, n)) c->ponLista(*this, v);
}
void ObjetoBase::ponAtributoTexto2(const std::string&, const std::string&) {}
void ObjetoBase::ponAtributoObjeto(const std::string&, ObjetoBase*) {}

float ObjetoBase::dameArea() { return 0.0f; }
float ObjetoBase::dameAreaMultiplicada() { return 0.0f; }
void ObjetoBase::calcularIluminacion(float&, float&) {}
void ObjetoBase::calcularIluminacion2(float&, float&) {}
void ObjetoBase::buscarEspaciosPorAtributo(std::vector<std::string>&, const std::string&,
                                           const std::string&) {}

int ObjetoBase::generarElementos(const std::string&) { return 0; }
void ObjetoBase::actualizarGeometria() {}
void ObjetoBase::mostrar() {}
void ObjetoBase::leerFormulario() {}

void ObjetoBase::leerBDL(LeerBDL*) {}
void ObjetoBase::leerBDLAnual(LeerBDL*, int) {}
void ObjetoBase::leerBDLAbreviado(LeerBDL*) {}
void ObjetoBase::leerBDLCorto(LeerBDL*) {}
void ObjetoBase::leerCondicionesEspacio(LeerBDL*) {}
void ObjetoBase::leerCondicionesSistema(LeerBDL*) {}
void ObjetoBase::leerLinea(const std::string&) {}
void ObjetoBase::cargar() {}

void ObjetoBase::escribirBDL(std::ostream&) {}
void ObjetoBase::escribirBDLLibreria(std::ostream&) {}
void ObjetoBase::escribirBDLProyecto(std::ostream&) {}
void ObjetoBase::escribirBDLVariante(std::ostream&) {}
void ObjetoBase::escribirCalculo(std::ostream&) {}
void ObjetoBase::escribirCalculoVariante(std::ostream&) {}
void ObjetoBase::escribirBDLMurvane(std::ostream&) {}
void ObjetoBase::escribirBDLMurvane2(std::ostream&) {}
void ObjetoBase::escribirXML(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirXMLTablas(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirXMLPropiedades(DocumentoXML&, pugi::xml_node, bool) {}
void ObjetoBase::escribirXMLSistema(DocumentoXML&, pugi::xml_node) {}
void ObjetoBase::escribirPDF(plataforma::InformePDF&) {}
void ObjetoBase::rellenarRejilla(plataforma::InformePDF&) {}
void ObjetoBase::rellenarRejilla2(plataforma::InformePDF&) {}
void ObjetoBase::escribirFilaContribucionSolar(plataforma::InformePDF&) {}
void ObjetoBase::escribirPuntos() {}
void ObjetoBase::escribirLinea(std::string&) {}

void ObjetoBase::quitarDe3D() {}
std::string ObjetoBase::dameNombrePoligono() { return {}; }

void ObjetoBase::anadirHijo(ObjetoBase*) { operacionDeContenedor("anadirHijo"); }
void ObjetoBase::quitarHijo(ObjetoBase*) { operacionDeContenedor("quitarHijo"); }
int ObjetoBase::dameNumeroHijos() { return 0; }
ObjetoBase* ObjetoBase::dameHijo(int) { operacionDeContenedor("dameHijo"); }
int ObjetoBase::consultarContenedor() { return 0; }

ObjetoBase* ObjetoBase::buscarPorNombre(const std::string& texto) {
  return nombre == texto ? this : nullptr;
}
ObjetoBase* ObjetoBase::buscarPorNombreCorto(const std::string& texto) {
  return nombreCompleto == texto ? this : nullptr;
}
ObjetoBase* ObjetoBase::buscarPorClave(const std::string& texto) {
  return clave == texto ? this : nullptr;
}

void ObjetoBase::copiarAtributosDe(ObjetoBase*) {}
std::string ObjetoBase::copiarAPrograma(ObjetoBase*, bool) { return {}; }
std::string ObjetoBase::copiarAReferencia(ObjetoBase*, bool) { return {}; }
bool ObjetoBase::estaEnUso() { return false; }
int ObjetoBase::dameNumeroDemandasACS() { return 0; }
std::string ObjetoBase::dameDemandaACS(int) { return {}; }
std::string ObjetoBase::dameCabeceraRejilla() { return {}; }
std::string ObjetoBase::dameCabeceraRejilla2() { return {}; }
void ObjetoBase::importarTablas(const std::string&) {}
void ObjetoBase::limpiarUtilizados() {}
void ObjetoBase::rellenarFilaResumen(std::vector<std::string>&) {}
void ObjetoBase::rellenarFilaMarco(std::vector<std::string>&) {}
void ObjetoBase::rellenarFilaAcristalamiento(std::vector<std::string>&) {}
void ObjetoBase::dameAnchosColumnas() {}
void ObjetoBase::dameTitulosColumnas() {}
int ObjetoBase::esValido() { return 1; }

bool ObjetoBase::esNombreValido(const std::string& texto) {
  static const std::string admitidos =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890_- ,";
  return texto.find_first_not_of(admitidos) == std::string::npos;
}

int ObjetoBase::dameAreaPoligono(float&) { return 0; }
void ObjetoBase::asignarCondicionOperacion(const std::string&) {}

void ObjetoBase::ponVista(Vista* v) { vista = v; }
void ObjetoBase::quitarVista() { vista = nullptr; }

void ObjetoBase::ponListaMateriales(Contenedor*) {}
void ObjetoBase::ponListasComponentes(Contenedor*, Contenedor*) {}
bool ObjetoBase::utilizaElemento(const std::string&) { return false; }
int ObjetoBase::dameNumeroMateriales() { return 0; }
void ObjetoBase::marcarUtilizados() {}
int ObjetoBase::dameCodigoUnico() { return codigoUnico; }
