#include "editors/vista3d/HerramientaDibujo.h"

#include <algorithm>
#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "core/Cambios.h"
#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/Version.h"
#include "core/bdPoligonos.h"
#include "editing/Busquedas.h"
#include "editing/Espacios.h"
#include "editing/Muros.h"
#include "editing/Plantas.h"
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/PoliLinea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

using plataforma::Icono;

using editor3d::hijosDe;
using editor3d::kDondeConstrucciones;
using editor3d::plantaLlamada;
using editor3d::poligonoDe;
using editor3d::poligonoLlamado;

namespace {

constexpr const char* kInformacion = "Información";

void informar(const std::string& texto) {
  plataforma::mostrarMensaje(texto, kInformacion, Icono::Informacion);
}

std::string texto(ObjetoBase* o, const char* atributo) {
  return editor3d::textoDe(o, atributo);
}

// The outline leaves the polygon list and is deleted.
void eliminarPoligono(Poligono* p) {
  if (p) bdPoligonos::dameInstancia()->eliminarHijo(p);
}

}  // namespace

// --- Shared steps of the creation tools -------------------------------------------------------

HerramientaDibujo::HerramientaDibujo(EditorHerramientas3D& editor) : HerramientaEditor3D(editor) {}

std::optional<Pulsacion> HerramientaDibujo::pulsacion() const {
  if (poliLinea_) return Pulsacion::PoliLinea;
  if (insertarVertice_) return Pulsacion::InsertarVertice;
  if (borrarVertices_) return Pulsacion::BorrarVertices;
  return std::nullopt;
}

void HerramientaDibujo::pulsar(Pulsacion pulsacion, const plataforma::PuntoEscena& p) {
  switch (pulsacion) {
    case Pulsacion::PoliLinea: dibujarVertice(p); break;
    case Pulsacion::InsertarVertice: insertarVertice(p); break;
    case Pulsacion::BorrarVertices: borrarVertice(p); break;
    default: break;
  }
}

bool* HerramientaDibujo::interruptor(Interruptor i) {
  switch (i) {
    case Interruptor::Planta:
      return &planta_;
    case Interruptor::Espacio:
      return &espacio_;
    case Interruptor::PoliLinea:
      return &poliLinea_;
    case Interruptor::InsertarVertice:
      return &insertarVertice_;
    case Interruptor::BorrarVertices:
      return &borrarVertices_;
    default:
      return nullptr;
  }
}

float HerramientaDibujo::radioSeleccion() const {
  return Defectos::dameInstancia()->RadioSeleccion;
}

void HerramientaDibujo::cerrarEspacio(Espacio& espacio) {
  // The markers take the colour of a finished space.
  if (escena()) escena()->ponEspacioActual(0);
  espacio.calcularGeometria();
  if (escena()) escena()->renderizar();
}

// --- Floors ------------------------------------------------------------------------------------

