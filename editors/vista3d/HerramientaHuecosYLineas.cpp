#include "editors/vista3d/HerramientaHuecosYLineas.h"

#include <cmath>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/Cambios.h"
#include "core/Formato.h"
#include "editing/Sombras.h"
#include "editing/Ventanas.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/AyudasEditor3D.h"
#include "model/building/BuscarElemento.h"
#include "model/envelope/Muro.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"

using plataforma::Icono;
using plataforma::PuntoEscena;
using namespace editor3d;

namespace {

constexpr const char* kInformacion = "Información";

void informar(const std::string& texto) {
  plataforma::mostrarMensaje(texto, kInformacion, Icono::Informacion);
}
void error(const std::string& texto) {
  plataforma::mostrarMensaje(texto, "Error", Icono::Error);
}

Linea* lineaNombrada(const std::string& nombre) {
  return dynamic_cast<Linea*>(bdLineas::dameInstancia()->buscarPorNombre(nombre));
}

Linea* ultimaLinea() {
  bdLineas* lineas = bdLineas::dameInstancia();
  const int n = lineas->dameNumeroHijos();
  return n > 0 ? dynamic_cast<Linea*>(lineas->dameHijo(n - 1)) : nullptr;
}

// The line leaves its list and the view.
void quitarLinea(Linea* l) {
  if (!l) return;
  l->eliminarDeVista();
  bdLineas::dameInstancia()->eliminarHijo(l);
}

float distanciaPlano(float x0, float y0, float x1, float y1) {
  return std::hypot(x1 - x0, y1 - y0);
}

// Whether the space's outline is drawn where its polygon says: a space
// placed by an offset, a turn or an edge of its own lies elsewhere, and a
// line picked in the view does not meet its polygon there.
bool enSuPlano(Espacio& e) {
  Poligono* p = poligonoDe(&e);
  std::vector<Espacio::PuntoPlano> colocados;
  if (!p || !e.dameContornoColocado(p, colocados)) return true;
  for (int i = 0; i < static_cast<int>(colocados.size()) && i < p->dameNumeroVertices(); ++i)
    if (distanciaPlano(colocados[static_cast<std::size_t>(i)].x, colocados[static_cast<std::size_t>(i)].y,
                       p->dameX(i), p->dameY(i)) > 0.001f)
      return false;
  return true;
}

}  // namespace

HerramientaHuecosYLineas::HerramientaHuecosYLineas(EditorHerramientas3D& editor)
    : HerramientaEditor3D(editor),
      btnDefinirVentana_(editor.declararControl("btnDefinirVentana", "Definir Ventana")),
      btnSeleccionarEspacio_(editor.declararControl("btnSeleccionarEspacio", "Seleccionar espacio")),
      IgualAlMuro_(editor.declararControl("IgualAlMuro", "Igual al muro")) {
  btnDefinirVentana_.abajo = true;
  editor_.ponOrden(OrdenMenu::MarcarPoliLinea, [this](int codigo) { MarcarPoliLinea(codigo); });
  editor_.ponOrden(OrdenMenu::EliminarPoliLinea, [this](int codigo) { EliminarPoliLinea(codigo); });
  editor_.ponOrden(OrdenMenu::TriangularCubierta, [this](int codigo) { TriangularCubierta(codigo); });
  editor_.ponOrden(OrdenMenu::MarcarLinea, [this](int codigo) { MarcarLinea(codigo); });
  editor_.ponOrden(OrdenMenu::EliminarLinea, [this](int codigo) { EliminarLinea(codigo); });
}

std::optional<Pulsacion> HerramientaHuecosYLineas::pulsacion() const {
  if (editor_.botones().btnLinea.abajo && lineaIniciada_) return Pulsacion::FinLinea2D;
  if (lineaCumbre_ && lineaIniciada_) return Pulsacion::FinLinea3D;
  if (linea_ && !lineaIniciada_) return Pulsacion::InicioLinea2D;
  if (lineaCumbre_ && !lineaIniciada_) return Pulsacion::InicioLinea3D;
  if (dividir_) return Pulsacion::Dividir;
  if (ventana_) return Pulsacion::Ventana;
  if (editor_.botones().btnSombra.abajo) return Pulsacion::Sombra;
  return std::nullopt;
}

