// The 3D editor's commands on whole elements: the element menus and what
// their entries do (deletion with everything that depends on it, the
// changes of a wall's kind, the space types and operating conditions), and
// the commands on floors (deleting the current floor, joining spaces).
#include <algorithm>
#include <cmath>

#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/Editor3D.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/envelope/Muro.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace {

using plataforma::Botones;
using plataforma::Icono;
using plataforma::Respuesta;

std::string texto(ObjetoBase* o, const char* atributo) {
  std::string v;
  if (o) o->dameAtributoTexto(atributo, v);
  return v;
}

std::vector<std::string> nombresHijos(Contenedor& c) {
  std::vector<std::string> n;
  c.dameNombresHijos(n);
  return n;
}

template <class T>
std::vector<T*> hijosDe(Contenedor& c) {
  std::vector<T*> h;
  for (const std::string& n : nombresHijos(c))
    if (auto* o = dynamic_cast<T*>(c.buscarPorNombre(n)); o && o->damePadre() == &c) h.push_back(o);
  return h;
}

Poligono* poligonoLlamado(const std::string& nombre) {
  return dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre(nombre));
}

// The plan extent of a space's placed outline.
struct Caja {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  bool cruza(const Caja& o) const {
    constexpr float kTolerancia = 1e-3f;
    return std::min(x1, o.x1) - std::max(x0, o.x0) > kTolerancia &&
           std::min(y1, o.y1) - std::max(y0, o.y0) > kTolerancia;
  }
};

Caja cajaDe(const Espacio& e) {
  Caja c;
  for (int i = 0; i < e.dameNumeroPuntos(); ++i) {
    float x, y, z;
    e.damePunto(i, x, y, z);
    c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
  }
  return c;
}

bool nombraVecino(Espacio& e, const std::string& vecino) {
  for (int i = 0; i < e.dameNumeroHijos(); ++i)
    if (ObjetoBase* h = e.dameHijo(i); h->dameTipo() == 5 && texto(h, "Vecino") == vecino) return true;
  return false;
}

// The unit normal of the wall's vertices by their order (Newell's method).
float normalZ(const Muro& m) {
  double nx = 0, ny = 0, nz = 0;
  const int n = m.dameNumeroPuntos();
  for (int i = 0; i < n; ++i) {
    float x0, y0, z0, x1, y1, z1;
    m.damePunto(i, x0, y0, z0);
    m.damePunto((i + 1) % n, x1, y1, z1);
    nx += (y0 - y1) * (z0 + z1);
    ny += (z0 - z1) * (x0 + x1);
    nz += (x0 - x1) * (y0 + y1);
  }
  const double l = std::sqrt(nx * nx + ny * ny + nz * nz);
  return l > 0 ? static_cast<float>(nz / l) : 0.0f;
}

// The refusal of a floor another floor stands on, or of a building whose
// floors cannot all be found: the message shown, or false.
bool plantaRechazada(const std::string& nombre) {
  Edificio* edificio = Edificio::dameInstancia();
  for (const std::string& n : nombresHijos(*edificio)) {
    auto* otra = dynamic_cast<Planta*>(edificio->buscarPorNombre(n));
    if (!otra) {
      plataforma::mostrarMensaje("No se ha encontrado una planta", "Error", Icono::Error);
      return true;
    }
    if (texto(otra, "PlantaAnterior") == nombre) {
      plataforma::mostrarMensaje(nombre + " es la planta anterior de " + n +
                                     ". Para eliminar esta planta debe eliminar antes " + n,
                                 "Error", Icono::Error);
      return true;
    }
  }
  return false;
}

}  // namespace

void Editor3D::marcarCambios() { Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true); }

// --- The element menus ----------------------------------------------------------------------

std::vector<EntradaMenu> Editor3D::menuElementos(int x, int y) {
  std::vector<EntradaMenu> menu;
  if (!edificio3D_ || !seleccion3D_) return menu;
  const std::vector<int> codigos = seleccion3D_->elementosEn(x, y);
  auto bajo = [&](int codigo) { return std::find(codigos.begin(), codigos.end(), codigo) != codigos.end(); };
  for (const auto& r : edificio3D_->registros())
    if (bajo(r->identificador)) menu.push_back(entradaElemento(*r, *edificio3D_, OrigenMenu::Vista));
  for (Linea* l : hijosDe<Linea>(*bdLineas::dameInstancia()))
    if (bajo(l->dameCodigoUnico())) menu.push_back(entradaLinea(l->dameNombre(), l->dameCodigoUnico(), false));
  for (PoliLinea* l : hijosDe<PoliLinea>(*bdPoliLineas::dameInstancia()))
    if (bajo(l->dameCodigoUnico())) menu.push_back(entradaLinea(l->dameNombre(), l->dameCodigoUnico(), true));
  return menu;
}

