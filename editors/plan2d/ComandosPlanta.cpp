// The plan editor's floor and space commands, and the kinds of the current
// space's edge, floor and ceiling.
#include <algorithm>

#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Espacios.h"
#include "editing/Muros.h"
#include "editing/Plantas.h"
#include "editors/DialogosEditor.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/HerramientaVentanas.h"
#include "model/building/ContactosEdificio.h"
#include "model/building/DatosGenerales.h"
#include "model/building/Edificio.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/project/Defectos.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "model/openings/Ventana.h"
#include "model/shades/Linea.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

namespace {

using H = Herramienta;

// The children of one kind, in child order.
template <class T>
std::vector<T*> hijosDeTipo(ObjetoBase* padre) {
  // A null parent gives an empty list, so callers can pass edificio() or the current floor
  // unchecked. Children of other kinds are skipped, which means an index in the result is not the
  // child's index in the parent.
  std::vector<T*> v;
  if (!padre) return v;
  for (int i = 0; i < padre->dameNumeroHijos(); ++i)
    if (auto* h = dynamic_cast<T*>(padre->dameHijo(i))) v.push_back(h);
  return v;
}

// Gives an empty text for a null object.
std::string texto(ObjetoBase* o, const char* atributo) {
  std::string t;
  if (o) o->dameAtributoTexto(atributo, t);
  return t;
}




}  // namespace

// --- Floors ---------------------------------------------------------------------------

void EditorPlanta::crearPlanta() {
  levantar({H::CrearEspacio, H::PoliLinea, H::Linea, H::LineaCubierta, H::Sombra, H::Ventana});
  prepararRejillaVertices();
  // The number is taken before the floor exists, so with the counter at 2 the new floor is
  // "Planta_3". Both ways out below that leave no floor give the number back. Deleting a floor
  // later does not, so its number is not handed out again.
  ++contadorPlantas_;
  Planta* nueva = ordenes::crearPlanta("Planta_" + std::to_string(contadorPlantas_));
  if (!nueva) {
    --contadorPlantas_;
    return;
  }
  // The choices of its model and previous floor with the level each
  // proposes: the top of the floor, Z + AlturaEspacios x Multiplicador.
  PeticionPlantaNueva peticion;
  peticion.planta = nueva;
  // plantas and cotas run in parallel: each name pushed needs its level pushed at the same index.
  // A floor with Z 3, spaces 3 high and multiplier 2 proposes 3 + 3 x 2 = 9. The new floor is left
  // out, since it cannot be its own model or previous floor.
  for (const std::string& n : listaPlantas_) {
    Planta* p = planta(n);
    if (!p || p == nueva) continue;
    peticion.plantas.push_back(n);
    peticion.cotas.push_back(Formato::general(p->dameZ() + p->dameAlturaEspacios() * p->dameMultiplicador()));
  }
  // The choice of no floor goes last, with level zero, so the dialog has an entry even for the
  // first floor.
  peticion.plantas.push_back("Ninguna");
  peticion.cotas.push_back(Formato::decimales(0, 3));
  if (plantaActual_.empty()) peticion.preseleccion = "Ninguna";
  textoCota = Formato::decimales(0, 3);
  // The floor is already in the model while the dialog is open, so a refusal has to discard it as
  // well as restore the counter.
  if (!dialogosEditor().plantaNueva(peticion, presentacion.propietario)) {
    ordenes::descartarPlanta(*nueva);
    --contadorPlantas_;
    return;
  }
  // Read back after the dialog rather than reusing the name composed above, so the list gets the
  // name the floor bears now.
  const std::string nombre = texto(nueva, "Nombre");
  listaPlantas_.push_back(nombre);
  // The order is that of plain text, not of height: "Planta_10" comes before "Planta_2". Building
  // order has to be taken from the building's children, as hayPlantaSiguiente does.
  std::sort(listaPlantas_.begin(), listaPlantas_.end());
  ordenes::completarPlanta(*nueva, ordenes::TomaEspacios::MurosDeLado);
  elegirPlanta(nombre);
  // No space is current: the floor's outline is the one edited.
  vaciarEspacios();
  ponPoligonoActual(poligonoDe(nueva));
  mostrarVertices();
  rellenarEspacios();
  nueva->calcularGeometria();
  redibujar();
}

