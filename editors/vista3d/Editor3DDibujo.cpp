// The 3D editor's drawing of the building: floors (drawn vertex by vertex or
// taken from a model floor), the vertex tools on the outline being drawn,
// spaces, the walls of the current floor, and the "Nuevo Elemento" and
// "Fin" commands of the right-click menu.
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
#include "editors/DialogosEditor.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "model/building/ContactosEdificio.h"
#include "editors/vista3d/Editor3D.h"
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

void informar(const std::string& texto) { plataforma::mostrarMensaje(texto, kInformacion, Icono::Informacion); }

std::string texto(ObjetoBase* o, const char* atributo) { return editor3d::textoDe(o, atributo); }

// A new outline in the project's polygon list from the stem.
Poligono* nuevoPoligono(const std::string& base) {
  // The list hands back the new child's identifier and the outline is then looked up by it, so the
  // result can be null. Callers test it before linking the outline to a floor or space.
  return poligonoLlamado(bdPoligonos::dameInstancia()->crearHijo(base, Poligono::TIPO));
}

// The outline leaves the polygon list and is deleted.
void eliminarPoligono(Poligono* p) {
  if (p) bdPoligonos::dameInstancia()->eliminarHijo(p);
}

// The count starts at 0, so a space whose attribute yields no value is treated as not multiplied.
// Callers only ask whether the result is 0: other spaces get no walls of their own here.
int multiplicado(ObjetoBase* espacio) {
  int m = 0;
  espacio->dameAtributoEntero("Multiplicado", m);
  return m;
}

// A wall kind a model floor's space hands on: its kind name on an edge and
// the stem of a free wall; whether an edge wall takes its windows along.
struct CopiaMuro {
  // Compared with the wall's dameTipo() to pick the row, and used again as the type of the wall
  // created.
  std::uint8_t tipo;
  const char* clase;
  // Appended to the new space's name to form the stem of a free wall, so a space "X" gives "X_ME"
  // for an exterior one.
  const char* sufijoLibre;
  bool conVentanas;
};
// A wall whose kind has no row here is not carried over to the new floor. Only exterior walls hand
// on their windows.
constexpr CopiaMuro kCopiasMuro[] = {
    {ParedExterior::TIPO, "ParedExterior", "_ME", true},
    {ParedContactoTerreno::TIPO, "ContactoTerreno", "_TER", false},
    {ParedTrombe::TIPO, "ParedTrombe", "_MT", false},
    {ParedInterior::TIPO, "ParedInterior", "_MI", false},
};

// An adiabatic floor or ceiling of a space of a repeated floor.
void anadirAdiabatico(Espacio& espacio, const char* origen) {
  // Creation and lookup are two steps, and the cast guards against a child that was not made or is
  // of another class. The new wall then takes its role from the origin text, "SUELO" or "TECHO" in
  // the calls below.
  auto* m = dynamic_cast<Muro*>(
      espacio.buscarPorNombre(espacio.crearHijo(espacio.dameNombre() + "_FI", ParedInterior::TIPO)));
  if (!m) return;
  m->ponAtributoTexto("Construcción", Defectos::dameInstancia()->PEConstruccionH);
  m->ponAtributoTexto("TipoParamento", "ADIABATICO");
  m->ponAtributoTexto("Origen", origen);
  m->ponAtributoTexto("Inclinación", "0");
  m->ponColorAtributo("colorInclinación", ESTADO_DEFECTO);
  // The geometry is computed last, once construction, origin and tilt are all in place.
  m->calcularGeometria();
}

}  // namespace

// Ties the editor's tools to their names and switches. The vertex tools are callbacks that capture
// this editor, so they must not outlive it; the three larger tools are objects the editor owns.
void Editor3D::registrarHerramientasDibujo() {
  herramientas_["poliLinea"] = [this](const plataforma::PuntoEscena& p) { dibujarVertice(p); };
  herramientas_["insertarVertice"] = [this](const plataforma::PuntoEscena& p) { insertarVertice(p); };
  herramientas_["borrarVertices"] = [this](const plataforma::PuntoEscena& p) { borrarVertice(p); };
  singulares_ = std::make_unique<HerramientaSingulares>(*this);
  // The list holds plain pointers while the unique_ptr members own the tools. Replacing one of
  // those members would leave a dangling entry, so the registration is meant to run once per
  // editor.
  conInterruptores_.push_back(singulares_.get());
  huecosYLineas_ = std::make_unique<HerramientaHuecosYLineas>(*this);
  conInterruptores_.push_back(huecosYLineas_.get());
  forjados_ = std::make_unique<HerramientaForjados>(*this);
  conInterruptores_.push_back(forjados_.get());
}

// Read from the project defaults on every call, so a changed radius applies to the next click.
float Editor3D::radioSeleccion() const { return Defectos::dameInstancia()->RadioSeleccion; }

// --- Shared steps of the creation tools -------------------------------------------------------

void Editor3D::levantarNavegacion() {
  // Shared first step of the creation commands and of "Fin": panning, zooming, rotating and moving
  // end together, with their buttons raised.
  ponerNavegacion(false, false, false);
  modoNavegar_ = false;
  for (const char* b : {"btnDesplazar3", "btnZoom3", "btnTrackball3", "btnMover"}) controles_[b].abajo = false;
  cursor(CursorVista::Normal);
}

// Disabling also raises the three buttons and clears their switches, so no vertex tool stays
// active behind a greyed button. Enabling leaves the pressed state alone, which lets a caller
// press the polyline button first and enable the group afterwards.
void Editor3D::herramientasVertices(bool habilitadas) {
  for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) {
    controles_[b].habilitado = habilitadas;
    if (!habilitadas) controles_[b].abajo = false;
  }
  if (!habilitadas)
    for (Interruptor m : {Interruptor::BorrarVertices, Interruptor::PoliLinea, Interruptor::InsertarVertice})
      interruptor(m) = false;
}

void Editor3D::cerrarEspacio(Espacio& espacio) {
  // The markers take the colour of a finished space.
  if (edificio3D_) edificio3D_->ponEspacioActual(0);
  // Computed after the current space has been reset, because the markers take their colour while
  // the geometry is built.
  espacio.calcularGeometria();
  if (edificio3D_) edificio3D_->renderizar();
}