void HerramientaHuecosYLineas::pulsar(Pulsacion pulsacion, const PuntoEscena& p) {
  switch (pulsacion) {
    case Pulsacion::FinLinea2D: terminarLinea2D(p); break;
    case Pulsacion::FinLinea3D: terminarLinea3D(p); break;
    case Pulsacion::InicioLinea2D:
    case Pulsacion::InicioLinea3D: iniciarLinea(p); break;
    case Pulsacion::Dividir: pulsarDividir(p); break;
    case Pulsacion::Ventana: pulsarVentana(p); break;
    case Pulsacion::Sombra: pulsarSombra(p); break;
    default: break;
  }
}

// --- Tool buttons ----------------------------------------------------------------------------

void HerramientaHuecosYLineas::ponerHerramientaActiva(Interruptor interruptor, Control& boton, bool activa,
                                                      const char* texto) {
  *this->interruptor(interruptor) = activa;
  boton.abajo = activa;
  editor_.estado(activa ? texto : " ");
}

bool HerramientaHuecosYLineas::empezarLinea(Control& boton, Interruptor modoLinea) {
  if (!confirmarCancelarLinea()) {
    // The button shows its tool again.
    boton.abajo = *interruptor(modoLinea);
    editor_.cambiado();
    return false;
  }
  if (editor_.rechazarInicio(
          {{&editor_.botones().btnCrearEspacio, "Termine de crear el Espacio antes de crear una nueva Planta"},
           {&editor_.botones().btnCrearPlanta, "Termine de crear la Planta antes de crear un nuevo Espacio"}}))
    return false;
  editor_.pararOtras(*this);
  return true;
}

void HerramientaHuecosYLineas::btnCrearVentanaClick() {
  if (!confirmarCancelarLinea()) return;
  if (editor_.rechazarInicio({{&editor_.botones().btnCrearPlanta, "Termine de crear la Planta antes de crear una Ventana"},
                              {&editor_.botones().btnCrearEspacio, "Termine de crear el Espacio antes de crear una Ventana"}}))
    return;
  editor_.pararOtras(*this);
  editor_.botones().btnBorrar.abajo = editor_.botones().btnHacha.abajo = false;
  editor_.ponModo(Interruptor::BorrarVertices, false);
  dividir_ = false;
  const bool encender = !ventana_;
  if (encender) {
    editor_.marcarCambios();
    editor_.apagarDibujo();
  }
  ponerHerramientaActiva(Interruptor::Ventana, editor_.botones().btnCrearVentana, encender,
                         "Creando Ventanas. Pulse el ratón en el comienzo de la misma y levántelo al final");
  editor_.cambiado();
}

void HerramientaHuecosYLineas::mnuigualmuroClick() {
  IgualAlMuro_.abajo = !IgualAlMuro_.abajo;
  editor_.cambiado();
}

void HerramientaHuecosYLineas::btnSombraClick() {
  if (!confirmarCancelarLinea()) return;
  if (editor_.rechazarInicio({{&editor_.botones().btnCrearPlanta, "Termine de crear la Planta antes de crear Sombras"},
                              {&editor_.botones().btnCrearEspacio, "Termine de crear el Espacio antes de crear Sombras"}}))
    return;
  editor_.cursor(CursorVista::Normal);
  editor_.botones().btnHacha.abajo = false;
  dividir_ = false;
  const bool encender = !sombra_;
  // The singular tool goes off before this tool's prompt is shown, so that
  // its own switch-off does not clear it; the element it was drawing stays
  // as it is.
  if (encender) editor_.apartarOtras(*this);
  if (encender) editor_.marcarCambios();
  ponerHerramientaActiva(
      Interruptor::Sombra, editor_.botones().btnSombra, encender,
      "Creando Sombras Lejanas. Pulse el botón izquierdo del ratón en el primer extremo, y "
      "suéltelo en el segundo");
  if (encender) {
    editor_.apagarDibujo();
    editor_.levantarNavegacion();
    for (Control* b : {&editor_.botones().btnLineaCumbre, &editor_.botones().btnLinea, &editor_.botones().btnForjados, &editor_.botones().btnCrearVentana})
      (*b).abajo = false;
    for (Interruptor m :
         {Interruptor::LineaCumbre, Interruptor::Linea, Interruptor::Ventana, Interruptor::Forjado})
      editor_.ponModo(m, false);
  }
  editor_.cambiado();
}

