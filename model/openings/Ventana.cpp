#include "core/Notificaciones.h"
#include "model/openings/Ventana.h"

#include <memory>
#include <type_traits>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Formato.h"
#include "core/NombresObjetos.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "model/spaces/Espacio.h"
#include "model/shades/Linea.h"
#include "model/envelope/Muro.h"
#include "model/building/NombresEdificio.h"

namespace {

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

std::string dosDecimales(float v) { return Formato::decimales(v, 2); }

// The names of the reals of a window, in the order of their storage.
constexpr const char* kAletaIzq[] = {"longLD", "longLA", "longLB", "longLH"};
constexpr const char* kVoladizo[] = {"longOD", "longOA", "longOB", "longOW"};
constexpr const char* kAletaDer[] = {"longRD", "longRA", "longRB", "longRH"};
constexpr const char* kLamas[] = {"Ancho lama", "Distancia lama", "Angulo lama", "Transmisividad lama",
                                  "Reflectividad lama"};

ObjetoBase* hijoLlamado(Contenedor* lista, const std::string& n) {
  if (!lista) return nullptr;
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(n)) return lista->dameHijo(i);
  return nullptr;
}

}  // namespace

Ventana::Ventana(const std::string& n) : Ventana(n, 0) {}

Ventana::Ventana(const std::string& n, std::uint8_t nueva) : Contenedor(n), nuevaEnDialogo_(nueva) {
  tipo = TIPO;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
  for (std::int32_t& c : codigos_) c = static_cast<std::int32_t>(dameNuevoCodigo());
}

Ventana::~Ventana() = default;

void Ventana::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Ventana>(n); });
  FabricaObjetos::registrarConModo(
      TIPO, [](const std::string& n, std::uint8_t modo) { return std::make_unique<Ventana>(n, modo); });
}

bool Ventana::nombreOcupado(const std::string& texto) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(this), texto);
}

Muro* Ventana::dameMuro() const { return dynamic_cast<Muro*>(padre); }

ObjetoBase* Ventana::dameTipoHueco() const {
  return sinNombre(hueco_) ? nullptr : hijoLlamado(bdHuecos::dameInstancia(bdLibreria::kPrograma), hueco_);
}

Linea* Ventana::dameLinea() const {
  if (linea_.empty()) return nullptr;
  return dynamic_cast<Linea*>(hijoLlamado(bdLineas::dameInstancia(), linea_));
}

// --- Attributes -----------------------------------------------------------------------

template <auto M, std::size_t I>
campos::Campo Ventana::campoValor(const char* nombre, float minimo, float maximo, float porDefecto) {
  static constexpr auto valor = [](ObjetoBase& o) -> Valor& {
    auto& v = static_cast<Ventana&>(o);
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(v.*M)>, Valor>) return v.*M;
    else return (v.*M)[I];
  };
  return campos::real(
      nombre, [](ObjetoBase& o, const char*) -> float& { return valor(o).valor; },
      [](ObjetoBase& o, const char*) -> std::int32_t& { return valor(o).color; }, minimo, maximo, porDefecto, 2);
}

