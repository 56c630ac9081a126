#include "core/Notificaciones.h"
#include "model/building/Planta.h"

#include <memory>
#include <ostream>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "core/Formato.h"
#include "core/NombresObjetos.h"
#include "model/spaces/Espacio.h"
#include "model/building/NombresEdificio.h"
#include "platform/Numeros.h"

namespace {

std::string g14(float v) { return plataforma::formatoC("%14.7g", static_cast<double>(v)); }

// Plain coordinates of the floor's origin in the building plan, metres.
constexpr float kCoordenadaMaxima = 1000000.0f;

float redondear2(float v) { return static_cast<float>(Formato::numero(Formato::decimales(v, 2))); }

}  // namespace

Planta::Planta(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

Planta::~Planta() = default;

void Planta::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Planta>(n); });
}

bool Planta::nombreOcupado(const std::string& texto) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(this), texto);
}

// --- Attributes -------------------------------------------------------------------

float Planta::dameValor(const std::string& clave) {
  return clave == "alturaEspacios" ? alturaEspacios_ : 0.0f;
}

void Planta::dameAtributoLista(const std::string& a, std::vector<std::string>& lista) {
  for (ObjetoBase* espacio : hijos) espacio->dameAtributoLista(a, lista);
}

namespace {
Planta& planta(ObjetoBase& o) { return static_cast<Planta&>(o); }
}  // namespace

// Levels and heights are kept to two decimals; the floor height is the
// spaces' height too.
const campos::Tabla Planta::kCampos{
    "Planta",
    {campos::nombreObjeto("Nombre")
         .conEstado(&Planta::estadoNombre_)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) { renombrarEnArbol(&o, v); }),
     campos::texto("Poligono", &Planta::poligono_).conEstado(&Planta::estadoPoligono_),
     campos::texto("Shape", &Planta::forma_).conEstado(&Planta::estadoForma_),
     campos::real("Z", &Planta::z_, &Planta::estadoZ_, -100, 100, 0)
         .enRegistro("Z")
         .enUnidad("m")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Planta& p = planta(o);
           const campos::Campo& c = kCampos.de(&Planta::z_);
           p.actualizarReal(p.z_, p.estadoZ_, v, c.minimo, c.maximo, c.defecto);
           p.z_ = redondear2(p.z_);
         }),
     // A floor stands for one copy of itself at least.  A height of 0 is one
     // not given: the floor's check refuses it before any input is written.
     campos::entero("Multiplicador", &Planta::multiplicador_, &Planta::estadoMultiplicador_, 1, 100, 1)
         .con(campos::kDameReal)
         .enRegistro("MULTIPLIER"),
     campos::real("AlturaPlanta", &Planta::alturaPlanta_, &Planta::estadoAlturaPlanta_, 0, 100, 3.0f, 2)
         .enRegistro("FLOOR-HEIGHT")
         .enUnidad("m")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Planta& p = planta(o);
           const campos::Campo& c = kCampos.de(&Planta::alturaPlanta_);
           p.actualizarReal(p.alturaPlanta_, p.estadoAlturaPlanta_, v, c.minimo, c.maximo, c.defecto);
           p.alturaPlanta_ = redondear2(p.alturaPlanta_);
           p.alturaEspacios_ = p.alturaPlanta_;
         }),
     campos::real("AlturaEspacios", &Planta::alturaEspacios_, &Planta::estadoAlturaEspacios_, 0, 100, 3.0f, 2)
         .enRegistro("SPACE-HEIGHT")
         .enUnidad("m"),
     campos::real("X", &Planta::x_, &Planta::estadoX_, -kCoordenadaMaxima, kCoordenadaMaxima, 0, 2)
         .enRegistro("X")
         .enUnidad("m"),
     campos::real("Y", &Planta::y_, &Planta::estadoY_, -kCoordenadaMaxima, kCoordenadaMaxima, 0, 2)
         .enRegistro("Y")
         .enUnidad("m"),
     campos::real("Azimuth", &Planta::azimuth_, &Planta::estadoAzimuth_, 0, 360, 0).enRegistro("AZIMUTH").enUnidad("°"),
     campos::texto("PlantaAnterior", &Planta::plantaAnterior_)
         .conEstado(&Planta::estadoPlantaAnterior_)
         .enRegistro("PREVIOUS"),
     campos::texto("PlantaSiguiente", &Planta::plantaSiguiente_).sin(campos::kDameTexto),
     // The model floor the new-floor dialog chose, whose outline and
     // spaces the editors take over.
     campos::texto("PlantaIgual", &Planta::plantaIgual_).conEstado(&Planta::estadoPlantaIgual_),
     // A floor without conditions hands the first one it is given down to
     // its spaces.
     campos::texto("Condición operación", &Planta::condicionOperacion_, &Planta::estadoCondicion_, "Ninguno")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Planta& p = planta(o);
           if (p.condicionOperacion_.empty() || p.condicionOperacion_ == "Ninguno") p.asignarCondicionOperacion(v);
           p.actualizarTexto(p.condicionOperacion_, p.estadoCondicion_, v, "Ninguno");
         }),
     campos::entero("NumeroEspacio", &Planta::numeroEspacio_),
     campos::entero("AceptarCosas", &Planta::aceptarCosas_).con(campos::kPonEntero)},
    nullptr,
    "FLOOR"};

