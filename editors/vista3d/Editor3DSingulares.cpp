// The 3D editor's singular closures: free elements drawn vertex by vertex
// on the markers of the current floor's spaces and on the ends of 3D
// auxiliary lines, owned by a space, finished as roofs or as the kind chosen
// in "Tipo de Elemento" (exterior wall, ground contact, Trombe wall, party
// wall), or made into building shades.
#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>

#include "core/Error.h"
#include "core/Idioma.h"
#include "core/Version.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "editors/vista3d/Editor3D.h"
#include "model/building/BuscarElemento.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/project/Defectos.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

using plataforma::Icono;

namespace {

// A marker is hit when the picked point lies within its sphere, widened a
// little for the depth buffer's rounding on its surface.
constexpr double kHolgura = 1.1;

// The kinds of "Tipo de Elemento": entry, caption, prompt.
struct TipoElemento {
  // Key of the kind's button in controles_ and the value kept in tipoPorDefecto_. The other
  // methods look kinds up by literal, such as controles_["Medianera2"], so a key changed here must
  // change there too.
  const char* entrada;
  const char* texto;
  // Status text shown while elements of this kind are drawn: set when the kind is picked and again
  // when the drawing tool is switched on.
  const char* estado;
};
constexpr TipoElemento kTiposElemento[] = {
    {"Cubierta2", "Cubierta", "Creando Cubiertas"},
    {"CerramientoInterior2", "Cerramiento Interior", "Creando Cerramientos Interiores"},
    {"CerramientoExterior2", "Cerramiento Exterior", "Creando Cerramientos Exteriores"},
    {"CerramientoContactoconTerreno2", "Cerramiento Contacto con Terreno",
     "Creando Cerramientos en Contacto con el Terreno"},
    {"MuroTrombe2", "Muro Trombe", "Creando Muros Trombe"},
    {"Medianera2", "Medianera", "Creando Medianeras"},
    {"ElementodeSombra1", "Elemento de Sombra", "Creando Elementos de Sombra"},
};

// Straight-line distance in scene units. It serves three different tolerances: marker hits,
// repeated vertices and matching sphere centres when colouring.
double distancia(const plataforma::PuntoEscena& a, const plataforma::PuntoEscena& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// Whether the element's plane is horizontal (its unit normal mostly
// vertical).
Coordenadas verticesDe(const Muro& m) {
  // Copies the corners in their stored order and frame. The result is a separate copy, so callers
  // can keep using it after the element has been removed.
  Coordenadas c;
  const std::vector<Point3>& v = m.dameVertices();
  c.redimensionar(static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) c.ponPunto(static_cast<int>(i), v[i].x, v[i].y, v[i].z);
  return c;
}

bool horizontal(Muro& m) {
  Coordenadas c = verticesDe(m);
  const Vector3& n = c.crearPoliArea();
  const double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // A zero-length normal, as from collinear corners, counts as not horizontal, and testing l first
  // avoids dividing by zero. The limit 0.9 is a tilt of about 26 degrees: a flat slab gives 1 and
  // passes, a 45 degree slope gives 0.71 and does not.
  return l > 0 && std::fabs(n.z / l) > 0.9;
}

}  // namespace

// Fills controles_ from the table and registers the "cubierta" tool, whose picked points go to
// pulsarCubierta.
void Editor3D::crearControlesSingulares() {
  for (const TipoElemento& t : kTiposElemento) {
    Control c;
    c.texto = t.texto;
    controles_[t.entrada] = c;
  }
  // The flags come after the loop because the loop replaces whole Control entries. The pressed
  // button and tipoPorDefecto_ must name the same kind, since finishing an element reads the
  // button while the status text reads tipoPorDefecto_.
  controles_["Cubierta2"].abajo = true;
  // The interior closure keeps its entry in the table and in controles_, but it starts disabled
  // and hidden.
  controles_["CerramientoInterior2"].habilitado = false;
  controles_["CerramientoInterior2"].visible = false;
  tipoPorDefecto_ = "Cubierta2";
  herramientas_["cubierta"] = [this](const plataforma::PuntoEscena& p) { pulsarCubierta(p); };
}

// The element being drawn is remembered by its unique code, with 0 for none, and looked up again
// at each use. A code that does not lead to a Muro gives null, so callers have to test the result.
Muro* Editor3D::muroEnCurso() const {
  return muroEnCurso_ ? dynamic_cast<Muro*>(buscarElemento(muroEnCurso_)) : nullptr;
}

void Editor3D::Cubierta2Click(const std::string& entrada) {
  // Works as a radio group: the button that matches goes down and the rest come up, which leaves
  // one kind pressed for terminarElementoEnCurso to test.
  for (const TipoElemento& t : kTiposElemento) controles_[t.entrada].abajo = entrada == t.entrada;
  tipoPorDefecto_ = entrada;
  for (const TipoElemento& t : kTiposElemento)
    if (entrada == t.entrada) estado(t.estado);
  cambiado();
}

// Toggles the drawing tool. Switching it on needs no floor or space half created, turns the
// competing tools off, puts the markers on show and resets enCurso_; switching it off hides the
// space markers.
void Editor3D::btnCrearCubiertasClick(bool conEmisor) {
  (void)conEmisor;
  // Comes before any state is touched, so a user who declines to drop the line in progress keeps
  // the current tool as it was.
  if (!confirmarCancelarLinea()) return;
  // The language changes just the word for a storey in the messages: "Piso" in the Chilean
  // variant, "Planta" otherwise.
  const bool chileno = Idioma::dameInstancia()->dameIdioma() == Idioma::kChileno;
  if (controles_["btnCrearPlanta"].abajo) {
    plataforma::mostrarMensaje(chileno ? "Termine de crear el Piso antes de crear una Cubierta"
                                       : "Termine de crear la Planta antes de crear una Cubierta",
                               "Información", Icono::Informacion);
    return;
  }
  if (controles_["btnCrearEspacio"].abajo) {
    plataforma::mostrarMensaje("Termine de crear el Espacio antes de crear una Cubierta", "Información",
                               Icono::Informacion);
    return;
  }
  // Each competing tool has a button and an internal switch or mode flag. Both are cleared
  // together, or the toolbar would show one tool while the clicks went to another.
  controles_["btnCrearPlanta"].abajo = false;
  interruptor(Interruptor::Planta) = false;
  herramientasVertices(false);
  controles_["btnCrearEspacio"].abajo = controles_["btnMover"].abajo = false;
  interruptor(Interruptor::Espacio) = false;
  modoNavegar_ = modoDesplazar_ = modoGirar_ = modoNavegar4_ = modoZoom_ = false;
  for (const char* b : {"btnLineaCumbre", "btnLinea", "btnCrearVentana", "btnHacha"}) controles_[b].abajo = false;
  for (Interruptor m :
       {Interruptor::LineaCumbre, Interruptor::Linea, Interruptor::Ventana, Interruptor::Dividir})
    interruptor(m) = false;
  if (!modo(Interruptor::Cubierta)) {
    for (const TipoElemento& t : kTiposElemento)
      if (tipoPorDefecto_ == t.entrada) estado(t.estado);
    marcarCambios();
    // The markers belong to the current floor. With none selected the tool goes back to off, both
    // switch and button, so that the next click tries to switch it on again.
    Planta* planta = plantaActualModelo();
    if (!planta) {
      plataforma::mostrarMensaje(chileno ? "No hay piso seleccionado" : "No hay planta seleccionada", "Error",
                                 Icono::Error);
      interruptor(Interruptor::Cubierta) = false;
      controles_["btnCrearCubiertas"].abajo = false;
      cambiado();
      return;
    }
    // Radius shared by drawing and hit testing: marcadoresEn reads the same default, so the area
    // that responds matches the sphere on screen.
    const float radio = Defectos::dameInstancia()->Radio;
    // Space spheres are 2 % larger than those on line ends. marcadoresEn repeats the factor 1.02,
    // and the two have to be changed together.
    for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) e->crearVertices3D(1.02f * radio);
    bdLineas* lineas = bdLineas::dameInstancia();
    // Lines of tipoLinea 1 are the ones whose ends can be picked. Those that already have spheres
    // are skipped, so switching the tool on again does not add a second set.
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && !l->tieneEsferas())
        l->crearEsferas(radio);
    // Starts a fresh outline. primerPunto makes the next valid point choose the owning space, and
    // espacioAsignado must be false by then or the owner of the previous element would be taken
    // over.
    enCurso_.numPuntos = 0;
    enCurso_.puntos.clear();
    interruptor(Interruptor::Cubierta) = true;
    controles_["btnCrearCubiertas"].abajo = true;
    enCurso_.primerPunto = true;
    enCurso_.espacioAsignado = false;
  } else {
    // Switched off, the element being drawn stays as it is.
    interruptor(Interruptor::Cubierta) = false;
    controles_["btnCrearCubiertas"].abajo = false;
    estado(" ");
    if (Planta* planta = plantaActualModelo())
      for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) e->borrarVertices3D();
  }
  if (edificio3D_) edificio3D_->renderizar();
  cambiado();
}

