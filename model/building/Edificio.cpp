#include "model/building/Edificio.h"

#include "core/ObjetosProyecto.h"

#include "core/FicheroLog.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "model/project/Ciudad.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "model/building/UsosPoligonos.h"
#include "core/Notificaciones.h"

Edificio* Edificio::dameInstancia(const std::string& nombre) {
  return ObjetosProyecto::actual().obtener<Edificio>([&] { return new Edificio(nombre); });
}

void Edificio::destruirInstancia() { ObjetosProyecto::actual().destruir<Edificio>(); }

Edificio* Edificio::existente() { return ObjetosProyecto::actual().existente<Edificio>(); }

Edificio::Edificio(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  const unsigned char modo = Version::dameInstancia()->dameVersion();
  if (Version::conCondicionesEstandar(modo)) condicionOperacion_ = "Residencial";
  if (modo == Version::kPelmar) condicion_ = std::make_unique<CondicionOperacion>("Condición");
}

Edificio::~Edificio() {
  condicion_.reset();
  ObjetosProyecto::actual().olvidar<Edificio>(this);
}

// --- Attributes -------------------------------------------------------------------

namespace {
Edificio& edificio(ObjetoBase& o) { return static_cast<Edificio&>(o); }

// A coordinate of the reference point: a real getter, the read value's
// state, the limits of a site's coordinate.
campos::Campo referencia(const char* nombre, float Edificio::*valor, std::int32_t Edificio::*estado,
                         const char* clave) {
  campos::Campo c = campos::real(nombre, valor).sin(campos::kDameTexto).acotado(-1e6f, 1e6f, 0).enRegistro(clave);
  c.estado = campos::miembro(estado);
  c.unidad = "m";
  return c;
}
}  // namespace

// The weather file and the zone code are those of the locality, while it
// has one.
const campos::Tabla Edificio::kCampos{
    "Edificio",
    {campos::nombreObjeto("Nombre").sin(campos::kDameTexto),
     campos::texto("Localidad", &Edificio::localidad_)
         .conEstado(&Edificio::estadoLocalidad_)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Edificio& e = edificio(o);
           e.actualizarTexto(e.localidad_, e.estadoLocalidad_, v, "Ninguno");
           Ciudad* ciudades = Ciudad::dameInstancia();
           ciudades->ponAtributo("Ciudad", e.localidad_);
           ciudades->dameAtributoTexto("Zona", e.zona_);
         }),
     campos::texto("Zona", &Edificio::zona_, &Edificio::estadoZona_, "Ninguno"),
     campos::real("Latitud", &Edificio::latitud_, &Edificio::estadoLatitud_, -90, 90, 0, 2)
         .enRegistro("LATITUDE")
         .enUnidad("°"),
     // Up to the highest peaks, as the engine takes it.
     campos::real("Altitud", &Edificio::altitud_, &Edificio::estadoAltitud_, 0, 9000, 0, 2)
         .enRegistro("ALTITUDE")
         .enUnidad("m"),
     campos::real("Building", &Edificio::giro_, &Edificio::estadoGiro_, 0, 360, 0, 2)
         .sin(campos::kDameColor)
         .con(campos::kPonReal),
     // The reference point: a coordinate of the site, as the engine takes it.
     referencia("XRef", &Edificio::xRef_, &Edificio::estadoXRef_, "X-REF"),
     referencia("YRef", &Edificio::yRef_, &Edificio::estadoYRef_, "Y-REF"),
     campos::real("Ángulo", &Edificio::angulo_, &Edificio::estadoAngulo_, 0, 360, 0, 2)
         .enRegistro("AZIMUTH")
         .enUnidad("°"),
     campos::texto("SpaceCondition", &Edificio::condicionOperacion_),
     campos::propio("Meteorologico", campos::Tipo::Texto).alDarTexto([](ObjetoBase& o, std::string& v) {
       if (edificio(o).hayLocalidad()) Ciudad::dameInstancia()->dameAtributoTexto("Fichero", v);
     }),
     campos::propio("Cod Zona", campos::Tipo::Texto).alDarTexto([](ObjetoBase& o, std::string& v) {
       if (edificio(o).hayLocalidad()) Ciudad::dameInstancia()->dameAtributoTexto("Cod Zona", v);
     }),
     campos::entero("Dia", &Edificio::dia_, &Edificio::estadoDia_, 1, 31, 14).enRegistro("END-DAY"),
     campos::entero("Mes", &Edificio::mes_, &Edificio::estadoMes_, 1, 12, 1).enRegistro("END-MONTH"),
     campos::entero("Clase higrometría", &Edificio::claseHigrometria_)
         .con(campos::kDameTexto | campos::kPonEntero)
         .enForma(0)
         .acotado(3, 5, 3)
         .enRegistro("CLASE-HIGROMETRIA"),
     campos::texto("Tipo edificio", &Edificio::tipoEdificio_),
     // The spaces' air changes when they have none of their own, and a
     // dwelling's always: within the engine's (at most 50 an hour), and at
     // least the tenth the form shows, since a dwelling's night of 4 air
     // changes is written in its ventilation schedule as a multiple of the
     // rate, which the engine takes up to 100 times.
     campos::real("Renovaciones", &Edificio::renovaciones_, &Edificio::estadoRenovaciones_, 0.1f, 50, 1, 1),
     campos::real("Ancho aislamiento", &Edificio::anchoAislamiento_, &Edificio::estadoAnchoAislamiento_, 0, 3,
                  0, 1)
         .sin(campos::kDameColor)
         .enRegistro("D-AISLAMIENTO-PERIMETRAL")
         .enUnidad("m"),
     campos::real("Resistencia aislamiento", &Edificio::resistenciaAislamiento_,
                  &Edificio::estadoResistenciaAislamiento_, 0, 10, 0, 1)
         .sin(campos::kDameColor)
         .enRegistro("RA-AISLAMIENTO-PERIMETRAL")
         .enUnidad("m²K/W"),
     campos::texto("Parar cálculos", &Edificio::pararCalculos_),
     campos::logico("Aislamiento", &Edificio::aislamiento_),
     campos::logico("Peninsular", &Edificio::peninsular_)},
    nullptr,
    "BUILD-PARAMETERS"};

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

