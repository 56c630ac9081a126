#include "core/Notificaciones.h"
#include "model/spaces/Espacio.h"

#include "core/PLinea.h"
#include "core/PoliArea.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "core/Formato.h"
#include "core/NombresObjetos.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/envelope/Muro.h"
#include "model/building/NombresEdificio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"

namespace {

bool sinNombre(const std::string& t) { return t.empty() || t == "Ninguno"; }

// The text of a coordinate that is not given.
std::string textoNoDado() { return Formato::general(Espacio::kNoDado); }

Poligono* buscarPoligono(const std::string& nombre) {
  bdPoligonos* lista = bdPoligonos::dameInstancia();
  for (int i = 0; i < lista->dameNumeroHijos(); ++i)
    if (lista->dameHijo(i)->esNombre(nombre)) return dynamic_cast<Poligono*>(lista->dameHijo(i));
  return nullptr;
}

}  // namespace

Espacio::Espacio(const std::string& n) : Contenedor(n) {
  tipo = TIPO;
  codigoUnico = static_cast<std::int32_t>(dameNuevoCodigo());
}

Espacio::~Espacio() = default;

void Espacio::registrar() {
  FabricaObjetos::registrar(TIPO, [](const std::string& n) { return std::make_unique<Espacio>(n); });
}

bool Espacio::nombreOcupado(const std::string& texto) {
  return nombres_objetos::hayNombreBajo(raizDelArbol(this), texto);
}

bool Espacio::etiquetasRenombrado(plataforma::EtiquetasEscena& etiquetas) const {
  if (pendienteEscena_) return false;
  etiquetas = {padre ? padre->dameNombre() : std::string(), nombre, nombre, "NULL"};
  return true;
}

Planta* Espacio::damePlanta() const { return dynamic_cast<Planta*>(padre); }

ObjetoBase* Espacio::dameEdificio() const { return padre ? padre->damePadre() : nullptr; }

// --- Inheritance --------------------------------------------------------------------

std::string Espacio::condicionHeredada() const {
  if (!sinNombre(condiciones_)) return condiciones_;
  std::string t;
  if (padre) {
    padre->dameAtributoTexto("Condición operación", t);
    if (!sinNombre(t)) return t;
  }
  if (ObjetoBase* edificio = dameEdificio()) {
    t.clear();
    edificio->dameAtributoTexto("SpaceCondition", t);
    if (!sinNombre(t)) return t;
  }
  return {};
}

void Espacio::heredarClaseHigrometria() {
  if (estadoClase_ != ESTADO_DEFECTO || estadoRitmo_ != ESTADO_DEFECTO ||
      estadoHumedad_ != ESTADO_DEFECTO)
    return;
  if (ObjetoBase* edificio = dameEdificio()) edificio->dameAtributoEntero("Clase higrometría", clase_);
}

// --- Attributes -------------------------------------------------------------------

namespace {

Espacio& espacio(ObjetoBase& o) { return static_cast<Espacio&>(o); }

// The text of X, Y and Azimuth: that of kNoDado while the value is not
// given.
template <float Espacio::*V, std::int32_t Espacio::*E>
void textoColocacion(ObjetoBase& o, std::string& v) {
  const Espacio& e = espacio(o);
  v = e.*E == ESTADO_DEFECTO ? textoNoDado() : Formato::general(e.*V);
}

}  // namespace

