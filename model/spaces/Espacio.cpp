#include "core/Notificaciones.h"
#include "model/spaces/Espacio.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Error.h"
#include "core/FabricaObjetos.h"
#include "core/FicheroLog.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "library/Formato.h"
#include "model/project/Defectos.h"
#include "model/building/Edificio.h"
#include "model/envelope/Muro.h"
#include "model/building/NombresEdificio.h"
#include "model/building/Planta.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"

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
  return raizDelArbol(this)->buscarPorNombre(texto) != nullptr;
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

void Espacio::dameAtributoTexto(const std::string& a, std::string& v) {
  if (a == "Nombre") v = nombre;
  else if (a == "Poligono") v = poligono_;
  else if (a == "Pdec") v = pdec_;
  else if (a == "TipoEspacio") v = tipoEspacio_;
  else if (a == "Altura") v = Formato::general(altura_);
  else if (a == "Repetidor") v = std::to_string(repetidor_);
  else if (a == "PlantaPesada") v = Formato::general(plantaPesada_);
  else if (a == "Origen") v = origen_;
  else if (a == "X") v = estadoX_ == ESTADO_DEFECTO ? textoNoDado() : Formato::general(x_);
  else if (a == "Y") v = estadoY_ == ESTADO_DEFECTO ? textoNoDado() : Formato::general(y_);
  else if (a == "Azimuth") v = estadoAzimuth_ == ESTADO_DEFECTO ? textoNoDado() : Formato::general(azimuth_);
  else if (a == "CondicionesOperacionales") {
    const std::string heredada = condicionHeredada();
    if (!heredada.empty()) v = heredada;
  } else if (a == "SistemaCondiciones") v = sistemaCondiciones_;
  else if (a == "SpaceCondiciones") v = spaceCondiciones_;
  else if (a == "Pilares") v = std::to_string(pilares_);
  else if (a == "Carga punta") v = cargaPunta_;
  else if (a == "Temperatura verano") v = Formato::decimales(temperaturaVerano_, 2);
  else if (a == "Temperatura invierno") v = Formato::decimales(temperaturaInvierno_, 2);
  else if (a == "Radiación") v = radiacion_;
  else if (a == "Clase higrometría") {
    heredarClaseHigrometria();
    v = Formato::decimales(clase_, 0);
  } else if (a == "Ritmo") v = Formato::decimales(ritmoG_, 2);
  else if (a == "Tasa") v = Formato::decimales(tasaN_, 2);
  else if (a == "Humedad") v = Formato::decimales(humedad_, 0);
  else if (a == "Potencia iluminación") v = Formato::decimales(potencia_, 2);
  else if (a == "VEEI Obj") v = Formato::decimales(veeiObj_, 1);
  else if (a == "VEEI Ref") v = Formato::decimales(veeiRef_, 1);
  else if (a == "Renovaciones") v = Formato::decimales(renovaciones_, 1);
}

void Espacio::dameAtributoReal(const std::string& a, float& v) {
  if (a == "Altura") v = altura_;
  else if (a == "Repetidor") v = static_cast<float>(repetidor_);
  else if (a == "PlantaPesada") v = plantaPesada_;
  else if (a == "X") v = x_;
  else if (a == "Y") v = y_;
  else if (a == "Z") v = z_;
  else if (a == "Azimuth") v = estadoAzimuth_ == ESTADO_DEFECTO ? kNoDado : azimuth_;
  else if (a == "Pilares") v = static_cast<float>(pilares_);
  else if (a == "Área") v = static_cast<float>(coordenadas_.dameArea());
  else if (a == "Volumen") v = volumen_;
  else if (a == "Temperatura verano") v = temperaturaVerano_;
  else if (a == "Temperatura invierno") v = temperaturaInvierno_;
  else if (a == "Ritmo") v = ritmoG_;
  else if (a == "Tasa") v = tasaN_;
  else if (a == "Potencia iluminación") v = potencia_;
  else if (a == "VEEI Obj") v = veeiObj_;
  else if (a == "VEEI Ref") v = veeiRef_;
  else if (a == "Renovaciones") v = renovaciones_;
}

void Espacio::dameAtributoEntero(const std::string& a, int& v) {
  if (a == "Repetidor") v = repetidor_;
  else if (a == "Pilares") v = pilares_;
  else if (a == "Humedad") v = humedad_;
  else if (a == "Clase higrometría") {
    heredarClaseHigrometria();
    v = clase_;
  } else if (a == "Opción") {
    if (opcionClase_) v = 1;
    else if (opcionRitmo_) v = 2;
    else if (opcionHumedad_) v = 3;
  } else if (a == "Multiplicado") v = multiplicado_;
}