// --- Floors ------------------------------------------------------------------------------------

void Editor3D::btnCrearPlanta1Click(bool conEmisor) {
  // Asked before anything changes, so a user who keeps the open line finds the editor as it was.
  // With conEmisor true the command works as a toggle, starting a floor or finishing the one being
  // drawn; with false it goes straight on to a new floor.
  if (!huecosYLineas_->confirmarCancelarLinea()) return;
  // Floors and spaces are drawn into the same poligonoActual_, so only one of them can be in
  // progress.
  if (controles_["btnCrearEspacio"].abajo) {
    informar("Termine de crear el Espacio antes de crear una nueva Planta");
    return;
  }
  singulares_->cerrar();
  interruptor(Interruptor::Ventana) = false;
  interruptor(Interruptor::BorrarVertices) = false;
  interruptor(Interruptor::Dividir) = false;
  for (const char* b : {"btnCrearVentana", "btnBorrar", "btnHacha"}) controles_[b].abajo = false;
  levantarNavegacion();
  // This is a notice only: the floor is created with or without default constructions.
  const std::string& construccion = Defectos::dameInstancia()->PEConstruccionV;
  if ((construccion.empty() || construccion == "Ninguno") &&
      Version::dameInstancia()->dameVersion() != Version::kTemudaro)
    informar(std::string("No ha seleccionado las construcciones por defecto para los elementos. ") + kDondeConstrucciones);

  // A second press of the button ends the floor being drawn. btnNuevoElementoClick passes false to
  // skip this branch, having dealt with the old floor itself.
  if (modo(Interruptor::Planta) && conEmisor) {
    terminarPlanta();
    rellenarArbolSiAbierto();
    cambiado();
    return;
  }

  marcarCambios();
  estado("Creando Planta. Pulse el ratón sobre cada uno de los vértices de la misma");
  for (const char* b : {"btnCrearEspacio", "btnCrearCubiertas", "btnLinea", "btnForjados", "btnCrearVentana"})
    controles_[b].abajo = false;
  for (Interruptor m : {Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea, Interruptor::Forjado,
                        Interruptor::Ventana})
    interruptor(m) = false;
  // The drawing state is switched on before the dialog opens, so the cancel branch below has to
  // undo it.
  controles_["btnPoliLinea"].abajo = controles_["btnCrearPlanta"].abajo = true;
  interruptor(Interruptor::PoliLinea) = interruptor(Interruptor::Planta) = true;
  herramientasVertices(true);

  Edificio* edificio = Edificio::dameInstancia();
  // The floor exists before the dialog is shown, since the request carries a pointer to it.
  // Cancelling therefore means deleting it again.
  Planta* nueva = plantaLlamada(edificio->crearHijo("P", Planta::TIPO));
  if (!nueva) return;
  nombrePlantaActual_ = nueva->dameNombre();

  // The floors the new one may stand on, each with its top as the level it
  // proposes, then "Ninguna".
  PeticionPlantaNueva peticion;
  peticion.planta = nueva;
  for (Planta* p : hijosDe<Planta>(edificio)) {
    if (p == nueva) continue;
    peticion.plantas.push_back(p->dameNombre());
    // The proposed level is the top of the whole stack the floor stands for: a floor at 3 m with
    // spaces 3 m high and a multiplier of 4 proposes 3 + 3 * 4 = 15. The names and levels are
    // parallel lists, so each name needs its level at the same index.
    peticion.cotas.push_back(Formato::general(p->dameZ() + p->dameAlturaEspacios() * p->dameMultiplicador()));
  }
  peticion.plantas.push_back("Ninguna");
  peticion.cotas.push_back(Formato::decimales(0, 3));
  if (textoListaPlantas_.empty()) peticion.preseleccion = "Ninguna";
  if (!dialogosEditor().plantaNueva(peticion, entorno_.ventana ? entorno_.ventana() : nullptr)) {
    // The floor leaves the scene while it still exists, and only then is it deleted from the
    // building.
    nueva->quitarDe3D();
    edificio->eliminarHijo(nueva);
    controles_["btnCrearPlanta"].abajo = false;
    herramientasVertices(false);
    interruptor(Interruptor::Planta) = false;
    // textoListaPlantas_ has not been touched yet, so it still holds the floor that was selected
    // before the command.
    nombrePlantaActual_ = textoListaPlantas_;
    estado(" ");
    ponerListaPlantas();
    return;
  }
  // Name and level are read back from the floor after the dialog, so what was settled there is
  // what the outline's name and the work plane use.
  nombrePlantaActual_ = texto(nueva, "Nombre");
  cotaActual_ = nueva->dameZ();
  ponerListaPlantas();
  textoListaPlantas_ = nombrePlantaActual_;

  poligonoActual_ = nuevoPoligono(nombrePlantaActual_ + "_Poligono");
  numVerticesPlanta_ = poligonoActual_ ? poligonoActual_->dameNumeroVertices() : 0;
  // A floor refers to its outline by name, not by pointer. Without this attribute the outline
  // would stay in the polygon list unconnected to the floor.
  if (poligonoActual_) nueva->ponAtributoTexto("Poligono", poligonoActual_->dameNombre());
  // With no current space, the vertices that follow belong to the floor alone.
  nombreEspacioActual_.clear();

  // The creation mode decides how much comes ready made: 0 leaves the outline to be drawn, 1
  // copies the model's outline, 2 copies its spaces too, 3 adds one space from the outline at
  // once, and 4 leaves drawing on and makes that space when the floor is ended.
  int modoCreacion = 0;
  nueva->dameAtributoEntero("AceptarCosas", modoCreacion);
  if (modoCreacion != 0) copiarContornoPlantaIgual();
  auto terminarDibujo = [&](bool limpiarEstado) {
    interruptor(Interruptor::Planta) = false;
    controles_["btnCrearPlanta"].abajo = false;
    herramientasVertices(false);
    if (limpiarEstado) estado(" ");
  };
  switch (modoCreacion) {
    case 1: terminarDibujo(true); break;
    case 2:
      copiarEspaciosPlantaIgual();
      terminarDibujo(false);
      break;
    case 3:
      nueva->crearEspacioPlanta();
      terminarDibujo(true);
      break;
    // The flag is consumed by terminarPlanta, btnNuevoElementoClick or btnFinClick, whichever ends
    // the drawing; descartarPlanta clears it as well.
    case 4: plantaPendiente_ = true; break;
    default: break;
  }
  if (entorno_.colocarTrabajo) entorno_.colocarTrabajo(true, cotaActual_);
  if (edificio3D_) edificio3D_->renderizar();
  rellenarArbolSiAbierto();
  cambiado();
}

