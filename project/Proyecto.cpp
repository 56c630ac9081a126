#include "project/Proyecto.h"

#include <filesystem>

#include "core/Notificaciones.h"
#include "core/ObjetosProyecto.h"
#include "core/RegistroProyecto.h"
#include "core/Util.h"
#include "library/bdLibreria.h"
#include "model/building/Edificio.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/envelope/PuentesTermicos.h"
#include "model/project/Descripcion.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"
#include "project/RegistroConservado.h"

namespace {

Proyecto* actual_ = nullptr;
RegistroProyecto* planoInstalado = nullptr;

// The project current while the object lives, the one before it again
// afterwards: what its objects' destructors ask for is its own.
class ComoActual {
 public:
  explicit ComoActual(Proyecto& proyecto) : antes_(&Proyecto::actual()) { proyecto.hacerActual(); }
  ~ComoActual() { antes_->hacerActual(); }

 private:
  Proyecto* antes_;
};

}  // namespace

Proyecto::Proyecto() : propios_(std::make_unique<ObjetosProyecto>()), objetos_(propios_.get()) {}

Proyecto::Proyecto(ObjetosProyecto& objetos) : objetos_(&objetos) {}

Proyecto::~Proyecto() {
  const bool eraActual = esActual();
  {
    ComoActual actual(*this);
    vaciar();
  }
  if (eraActual) {
    actual_ = nullptr;
    ObjetosProyecto::ponActual(nullptr);
  }
}

Proyecto& Proyecto::actual() {
  if (actual_) return *actual_;
  // Never deleted, like the process's own set it holds.
  static Proyecto* propio = new Proyecto(ObjetosProyecto::propio());
  return *propio;
}

void Proyecto::hacerActual() {
  actual_ = this;
  ObjetosProyecto::ponActual(objetos_);
}

void Proyecto::vaciar() {
  if (planoInstalado) planoInstalado->reiniciar();
  // What shows itself in the scene leaves it, and the outlines the
  // building's elements used go with them.
  if (Edificio* edificio = Edificio::existente()) edificio->borrarGeometria();
  if (bdSombras* sombras = objetos_->existente<bdSombras>()) sombras->destruirInstancia();
  bdBuildingShades::liberar();
  if (bdLineas* lineas = objetos_->existente<bdLineas>()) lineas->destruirInstancia();
  bdPoliLineas::destruirInstancia();
  objetos_->vaciar();
  grupos_.vaciar();
  espacioTrabajo_.reset();
  for (std::string* t : {&ruta_, &nombre_, &objeto_, &referencia_, &resultadoP_, &resultadoM_}) t->clear();
}

void Proyecto::olvidarFichero() {
  for (std::string* t : {&nombre_, &objeto_, &referencia_, &resultadoP_, &resultadoM_}) t->clear();
  ruta_ = "Defecto";
  if (esActual()) notificaciones::proyectoRenombrado(nombre_);
}

void Proyecto::nombrar(const std::string& ruta) {
  ruta_ = ruta;
  nombre_ = Util::dameNombreBase(ruta);
  objeto_ = nombre_ + "O";
  referencia_ = nombre_ + "R";
  resultadoP_ = nombre_ + "P";
  resultadoM_ = nombre_ + "M";
  if (esActual()) notificaciones::proyectoRenombrado(nombre_);
}

namespace {

bool sinFichero(const std::string& ruta) { return ruta.empty() || ruta == "Defecto"; }

}  // namespace

std::string Proyecto::carpeta() const {
  if (sinFichero(ruta_)) return {};
  const std::size_t barra = ruta_.find_last_of("/\\");
  std::filesystem::path carpeta = barra == std::string::npos ? std::filesystem::path(".") : std::filesystem::path(ruta_.substr(0, barra + 1));
  std::error_code e;
  const std::filesystem::path entera = std::filesystem::absolute(carpeta, e);
  std::string texto = (e ? carpeta : entera).lexically_normal().string();
  if (texto.empty() || (texto.back() != '/' && texto.back() != '\\')) texto += '/';
  return texto;
}

std::string Proyecto::fichero() const {
  if (sinFichero(ruta_)) return {};
  const std::size_t barra = ruta_.find_last_of("/\\");
  return barra == std::string::npos ? ruta_ : ruta_.substr(barra + 1);
}

void Proyecto::reiniciar() {
  const bool abierto = esActual();
  if (abierto) notificaciones::proyectoVaciando();
  {
    ComoActual actual(*this);
    vaciar();
    if (bdCondicionOperacion* estandar = bdCondicionOperacion::existente(bdLibreria::kEstandar))
      estandar->vaciarUsadas();
  }
  if (abierto) notificaciones::proyectoVaciado();
}

void Proyecto::anunciarAbierto() {
  if (esActual()) notificaciones::proyectoAbierto();
}

Descripcion& Proyecto::descripcion() {
  return *objetos_->obtener<Descripcion>([] { return new Descripcion("Defecto"); });
}

PuentesTermicos& Proyecto::puentes() {
  return *objetos_->obtener<PuentesTermicos>([] { return new PuentesTermicos("Puentes"); });
}

RegistroProyecto* Proyecto::instalarEspacioTrabajo(RegistroProyecto* plano) {
  RegistroProyecto* antes = planoInstalado;
  planoInstalado = plano;
  return antes;
}

RegistroProyecto* Proyecto::espacioTrabajoInstalado() { return planoInstalado; }

void Proyecto::ponEspacioTrabajo(std::unique_ptr<RegistroConservado> registro) {
  espacioTrabajo_ = std::move(registro);
}