std::optional<EntradaMenu> Editor3D::menuArbol(int codigo) const {
  const poligono* r = edificio3D_ ? edificio3D_->buscarPoligono(codigo) : nullptr;
  if (!r) return std::nullopt;
  return entradaElemento(*r, *edificio3D_, OrigenMenu::Arbol);
}

void Editor3D::VentanaVisualizacionDblClick(int x, int y) {
  if (controles_["btnHacha"].abajo || modo(Interruptor::LineaCumbre) || modo(Interruptor::Linea) ||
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
  switch (entrada.orden) {
    case O::Ninguna: return;
    case O::MarcarElemento: MarcarElemento(c); break;
    case O::EditarElemento: EditarElemento(c); break;
    case O::EliminarElemento: EliminarElemento(c); break;
    case O::EliminarMuros: EliminarMuros(c); break;
    case O::NoVisible: NoVisible1Click(c); break;
    case O::MostrarPlanta: MostrarFloor1Click(c); break;
    case O::OcultarPlanta: OcultarFloor1Click(c); break;
    case O::MostrarEspacio: MostrarSpace1Click(c); break;
    case O::OcultarEspacio: OcultarSpaceClick(c); break;
    case O::MostrarNormal: MostrarNormal(c); break;
    case O::EspacioMultiplicado: EspacioMultiplicado(c); break;
    case O::Acondicionado: Acondicionado(c); break;
    case O::NoAcondicionado: NoAcondicionado(c); break;
    case O::NoHabitable: NoHabitable(c); break;
    case O::ListarCondiciones: ListarCondiciones(c, entrada.texto); break;
    case O::CambiarAMuroExt: cambiarTipoMuro(c, TipoMuro::Exterior); break;
    case O::CambiarAMuroInt: cambiarTipoMuro(c, TipoMuro::Interior); break;
    case O::CambiarAMuroTrombe: cambiarTipoMuro(c, TipoMuro::Trombe); break;
    case O::CambiarAMuroCub: cambiarTipoMuro(c, TipoMuro::Cubierta); break;
    case O::CambiarAMuroTer: cambiarTipoMuro(c, TipoMuro::Terreno); break;
    case O::CambiarAMuroMed: cambiarTipoMuro(c, TipoMuro::Medianera); break;
    default:
      if (auto it = ordenes_.find(entrada.orden); it != ordenes_.end() && it->second) it->second(c);
      break;
  }
  cambiado();
}

// --- Deletion ----------------------------------------------------------------------------------

void Editor3D::EliminarElemento(int codigo) {
  const poligono* registro = edificio3D_ ? edificio3D_->buscarPoligono(codigo) : nullptr;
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
    case 4:
    case 7:
    case 39:
    case 64:
      // A window from its wall, a shade from its list.
      if (auto* padre = dynamic_cast<Contenedor*>(objeto->damePadre())) {
        objeto->quitarDe3D();
        padre->eliminarHijo(objeto);
      }
      break;
    default: eliminado = false; break;
  }
  if (eliminado) marcarCambios();
  if (edificio3D_) edificio3D_->renderizar();
  cambiado();
}

bool Editor3D::eliminarPlanta(Planta& planta) {
  const std::string nombre = planta.dameNombre();
  if (plantaRechazada(nombre)) return false;
  for (Espacio* e : hijosDe<Espacio>(planta)) {
    if (e->dameNombre() == nombreEspacioActual_) nombreEspacioActual_.clear();
    if (entorno_.procesarEventos) entorno_.procesarEventos();
    planta.eliminarEspacio(e);
  }
  Edificio* edificio = Edificio::dameInstancia();
  const std::string poligono = planta.dameNombrePoligono();
  if (edificio->contarUsosPoligono(poligono) < 2)
    if (Poligono* p = poligonoLlamado(poligono)) bdPoligonos::dameInstancia()->eliminarHijo(p);
  planta.quitarDe3D();
  bdLineas* lineas = bdLineas::dameInstancia();
  for (Linea* l : hijosDe<Linea>(*lineas))
    if (l->nombrePlanta == nombre) {
      l->eliminarDeVista();
      lineas->eliminarHijo(l);
    }
  bdPoliLineas* poliLineas = bdPoliLineas::dameInstancia();
  for (PoliLinea* l : hijosDe<PoliLinea>(*poliLineas))
    if (l->nombrePlanta == nombre) {
      l->quitarActores();
      poliLineas->eliminarHijo(l);
    }
  edificio->eliminarHijo(&planta);
  // The list's first floor is current by name; its outline is the one
  // worked on (none is left of the deleted floor).
  ponerListaPlantas();
  textoListaPlantas_ = listaPlantas_.empty() ? std::string() : listaPlantas_.front();
  nombrePlantaActual_ = textoListaPlantas_;
  nombreEspacioActual_.clear();
  Planta* actual = nombrePlantaActual_.empty() ? nullptr : dynamic_cast<Planta*>(edificio->buscarPorNombre(nombrePlantaActual_));
  poligonoActual_ = actual ? poligonoLlamado(actual->dameNombrePoligono()) : nullptr;
  enCurso_.numPuntos = 0;
  return true;
}