// Collects the markers whose sphere holds the point, line ends first and then space corners. One
// point can give several hits, for instance where two spaces share a corner. With conEsferas,
// lines that have no spheres are left out.
std::vector<Editor3D::MarcadorTocado> Editor3D::marcadoresEn(const plataforma::PuntoEscena& p,
                                                             bool conEsferas) const {
  std::vector<MarcadorTocado> tocados;
  const float radio = Defectos::dameInstancia()->Radio;
  for (Linea* l : editor3d::hijosDe<Linea>(bdLineas::dameInstancia())) {
    if (l->tipoLinea != 1 || (conEsferas && !l->tieneEsferas())) continue;
    // A line end belongs to no space: it is stored with an empty name and index -1, and
    // pulsarCubierta tells it from a space corner by that empty name.
    for (const PuntoLinea& e : {l->inicio, l->fin})
      if (const plataforma::PuntoEscena c{e.x, e.y, e.z}; distancia(c, p) <= kHolgura * radio)
        tocados.push_back({c, {}, -1});
  }
  Planta* planta = plantaActualModelo();
  // Auxiliary lines do not depend on the floor, so their hits are still returned when none is
  // selected.
  if (!planta) return tocados;
  const float h = planta->dameAlturaEspacios();
  for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) {
    const std::vector<Point3>& suelo = e->dameCoordenadas()->damePuntos();
    const int n = static_cast<int>(suelo.size());
    // Runs twice round the floor outline: the first n passes are the floor corners, the next n the
    // same corners raised by the height of the spaces. With n = 4, k = 6 is corner 2 at z + h, and
    // the index stored is 2 for floor and ceiling alike.
    for (int k = 0; k < 2 * n; ++k) {
      const Point3& v = suelo[static_cast<std::size_t>(k % n)];
      const plataforma::PuntoEscena c{v.x, v.y, k < n ? v.z : v.z + h};
      // With a radius of 0.10 a space corner is hit up to 0.1122 away, and a line end up to 0.11.
      if (distancia(c, p) <= kHolgura * 1.02 * radio) tocados.push_back({c, e->dameNombre(), k % n});
    }
  }
  return tocados;
}

