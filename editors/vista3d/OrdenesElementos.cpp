#include "editors/vista3d/OrdenesElementos.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include <vtkRenderer.h>

#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Espacios.h"
#include "editing/Muros.h"
#include "editing/Plantas.h"
#include "editing/Sombras.h"
#include "editors/DialogosEditor.h"
#include "editors/EdicionElementos.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/HerramientaEditor3D.h"
#include "editors/vista3d/ElementoEnMarcadores.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace {

using plataforma::Botones;
using plataforma::Icono;
using plataforma::Respuesta;
using editor3d::hijosPropios;

Poligono* poligonoLlamado(const std::string& nombre) {
  return dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre(nombre));
}

}  // namespace

// --- The element's dialog ----------------------------------------------------------------------

void OrdenesElementos::EditarElemento(int codigo) {
  Vedificio* escena = editor_.edificio3D();
  EdicionElementos* edicion = editor_.edicion();
  if (!escena || !edicion) return;
  const poligono* registro = escena->buscarPoligono(codigo);
  ObjetoBase* objeto = registro ? buscarElemento(codigo) : nullptr;
  if (!objeto) return;
  using D = EdicionElementos::Dialogo;
  switch (registro->tipo) {
    case 1: {
      edicion->editar(D::Planta, *objeto);
      escena->renderizar();
      if (Planta* p = editor_.plantaActualModelo()) editor_.ponCotaActual(p->dameZ());
      break;
    }
    case 2:
      edicion->editar(D::Espacio, *objeto);
      break;
    case 3: edicion->editar(D::ParedExterior, *objeto); break;
    case 6: edicion->editar(D::ParedContactoTerreno, *objeto); break;
    case 5: edicion->editar(D::ParedInterior, *objeto); break;
    case 41: edicion->editar(D::ParedTrombe, *objeto); break;
    case 7:
    case 39: edicion->editar(D::Sombra, *objeto); break;
    case 64:
      // A building shade given by its vertices alone stays a polygon: it has
      // no rectangle to edit.
      if (auto* s = dynamic_cast<BuildingShade*>(objeto); s && s->esPoligonal())
        plataforma::mostrarMensaje(kNoEditable, "Información", Icono::Informacion);
      else
        edicion->editar(D::Sombra, *objeto);
      break;
    case 8:
    case 40: edicion->editar(D::Cubierta, *objeto); break;
    case 4: {
      ObjetoBase* muro = objeto->damePadre();
      if (muro && muro->dameTipo() == 5) break;
      edicion->editar(D::Ventana, *objeto);
      break;
    }
    default: break;
  }
}

// --- Deletion ----------------------------------------------------------------------------------

void OrdenesElementos::EliminarElemento(int codigo) {
  Vedificio* escena = editor_.edificio3D();
  const poligono* registro = escena ? escena->buscarPoligono(codigo) : nullptr;
  ObjetoBase* objeto = registro ? buscarElemento(codigo) : nullptr;
  if (!objeto) return;
  const int tipo = registro->tipo;
  if (plataforma::preguntar("¿Está seguro de que desea eliminar el elemento " + objeto->dameNombre() + "?",
                            "Confirmación", Botones::SiNo) != Respuesta::Si)
    return;
  bool eliminado = true;
  switch (tipo) {
    case 1:
      if (auto* p = dynamic_cast<Planta*>(objeto); p && !eliminarPlanta(*p)) return;
      break;
    case 2:
      if (auto* e = dynamic_cast<Espacio*>(objeto)) eliminarEspacio(*e);
      break;
    case 3:
    case 5:
    case 6:
    case 41:
    case 8:
    case 40:
      if (auto* m = dynamic_cast<Muro*>(objeto)) eliminarMuro(*m);
      break;
    case 7:
    case 39:
    case 64:
      if (ordenes::eliminarSombra(*objeto)) break;
      [[fallthrough]];
    case 4:
      // A window from its wall.
      if (auto* padre = dynamic_cast<Contenedor*>(objeto->damePadre())) {
        objeto->quitarDe3D();
        padre->eliminarHijo(objeto);
      }
      break;
    default: eliminado = false; break;
  }
  if (eliminado) editor_.marcarCambios();
  if (Vedificio* escena = editor_.edificio3D()) escena->renderizar();
  editor_.cambiado();
}

bool OrdenesElementos::eliminarPlanta(Planta& planta) {
  editor_.procesarEventos();
  if (!ordenes::mostrar(ordenes::eliminarPlanta(planta))) return false;
  // The list's first floor is current by name; its outline is the one
  // worked on (none is left of the deleted floor).
  editor_.ponerListaPlantas();
  const std::vector<std::string>& lista = editor_.listaPlantas();
  editor_.ponTextoListaPlantas(lista.empty() ? std::string() : lista.front());
  const std::string actual = editor_.textoListaPlantas();
  editor_.ponPlantaActual(actual);
  editor_.ponNombreEspacioActual("");
  Planta* nueva = actual.empty() ? nullptr : dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(actual));
  editor_.ponPoligonoActual(nueva ? poligonoLlamado(nueva->dameNombrePoligono()) : nullptr);
  editor_.enCurso().numPuntos = 0;
  return true;
}