void Editor3D::eliminarEspacio(Espacio& espacio) {
  auto* planta = dynamic_cast<Planta*>(espacio.damePadre());
  if (!planta) return;
  const std::string nombre = espacio.dameNombre();
  const std::string nombrePlanta = planta->dameNombre();
  if (nombre == nombreEspacioActual_) {
    poligonoActual_ = nullptr;
    nombreEspacioActual_.clear();
  }
  const Caja caja = cajaDe(espacio);
  planta->eliminarEspacio(&espacio);

  // What stood against the space is derived again: partitions of its floor
  // that named it (one nobody shares becomes a façade wall), the floors of
  // the spaces above and the ceilings of those below.
  const std::vector<std::string> vecinos = nombresHijos(*planta);
  for (Espacio* e : hijosDe<Espacio>(*planta))
    if (nombraVecino(*e, nombre)) e->actualizarMuros(vecinos);
  Edificio* edificio = Edificio::dameInstancia();
  const std::string abajo = texto(planta, "PlantaAnterior");
  for (Planta* p : hijosDe<Planta>(*edificio)) {
    if (texto(p, "PlantaAnterior") == nombrePlanta)
      for (Espacio* e : hijosDe<Espacio>(*p))
        if (nombraVecino(*e, nombre)) e->calcularSuelos(nombrePlanta);
    if (p->dameNombre() == abajo && p != planta)
      for (Espacio* e : hijosDe<Espacio>(*p))
        if (cajaDe(*e).cruza(caja)) e->calcularTechos(nombrePlanta);
  }
}

void Editor3D::eliminarMuro(Muro& muro) {
  const int tipo = muro.dameTipo();
  // A roof also leaves the roof elements view.
  if ((tipo == 8 || tipo == 40) && entorno_.quitarDeCubiertas) entorno_.quitarDeCubiertas(muro.dameCodigoUnico());
  if (auto* espacio = dynamic_cast<Espacio*>(muro.damePadre())) {
    espacio->quitarMuro(&muro);
  } else if (auto* padre = dynamic_cast<Contenedor*>(muro.damePadre())) {
    for (int i = 0; i < muro.dameNumeroHijos(); ++i) muro.dameHijo(i)->quitarDe3D();
    muro.quitarDe3D();
    padre->eliminarHijo(&muro);
  }
}

void Editor3D::EliminarMuros(int codigo) {
  if (auto* planta = dynamic_cast<Planta*>(buscarElemento(codigo))) {
    planta->eliminarMuros();
    marcarCambios();
  }
  if (edificio3D_) edificio3D_->renderizar();
  cambiado();
}

// --- Space types and conditions --------------------------------------------------------------

void Editor3D::condicionDeBiblioteca(ObjetoBase& espacio, const std::string& tipo) {
  const unsigned char edicion = Version::dameInstancia()->dameVersion();
  std::vector<std::string> nombres;
  if (edicion == Version::kVatro || edicion == Version::kMurvaneRux)
    bdCondicionOperacion::dameInstancia(0)->llenarListaPorTipo(nombres, tipo, true);
  else if (edicion == Version::kPelmar)
    bdCondicionOperacion::dameInstancia(3)->llenarListaPorTipo(nombres, tipo, false);
  // A library without a condition of the type leaves the one the space had.
  if (!nombres.empty()) espacio.ponAtributoTexto("Condicion", nombres.front());
}

