/*
 * Runs the 2D floor editor: it keeps the chosen floor, space and outline, a text grid of vertices
 * and a painted bitmap in step with the building model. Selection is held as names and looked up
 * again at each use, so a deleted element yields null instead of a dangling pointer. Typed
 * coordinates go from the grid to the outline, are checked, and reach the screen through a full
 * repaint. Everything painted, the loaded drawing included, is placed from the view's origin and
 * cell size, a cell being 10 pixels wide. Notifications from the model rebuild the lists and,
 * where needed, the selection.
 */
#include "editors/plan2d/EditorPlanta.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Contenedor.h"
#include "core/Coordenadas.h"
#include "core/Error.h"
#include "core/Formato.h"
#include "core/Idioma.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editors/dialogos/DialogosEditor.h"
#include "editors/plan2d/HerramientaContorno.h"
#include "editors/plan2d/HerramientaLineas.h"
#include "editors/plan2d/HerramientaRegla.h"
#include "editors/plan2d/HerramientaSombras.h"
#include "editors/plan2d/HerramientaVentanas.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/building/DatosGenerales.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"
#include "platform/Numeros.h"

namespace {

using L = plataforma::Lienzo;
// Red sits in the lowest byte and blue in the third, the reverse of the usual web notation:
// 0x000080 is a maroon and 0x00FFFF a yellow.
constexpr int kVerde = 0x008000;
constexpr int kGranate = 0x000080;
constexpr int kAmarillo = 0x00FFFF;
// The range of a typed coordinate, the one the outlines keep.
constexpr float kMaximoCoordenada = 1000000.0f;
// The largest step of the axes' arrows: a building's plan is smaller.
constexpr float kMaximoPasoEjes = 1000.0f;

std::string tresDecimales(float v) { return Formato::decimales(v, 3); }

// The names of a container's children of one kind, in child order.
template <class T>
std::vector<std::string> nombresDe(ObjetoBase* padre) {
  std::vector<std::string> nombres;
  // With no building yet, edificio() gives null and the list is simply empty.
  if (!padre) return nombres;
  for (int i = 0; i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) nombres.push_back(h->dameNombre());
  return nombres;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here, so
// herramientas_ must be declared after the five tools whose raw pointers it copies. The tools
// receive the editor while it is still being built. Listening starts last: if the button check
// throws, the destructor does not run, and a registration made earlier would be left pointing at a
// dead object.
EditorPlanta::EditorPlanta(SuperficiePlano& superficie)
    : superficie_(superficie),
      coordenadasTrabajo_(std::make_unique<Coordenadas>()),
      datos_(std::make_unique<DatosGenerales>("Datos")),
      contorno_(std::make_unique<HerramientaContorno>(*this)),
      lineas_(std::make_unique<HerramientaLineas>(*this)),
      sombras_(std::make_unique<HerramientaSombras>(*this)),
      ventanas_(std::make_unique<HerramientaVentanas>(*this)),
      regla_(std::make_unique<HerramientaRegla>(*this)),
      herramientas_{contorno_.get(), lineas_.get(), sombras_.get(), ventanas_.get(), regla_.get()} {
  // Each button is one tool's: a button no tool holds, or two hold, is a
  // fault of the program.
  for (int i = 0; i < kHerramientas; ++i) {
    for (HerramientaPlanta* h : herramientas_)
      if (bool* b = h->boton(static_cast<Herramienta>(i))) {
        if (botones_[static_cast<std::size_t>(i)]) throw std::logic_error("EditorPlanta: a button of two tools");
        // The editor keeps a pointer to the tool's own flag, not a copy of it, so the tool must
        // outlive its use here.
        botones_[static_cast<std::size_t>(i)] = b;
      }
    if (!botones_[static_cast<std::size_t>(i)]) throw std::logic_error("EditorPlanta: a button of no tool");
  }
  vista_.derivar(kAnchoMapa, kAltoMapa);
  estadoInicialMenus();
  limpiarLienzo();
  notificaciones::escuchar(*this);
}

EditorPlanta::~EditorPlanta() { notificaciones::dejarDeEscuchar(*this); }

int EditorPlanta::verticeSeleccionado() const { return contorno_->verticeSeleccionado(); }

bool EditorPlanta::calibrandoPlano() const { return regla_->calibrando(); }

// --- Following the model -----------------------------------------------------------------

void EditorPlanta::notificar(const notificaciones::Notificacion& n) {
  // Outlines, lines, shades and the rest do not appear in the floor and space lists, so their
  // notices are dropped at once.
  if (!dynamic_cast<const Planta*>(&n.elemento) && !dynamic_cast<const Espacio*>(&n.elemento)) return;
  // A change of its data or its outline leaves the names as they were.
  if (n.suceso == notificaciones::Suceso::Cambiado) return;
  if (notificaciones::reteniendo()) {
    // Only the fact that something changed is remembered, not the element: by the time the notices
    // are released it may no longer exist. However many arrive while held, one rebuild follows.
    modeloPendiente_ = true;
    return;
  }
  // A deleted element is passed along so that the rebuild leaves it out even if its parent still
  // lists it at this moment.
  seguirModelo(n.suceso == notificaciones::Suceso::Eliminado ? &n.elemento : nullptr);
}

// The flag is cleared before the rebuild, so a notice held during the rebuild sets it afresh and
// is not lost.
void EditorPlanta::soltadas() {
  if (!modeloPendiente_) return;
  modeloPendiente_ = false;
  seguirModelo(nullptr);
}

// Works out the new lists and selection in local variables first, compares them with the present
// ones, and writes to the members only if something differs. The pointer to the outgoing element
// is just compared, never dereferenced.
void EditorPlanta::seguirModelo(const ObjetoBase* fuera) {
  auto nombres = [fuera]<class T>(ObjetoBase* padre, T*) {
    std::vector<std::string> n;
    // A floor that is itself going away has no spaces to offer.
    if (!padre || padre == fuera) return n;
    for (int i = 0; i < padre->dameNumeroHijos(); ++i)
      if (auto* h = dynamic_cast<T*>(padre->dameHijo(i)); h && h != fuera) n.push_back(h->dameNombre());
    return n;
  };
  std::vector<std::string> plantas = nombres(edificio(), static_cast<Planta*>(nullptr));
  std::sort(plantas.begin(), plantas.end());
  // A floor that has gone gives way to the first, as on activation; none
  // chosen stays none.
  std::string plantaActual = plantaActual_;
  if (!plantaActual.empty() && std::find(plantas.begin(), plantas.end(), plantaActual) == plantas.end())
    plantaActual = plantas.empty() ? std::string() : plantas.front();
  Planta* p = planta(plantaActual);
  std::vector<std::string> espacios;
  if (p) {
    const std::vector<std::string> hijos = nombres(p, static_cast<Espacio*>(nullptr));
    if (!hijos.empty()) {
      // The leading empty entry stands for "no space chosen", in which case the floor's own
      // outline is edited. A floor without spaces gets a wholly empty list.
      espacios = {""};
      espacios.insert(espacios.end(), hijos.begin(), hijos.end());
    }
  }
  // A change of floor drops the chosen space even if the new floor has one of the same name;
  // elegirPlanta, by contrast, keeps it.
  std::string espacioActual = espacioActual_;
  if (plantaActual != plantaActual_ || std::find(espacios.begin(), espacios.end(), espacioActual) == espacios.end())
    espacioActual.clear();
  const bool otraSeleccion = plantaActual != plantaActual_ || espacioActual != espacioActual_;
  // The same spaces keep their list as the editor left it (a new floor's
  // list holds the floor's own empty entry before it has spaces).
  auto nombresEspacios = [](const std::vector<std::string>& l) {
    // Strips the leading empty entry so that only real names are compared: {""} and {} both count
    // as no spaces, and {"", "E1"} equals {"E1"}.
    return l.empty() || !l.front().empty() ? l : std::vector<std::string>(l.begin() + 1, l.end());
  };
  if (!otraSeleccion && nombresEspacios(espacios) == nombresEspacios(listaEspacios_)) espacios = listaEspacios_;
  // Nothing visible has changed, so the presentation is not called.
  if (!otraSeleccion && plantas == listaPlantas_ && espacios == listaEspacios_) return;
  listaPlantas_ = std::move(plantas);
  listaEspacios_ = std::move(espacios);
  // With the same selection the outline, the vertex grid and the level text are left alone, so
  // what the user is typing survives a change elsewhere in the building.
  if (otraSeleccion) {
    plantaActual_ = plantaActual;
    espacioActual_ = espacioActual;
    Espacio* e = espacio(p, espacioActual_);
    ponPoligonoActual(e ? poligonoDe(e) : poligonoDe(p));
    // The count must be right before the grid is prepared, since it decides the number of rows.
    // mostrarVertices would return early without an outline, hence the other branch.
    nVertices_ = poligonoActual() ? poligonoActual()->dameNumeroVertices() : 0;
    if (poligonoActual()) mostrarVertices();
    else prepararRejillaVertices();
    if (p) textoCota = Formato::decimales(p->dameZ(), 1);
    else textoCota.clear();
  }
  // Told last, when lists and selection agree with each other. Nothing has been painted on the
  // canvas here.
  if (presentacion.modeloCambiado) presentacion.modeloCambiado();
}

// --- The model -------------------------------------------------------------------

Edificio* EditorPlanta::edificio() const { return Edificio::existente(); }

// An empty name means no floor chosen and gives null, as does a name the building does not hold.
Planta* EditorPlanta::planta(const std::string& nombre) const {
  if (nombre.empty()) return nullptr;
  return hijoDeTipo<Planta>(edificio(), nombre);
}

Espacio* EditorPlanta::espacio(Planta* p, const std::string& nombre) const {
  if (!p || nombre.empty()) return nullptr;
  return hijoDeTipo<Espacio>(p, nombre);
}

namespace {
// Floors and spaces do not own their outline: their "Poligono" attribute holds the name of a child
// of the outline database. Null comes back for no element, no name, or a name with no outline
// behind it.
Poligono* poligonoNombrado(ObjetoBase* o) {
  if (!o) return nullptr;
  std::string nombre;
  o->dameAtributoTexto("Poligono", nombre);
  if (nombre.empty()) return nullptr;
  return hijoDeTipo<Poligono>(bdPoligonos::dameInstancia(), nombre);
}
}  // namespace

Poligono* EditorPlanta::poligonoDe(Planta* p) { return poligonoNombrado(p); }
Poligono* EditorPlanta::poligonoDe(Espacio* e) { return poligonoNombrado(e); }

// Searched by name at each call, so the result may turn null between two calls if the outline is
// deleted; callers test it before use.
Poligono* EditorPlanta::poligonoActual() const {
  if (poligonoActual_.empty()) return nullptr;
  return hijoDeTipo<Poligono>(bdPoligonos::dameInstancia(), poligonoActual_);
}

void EditorPlanta::ponPoligonoActual(Poligono* p) { poligonoActual_ = p ? p->dameNombre() : std::string(); }

// --- Selection -------------------------------------------------------------------------

void EditorPlanta::vaciarEspacios() {
  espacioActual_.clear();
  listaEspacios_.clear();
}

// Brings the editor up to date when its window is shown: rereads the floors, keeps the earlier
// floor and space if they still exist, repaints and refills the grid.
void EditorPlanta::activar() {
  listaPlantas_ = nombresDe<Planta>(edificio());
  std::sort(listaPlantas_.begin(), listaPlantas_.end());
  if (listaPlantas_.empty()) {
    listaEspacios_.clear();
    return;
  }
  // The list is sorted, so the fallback is the first floor by name, not the first one created.
  if (std::find(listaPlantas_.begin(), listaPlantas_.end(), plantaActual_) == listaPlantas_.end())
    plantaActual_ = listaPlantas_.front();
  Planta* p = plantaActualModelo();
  // Found again by name: never a pointer kept across a deletion.
  ponPoligonoActual(poligonoDe(p));
  // Clearing comes first because the rest is drawn over it. It also resizes the vertex grid using
  // the old count, which is why the vertices are shown only at the end of each path.
  limpiarLienzo();
  dibujarPlanta(plantaActual_);
  dibujarSombras();
  dibujarLineas(0);
  float z = 0;
  p->dameAtributoReal("Z", z);
  textoCota = Formato::decimales(z, 1);
  const std::vector<std::string> espacios = nombresDe<Espacio>(p);
  if (espacios.empty()) {
    vaciarEspacios();
    nVertices_ = poligonoActual() ? poligonoActual()->dameNumeroVertices() : 0;
    mostrarVertices();
    return;
  }
  listaEspacios_ = {""};
  listaEspacios_.insert(listaEspacios_.end(), espacios.begin(), espacios.end());
  if (std::find(espacios.begin(), espacios.end(), espacioActual_) == espacios.end()) espacioActual_.clear();
  if (!espacioActual_.empty()) {
    // The outline switches from the floor's to the chosen space's, which is then drawn in red over
    // the green that dibujarPlanta gave it.
    ponPoligonoActual(poligonoDe(espacio(p, espacioActual_)));
    if (poligonoActual()) dibujarPoligono(poligonoActual(), L::ROJO);
  }
  nVertices_ = poligonoActual() ? poligonoActual()->dameNumeroVertices() : 0;
  // The grid shows the outline however the window came to be shown.
  mostrarVertices();
}

// An empty name deselects the floor; a name the building does not have is ignored and leaves
// everything as it was.
void EditorPlanta::elegirPlanta(const std::string& nombre) {
  if (nombre == plantaActual_) return;
  Planta* p = planta(nombre);
  if (!nombre.empty() && !p) return;
  prepararRejillaVertices();
  plantaActual_ = nombre;
  if (!p) {
    vaciarEspacios();
    ponPoligonoActual(nullptr);
    // A count of zero before the grid is prepared leaves two rows: the headings and an empty entry
    // row, "V1".
    nVertices_ = 0;
    prepararRejillaVertices();
    limpiarLienzo();
    return;
  }
  float z = 0;
  p->dameAtributoReal("Z", z);
  textoCota = Formato::decimales(z, 1);
  const std::vector<std::string> espacios = nombresDe<Espacio>(p);
  ponPoligonoActual(poligonoDe(p));
  if (espacios.empty()) {
    vaciarEspacios();
    if (poligonoActual() && poligonoActual()->dameNumeroVertices() > 0) {
      mostrarVertices();
    } else {
      nVertices_ = 0;
      prepararRejillaVertices();
    }
    redibujar();
    return;
  }
  listaEspacios_ = {""};
  listaEspacios_.insert(listaEspacios_.end(), espacios.begin(), espacios.end());
  // A space chosen on the previous floor stays chosen if this floor has one of the same name;
  // otherwise the floor's outline set above stays the one being edited.
  if (std::find(espacios.begin(), espacios.end(), espacioActual_) == espacios.end()) espacioActual_.clear();
  if (!espacioActual_.empty()) ponPoligonoActual(poligonoDe(espacio(p, espacioActual_)));
  mostrarVertices();
  redibujar();
}

// An empty name goes back to the floor's own outline. A name unknown on this floor is ignored.
void EditorPlanta::elegirEspacio(const std::string& nombre) {
  if (nombre == espacioActual_) return;
  Planta* p = plantaActualModelo();
  Espacio* e = espacio(p, nombre);
  if (!nombre.empty() && !e) return;
  if (poligonoActual()) dibujarPoligono(poligonoActual(), kVerde);
  espacioActual_ = nombre;
  ponPoligonoActual(e ? poligonoDe(e) : poligonoDe(p));
  nVertices_ = poligonoActual() ? poligonoActual()->dameNumeroVertices() : 0;
  mostrarVertices();
  // mostrarVertices does nothing without an outline, so the previous one's rows have to be emptied
  // here.
  if (!poligonoActual()) prepararRejillaVertices();
  redibujar();
  // Done after the repaint, which would cover it. The type 2 lines are then drawn again so that
  // they stay above this outline.
  if (poligonoActual()) dibujarPoligono(poligonoActual(), e ? L::ROJO : L::AZUL);
  dibujarLineas(2);
}

// The cell size is set before activar, which already paints with it. The level given shows only
// when the building has no floors: otherwise activar replaces the text with the chosen floor's Z.
void EditorPlanta::mostrarEditor(float cota, float tamCuadricula) {
  textoCota = Formato::decimales(cota, 1);
  vista_.tamCuadricula = tamCuadricula;
  textoTamCuadricula = Formato::decimales(tamCuadricula, 4);
  activar();
  mostrarVertices();
  redibujar();
}

// --- Vertex grid -----------------------------------------------------------------------

void EditorPlanta::prepararRejillaVertices() {
  // One row of headings, one for each vertex and a last, empty entry row. Four vertices give six
  // rows: 0 for the headings, 1 to 4 for the vertices and 5, labelled "V5", for the next one.
  rejilla_.ponFilas(nVertices_ + 2);
  for (int c = 0; c < 3; ++c) {
    rejilla_.ponCelda(0, c, "");
    rejilla_.ponCelda(nVertices_ + 1, c, "");
  }
  rejilla_.ponCelda(0, 0, Idioma::dameInstancia()->traducirMenu("Vértices"));
  rejilla_.ponCelda(0, 1, "  X");
  rejilla_.ponCelda(0, 2, "  Y");
  for (int f = 1; f <= nVertices_ + 1; ++f) {
    rejilla_.ponCelda(f, 0, "V" + std::to_string(f));
    if (f <= nVertices_) {
      rejilla_.ponCelda(f, 1, "");
      rejilla_.ponCelda(f, 2, "");
    }
  }
}

// The rounded text is what actualizarPoligonoDesdeRejilla later writes to the outline, so a
// coordinate of 2.34567 shown here goes back as 2.346.
void EditorPlanta::ponFilaVertice(int fila, float x, float y) {
  rejilla_.ponCelda(fila, 0, "V" + std::to_string(fila));
  rejilla_.ponCelda(fila, 1, tresDecimales(x));
  rejilla_.ponCelda(fila, 2, tresDecimales(y));
}

// Takes the count from the outline itself, so callers need not set nVertices_ beforehand; without
// an outline both the grid and the count stay untouched.
void EditorPlanta::mostrarVertices() {
  if (!poligonoActual()) return;
  nVertices_ = poligonoActual()->dameNumeroVertices();
  prepararRejillaVertices();
  for (int i = 0; i < nVertices_; ++i) ponFilaVertice(i + 1, poligonoActual()->dameX(i), poligonoActual()->dameY(i));
}

bool EditorPlanta::seleccionarCelda(int fila, int columna) {
  const std::string& texto = rejilla_.celda(fila, columna);
  float v = 0;
  // Headings, the label column and empty cells are not checked. A cell with unreadable text is
  // reported and keeps the selection from moving.
  if (fila > 0 && columna > 0 && !texto.empty() && !leerNumeroTecleado(texto, v)) {
    Error::dameInstancia()->mostrarError(17, texto);
    return false;
  }
  filaActual = fila;
  columnaActual = columna;
  // Counted before the grid grows. With four vertices there are six rows; once row 5 is full it
  // becomes the fifth vertex and row 6, "V6", is the new entry row.
  const int r = rejilla_.filas();
  bool escrita = false;
  if (r >= 2 && rejilla_.completa(r - 1)) {
    // The entry row filled: it becomes a vertex and a new entry row follows.
    ++nVertices_;
    rejilla_.ponFilas(r + 1);
    rejilla_.ponCelda(r, 0, "V" + std::to_string(r));
    escrita = true;
  }
  // The row count is read again here, so an entry row just turned into a vertex passes the test,
  // while the new, empty one is excluded.
  if (fila > 0 && rejilla_.completa(fila) && fila != rejilla_.filas() - 1) {
    actualizarPoligonoDesdeRejilla();
    if (validarRejillaVertices()) {
      redibujar();
      // The mark on the selected vertex is put on after the repaint, which would otherwise erase
      // it.
      const float x = Formato::numero(rejilla_.celda(fila, 1));
      const float y = Formato::numero(rejilla_.celda(fila, 2));
      punto(vista_.mundoAPantalla("X", x), vista_.mundoAPantalla("Y", y), L::ROJO, 6);
    }
  } else if (escrita) {
    // The selected row is not a complete vertex, but another row has just become one: the outline
    // still has to receive it, only without a mark.
    actualizarPoligonoDesdeRejilla();
    if (validarRejillaVertices()) redibujar();
  }
  return true;
}

// Handles Enter. An entry row whose two cells both read as numbers becomes a vertex; otherwise the
// existing vertices are still written, checked and repainted. The test on r keeps the headings row
// from being taken for an entry row.
void EditorPlanta::introEnRejilla() {
  const int r = rejilla_.filas();
  float x = 0, y = 0;
  if (r >= 2 && leerNumeroTecleado(rejilla_.celda(r - 1, 1), x) && leerNumeroTecleado(rejilla_.celda(r - 1, 2), y)) {
    ++nVertices_;
    rejilla_.ponFilas(r + 1);
    rejilla_.ponCelda(r, 0, "V" + std::to_string(r));
  }
  actualizarPoligonoDesdeRejilla();
  if (!validarRejillaVertices()) return;
  comprobarPoligono();
  redibujar();
}

// Vertex i is in grid row i + 1, below the headings. The cells go over as text, and the entry row
// is left out because it lies beyond nVertices_. Returns false only when there is no outline to
// write to.
bool EditorPlanta::actualizarPoligonoDesdeRejilla() {
  if (!poligonoActual()) return false;
  poligonoActual()->ponAtributoTexto("Numero puntos", std::to_string(nVertices_));
  for (int i = 0; i < nVertices_; ++i) {
    poligonoActual()->ponCoordenadaTexto("X", i, rejilla_.celda(i + 1, 1));
    poligonoActual()->ponCoordenadaTexto("Y", i, rejilla_.celda(i + 1, 2));
  }
  return true;
}

// Fills the working coordinates from the grid without touching the outline. The third coordinate
// is 0 because the plan is flat.
void EditorPlanta::leerRejillaEnCoordenadas() {
  coordenadasTrabajo_->redimensionar(nVertices_);
  for (int i = 0; i < nVertices_; ++i) {
    const float x = datos_->convertirReal(rejilla_.celda(i + 1, 1), -kMaximoCoordenada, kMaximoCoordenada, 0);
    const float y = datos_->convertirReal(rejilla_.celda(i + 1, 2), -kMaximoCoordenada, kMaximoCoordenada, 0);
    coordenadasTrabajo_->ponPunto(i, x, y, 0);
  }
}

// Checks the rows down to the last complete one, so a half-typed entry row is no error. Success
// also clears the canvas, so the caller has to repaint afterwards; failure leaves the picture as
// it was.
bool EditorPlanta::validarRejillaVertices() {
  if (rejilla_.filas() - 1 == 0) return false;
  const int ultima = rejilla_.ultimaCompleta();
  for (int f = 1; f <= ultima; ++f)
    for (int c = 1; c <= 2; ++c) {
      float v = 0;
      if (!leerNumeroTecleado(rejilla_.celda(f, c), v)) {
        filaActual = f;
        columnaActual = c;
        // Passing the bad cell through seleccionarCelda shows its error message: text that cannot
        // be read stops there at the first check, before any outline is changed.
        seleccionarCelda(f, c);
        return false;
      }
    }
  limpiarLienzo();
  return true;
}

// --- View ----------------------------------------------------------------------------------

void EditorPlanta::cambiarTamCuadricula(const std::string& texto) {
  // The lower bound keeps the size above zero, as it is a divisor in desplazarEjes and
  // lugarDelPlano.
  const float g = datos_->convertirReal(texto, 0.001f, 500.0f, 1.0f);
  Defectos::dameInstancia()->TamCuad = g;
  // A loaded drawing needs no adjustment: its place is kept in metres, so it scales along with the
  // outlines. At 0.05 m per drawing pixel its scale is 0.5 with 1 m cells and 0.25 with 2 m cells.
  vista_.tamCuadricula = g;
  textoTamCuadricula = Formato::decimales(g, 4);
  actualizarPoligonoDesdeRejilla();
  redibujar();
}

// The shift is in bitmap pixels, with y growing downwards.
void EditorPlanta::moverEjes(int dx, int dy) {
  situarEjes(static_cast<float>(vista_.origenX + dx), static_cast<float>(vista_.origenY + dy));
}

// The arguments give the direction of the arrow. An empty step moves the axes by one cell, 10
// pixels; otherwise the step is in metres.
void EditorPlanta::desplazarEjes(int sx, int sy) {
  if (textoPasoEjes.empty()) {
    moverEjes(10 * sx, 10 * sy);
    return;
  }
  float paso = 0;
  // Written as !(paso > 0) so that a value that is not a number is refused too.
  if (!leerNumeroTecleado(textoPasoEjes, paso) || !(paso > 0) || paso > kMaximoPasoEjes) {
    plataforma::mostrarMensaje("Paso: \"" + textoPasoEjes +
                                   "\" no es válido: escriba cuánto se mueven los ejes con cada flecha, un número "
                                   "mayor que 0 y hasta " +
                                   Formato::decimales(kMaximoPasoEjes, 0) + " (m), o déjelo vacío para moverlos una celda.",
                               "Error", plataforma::Icono::Error);
    return;
  }
  // Ten pixels stand for tamCuadricula metres: a step of 2.5 m with cells of 0.5 m is 50 pixels.
  const float pixeles = paso * 10 / vista_.tamCuadricula;
  situarEjes(vista_.origenX + sx * pixeles, vista_.origenY + sy * pixeles);
}

// Moves the axes, and the outlines with them, while a loaded drawing stays still on the screen.
// Its place in pixels is therefore read with the old origin and stored again with the new one;
// swapping those steps would drag the drawing along.
void EditorPlanta::situarEjes(float x, float y) {
  double x0 = 0, y0 = 0, escala = 0;
  lugarDelPlano(x0, y0, escala);
  vista_.origenX = static_cast<int>(std::lround(x));
  vista_.origenY = static_cast<int>(std::lround(y));
  if (planoCargado_) ponLugarDelPlano(x0, y0, escala);
  actualizarPoligonoDesdeRejilla();
  redibujar();
}

// Converts the drawing's place from metres to pixels; y is subtracted because it grows upwards in
// the plan and downwards on the screen. With cells of 0.5 m, the origin at (100, 300), the corner
// at (2, 4) m and 0.025 m per drawing pixel, the corner falls at (140, 220) with scale 0.5.
void EditorPlanta::lugarDelPlano(double& x0, double& y0, double& escala) const {
  const double g = vista_.tamCuadricula;
  escala = metrosPixelPlano_ * 10 / g;
  x0 = vista_.origenX + xPlano_ * 10 / g;
  y0 = vista_.origenY - yPlano_ * 10 / g;
}

// The inverse of lugarDelPlano: (140, 220) and 0.5 give back (2, 4) m and 0.025. It uses the view
// as it is now, so a new origin or cell size must be set before the call.
void EditorPlanta::ponLugarDelPlano(double x0, double y0, double escala) {
  const double g = vista_.tamCuadricula;
  metrosPixelPlano_ = escala * g / 10;
  xPlano_ = (x0 - vista_.origenX) * g / 10;
  yPlano_ = (vista_.origenY - y0) * g / 10;
}

// A line of no length, where the pen's width makes the dot. The pen stays changed, so callers set
// their own before drawing on.
void EditorPlanta::punto(int x, int y, int color, int ancho) {
  L& l = superficie_.lienzo();
  l.ponLapiz(color, ancho, L::Estilo::Continuo);
  l.moverA(x, y);
  l.lineaA(x, y);
}

void EditorPlanta::limpiarLienzo() {
  if (!planoCargado_) {
    superficie_.nuevoMapa(kAnchoMapa, kAltoMapa);
    L& l = superficie_.lienzo();
    l.ponBrocha(L::BLANCO);
    l.ponLapiz(L::BLANCO, 1, L::Estilo::Continuo);
    const int a = vista_.anchoLienzo + 10;
    const int h = vista_.altoLienzo + 10;
    l.poligono({{0, 0}, {a, 0}, {a, h}, {0, h}});
    // The loops below take the remainder twice because in C++ it keeps the sign: an origin at -3
    // gives -3, then 7, so the first dot falls inside the bitmap; an origin at 23 gives 3.
    l.ponLapiz(L::NEGRO, 1, L::Estilo::Continuo);
    // The dots stand on the grid's cells, which start at the origin.
    for (int x = (vista_.origenX % 10 + 10) % 10; x < vista_.anchoLienzo; x += 10)
      for (int y = (vista_.origenY % 10 + 10) % 10; y < vista_.altoLienzo; y += 10) {
        l.moverA(x, y);
        l.lineaA(x, y);
      }
  } else {
    // Over a drawing no dots are laid, only the axes that follow.
    double x0 = 0, y0 = 0, escala = 0;
    lugarDelPlano(x0, y0, escala);
    superficie_.pintarPlano(kAnchoMapa, kAltoMapa, x0, y0, escala);
  }
  L& l = superficie_.lienzo();
  l.ponLapiz(L::NEGRO, 1, L::Estilo::Continuo);
  // The axes cross where the plan's (0, 0) is drawn.
  const int ox = vista_.origenX;
  const int oy = vista_.origenY;
  l.moverA(ox, 0);
  l.lineaA(ox, redondearDecena(vista_.altoLienzo));
  l.moverA(0, oy);
  l.lineaA(redondearDecena(vista_.anchoLienzo), oy);
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  // Clearing the canvas also resets the grid's headings and its entry row, so a half-typed last
  // row is lost with each repaint. nVertices_ must match the outline by now, since rows beyond it
  // are cut off.
  rejilla_.ponFilas(nVertices_ + 2);
  for (int c = 0; c < 3; ++c) rejilla_.ponCelda(nVertices_ + 1, c, "");
  rejilla_.ponCelda(nVertices_ + 1, 0, "V" + std::to_string(nVertices_ + 1));
  rejilla_.ponCelda(0, 0, Idioma::dameInstancia()->traducirMenu("Vértices"));
  rejilla_.ponCelda(0, 1, "  X");
  rejilla_.ponCelda(0, 2, "  Y");
}

// What is drawn later covers what came before: shades and lines lie under the outlines, type 2
// lines over them, and the chosen space's red outline on top of all.
void EditorPlanta::redibujar() {
  limpiarLienzo();
  dibujarSombras();
  dibujarLineas(1);
  dibujarLineas(0);
  dibujarPlanta(plantaActual_);
  dibujarLineas(2);
  if (poligonoActual() && !espacioActual_.empty()) dibujarPoligono(poligonoActual(), L::ROJO);
  superficie_.cambiado();
}

void EditorPlanta::dibujarPoligono(Poligono* p, int color) {
  if (!p) return;
  p->dibujar(superficie_.lienzo(), color, vista_.origenX, vista_.origenY, vista_.tamCuadricula);
  superficie_.cambiado();
}

// The other floors go first, as a background. The spaces come next and the floor's blue outline
// last, so it wins along shared walls.
void EditorPlanta::dibujarPlanta(const std::string& nombre) {
  dibujarPlantaAnterior();
  Planta* p = planta(nombre);
  if (!p) return;
  for (int i = 0; i < p->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) dibujarPoligono(poligonoDe(e), kVerde);
  dibujarPoligono(poligonoDe(p), L::AZUL);
}

void EditorPlanta::dibujarPlantaAnterior() {
  Planta* actual = plantaActualModelo();
  Edificio* ed = edificio();
  if (!actual || !ed) return;
  std::string anterior;
  actual->dameAtributoTexto("PlantaAnterior", anterior);
  L& l = superficie_.lienzo();
  for (int i = 0; i < ed->dameNumeroHijos(); ++i) {
    auto* p = dynamic_cast<Planta*>(ed->dameHijo(i));
    if (!p) continue;
    Poligono* contorno = poligonoDe(p);
    // Floors other than the one named as previous get just a dashed outline. That includes the
    // current floor, whose blue outline dibujarPlanta draws over it afterwards. With no previous
    // floor named, all of them are dashed.
    if (p->dameNombre() != anterior) {
      if (contorno) contorno->dibujarDiscontinuo(l, L::GRIS, vista_.origenX, vista_.origenY, vista_.tamCuadricula);
      continue;
    }
    for (int j = 0; j < p->dameNumeroHijos(); ++j)
      if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(j))) dibujarPoligono(poligonoDe(e), L::GRIS);
    dibujarPoligono(contorno, L::GRIS);
  }
}

