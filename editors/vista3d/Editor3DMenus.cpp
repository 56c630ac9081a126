// The 3D editor's element menus: the head entries of what lies under a
// pixel or of a record the tree shows, the menu of a double click, and the
// dispatch of an entry to its command (the view's own, the element
// commands of OrdenesElementos, or those the drawing tools supplied); the
// floor list's keys.
#include <algorithm>

#include "core/Cambios.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "editors/vista3d/SolEditor3D.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"

using editor3d::hijosPropios;

void Editor3D::marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

// --- The element menus ----------------------------------------------------------------------

std::vector<EntradaMenu> Editor3D::menuElementos(int x, int y) {
  std::vector<EntradaMenu> menu;
  if (!edificio3D_ || !seleccion3D_) return menu;
  const std::vector<int> codigos = seleccion3D_->elementosEn(x, y);
  auto bajo = [&](int codigo) { return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end(); };
  for (const auto& r : edificio3D_->registros())
    if (bajo(r->identificador)) menu.push_back(entradaElemento(*r, *edificio3D_, OrigenMenu::Vista));
  for (Linea* l : hijosPropios<Linea>(*bdLineas::dameInstancia()))
    if (bajo(l->dameCodigoUnico())) menu.push_back(entradaLinea(l->dameNombre(), l->dameCodigoUnico(), false));
  for (PoliLinea* l : hijosPropios<PoliLinea>(*bdPoliLineas::dameInstancia()))
    if (bajo(l->dameCodigoUnico())) menu.push_back(entradaLinea(l->dameNombre(), l->dameCodigoUnico(), true));
  return menu;
}

std::optional<EntradaMenu> Editor3D::menuArbol(int codigo) const {
  const poligono* r = edificio3D_ ? edificio3D_->buscarPoligono(codigo) : nullptr;
  if (!r) return std::nullopt;
  return entradaElemento(*r, *edificio3D_, OrigenMenu::Arbol);
}

void Editor3D::VentanaVisualizacionDblClick(int x, int y) {
  if (control("btnHacha").abajo || modo(Interruptor::LineaCumbre) || modo(Interruptor::Linea) ||
      modo(Interruptor::Planta) || modo(Interruptor::Espacio))
    return;
  reiniciarInteractor();
  if (seleccion_) {
    if (!edificio3D_ || edificio3D_->numPoligonos() == 0) return;
    const std::vector<EntradaMenu> menu = menuElementos(x, y);
    reiniciarInteractor();
    if (menu.empty()) {
      marcarPoligono(-1);
      huecosYLineas_->restaurarColoresLineas();
      if (entorno_.mostrarMenu) entorno_.mostrarMenu("PopupPlantaSeleccionada");
    } else if (const EntradaMenu* elegida = entorno_.elegirEntrada ? entorno_.elegirEntrada(menu) : nullptr) {
      ejecutar(*elegida);
    }
    trasDobleClick_ = true;
  }
  sol_->pulsarDerecho(x, y);
  reiniciarInteractor();
  cursor(CursorVista::Normal);
}

void Editor3D::ponOrden(OrdenMenu orden, std::function<void(int)> accion) { ordenes_[orden] = std::move(accion); }

bool Editor3D::tieneOrden(OrdenMenu orden) const {
  auto it = ordenes_.find(orden);
  return it != ordenes_.end() && it->second;
}

void Editor3D::ejecutar(const EntradaMenu& entrada) {
  const int c = entrada.codigo;
  using O = OrdenMenu;
  using TipoMuro = OrdenesElementos::TipoMuro;
  switch (entrada.orden) {
    case O::Ninguna: return;
    case O::MarcarElemento: MarcarElemento(c); break;
    case O::EditarElemento: ordenesElementos_->EditarElemento(c); break;
    case O::EliminarElemento: ordenesElementos_->EliminarElemento(c); break;
    case O::EliminarMuros: ordenesElementos_->EliminarMuros(c); break;
    case O::NoVisible: NoVisible1Click(c); break;
    case O::MostrarPlanta: MostrarFloor1Click(c); break;
    case O::OcultarPlanta: OcultarFloor1Click(c); break;
    case O::MostrarEspacio: MostrarSpace1Click(c); break;
    case O::OcultarEspacio: OcultarSpaceClick(c); break;
    case O::MostrarNormal: MostrarNormal(c); break;
    case O::EspacioMultiplicado: ordenesElementos_->EspacioMultiplicado(c); break;
    case O::Acondicionado: ordenesElementos_->Acondicionado(c); break;
    case O::NoAcondicionado: ordenesElementos_->NoAcondicionado(c); break;
    case O::NoHabitable: ordenesElementos_->NoHabitable(c); break;
    case O::ListarCondiciones: ordenesElementos_->ListarCondiciones(c, entrada.texto); break;
    case O::CambiarAMuroExt: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Exterior); break;
    case O::CambiarAMuroInt: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Interior); break;
    case O::CambiarAMuroTrombe: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Trombe); break;
    case O::CambiarAMuroCub: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Cubierta); break;
    case O::CambiarAMuroTer: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Terreno); break;
    case O::CambiarAMuroMed: ordenesElementos_->cambiarTipoMuro(c, TipoMuro::Medianera); break;
    default:
      if (auto it = ordenes_.find(entrada.orden); it != ordenes_.end() && it->second) it->second(c);
      break;
  }
  cambiado();
}

// --- Floor commands ---------------------------------------------------------------------------

void Editor3D::cbListaPlantasKeyDown(int tecla) {
  constexpr int kSuprimir = 46;
  if (tecla == kSuprimir && !modo(Interruptor::Planta) && !modo(Interruptor::Espacio) &&
      !modo(Interruptor::Linea) && !modo(Interruptor::Cubierta)) {
    ordenesElementos_->eliminarPlantaActual();
    return;
  }
  if (std::find(listaPlantas_.begin(), listaPlantas_.end(), nombrePlantaActual_) != listaPlantas_.end())
    textoListaPlantas_ = nombrePlantaActual_;
  cambiado();
}

void Editor3D::marcarExclusivo(Control& marcada, Control& desmarcada) {
  marcada.abajo = true;
  desmarcada.abajo = false;
  cambiado();
}