void Espacio::dameAtributoLogico(const std::string& a, bool& v) {
  if (a == "Clase higrometría") v = opcionClase_;
  else if (a == "Ritmo") v = opcionRitmo_;
  else if (a == "Humedad") v = opcionHumedad_;
}

void Espacio::dameColorAtributo(const std::string& a, int& e) {
  if (a == "Nombre") e = estadoNombre_;
  else if (a == "Altura") e = estadoAltura_;
  else if (a == "Repetidor") e = estadoRepetidor_;
  else if (a == "PlantaPesada") e = estadoPlantaPesada_;
  else if (a == "X") e = estadoX_;
  else if (a == "Y") e = estadoY_;
  else if (a == "Z") e = estadoZ_;
  else if (a == "Azimuth") e = estadoAzimuth_;
  else if (a == "Poligono") e = estadoPoligono_;
  else if (a == "Pdec") e = estadoPdec_;
  else if (a == "Volumen") e = estadoVolumen_;
  else if (a == "Temperatura verano") e = estadoTemperaturaVerano_;
  else if (a == "Temperatura invierno") e = estadoTemperaturaInvierno_;
  else if (a == "Carga punta") e = estadoCargaPunta_;
  else if (a == "Radiacion") e = estadoRadiacion_;
  else if (a == "CondicionesOperacionales") e = estadoCondiciones_;
  else if (a == "Ritmo" || a == "Tasa") e = estadoRitmo_;
  else if (a == "Humedad") e = estadoHumedad_;
  else if (a == "Clase higrometría") e = estadoClase_;
  else if (a == "Potencia iluminación") e = estadoPotencia_;
  else if (a == "VEEI Obj") e = estadoVeeiObj_;
  else if (a == "VEEI Ref") e = estadoVeeiRef_;
  else if (a == "Renovaciones") e = estadoRenovaciones_;
}

void Espacio::dameAtributoLista(const std::string& a, std::vector<std::string>& lista) {
  auto anadir = [&lista](const std::string& t) {
    if (!sinNombre(t) && std::find(lista.begin(), lista.end(), t) == lista.end()) lista.push_back(t);
  };
  if (a == "Cerramientos") {
    for (ObjetoBase* hijo : hijos) {
      std::string t;
      hijo->dameAtributoTexto("Construcción", t);
      anadir(t);
    }
  } else if (a == "Huecos") {
    for (ObjetoBase* hijo : hijos) {
      auto* muro = dynamic_cast<Contenedor*>(hijo);
      if (!muro || hijo->dameTipo() != 3) continue;
      for (int i = 0; i < muro->dameNumeroHijos(); ++i) {
        std::string t;
        muro->dameHijo(i)->dameAtributoTexto("Hueco", t);
        anadir(t);
      }
    }
  }
}

void Espacio::ponAtributoTexto(const std::string& a, const std::string& v) {
  if (a == "Nombre") {
    if (renombrarEnArbol(this, v)) {
      const plataforma::EtiquetasEscena etiquetas{padre ? padre->dameNombre() : std::string(), nombre, nombre,
                                                  "NULL"};
      notificaciones::renombrado(*this, codigoUnico, pendienteEscena_ ? nullptr : &etiquetas);
    }
  } else if (a == "Poligono") actualizarTexto(poligono_, estadoPoligono_, v, "Ninguno");
  else if (a == "Pdec") actualizarTexto(pdec_, estadoPdec_, v, "Ninguno");
  else if (a == "Origen") actualizarTexto(origen_, estadoOrigen_, v, "Ninguno");
  else if (a == "Radiación") actualizarTexto(radiacion_, estadoRadiacion_, v, "FIXED");
  else if (a == "TipoEspacio") tipoEspacio_ = v;
  else if (a == "SistemaCondiciones") sistemaCondiciones_ = v;
  else if (a == "Condicion") {
    const unsigned char modo = Version::dameInstancia()->dameVersion();
    if (modo != Version::kVatro && modo != Version::kPelmar && modo != Version::kMurvaneRux) return;
    actualizarTexto(condiciones_, estadoCondiciones_, v, "Ninguno");
    sistemaCondiciones_ = spaceCondiciones_ = condiciones_;
  } else if (a == "Altura") actualizarReal(altura_, estadoAltura_, v, 0, 100, 3.0f);
  else if (a == "Repetidor") actualizarEntero(repetidor_, estadoRepetidor_, v, 1, 1000, 1);
  else if (a == "PlantaPesada") actualizarReal(plantaPesada_, estadoPlantaPesada_, v, 0, 10000, 0);
  else if (a == "X") actualizarReal(x_, estadoX_, v, -5000, 5000, 0);
  else if (a == "Y") actualizarReal(y_, estadoY_, v, -5000, 5000, 0);
  else if (a == "Z") actualizarReal(z_, estadoZ_, v, -5000, 5000, 0);
  else if (a == "Azimuth") actualizarReal(azimuth_, estadoAzimuth_, v, -360, 360, 0);
  else if (a == "Pilares") actualizarEntero(pilares_, estadoPilares_, v, 0, 1000, 0);
  else if (a == "Area") actualizarReal(area_, estadoArea_, v, 0, 500000, 0);
  else if (a == "Volumen") actualizarReal(volumen_, estadoVolumen_, v, 0, 500000, 0);
  else if (a == "Ritmo") {
    std::int32_t sinEstado = estadoRitmo_;
    actualizarReal(ritmoG_, sinEstado, v, 0, 1000, 10.0f);
  } else if (a == "Tasa") {
    std::int32_t sinEstado = estadoRitmo_;
    actualizarReal(tasaN_, sinEstado, v, 0, 1000, 2.0f);
  } else if (a == "Humedad") {
    std::int32_t sinEstado = estadoHumedad_;
    actualizarEntero(humedad_, sinEstado, v, 0, 100, 65);
  }
  // A refused entry stores the constructor's value.
  else if (a == "Potencia iluminación") actualizarReal(potencia_, estadoPotencia_, v, 0, 1000, 4.4f);
  else if (a == "VEEI Obj") actualizarReal(veeiObj_, estadoVeeiObj_, v, 0, 20, 7.0f);
  else if (a == "VEEI Ref") actualizarReal(veeiRef_, estadoVeeiRef_, v, 0, 20, 10.0f);
  else if (a == "Renovaciones") actualizarReal(renovaciones_, estadoRenovaciones_, v, 0, 100, 1.0f);
}