void EditorPlanta::dibujarSombras() {
  bdSombras* sombras = bdSombras::dameInstancia();
  L& l = superficie_.lienzo();
  for (int i = 0; i < sombras->dameNumeroHijos(); ++i) {
    ObjetoBase* s = sombras->dameHijo(i);
    float x = 0, y = 0, ancho = 0, azimut = 0;
    s->dameAtributoReal("X", x);
    s->dameAtributoReal("Y", y);
    s->dameAtributoReal("Anchura", ancho);
    s->dameAtributoReal("Azimuth", azimut);
    const float a = azimut * 3.14159265f / 180;
    l.ponLapiz(kGranate, 3, L::Estilo::Continuo);
    l.moverA(vista_.mundoAPantalla("X", x), vista_.mundoAPantalla("Y", y));
    // Azimuth 0 runs towards negative X and 90 towards positive Y: from (10, 5) with a width of 4,
    // the shade ends at (6, 5) for 0 and at (10, 9) for 90.
    l.lineaA(vista_.mundoAPantalla("X", x - ancho * std::cos(a)), vista_.mundoAPantalla("Y", y + ancho * std::sin(a)));
  }
  l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
}

// Draws the current floor's finished lines of one type, so that redibujar can put each type at its
// own depth. Type 2 is a thick yellow stroke; the others are dashed, with a red dot at each end.
void EditorPlanta::dibujarLineas(int tipo) {
  bdLineas* lineas = bdLineas::dameInstancia();
  L& l = superficie_.lienzo();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
    auto* linea = dynamic_cast<Linea*>(lineas->dameHijo(i));
    if (!linea || linea->enConstruccion || linea->nombrePlanta != plantaActual_ || linea->tipoLinea != tipo) continue;
    const int x0 = vista_.mundoAPantalla("X", linea->inicio.x), y0 = vista_.mundoAPantalla("Y", linea->inicio.y);
    const int x1 = vista_.mundoAPantalla("X", linea->fin.x), y1 = vista_.mundoAPantalla("Y", linea->fin.y);
    if (tipo == 2) {
      l.ponLapiz(kAmarillo, 3, L::Estilo::Continuo);
      l.moverA(x0, y0);
      l.lineaA(x1, y1);
      continue;
    }
    // Set again for each line because punto leaves its own wide pen in the canvas.
    l.ponLapiz(tipo == 0 ? L::AZUL : L::ROJO, 1, L::Estilo::Discontinuo);
    l.moverA(x0, y0);
    l.lineaA(x1, y1);
    punto(x0, y0, L::ROJO, 8);
    punto(x1, y1, L::ROJO, 8);
  }
  if (tipo != 2) l.ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
}