// The hygrometry figures' text setters leave their shared state alone; the
// logical setters choose one of the three options.
const campos::Tabla Espacio::kCampos{
    "Espacio",
    {campos::nombreObjeto("Nombre")
         .conEstado(&Espacio::estadoNombre_)
         .alPonerTexto([](ObjetoBase& o, const std::string& v) { renombrarEnArbol(&o, v); }),
     campos::texto("Poligono", &Espacio::poligono_, &Espacio::estadoPoligono_, "Ninguno"),
     campos::texto("Pdec", &Espacio::pdec_, &Espacio::estadoPdec_, "Ninguno"),
     campos::texto("TipoEspacio", &Espacio::tipoEspacio_),
     // A room's height, area and volume are more than nothing (the engine
     // divides by them).
     campos::real("Altura", &Espacio::altura_, &Espacio::estadoAltura_, 0.01f, 100, 3.0f)
         .enRegistro("HEIGHT")
         .leidoPorElTipo()
         .enUnidad("m"),
     campos::entero("Repetidor", &Espacio::repetidor_, &Espacio::estadoRepetidor_, 1, 1000, 1)
         .con(campos::kDameReal)
         .enRegistro("MULTIPLIER")
         .leidoPorElTipo(),
     campos::real("PlantaPesada", &Espacio::plantaPesada_, &Espacio::estadoPlantaPesada_, 0, 10000, 0)
         .enRegistro("FLOOR-WEIGHT")
         .leidoPorElTipo()
         .enUnidad("kg/m²"),
     campos::texto("Origen", &Espacio::origen_, &Espacio::estadoOrigen_, "Ninguno").sin(campos::kDameColor),
     campos::real("X", &Espacio::x_, &Espacio::estadoX_, -5000, 5000, 0)
         .alDarTexto(&textoColocacion<&Espacio::x_, &Espacio::estadoX_>)
         .enRegistro("X")
         .leidoPorElTipo(),
     campos::real("Y", &Espacio::y_, &Espacio::estadoY_, -5000, 5000, 0)
         .alDarTexto(&textoColocacion<&Espacio::y_, &Espacio::estadoY_>)
         .enRegistro("Y")
         .leidoPorElTipo(),
     campos::real("Z", &Espacio::z_, &Espacio::estadoZ_, -5000, 5000, 0)
         .sin(campos::kDameTexto)
         .enRegistro("Z")
         .leidoPorElTipo(),
     campos::real("Azimuth", &Espacio::azimuth_, &Espacio::estadoAzimuth_, -360, 360, 0)
         .enRegistro("AZIMUTH")
         .leidoPorElTipo()
         .alDarTexto(&textoColocacion<&Espacio::azimuth_, &Espacio::estadoAzimuth_>)
         .alDarReal([](ObjetoBase& o, float& v) { v = espacio(o).dameAzimuthColocacion(); }),
     campos::texto("CondicionesOperacionales", &Espacio::condiciones_)
         .conEstado(&Espacio::estadoCondiciones_)
         .sin(campos::kPonTexto)
         .alDarTexto([](ObjetoBase& o, std::string& v) {
           const std::string heredada = espacio(o).condicionHeredada();
           if (!heredada.empty()) v = heredada;
         }),
     campos::texto("SistemaCondiciones", &Espacio::sistemaCondiciones_),
     campos::texto("SpaceCondiciones", &Espacio::spaceCondiciones_).sin(campos::kPonTexto),
     // In the editions that choose conditions by name only.
     campos::propio("Condicion", campos::Tipo::Texto).alPonerTexto([](ObjetoBase& o, const std::string& v) {
       const unsigned char modo = Version::dameInstancia()->dameVersion();
       if (!Version::conCondicionesEstandar(modo) && modo != Version::kPelmar) return;
       Espacio& e = espacio(o);
       e.actualizarTexto(e.condiciones_, e.estadoCondiciones_, v, "Ninguno");
       e.sistemaCondiciones_ = e.spaceCondiciones_ = e.condiciones_;
     }),
     campos::entero("Pilares", &Espacio::pilares_, &Espacio::estadoPilares_, 0, 1000, 0)
         .con(campos::kDameReal)
         .sin(campos::kDameColor)
         .enRegistro("PILLARS-NUMBERS")
         .leidoPorElTipo(),
     campos::propio("Área", campos::Tipo::Real).alDarReal([](ObjetoBase& o, float& v) {
       v = static_cast<float>(espacio(o).coordenadas_.dameArea());
     }),
     campos::real("Area", &Espacio::area_, &Espacio::estadoArea_, 0.01f, 500000, 0)
         .sin(campos::kDameTexto | campos::kDameReal | campos::kDameColor)
         .enRegistro("AREA")
         .leidoPorElTipo()
         .enUnidad("m²"),
     campos::real("Volumen", &Espacio::volumen_, &Espacio::estadoVolumen_, 0.01f, 500000, 0)
         .sin(campos::kDameTexto)
         .enRegistro("VOLUME")
         .leidoPorElTipo()
         .enUnidad("m³"),
     campos::texto("Carga punta", &Espacio::cargaPunta_)
         .conEstado(&Espacio::estadoCargaPunta_)
         .sin(campos::kPonTexto),
     campos::real("Temperatura verano", &Espacio::temperaturaVerano_, 2)
         .conEstado(&Espacio::estadoTemperaturaVerano_),
     campos::real("Temperatura invierno", &Espacio::temperaturaInvierno_, 2)
         .conEstado(&Espacio::estadoTemperaturaInvierno_),
     campos::texto("Radiación", &Espacio::radiacion_, &Espacio::estadoRadiacion_, "FIXED").sin(campos::kDameColor),
     campos::texto("Radiacion", &Espacio::radiacion_)
         .conEstado(&Espacio::estadoRadiacion_)
         .sin(campos::kDameTexto | campos::kPonTexto),
     campos::entero("Clase higrometría", &Espacio::clase_, &Espacio::estadoClase_, 3, 5, 3, 0)
         .sin(campos::kPonTexto)
         .enRegistro("CLASE-HIGROMETRIA")
         .leidoPorElTipo()
         .alDarTexto([](ObjetoBase& o, std::string& v) {
           Espacio& e = espacio(o);
           e.heredarClaseHigrometria();
           v = Formato::decimales(e.clase_, 0);
         })
         .alDarEntero([](ObjetoBase& o, int& v) {
           Espacio& e = espacio(o);
           e.heredarClaseHigrometria();
           v = e.clase_;
         })
         .alPonerEntero([](ObjetoBase& o, int v) {
           Espacio& e = espacio(o);
           e.actualizarEntero(e.clase_, e.estadoClase_, std::to_string(v), 3, 5, 3);
         })
         .alDarLogico([](ObjetoBase& o, bool& v) { v = espacio(o).opcionClase_; })
         .alPonerLogico([](ObjetoBase& o, bool v) {
           Espacio& e = espacio(o);
           e.opcionClase_ = v;
           e.estadoClase_ = ESTADO_ENTRADO;
           e.estadoRitmo_ = e.estadoHumedad_ = ESTADO_DEFECTO;
         }),
     // The vapour a room's use gives, the air changes that carry it away
     // and the relative humidity are more than nothing (the engine's rule).
     campos::real("Ritmo", &Espacio::ritmoG_, &Espacio::estadoRitmo_, 0.01f, 1000, 10.0f, 2)
         .enRegistro("HIGROMETRIA-G")
         .leidoPorElTipo()
         .enUnidad("kg/h")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Espacio& e = espacio(o);
           std::int32_t sinEstado = e.estadoRitmo_;
           const campos::Campo& c = kCampos.de(&Espacio::ritmoG_);
           e.actualizarReal(e.ritmoG_, sinEstado, v, c.minimo, c.maximo, c.defecto);
         })
         .alDarLogico([](ObjetoBase& o, bool& v) { v = espacio(o).opcionRitmo_; })
         .alPonerLogico([](ObjetoBase& o, bool v) {
           Espacio& e = espacio(o);
           e.opcionRitmo_ = v;
           e.estadoRitmo_ = ESTADO_ENTRADO;
           e.estadoClase_ = e.estadoHumedad_ = ESTADO_DEFECTO;
         }),
     campos::real("Tasa", &Espacio::tasaN_, &Espacio::estadoRitmo_, 0.01f, 50, 2.0f, 2)
         .enRegistro("HIGROMETRIA-n")
         .leidoPorElTipo()
         .enUnidad("1/h")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Espacio& e = espacio(o);
           std::int32_t sinEstado = e.estadoRitmo_;
           const campos::Campo& c = kCampos.de(&Espacio::tasaN_);
           e.actualizarReal(e.tasaN_, sinEstado, v, c.minimo, c.maximo, c.defecto);
         }),
     campos::entero("Humedad", &Espacio::humedad_, &Espacio::estadoHumedad_, 1, 100, 65, 0)
         .enRegistro("HIGROMETRIA-HR")
         .leidoPorElTipo()
         .enUnidad("%")
         .alPonerTexto([](ObjetoBase& o, const std::string& v) {
           Espacio& e = espacio(o);
           std::int32_t sinEstado = e.estadoHumedad_;
           const campos::Campo& c = kCampos.de(&Espacio::humedad_);
           e.actualizarEntero(e.humedad_, sinEstado, v, static_cast<std::int32_t>(c.minimo),
                              static_cast<std::int32_t>(c.maximo), static_cast<std::int32_t>(c.defecto));
         })
         .alDarLogico([](ObjetoBase& o, bool& v) { v = espacio(o).opcionHumedad_; })
         .alPonerLogico([](ObjetoBase& o, bool v) {
           Espacio& e = espacio(o);
           e.opcionHumedad_ = v;
           e.estadoHumedad_ = ESTADO_ENTRADO;
           e.estadoClase_ = e.estadoRitmo_ = ESTADO_DEFECTO;
         }),
     campos::propio("Opción", campos::Tipo::Entero).alDarEntero([](ObjetoBase& o, int& v) {
       const Espacio& e = espacio(o);
       if (e.opcionClase_) v = 1;
       else if (e.opcionRitmo_) v = 2;
       else if (e.opcionHumedad_) v = 3;
     }),
     // A flag: 0 or 1.
     campos::entero("Multiplicado", &Espacio::multiplicado_)
         .con(campos::kPonEntero)
         .acotado(0, 1, 0)
         .enRegistro("MULTIPLIED")
         .leidoPorElTipo(),
     campos::entero("Contorno", &Espacio::contorno_).sin(campos::kDameEntero).con(campos::kPonEntero),
     // A refused entry stores the constructor's value.
     // A lighting power and air changes within the engine's (at most
     // 100 W/m² and 50 an hour).
     campos::real("Potencia iluminación", &Espacio::potencia_, &Espacio::estadoPotencia_, 0, 100, 4.4f, 2)
         .enRegistro("POWER")
         .leidoPorElTipo()
         .enUnidad("W/m²"),
     campos::real("VEEI Obj", &Espacio::veeiObj_, &Espacio::estadoVeeiObj_, 0, 20, 7.0f, 1)
         .enRegistro("VEEI-OBJ")
         .leidoPorElTipo(),
     campos::real("VEEI Ref", &Espacio::veeiRef_, &Espacio::estadoVeeiRef_, 0, 20, 10.0f, 1)
         .enRegistro("VEEI-REF")
         .leidoPorElTipo(),
     campos::real("Renovaciones", &Espacio::renovaciones_, &Espacio::estadoRenovaciones_, 0, 50, 1.0f, 1)
         .enRegistro("AIR-CHANGES/HR")
         .leidoPorElTipo()
         .enUnidad("1/h"),
     campos::propio("Cerramientos", campos::Tipo::Lista)
         .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) { espacio(o).listarUsados(l, false); }),
     campos::propio("Huecos", campos::Tipo::Lista)
         .alDarLista([](ObjetoBase& o, std::vector<std::string>& l) { espacio(o).listarUsados(l, true); })},
    nullptr,
    "SPACE"};