void Editor3D::Acondicionado(int codigo) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  espacio->ponAtributoTexto("TipoEspacio", "Acondicionado");
  espacio->ponAtributoTexto("Condicion", texto(Edificio::dameInstancia(), "SpaceCondition"));
  marcarCambios();
}

void Editor3D::NoAcondicionado(int codigo) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  espacio->ponAtributoTexto("TipoEspacio", "No acondicionado");
  condicionDeBiblioteca(*espacio, "No acondicionado");
  marcarCambios();
}

void Editor3D::NoHabitable(int codigo) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  espacio->ponAtributoTexto("TipoEspacio", "No habitable");
  espacio->definirContactoCon();
  condicionDeBiblioteca(*espacio, "No habitable");
  marcarCambios();
}

void Editor3D::ListarCondiciones(int codigo, const std::string& caption) {
  auto* espacio = dynamic_cast<Espacio*>(buscarElemento(codigo));
  if (!espacio) return;
  std::string nombre = caption;
  if (const auto i = nombre.find('&'); i != std::string::npos) nombre.erase(i, 1);
  espacio->ponAtributoTexto("Condicion", nombre);
  marcarCambios();
}

void Editor3D::EspacioMultiplicado(int codigo) {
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
  marcarCambios();
}

// --- Wall kinds ----------------------------------------------------------------------------------

void Editor3D::cambiarTipoMuro(int codigo, TipoMuro destino) {
  auto* viejo = dynamic_cast<Muro*>(buscarElemento(codigo));
  auto* espacio = viejo ? dynamic_cast<Espacio*>(viejo->damePadre()) : nullptr;
  if (!espacio) return;
  if (destino == TipoMuro::Terreno && viejo->dameNumeroHijos() > 0) {
    plataforma::mostrarMensaje("Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo",
                               "Información", Icono::Informacion);
    return;
  }
  // An interior wall finds its neighbour by its first edge.
  auto sinVertices = [](const Muro& m) {
    if (m.dameNumeroPuntos() >= 3) return false;
    plataforma::mostrarMensaje(kSinVertices, "Error", Icono::Error);
    return true;
  };
  if (destino == TipoMuro::Interior && sinVertices(*viejo)) return;
  struct Clase {
    std::uint8_t tipo;
    const char* sufijo;
  };
  static const std::map<TipoMuro, Clase> clases = {
      {TipoMuro::Exterior, {3, "_ME"}}, {TipoMuro::Interior, {5, "_PI"}},  {TipoMuro::Trombe, {41, "_MT"}},
      {TipoMuro::Cubierta, {8, "_CUB"}}, {TipoMuro::Medianera, {5, "_MED"}}, {TipoMuro::Terreno, {6, "_TER"}},
  };
  const Clase& clase = clases.at(destino);
  auto* nuevo = dynamic_cast<Muro*>(espacio->buscarPorNombre(espacio->crearHijo(espacio->dameNombre() + clase.sufijo, clase.tipo)));
  if (!nuevo) return;
  nuevo->copiarAtributosDe(viejo);
  const Defectos& d = *Defectos::dameInstancia();
  auto moverVentanas = [&] {
    for (Ventana* v : hijosDe<Ventana>(*viejo)) {
      auto* copia = dynamic_cast<Ventana*>(nuevo->buscarPorNombre(nuevo->crearHijo(nuevo->dameNombre() + "_V", Ventana::TIPO)));
      if (!copia) continue;
      copia->copiarAtributosDe(v);
      copia->calcularGeometria();
      v->quitarDe3D();
      viejo->eliminarHijo(v);
    }
  };
  switch (destino) {
    case TipoMuro::Exterior:
      nuevo->calcularGeometria();
      nuevo->ponAtributoTexto("Construcción", std::fabs(normalZ(*nuevo)) > 0.9f ? d.ForjadosExteriores : d.PEConstruccionV);
      // The windows it copied are placed on it at once.
      for (Ventana* v : hijosDe<Ventana>(*nuevo)) v->calcularGeometria();
      break;
    case TipoMuro::Trombe: nuevo->calcularGeometria(); break;
    case TipoMuro::Interior: {
      nuevo->ponAtributoTexto("Construcción", d.ParticionesInterioresConstruccion);
      nuevo->calcularGeometria();
      // Its geometry is its own (vertices are not copied): one that has
      // none goes, and the old element stays.
      if (sinVertices(*nuevo)) {
        espacio->quitarMuro(nuevo);
        return;
      }
      nuevo->ponComprobarRequisitos(false);
      float x0, y0, z0, x1, y1, z1;
      nuevo->damePunto(0, x0, y0, z0);
      nuevo->damePunto(1, x1, y1, z1);
      const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
      if (auto* planta = dynamic_cast<Planta*>(espacio->damePadre()))
        for (Espacio* otro : hijosDe<Espacio>(*planta)) {
          Poligono* contorno = otro == espacio ? nullptr : poligonoLlamado(otro->dameNombrePoligono());
          if (!contorno || contorno->buscarLado(mx, my) < 0) continue;
          int multiplicado = 0;
          otro->dameAtributoEntero("Multiplicado", multiplicado);
          if (multiplicado == 0)
            nuevo->ponAtributoTexto("Vecino", otro->dameNombre());
          else
            plataforma::mostrarMensaje("Elimine el cerramiento, ya que pertenece a un espacio multiplicado", "Error",
                                       Icono::Error);
        }
      break;
    }
    case TipoMuro::Cubierta:
      nuevo->ponAtributoTexto("Construcción", d.CUConstruccion);
      nuevo->calcularGeometria();
      moverVentanas();
      break;
    case TipoMuro::Medianera:
      nuevo->ponAtributoTexto("TipoParamento", "ADIABATICO");
      nuevo->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                                  ? std::string("LAY_referencia_CMedianera")
                                                  : d.MedianerasConstruccion);
      nuevo->calcularGeometria();
      nuevo->ponComprobarRequisitos(true);
      moverVentanas();
      break;
    case TipoMuro::Terreno:
      nuevo->calcularGeometria();
      nuevo->ponAtributoTexto("Construcción", std::fabs(normalZ(*nuevo)) > 0.9f ? d.ForjadosTerreno : d.TEConstruccion);
      break;
  }
  // The old element leaves with the windows it kept, none left in the view.
  espacio->quitarMuro(viejo);
  marcarCambios();
  if (edificio3D_) edificio3D_->renderizar();
  cambiado();
}