bool Planta::etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const {
  if (pendienteEscena_) return false;
  etiquetas = {nombre, "", nombre};
  return true;
}

void Planta::copiarAtributosDe(ObjetoBase* origen) {
  if (!origen || origen == this) return;
  origen->dameAtributoTexto("Poligono", poligono_);
  origen->dameAtributoReal("AlturaPlanta", alturaPlanta_);
  origen->dameAtributoReal("AlturaEspacios", alturaEspacios_);
  origen->dameAtributoTexto("Shape", forma_);
  origen->dameAtributoReal("X", x_);
  origen->dameAtributoReal("Y", y_);
  origen->dameAtributoReal("Z", z_);
  origen->dameAtributoReal("Azimuth", azimuth_);
  origen->dameAtributoEntero("Multiplicador", multiplicador_);
}

// --- Areas and lighting -------------------------------------------------------------

namespace {
std::string tipoEspacio(ObjetoBase* espacio) {
  std::string t;
  espacio->dameAtributoTexto("TipoEspacio", t);
  return t;
}
}  // namespace

float Planta::dameArea() {
  float area = 0;
  for (ObjetoBase* espacio : hijos) area += espacio->dameArea();
  return area;
}

float Planta::dameAreaMultiplicada() {
  float area = 0;
  for (ObjetoBase* espacio : hijos) {
    const std::string t = tipoEspacio(espacio);
    if (t == "No habitable" || t == "Multiplicado") continue;
    int repetidor = 1;
    espacio->dameAtributoEntero("Repetidor", repetidor);
    area += espacio->dameArea() * static_cast<float>(repetidor);
  }
  return area;
}

namespace {
// The sums of a lighting figure over the habitable spaces.
void sumarIluminacion(const std::vector<ObjetoBase*>& espacios, float& valor, float& referencia,
                      void (ObjetoBase::*calculo)(float&, float&)) {
  valor = referencia = 0;
  for (ObjetoBase* espacio : espacios) {
    if (tipoEspacio(espacio) == "No habitable") continue;
    float v = 0, r = 0;
    (espacio->*calculo)(v, r);
    valor += v;
    referencia += r;
  }
}
}  // namespace

void Planta::calcularIluminacion(float& valor, float& referencia) {
  sumarIluminacion(hijos, valor, referencia, &ObjetoBase::calcularIluminacion);
}

void Planta::calcularIluminacion2(float& valor, float& referencia) {
  sumarIluminacion(hijos, valor, referencia, &ObjetoBase::calcularIluminacion2);
}

void Planta::buscarEspaciosPorAtributo(std::vector<std::string>& lista, const std::string& atributo,
                                       const std::string& valor) {
  for (ObjetoBase* espacio : hijos) {
    std::string t;
    espacio->dameAtributoTexto(atributo, t);
    if (t == valor) lista.push_back(espacio->dameNombre());
  }
}

// --- Records ------------------------------------------------------------------------

void Planta::leerBDL(LeerBDL* lector) {
  estadoNombre_ = ESTADO_LEIDO;
  std::string texto;
  if (lector && lector->leerTexto("POLYGON =", texto) != LeerBDL::AUSENTE) {
    Util::quitarComillas(texto);
    poligono_ = texto;
    estadoPoligono_ = ESTADO_LEIDO;
  } else {
    poligono_ = "DEFECTO POLIGONO";
    estadoPoligono_ = ESTADO_DEFECTO;
  }
  // A record without SPACE-HEIGHT keeps the height the floor has.
  leerCampos(lector, kCampos);
}