void Editor3D::terminarPlanta() {
  interruptor(Interruptor::Planta) = false;
  controles_["btnCrearPlanta"].abajo = false;
  herramientasVertices(false);
  estado(" ");
  // An outline needs at least three vertices to enclose a floor. With fewer, the floor is thrown
  // away along with its spaces.
  if (poligonoActual_ && poligonoActual_->dameNumeroVertices() > 2) {
    if (Planta* p = plantaActualModelo(); p && plantaPendiente_) {
      p->crearEspacioPlanta();
      if (edificio3D_) edificio3D_->renderizar();
    }
    // Cleared even when no floor was found, so the request cannot carry over to the next floor
    // drawn.
    plantaPendiente_ = false;
    return;
  }
  descartarPlanta(true);
}

// Removes the current floor and falls back to the first one in the list. With conEspacios false
// its spaces are not removed one by one beforehand, as happens when "Nuevo Elemento" drops an
// outline with too few vertices.
void Editor3D::descartarPlanta(bool conEspacios) {
  Planta* p = plantaActualModelo();
  plantaPendiente_ = false;
  if (p) {
    // The floor deletes each space with its markers and its outline.
    if (conEspacios)
      for (Espacio* e : hijosDe<Espacio>(p)) p->eliminarEspacio(e);
    p->quitarDe3D();
    // The outline is found through the floor, so it has to go before the floor itself is deleted.
    eliminarPoligono(poligonoDe(p));
    Edificio::dameInstancia()->eliminarHijo(p);
  }
  ponerListaPlantas();
  // The list has just been rebuilt without the deleted floor, so its first entry is one that
  // remains; with no floors left the current name becomes empty, which empezarEspacio and
  // btnCrearMurosClick check for.
  textoListaPlantas_ = listaPlantas_.empty() ? std::string() : listaPlantas_.front();
  nombrePlantaActual_ = textoListaPlantas_;
  nombreEspacioActual_.clear();
  // The outline it pointed to may just have been deleted, and a null pointer is what the vertex
  // tools test for.
  poligonoActual_ = nullptr;
  if (edificio3D_) edificio3D_->renderizar();
}

void Editor3D::copiarContornoPlantaIgual() {
  Planta* actual = plantaActualModelo();
  Planta* modelo = actual ? plantaLlamada(texto(actual, "PlantaIgual")) : nullptr;
  Poligono* origen = poligonoDe(modelo);
  // A floor that names itself as its model is refused, as is one whose model has no outline. The
  // new outline then stays as it is, ready to be drawn.
  if (!modelo || modelo == actual || !origen || !poligonoActual_) return;
  // The data go into the new floor's own outline, so later edits to it do not reach the model.
  poligonoActual_->copiarAtributosDe(origen);
  actual->calcularGeometria();
}