// A fin's B may rise above the window's top.
const campos::Tabla Ventana::kCampos{
    "Ventana",
    {campos::nombreObjeto("Nombre")
         .conEstado(&Ventana::colorNombre_)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) { renombrarEnArbol(&o, v); }),
     campos::texto("Persiana", &Ventana::persiana_).conEstado(&Ventana::colorPersiana_).sin(campos::kPonTexto),
     campos::texto("Hueco", &Ventana::hueco_, &Ventana::colorHueco_, "Otro").enRegistro("GAP"),
     campos::texto("Tipo lama", &Ventana::tipoLama_, &Ventana::colorTipoLama_, "Ninguno").enRegistro("POSITION-LAMAS"),
     campoValor<&Ventana::x_>("X", -999, 999, 0).enRegistro("X").enUnidad("m"),
     campoValor<&Ventana::y_>("Y", -999, 999, 0).enRegistro("Y").enUnidad("m"),
     // Within what the engine takes: a setback of at most 10 m, shading
     // devices of at most 100 m, the overhang's angle within a half turn and
     // the slats' within a quarter either way.  A side of 0 is one not
     // given, which the window's check refuses before any input is written.
     campoValor<&Ventana::retranqueo_>("Retranqueo", 0, 10, 0).enRegistro("SETBACK").enUnidad("m"),
     campoValor<&Ventana::altura_>("Altura", 0, 999, 0).enRegistro("HEIGHT").enUnidad("m"),
     campoValor<&Ventana::anchura_>("Anchura", 0, 999, 0).enRegistro("WIDTH").enUnidad("m"),
     campoValor<&Ventana::angulo_>("Angulo", 0, 180, 0).enRegistro("OVERHANG-ANGLE").enUnidad("°"),
     campoValor<&Ventana::transmisividad_>("Transmisividad", 0, 1, 1),
     campoValor<&Ventana::transmisividadInvierno_>("TransmisividadInvierno", 0, 1, 1).enRegistro("COEFF").leidoPorElTipo(),
     campoValor<&Ventana::transmisividadVerano_>("TransmisividadVerano", 0, 1, 1).enRegistro("COEFF").leidoPorElTipo(),
     campoValor<&Ventana::conductancia_>("Conductancia", 0, 1, 1),
     campoValor<&Ventana::conductanciaInvierno_>("ConductanciaInvierno", 0, 1, 1).enRegistro("COEFF").leidoPorElTipo(),
     campoValor<&Ventana::conductanciaVerano_>("ConductanciaVerano", 0, 1, 1).enRegistro("COEFF").leidoPorElTipo(),
     campoValor<&Ventana::aletaIzq_, 0>("longLD", 0, 100, 0).enRegistro("LEFT-FIN-D").enUnidad("m"),
     campoValor<&Ventana::aletaIzq_, 1>("longLA", 0, 100, 0).enRegistro("LEFT-FIN-A").enUnidad("m"),
     campoValor<&Ventana::aletaIzq_, 2>("longLB", -100, 100, 0).enRegistro("LEFT-FIN-B").enUnidad("m"),
     campoValor<&Ventana::aletaIzq_, 3>("longLH", 0, 100, 0).enRegistro("LEFT-FIN-H").enUnidad("m"),
     campoValor<&Ventana::voladizoValores_, 0>("longOD", 0, 100, 0).enRegistro("OVERHANG-D").enUnidad("m"),
     campoValor<&Ventana::voladizoValores_, 1>("longOA", 0, 100, 0).enRegistro("OVERHANG-A").enUnidad("m"),
     campoValor<&Ventana::voladizoValores_, 2>("longOB", 0, 100, 0).enRegistro("OVERHANG-B").enUnidad("m"),
     campoValor<&Ventana::voladizoValores_, 3>("longOW", 0, 100, 0).enRegistro("OVERHANG-W").enUnidad("m"),
     campoValor<&Ventana::aletaDer_, 0>("longRD", 0, 100, 0).enRegistro("RIGHT-FIN-D").enUnidad("m"),
     campoValor<&Ventana::aletaDer_, 1>("longRA", 0, 100, 0).enRegistro("RIGHT-FIN-A").enUnidad("m"),
     campoValor<&Ventana::aletaDer_, 2>("longRB", -100, 100, 0).enRegistro("RIGHT-FIN-B").enUnidad("m"),
     campoValor<&Ventana::aletaDer_, 3>("longRH", 0, 100, 0).enRegistro("RIGHT-FIN-H").enUnidad("m"),
     campoValor<&Ventana::lamas_, 0>("Ancho lama", 0, 10, 0.1f).enRegistro("LAMAS-WIDTH").enUnidad("m"),
     campoValor<&Ventana::lamas_, 1>("Distancia lama", 0, 10, 0.1f).enRegistro("LAMAS-DISTANCE").enUnidad("m"),
     campoValor<&Ventana::lamas_, 2>("Angulo lama", -90, 90, 45).enRegistro("LAMAS-ANGLE").enUnidad("°"),
     campoValor<&Ventana::lamas_, 3>("Transmisividad lama", 0, 1, 0.1f).enRegistro("LAMAS-TRANSMISIVITY"),
     campoValor<&Ventana::lamas_, 4>("Reflectividad lama", 0, 1, 0.1f).enRegistro("LAMAS-REFLECTIVITY"),
     campos::propio("Area", campos::Tipo::Real).alDarReal([](ObjetoBase& o, float& v) {
       v = static_cast<float>(static_cast<Ventana&>(o).puntos_.dameArea());
     }),
     campos::propio("porcentaje", campos::Tipo::Real).alDarReal([](ObjetoBase& o, float& v) {
       if (ObjetoBase* t = static_cast<Ventana&>(o).dameTipoHueco()) t->dameAtributoReal("Porcentaje", v);
     })},
    nullptr,
    "WINDOW"};

