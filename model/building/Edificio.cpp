#include "model/building/Edificio.h"

#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "library/Formato.h"
#include "model/project/Ciudad.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/Escena3D.h"

Edificio* Edificio::instancia_ = nullptr;

Edificio* Edificio::dameInstancia(const std::string& nombre) {
  if (!instancia_) instancia_ = new Edificio(nombre);
  return instancia_;
}

void Edificio::destruirInstancia() {
  delete instancia_;
  instancia_ = nullptr;
}

Edificio::Edificio(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  if (modo == Version::kVatro || modo == Version::kMurvaneRux) condicionOperacion_ = "Residencial";
  if (modo == Version::kPelmar) condicion_ = std::make_unique<CondicionOperacion>("Condición");
}

Edificio::~Edificio() {
  condicion_.reset();
  if (instancia_ == this) instancia_ = nullptr;
}

// --- Attributes -------------------------------------------------------------------

void Edificio::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Localidad") v = localidad_;
  else if (a == "Zona") v = zona_;
  else if (a == "Latitud") v = Formato::decimales(latitud_, 2);
  else if (a == "Altitud") v = Formato::decimales(altitud_, 2);
  else if (a == "Building") v = Formato::decimales(giro_, 2);
  else if (a == "Ángulo") v = Formato::decimales(angulo_, 2);
  else if (a == "SpaceCondition") v = condicionOperacion_;
  else if (a == "Meteorologico") {
    if (hayLocalidad()) Ciudad::dameInstancia()->dameAtributoTexto("Fichero", v);
  } else if (a == "Cod Zona") {
    if (hayLocalidad()) Ciudad::dameInstancia()->dameAtributoTexto("Cod Zona", v);
  } else if (a == "Dia") v = std::to_string(dia_);
  else if (a == "Mes") v = std::to_string(mes_);
  else if (a == "Clase higrometría") v = Formato::decimales(claseHigrometria_, 0);
  else if (a == "Tipo edificio") v = tipoEdificio_;
  else if (a == "Renovaciones") v = Formato::decimales(renovaciones_, 1);
  else if (a == "Ancho aislamiento") v = Formato::decimales(anchoAislamiento_, 1);
  else if (a == "Resistencia aislamiento") v = Formato::decimales(resistenciaAislamiento_, 1);
  else if (a == "Parar cálculos") v = pararCalculos_;
}

void Edificio::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Latitud") v = latitud_;
  else if (a == "Altitud") v = altitud_;
  else if (a == "Building") v = giro_;
  else if (a == "XRef") v = xRef_;
  else if (a == "YRef") v = yRef_;
  else if (a == "Ángulo") v = angulo_;
  else if (a == "Renovaciones") v = renovaciones_;
  else if (a == "Ancho aislamiento") v = anchoAislamiento_;
  else if (a == "Resistencia aislamiento") v = resistenciaAislamiento_;
}

void Edificio::dameAtributoEntero(const std::string& a, int& v) {
  if (a == "Dia") v = dia_;
  else if (a == "Mes") v = mes_;
  else if (a == "Clase higrometría") v = claseHigrometria_;
}

void Edificio::dameAtributoLogico(const std::string& a, bool& v) {
  if (a == "Aislamiento") v = aislamiento_;
  else if (a == "Peninsular") v = peninsular_;
}

void Edificio::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Dia") e = estadoDia_;
  else if (a == "Mes") e = estadoMes_;
  else if (a == "Latitud") e = estadoLatitud_;
  else if (a == "Altitud") e = estadoAltitud_;
  else if (a == "Localidad") e = estadoLocalidad_;
  else if (a == "Zona") e = estadoZona_;
  else if (a == "Ángulo") e = estadoAngulo_;
  else if (a == "Renovaciones") e = estadoRenovaciones_;
}