// --- Floor commands ---------------------------------------------------------------------------

void Editor3D::cbListaPlantasKeyDown(int tecla) {
  constexpr int kSuprimir = 46;
  if (tecla == kSuprimir && !modo(Interruptor::Planta) && !modo(Interruptor::Espacio) &&
      !modo(Interruptor::Linea) && !modo(Interruptor::Cubierta)) {
    eliminarPlantaActual();
    return;
  }
  if (std::find(listaPlantas_.begin(), listaPlantas_.end(), nombrePlantaActual_) != listaPlantas_.end())
    textoListaPlantas_ = nombrePlantaActual_;
  cambiado();
}

void Editor3D::eliminarPlantaActual() {
  enCurso_.numPuntos = 0;
  if (nombrePlantaActual_.empty()) {
    plataforma::mostrarMensaje("No hay planta seleccionada", "Error", Icono::Error);
    return;
  }
  if (plataforma::preguntar("¿Está seguro de que desea eliminar la planta " + nombrePlantaActual_ + "?",
                            "Confirmación", Botones::SiNo) != Respuesta::Si)
    return;
  if (plantaRechazada(nombrePlantaActual_)) return;
  auto* planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(nombrePlantaActual_));
  if (!planta) {
    plataforma::mostrarMensaje("No se encuentra la Planta Actual", "Error", Icono::Error);
    nombrePlantaActual_.clear();
    cambiado();
    return;
  }
  if (!eliminarPlanta(*planta)) return;
  marcarCambios();
  if (edificio3D_) {
    edificio3D_->renderer()->ResetCameraClippingRange();
    edificio3D_->renderizar();
  }
  cambiado();
}

void Editor3D::marcarExclusivo(const char* marcada, const char* desmarcada) {
  controles_[marcada].abajo = true;
  controles_[desmarcada].abajo = false;
  cambiado();
}

void Editor3D::btnUnirEspaciosClick() {
  controles_["btnHacha"].abajo = false;
  interruptor(Interruptor::Dividir) = false;
  controles_["btnUnirEspacios"].abajo = false;
  if (controles_["btnCrearPlanta"].abajo) {
    plataforma::mostrarMensaje("Termine de crear la Planta antes de crear un nuevo Espacio", "Información",
                               Icono::Informacion);
  } else if (controles_["btnCrearEspacio"].abajo) {
    plataforma::mostrarMensaje("Termine de crear el Espacio antes de crear una nueva Planta", "Información",
                               Icono::Informacion);
  } else {
    dialogosEditor().unirEspacios(entorno_.ventana ? entorno_.ventana() : nullptr);
  }
  cambiado();
}