void EditorPlanta::rellenarEspacios() {
  // The first entry stands for no space, so the list holds one entry more than the floor has
  // spaces. eliminarEspacio relies on this when it tests for a size of 1.
  listaEspacios_ = {""};
  Planta* p = plantaActualModelo();
  if (!p) return;
  for (int i = 0; i < p->dameNumeroHijos(); ++i)
    if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) listaEspacios_.push_back(e->dameNombre());
}

void EditorPlanta::eliminarPlanta() {
  prepararRejillaVertices();
  nVertices_ = 0;
  rejilla_.ponFilas(2);
  Planta* p = plantaActualModelo();
  Edificio* ed = edificio();
  if (!p || !ed) return;
  // A copy, because the name is still needed to clean the list after the floor is gone.
  const std::string nombre = p->dameNombre();
  if (plataforma::preguntar("¿Está seguro de que desea eliminar la planta " + nombre + "?", "Confirmación",
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  // The check comes before the roofs and the model are touched, so a refused deletion leaves both
  // as they were.
  if (!ordenes::mostrar(ordenes::comprobarEliminarPlanta(*p))) return;
  if (plantaCubiertas_ == nombre) {
    vaciarCubiertas();
    if (presentacion.vaciarCubiertas) presentacion.vaciarCubiertas();
  }
  ordenes::eliminarPlanta(*p);
  listaPlantas_.erase(std::remove(listaPlantas_.begin(), listaPlantas_.end(), nombre), listaPlantas_.end());
  espacioActual_.clear();
  plantaActual_.clear();
  poligonoActual_.clear();
  // The next current floor is the first by name, or none when the last one was deleted.
  elegirPlanta(listaPlantas_.empty() ? std::string() : listaPlantas_.front());
  redibujar();
}

void EditorPlanta::cambiarCota(const std::string& texto) {
  Planta* p = plantaActualModelo();
  if (!p) return;
  p->ponAtributoTexto("Z", texto);
  // Z is read back from the floor instead of echoing what was typed, so the box shows the value
  // the model holds, to one decimal.
  textoCota = Formato::decimales(p->dameZ(), 1);
  p->calcularGeometria();
}

void EditorPlanta::editarAlturas() {
  Planta* p = plantaActualModelo();
  if (!p || !presentacion.alturasPlanta) return;
  presentacion.alturasPlanta(*p);
}

void EditorPlanta::editarDatosGenerales() {
  dialogosEditor().datosGenerales(*datos_, presentacion.propietario);
  Edificio* ed = Edificio::dameInstancia();
  // The dialog edits datos_, and the building keeps its own copy of these attributes, so they are
  // carried over here however the dialog was closed.
  for (const char* a : {"Localidad", "Nombre", "Building", "Dia", "Mes"}) {
    std::string v;
    datos_->dameAtributoTexto(a, v);
    ed->ponAtributoTexto(a, v);
  }
}

bool EditorPlanta::esPlantaBaja(const std::string& nombre) const {
  Planta* p = planta(nombre);
  // Decided by the previous floor recorded, not by the level Z. An unknown name gives false.
  return p && p->damePlantaAnterior() == "Ninguna";
}

bool EditorPlanta::hayPlantaSiguiente() const {
  const std::vector<Planta*> plantas = hijosDeTipo<Planta>(edificio());
  // Follows the building's child order. With two floors and the second current, i is 1 and 2 < 2
  // is false. No building, or no floor of that name, also gives false.
  for (std::size_t i = 0; i < plantas.size(); ++i)
    if (plantas[i]->dameNombre() == plantaActual_) return i + 1 < plantas.size();
  return false;
}

// --- Spaces ---------------------------------------------------------------------------

void EditorPlanta::crearEspacio(bool desdeBoton) {
  levantar({H::Linea, H::LineaCubierta});
  // Pressing the button again while the polyline is active ends the drawing and creates nothing.
  // Calls that do not come from the button skip this and go on to create a space.
  if (desdeBoton && pulsado(H::PoliLinea)) {
    levantar({H::CrearEspacio, H::PoliLinea});
    return;
  }
  Planta* p = plantaActualModelo();
  if (!p) {
    ponPulsado(H::CrearEspacio, false);
    return;
  }
  ponPulsado(H::CrearEspacio, true);
  const bool automatico = Defectos::dameInstancia()->nombresAutomaticos;
  std::string tecleado;
  // A cancelled prompt, or none installed, leaves the typed name empty and still goes on:
  // baseEspacio receives the empty text.
  if (!automatico && (!presentacion.nombre || !presentacion.nombre(tecleado))) tecleado.clear();
  Espacio* e = ordenes::crearEspacio(*p, ordenes::baseEspacio(*p, automatico, tecleado));
  if (!e) return;
  // Refilled before the new space is chosen, so the list already holds its name.
  rellenarEspacios();
  redibujar();
  elegirEspacio(e->dameNombre());
  // The new space starts with no vertices, and the polyline is pressed last so that its outline
  // can be drawn straight away.
  nVertices_ = 0;
  prepararRejillaVertices();
  ponPulsado(H::PoliLinea, true);
}

void EditorPlanta::eliminarEspacio() {
  ponPulsado(H::CrearEspacio, false);
  Planta* p = plantaActualModelo();
  Espacio* e = espacioActualModelo();
  if (!e) return;
  if (plataforma::preguntar("¿Está seguro de que desea eliminar el espacio " + espacioActual_ + "?", "Confirmación",
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  if (!plantaCubiertas_.empty() && plantaCubiertas_ == p->dameNombre()) e->borrarVertices3D();
  if (!ordenes::mostrar(ordenes::eliminarEspacio(*e))) return;
  espacioActual_.clear();
  // With the space gone, the floor's own outline becomes the one edited, and the vertex count
  // below is taken from it.
  ponPoligonoActual(poligonoDe(p));
  rellenarEspacios();
  // A size of 1 means only the entry for no space is left, and then the list is emptied
  // altogether.
  if (listaEspacios_.size() == 1) listaEspacios_.clear();
  nVertices_ = poligonoActual() ? poligonoActual()->dameNumeroVertices() : 0;
  mostrarVertices();
  redibujar();
}

void EditorPlanta::ponTipoEspacio(const std::string& tipo) {
  if (tipo == tipoEspacioMarcado_) return;
  // The type is remembered even when no space is current; in that case no model object changes.
  tipoEspacioMarcado_ = tipo;
  // The condition stays the user's: the plan editor sets the type alone.
  if (Espacio* e = espacioActualModelo()) ordenes::ponTipoEspacio(*e, tipo, ordenes::CondicionDelTipo::Queda);
}

void EditorPlanta::crearMuros() {
  Planta* p = plantaActualModelo();
  if (!p) return;
  const ordenes::Resultado r = ordenes::crearMuros(*p, true);
  // Redrawn before the result is shown, so the plan behind the message already reflects the walls.
  redibujar();
  ordenes::mostrar(r);
}

// --- Kinds --------------------------------------------------------------------------

void EditorPlanta::seleccionarLadoPulsado() {
  if (Poligono* p = poligonoActual()) {
    // A press away from every side leaves none selected.
    p->ponAtributoEntero("Contorno", -1);
    // Within a few pixels of the pointer, whatever the scale and the zoom.
    p->seleccionarLado(xPulsado, yPulsado,
                       HerramientaVentanas::kPixelesLado * vista_.tamCuadricula / (10 * vista_.factorZoom));
  }
}

void EditorPlanta::definirContorno(const std::string& clase) {
  Espacio* e = espacioActualModelo();
  Poligono* contorno = poligonoActual();
  if (!e || !contorno) return;
  // The side under the menu's press.
  seleccionarLadoPulsado();
  int lado = -1;
  contorno->dameAtributoEntero("Contorno", lado);
  // A side already selected wins and the outline is not asked. Otherwise only an answer of 3 is
  // accepted, and the next test still stops a side left negative.
  if (lado < 0 && contorno->contienePunto(xPulsado, yPulsado, lado) != 3) return;
  if (lado < 0) return;
  Muro* muro = ordenes::definirContorno(*e, lado, clase);
  // Only an exterior wall opens its editor at once; the other kinds are just redrawn.
  if (muro && clase == "ParedExterior") dialogosEditor().editarElemento(*muro, presentacion.propietario);
  redibujar();
}

void EditorPlanta::definirSuelo(const std::string& clase) {
  Espacio* e = espacioActualModelo();
  if (!e) return;
  ordenes::definirSuelo(*e, clase);
  redibujar();
}

void EditorPlanta::definirTecho(const std::string& clase) {
  Espacio* e = espacioActualModelo();
  if (!e) return;
  ordenes::definirTecho(*e, clase);
  redibujar();
}

void EditorPlanta::cubierta() {
  ponPulsado(H::LineaCubierta, true);
  ponPulsado(H::DefCubierta, false);
  redibujar();
}

bool EditorPlanta::tieneTechoPropio() const {
  Espacio* e = espacioActualModelo();
  // False as well when no space is current.
  return e && e->dameTecho();
}