void HerramientaDibujo::btnCrearPlanta1Click(bool conEmisor) {
  if (!editor_.cederPaso(*this)) return;
  if (editor_.botones().btnCrearEspacio.abajo) {
    informar("Termine de crear el Espacio antes de crear una nueva Planta");
    return;
  }
  editor_.pararOtras(*this);
  editor_.ponModo(Interruptor::Ventana, false);
  borrarVertices_ = false;
  editor_.ponModo(Interruptor::Dividir, false);
  for (Control* b : {&editor_.botones().btnCrearVentana, &editor_.botones().btnBorrar, &editor_.botones().btnHacha}) (*b).abajo = false;
  editor_.levantarNavegacion();
  const std::string& construccion = Defectos::dameInstancia()->PEConstruccionV;
  if ((construccion.empty() || construccion == "Ninguno") &&
      Version::dameInstancia()->dameVersion() != Version::kTemudaro)
    informar(std::string("No ha seleccionado las construcciones por defecto para los elementos. ") +
             kDondeConstrucciones);

  if (planta_ && conEmisor) {
    terminarPlanta();
    editor_.cambiado();
    return;
  }

  editor_.marcarCambios();
  editor_.estado("Creando Planta. Pulse el ratón sobre cada uno de los vértices de la misma");
  for (Control* b : {&editor_.botones().btnCrearEspacio, &editor_.botones().btnCrearCubiertas, &editor_.botones().btnLinea, &editor_.botones().btnForjados, &editor_.botones().btnCrearVentana})
    (*b).abajo = false;
  for (Interruptor m : {Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea, Interruptor::Forjado,
                        Interruptor::Ventana})
    editor_.ponModo(m, false);
  editor_.botones().btnPoliLinea.abajo = editor_.botones().btnCrearPlanta.abajo = true;
  poliLinea_ = planta_ = true;
  editor_.herramientasVertices(true);

  Edificio* edificio = Edificio::dameInstancia();
  Planta* nueva = ordenes::crearPlanta("P");
  if (!nueva) return;
  editor_.ponPlantaActual(nueva->dameNombre());

  // The floors the new one may stand on, each with its top as the level it
  // proposes, then "Ninguna".
  PeticionPlantaNueva peticion;
  peticion.planta = nueva;
  for (Planta* p : hijosDe<Planta>(edificio)) {
    if (p == nueva) continue;
    peticion.plantas.push_back(p->dameNombre());
    peticion.cotas.push_back(Formato::general(p->dameZ() + p->dameAlturaEspacios() * p->dameMultiplicador()));
  }
  peticion.plantas.push_back("Ninguna");
  peticion.cotas.push_back(Formato::decimales(0, 3));
  if (editor_.textoListaPlantas().empty()) peticion.preseleccion = "Ninguna";
  if (!dialogosEditor().plantaNueva(peticion,
                                    editor_.ventana())) {
    ordenes::descartarPlanta(*nueva);
    editor_.botones().btnCrearPlanta.abajo = false;
    editor_.herramientasVertices(false);
    planta_ = false;
    editor_.ponPlantaActual(editor_.textoListaPlantas());
    editor_.estado(" ");
    editor_.ponerListaPlantas();
    return;
  }
  editor_.ponPlantaActual(texto(nueva, "Nombre"));
  editor_.ponCotaActual(nueva->dameZ());
  editor_.ponerListaPlantas();
  editor_.ponTextoListaPlantas(editor_.nombrePlantaActual());

  int modoCreacion = 0;
  nueva->dameAtributoEntero("AceptarCosas", modoCreacion);
  Planta* modelo = ordenes::plantaLlamada(texto(nueva, "PlantaIgual"));
  const bool copiaEspacios = modoCreacion == 2 && modelo && modelo != nueva;
  ordenes::completarPlanta(*nueva, ordenes::TomaEspacios::Completa);
  editor_.ponPoligonoActual(poligonoDe(nueva));
  // The count when the outline was made, before any copy into it.
  numVerticesPlanta_ = 0;
  editor_.ponNombreEspacioActual({});
  auto terminarDibujo = [&](bool limpiarEstado) {
    planta_ = false;
    editor_.botones().btnCrearPlanta.abajo = false;
    editor_.herramientasVertices(false);
    if (limpiarEstado) editor_.estado(" ");
  };
  switch (modoCreacion) {
    case 1:
    case 3:
      terminarDibujo(true);
      break;
    case 2:
      // The slabs of the spaces taken over.
      if (copiaEspacios) editor_.espaciosCopiados(*this);
      terminarDibujo(false);
      break;
    case 4:
      plantaPendiente_ = true;
      break;
    default:
      break;
  }
  editor_.colocarTrabajo(true, editor_.cotaActual());
  if (escena()) escena()->renderizar();
  editor_.cambiado();
}

void HerramientaDibujo::terminarPlanta() {
  planta_ = false;
  editor_.botones().btnCrearPlanta.abajo = false;
  editor_.herramientasVertices(false);
  editor_.estado(" ");
  if (editor_.poligonoActual() && editor_.poligonoActual()->dameNumeroVertices() > 2) {
    if (Planta* p = editor_.plantaActualModelo(); p && plantaPendiente_) {
      ordenes::crearEspacioIgualAPlanta(*p);
      if (escena()) escena()->renderizar();
    }
    plantaPendiente_ = false;
    return;
  }
  descartarPlanta();
}