void Espacio::listarUsados(std::vector<std::string>& lista, bool huecos) {
  auto anadir = [&lista](const std::string& t) {
    if (!sinNombre(t) && std::find(lista.begin(), lista.end(), t) == lista.end()) lista.push_back(t);
  };
  for (ObjetoBase* hijo : hijos) {
    if (!huecos) {
      std::string t;
      hijo->dameAtributoTexto("Construcción", t);
      anadir(t);
      continue;
    }
    auto* muro = dynamic_cast<Contenedor*>(hijo);
    if (!muro || hijo->dameTipo() != 3) continue;
    for (int i = 0; i < muro->dameNumeroHijos(); ++i) {
      std::string t;
      muro->dameHijo(i)->dameAtributoTexto("Hueco", t);
      anadir(t);
    }
  }
}

void Espacio::copiarAtributosDe(ObjetoBase* o) {
  if (!o || o == this) return;
  o->dameAtributoTexto("Poligono", poligono_);
  o->dameAtributoTexto("TipoEspacio", tipoEspacio_);
  o->dameAtributoReal("Altura", altura_);
  o->dameAtributoEntero("Repetidor", repetidor_);
  o->dameAtributoReal("PlantaPesada", plantaPesada_);
  o->dameAtributoTexto("Origen", origen_);
  o->dameAtributoReal("X", x_);
  o->dameAtributoReal("Y", y_);
  o->dameAtributoReal("Azimuth", azimuth_);
  o->dameAtributoTexto("CondicionesOperacionales", condiciones_);
  o->dameAtributoTexto("SistemaCondiciones", sistemaCondiciones_);
  o->dameAtributoTexto("SpaceCondiciones", spaceCondiciones_);
  o->dameAtributoEntero("Pilares", pilares_);
  o->dameAtributoEntero("Clase higrometría", clase_);
  o->dameAtributoLogico("Clase higrometría", opcionClase_);
  o->dameColorAtributo("Clase higrometría", estadoClase_);
  o->dameAtributoTexto("Carga punta", cargaPunta_);
  o->dameAtributoReal("Temperatura verano", temperaturaVerano_);
  o->dameAtributoReal("Temperatura invierno", temperaturaInvierno_);
  o->dameAtributoReal("Ritmo", ritmoG_);
  o->dameAtributoTexto("Radiación", radiacion_);
  o->dameAtributoReal("Tasa", tasaN_);
  o->dameAtributoLogico("Ritmo", opcionRitmo_);
  o->dameAtributoLogico("Humedad", opcionHumedad_);
  o->dameAtributoEntero("Humedad", humedad_);
  o->dameAtributoReal("Potencia iluminación", potencia_);
  o->dameAtributoReal("VEEI Obj", veeiObj_);
  o->dameAtributoReal("VEEI Ref", veeiRef_);
  o->dameAtributoReal("Renovaciones", renovaciones_);
  o->dameColorAtributo("Renovaciones", estadoRenovaciones_);
  o->dameAtributoEntero("Multiplicado", multiplicado_);
}

