/*
 * Turns clicks on a floor's roof view into roof elements. With creation on, each pick runs through
 * ponerPunto, which creates the element in a space at the first valid pick and adds one vertex per
 * pick; with it off, picks lead to menuElementos to edit or delete. The floor, the spaces and the
 * open element are kept by name and looked up again in the model at each use. The open element
 * lives from ponerPunto to terminar, which derives its geometry or removes it, and empezar then
 * resets the state for the next one.
 */
#include "editors/cubiertas/EditorCubiertas.h"

#include <algorithm>

#include "core/Contenedor.h"
#include "core/Coordenadas.h"
#include "editors/DialogosEditor.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/MuroCubierta.h"
#include "model/project/Defectos.h"
#include "model/spaces/Espacio.h"

Planta* EditorCubiertas::plantaModelo() const {
  if (planta_.empty()) return nullptr;
  return hijoDeTipo<Planta>(Edificio::existente(), planta_);
}

Espacio* EditorCubiertas::espacio(const std::string& nombre) const {
  Planta* p = plantaModelo();
  return p && !nombre.empty() ? hijoDeTipo<Espacio>(p, nombre) : nullptr;
}

// Roof elements hang from the spaces, so the children of each child of the floor are searched.
// Null means none is open or it has left the model, and both callers then stop.
MuroCubierta* EditorCubiertas::elemento() const {
  Planta* p = plantaModelo();
  if (!p || elementoActual_.empty()) return nullptr;
  for (int i = 0; i < p->dameNumeroHijos(); ++i)
    if (auto* m = hijoDeTipo<MuroCubierta>(p->dameHijo(i), elementoActual_)) return m;
  return nullptr;
}

MuroCubierta* EditorCubiertas::elementoDeCodigo(int codigo) const {
  Planta* p = plantaModelo();
  if (!p) return nullptr;
  for (int i = 0; i < p->dameNumeroHijos(); ++i) {
    ObjetoBase* e = p->dameHijo(i);
    for (int j = 0; j < e->dameNumeroHijos(); ++j)
      if (auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(j)); m && m->dameCodigoUnico() == codigo) return m;
  }
  return nullptr;
}

void EditorCubiertas::ponPlanta(const std::string& planta) {
  // An element being defined on the floor shown before is finished there.
  if (planta != planta_) {
    // Both calls look things up under planta_, which still names the old floor here; after the
    // assignment below, the highlighted space and the open element would be sought on the wrong
    // floor.
    quitarResalte();
    terminar();
    crear_ = fin_ = false;
    nuevoElemento_ = false;
  }
  planta_ = planta;
}

// --- The two buttons --------------------------------------------------------------------

void EditorCubiertas::empezar() {
  // Clears the points but not elementoActual_, so an open element must go through terminar first,
  // which counts those points.
  nuevoElemento_ = true;
  puntos_.clear();
  hayEspacioAsignado_ = false;
  fin_ = false;
}

void EditorCubiertas::pulsarCrear() {
  crear_ = !crear_;
  // Released by hand, the element being defined is finished as by the
  // other button: none stays half made in its space.
  if (!crear_) terminar();
  empezar();
}

// With creation off it only keeps its own flag down. Otherwise both flags fall, and an open
// element is finished before the state is reset.
void EditorCubiertas::pulsarFinCrear() {
  if (!crear_) {
    fin_ = false;
    return;
  }
  crear_ = fin_ = false;
  if (elementoActual_.empty()) return;
  terminar();
  empezar();
}

void EditorCubiertas::terminar() {
  MuroCubierta* m = elemento();
  // The name is cleared before any exit, so a second call finds nothing to finish.
  elementoActual_.clear();
  if (!m) return;
  // Three points are the least that bound a surface: with 2 the element is taken out of its space,
  // with 3 it stays and is derived below.
  if (puntos_.size() < 3) {
    if (Espacio* e = m->dameEspacio()) e->quitarMuro(m);
    return;
  }
  // The picks only stored raw points through ponPuntosSinDerivar, so polygon, dimensions and
  // geometry are worked out here, once.
  m->calcularPoligonoPropio();
  m->calcularDimensiones();
  m->calcularGeometria();
  if (presentacion.dibujar) presentacion.dibujar();
}