float Edificio::dameSuperficieMultiplicada() {
  float area = 0;
  for (ObjetoBase* planta : hijos) {
    int multiplicador = 1;
    planta->dameAtributoEntero("Multiplicador", multiplicador);
    area += planta->dameArea() * static_cast<float>(multiplicador);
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
  if (usosBorrado_) return usosBorrado_->usos(poligono);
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

}  // namespace

void Edificio::borrarGeometria() {
  // The outlines' uses are counted once and kept as each object leaves:
  // counting the whole building at every deletion grew with the square of
  // its size.
  UsosPoligonos usos(*this);
  usosBorrado_ = &usos;
  struct Fin {
    Edificio* edificio;
    ~Fin() { edificio->usosBorrado_ = nullptr; }
  } fin{this};
  // Deletes hijo from c; what it used, at `nivel` under a counted floor (or
  // -1 outside one), leaves the counts once it has gone.
  auto eliminar = [&usos](Contenedor* c, ObjetoBase* hijo, int nivel) {
    std::vector<std::string> usados;
    if (nivel >= 0) usados = UsosPoligonos::usados(*hijo, nivel);
    const int antes = c->dameNumeroHijos();
    c->eliminarHijo(hijo);
    if (c->dameNumeroHijos() < antes) usos.quitar(usados);
  };
  auto borrarPoligonoSiLibre = [this](ObjetoBase* elemento) {
    std::string poligono;
    elemento->dameAtributoTexto("Poligono", poligono);
    if (contarUsosPoligono(poligono) >= 2) return;
    bdPoligonos* lista = bdPoligonos::dameInstancia();
    if (ObjetoBase* p = hijoLlamado(lista, poligono)) lista->eliminarHijo(p);
  };
  for (const std::string& nombrePlanta : nombresHijos(this)) {
    auto* planta = dynamic_cast<Contenedor*>(hijoLlamado(this, nombrePlanta));
    if (!planta) continue;
    const int nivel = dynamic_cast<Planta*>(planta) ? 0 : -1;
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
            // A window is not counted (below the depth the counts reach).
            ventanas->eliminarHijo(ventana);
          }
        }
        // A space deletes the wall's own outline with it when nothing else
        // uses it.
        eliminar(espacio, muro, nivel < 0 ? -1 : 2);
      }
      borrarPoligonoSiLibre(espacio);
      espacio->quitarDe3D();
      if (auto* e = dynamic_cast<Espacio*>(espacio)) e->borrarVertices3D();
      else notificaciones::quitarMarcadores(espacio->dameCodigoUnico());
      eliminar(planta, espacio, nivel < 0 ? -1 : 1);
    }
    planta->quitarDe3D();
    borrarPoligonoSiLibre(planta);
    eliminar(this, planta, nivel);
  }
  localidad_ = "Ninguna";
  estadoLocalidad_ = ESTADO_DEFECTO;
  zona_ = "-- Todas --";
  estadoZona_ = ESTADO_DEFECTO;
}