// Rebuilds the model floor's spaces on the current floor: first each space with its outline, walls
// and windows, then the adiabatic elements, then the adjacency between the new spaces, and the
// slabs last. The new floor must already be the current one.
void Editor3D::copiarEspaciosPlantaIgual() {
  Planta* actual = plantaActualModelo();
  if (!actual) return;
  Planta* modelo = plantaLlamada(texto(actual, "PlantaIgual"));
  if (!modelo || modelo == actual) return;
  // The floor below only matters to the adiabatic elements between
  // repeated floors; the spaces are copied without one as well.
  Planta* abajo = plantaLlamada(texto(actual, "PlantaAnterior"));
  const int mNueva = actual->dameMultiplicador();
  // With no floor below the multiplier counts as 1, so it never triggers adiabatic elements by
  // itself.
  const int mAbajo = abajo ? abajo->dameMultiplicador() : 1;
  const std::string altura = Formato::general(actual->dameAlturaEspacios());
  std::vector<Espacio*> nuevos;
  for (Espacio* s : hijosDe<Espacio>(modelo)) {
    auto* n = dynamic_cast<Espacio*>(actual->buscarPorNombre(actual->crearHijo(actual->dameNombre() + "_E", Espacio::TIPO)));
    if (!n) continue;
    nuevos.push_back(n);
    // Kept from before the attribute copy, so the stems of the outline and of the free walls come
    // from the name the new space was created with.
    const std::string nombre = n->dameNombre();
    n->copiarAtributosDe(s);
    // Written after the copy, so the new floor's height replaces the one taken over from the model
    // space.
    n->ponAtributoTexto("Altura", altura);
    if (Poligono* contorno = nuevoPoligono(nombre + "_Poligono")) {
      if (Poligono* origen = poligonoDe(s)) contorno->copiarAtributosDe(origen);
      poligonoActual_ = contorno;
      // This also has to follow the attribute copy: the space must point to its own outline, not
      // to that of the space it was copied from.
      n->ponAtributoTexto("Poligono", contorno->dameNombre());
    }
    n->calcularGeometria();
    // A multiplied space ends here with only its outline; it gets neither walls nor an adiabatic
    // floor.
    if (multiplicado(s) != 0) continue;
    for (Muro* w : hijosDe<Muro>(s)) {
      const CopiaMuro* k = nullptr;
      for (const CopiaMuro& c : kCopiasMuro)
        if (c.tipo == w->dameTipo()) k = &c;
      if (!k) continue;
      // The origin tells how a wall came about. "TECHO" and "SUELO" are left out, "Ninguno" is a
      // free wall copied whole, and anything else must name an outline edge.
      const std::string origen = texto(w, "Origen");
      if (origen == "TECHO" || origen == "SUELO") continue;
      if (origen == "Ninguno") {
        // Free elements lying at floor or ceiling level are not copied.
        if (w->estaEnCotaPlanta() || w->estaEnTechoEspacio()) continue;
        if (auto* libre = dynamic_cast<Muro*>(n->buscarPorNombre(n->crearHijo(nombre + k->sufijoLibre, k->tipo)))) {
          libre->copiarAtributosDe(w);
          libre->calcularGeometria();
        }
        continue;
      }
      // A wall on an outline edge, "ESPCO-V" and the edge number read whole.
      const std::optional<int> lado = Muro::numeroVertice(origen);
      // Edge numbers in the origin start at 1, while the "Contorno" attribute counts from 0: edge
      // 3 is stored as 2. An origin without a readable number is skipped.
      if (!lado || *lado < 1) continue;
      n->ponAtributoEntero("Contorno", *lado - 1);
      // The edge is not an argument here, so "Contorno" has to be set on the space before this
      // call.
      Muro* copia = n->generarElemento(k->clase, k->tipo);
      if (!copia) continue;
      // An edge wall is generated anew on the new outline and takes over only these two
      // attributes, unlike a free wall, which copies them all.
      copia->ponAtributoTexto("TipoParamento", texto(w, "TipoParamento"));
      copia->ponAtributoTexto("Construcción", texto(w, "Construcción"));
      copia->calcularGeometria();
      if (!k->conVentanas) continue;
      for (Ventana* v : hijosDe<Ventana>(w)) {
        auto* nv = dynamic_cast<Ventana*>(
            copia->buscarPorNombre(copia->crearHijoEspecial(copia->dameNombre() + "_V", 0, Ventana::TIPO)));
        // Gives up on the remaining windows of this wall only; the other walls go on.
        if (!nv) break;
        nv->copiarAtributosDe(v);
        nv->calcularGeometria();
      }
    }
    // One repeated floor of the two is enough: a new floor with multiplier 3 above a single one
    // gives each new unmultiplied space an adiabatic floor, and the block below gives the spaces
    // underneath their adiabatic ceilings.
    if (mNueva >= 2 || mAbajo >= 2) anadirAdiabatico(*n, "SUELO");
  }
  if (abajo && abajo != actual && (mNueva > 1 || mAbajo > 1))
    for (Espacio* l : hijosDe<Espacio>(abajo))
      if (multiplicado(l) == 0) anadirAdiabatico(*l, "TECHO");
  // Runs after the main loop because a space can only be matched with its neighbours once all of
  // them have outlines and walls. nombres keeps the order of nuevos, so one index serves both.
  std::vector<std::string> nombres;
  for (Espacio* e : nuevos) nombres.push_back(e->dameNombre());
  for (std::size_t i = 0; i < nuevos.size(); ++i) {
    if (multiplicado(nuevos[i]) != 0) continue;
    std::vector<std::string> otros = nombres;
    // Leaves the space itself out of its neighbours: of E1, E2 and E3, index 1 is matched against
    // E1 and E3. Multiplied spaces stay in the list as neighbours although they are not updated
    // themselves.
    otros.erase(otros.begin() + static_cast<std::ptrdiff_t>(i));
    nuevos[i]->actualizarMuros(otros);
  }
  forjados_->ToolButton5Click(false);
}

// --- The vertex tools --------------------------------------------------------------------------

void Editor3D::btnPoliLineaClick() {
  // The three vertex tools exclude each other. Pressing one raises the other two, while releasing
  // it leaves none active.
  Control& c = controles_["btnPoliLinea"];
  c.abajo = !c.abajo;
  interruptor(Interruptor::PoliLinea) = c.abajo;
  if (c.abajo) {
    controles_["btnBorrar"].abajo = controles_["btnInsertarVertice"].abajo = false;
    interruptor(Interruptor::BorrarVertices) = interruptor(Interruptor::InsertarVertice) = false;
  }
  cambiado();
}

void Editor3D::btnInsertarVerticeClick() {
  Control& c = controles_["btnInsertarVertice"];
  c.abajo = !c.abajo;
  interruptor(Interruptor::InsertarVertice) = c.abajo;
  // Pressing or releasing the button drops a half-done insertion, so the tool starts again by
  // picking a vertex.
  insertarVerticePrimerPaso_ = true;
  aristaSeleccionada_ = -1;
  if (c.abajo) {
    controles_["btnBorrar"].abajo = controles_["btnPoliLinea"].abajo = false;
    interruptor(Interruptor::BorrarVertices) = interruptor(Interruptor::PoliLinea) = false;
  }
  cambiado();
}

void Editor3D::btnBorrarClick() {
  Control& c = controles_["btnBorrar"];
  c.abajo = !c.abajo;
  interruptor(Interruptor::BorrarVertices) = c.abajo;
  if (c.abajo) {
    controles_["btnPoliLinea"].abajo = controles_["btnInsertarVertice"].abajo = false;
    interruptor(Interruptor::PoliLinea) = interruptor(Interruptor::InsertarVertice) = false;
  }
  cambiado();
}