void HerramientaHuecosYLineas::btnLineaCumbreClick() {
  if (!empezarLinea(editor_.botones().btnLineaCumbre, Interruptor::LineaCumbre)) return;
  editor_.apagarDibujo();
  for (Control* b : {&editor_.botones().btnLinea, &editor_.botones().btnCrearVentana, &editor_.botones().btnHacha}) (*b).abajo = false;
  for (Interruptor m : {Interruptor::Linea, Interruptor::Ventana, Interruptor::Dividir})
    editor_.ponModo(m, false);
  const bool encender = !lineaCumbre_;
  if (encender) editor_.marcarCambios();
  ponerHerramientaActiva(
      Interruptor::LineaCumbre, editor_.botones().btnLineaCumbre, encender,
      "Creando Linea Auxiliar 3D. Pulse el ratón para definir cada extremo de la línea. Luego "
      "introduzca las cotas");
  editor_.cambiado();
}

void HerramientaHuecosYLineas::btnLineaClick() {
  if (!empezarLinea(editor_.botones().btnLinea, Interruptor::Linea)) return;
  for (Control* b : {&editor_.botones().btnBorrar, &editor_.botones().btnInsertarVertice, &editor_.botones().btnPoliLinea, &editor_.botones().btnHacha, &editor_.botones().btnLineaCumbre})
    (*b).abajo = false;
  for (Interruptor m : {Interruptor::BorrarVertices, Interruptor::InsertarVertice, Interruptor::PoliLinea,
                        Interruptor::Dividir, Interruptor::LineaCumbre})
    editor_.ponModo(m, false);
  const bool encender = !linea_;
  if (encender) {
    editor_.marcarCambios();
    if (editor_.nombrePlantaActual().empty()) {
      error("Debe seleccionar una planta antes de crear Líneas Auxiliares");
      editor_.botones().btnLinea.abajo = false;
      editor_.cambiado();
      return;
    }
    editor_.apagarDibujo();
  }
  ponerHerramientaActiva(Interruptor::Linea, editor_.botones().btnLinea, encender,
                         "Creando Línea Auxiliar. Pulse el ratón para definir cada extremo de la línea");
  editor_.cambiado();
}

void HerramientaHuecosYLineas::btnHachaClick() {
  if (editor_.rechazarInicio(
          {{&editor_.botones().btnCrearPlanta, "Termine de crear la Planta antes de crear un nuevo Espacio"},
           {&editor_.botones().btnCrearEspacio, "Termine de crear el Espacio antes de crear una nueva Planta"}}))
    return;
  editor_.pararOtras(*this);
  for (Control* b : {&editor_.botones().btnBorrar, &editor_.botones().btnInsertarVertice, &editor_.botones().btnPoliLinea, &editor_.botones().btnCrearEspacio, &editor_.botones().btnCrearCubiertas, &editor_.botones().btnLinea, &editor_.botones().btnForjados, &editor_.botones().btnCrearVentana})
    (*b).abajo = false;
  for (Interruptor m : {Interruptor::BorrarVertices, Interruptor::InsertarVertice, Interruptor::PoliLinea,
                        Interruptor::Espacio, Interruptor::Cubierta, Interruptor::Linea, Interruptor::Forjado,
                        Interruptor::Ventana})
    editor_.ponModo(m, false);
  if (editor_.botones().btnLineaCumbre.abajo) {
    if (!confirmarCancelarLinea()) {
      // The 3D line is kept: its tool goes on, the divide tool stays off.
      editor_.botones().btnHacha.abajo = false;
      dividir_ = false;
      editor_.cambiado();
      return;
    }
    editor_.botones().btnLineaCumbre.abajo = false;
    lineaCumbre_ = false;
  }
  const bool encender = !dividir_;
  if (encender) {
    editor_.marcarCambios();
    if (editor_.nombrePlantaActual().empty()) {
      error("Debe seleccionar una planta antes de crear Líneas Auxiliares");
      editor_.botones().btnHacha.abajo = false;
      editor_.cambiado();
      return;
    }
    editor_.apagarDibujo();
  }
  ponerHerramientaActiva(
      Interruptor::Dividir, editor_.botones().btnHacha, encender,
      "Dividiendo Espacios. Pulse el botón izquierdo del ratón para añadir vértices a la línea "
      "de división");
  editor_.cambiado();
}