float Espacio::dameArea() { return static_cast<float>(coordenadas_.dameArea()); }

// --- Check ---------------------------------------------------------------------------

void Espacio::comprobar() {
  FicheroLog* log = FicheroLog::dameInstancia();
  if (multiplicado_ == 1) {
    log->ponEstado(TIPO, FicheroLog::kBien);
    return;
  }
  if (hijos.empty() && tipoEspacio_ != "No habitable") {
    log->ponEstado(TIPO, FicheroLog::kMal);
    log->anadirError(TIPO, nombre + ": no tiene definido los muros.");
  } else if (sinNombre(condiciones_)) {
    log->ponEstado(TIPO, FicheroLog::kMal);
    log->anadirError(TIPO, nombre + " " + condiciones_);
  } else {
    log->ponEstado(TIPO, FicheroLog::kBien);
  }
  ponerNombreCorto();
}

// The short name of the engine and sibling files: the name itself, or its
// last 32 characters; when another space of the building already has that
// short name, its last characters give way to "~" and a number.
void Espacio::ponerNombreCorto() {
  if (!nombreMurvane.empty()) return;
  if (nombre.size() <= kLargoNombreCorto) {
    nombreMurvane = nombre;
    return;
  }
  const std::string cola = nombre.substr(nombre.size() - kLargoNombreCorto);
  auto usado = [this](const std::string& corto) {
    bool hay = false;
    std::vector<ObjetoBase*> pendientes{raizDelArbol(this)};
    while (!pendientes.empty() && !hay) {
      ObjetoBase* o = pendientes.back();
      pendientes.pop_back();
      if (o != this && o->dameTipo() == TIPO && dynamic_cast<Espacio*>(o) &&
          o->dameNombreMurvane() == corto)
        hay = true;
      if (auto* c = dynamic_cast<Contenedor*>(o))
        for (int i = 0; i < c->dameNumeroHijos(); ++i) pendientes.push_back(c->dameHijo(i));
    }
    return hay;
  };
  std::string corto = cola;
  for (int k = 1; usado(corto); ++k) {
    const std::string marca = "~" + std::to_string(k);
    corto = cola.substr(marca.size()) + marca;
  }
  nombreMurvane = corto;
}