// Adds one vertex to the outline in progress, the floor's or the current space's. The point stays
// in building coordinates for snapping and for the checks against other spaces, and is moved into
// the outline's own frame only when it is stored.
void Editor3D::dibujarVertice(const plataforma::PuntoEscena& punto) {
  if (!poligonoActual_) return;
  // The count is taken before adding, so the warning works on the vertices already present.
  numVerticesPlanta_ = poligonoActual_->dameNumeroVertices();
  avisarVertices(numVerticesPlanta_);
  float x = punto.x;
  float y = punto.y;
  // A point typed in is meant exactly and is not pulled to a nearby vertex or edge.
  if (!puntoTecleado_) ajustarAVertice(x, y);
  Planta* planta = plantaActualModelo();
  if (!planta) return;
  // A vertex inside or on the border of another space of the floor is
  // asked for.
  for (Espacio* otro : hijosDe<Espacio>(planta)) {
    // The space being drawn is skipped, since its own vertices necessarily lie on its border.
    if (otro->dameNombre() == nombreEspacioActual_) continue;
    int lado = -1;
    // Result 1 means inside and 3 means on a side; other results raise no question. The side index
    // is required by the call but not used here.
    const int donde = otro->dameCoordenadas()->contienePunto(x, y, lado);
    const char* pregunta = donde == 1 ? "No debe insertar el vértice definido, pues es interior a un espacio ya "
                                        "existente\n¿Realmente desea insertarlo?"
                           : donde == 3 ? "No debe insertar el vértice definido, pues está sobre un lado de un "
                                          "espacio ya existente\n¿Realmente desea insertarlo?"
                                        : nullptr;
    // Any answer other than yes drops the vertex before the outline is touched. A point touching
    // several spaces can raise several questions, and each must be accepted.
    if (pregunta && plataforma::preguntar(pregunta, "Confirmación", plataforma::Botones::SiNo) !=
                        plataforma::Respuesta::Si)
      return;
  }
  const Point3 v = enMarcoDelContorno(x, y);
  // A vertex that is refused is only reported; the geometry below is still recomputed from the
  // unchanged outline.
  if (!poligonoActual_->anadirVertice(v.x, v.y))
    informar("El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente");
  if (modo(Interruptor::Planta)) planta->calcularGeometria();
  auto* espacio = nombreEspacioActual_.empty() ? nullptr
                                               : dynamic_cast<Espacio*>(planta->buscarPorNombre(nombreEspacioActual_));
  if (espacio) {
    interruptor(Interruptor::Espacio) = true;
    // Made current before the geometry is computed, so that the markers come out in the colour of
    // the space being drawn. cerrarEspacio resets it with 0.
    if (edificio3D_) edificio3D_->ponEspacioActual(espacio->dameCodigoUnico());
    espacio->calcularGeometria();
  }
  if (edificio3D_) edificio3D_->renderizar();
}

// Works in two clicks: the first picks an existing vertex near the point and stores its index, the
// second gives the position of the new one. insertarVerticePrimerPaso_ tells which click is
// expected.
void Editor3D::insertarVertice(const plataforma::PuntoEscena& punto) {
  float x = punto.x;
  float y = punto.y;
  if (insertarVerticePrimerPaso_) {
    aristaSeleccionada_ = -1;
    if (!poligonoActual_) return;
    if (!puntoTecleado_) ajustarAVertice(x, y);
    const Point3 v = enMarcoDelContorno(x, y);
    const float r = radioSeleccion();
    // The first vertex within the radius in outline order is taken, not the nearest, so a large
    // radius can pick an earlier neighbour.
    for (int i = 0; i < poligonoActual_->dameNumeroVertices(); ++i)
      if (std::hypot(poligonoActual_->dameX(i) - v.x, poligonoActual_->dameY(i) - v.y) <= r) {
        aristaSeleccionada_ = i;
        insertarVerticePrimerPaso_ = false;
        return;
      }
    // No vertex was near enough, so the tool still waits for the first click.
    return;
  }
  // The outline can be dropped between the two clicks; the insertion then starts over.
  if (!poligonoActual_) {
    insertarVerticePrimerPaso_ = true;
    return;
  }
  numVerticesPlanta_ = poligonoActual_->dameNumeroVertices();
  avisarVertices(numVerticesPlanta_);
  // The second point goes in as it was given, without snapping.
  const Point3 v = enMarcoDelContorno(x, y);
  if (!poligonoActual_->insertarVertice(v.x, v.y, aristaSeleccionada_))
    informar("El vértice definido no se insertará. Distancia menor de 0,2m a uno ya existente");
  recalcularPlantaActual();
  // Back to the first step whether or not the vertex was accepted, so each insertion begins by
  // picking a vertex again.
  insertarVerticePrimerPaso_ = true;
}

// Depending on the mode, a vertex is removed from the floor's outline or from a space's; in any
// other mode nothing happens. Each case converts the point into the frame of its owner.
void Editor3D::borrarVertice(const plataforma::PuntoEscena& punto) {
  Planta* planta = plantaActualModelo();
  if (!planta) return;
  if (modo(Interruptor::Planta)) {
    const Point3 v = editor3d::enMarcoDe(*planta, {punto.x, punto.y, punto.z});
    planta->eliminarVertice(v.x, v.y, v.z);
    planta->calcularGeometria();
  } else if (modo(Interruptor::Espacio)) {
    const std::vector<Espacio*> espacios = hijosDe<Espacio>(planta);
    if (espacios.empty()) return;
    // The last space among the floor's children is the one edited; nombreEspacioActual_ plays no
    // part here.
    Espacio* ultimo = espacios.back();
    const Point3 v = editor3d::enMarcoDe(*ultimo, {punto.x, punto.y, punto.z});
    ultimo->eliminarVerticeEn(v.x, v.y, radioSeleccion());
    // Takes the space out of the scene before it is rebuilt, so nothing drawn for the removed
    // vertex remains.
    ultimo->quitarDe3D();
    ultimo->calcularGeometria();
  } else {
    return;
  }
  if (edificio3D_) edificio3D_->renderizar();
}

// --- Snapping ----------------------------------------------------------------------------------

namespace {

// The edge fitting on an outline's vertices (a polygon or placed points).
template <class Contorno>
bool ajustarAAristaDe(float& x, float& y, const Contorno& contorno, int n) {
  int lado = -1;
  // Only a point reported as lying on a side (3) is fitted; x and y stay unchanged whenever the
  // result is false.
  if (contorno.contienePunto(x, y, lado) != 3 || lado < 0) return false;
  if (lado >= n) return false;
  const float x1 = contorno.dameX(lado), y1 = contorno.dameY(lado);
  // The last edge closes the outline: with 4 vertices, edge 3 runs from vertex 3 back to vertex 0.
  const int siguiente = lado + 1 < n ? lado + 1 : 0;
  const float x2 = contorno.dameX(siguiente), y2 = contorno.dameY(siguiente);
  // A vertical edge has no finite slope, so it is handled before the division below: x takes the
  // edge's value and y is kept.
  if (std::fabs(x2 - x1) <= 0.001f) {
    x = x1;
    return true;
  }
  const double m = (y2 - y1) / static_cast<double>(x2 - x1);
  const double b = y1 - m * x1;
  // Perpendicular distance from the point to the line y = m * x + b. Beyond the selection radius
  // the point is left alone.
  if (std::fabs(m * x - y + b) / std::sqrt(m * m + 1) > Defectos::dameInstancia()->RadioSeleccion) return false;
  // A nearly horizontal edge only needs its y, and returning here keeps x / m below from dividing
  // by a slope close to zero.
  if (std::fabs(m) <= 0.001) {
    y = y1;
    return true;
  }
  // The foot of the perpendicular from the point to the edge's line.
  const double t = x / m + y;
  // For the edge from (0, 0) to (4, 4), m = 1 and b = 0. The point (2, 2.2) gives t = 4.2 and
  // lands on (2.1, 2.1).
  x = static_cast<float>((t - b) * m / (m * m + 1));
  y = static_cast<float>((t - b) * m * m / (m * m + 1) + b);
  return true;
}

}  // namespace