const campos::Campo& Ventana::campo(const char* nombre) { return *kCampos.buscar(nombre); }

void Ventana::ponAtributoLamas(const std::string& a, std::int32_t e) {
  if (a == "Transmisividad lama") lamas_[3].color = e;
  else if (a == "Reflectividad lama") lamas_[4].color = e;
}

void Ventana::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  auto real = [&](const char* n) { o->dameAtributoReal(n, kCampos.buscar(n)->real.de(*this, n)); };
  for (const char* n : {"X", "Y", "Retranqueo", "Altura", "Anchura"}) real(n);
  o->dameAtributoTexto("Persiana", persiana_);
  for (const char* n : {"Transmisividad", "TransmisividadInvierno", "TransmisividadVerano", "Conductancia",
                        "ConductanciaInvierno", "ConductanciaVerano"})
    real(n);
  o->dameAtributoTexto("Hueco", hueco_);
  for (const char* n : kAletaIzq) real(n);
  for (const char* n : kVoladizo) real(n);
  for (const char* n : kAletaDer) real(n);
  real("Angulo");
  o->dameAtributoTexto("Tipo lama", tipoLama_);
  for (const char* n : kLamas) real(n);
  // Copied values show in their own colour; the seasonal correctors keep
  // theirs.
  for (Valor* p : {&x_, &y_, &retranqueo_, &altura_, &anchura_, &transmisividad_, &conductancia_, &angulo_})
    p->color = ESTADO_COPIADO;
  for (auto* grupo : {&aletaIzq_, &voladizoValores_, &aletaDer_})
    for (Valor& p : *grupo) p.color = ESTADO_COPIADO;
  for (Valor& p : lamas_) p.color = ESTADO_COPIADO;
  colorPersiana_ = colorHueco_ = colorTipoLama_ = ESTADO_COPIADO;
}

void Ventana::marcarUtilizados() {
  if (ObjetoBase* t = dameTipoHueco()) t->ponAtributoLogico("Utilizado", true);
}

// --- Checks ------------------------------------------------------------------------------

bool Ventana::comprobarVidrio() {
  ObjetoBase* t = dameTipoHueco();
  if (!t) return false;
  std::string acristalamiento;
  t->dameAtributoTexto("Acristalamiento", acristalamiento);
  bdAcristalamientos* lista = bdAcristalamientos::dameInstancia(bdLibreria::kPrograma);
  ObjetoBase* a = lista ? lista->buscarPorNombreCorto(acristalamiento) : nullptr;
  return a && a != lista;
}

void Ventana::comprobar() {
  FicheroLog* log = FicheroLog::dameInstancia();
  bool bien = true;
  if (!comprobarVidrio()) {
    log->anadirError(TIPO, nombre + " ventana mal definida");
    bien = false;
  }
  if (altura_.valor == 0 || anchura_.valor == 0) {
    std::string texto = "La altura o la anchura de la ventana es cero.";
    if (auto m = Error::componerError(12, "", Idioma::dameInstancia()->dameIdioma()); m && !m->texto.empty()) {
      texto = m->texto;
      while (!texto.empty() && (texto.back() == '\n' || texto.back() == ' ')) texto.pop_back();
    }
    log->anadirError(TIPO, nombre + ": " + texto);
    bien = false;
  }
  log->ponEstado(TIPO, bien ? FicheroLog::kBien : FicheroLog::kMal);
}