// --- The window tool's sub-modes ---

void HerramientaHuecosYLineas::btnDefinirVentanaClick() {
  ventana_ = true;
  editor_.marcarExclusivo(btnDefinirVentana_, btnSeleccionarEspacio_);
}

void HerramientaHuecosYLineas::btnSeleccionarEspacioClick() {
  ventana_ = false;
  editor_.marcarExclusivo(btnSeleccionarEspacio_, btnDefinirVentana_);
}

void HerramientaHuecosYLineas::btnFin3Click() {
  ventana_ = false;
  editor_.botones().btnCrearVentana.abajo = false;
  editor_.cambiado();
}

// --- Windows ---------------------------------------------------------------------------------

void HerramientaHuecosYLineas::pulsarVentana(const PuntoEscena& p) {
  // Each press starts afresh: a wall or line of an earlier press is no
  // anchor of this one.
  muroCreado_ = 0;
  lineaVentana_ = 0;
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  Espacio* espacio = nullptr;
  int lado = -1;
  for (Espacio* e : hijosDe<Espacio>(planta)) {
    Poligono* contorno = poligonoDe(e);
    if (!contorno || contorno->seleccionarVertice(p.x, p.y) != 3) continue;
    contorno->dameAtributoEntero("Contorno", lado);
    espacio = e;
    break;
  }
  if (!espacio || lado < 0) return;
  espacio->ponAtributoEntero("Contorno", lado);
  Muro* muro = espacio->generarElemento("Pared");
  if (!muro) return;
  muroCreado_ = muro->dameCodigoUnico();
  muro->calcularGeometria();
  Linea* l = lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return;
  l->nombrePlanta = editor_.nombrePlantaActual();
  l->nombreEspacio = espacio->dameNombre();
  l->inicio = {p.x, p.y, 0};
  l->fin = l->inicio;
  l->tipoLinea = 2;
  lineaVentana_ = l->dameCodigoUnico();
}

bool HerramientaHuecosYLineas::soltarVentana(const PuntoEscena& p) {
  auto* muro = muroCreado_ ? dynamic_cast<Muro*>(buscarElemento(muroCreado_)) : nullptr;
  Linea* ancla = lineaVentana_ ? porCodigo<Linea>(bdLineas::dameInstancia(), lineaVentana_) : nullptr;
  muroCreado_ = 0;
  lineaVentana_ = 0;
  if (!muro || !ancla) {
    error("Imposible situar la ventana.\n");
    quitarLinea(ancla);
    return false;
  }
  const Defectos* d = Defectos::dameInstancia();
  if (d->VTIPO.empty() || d->VTIPO == "Ninguno")
    informar(std::string("No ha definido un acristalamiento para la ventana. ") + kDondeConstrucciones);
  const PuntoLinea a = ancla->inicio;
  float ancho = distanciaPlano(a.x, a.y, p.x, p.y);
  if (ancho < 0.1f) ancho = d->VAnchura;
  float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
  muro->damePunto(0, x1, y1, z1);
  muro->damePunto(1, x2, y2, z2);
  const float base = distanciaPlano(x1, y1, x2, y2);
  const float inicio = std::min(distanciaPlano(x1, y1, a.x, a.y), distanciaPlano(x1, y1, p.x, p.y));
  const bool igualAlMuro = IgualAlMuro_.abajo;
  const ordenes::Resultado r = ordenes::crearVentana(*muro, igualAlMuro ? 0.01f : inicio,
                                                     igualAlMuro ? base - 0.02f : ancho, ordenes::kVentanaVista3D);
  quitarLinea(ancla);
  if (!ordenes::mostrar(r)) return false;
  if (escena()) {
    escena()->renderer()->ResetCameraClippingRange();
    escena()->renderizar();
  }
  return true;
}