// The picture control takes the bitmap's size times the zoom.
void EditorPlanta::controlAlZoom() {
  anchoControl_ = static_cast<int>(kAnchoMapa * vista_.factorZoom);
  altoControl_ = static_cast<int>(kAltoMapa * vista_.factorZoom);
  superficie_.cambiado();
}

void EditorPlanta::aumentarZoom() {
  vista_.factorZoom *= vista_.pasoZoom;
  controlAlZoom();
}

void EditorPlanta::reducirZoom() {
  vista_.factorZoom /= vista_.pasoZoom;
  controlAlZoom();
}

// Takes the smaller of the two ratios so that the whole bitmap fits: an area half as wide and a
// quarter as high as the bitmap gives 0.25. An area without size is ignored, as it would bring the
// zoom to zero.
void EditorPlanta::ajustarZoom(int anchoVisible, int altoVisible) {
  if (anchoVisible <= 0 || altoVisible <= 0) return;
  vista_.factorZoom = std::min(static_cast<float>(anchoVisible) / kAnchoMapa, static_cast<float>(altoVisible) / kAltoMapa);
  controlAlZoom();
}

void EditorPlanta::cambiarPasoZoom(std::string& texto) {
  // "0." is a number being typed: the step stays.
  if (texto == "0.") return;
  float f = 0;
  if (leerNumeroTecleado(texto, f)) {
    // The text is a percentage: "10" multiplies the zoom by 1.1 at each step. The fallback below
    // agrees with it, since "100" gives a factor of 2.
    vista_.pasoZoom = 1 + 0.01f * f;
  } else {
    texto = "100";
    vista_.pasoZoom = 2.0f;
  }
}

