#include "platform/Escena3D.h"

namespace plataforma {

namespace {

class EscenaVacia : public Escena3D {
 public:
  void anadirPoligono(int, int, const std::vector<PuntoEscena>&, const EtiquetasEscena&) override {}
  void actualizarPoligono(int, int, const std::vector<PuntoEscena>&,
                          const EtiquetasEscena&) override {}
  void renombrarPoligono(int, const EtiquetasEscena&) override {}
  void eliminarPoligono(int) override {}
  void marcarPoligono(int) override {}
  void anadirMarcadores(int, const std::vector<PuntoEscena>&, float) override {}
  void eliminarMarcadores(int) override {}
};

EscenaVacia vacia;
Escena3D* instalada = &vacia;

std::string linea(const char* que, int codigo, int tipo, std::size_t n) {
  return std::string(que) + " " + std::to_string(codigo) + " " + std::to_string(tipo) + " " +
         std::to_string(n);
}

}  // namespace

Escena3D& escena3D() { return *instalada; }

Escena3D* instalarEscena3D(Escena3D* e) {
  Escena3D* antes = instalada == &vacia ? nullptr : instalada;
  instalada = e ? e : &vacia;
  return antes;
}

Escena3DGrabada::Escena3DGrabada() : anterior_(instalarEscena3D(this)) {}

Escena3DGrabada::~Escena3DGrabada() { instalarEscena3D(anterior_); }

void Escena3DGrabada::anadirPoligono(int codigo, int tipo, const std::vector<PuntoEscena>& puntos,
                                     const EtiquetasEscena& etiquetas) {
  operaciones_.push_back(linea("anadir", codigo, tipo, puntos.size()));
  poligonos_[codigo] = {tipo, puntos, etiquetas};
}

void Escena3DGrabada::actualizarPoligono(int codigo, int tipo,
                                         const std::vector<PuntoEscena>& puntos,
                                         const EtiquetasEscena& etiquetas) {
  operaciones_.push_back(linea("actualizar", codigo, tipo, puntos.size()));
  poligonos_[codigo] = {tipo, puntos, etiquetas};
}

void Escena3DGrabada::renombrarPoligono(int codigo, const EtiquetasEscena& etiquetas) {
  operaciones_.push_back("renombrar " + std::to_string(codigo) + " " + etiquetas.elemento);
  auto it = poligonos_.find(codigo);
  if (it != poligonos_.end()) it->second.etiquetas = etiquetas;
}

void Escena3DGrabada::eliminarPoligono(int codigo) {
  operaciones_.push_back("eliminar " + std::to_string(codigo));
  poligonos_.erase(codigo);
  if (marcado_ == codigo) marcado_ = 0;
}

void Escena3DGrabada::cambiarDatos(int codigo) { operaciones_.push_back("datos " + std::to_string(codigo)); }

void Escena3DGrabada::marcarPoligono(int codigo) {
  operaciones_.push_back("marcar " + std::to_string(codigo));
  marcado_ = codigo;
}

void Escena3DGrabada::seleccionarPoligono(int codigo) {
  operaciones_.push_back("seleccionar " + std::to_string(codigo));
  marcado_ = codigo;
}

void Escena3DGrabada::anadirMarcadores(int codigo, const std::vector<PuntoEscena>& puntos, float radio) {
  radios_[codigo] = radio;
  operaciones_.push_back("marcadores " + std::to_string(codigo) + " " +
                         std::to_string(puntos.size()));
  marcadores_[codigo] = puntos;
}

void Escena3DGrabada::eliminarMarcadores(int codigo) {
  operaciones_.push_back("sin marcadores " + std::to_string(codigo));
  marcadores_.erase(codigo);
  radios_.erase(codigo);
}

void Escena3DGrabada::anadirTrazo(int codigo, const std::vector<PuntoEscena>& puntos,
                                  float radioTubo, float radioEsfera, const ColorEscena& color) {
  operaciones_.push_back("trazo " + std::to_string(codigo) + " " + std::to_string(puntos.size()));
  trazos_[codigo] = {puntos, radioTubo, radioEsfera, color, true};
}

void Escena3DGrabada::eliminarTrazo(int codigo) {
  operaciones_.push_back("sin trazo " + std::to_string(codigo));
  trazos_.erase(codigo);
}

void Escena3DGrabada::ocultarTrazo(int codigo) {
  operaciones_.push_back("ocultar " + std::to_string(codigo));
  auto it = trazos_.find(codigo);
  if (it != trazos_.end()) it->second.visible = false;
}

void Escena3DGrabada::mostrarTrazo(int codigo) {
  operaciones_.push_back("mostrar " + std::to_string(codigo));
  auto it = trazos_.find(codigo);
  if (it != trazos_.end()) it->second.visible = true;
}

void Escena3DGrabada::anadirEsferas(int codigo, const std::vector<PuntoEscena>& centros,
                                    float radio, const ColorEscena& color) {
  operaciones_.push_back("esferas " + std::to_string(codigo) + " " + std::to_string(centros.size()));
  esferas_[codigo] = {centros, radio, color};
}

void Escena3DGrabada::eliminarEsferas(int codigo) {
  operaciones_.push_back("sin esferas " + std::to_string(codigo));
  esferas_.erase(codigo);
}

} // namespace plataforma