void Edificio::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    nombre = v;
  } else if (a == "Localidad") {
    actualizarTexto(localidad_, estadoLocalidad_, v, "Ninguno");
    Ciudad* ciudades = Ciudad::dameInstancia();
    ciudades->ponAtributo("Ciudad", localidad_);
    ciudades->dameAtributoTexto("Zona", zona_);
  } else if (a == "Zona") {
    actualizarTexto(zona_, estadoZona_, v, "Ninguno");
  } else if (a == "Building") {
    actualizarReal(giro_, estadoGiro_, v, 0, 360, 0);
  } else if (a == "Latitud") {
    actualizarReal(latitud_, estadoLatitud_, v, -90, 90, 0);
  } else if (a == "Altitud") {
    actualizarReal(altitud_, estadoAltitud_, v, 0, 10000, 0);
  } else if (a == "SpaceCondition") {
    condicionOperacion_ = v;
  } else if (a == "Dia") {
    actualizarEntero(dia_, estadoDia_, v, 1, 31, 14);
  } else if (a == "Mes") {
    actualizarEntero(mes_, estadoMes_, v, 1, 12, 1);
  } else if (a == "Ángulo") {
    actualizarReal(angulo_, estadoAngulo_, v, 0, 360, 0);
  } else if (a == "Tipo edificio") {
    tipoEdificio_ = v;
  } else if (a == "Renovaciones") {
    actualizarReal(renovaciones_, estadoRenovaciones_, v, 0, 100, 1);
  } else if (a == "Ancho aislamiento") {
    actualizarReal(anchoAislamiento_, estadoAnchoAislamiento_, v, 0, 3, 0);
  } else if (a == "Resistencia aislamiento") {
    actualizarReal(resistenciaAislamiento_, estadoResistenciaAislamiento_, v, 0, 10, 0);
  } else if (a == "Parar cálculos") {
    std::int32_t sinEstado = ESTADO_DEFECTO;
    actualizarTexto(pararCalculos_, sinEstado, v, "YES");
  }
}

void Edificio::ponAtributoReal(const std::string& a, float v) {
  if (a == "Building") giro_ = v;
}

void Edificio::ponAtributoEntero(const std::string& a, int v) {
  if (a == "Clase higrometría") claseHigrometria_ = v;
}

void Edificio::ponAtributoLogico(const std::string& a, bool v) {
  if (a == "Aislamiento") aislamiento_ = v;
  else if (a == "Peninsular") peninsular_ = v;
}

void Edificio::ponAtributoObjeto(const std::string& a, ObjetoBase* objeto) {
  for (ObjetoBase* planta : hijos) planta->ponAtributoObjeto(a, objeto);
}

// --- Over the floors ------------------------------------------------------------------

float Edificio::dameArea() {
  float area = 0;
  for (ObjetoBase* planta : hijos) area += planta->dameArea();
  return area;
}

float Edificio::dameAreaMultiplicada() {
  float area = 0;
  for (ObjetoBase* planta : hijos) {
    int multiplicador = 1;
    planta->dameAtributoEntero("Multiplicador", multiplicador);
    area += planta->dameAreaMultiplicada() * static_cast<float>(multiplicador);
  }
  return area;
}

namespace {

template <class Calculo>
void porUnidadDeArea(std::vector<ObjetoBase*>& plantas, float& valor, float& referencia,
                     Calculo calculo) {
  valor = referencia = 0;
  float area = 0;
  for (ObjetoBase* planta : plantas) {
    float v = 0, r = 0;
    calculo(planta, v, r);
    valor += v;
    referencia += r;
    area += planta->dameArea();
  }
  // A building without floor area has no lighting per unit of area.
  if (area == 0) {
    valor = referencia = 0;
    return;
  }
  valor /= area;
  referencia /= area;
}

}  // namespace

void Edificio::calcularIluminacion(float& valor, float& referencia) {
  porUnidadDeArea(hijos, valor, referencia,
                  [](ObjetoBase* p, float& v, float& r) { p->calcularIluminacion(v, r); });
}

void Edificio::calcularIluminacion2(float& valor, float& referencia) {
  porUnidadDeArea(hijos, valor, referencia,
                  [](ObjetoBase* p, float& v, float& r) { p->calcularIluminacion2(v, r); });
}

void Edificio::buscarEspaciosPorAtributo(std::vector<std::string>& lista,
                                         const std::string& atributo, const std::string& valor) {
  for (ObjetoBase* planta : hijos) planta->buscarEspaciosPorAtributo(lista, atributo, valor);
}

void Edificio::asignarCondicionOperacion(const std::string& condicion) {
  for (ObjetoBase* planta : hijos) planta->asignarCondicionOperacion(condicion);
}

void Edificio::marcarUtilizados() {
  for (ObjetoBase* planta : hijos) planta->marcarUtilizados();
}

void Edificio::quitarHijo(ObjetoBase* hijo) {
  if (hijo) Contenedor::quitarHijo(hijo);
}

// --- Check and services ---------------------------------------------------------------