// --- Tree and the 3D view ---------------------------------------------------------

void Espacio::quitarHijo(ObjetoBase* hijo) { eliminarHijo(hijo); }

void Espacio::eliminarHijo(ObjetoBase* hijo) {
  if (!hijo || std::find(hijos.begin(), hijos.end(), hijo) == hijos.end()) return;
  std::string poligono;
  hijo->dameAtributoTexto("Poligono", poligono);
  if (!sinNombre(poligono)) {
    Edificio* edificio = Edificio::existente();
    const int usos = edificio ? edificio->contarUsosPoligono(poligono) : contarUsosPoligono(poligono);
    if (usos <= 1) {
      bdPoligonos* lista = bdPoligonos::dameInstancia();
      if (Poligono* p = buscarPoligono(poligono)) {
        if (enlacePoligono_ == p) enlacePoligono_ = nullptr;
        lista->eliminarHijo(p);
      }
    }
  }
  Contenedor::eliminarHijo(hijo);
}

void Espacio::quitarDe3D() {
  notificaciones::eliminado(*this, codigoUnico);
  borrarVertices3D();
  pendienteEscena_ = true;
}

void Espacio::borrarVertices3D() {
  notificaciones::quitarMarcadores(codigoUnico);
  marcadores_ = false;
  marcadoresSuelo_.clear();
  marcadoresTecho_.clear();
}

void Espacio::crearVertices3D(float radio) {
  radioMarcadores_ = radio;
  float h = 0;
  if (Planta* planta = damePlanta()) h = planta->dameAlturaEspacios();
  marcadoresSuelo_.clear();
  marcadoresTecho_.clear();
  for (const Point3& p : coordenadas_.damePuntos()) {
    marcadoresSuelo_.push_back({p.x, p.y, p.z});
    marcadoresTecho_.push_back({p.x, p.y, p.z + h});
  }
  Defectos* d = Defectos::dameInstancia();
  std::vector<plataforma::PuntoEscena> mostrados;
  if (d->esferasNivelEspacio) mostrados = marcadoresSuelo_;
  if (d->esferasNivelCoronacion) mostrados.insert(mostrados.end(), marcadoresTecho_.begin(), marcadoresTecho_.end());
  notificaciones::marcadores(codigoUnico, mostrados, radio);
  marcadores_ = true;
}