bool Editor3D::ajustarAArista(float& x, float& y, const Poligono& poligono) {
  return ajustarAAristaDe(x, y, poligono, poligono.dameNumeroVertices());
}

bool Editor3D::ajustarAArista(float& x, float& y, const Coordenadas& contorno) {
  return ajustarAAristaDe(x, y, contorno, contorno.dameNumeroPuntos());
}

// The floor takes precedence while its outline is being drawn, then the current space. With
// neither, the point comes back unchanged at height 0.
Point3 Editor3D::enMarcoDelContorno(float x, float y) const {
  Planta* planta = plantaActualModelo();
  if (planta && modo(Interruptor::Planta)) return editor3d::enMarcoDe(*planta, {x, y, 0});
  auto* espacio = planta && !nombreEspacioActual_.empty()
                      ? dynamic_cast<Espacio*>(planta->buscarPorNombre(nombreEspacioActual_))
                      : nullptr;
  return espacio ? editor3d::enMarcoDe(*espacio, {x, y, 0}) : Point3{x, y, 0};
}

// Tries candidates in a fixed order and stops at the first hit: vertices of this floor and its
// spaces, auxiliary elements, vertices of the floor below, and only then edges. Testing edges
// earlier would let a side win over the corner at its end. x and y change only when something is
// found.
bool Editor3D::ajustarAVertice(float& x, float& y) {
  Planta* planta = plantaActualModelo();
  if (!planta) return false;
  auto tomar = [&](const std::optional<Point3>& v) {
    if (!v) return false;
    x = v->x;
    y = v->y;
    return true;
  };
  // The outlines as they stand in the building (the point is the
  // building's).
  if (poligonoDe(planta) && tomar(planta->dameCoordenadas()->hayVerticeCerca(x, y))) return true;
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (poligonoDe(e) && tomar(e->dameCoordenadas()->hayVerticeCerca(x, y))) return true;
  if (editor3d::ajustarAAuxiliares(x, y)) return true;
  Planta* anterior = plantaLlamada(planta->damePlantaAnterior());
  // A floor that names itself as its predecessor is treated as having none.
  if (anterior == planta) anterior = nullptr;
  if (editor3d::ajustarAVerticesDe(anterior, x, y)) return true;
  // The floor's own edges, unless it is the outline being drawn.
  if (!modo(Interruptor::Planta) && poligonoDe(planta) && ajustarAArista(x, y, *planta->dameCoordenadas()))
    return true;
  if (anterior) {
    if (poligonoDe(anterior) && ajustarAArista(x, y, *anterior->dameCoordenadas())) return true;
    for (Espacio* e : hijosDe<Espacio>(anterior))
      if (poligonoDe(e) && ajustarAArista(x, y, *e->dameCoordenadas())) return true;
  }
  return false;
}

// --- Spaces ------------------------------------------------------------------------------------

void Editor3D::btnCrearEspacioClick(bool conEmisor) {
  // As with floors, the pending line is settled before anything else changes. With conEmisor true
  // the button toggles between starting and ending a space; with false the next space begins
  // straight away.
  if (!huecosYLineas_->confirmarCancelarLinea()) return;
  if (controles_["btnCrearPlanta"].abajo) {
    informar("Termine de crear la Planta antes de crear un nuevo Espacio");
    return;
  }
  singulares_->cerrar();
  levantarNavegacion();
  for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) controles_[b].habilitado = true;
  for (Interruptor m : {Interruptor::Forjado, Interruptor::Ventana, Interruptor::Planta,
                        Interruptor::BorrarVertices, Interruptor::Dividir})
    interruptor(m) = false;
  for (const char* b : {"btnForjados", "btnCrearVentana", "btnCrearPlanta", "btnBorrar", "btnHacha"})
    controles_[b].abajo = false;
  marcarCambios();
  if (!conEmisor) {
    empezarEspacio();
    cambiado();
    return;
  }
  if (!modo(Interruptor::Espacio)) {
    interruptor(Interruptor::Espacio) = true;
    controles_["btnCrearEspacio"].abajo = true;
    estado("Creando Espacio. Pulse el ratón sobre cada uno de los vértices del mismo");
    for (const char* b : {"btnCrearCubiertas", "btnLinea"}) controles_[b].abajo = false;
    for (Interruptor m : {Interruptor::Cubierta, Interruptor::Linea}) interruptor(m) = false;
    controles_["btnPoliLinea"].abajo = true;
    interruptor(Interruptor::PoliLinea) = true;
    // The switches are already on at this point; empezarEspacio turns them off again if no floor
    // is selected.
    empezarEspacio();
    cambiado();
    return;
  }
  interruptor(Interruptor::Espacio) = false;
  estado(" ");
  controles_["btnLinea"].abajo = false;
  interruptor(Interruptor::Linea) = false;
  // Ending with fewer than three vertices discards the space with its outline; otherwise it is
  // closed and takes the colour of a finished one.
  if (poligonoActual_ && poligonoActual_->dameNumeroVertices() < 3) {
    descartarEspacio();
  } else if (Planta* p = plantaActualModelo(); p && controles_["btnCrearEspacio"].abajo) {
    if (auto* e = dynamic_cast<Espacio*>(p->buscarPorNombre(nombreEspacioActual_))) cerrarEspacio(*e);
  }
  // Raised only now because the branch above still reads the button to know that a space was being
  // drawn.
  controles_["btnCrearEspacio"].abajo = false;
  herramientasVertices(false);
  if (edificio3D_) edificio3D_->renderizar();
  rellenarArbolSiAbierto();
  cambiado();
}