void Editor3D::colorearMarcadores(const std::vector<MarcadorTocado>& tocados, const plataforma::ColorEscena& espacios,
                                  const plataforma::ColorEscena& lineas) {
  if (!edificio3D_) return;
  // Builds the function that colorearEsferas uses to colour a sphere from its centre: green if the
  // centre is among those hit, otherwise the base colour. The 1e-3 tolerance absorbs rounding in
  // the centres. The list is captured by reference, so the function must not be kept beyond this
  // call.
  auto segun = [&tocados](plataforma::ColorEscena otro) {
    return [&tocados, otro](const plataforma::PuntoEscena& c) {
      for (const MarcadorTocado& t : tocados)
        if (distancia(t.centro, c) < 1e-3) return plataforma::ColorEscena{0, 1, 0};
      return otro;
    };
  };
  for (Linea* l : editor3d::hijosDe<Linea>(bdLineas::dameInstancia()))
    if (l->tipoLinea == 1) edificio3D_->colorearEsferas(l->dameCodigoUnico(), segun(lineas));
  for (Espacio* e : editor3d::hijosDe<Espacio>(plantaActualModelo()))
    edificio3D_->colorearEsferas(e->dameCodigoUnico(), segun(espacios));
}

// Colours the green marker actor of a space, found by its unique code: blue while it is the
// candidate, dark green otherwise. Without a scene or markers it does nothing.
void Editor3D::colorearContornoCandidato(int codigo, bool resaltado) {
  const Vedificio::Marcadores* m = edificio3D_ ? edificio3D_->marcadores(codigo) : nullptr;
  if (!m || !m->verde) return;
  if (resaltado) m->verde->GetProperty()->SetColor(0, 0, 1);
  else m->verde->GetProperty()->SetColor(0, 0.6, 0);
}