// --- Far shades --------------------------------------------------------------------------------

void HerramientaHuecosYLineas::pulsarSombra(const PuntoEscena& p) { ordenes::empezarSombra(p.x, p.y); }

bool HerramientaHuecosYLineas::soltarSombra(const PuntoEscena& p) {
  editor_.estado(" ");
  editor_.botones().btnSombra.abajo = false;
  sombra_ = false;
  bdSombras* sombras = bdSombras::dameInstancia();
  const int n = sombras->dameNumeroHijos();
  auto* s = n > 0 ? dynamic_cast<Sombra*>(sombras->dameHijo(n - 1)) : nullptr;
  if (!s) return false;
  if (!Defectos::dameInstancia()->nombresAutomaticos) {
    std::string nombre;
    // A typed name another shade holds is refused with its box.
    if (editor_.pedirNombre(nombre) && !nombre.empty()) s->cambiarNombre(nombre);
  }
  if (!ordenes::terminarSombra(*s, p.x, p.y)) return false;
  if (escena()) {
    escena()->renderer()->ResetCameraClippingRange();
    escena()->renderizar();
  }
  return true;
}

void HerramientaHuecosYLineas::abandonarArrastre() {
  if (editor_.botones().btnSombra.abajo) {
    // Released where it started: the shade is too short and goes.
    bdSombras* sombras = bdSombras::dameInstancia();
    const int n = sombras->dameNumeroHijos();
    float x = 0, y = 0;
    if (n > 0) {
      sombras->dameHijo(n - 1)->dameAtributoReal("X", x);
      sombras->dameHijo(n - 1)->dameAtributoReal("Y", y);
    }
    soltarSombra({x, y, 0});
    return;
  }
  quitarLinea(lineaVentana_ ? porCodigo<Linea>(bdLineas::dameInstancia(), lineaVentana_) : nullptr);
  muroCreado_ = 0;
  lineaVentana_ = 0;
}

bool* HerramientaHuecosYLineas::interruptor(Interruptor i) {
  switch (i) {
    case Interruptor::Ventana:
      return &ventana_;
    case Interruptor::Sombra:
      return &sombra_;
    case Interruptor::Linea:
      return &linea_;
    case Interruptor::LineaCumbre:
      return &lineaCumbre_;
    case Interruptor::LineaIniciada:
      return &lineaIniciada_;
    case Interruptor::Dividir:
      return &dividir_;
    default:
      return nullptr;
  }
}

bool HerramientaHuecosYLineas::arrastrando() const {
  return editor_.botones().btnSombra.abajo || ventana_;
}

bool HerramientaHuecosYLineas::soltarEn(const PuntoEscena& p) {
  if (editor_.botones().btnSombra.abajo) return soltarSombra(p);
  if (ventana_) return soltarVentana(p);
  return true;
}

// --- Auxiliary lines ---------------------------------------------------------------------------

bool HerramientaHuecosYLineas::ajustarExtremo(float& x, float& y) const {
  return editor3d::ajustarAVertice(editor_.plantaActualModelo(), editor_.modo(Interruptor::Planta), x, y);
}

void HerramientaHuecosYLineas::iniciarLinea(const PuntoEscena& p) {
  Linea* l = lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return;
  l->nombrePlanta = editor_.nombrePlantaActual();
  l->nombreEspacio.clear();
  // The new line's own ends are not yet where it starts.
  l->inicio = l->fin = {p.x, p.y, editor_.cotaActual()};
  float x = p.x, y = p.y;
  if (!editor_.puntoTecleado() && ajustarExtremo(x, y)) l->estado0 = Linea::kTomado;
  l->inicio = l->fin = {x, y, editor_.cotaActual()};
  l->tipoLinea = lineaCumbre_ ? 1 : 0;
  l->crearActor();
  lineaIniciada_ = true;
}