bool Ventana::comprobarLamas() {
  if (lamas_[3].valor + lamas_[4].valor < 1.0f) return true;
  lamas_[3].color = lamas_[4].color = ESTADO_ERRONEO;
  errorAcumulado = true;
  return false;
}

// --- Wall dialog -----------------------------------------------------------------------------

Ventana::Valores Ventana::dameValores() const {
  return {x_,
          y_,
          retranqueo_,
          altura_,
          anchura_,
          persiana_,
          colorPersiana_,
          {transmisividad_, transmisividadInvierno_, transmisividadVerano_, conductancia_, conductanciaInvierno_,
           conductanciaVerano_},
          hueco_,
          colorHueco_,
          aletaIzq_,
          voladizoValores_,
          aletaDer_,
          angulo_,
          tipoLama_,
          colorTipoLama_,
          lamas_};
}

void Ventana::ponValores(const Valores& v) {
  x_ = v.x;
  y_ = v.y;
  retranqueo_ = v.retranqueo;
  altura_ = v.altura;
  anchura_ = v.anchura;
  persiana_ = v.persiana;
  colorPersiana_ = v.colorPersiana;
  transmisividad_ = v.correctores[0];
  transmisividadInvierno_ = v.correctores[1];
  transmisividadVerano_ = v.correctores[2];
  conductancia_ = v.correctores[3];
  conductanciaInvierno_ = v.correctores[4];
  conductanciaVerano_ = v.correctores[5];
  hueco_ = v.hueco;
  colorHueco_ = v.colorHueco;
  aletaIzq_ = v.aletaIzq;
  voladizoValores_ = v.voladizo;
  aletaDer_ = v.aletaDer;
  angulo_ = v.angulo;
  tipoLama_ = v.tipoLama;
  colorTipoLama_ = v.colorTipoLama;
  lamas_ = v.lamas;
}

void Ventana::guardarEstado() { copia_ = dameValores(); }

void Ventana::restaurarEstado() { ponValores(copia_); }

// --- 3D view -----------------------------------------------------------------------------------

void Ventana::quitarDe3D() {
  notificaciones::eliminado(*this, codigoUnico);
  for (std::size_t i = 0; i < codigos_.size(); ++i)
    if (!dispositivoAusente_[i]) notificaciones::eliminado(*this, codigos_[i]);
  pendienteEscena_ = true;
  dispositivoAusente_ = {true, true, true};
  if (Linea* l = dameLinea()) l->eliminarDeVista();
}

Coordenadas* Ventana::dameHueco(const std::string& n) { return n == "Hueco" ? &puntos_ : nullptr; }

// --- Report rows ---------------------------------------------------------------------------------

void Ventana::escribirFilaInforme(std::vector<std::string>& fila) {
  fila.push_back(nombre);
  fila.push_back(dosDecimales(retranqueo_.valor));
  fila.push_back(dosDecimales(voladizoValores_[0].valor));
  fila.push_back(dosDecimales(aletaDer_[0].valor));
  fila.push_back(dosDecimales(aletaIzq_[0].valor));
}

void Ventana::escribirFilaLamas(std::vector<std::string>& fila) {
  if (tipoLama_ == "Ninguno") return;
  fila.push_back(nombre);
  fila.push_back(tipoLama_);
  for (const Valor& v : lamas_) fila.push_back(dosDecimales(v.valor));
}

void Ventana::rellenarFilaResumen(std::vector<std::string>& fila) {
  std::string acristalamiento, marco, espacio;
  if (ObjetoBase* t = dameTipoHueco()) {
    t->dameAtributoTexto("Acristalamiento", acristalamiento);
    t->dameAtributoTexto("Marco", marco);
  }
  if (Muro* m = dameMuro())
    if (ObjetoBase* e = m->damePadre()) e->dameAtributoTexto("Nombre", espacio);
  fila.push_back(nombre);
  fila.push_back(acristalamiento);
  fila.push_back(marco);
  fila.push_back(espacio);
  fila.push_back(dosDecimales(static_cast<float>(puntos_.dameArea())));
  std::string orientacion;
  puntos_.dameOrientacion(orientacion);
  fila.push_back(orientacion);
}