void Espacio::mostrarVerticesSuelo() {
  if (marcadores_) notificaciones::marcadores(codigoUnico, marcadoresSuelo_, radioMarcadores_);
}

void Espacio::mostrarVerticesTecho() {
  if (marcadores_) notificaciones::marcadores(codigoUnico, marcadoresTecho_, radioMarcadores_);
}

void Espacio::seleccionar3D() { notificaciones::seleccionado(codigoUnico); }

void Espacio::eliminarVerticeEn(float x, float y, float radio) {
  Poligono* p = buscarPoligono(poligono_);
  if (!p) return;
  const int i = p->eliminarVertice(x, y, radio);
  if (i >= 0) eliminarVertice(i);
}

void Espacio::eliminarVertice(int i) {
  // Old edge n runs from vertex n-1 to vertex n; the edges i and i+1 met at
  // the removed vertex and become one, which keeps edge i's elements (edge
  // n-1 of the new outline when the first vertex went).  The elements of
  // edge i+1 go, and every later edge number drops by one.
  Poligono* p = buscarPoligono(poligono_);
  const int nuevos = p ? p->dameNumeroVertices() : 0;
  const int quitado = i + 1;
  const std::vector<ObjetoBase*> copia = hijos;
  for (ObjetoBase* h : copia) {
    std::string origen;
    h->dameAtributoTexto("Origen", origen);
    if (origen.rfind("ESPCO-V", 0) != 0) continue;
    const std::optional<int> k = Muro::numeroVertice(origen);
    if (!k) continue;
    if (*k == quitado) {
      quitarMuro(h);
    } else if (*k > quitado) {
      h->ponAtributoTexto("Origen", "ESPCO-V" + std::to_string(*k - 1));
    }
  }
  (void)nuevos;
  calcularGeometria();
  for (ObjetoBase* h : hijos) h->actualizarGeometria();
}

int Espacio::contarUsosPoligono(const std::string& p) {
  // Closing a project asks this for every wall it deletes, over the whole
  // building: the wall's own outline is compared in place, without the
  // attribute's copy.
  int usos = poligono_ == p ? 1 : 0;
  for (ObjetoBase* hijo : hijos) {
    const auto* muro = dynamic_cast<const Muro*>(hijo);
    if (muro ? muro->usaPoligono(p) : hijo->dameNombrePoligono() == p) ++usos;
  }
  return usos;
}

// --- Geometry -------------------------------------------------------------------------

std::string Espacio::dameEtiquetaReferencia() const {
  if (origen_ == "FLOOR-SPACE") return "V1";
  if (!origen_.empty() && origen_[0] == 'P' && origen_.size() >= 8) {
    std::string e = "V";
    e += origen_[7];
    if (origen_.size() >= 9) e += origen_[8];
    return e;
  }
  return {};
}