void Espacio::ponAtributoEntero(const std::string& a, int v) {
  if (a == "Contorno") contorno_ = v;
  else if (a == "Multiplicado") multiplicado_ = v;
  else if (a == "Clase higrometría") actualizarEntero(clase_, estadoClase_, std::to_string(v), 3, 5, 3);
}

void Espacio::ponAtributoLogico(const std::string& a, bool v) {
  if (a == "Clase higrometría") {
    opcionClase_ = v;
    estadoClase_ = ESTADO_ENTRADO;
    estadoRitmo_ = estadoHumedad_ = ESTADO_DEFECTO;
  } else if (a == "Ritmo") {
    opcionRitmo_ = v;
    estadoRitmo_ = ESTADO_ENTRADO;
    estadoClase_ = estadoHumedad_ = ESTADO_DEFECTO;
  } else if (a == "Humedad") {
    opcionHumedad_ = v;
    estadoHumedad_ = ESTADO_ENTRADO;
    estadoClase_ = estadoRitmo_ = ESTADO_DEFECTO;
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

void Espacio::quitarHijo(ObjetoBase* hijo) {
  if (!hijo) return;
  std::string poligono;
  hijo->dameAtributoTexto("Poligono", poligono);
  if (!sinNombre(poligono)) {
    Edificio* edificio = Edificio::existente();
    const int usos = edificio ? edificio->contarUsosPoligono(poligono) : contarUsosPoligono(poligono);
    if (usos <= 1) {
      bdPoligonos* lista = bdPoligonos::dameInstancia();
      if (Poligono* p = buscarPoligono(poligono)) {
        lista->quitarHijo(p);
        delete p;
        if (enlacePoligono_ == p) enlacePoligono_ = nullptr;
      }
    }
  }
  Contenedor::quitarHijo(hijo);
  delete hijo;
}

void Espacio::quitarDe3D() {
  notificaciones::eliminado(*this, codigoUnico);
  borrarVertices3D();
  pendienteEscena_ = true;
}

void Espacio::borrarVertices3D() {
  plataforma::escena3D().eliminarMarcadores(codigoUnico);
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
  plataforma::escena3D().anadirMarcadores(codigoUnico, mostrados, radio);
  marcadores_ = true;
}

void Espacio::mostrarVerticesSuelo() {
  if (marcadores_) plataforma::escena3D().anadirMarcadores(codigoUnico, marcadoresSuelo_, radioMarcadores_);
}

void Espacio::mostrarVerticesTecho() {
  if (marcadores_) plataforma::escena3D().anadirMarcadores(codigoUnico, marcadoresTecho_, radioMarcadores_);
}

void Espacio::seleccionar3D() { plataforma::escena3D().marcarPoligono(codigoUnico); }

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
  int usos = poligono_ == p ? 1 : 0;
  for (ObjetoBase* muro : hijos) {
    std::string propio;
    muro->dameAtributoTexto("Poligono", propio);
    if (propio == p) ++usos;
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
  quitarHijo(muro);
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