void Editor3D::resaltarEspacioCandidato(const std::string& espacio, const std::vector<std::string>& candidatos) {
  Planta* planta = plantaActualModelo();
  if (!planta) return;
  // The candidates go back to green first, so moving from one menu entry to another leaves a
  // single space in blue.
  for (const std::string& nombre : candidatos)
    if (auto* e = dynamic_cast<Espacio*>(planta->buscarPorNombre(nombre)))
      colorearContornoCandidato(e->dameCodigoUnico(), false);
  auto* elegido = dynamic_cast<Espacio*>(planta->buscarPorNombre(espacio));
  // Holds the unique code of the highlighted space, not an actor; 0 means none. asignarEspacio and
  // elegirPropietario use it to undo the highlight.
  actorTemporal_ = elegido ? elegido->dameCodigoUnico() : 0;
  if (elegido) colorearContornoCandidato(actorTemporal_, true);
  if (edificio3D_) edificio3D_->renderizar();
}

// Records the owner by name and raises the flag that pulsarCubierta tests right after the menu,
// then removes the highlight.
void Editor3D::asignarEspacio(const std::string& espacio) {
  enCurso_.nombreEspacioAsignado = espacio;
  enCurso_.espacioAsignado = true;
  if (actorTemporal_) colorearContornoCandidato(actorTemporal_, false);
  actorTemporal_ = 0;
}

void Editor3D::elegirPropietario(const std::vector<std::string>& opciones) {
  // The menu is a callback of the host. If none is installed the result is an empty name, handled
  // just like a menu closed without a choice: espacioAsignado is not set.
  const std::string elegido = entorno_.elegirEspacio ? entorno_.elegirEspacio(opciones) : std::string();
  if (!elegido.empty()) {
    asignarEspacio(elegido);
    return;
  }
  // The menu closed without a choice: the space shown goes back to green.
  if (actorTemporal_) colorearContornoCandidato(actorTemporal_, false);
  actorTemporal_ = 0;
  if (edificio3D_) edificio3D_->renderizar();
}