void HerramientaDibujo::descartarPlanta() {
  plantaPendiente_ = false;
  if (Planta* p = editor_.plantaActualModelo()) ordenes::descartarPlanta(*p);
  editor_.ponerListaPlantas();
  editor_.ponTextoListaPlantas(editor_.listaPlantas().empty() ? std::string()
                                                              : editor_.listaPlantas().front());
  editor_.ponPlantaActual(editor_.textoListaPlantas());
  editor_.ponNombreEspacioActual({});
  editor_.ponPoligonoActual(nullptr);
  if (escena()) escena()->renderizar();
}

// --- The vertex tools --------------------------------------------------------------------------

void HerramientaDibujo::btnPoliLineaClick() {
  Control& c = editor_.botones().btnPoliLinea;
  c.abajo = !c.abajo;
  poliLinea_ = c.abajo;
  if (c.abajo) {
    editor_.botones().btnBorrar.abajo = editor_.botones().btnInsertarVertice.abajo = false;
    borrarVertices_ = insertarVertice_ = false;
  }
  editor_.cambiado();
}

void HerramientaDibujo::btnInsertarVerticeClick() {
  Control& c = editor_.botones().btnInsertarVertice;
  c.abajo = !c.abajo;
  insertarVertice_ = c.abajo;
  insertarVerticePrimerPaso_ = true;
  aristaSeleccionada_ = -1;
  if (c.abajo) {
    editor_.botones().btnBorrar.abajo = editor_.botones().btnPoliLinea.abajo = false;
    borrarVertices_ = poliLinea_ = false;
  }
  editor_.cambiado();
}

void HerramientaDibujo::btnBorrarClick() {
  Control& c = editor_.botones().btnBorrar;
  c.abajo = !c.abajo;
  borrarVertices_ = c.abajo;
  if (c.abajo) {
    editor_.botones().btnPoliLinea.abajo = editor_.botones().btnInsertarVertice.abajo = false;
    poliLinea_ = insertarVertice_ = false;
  }
  editor_.cambiado();
}

void HerramientaDibujo::dibujarVertice(const plataforma::PuntoEscena& punto) {
  if (!editor_.poligonoActual()) return;
  numVerticesPlanta_ = editor_.poligonoActual()->dameNumeroVertices();
  avisarVertices(numVerticesPlanta_);
  float x = punto.x;
  float y = punto.y;
  if (!editor_.puntoTecleado()) ajustarAVertice(x, y);
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  // A vertex inside or on the border of another space of the floor is
  // asked for.
  for (Espacio* otro : hijosDe<Espacio>(planta)) {
    if (otro->dameNombre() == editor_.nombreEspacioActual()) continue;
    int lado = -1;
    const int donde = otro->dameCoordenadas()->contienePunto(x, y, lado);
    const char* pregunta =
        donde == 1   ? "No debe insertar el vértice definido, pues es interior a un espacio ya "
                       "existente\n¿Realmente desea insertarlo?"
        : donde == 3 ? "No debe insertar el vértice definido, pues está sobre un lado de un "
                       "espacio ya existente\n¿Realmente desea insertarlo?"
                     : nullptr;
    if (pregunta && plataforma::preguntar(pregunta, "Confirmación", plataforma::Botones::SiNo) !=
                        plataforma::Respuesta::Si)
      return;
  }
  const Point3 v = enMarcoDelContorno(x, y);
  if (!editor_.poligonoActual()->anadirVertice(v.x, v.y))
    informar("El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente");
  if (planta_) planta->calcularGeometria();
  auto* espacio = editor_.nombreEspacioActual().empty()
                      ? nullptr
                      : dynamic_cast<Espacio*>(planta->buscarPorNombre(editor_.nombreEspacioActual()));
  if (espacio) {
    espacio_ = true;
    if (escena()) escena()->ponEspacioActual(espacio->dameCodigoUnico());
    espacio->calcularGeometria();
  }
  if (escena()) escena()->renderizar();
}

