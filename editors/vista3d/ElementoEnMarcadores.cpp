#include "editors/vista3d/ElementoEnMarcadores.h"

#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "model/building/Planta.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"

namespace {

// A marker is hit when the picked point lies within its sphere, widened a
// little for the depth buffer's rounding on its surface.
constexpr double kHolgura = 1.1;

double distancia(const plataforma::PuntoEscena& a, const plataforma::PuntoEscena& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

}  // namespace

std::vector<ElementoEnMarcadores::MarcadorTocado> ElementoEnMarcadores::marcadoresEn(
    const plataforma::PuntoEscena& p, bool conEsferas) const {
  std::vector<MarcadorTocado> tocados;
  const float radio = Defectos::dameInstancia()->Radio;
  for (Linea* l : editor3d::hijosDe<Linea>(bdLineas::dameInstancia())) {
    if (l->tipoLinea != 1 || (conEsferas && !l->tieneEsferas())) continue;
    for (const PuntoLinea& e : {l->inicio, l->fin})
      if (const plataforma::PuntoEscena c{e.x, e.y, e.z}; distancia(c, p) <= kHolgura * radio)
        tocados.push_back({c, {}, -1});
  }
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return tocados;
  const float h = planta->dameAlturaEspacios();
  for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) {
    const std::vector<Point3>& suelo = e->dameCoordenadas()->damePuntos();
    const int n = static_cast<int>(suelo.size());
    for (int k = 0; k < 2 * n; ++k) {
      const Point3& v = suelo[static_cast<std::size_t>(k % n)];
      const plataforma::PuntoEscena c{v.x, v.y, k < n ? v.z : v.z + h};
      if (distancia(c, p) <= kHolgura * 1.02 * radio) tocados.push_back({c, e->dameNombre(), k % n});
    }
  }
  return tocados;
}

void ElementoEnMarcadores::colorearMarcadores(const std::vector<MarcadorTocado>& tocados,
                                              const plataforma::ColorEscena& espacios,
                                              const plataforma::ColorEscena& lineas) {
  if (!editor_.edificio3D()) return;
  auto segun = [&tocados](plataforma::ColorEscena otro) {
    return [&tocados, otro](const plataforma::PuntoEscena& c) {
      for (const MarcadorTocado& t : tocados)
        if (distancia(t.centro, c) < 1e-3) return plataforma::ColorEscena{0, 1, 0};
      return otro;
    };
  };
  for (Linea* l : editor3d::hijosDe<Linea>(bdLineas::dameInstancia()))
    if (l->tipoLinea == 1) editor_.edificio3D()->colorearEsferas(l->dameCodigoUnico(), segun(lineas));
  for (Espacio* e : editor3d::hijosDe<Espacio>(editor_.plantaActualModelo()))
    editor_.edificio3D()->colorearEsferas(e->dameCodigoUnico(), segun(espacios));
}

void ElementoEnMarcadores::colorearContornoCandidato(int codigo, bool resaltado) {
  const Vedificio::Marcadores* m = editor_.edificio3D() ? editor_.edificio3D()->marcadores(codigo) : nullptr;
  if (!m || !m->verde) return;
  if (resaltado)
    m->verde->GetProperty()->SetColor(0, 0, 1);
  else
    m->verde->GetProperty()->SetColor(0, 0.6, 0);
}

void ElementoEnMarcadores::resaltarEspacioCandidato(const std::string& espacio,
                                                    const std::vector<std::string>& candidatos) {
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  for (const std::string& nombre : candidatos)
    if (auto* e = dynamic_cast<Espacio*>(planta->buscarPorNombre(nombre)))
      colorearContornoCandidato(e->dameCodigoUnico(), false);
  auto* elegido = dynamic_cast<Espacio*>(planta->buscarPorNombre(espacio));
  actorTemporal_ = elegido ? elegido->dameCodigoUnico() : 0;
  if (elegido) colorearContornoCandidato(actorTemporal_, true);
  if (editor_.edificio3D()) editor_.edificio3D()->renderizar();
}

void ElementoEnMarcadores::asignarEspacio(const std::string& espacio) {
  nombreEspacioAsignado = espacio;
  espacioAsignado = true;
  if (actorTemporal_) colorearContornoCandidato(actorTemporal_, false);
  actorTemporal_ = 0;
}

void ElementoEnMarcadores::elegirPropietario(const std::vector<std::string>& opciones) {
  const std::string elegido = editor_.elegirEspacio(opciones);
  if (!elegido.empty()) {
    asignarEspacio(elegido);
    return;
  }
  // The menu closed without a choice: the space shown goes back to green.
  if (actorTemporal_) colorearContornoCandidato(actorTemporal_, false);
  actorTemporal_ = 0;
  if (editor_.edificio3D()) editor_.edificio3D()->renderizar();
}
