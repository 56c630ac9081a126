#include "editors/vista3d/ReconstruccionEscena.h"

#include <optional>
#include <vector>

#include "core/Directorios.h"
#include "core/Version.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"

namespace {

using editor3d::porNombre;

// The creation tools the rebuilds raise: button, whether it follows the
// variant's enabling (else it ends disabled), the switch it clears.
struct BotonHerramienta {
  Control& boton;
  bool sigueVariante;
  std::optional<Interruptor> modo;
};
std::vector<BotonHerramienta> herramientas(BotonesHerramientas& b) {
  return {
      {b.btnCrearPlanta, true, Interruptor::Planta},
      {b.btnCrearEspacio, true, Interruptor::Espacio},
      {b.btnCrearMuros, true, std::nullopt},
      {b.btnCrearVentana, true, Interruptor::Ventana},
      {b.btnCrearCubiertas, true, Interruptor::Cubierta},
      {b.btnForjados, true, Interruptor::Forjado},
      {b.btnForjadosA, true, std::nullopt},
      {b.btnLinea, true, Interruptor::Linea},
      {b.btnLineaCumbre, true, Interruptor::LineaCumbre},
      {b.btnUnirEspacios, true, std::nullopt},
      {b.btnBorrar, false, Interruptor::BorrarVertices},
      {b.btnPoliLinea, false, Interruptor::PoliLinea},
      {b.btnInsertarVertice, false, Interruptor::InsertarVertice},
  };
}

}  // namespace

void ReconstruccionEscena::redibujar(bool conLineas) {
  Vedificio* escena = editor_.edificio3D();
  editor_.cursor(CursorVista::Normal);
  if (escena) escena->quitarParticiones();
  for (const BotonHerramienta& h : herramientas(editor_.botones())) {
    Control& b = h.boton;
    b.abajo = false;
    b.habilitado = h.sigueVariante && conLineas;
    if (h.modo) editor_.ponModo(*h.modo, false);
  }
  porNombre<Linea>(*bdLineas::dameInstancia(), [conLineas](Linea& l) {
    if (conLineas) l.construirActor();
    else l.eliminarDeVista();
  });
  editor_.cambiado();
  if (Version::dameInstancia()->dameVersion() == Version::kTemudaro) return;
  // The building of the moment: one made again by a project reset is the
  // one drawn.
  porNombre<Planta>(*Edificio::dameInstancia(), [](Planta& planta) {
    planta.calcularGeometria();
    // A child the floor lists that is no space is left out; the rest of the
    // building is still drawn.
    porNombre<Espacio>(planta, [](Espacio& espacio) {
      espacio.calcularGeometria();
      porNombre<Muro>(espacio, [](Muro& muro) {
        const int tipo = muro.dameTipo();
        if (tipo == 8) {
          muro.calcularPoligonoPropio();
          muro.calcularDimensiones();
        }
        if (tipo == 3 || tipo == 5 || tipo == 6 || tipo == 8) muro.calcularGeometria();
        if (tipo == 3 || tipo == 8) porNombre<Ventana>(muro, [](Ventana& v) { v.calcularGeometria(); });
      });
    });
  });
  if (escena) escena->crearEjes();
}

void ReconstruccionEscena::recalcularPlantaActual() {
  if (Planta* planta = editor_.plantaActualModelo()) {
    planta->calcularGeometria();
    for (int i = 0; i < planta->dameNumeroHijos(); ++i) {
      auto* espacio = dynamic_cast<Espacio*>(planta->dameHijo(i));
      if (!espacio) continue;
      espacio->calcularGeometria();
      for (int j = 0; j < espacio->dameNumeroHijos(); ++j) {
        auto* muro = dynamic_cast<Muro*>(espacio->dameHijo(j));
        if (!muro) continue;
        muro->calcularGeometria();
        for (int k = 0; k < muro->dameNumeroHijos(); ++k)
          if (auto* v = dynamic_cast<Ventana*>(muro->dameHijo(k))) v->calcularGeometria();
      }
    }
  }
  if (Vedificio* escena = editor_.edificio3D()) escena->renderizar();
}

void ReconstruccionEscena::PuentesTrmicos1Click() {
  if (particionesCargadas_) return;
  particionesCargadas_ = true;
  if (Vedificio* escena = editor_.edificio3D())
    escena->cargarParticiones(Directorios::dameInstancia()->dameRutaTemporal("Particio.dat"));
}