// Handles one picked point: finds the markers under it, decides the owning space on the first
// point and creates the element there, then appends the corner. Later points skip the owner step
// and go straight to the append.
void Editor3D::pulsarCubierta(const plataforma::PuntoEscena& p) {
  // The markers under the point: those whose sphere holds it.
  bool nuevo = false;
  bool repetido = false;
  plataforma::PuntoEscena candidato{};
  std::vector<std::string> compartido;
  indicesElemento_.clear();
  // Offers a marker centre as the next corner. One closer than 0.01 to a corner already drawn is a
  // repeat and is not taken. Coincident markers of two neighbouring spaces give the same candidate
  // twice, which adds one corner but lists both spaces.
  auto ofrecer = [&](const plataforma::PuntoEscena& c) {
    for (const plataforma::PuntoEscena& q : enCurso_.puntos)
      if (distancia(q, c) < 0.01) repetido = true;
    if (repetido) return;
    candidato = c;
    nuevo = true;
  };
  const std::vector<MarcadorTocado> tocados = marcadoresEn(p, true);
  // The markers hit turn green, the other line ends red and space markers
  // black.
  colorearMarcadores(tocados, {0, 0, 0}, {1, 0, 0});
  for (const MarcadorTocado& m : tocados) {
    // The names and the corner indices grow together under the same limit, so position i in one
    // list matches position i in the other. Line ends enter neither list.
    if (!m.espacio.empty() && compartido.size() < kMaxIndices) {
      compartido.push_back(m.espacio);
      indicesElemento_.push_back(m.vertice);
    }
    ofrecer(m.centro);
  }
  Planta* planta = plantaActualModelo();
  std::vector<std::string> todos;
  for (Espacio* e : editor3d::hijosDe<Espacio>(planta)) todos.push_back(e->dameNombre());
  if (edificio3D_) edificio3D_->renderizar();

  const bool sombra = controles_["ElementodeSombra1"].abajo;
  if (enCurso_.primerPunto && nuevo) {
    // Chooses the owner. A corner of one space takes that space; one shared by two opens a menu
    // with those two. A line end has no space, so the whole floor is offered, or its space is
    // taken without asking if there is just one.
    if (compartido.size() == 1) {
      enCurso_.nombreEspacioAsignado = compartido[0];
      enCurso_.espacioAsignado = true;
    } else {
      const std::vector<std::string>& opciones = compartido.empty() ? todos : compartido;
      if (compartido.empty() && todos.size() == 1) {
        enCurso_.nombreEspacioAsignado = todos[0];
        enCurso_.espacioAsignado = true;
      } else if (!opciones.empty()) {
        elegirPropietario(opciones);
      }
    }
    // Without an owner a shade can still be drawn: its corners stay in enCurso_.puntos and no wall
    // is created, so terminarElementoSombra later receives null. The other kinds need a space, and
    // primerPunto stays true so that the next point asks again.
    if (!enCurso_.espacioAsignado) {
      if (sombra) {
        enCurso_.puntos.push_back(candidato);
        ++enCurso_.numPuntos;
        enCurso_.primerPunto = false;
      } else {
        plataforma::mostrarMensaje("No hay espacio al que asignar el cerramiento", "Error", Icono::Error);
      }
      return;
    }
    auto* espacio =
        planta ? dynamic_cast<Espacio*>(planta->buscarPorNombre(enCurso_.nombreEspacioAsignado)) : nullptr;
    // Whatever kind is chosen, the element starts as a MuroCubierta inside the space.
    // terminarElementoEnCurso replaces it with the chosen kind once the outline is complete.
    auto* muro = espacio ? dynamic_cast<Muro*>(espacio->buscarPorNombre(
                               espacio->crearHijo("C" + espacio->dameNombre(), MuroCubierta::TIPO)))
                         : nullptr;
    if (!muro) return;
    muro->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                               ? "LAY_referencia_Cubierta"
                                               : Defectos::dameInstancia()->CUConstruccion);
    muro->ponEspacio(planta, espacio->dameNombre());
    muroEnCurso_ = muro->dameCodigoUnico();
    enCurso_.primerPunto = false;
  }
  Muro* muro = muroEnCurso();
  if (nuevo) {
    // The lists have room for so many points: one more is refused.
    const int n = muro ? static_cast<int>(muro->dameVertices().size()) : enCurso_.numPuntos;
    // Checked before anything is stored, so a refused point leaves enCurso_ and the element with
    // the same corners as before.
    if (static_cast<int>(enCurso_.puntos.size()) >= kMaxPuntos || (muro && n >= kMaxVerticesElemento)) {
      Error::dameInstancia()->mostrarError(53);
      return;
    }
    // enCurso_ keeps the corner in scene coordinates, while the wall below gets it in the frame of
    // its space. The repeat test compares scene points, so the two must not be mixed.
    enCurso_.puntos.push_back(candidato);
    ++enCurso_.numPuntos;
    if (muro) {
      // The element's corners are meant in its space's frame.
      const Coordenadas c = verticesDe(*muro);
      Point3 v{candidato.x, candidato.y, candidato.z};
      if (auto* espacio = dynamic_cast<Espacio*>(muro->damePadre())) v = editor3d::enMarcoDe(*espacio, v);
      // Rebuilds the list with one more place. For the fourth corner n is 3: indices 0 to 2 are
      // copied and the new corner goes in at 3.
      Coordenadas nuevas;
      nuevas.redimensionar(n + 1);
      for (int i = 0; i < n; ++i) nuevas.ponPunto(i, c.dameX(i), c.dameY(i), c.dameZ(i));
      nuevas.ponPunto(n, v.x, v.y, v.z);
      muro->ponPuntosSinDerivar(nuevas);
      avisarVertices(n);
    }
  } else if (repetido) {
    plataforma::mostrarMensaje("Ha seleccionado un vértice repetido que no se añadirá", "Información",
                               Icono::Informacion);
  } else {
    plataforma::mostrarMensaje("No ha seleccionado un vértice válido.\n Sólo vértices de espacios y líneas 3D son válidos",
                               "Información", Icono::Informacion);
  }
}