void HerramientaHuecosYLineas::terminarLinea2D(const PuntoEscena& p) {
  Linea* l = ultimaLinea();
  lineaIniciada_ = false;
  if (!l) return;
  float x = p.x, y = p.y;
  if (!editor_.puntoTecleado() && ajustarExtremo(x, y)) l->estado1 = Linea::kTomado;
  l->fin = {x, y, editor_.cotaActual()};
  if (distanciaPlano(l->inicio.x, l->inicio.y, x, y) < Defectos::dameInstancia()->Radio) {
    quitarLinea(l);
    if (escena()) escena()->renderizar();
    return;
  }
  ajustarExtremosLinea(*l);
  l->enConstruccion = false;
  if (l->tipoLinea == 0) l->partirEnIntersecciones();
  l->construirActor();
  if (escena()) escena()->renderizar();
}

void HerramientaHuecosYLineas::terminarLinea3D(const PuntoEscena& p) {
  Linea* l = ultimaLinea();
  lineaIniciada_ = false;
  if (!l) return;
  float x = p.x, y = p.y, z = 0;
  if (!editor_.puntoTecleado() && ajustarExtremo(x, y)) {
    l->estado1 = Linea::kTomado;
    z = editor_.cotaActual();
  }
  l->fin = {x, y, z};
  ajustarExtremosLinea(*l);
  float z0 = l->inicio.z, z1 = l->fin.z;
  if (editor_.pedirCotas(z0, z1)) {
    l->inicio.z = z0;
    l->fin.z = z1;
  }
  l->enConstruccion = false;
  l->construirActor();
  if (escena()) escena()->renderizar();
}

void HerramientaHuecosYLineas::ajustarExtremosLinea(Linea& linea) {
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return;
  // The outline as it stands in the building, where the line is.
  const Coordenadas* contorno = poligonoDe(planta) ? planta->dameCoordenadas() : nullptr;
  const int n = contorno ? contorno->dameNumeroPuntos() : 0;
  if (n < 3) {
    informar("La planta actual tiene menos de tres vértices");
    return;
  }
  const float radio = Defectos::dameInstancia()->RadioSeleccion;
  bdLineas* lineas = bdLineas::dameInstancia();
  for (const bool primero : {true, false}) {
    std::int32_t& estado = primero ? linea.estado0 : linea.estado1;
    std::int32_t& otro = primero ? linea.estado1 : linea.estado0;
    if (estado != Linea::kLibre) continue;
    PuntoLinea& extremo = primero ? linea.inicio : linea.fin;
    PuntoLinea a, b;
    bool hay = false;
    int lado = -1;
    if (contorno->contienePunto(extremo.x, extremo.y, lado) == 3 && lado >= 0 && lado < n) {
      const int s = lado + 1 == n ? 0 : lado + 1;
      a = {contorno->dameX(lado), contorno->dameY(lado), 0};
      b = {contorno->dameX(s), contorno->dameY(s), 0};
      hay = true;
    }
    for (int i = 0; i < lineas->dameNumeroHijos() && !hay; ++i) {
      auto* o = dynamic_cast<Linea*>(lineas->dameHijo(i));
      if (!o || !ordenes::ajustableA(linea, *o)) continue;
      if (!o->estaCerca({extremo.x, extremo.y, 0})) continue;
      a = o->inicio;
      b = o->fin;
      hay = true;
    }
    if (!hay) continue;
    // One end at a time: the other keeps its place.
    const PuntoLinea antes = extremo;
    const std::int32_t guardado = otro;
    otro = Linea::kTomado;
    PuntoLinea cruce;
    const bool corta = linea.ajustarExtremos(a, b, cruce);
    otro = guardado;
    if (corta && distanciaPlano(cruce.x, cruce.y, antes.x, antes.y) < radio) {
      extremo.x = cruce.x;
      extremo.y = cruce.y;
      estado = Linea::kAjustado;
    }
  }
}

// --- Dividing spaces ---------------------------------------------------------------------------

