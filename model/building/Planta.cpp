#include "core/Notificaciones.h"
#include "model/building/Planta.h"

#include <memory>
#include <ostream>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/LeerBDL.h"
#include "core/Util.h"
#include "library/Formato.h"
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
  return raizDelArbol(this)->buscarPorNombre(texto) != nullptr;
}

// --- Attributes -------------------------------------------------------------------

float Planta::dameValor(const std::string& clave) {
  return clave == "alturaEspacios" ? alturaEspacios_ : 0.0f;
}

void Planta::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Poligono") v = poligono_;
  else if (a == "Shape") v = forma_;
  else if (a == "Z") v = Formato::general(z_);
  else if (a == "Multiplicador") v = std::to_string(multiplicador_);
  else if (a == "AlturaPlanta") v = Formato::decimales(alturaPlanta_, 2);
  else if (a == "AlturaEspacios") v = Formato::decimales(alturaEspacios_, 2);
  else if (a == "X") v = Formato::decimales(x_, 2);
  else if (a == "Y") v = Formato::decimales(y_, 2);
  else if (a == "Azimuth") v = Formato::general(azimuth_);
  else if (a == "PlantaAnterior") v = plantaAnterior_;
  else if (a == "PlantaIgual") v = plantaIgual_;
  else if (a == "Condición operación") v = condicionOperacion_;
}

void Planta::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Z") v = z_;
  else if (a == "Multiplicador") v = static_cast<float>(multiplicador_);
  else if (a == "AlturaPlanta") v = alturaPlanta_;
  else if (a == "AlturaEspacios") v = alturaEspacios_;
  else if (a == "X") v = x_;
  else if (a == "Y") v = y_;
  else if (a == "Azimuth") v = azimuth_;
}

void Planta::dameAtributoEntero(const std::string& a, int& v) {
  if (a == "NumeroEspacio") v = numeroEspacio_;
  else if (a == "AceptarCosas") v = aceptarCosas_;
  else if (a == "Multiplicador") v = multiplicador_;
}

void Planta::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Nombre") e = estadoNombre_;
  else if (a == "Poligono") e = estadoPoligono_;
  else if (a == "Shape") e = estadoForma_;
  else if (a == "Z") e = estadoZ_;
  else if (a == "Multiplicador") e = estadoMultiplicador_;
  else if (a == "AlturaPlanta") e = estadoAlturaPlanta_;
  else if (a == "AlturaEspacios") e = estadoAlturaEspacios_;
  else if (a == "X") e = estadoX_;
  else if (a == "Y") e = estadoY_;
  else if (a == "Azimuth") e = estadoAzimuth_;
  else if (a == "PlantaAnterior") e = estadoPlantaAnterior_;
  else if (a == "PlantaIgual") e = estadoPlantaIgual_;
  else if (a == "Condición operación") e = estadoCondicion_;
}

void Planta::dameAtributoLista(const std::string& a, std::vector<std::string>& lista) {
  for (ObjetoBase* espacio : hijos) espacio->dameAtributoLista(a, lista);
}

void Planta::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    if (renombrarEnArbol(this, v)) {
      const plataforma::EtiquetasEscena etiquetas{nombre, "", nombre};
      notificaciones::renombrado(*this, codigoUnico, pendienteEscena_ ? nullptr : &etiquetas);
    }
  } else if (a == "Poligono") {
    poligono_ = v;
  } else if (a == "Shape") {
    forma_ = v;
  } else if (a == "Z") {
    actualizarReal(z_, estadoZ_, v, -100, 100, 0);
    z_ = redondear2(z_);
  } else if (a == "Multiplicador") {
    actualizarEntero(multiplicador_, estadoMultiplicador_, v, 0, 100, 1);
  } else if (a == "AlturaPlanta") {
    actualizarReal(alturaPlanta_, estadoAlturaPlanta_, v, 0, 100, 3.0f);
    alturaPlanta_ = redondear2(alturaPlanta_);
    alturaEspacios_ = alturaPlanta_;
  } else if (a == "AlturaEspacios") {
    actualizarReal(alturaEspacios_, estadoAlturaEspacios_, v, 0, 100, 3.0f);
  } else if (a == "X") {
    actualizarReal(x_, estadoX_, v, -kCoordenadaMaxima, kCoordenadaMaxima, 0);
  } else if (a == "Y") {
    actualizarReal(y_, estadoY_, v, -kCoordenadaMaxima, kCoordenadaMaxima, 0);
  } else if (a == "Azimuth") {
    actualizarReal(azimuth_, estadoAzimuth_, v, 0, 360, 0);
  } else if (a == "PlantaAnterior") {
    plantaAnterior_ = v;
  } else if (a == "PlantaSiguiente") {
    plantaSiguiente_ = v;
  } else if (a == "Condición operación") {
    if (condicionOperacion_.empty() || condicionOperacion_ == "Ninguno") asignarCondicionOperacion(v);
    actualizarTexto(condicionOperacion_, estadoCondicion_, v, "Ninguno");
  }
}

void Planta::ponAtributoEntero(const std::string& a, int v) {
  if (a == "AceptarCosas") aceptarCosas_ = v;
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
  leerReal(lector, "Z ", &z_, &estadoZ_);
  leerReal(lector, "FLOOR-HEIGHT ", &alturaPlanta_, &estadoAlturaPlanta_);
  leerReal(lector, "SPACE-HEIGHT ", &alturaEspacios_, &estadoAlturaEspacios_);
  leerEntero(lector, "MULTIPLIER ", &multiplicador_, &estadoMultiplicador_);
  leerReal(lector, "X ", &x_, &estadoX_);
  leerReal(lector, "Y ", &y_, &estadoY_);
  leerReal(lector, "AZIMUTH ", &azimuth_, &estadoAzimuth_);
  leerTexto(lector, "PREVIOUS ", plantaAnterior_, estadoPlantaAnterior_);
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