void HerramientaDibujo::insertarVertice(const plataforma::PuntoEscena& punto) {
  float x = punto.x;
  float y = punto.y;
  if (insertarVerticePrimerPaso_) {
    aristaSeleccionada_ = -1;
    if (!editor_.poligonoActual()) return;
    if (!editor_.puntoTecleado()) ajustarAVertice(x, y);
    const Point3 v = enMarcoDelContorno(x, y);
    const float r = radioSeleccion();
    for (int i = 0; i < editor_.poligonoActual()->dameNumeroVertices(); ++i)
      if (std::hypot(editor_.poligonoActual()->dameX(i) - v.x, editor_.poligonoActual()->dameY(i) - v.y) <=
          r) {
        aristaSeleccionada_ = i;
        insertarVerticePrimerPaso_ = false;
        return;
      }
    return;
  }
  if (!editor_.poligonoActual()) {
    insertarVerticePrimerPaso_ = true;
    return;
  }
  numVerticesPlanta_ = editor_.poligonoActual()->dameNumeroVertices();
  avisarVertices(numVerticesPlanta_);
  // The second point goes in as it was given, without snapping.
  const Point3 v = enMarcoDelContorno(x, y);
  if (!editor_.poligonoActual()->insertarVertice(v.x, v.y, aristaSeleccionada_))
    informar("El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente");
  editor_.recalcularPlantaActual();
  insertarVerticePrimerPaso_ = true;
}

void HerramientaDibujo::borrarVertice(const plataforma::PuntoEscena& punto) {
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  if (planta_) {
    const Point3 v = editor3d::enMarcoDe(*planta, {punto.x, punto.y, punto.z});
    planta->eliminarVertice(v.x, v.y, v.z);
    planta->calcularGeometria();
  } else if (espacio_) {
    const std::vector<Espacio*> espacios = hijosDe<Espacio>(planta);
    if (espacios.empty()) return;
    Espacio* ultimo = espacios.back();
    const Point3 v = editor3d::enMarcoDe(*ultimo, {punto.x, punto.y, punto.z});
    ultimo->eliminarVerticeEn(v.x, v.y, radioSeleccion());
    ultimo->quitarDe3D();
    ultimo->calcularGeometria();
  } else {
    return;
  }
  if (escena()) escena()->renderizar();
}

// --- Snapping ----------------------------------------------------------------------------------

Point3 HerramientaDibujo::enMarcoDelContorno(float x, float y) const {
  Planta* planta = editor_.plantaActualModelo();
  if (planta && planta_) return editor3d::enMarcoDe(*planta, {x, y, 0});
  auto* espacio = planta && !editor_.nombreEspacioActual().empty()
                      ? dynamic_cast<Espacio*>(planta->buscarPorNombre(editor_.nombreEspacioActual()))
                      : nullptr;
  return espacio ? editor3d::enMarcoDe(*espacio, {x, y, 0}) : Point3{x, y, 0};
}

bool HerramientaDibujo::ajustarAVertice(float& x, float& y) {
  return editor3d::ajustarAVertice(editor_.plantaActualModelo(), planta_, x, y);
}

// --- Spaces ------------------------------------------------------------------------------------