int HerramientaHuecosYLineas::ajustarAVerticeTipo(float& x, float& y) {
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return 0;
  auto tomar = [&](const std::optional<Point3>& v) {
    if (!v) return false;
    x = v->x;
    y = v->y;
    return true;
  };
  Planta* anterior = plantaLlamada(planta->damePlantaAnterior());
  if (anterior == planta) anterior = nullptr;
  // A point fitted onto an edge of the floor takes a vertex of the floor
  // below there, when one is near.
  auto refinar = [&] { ajustarAVerticesDe(anterior, x, y); };
  // The outlines as they stand in the building (the point is the
  // building's).
  const Coordenadas* propio = poligonoDe(planta) ? planta->dameCoordenadas() : nullptr;
  if (propio && tomar(propio->hayVerticeCerca(x, y))) return 1;
  for (Espacio* e : hijosDe<Espacio>(planta)) {
    if (!poligonoDe(e)) continue;
    const Coordenadas& p = *e->dameCoordenadas();
    if (tomar(p.hayVerticeCerca(x, y))) return 1;
    if (ajustarAArista(x, y, p)) {
      refinar();
      return 1;
    }
  }
  if (propio && ajustarAArista(x, y, *propio)) {
    refinar();
    return 1;
  }
  if (ajustarAAuxiliares(x, y)) return 2;
  if (anterior) {
    if (ajustarAVerticesDe(anterior, x, y)) return 2;
    if (poligonoDe(anterior) && ajustarAArista(x, y, *anterior->dameCoordenadas()))
      return 2;
    for (Espacio* e : hijosDe<Espacio>(anterior))
      if (poligonoDe(e) && ajustarAArista(x, y, *e->dameCoordenadas())) return 2;
  }
  return 0;
}

void HerramientaHuecosYLineas::pulsarDividir(const PuntoEscena& p) {
  bdPoliLineas* lista = bdPoliLineas::dameInstancia();
  const int n = lista->dameNumeroHijos();
  auto* pl = n > 0 ? dynamic_cast<PoliLinea*>(lista->dameHijo(n - 1)) : nullptr;
  if (!pl || !pl->abierta) {
    pl = dynamic_cast<PoliLinea*>(lista->buscarPorNombre(lista->crearHijo("PoliLinea", PoliLinea::TIPO)));
    if (!pl) return;
    pl->nombrePlanta = editor_.nombrePlantaActual();
    pl->nombreEspacio.clear();
  }
  float x = p.x, y = p.y;
  const int ajuste = editor_.puntoTecleado() ? 0 : ajustarAVerticeTipo(x, y);
  if (pl->anadirPunto(x, y, editor_.cotaActual(), ajuste) && !dividirConPoliLinea(*pl)) return;
  pl->crearActores();
}

bool HerramientaHuecosYLineas::dividirConPoliLinea(PoliLinea& pl) {
  pl.abierta = false;
  Planta* planta = editor_.plantaActualModelo();
  if (!planta) return false;
  if (Espacio* e = pl.comprobarEspacio(planta)) {
    if (!enSuPlano(*e))
      error("El espacio " + e->dameNombre() +
            " está colocado fuera del plano de su contorno y no se puede dividir desde la vista 3D");
    else
      e->dividir(pl);
  }
  if (escena()) escena()->renderizar();
  return true;
}

void HerramientaHuecosYLineas::cerrarPoliLineaAbierta() {
  bdPoliLineas* lista = bdPoliLineas::dameInstancia();
  const int n = lista->dameNumeroHijos();
  if (auto* pl = n > 0 ? dynamic_cast<PoliLinea*>(lista->dameHijo(n - 1)) : nullptr; pl && pl->abierta)
    dividirConPoliLinea(*pl);
}

void HerramientaHuecosYLineas::MarcarPoliLinea(int codigo) {
  if (!escena()) return;
  for (PoliLinea* pl : hijosDe<PoliLinea>(bdPoliLineas::dameInstancia()))
    if (const Vedificio::Trazo* t = escena()->trazo(pl->dameCodigoUnico()); t && t->tubo)
      t->tubo->GetProperty()->SetColor(0.729, 0.957, 0.945);
  if (const Vedificio::Trazo* t = escena()->trazo(codigo); t && t->tubo)
    t->tubo->GetProperty()->SetColor(1, 0, 0);
  escena()->renderizar();
}