// Closes the outline: drops it if it has too few corners, otherwise computes its geometry and
// turns it into the kind whose button is down at this moment, not when drawing began.
void Editor3D::terminarElementoEnCurso() {
  Muro* muro = muroEnCurso();
  // Cleared once the pointer is in hand, because the paths below may remove the element, and a
  // code left behind would point to something that is gone.
  muroEnCurso_ = 0;
  if (!muro) {
    if (controles_["ElementodeSombra1"].abajo) terminarElementoSombra(nullptr);
    return;
  }
  auto* espacio = dynamic_cast<Espacio*>(muro->damePadre());
  // Two corners define no plane, so the element is taken out of the scene and then out of its
  // space. Its 3D part goes first, while the element is still there to ask.
  if (muro->dameVertices().size() < 3) {
    plataforma::mostrarMensaje("No se puede crear un elemento con menos de tres vértices", "Error", Icono::Error);
    muro->quitarDe3D();
    if (espacio) espacio->eliminarHijo(muro);
    return;
  }
  // Splitting into triangles applies to roofs alone and comes before the calculations below, which
  // then work on the result.
  if (Defectos::dameInstancia()->Triangular && controles_["Cubierta2"].abajo)
    if (auto* cubierta = dynamic_cast<MuroCubierta*>(muro)) cubierta->triangular();
  muro->calcularPoligonoPropio();
  muro->calcularDimensiones();
  muro->calcularGeometria();
  // Roofs match no branch and stay as the MuroCubierta created at the start. The conversions
  // remove the element they are given, so muro must not be used after this chain.
  if (controles_["CerramientoExterior2"].abajo) convertirEnCerramientoExterior(*muro);
  else if (controles_["Medianera2"].abajo) convertirEnMedianera(*muro);
  else if (controles_["MuroTrombe2"].abajo) convertirEnMuroTrombe(*muro);
  else if (controles_["CerramientoContactoconTerreno2"].abajo) convertirEnContactoTerreno(*muro);
  else if (controles_["ElementodeSombra1"].abajo) terminarElementoSombra(muro);
  if (edificio3D_) edificio3D_->renderizar();
}

// Replaces the element with a new one of another type in the same space. A null result means that
// nothing was copied or removed; otherwise the old element is gone and callers must use the
// returned one.
Muro* Editor3D::convertirMuro(Muro& elemento, std::uint8_t tipo, const char* sufijo) {
  auto* espacio = dynamic_cast<Espacio*>(elemento.damePadre());
  if (!espacio) return nullptr;
  auto* nuevo = dynamic_cast<Muro*>(espacio->buscarPorNombre(espacio->crearHijo(espacio->dameNombre() + sufijo, tipo)));
  if (!nuevo) return nullptr;
  nuevo->copiarAtributosDe(&elemento);
  // The drawn corners go with it: the attribute copy leaves them.
  nuevo->ponPuntos(verticesDe(elemento));
  elemento.quitarDe3D();
  espacio->eliminarHijo(&elemento);
  rellenarArbolSiAbierto();
  return nuevo;
}

Muro* Editor3D::convertirEnCerramientoExterior(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedExterior::TIPO, "_ME");
  if (!x) return nullptr;
  x->calcularGeometria();
  Defectos* d = Defectos::dameInstancia();
  // The default construction depends on the tilt: a nearly flat element takes the horizontal one,
  // while a wall or a 45 degree slope takes the vertical one.
  x->ponAtributoTexto("Construcción", horizontal(*x) ? d->PEConstruccionH : d->PEConstruccionV);
  x->calcularGeometria();
  return x;
}