void HerramientaDibujo::btnCrearEspacioClick(bool conEmisor) {
  if (!editor_.cederPaso(*this)) return;
  if (editor_.botones().btnCrearPlanta.abajo) {
    informar("Termine de crear la Planta antes de crear un nuevo Espacio");
    return;
  }
  editor_.pararOtras(*this);
  editor_.levantarNavegacion();
  for (Control* b : {&editor_.botones().btnBorrar, &editor_.botones().btnPoliLinea, &editor_.botones().btnInsertarVertice})
    (*b).habilitado = true;
  for (Interruptor m : {Interruptor::Forjado, Interruptor::Ventana, Interruptor::Planta,
                        Interruptor::BorrarVertices, Interruptor::Dividir})
    editor_.ponModo(m, false);
  for (Control* b : {&editor_.botones().btnForjados, &editor_.botones().btnCrearVentana, &editor_.botones().btnCrearPlanta, &editor_.botones().btnBorrar, &editor_.botones().btnHacha})
    (*b).abajo = false;
  editor_.marcarCambios();
  if (!conEmisor) {
    empezarEspacio();
    editor_.cambiado();
    return;
  }
  if (!espacio_) {
    espacio_ = true;
    editor_.botones().btnCrearEspacio.abajo = true;
    editor_.estado("Creando Espacio. Pulse el ratón sobre cada uno de los vértices del mismo");
    for (Control* b : {&editor_.botones().btnCrearCubiertas, &editor_.botones().btnLinea}) (*b).abajo = false;
    for (Interruptor m : {Interruptor::Cubierta, Interruptor::Linea}) editor_.ponModo(m, false);
    editor_.botones().btnPoliLinea.abajo = true;
    poliLinea_ = true;
    empezarEspacio();
    editor_.cambiado();
    return;
  }
  espacio_ = false;
  editor_.estado(" ");
  editor_.botones().btnLinea.abajo = false;
  editor_.ponModo(Interruptor::Linea, false);
  if (editor_.poligonoActual() && editor_.poligonoActual()->dameNumeroVertices() < 3) {
    descartarEspacio();
  } else if (Planta* p = editor_.plantaActualModelo(); p && editor_.botones().btnCrearEspacio.abajo) {
    if (auto* e = dynamic_cast<Espacio*>(p->buscarPorNombre(editor_.nombreEspacioActual())))
      cerrarEspacio(*e);
  }
  editor_.botones().btnCrearEspacio.abajo = false;
  editor_.herramientasVertices(false);
  if (escena()) escena()->renderizar();
  editor_.cambiado();
}

void HerramientaDibujo::empezarEspacio() {
  if (editor_.nombrePlantaActual().empty()) {
    plataforma::mostrarMensaje("No hay seleccionada una planta", "Error", Icono::Error);
    editor_.botones().btnPoliLinea.abajo = editor_.botones().btnCrearEspacio.abajo = false;
    poliLinea_ = espacio_ = false;
    editor_.herramientasVertices(false);
    return;
  }
  if (editor_.poligonoActual() && editor_.poligonoActual()->dameNumeroVertices() < 3) descartarEspacio();
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  const bool automatico = Defectos::dameInstancia()->nombresAutomaticos;
  std::string tecleado;
  if (!automatico && !editor_.pedirNombre(tecleado)) tecleado.clear();
  Espacio* nuevo = ordenes::crearEspacio(*planta, ordenes::baseEspacio(*planta, automatico, tecleado));
  if (!nuevo) return;
  auto* anterior = editor_.nombreEspacioActual().empty()
                       ? nullptr
                       : dynamic_cast<Espacio*>(planta->buscarPorNombre(editor_.nombreEspacioActual()));
  editor_.ponNombreEspacioActual(nuevo->dameNombre());
  if (anterior) cerrarEspacio(*anterior);
  if (escena()) escena()->renderizar();
  editor_.ponPoligonoActual(poligonoDe(nuevo));
  editor_.botones().btnPoliLinea.abajo = true;
  poliLinea_ = true;
}

void HerramientaDibujo::descartarEspacio() {
  Planta* p = editor_.plantaActualModelo();
  auto* e = p && !editor_.nombreEspacioActual().empty()
                ? dynamic_cast<Espacio*>(p->buscarPorNombre(editor_.nombreEspacioActual()))
                : nullptr;
  // The floor deletes the space with its markers and its outline; an
  // outline without its space goes alone.
  if (e && poligonoDe(e) == editor_.poligonoActual()) {
    ordenes::descartarEspacio(*e);
  } else {
    if (e) ordenes::descartarEspacio(*e);
    eliminarPoligono(editor_.poligonoActual());
  }
  editor_.ponPoligonoActual(nullptr);
  editor_.ponNombreEspacioActual({});
}

// --- Walls -------------------------------------------------------------------------------------