void HerramientaHuecosYLineas::EliminarPoliLinea(int codigo) {
  bdPoliLineas* lista = bdPoliLineas::dameInstancia();
  auto* pl = porCodigo<PoliLinea>(lista, codigo);
  if (!pl) return;
  if (plataforma::preguntar("¿Está seguro de que desea eliminar la  " + pl->dameNombre() + "?",
                            "Confirmación", plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  pl->quitarActores();
  lista->eliminarHijo(pl);
  if (escena()) escena()->renderizar();
}

// --- Roofs -------------------------------------------------------------------------------------

void HerramientaHuecosYLineas::TriangularCubierta(int codigo) {
  auto* cubierta = dynamic_cast<MuroCubierta*>(buscarElemento(codigo));
  if (!cubierta) return;
  const std::string propio = cubierta->dameNombrePoligono();
  // A roof without an outline of its own, or a triangle, is split already.
  if (propio.empty() || propio == "Ninguno" || cubierta->dameVertices().size() <= 3) {
    informar("La cubierta seleccionada no necesita triangulación");
    return;
  }
  cubierta->liberarPoligono();
  cubierta->liberarLlaves();
  cubierta->triangular();
  cubierta->calcularPoligonoPropio();
  cubierta->calcularDimensiones();
  cubierta->calcularGeometria();
  if (escena()) escena()->renderizar();
}

// --- Auxiliary lines -----------------------------------------------------------------------------

void HerramientaHuecosYLineas::restaurarColoresLineas() {
  if (!escena()) return;
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i) {
    auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
    const Vedificio::Trazo* t = l ? escena()->trazo(l->dameCodigoUnico()) : nullptr;
    if (!t || !t->tubo) continue;
    // 3D lines are red, the others light cyan.
    if (l->tipoLinea == 1)
      t->tubo->GetProperty()->SetColor(1, 0, 0);
    else
      t->tubo->GetProperty()->SetColor(0.729, 0.957, 0.945);
  }
}

void HerramientaHuecosYLineas::MarcarLinea(int codigo) {
  restaurarColoresLineas();
  if (!escena()) return;
  if (const Vedificio::Trazo* t = escena()->trazo(codigo); t && t->tubo)
    t->tubo->GetProperty()->SetColor(1, 0, 0);
  escena()->renderizar();
}

void HerramientaHuecosYLineas::EliminarLinea(int codigo) {
  Linea* l = editor3d::porCodigo<Linea>(bdLineas::dameInstancia(), codigo);
  if (!l) return;
  if (plataforma::preguntar("¿Está seguro de que desea eliminar la  " + l->dameNombre() + "?", "Confirmación",
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return;
  ordenes::eliminarLinea(*l);
  if (escena()) escena()->renderizar();
}

bool HerramientaHuecosYLineas::nuevoElemento() {
  if (!editor_.botones().btnHacha.abajo) return false;
  // The dividing polyline ends where it is and divides its space.
  cerrarPoliLineaAbierta();
  return true;
}

bool HerramientaHuecosYLineas::fin() {
  if (editor_.botones().btnHacha.abajo) {
    editor_.botones().btnHacha.abajo = false;
    dividir_ = false;
    cerrarPoliLineaAbierta();
  }
  if (editor_.botones().btnLinea.abajo || editor_.botones().btnLineaCumbre.abajo) {
    if (!confirmarCancelarLinea()) return false;
    linea_ = lineaCumbre_ = false;
    editor_.botones().btnLinea.abajo = editor_.botones().btnLineaCumbre.abajo = false;
  }
  return true;
}

bool HerramientaHuecosYLineas::confirmarCancelarLinea() {
  if (!lineaIniciada_) return true;
  if (plataforma::preguntar("Va a cancelar la creación de una línea auxiliar ¿Desea continuar?", kInformacion,
                            plataforma::Botones::SiNo) != plataforma::Respuesta::Si)
    return false;
  lineaIniciada_ = false;
  bdLineas* lineas = bdLineas::dameInstancia();
  if (const int n = lineas->dameNumeroHijos(); n > 0)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(n - 1))) {
      l->eliminarDeVista();
      lineas->eliminarHijo(l);
    }
  if (escena()) escena()->renderizar();
  return true;
}