Muro* Editor3D::convertirEnMedianera(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedInterior::TIPO, "_MED");
  if (!x) return nullptr;
  // A party wall is an interior wall type marked as adiabatic; this attribute is what sets it
  // apart from an ordinary partition.
  x->ponAtributoTexto("TipoParamento", "ADIABATICO");
  x->ponAtributoTexto("Construcción", Version::dameInstancia()->dameVersion() == Version::kTemudaro
                                          ? "LAY_referencia_CMedianera"
                                          : Defectos::dameInstancia()->MedianerasConstruccion);
  x->calcularGeometria();
  x->ponComprobarRequisitos(true);
  return x;
}

Muro* Editor3D::convertirEnMuroTrombe(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedTrombe::TIPO, "_MT");
  if (!x) return nullptr;
  x->ponAtributoTexto("Construcción", Defectos::dameInstancia()->PEConstruccionV);
  x->calcularGeometria();
  return x;
}

Muro* Editor3D::convertirEnContactoTerreno(Muro& elemento) {
  Muro* x = convertirMuro(elemento, ParedContactoTerreno::TIPO, "_TER");
  if (!x) return nullptr;
  x->calcularGeometria();
  Defectos* d = Defectos::dameInstancia();
  // A nearly flat element resting on the ground takes the ground floor slab construction; a
  // steeper one takes that of walls against the ground.
  x->ponAtributoTexto("Construcción", horizontal(*x) ? d->ForjadosTerreno : d->TEConstruccion);
  return x;
}

// Creates the shade in the building-wide list, not in a space. The outline comes from the wall
// when there is one, and otherwise from the points kept in enCurso_.
BuildingShade* Editor3D::terminarElementoSombra(Muro* elemento) {
  bdBuildingShades* lista = bdBuildingShades::dameInstancia();
  auto* sombra = dynamic_cast<BuildingShade*>(lista->dameItem(lista->crearHijo("Sombra", BuildingShade::TIPO)));
  if (!sombra) {
    plataforma::mostrarMensaje("No se ha podido crear el Elemento de Sombra", "Información", Icono::Informacion);
    return nullptr;
  }
  if (elemento) {
    // The shade stands in the building: the element's corners placed.
    Coordenadas contorno = verticesDe(*elemento);
    // Undoes the change of frame made as the corners were drawn: the wall holds them relative to
    // its space, the shade needs them in the building. Overwriting in place works because each
    // corner is read before it is written.
    if (auto* espacio = dynamic_cast<Espacio*>(elemento->damePadre()))
      for (int i = 0; i < contorno.dameNumeroPuntos(); ++i) {
        const Point3 v = editor3d::enEdificio(*espacio, {contorno.dameX(i), contorno.dameY(i), contorno.dameZ(i)});
        contorno.ponPunto(i, v.x, v.y, v.z);
      }
    // The shade takes its own outline before the wall is removed, so it does not depend on the
    // element it replaces.
    sombra->ponerPoligono(contorno);
    elemento->quitarDe3D();
    if (auto* padre = dynamic_cast<Contenedor*>(elemento->damePadre())) padre->eliminarHijo(elemento);
  } else {
    std::vector<float> xyz;
    // These points were picked in the scene and never moved into the frame of a space, so they go
    // in unchanged, as x, y, z in a row for each corner.
    for (const plataforma::PuntoEscena& q : enCurso_.puntos) xyz.insert(xyz.end(), {q.x, q.y, q.z});
    if (enCurso_.puntos.size() < 3) {
      // Without a polygon the shade is of no use: it goes after the message.
      sombra->ponerVertices(xyz.data(), static_cast<int>(enCurso_.puntos.size()));
      lista->eliminarHijo(sombra);
      return nullptr;
    }
    sombra->ponerVertices(xyz.data(), static_cast<int>(enCurso_.puntos.size()));
  }
  // Reached by both paths once the outline is set, since the geometry is worked out from those
  // corners.
  sombra->calcularGeometria();
  return sombra;
}