void HerramientaDibujo::btnCrearMurosClick() {
  if (!editor_.cederPaso(*this)) return;
  if (editor_.botones().btnCrearPlanta.abajo) {
    informar("Termine de crear la Planta antes de crear los Cerramientos");
    return;
  }
  if (editor_.botones().btnCrearEspacio.abajo) {
    informar("Termine de crear el Espacio antes de crear los Cerramientos");
    return;
  }
  editor_.pararOtras(*this);
  editor_.botones().btnBorrar.abajo = editor_.botones().btnHacha.abajo = false;
  borrarVertices_ = false;
  editor_.ponModo(Interruptor::Dividir, false);
  editor_.cursor(CursorVista::Espera);
  editor_.marcarCambios();
  if (editor_.nombrePlantaActual().empty()) {
    plataforma::mostrarMensaje("Debe seleccionar una planta para crear los cerramientos", "Error",
                               Icono::Error);
    editor_.cursor(CursorVista::Normal);
    editor_.cambiado();
    return;
  }
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) {
    editor_.cursor(CursorVista::Normal);
    return;
  }
  // A space whose outline was not finished goes.
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (Poligono* p = poligonoDe(e); p && p->dameNumeroVertices() < 3) {
      if (p == editor_.poligonoActual()) editor_.ponPoligonoActual(nullptr);
      if (e->dameNombre() == editor_.nombreEspacioActual()) editor_.ponNombreEspacioActual({});
      ordenes::descartarEspacio(*e);
    }
  const ordenes::Resultado r = ordenes::crearMuros(*planta, false);
  if (escena()) escena()->renderizar();
  ordenes::mostrar(r);
  editor_.cursor(CursorVista::Normal);
  editor_.marcarCambios();
  editor_.cambiado();
}

// --- "Nuevo Elemento" and "Fin" ----------------------------------------------------------------

bool HerramientaDibujo::nuevoElemento() {
  if (editor_.botones().btnCrearEspacio.abajo) {
    btnCrearEspacioClick(false);
    return true;
  }
  if (!editor_.botones().btnCrearPlanta.abajo) return false;
  if (!editor_.poligonoActual() || editor_.poligonoActual()->dameNumeroVertices() < 3) {
    descartarPlanta();
  } else if (plantaPendiente_) {
    if (Planta* p = editor_.plantaActualModelo()) ordenes::crearEspacioIgualAPlanta(*p);
    if (escena()) escena()->renderizar();
    plantaPendiente_ = false;
  }
  btnCrearPlanta1Click(false);
  return true;
}

bool HerramientaDibujo::fin() {
  if (editor_.botones().btnCrearEspacio.abajo) {
    if (editor_.poligonoActual() && editor_.poligonoActual()->dameNumeroVertices() < 3) {
      descartarEspacio();
      if (escena()) escena()->renderizar();
    }
    espacio_ = false;
    editor_.estado(" ");
    if (editor_.botones().btnLinea.abajo) {
      // The line tool gives way first (its half-drawn line, after asking).
      if (!editor_.cederPaso(*this)) return false;
      editor_.ponModo(Interruptor::Linea, false);
      editor_.botones().btnLinea.abajo = false;
    }
    editor_.botones().btnPoliLinea.abajo = editor_.botones().btnBorrar.abajo =
        editor_.botones().btnInsertarVertice.abajo = false;
    poliLinea_ = insertarVertice_ = borrarVertices_ = false;
    editor_.botones().btnCrearEspacio.abajo = false;
    Planta* p = editor_.plantaActualModelo();
    auto* e = p && !editor_.nombreEspacioActual().empty()
                  ? dynamic_cast<Espacio*>(p->buscarPorNombre(editor_.nombreEspacioActual()))
                  : nullptr;
    // A space discarded above leaves nothing to close; "Fin" still goes on
    // to its end, so the vertex tools go off with the rest.
    if (e) cerrarEspacio(*e);
  }
  if (editor_.botones().btnCrearPlanta.abajo) {
    if (!editor_.poligonoActual() || editor_.poligonoActual()->dameNumeroVertices() < 3) {
      descartarPlanta();
    } else if (plantaPendiente_) {
      if (Planta* p = editor_.plantaActualModelo()) ordenes::crearEspacioIgualAPlanta(*p);
      plantaPendiente_ = false;
    }
    if (escena()) escena()->renderizar();
  }
  return true;
}