void Espacio::calcularGeometria() {
  const float z = estadoZ_ == ESTADO_DEFECTO ? 0.0f : z_;
  enlacePoligono_ = buscarPoligono(poligono_);
  if (!enlacePoligono_) return;
  const int n = enlacePoligono_->dameNumeroVertices();
  Planta* planta = damePlanta();
  const float cota = (planta ? planta->dameZ() : 0.0f) + z;
  if (n == 0) return;
  coordenadas_.redimensionar(n);
  if (n == 1) {
    coordenadas_.ponPunto(0, enlacePoligono_->dameX(0), enlacePoligono_->dameY(0), cota);
  } else {
    std::vector<PuntoPlano> p(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = {enlacePoligono_->dameX(i), enlacePoligono_->dameY(i)};
    colocarEnEdificio(p);
    for (int i = 0; i < n; ++i)
      coordenadas_.ponPunto(i, p[static_cast<std::size_t>(i)].x, p[static_cast<std::size_t>(i)].y, cota);
  }
  notificaciones::Contorno contorno{
      TIPO, {}, {planta ? planta->dameNombre() : std::string(), nombre, nombre, "NULL"}};
  for (const auto& q : coordenadas_.damePuntos()) contorno.puntos.push_back({q.x, q.y, q.z});
  if (pendienteEscena_) {
    notificaciones::anadido(*this, codigoUnico, contorno);
    pendienteEscena_ = false;
  } else {
    notificaciones::cambiado(*this, codigoUnico, contorno);
  }
  coordenadas_.construirAreaEntera();
}

void Espacio::marcarUtilizados() {
  for (ObjetoBase* hijo : hijos) hijo->marcarUtilizados();
}

void Espacio::recalcularGeometria() {
  calcularGeometria();
  for (ObjetoBase* hijo : hijos) hijo->actualizarGeometria();
}

void Espacio::dibujarContorno(plataforma::Lienzo& lienzo) {
  Planta* planta = damePlanta();
  if (!planta) return;
  const Planta::MedidasPlano medidas = planta->medirPlanta();
  planta->dibujarPlanta(lienzo, medidas);
  coordenadas_.dibujar(lienzo, 255, static_cast<float>(medidas.origenX), static_cast<float>(medidas.origenY),
                       medidas.escala);
}

void Espacio::eliminarMuros() {
  while (!hijos.empty()) quitarMuro(hijos.front());
}

void Espacio::quitarMuro(ObjetoBase* muro) {
  if (!muro || std::find(hijos.begin(), hijos.end(), muro) == hijos.end()) return;
  for (int i = 0; i < muro->dameNumeroHijos(); ++i) muro->dameHijo(i)->quitarDe3D();
  muro->quitarDe3D();
  eliminarHijo(muro);
}

Muro* Espacio::dameMuroDelContorno(int lado) {
  const std::string origen = "ESPCO-V" + std::to_string(lado + 1);
  for (ObjetoBase* hijo : hijos) {
    auto* m = dynamic_cast<Muro*>(hijo);
    std::string o;
    if (m) m->dameAtributoTexto("Origen", o);
    if (m && o == origen) return m;
  }
  return nullptr;
}

bool Espacio::contienePuntoColocado(float x, float y, bool borde) const {
  std::vector<PuntoPlano> p;
  return dameContornoColocado(buscarPoligono(poligono_), p) && contienePunto(p, x, y, borde);
}

bool Espacio::dameContornoColocado(const Poligono* poligono, std::vector<PuntoPlano>& p) const {
  p.clear();
  if (!poligono || poligono->dameNumeroVertices() == 0) return false;
  p.resize(static_cast<std::size_t>(poligono->dameNumeroVertices()));
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = {poligono->dameX(static_cast<int>(i)), poligono->dameY(static_cast<int>(i))};
  colocarEnEdificio(p);
  return true;
}

bool Espacio::contienePunto(const std::vector<PuntoPlano>& p, float x, float y, bool borde) {
  // The polygon's own point test, on the placed points.
  PLinea anillo(static_cast<int>(p.size()));
  for (std::size_t i = 0; i < p.size(); ++i) anillo.ponPunto(static_cast<int>(i), Point3(p[i].x, p[i].y, 0.0f));
  PoliArea area{1};
  area.ponAnillo(0, &anillo);
  area.preparar();
  return area.contienePuntoEstricto(Point3(x, y, 0.0f), !borde) == 1;
}

void Espacio::colocarEnEdificio(std::vector<PuntoPlano>& p) const {
  const int n = static_cast<int>(p.size());
  if (n == 0) return;
  const std::string etiqueta = dameEtiquetaReferencia();
  Planta* planta = damePlanta();
  const PuntoPlano o{0, 0}, e{1, 0};
  const float azimuth = dameAzimuthColocacion(), x = dameXColocacion(), y = dameYColocacion();
  if (!etiqueta.empty()) {
    transformarPorLado(planta ? planta->dameNombrePoligono() : std::string(), etiqueta, azimuth, x, y, n,
                       p.data(), p.data());
    if (planta)
      transformarPorPuntos(o, e, planta->dameAzimuth(), planta->dameX(), planta->dameY(), n, p.data(),
                           p.data());
  } else {
    transformarPorPuntos(o, e, azimuth, x, y, n, p.data(), p.data());
  }
  float giro = 0, xRef = 0, yRef = 0;
  if (auto* edificio = dynamic_cast<Edificio*>(dameEdificio())) {
    giro = edificio->dameGiro();
    edificio->dameAtributoReal("XRef", xRef);
    edificio->dameAtributoReal("YRef", yRef);
  }
  transformarPuntos(o, e, o, e, giro, 0, 0, n, p.data(), p.data());
  for (PuntoPlano& q : p) {
    q.x += xRef;
    q.y += yRef;
  }
}

bool Espacio::dameLadoReferencia(const std::string& poligono, const std::string& referencia,
                                 PuntoPlano& inicio, PuntoPlano& fin) {
  Poligono* p = buscarPoligono(poligono);
  if (!p) {
    Error::dameInstancia()->mostrarError(8, poligono);
    return false;
  }
  if (referencia == "V0") {
    inicio = {0, 0};
    fin = {1, 0};
    return true;
  }
  // The number after the last "V".
  const std::size_t v = referencia.rfind('V');
  const int lado = v == std::string::npos ? 0 : std::atoi(referencia.c_str() + v + 1);
  const int c = p->dameNumeroVertices();
  float x = 0, y = 0;
  p->dameVertice(lado - 1, x, y);
  inicio = {x, y};
  p->dameVertice(lado == c ? 0 : lado, x, y);
  fin = {x, y};
  return true;
}

namespace {

constexpr double kPi = 3.141592654;

double direccion(float dx, float dy) {
  if (dx == 0) return dy > 0 ? kPi / 2 : 3 * kPi / 2;
  double a = kPi - std::atan(static_cast<double>(dy) / dx);
  if (dx < 0) a += kPi;
  return a;
}

}  // namespace

void Espacio::transformarPuntos(PuntoPlano a0, PuntoPlano a1, PuntoPlano b0, PuntoPlano b1,
                                float angulo, float origenX, float origenY, int n,
                                PuntoPlano* salida, const PuntoPlano* entrada) {
  double theta;
  if (angulo >= -1e8f && angulo <= 1e8f)
    theta = static_cast<double>(angulo * 0.0174533f);
  else
    theta = direccion(a1.x - a0.x, a1.y - a0.y) - direccion(b1.x - b0.x, b1.y - b0.y);
  const double ox = origenX == kNoDado ? a0.x : origenX;
  const double oy = origenY == kNoDado ? a0.y : origenY;
  const std::vector<PuntoPlano> copia(entrada, entrada + n);
  const double c = std::cos(theta), s = std::sin(theta);
  for (int i = 0; i < n; ++i) {
    const double x = copia[static_cast<std::size_t>(i)].x, y = copia[static_cast<std::size_t>(i)].y;
    salida[i].x = static_cast<float>(c * x + s * y + ox);
    salida[i].y = static_cast<float>(-s * x + c * y + oy);
  }
}

void Espacio::transformarPorPuntos(PuntoPlano inicio, PuntoPlano fin, float angulo, float origenX,
                                   float origenY, int n, PuntoPlano* salida,
                                   const PuntoPlano* entrada) {
  transformarPuntos(inicio, fin, {0, 0}, {1, 0}, angulo, origenX, origenY, n, salida, entrada);
}

bool Espacio::transformarPorLado(const std::string& poligono, const std::string& referencia,
                                 float angulo, float origenX, float origenY, int n,
                                 PuntoPlano* salida, const PuntoPlano* entrada) {
  PuntoPlano inicio, fin;
  if (!dameLadoReferencia(poligono, referencia, inicio, fin)) {
    if (salida != entrada) std::copy(entrada, entrada + n, salida);
    return false;
  }
  transformarPorPuntos(inicio, fin, angulo, origenX, origenY, n, salida, entrada);
  return true;
}

// --- Report rows -------------------------------------------------------------------------

void Espacio::rellenarFilaResumen(std::vector<std::string>& fila) {
  fila.push_back(nombre);
  std::string planta;
  if (padre) padre->dameAtributoTexto("Nombre", planta);
  fila.push_back(planta);
  fila.push_back(condiciones_);
  fila.push_back(opcionClase_ ? Formato::decimales(clase_, 0) : "-");
  fila.push_back(Formato::decimales(dameArea(), 2));
  fila.push_back(Formato::decimales(altura_, 2));
}

void Espacio::escribirFilaHigrometria(std::vector<std::string>& fila) {
  fila.push_back(nombre);
  fila.push_back(opcionRitmo_ ? Formato::decimales(ritmoG_, 2) : "-");
  fila.push_back(opcionRitmo_ ? Formato::decimales(tasaN_, 2) : "-");
  fila.push_back(opcionHumedad_ ? Formato::decimales(humedad_, 2) : "-");
  fila.push_back(condiciones_);
  fila.push_back(std::to_string(repetidor_));
  fila.push_back(Formato::decimales(dameArea(), 2));
  fila.push_back(Formato::decimales(altura_, 2));
}

void Espacio::sumarCaudalVentilacion(float caudal) {
  if (caudalVentilacion_ > 0)
    plataforma::mostrarMensaje("Existen mas de un sistema con caudal de ventilación sobre la zona: '" +
                                   nombre + "' \nSe sumaran los caudales de ventilación",
                               "", plataforma::Icono::Ninguno);
  caudalVentilacion_ += caudal;
}