// --- A click on the view -------------------------------------------------------------------

void EditorCubiertas::resaltarEspacio(const std::string& nombre) {
  // Taking off the earlier highlight first keeps at most one space highlighted, and an unknown
  // name leaves none.
  quitarResalte();
  Espacio* e = espacio(nombre);
  if (!e) return;
  espacioResaltado_ = nombre;
  if (presentacion.colorearEspacio) presentacion.colorearEspacio(e->dameCodigoUnico(), true);
  if (presentacion.dibujar) presentacion.dibujar();
}

// Does not redraw; that is left to the caller.
void EditorCubiertas::quitarResalte() {
  if (espacioResaltado_.empty()) return;
  Espacio* e = espacio(espacioResaltado_);
  espacioResaltado_.clear();
  if (e && presentacion.colorearEspacio) presentacion.colorearEspacio(e->dameCodigoUnico(), false);
}

void EditorCubiertas::clic(int x, int y, bool derecho) {
  if (!plantaModelo() || !presentacion.seleccionar) return;
  quitarResalte();
  // A right click ends the definition and clears crear_, so the same click goes on to the element
  // menu below instead of adding a point.
  if (derecho && crear_) {
    pulsarFinCrear();
    empezar();
  }
  const ImpactoCubiertas impacto = presentacion.seleccionar(x, y);
  if (!crear_)
    menuElementos(impacto);
  else
    ponerPunto(impacto);
}

void EditorCubiertas::menuElementos(const ImpactoCubiertas& impacto) {
  std::vector<std::pair<int, std::string>> entradas;
  Planta* p = plantaModelo();
  for (int i = 0; i < p->dameNumeroHijos(); ++i) {
    ObjetoBase* e = p->dameHijo(i);
    for (int j = 0; j < e->dameNumeroHijos(); ++j) {
      auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(j));
      if (!m) continue;
      // Every roof element of the floor gets its normal colour back, hit or not, so a click on
      // empty ground also clears earlier colours.
      if (presentacion.colorearElemento) presentacion.colorearElemento(m->dameCodigoUnico(), Color::Normal);
      if (std::find(impacto.elementos.begin(), impacto.elementos.end(), m->dameCodigoUnico()) != impacto.elementos.end())
        entradas.emplace_back(m->dameCodigoUnico(), m->dameNombre());
    }
  }
  if (presentacion.dibujar) presentacion.dibujar();
  if (entradas.empty() || !presentacion.elegirElemento) return;
  const auto elegido = presentacion.elegirElemento(entradas);
  if (!elegido) return;
  // The menu returns a code, not a pointer, and the element is looked up again in case it went
  // while the menu was open.
  MuroCubierta* m = elementoDeCodigo(elegido->first);
  if (!m) return;
  if (elegido->second == Accion::Editar)
    editar(*m);
  else
    eliminar(*m);
}

void EditorCubiertas::editar(MuroCubierta& m) {
  // The derived values are brought up to date before the dialog receives the element.
  m.calcularPoligonoPropio();
  m.calcularDimensiones();
  m.calcularGeometria();
  if (presentacion.colorearElemento) presentacion.colorearElemento(m.dameCodigoUnico(), Color::Editado);
  if (presentacion.dibujar) presentacion.dibujar();
  dialogosEditor().editarElemento(m, presentacion.propietario);
}

void EditorCubiertas::eliminar(MuroCubierta& m) {
  // The element leaves both views with its own outline, then its space.
  if (Espacio* e = m.dameEspacio()) e->quitarMuro(&m);
  if (presentacion.dibujar) presentacion.dibujar();
}