// --- Plan underlay -----------------------------------------------------------------------------

void EditorPlanta::cargarPlano() {
  // The drawing tools are released before the file is asked for, so they stay released even if the
  // user cancels.
  levantar({Herramienta::Linea, Herramienta::Rectangulo, Herramienta::PoliLinea, Herramienta::Desplaza,
            Herramienta::Borra, Herramienta::CrearEspacio, Herramienta::LineaCubierta, Herramienta::Sombra,
            Herramienta::Ventana});
  if (!presentacion.elegirPlano) return;
  const std::optional<std::string> ruta = presentacion.elegirPlano();
  if (!ruta || ruta->empty()) return;
  cargarPlanoDe(*ruta);
}

bool EditorPlanta::cargarPlanoDe(const std::string& ruta) {
  if (presentacion.cursorEspera) presentacion.cursorEspera(true);
  // The last four characters in lower case decide the reader: "Casa.DXF" goes to the DXF one, and
  // any other ending, or a shorter path, to the image one. The cast to unsigned char is needed
  // because std::tolower is undefined for negative values.
  std::string extension = ruta.size() >= 4 ? ruta.substr(ruta.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool dxf = extension == ".dxf";
  const bool leido = dxf ? superficie_.cargarDXF(ruta) : superficie_.cargarImagen(ruta);
  if (!leido) {
    // The DXF reader has told the user already.
    if (presentacion.cursorEspera) presentacion.cursorEspera(false);
    if (!dxf) Error::dameInstancia()->mostrarError(Error::kNoSePuedeAbrirFichero, ruta);
    return false;
  }
  // The whole drawing in the bitmap, within a margin, at the middle; the
  // picture keeps its size.
  vista_.factorZoom = 1.0f;
  controlAlZoom();
  const double w = superficie_.anchoPlano(), h = superficie_.altoPlano();
  const double margen = 10;
  // The smaller ratio makes the drawing fit both ways with 10 pixels free on each side; the place
  // below then halves the space left over to centre it.
  const double escala = std::min((kAnchoMapa - 2 * margen) / w, (kAltoMapa - 2 * margen) / h);
  ponLugarDelPlano((kAnchoMapa - escala * w) / 2, (kAltoMapa - escala * h) / 2, escala);
  // Set once the drawing has its place, because from here on limpiarLienzo paints it instead of
  // the dotted grid.
  planoCargado_ = true;
  regla_->reiniciar();
  redibujar();
  // The wait cursor ends before the message asking for the two points, which waits for the user.
  if (presentacion.cursorEspera) presentacion.cursorEspera(false);
  pedirPuntosCalibracion();
  return true;
}

// The points come in bitmap pixels. The presentation receives the present cell size and the
// distance between them, and hands back the new size in g. If 200 pixels are really 10 m, they
// span 20 cells, so the size that fits is 0.5.
void EditorPlanta::calibrarPlano(float x0, float y0, float x1, float y1) {
  const float d = std::hypot(x1 - x0, y1 - y0);
  float g = vista_.tamCuadricula;
  if (!presentacion.calibrar || !presentacion.calibrar(g, d) || !(g > 0)) {
    // Closed without "Aceptar": the size stays.
    ponTamCuadricula(vista_.tamCuadricula);
    redibujar();
    return;
  }
  // The drawing stays where the user marked it: the grid takes its scale
  // and the axes' origin the first point.
  double px = 0, py = 0, escala = 0;
  // Read with the old size and origin, and stored again after both have changed. At scale 0.5,
  // going from 1 m to 2 m cells turns 0.05 m per drawing pixel into 0.1 while the picture stays
  // where it was.
  lugarDelPlano(px, py, escala);
  ponTamCuadricula(g);
  vista_.origenX = static_cast<int>(std::lround(x0));
  vista_.origenY = static_cast<int>(std::lround(y0));
  ponLugarDelPlano(px, py, escala);
  actualizarPoligonoDesdeRejilla();
  redibujar();
}

void EditorPlanta::elegirCapasPlano() {
  if (!planoCargado_ || !superficie_.planoDXF() || !presentacion.capasPlano) return;
  // The dialog works on a copy of the layers' flags, so cancelling leaves the drawing as it was.
  std::vector<bool> visibles = superficie_.capasVisibles();
  if (!presentacion.capasPlano(superficie_.capasPlano(), visibles)) return;
  superficie_.ponCapasVisibles(visibles);
  redibujar();
}

void EditorPlanta::quitarPlano() {
  if (!planoCargado_) return;
  // Cleared before the repaint, so that limpiarLienzo goes back to the blank, dotted bitmap.
  planoCargado_ = false;
  superficie_.quitarPlano();
  regla_->reiniciar();
  redibujar();
}

void EditorPlanta::pedirPuntosCalibracion() {
  plataforma::mostrarMensaje(
      "Marque, manteniendo pulsado el botón izquierdo del ratón, dos puntos, e indique la distancia real entre "
      "ellos.\n" + std::string(kOrigenEnPrimerPunto),
      "Información", plataforma::Icono::Informacion);
  // The tool starts waiting for the points only after the message has been given.
  regla_->calibrar();
}

// --- Life ----------------------------------------------------------------------------------------

void EditorPlanta::reiniciar() {
  // Returns the editor to its state without a project: names, outline, tools, view and drawing.
  // The selection is emptied first, so the repaints below find no floor or outline to show.
  listaPlantas_.clear();
  listaEspacios_.clear();
  espacioActual_.clear();
  plantaActual_.clear();
  ponPoligonoActual(nullptr);
  nVertices_ = 0;
  limpiarLienzo();
  prepararRejillaVertices();
  // Headings and one entry row, as for an outline without vertices.
  rejilla_.ponFilas(2);
  for (HerramientaPlanta* h : herramientas_) h->reiniciar();
  levantar({Herramienta::CrearEspacio, Herramienta::PoliLinea});
  vistaCubiertasMostrada_ = false;
  plantaCubiertas_.clear();
  contadorPlantas_ = 0;
  lineaSeleccionada_.clear();
  sombraSeleccionada_.clear();
  vista_.tamCuadricula = 1.0f;
  // The picture as the layout has it, whatever plan or zoom it had.
  vista_.derivar(kAnchoMapa, kAltoMapa);
  textoTamCuadricula = "1";
  textoPasoEjes.clear();
  textoCota.clear();
  planoCargado_ = false;
  superficie_.quitarPlano();
  // The same step that "10" gives in cambiarPasoZoom.
  vista_.pasoZoom = 1.1f;
  vista_.factorZoom = 1.0f;
  controlAlZoom();
  saltarMovimiento_ = false;
  pulsadoEnImagen_ = false;
  // Cleared a second time because the drawing, the cell size and the view have all been reset
  // since the first.
  limpiarLienzo();
  superficie_.cambiado();
}