void Planta::escribirBDL(std::ostream& f) {
  f << "\"" << nombre << "\" = FLOOR\n";
  comprobar();
  if (estadoX_ != ESTADO_DEFECTO) f << "      X             = " << g14(x_) << "\n";
  if (estadoY_ != ESTADO_DEFECTO) f << "      Y             = " << g14(y_) << "\n";
  if (estadoZ_ != ESTADO_DEFECTO) f << "      Z             =  " << g14(z_) << "\n";
  if (estadoAzimuth_ != ESTADO_DEFECTO) f << "      AZIMUTH       = " << g14(azimuth_) << "\n";
  f << "      POLYGON       =  \"" << poligono_ << "\"\n"
    << "      FLOOR-HEIGHT  = " << g14(alturaPlanta_) << "\n"
    << "      SPACE-HEIGHT  = " << g14(alturaEspacios_) << "\n";
  if (estadoMultiplicador_ != ESTADO_DEFECTO) f << "      MULTIPLIER    = " << multiplicador_ << "\n";
  f << "      SHAPE         =  " << forma_ << "\n"
    << "      PREVIOUS      =  \"" << plantaAnterior_ << "\"\n"
    << "      ..\n";
}

void Planta::escribirBDLMurvane(std::ostream& f) {
  float angulo = 0;
  if (padre) padre->dameAtributoReal("Ángulo", angulo);
  f << "\"" << nombre << "\" = FLOOR\n";
  comprobar();
  f << "      Z             =  " << g14(z_) << "\n"
    << "      AZIMUTH       = " << g14(angulo) << "\n"
    << "      POLYGON       =  \"" << poligono_ << "\"\n"
    << "      FLOOR-HEIGHT  = " << g14(alturaPlanta_ == 0 ? alturaEspacios_ : alturaPlanta_) << "\n"
    << "      MULTIPLIER    = " << multiplicador_ << "\n"
    << "      ..\n";
}

bool Planta::escribirSistemaMurvane(std::ostream& f) {
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo); e && e->escribirSistemaMurvane(f)) return true;
  return false;
}

void Planta::escribirZonasMurvane(std::ostream& f) {
  for (ObjetoBase* hijo : hijos)
    if (auto* e = dynamic_cast<Espacio*>(hijo)) {
      e->escribirZonaMurvane(f);
      f << "\n";
    }
}

void Planta::comprobar() {
  FicheroLog* log = FicheroLog::dameInstancia();
  if (hijos.empty()) {
    log->ponEstado(TIPO, FicheroLog::kMal);
    log->anadirError(TIPO, nombre + ": no tiene definido ningún espacio.");
  } else if (alturaEspacios_ == 0) {
    log->ponEstado(TIPO, FicheroLog::kMal);
    Error::dameInstancia()->mostrarErrorElemento(TIPO, nombre,
                                                 "La altura de los espacios no ha sido indicada.");
  } else {
    log->ponEstado(TIPO, FicheroLog::kBien);
  }
}

// --- Tree ---------------------------------------------------------------------------

void Planta::quitarDe3D() { notificaciones::eliminado(*this, codigoUnico); }

void Planta::asignarCondicionOperacion(const std::string& condicion) {
  if (!condicionOperacion_.empty() && condicionOperacion_ != "Ninguno") return;
  for (ObjetoBase* espacio : hijos) espacio->asignarCondicionOperacion(condicion);
}

void Planta::marcarUtilizados() {
  for (ObjetoBase* espacio : hijos) espacio->marcarUtilizados();
}

int Planta::contarUsosPoligono(const std::string& p) {
  int usos = poligono_ == p ? 1 : 0;
  for (ObjetoBase* espacio : hijos) {
    if (auto* e = dynamic_cast<Espacio*>(espacio)) {
      usos += e->contarUsosPoligono(p);
      continue;
    }
    if (espacio->dameNombrePoligono() == p) ++usos;
    auto* contenedor = dynamic_cast<Contenedor*>(espacio);
    if (!contenedor) continue;
    for (int i = 0; i < contenedor->dameNumeroHijos(); ++i)
      if (contenedor->dameHijo(i)->dameNombrePoligono() == p) ++usos;
  }
  return usos;
}