void Edificio::comprobar() {
  FicheroLog* log = FicheroLog::dameInstancia();
  if (hijos.empty()) {
    log->ponEstado(TIPO, FicheroLog::kMal);
    log->anadirError(TIPO, Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno
                               ? " no tiene definido los pisos."
                               : " no tiene definida las plantas.");
  } else if (condicionOperacion_ == "Ninguno" || condicionOperacion_.empty()) {
    log->ponEstado(TIPO, FicheroLog::kMal);
    log->anadirError(TIPO, nombre + " " + condicionOperacion_);
  } else {
    log->ponEstado(TIPO, FicheroLog::kBien);
  }
}

bool Edificio::esPeninsular() const {
  Ciudad* ciudades = Ciudad::dameInstancia();
  float altitud = 0;
  ciudades->dameAtributoReal("Altitud", altitud);
  if (altitud == Ciudad::kSinLocalidad) return peninsular_;
  return ciudades->esPeninsular();
}

ObjetoBase* Edificio::buscarEspacio(const std::string& n) {
  if (hijos.empty()) return nullptr;
  return buscarPorNombre(n);
}

int Edificio::contarUsosPoligono(const std::string& poligono) {
  int usos = 0;
  for (ObjetoBase* hijo : hijos)
    if (auto* planta = dynamic_cast<Planta*>(hijo)) usos += planta->contarUsosPoligono(poligono);
  return usos;
}

namespace {

std::vector<std::string> nombresHijos(Contenedor* c) {
  std::vector<std::string> nombres;
  c->dameNombresHijos(nombres);
  return nombres;
}

// The child of that name (children are found by name, as the lists of
// names are taken before the loops change the tree).
ObjetoBase* hijoLlamado(Contenedor* c, const std::string& n) {
  for (int i = 0; i < c->dameNumeroHijos(); ++i)
    if (c->dameHijo(i)->esNombre(n)) return c->dameHijo(i);
  return nullptr;
}

// Takes the wall out of its space and deletes it (a space deletes what it
// takes out, with the wall's own outline when nothing else uses it).
void eliminarMuro(Contenedor* espacio, ObjetoBase* muro) {
  espacio->quitarHijo(muro);
  if (!dynamic_cast<Espacio*>(espacio)) delete muro;
}

}  // namespace

void Edificio::borrarGeometria() {
  auto borrarPoligonoSiLibre = [this](ObjetoBase* elemento) {
    std::string poligono;
    elemento->dameAtributoTexto("Poligono", poligono);
    if (contarUsosPoligono(poligono) >= 2) return;
    bdPoligonos* lista = bdPoligonos::dameInstancia();
    if (ObjetoBase* p = hijoLlamado(lista, poligono)) {
      lista->quitarHijo(p);
      delete p;
    }
  };
  plataforma::Escena3D& escena = plataforma::escena3D();
  for (const std::string& nombrePlanta : nombresHijos(this)) {
    auto* planta = dynamic_cast<Contenedor*>(hijoLlamado(this, nombrePlanta));
    if (!planta) continue;
    for (const std::string& nombreEspacio : nombresHijos(planta)) {
      auto* espacio = dynamic_cast<Contenedor*>(hijoLlamado(planta, nombreEspacio));
      if (!espacio) continue;
      for (const std::string& nombreMuro : nombresHijos(espacio)) {
        ObjetoBase* muro = hijoLlamado(espacio, nombreMuro);
        if (!muro) continue;
        muro->quitarDe3D();
        if (auto* ventanas = dynamic_cast<Contenedor*>(muro)) {
          for (const std::string& nombreVentana : nombresHijos(ventanas)) {
            ObjetoBase* ventana = hijoLlamado(ventanas, nombreVentana);
            if (!ventana) continue;
            ventana->quitarDe3D();
            ventanas->quitarHijo(ventana);
            delete ventana;
          }
        }
        eliminarMuro(espacio, muro);
      }
      borrarPoligonoSiLibre(espacio);
      espacio->quitarDe3D();
      if (auto* e = dynamic_cast<Espacio*>(espacio)) e->borrarVertices3D();
      else escena.eliminarMarcadores(espacio->dameCodigoUnico());
      planta->quitarHijo(espacio);
      delete espacio;
    }
    planta->quitarDe3D();
    borrarPoligonoSiLibre(planta);
    quitarHijo(planta);
    delete planta;
  }
  localidad_ = "Ninguna";
  estadoLocalidad_ = ESTADO_DEFECTO;
  zona_ = "-- Todas --";
  estadoZona_ = ESTADO_DEFECTO;
}