// Opens a new space on the current floor and closes the one drawn before it. "Nuevo Elemento" uses
// it to chain spaces without leaving the tool.
void Editor3D::empezarEspacio() {
  if (nombrePlantaActual_.empty()) {
    plataforma::mostrarMensaje("No hay seleccionada una planta", "Error", Icono::Error);
    controles_["btnPoliLinea"].abajo = controles_["btnCrearEspacio"].abajo = false;
    interruptor(Interruptor::PoliLinea) = interruptor(Interruptor::Espacio) = false;
    herramientasVertices(false);
    return;
  }
  // Also clears the current space's name, so the lookup of the previous space below finds nothing
  // to close.
  if (poligonoActual_ && poligonoActual_->dameNumeroVertices() < 3) descartarEspacio();
  Planta* planta = plantaActualModelo();
  if (!planta) return;
  std::string base;
  if (Defectos::dameInstancia()->nombresAutomaticos) {
    base = texto(planta, "Nombre") + "_E";
  } else if (!entorno_.pedirNombre || !entorno_.pedirNombre(base) || base.empty()) {
    base = texto(planta, "Nombre");
  }
  auto* nuevo = dynamic_cast<Espacio*>(planta->buscarPorNombre(planta->crearHijo(base, Espacio::TIPO)));
  if (!nuevo) return;
  // Looked up while nombreEspacioActual_ still names the previous space; the next step overwrites
  // it.
  auto* anterior = nombreEspacioActual_.empty()
                       ? nullptr
                       : dynamic_cast<Espacio*>(planta->buscarPorNombre(nombreEspacioActual_));
  nombreEspacioActual_ = nuevo->dameNombre();
  if (anterior) cerrarEspacio(*anterior);
  if (edificio3D_) edificio3D_->renderizar();
  // A new space starts with the height its floor sets for spaces.
  nuevo->ponAtributoTexto("Altura", Formato::general(planta->dameAlturaEspacios()));
  poligonoActual_ = nuevoPoligono(nombreEspacioActual_ + "_Poligono");
  if (poligonoActual_) nuevo->ponAtributoTexto("Poligono", poligonoActual_->dameNombre());
  controles_["btnPoliLinea"].abajo = true;
  interruptor(Interruptor::PoliLinea) = true;
}

void Editor3D::descartarEspacio() {
  Planta* p = plantaActualModelo();
  auto* e = p && !nombreEspacioActual_.empty() ? dynamic_cast<Espacio*>(p->buscarPorNombre(nombreEspacioActual_))
                                               : nullptr;
  // The floor deletes the space with its markers and its outline; an
  // outline without its space goes alone.
  if (e && poligonoDe(e) == poligonoActual_) {
    p->eliminarEspacio(e);
  } else {
    // Here the space refers to another outline than the current one, so deleting it does not
    // remove poligonoActual_, which is deleted separately.
    if (e) p->eliminarEspacio(e);
    eliminarPoligono(poligonoActual_);
  }
  poligonoActual_ = nullptr;
  nombreEspacioActual_.clear();
}

// --- Walls -------------------------------------------------------------------------------------

void Editor3D::btnCrearMurosClick() {
  // Creates the walls of every finished space on the current floor, then matches them with those
  // of neighbouring spaces. It refuses to run while a floor or a space is still being drawn.
  if (!huecosYLineas_->confirmarCancelarLinea()) return;
  if (controles_["btnCrearPlanta"].abajo) {
    informar("Termine de crear la Planta antes de crear los Cerramientos");
    return;
  }
  if (controles_["btnCrearEspacio"].abajo) {
    informar("Termine de crear el Espacio antes de crear los Cerramientos");
    return;
  }
  singulares_->cerrar();
  controles_["btnBorrar"].abajo = controles_["btnHacha"].abajo = false;
  interruptor(Interruptor::BorrarVertices) = interruptor(Interruptor::Dividir) = false;
  // Each return from here on has to restore the normal cursor.
  cursor(CursorVista::Espera);
  marcarCambios();
  if (nombrePlantaActual_.empty()) {
    plataforma::mostrarMensaje("Debe seleccionar una planta para crear los cerramientos", "Error", Icono::Error);
    cursor(CursorVista::Normal);
    cambiado();
    return;
  }
  Planta* planta = plantaActualModelo();
  if (!planta) {
    cursor(CursorVista::Normal);
    return;
  }
  std::vector<std::string> nombres;
  // The loops work on names because spaces can be deleted on the way: a deleted one is simply no
  // longer found, where a stored pointer would dangle.
  planta->dameNombresHijos(nombres);
  auto espacioLlamado = [&](const std::string& n) { return dynamic_cast<Espacio*>(planta->buscarPorNombre(n)); };
  const bool interiores = Defectos::dameInstancia()->crearMurosInteriores;
  for (std::size_t a = 0; a < nombres.size(); ++a) {
    if (Espacio* e = espacioLlamado(nombres[a]))
      if (Poligono* p = poligonoDe(e)) {
        if (p->dameNumeroVertices() < 3) {
          // An outline not finished: the space goes.
          if (p == poligonoActual_) poligonoActual_ = nullptr;
          // The current outline and name are dropped before the deletion, so the vertex tools do
          // not go on using a space that is gone.
          if (e->dameNombre() == nombreEspacioActual_) nombreEspacioActual_.clear();
          planta->eliminarEspacio(e);
        } else if (multiplicado(e) == 0) {
          e->crearMurosConInteriores(interiores);
        }
      }
    for (std::size_t b = 0; b < nombres.size(); ++b) {
      // Each space is matched against those after it, so a pair is handled once. A multiplied
      // space is not updated itself, so later spaces take it in as well: with A, B, C, D and B
      // multiplied, C gets D and B, while A has already covered its pair with C.
      std::vector<std::string> vecinos(nombres.begin() + static_cast<std::ptrdiff_t>(b + 1), nombres.end());
      for (std::size_t c = 0; c < b; ++c)
        if (Espacio* o = espacioLlamado(nombres[c]); o && multiplicado(o) != 0 &&
                                                     std::find(vecinos.begin(), vecinos.end(), nombres[c]) ==
                                                         vecinos.end())
          vecinos.push_back(nombres[c]);
      if (Espacio* eb = espacioLlamado(nombres[b]); eb && multiplicado(eb) == 0) eb->actualizarMuros(vecinos);
    }
  }
  // Spaces drawn side by side share one partition, whichever outline the
  // edge between them lies on; a space beyond its floor's outline is
  // pointed out.
  ContactosEdificio::unirParedesCompartidas(*Edificio::dameInstancia());
  // Non-habitable spaces get their contacts after the shared partitions have been joined, so they
  // are defined on the final walls.
  for (Espacio* e : hijosDe<Espacio>(planta))
    if (texto(e, "TipoEspacio") == "No habitable") e->definirContactoCon();
  if (edificio3D_) edificio3D_->renderizar();
  rellenarArbolSiAbierto();
  for (const std::string& fuera : ContactosEdificio::espaciosFueraDePlanta(*planta))
    informar("El espacio " + fuera + " se sale del contorno de la planta " + planta->dameNombre() +
             ". Revise los contornos de la planta y de sus espacios.");
  cursor(CursorVista::Normal);
  marcarCambios();
  cambiado();
}