void EditorCubiertas::ponerPunto(const ImpactoCubiertas& impacto) {
  bool encontrado = false;
  plataforma::PuntoEscena punto;
  if (presentacion.restaurarMarcas) presentacion.restaurarMarcas();
  // Each hit overwrites punto, so the last one wins, and space corners, read second, win over line
  // ends: with one line end and two corners hit, the vertex is the second corner's centre.
  for (const ImpactoCubiertas::Marca& m : impacto.extremos) {
    if (presentacion.colorearMarca) presentacion.colorearMarca(m, true, true);
    punto = m.centro;
    encontrado = true;
  }
  // Each hit marker names its space once: a space whose two markers of one
  // corner are hit is listed twice, and the user chooses.
  std::vector<std::string> elegidos;
  Planta* p = plantaModelo();
  for (const ImpactoCubiertas::Marca& m : impacto.vertices) {
    Espacio* e = nullptr;
    for (int i = 0; i < p->dameNumeroHijos() && !e; ++i)
      if (auto* s = dynamic_cast<Espacio*>(p->dameHijo(i)); s && s->dameCodigoUnico() == m.codigo) e = s;
    // A marker whose space is not on this floor is skipped and does not count as a hit.
    if (!e) continue;
    if (presentacion.colorearMarca) presentacion.colorearMarca(m, false, true);
    elegidos.push_back(e->dameNombre());
    punto = m.centro;
    encontrado = true;
  }
  if (presentacion.dibujar) presentacion.dibujar();
  if (!encontrado) return;
  if (nuevoElemento_) {
    // One space hit is assigned without asking. Two names open the menu with those two, and none,
    // when only a line end was hit, opens it with all the floor's spaces.
    if (elegidos.size() == 1) {
      espacioAsignado_ = elegidos.front();
      hayEspacioAsignado_ = true;
    } else {
      std::vector<std::string> opciones = elegidos;
      if (opciones.empty())
        for (int i = 0; i < p->dameNumeroHijos(); ++i)
          if (auto* s = dynamic_cast<Espacio*>(p->dameHijo(i))) opciones.push_back(s->dameNombre());
      const std::optional<std::string> elegido =
          presentacion.elegirEspacio ? presentacion.elegirEspacio(opciones) : std::nullopt;
      if (elegido) {
        espacioAsignado_ = *elegido;
        hayEspacioAsignado_ = true;
        quitarResalte();
        if (presentacion.dibujar) presentacion.dibujar();
      }
    }
    // Closing the menu on a first pick drops the point and leaves nuevoElemento_ set, so the next
    // pick asks again.
    if (!hayEspacioAsignado_) return;
    Espacio* e = espacio(espacioAsignado_);
    if (!e) return;
    auto* m = hijoDeTipo<MuroCubierta>(e, e->crearHijo(espacioAsignado_ + "C", MuroCubierta::TIPO));
    if (!m) return;
    m->ponAtributoTexto("Construcción", Defectos::dameInstancia()->CUConstruccion);
    m->ponEspacio(p, espacioAsignado_);
    // The name is read back from the element rather than assumed to be the one requested, since
    // elemento() finds it by this name.
    elementoActual_ = m->dameNombre();
    nuevoElemento_ = false;
  }
  // The pick that created the element also arrives here and gives its first vertex.
  MuroCubierta* m = elemento();
  // The element keeps at most its own vertex list: a further pick adds none.
  if (!m || numPuntos() >= kMaximoPuntos) return;
  puntos_.push_back(punto);
  // The whole list is handed over at each pick: the third one sends points 0, 1 and 2 again.
  Coordenadas c;
  c.redimensionar(numPuntos());
  for (int i = 0; i < numPuntos(); ++i) c.ponPunto(i, puntos_[i].x, puntos_[i].y, puntos_[i].z);
  m->ponPuntosSinDerivar(c);
}