void OrdenesElementos::eliminarEspacio(Espacio& espacio) {
  auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
  if (!planta) return;
  if (espacio.dameNombre() == editor_.nombreEspacioActual()) editor_.ponEspacioActual("", nullptr);
  ordenes::eliminarEspacio(espacio);
}

void OrdenesElementos::eliminarMuro(Muro& muro) {
  const int tipo = muro.dameTipo();
  // A roof also leaves the roof elements view.
  if (tipo == 8 || tipo == 40) editor_.quitarDeCubiertas(muro.dameCodigoUnico());
  if (auto* espacio = dynamic_cast<Espacio*>(muro.damePadre())) {
    espacio->quitarMuro(&muro);
  } else if (auto* padre = dynamic_cast<Contenedor*>(muro.damePadre())) {
    for (int i = 0; i < muro.dameNumeroHijos(); ++i) muro.dameHijo(i)->quitarDe3D();
    muro.quitarDe3D();
    padre->eliminarHijo(&muro);
  }
}

void OrdenesElementos::EliminarMuros(int codigo) {
  if (auto* planta = dynamic_cast<Planta*>(buscarElemento(codigo))) {
    planta->eliminarMuros();
    editor_.marcarCambios();
  }
  if (Vedificio* escena = editor_.edificio3D()) escena->renderizar();
  editor_.cambiado();
}

// --- Space types and conditions --------------------------------------------------------------

void OrdenesElementos::ponTipoEspacio(int codigo, const std::string& tipo) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  if (ordenes::mostrar(ordenes::ponTipoEspacio(*espacio, tipo, ordenes::CondicionDelTipo::Sigue)))
    editor_.marcarCambios();
}

void OrdenesElementos::Acondicionado(int codigo) { ponTipoEspacio(codigo, "Acondicionado"); }

void OrdenesElementos::NoAcondicionado(int codigo) { ponTipoEspacio(codigo, "No acondicionado"); }

void OrdenesElementos::NoHabitable(int codigo) { ponTipoEspacio(codigo, "No habitable"); }

void OrdenesElementos::ListarCondiciones(int codigo, const std::string& caption) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  std::string nombre = caption;
  if (const auto i = nombre.find('&'); i != std::string::npos) nombre.erase(i, 1);
  espacio->ponAtributoTexto("Condicion", nombre);
  editor_.marcarCambios();
}

void OrdenesElementos::EspacioMultiplicado(int codigo) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  if (espacio->dameNumeroHijos() > 0) {
    plataforma::mostrarMensaje("No se puede marcar como Multiplicato un espacio que tiene cerramientos definidos",
                               "Error", Icono::Error);
    return;
  }
  // Only the mark changes: the space keeps its type.
  int multiplicado = 0;
  espacio->dameAtributoEntero("Multiplicado", multiplicado);
  espacio->ponAtributoEntero("Multiplicado", multiplicado == 0 ? 1 : 0);
  editor_.marcarCambios();
}

// --- Wall kinds ----------------------------------------------------------------------------------

void OrdenesElementos::cambiarTipoMuro(int codigo, TipoMuro destino) {
  auto* viejo = dynamic_cast<Muro*>(buscarElemento(codigo));
  if (!viejo || !ordenes::mostrar(ordenes::cambiarTipoMuro(*viejo, destino))) return;
  editor_.marcarCambios();
  if (Vedificio* escena = editor_.edificio3D()) escena->renderizar();
  editor_.cambiado();
}

// --- Floor commands ---------------------------------------------------------------------------

void OrdenesElementos::eliminarPlantaActual() {
  editor_.enCurso().numPuntos = 0;
  const std::string nombre = editor_.nombrePlantaActual();
  if (nombre.empty()) {
    plataforma::mostrarMensaje("No hay planta seleccionada", "Error", Icono::Error);
    return;
  }
  if (plataforma::preguntar("¿Está seguro de que desea eliminar la planta " + nombre + "?", "Confirmación",
                            Botones::SiNo) != Respuesta::Si)
    return;
  auto* planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombre));
  if (!planta) {
    plataforma::mostrarMensaje("No se encuentra la Planta Actual", "Error", Icono::Error);
    editor_.ponPlantaActual("");
    editor_.cambiado();
    return;
  }
  if (!eliminarPlanta(*planta)) return;
  editor_.marcarCambios();
  if (Vedificio* escena = editor_.edificio3D()) {
    escena->renderer()->ResetCameraClippingRange();
    escena->renderizar();
  }
  editor_.cambiado();
}

void OrdenesElementos::btnUnirEspaciosClick() {
  editor_.botones().btnHacha.abajo = false;
  editor_.ponModo(Interruptor::Dividir, false);
  editor_.botones().btnUnirEspacios.abajo = false;
  if (editor_.botones().btnCrearPlanta.abajo) {
    plataforma::mostrarMensaje("Termine de crear la Planta antes de crear un nuevo Espacio", "Información",
                               Icono::Informacion);
  } else if (editor_.botones().btnCrearEspacio.abajo) {
    plataforma::mostrarMensaje("Termine de crear el Espacio antes de crear una nueva Planta", "Información",
                               Icono::Informacion);
  } else {
    dialogosEditor().unirEspacios(editor_.ventana());
  }
  editor_.cambiado();
}