// --- "Nuevo Elemento" and "Fin" ----------------------------------------------------------------

void Editor3D::btnNuevoElementoClick() {
  // Ends the element in progress and keeps the same tool ready for the next one. The first pressed
  // button in this order decides, and the others are ignored.
  if (controles_["btnCrearEspacio"].abajo) {
    btnCrearEspacioClick(false);
  } else if (controles_["btnCrearPlanta"].abajo) {
    if (!poligonoActual_ || poligonoActual_->dameNumeroVertices() < 3) {
      descartarPlanta(false);
    } else if (plantaPendiente_) {
      // The pending space is made here because the call below passes false and so does not go
      // through terminarPlanta.
      if (Planta* p = plantaActualModelo()) p->crearEspacioPlanta();
      if (edificio3D_) edificio3D_->renderizar();
      plantaPendiente_ = false;
    }
    btnCrearPlanta1Click(false);
  } else if (controles_["btnCrearCubiertas"].abajo) {
    // The element ends; the tool stays on for the next.
    singulares_->siguienteElemento();
  } else if (controles_["btnHacha"].abajo) {
    // The dividing polyline ends where it is and divides its space.
    huecosYLineas_->cerrarPoliLineaAbierta();
  }
  rellenarArbolSiAbierto();
  cambiado();
}

// Ends whatever is being drawn and returns the editor to rest. Unfinished outlines are discarded
// and finished ones closed; if the user prefers to keep an open line, the command stops at that
// point.
void Editor3D::btnFinClick() {
  levantarNavegacion();
  estado("");
  if (singulares_->cerrar() && edificio3D_) edificio3D_->renderizar();
  if (controles_["btnCrearEspacio"].abajo) {
    if (poligonoActual_ && poligonoActual_->dameNumeroVertices() < 3) {
      // Clears the current space too, so the lookup further down finds none and the method returns
      // early.
      descartarEspacio();
      if (edificio3D_) edificio3D_->renderizar();
    }
    interruptor(Interruptor::Espacio) = false;
    estado(" ");
    if (controles_["btnLinea"].abajo) {
      // Keeping the open line ends the command here, before the vertex tools are released and the
      // space is closed.
      if (!huecosYLineas_->confirmarCancelarLinea()) {
        cambiado();
        return;
      }
      interruptor(Interruptor::Linea) = false;
      controles_["btnLinea"].abajo = false;
    }
    controles_["btnPoliLinea"].abajo = controles_["btnBorrar"].abajo = controles_["btnInsertarVertice"].abajo = false;
    interruptor(Interruptor::PoliLinea) = interruptor(Interruptor::InsertarVertice) =
        interruptor(Interruptor::BorrarVertices) = false;
    controles_["btnCrearEspacio"].abajo = false;
    Planta* p = plantaActualModelo();
    auto* e = p && !nombreEspacioActual_.empty() ? dynamic_cast<Espacio*>(p->buscarPorNombre(nombreEspacioActual_))
                                                 : nullptr;
    if (!e) {
      cambiado();
      return;
    }
    cerrarEspacio(*e);
  }
  if (controles_["btnCrearPlanta"].abajo) {
    if (!poligonoActual_ || poligonoActual_->dameNumeroVertices() < 3) {
      descartarPlanta(true);
    } else if (plantaPendiente_) {
      // As in terminarPlanta, the space postponed by creation mode 4 is made from the outline now
      // that it is complete.
      if (Planta* p = plantaActualModelo()) p->crearEspacioPlanta();
      plantaPendiente_ = false;
    }
    if (edificio3D_) edificio3D_->renderizar();
  }
  if (controles_["btnHacha"].abajo) {
    // Unlike "Nuevo Elemento", which leaves the dividing tool pressed, "Fin" releases it before
    // the open polyline is closed.
    controles_["btnHacha"].abajo = false;
    interruptor(Interruptor::Dividir) = false;
    huecosYLineas_->cerrarPoliLineaAbierta();
  }
  if (controles_["btnLinea"].abajo || controles_["btnLineaCumbre"].abajo) {
    if (!huecosYLineas_->confirmarCancelarLinea()) {
      cambiado();
      return;
    }
    interruptor(Interruptor::Linea) = interruptor(Interruptor::LineaCumbre) = false;
    controles_["btnLinea"].abajo = controles_["btnLineaCumbre"].abajo = false;
  }
  // Final sweep over the creation tools, also for those no branch above handled, such as the roof
  // button. Buttons and switches are cleared together so that they keep agreeing.
  for (const char* b : {"btnCrearEspacio", "btnCrearCubiertas", "btnLinea", "btnPoliLinea", "btnCrearPlanta"})
    controles_[b].abajo = false;
  for (Interruptor m : {Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea,
                        Interruptor::PoliLinea, Interruptor::Planta})
    interruptor(m) = false;
  herramientasVertices(false);
  cursor(CursorVista::Normal);
  rellenarArbolSiAbierto();
  cambiado();
}
