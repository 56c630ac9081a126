// The plan editor's element gestures (auxiliary and roof lines, fixed
// shades, windows), the line and shade menus, and the filling of the roof
// view.
#include <cmath>

#include "core/Contenedor.h"
#include "core/Formato.h"
#include "core/Poligono.h"
#include "editors/DialogosEditor.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/plan2d/SuperficiePlano.h"
#include "model/building/Planta.h"
#include "model/envelope/Muro.h"
#include "model/envelope/MuroCubierta.h"
#include "model/openings/Ventana.h"
#include "model/project/Defectos.h"
#include "model/shades/Linea.h"
#include "model/shades/Sombra.h"
#include "model/spaces/Espacio.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"

namespace {

using L = plataforma::Lienzo;
using H = Herramienta;

float distanciaPlano(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

// Takes the line out of its list and deletes it with its traces.
void quitarLinea(Linea* l) {
  if (l) bdLineas::dameInstancia()->quitarHijo(l);
}

}  // namespace

Linea* EditorPlanta::lineaNombrada(const std::string& nombre) const {
  if (nombre.empty()) return nullptr;
  return hijoDeTipo<Linea>(bdLineas::dameInstancia(), nombre);
}

void EditorPlanta::dibujarProvisional(int x, int y, int color, int ancho, float x0, float y0) {
  superficie_.restaurarRespaldo();
  L& l = superficie_.lienzo();
  l.ponLapiz(color, ancho, L::Estilo::Continuo);
  l.moverA(static_cast<int>(x0), static_cast<int>(y0));
  l.lineaA(vista_.aMapa(static_cast<float>(x)), vista_.aMapa(static_cast<float>(y)));
  superficie_.cambiado();
}

// --- Auxiliary and roof lines ------------------------------------------------------------

void EditorPlanta::pulsarLinea(const Point3& p, int tipo) {
  lineaEnCurso_.clear();
  if (plantaActual_.empty()) return;
  Linea* l = lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return;
  lineaEnCurso_ = l->dameNombre();
  l->nombrePlanta = plantaActual_;
  l->nombreEspacio.clear();
  l->tipoLinea = tipo;
  l->inicio = {p.x, p.y, 0};
  if (std::optional<Point3> cerca = puntoCercano(p.x, p.y, l)) {
    l->inicio = {cerca->x, cerca->y, cerca->z};
    l->estado0 = Linea::kTomado;
  }
  l->fin = l->inicio;
  punto(vista_.mundoAPantalla("X", p.x), vista_.mundoAPantalla("Y", p.y), L::AZUL, 4);
  superficie_.lienzo().ponLapiz(0x008000, 1, L::Estilo::Continuo);
  superficie_.guardarRespaldo();
}

void EditorPlanta::soltarLinea(const Point3& q) {
  Linea* l = lineaNombrada(lineaEnCurso_);
  lineaEnCurso_.clear();
  if (!l) return;
  l->fin = {q.x, q.y, 0};
  if (std::optional<Point3> cerca = puntoCercano(q.x, q.y, l)) {
    l->fin = {cerca->x, cerca->y, cerca->z};
    l->estado1 = Linea::kTomado;
  }
  // A click, or a stroke shorter than a marker, is no line.
  if (distanciaPlano(l->inicio.x, l->inicio.y, l->fin.x, l->fin.y) < Defectos::dameInstancia()->Radio) {
    quitarLinea(l);
    redibujar();
    return;
  }
  ajustarLineaAContorno(*l);
  if (l->tipoLinea == 1) {
    float z0 = l->inicio.z, z1 = l->fin.z;
    if (presentacion.cotas && presentacion.cotas(z0, z1)) {
      l->inicio.z = z0;
      l->fin.z = z1;
    }
    l->enConstruccion = false;
    // Its end spheres join the roof view when the view shows its floor.
    if (plantaCubiertas_ == plantaActual_) l->crearEsferas(Defectos::dameInstancia()->Radio);
  } else {
    l->enConstruccion = false;
    if (l->tipoLinea == 0) l->partirEnIntersecciones();
  }
  redibujar();
}

void EditorPlanta::ajustarLineaAContorno(Linea& linea) {
  Planta* p = plantaActualModelo();
  Poligono* contorno = p ? poligonoDe(p) : nullptr;
  if (!contorno || contorno->dameNumeroVertices() < 3) return;
  const int n = contorno->dameNumeroVertices();
  bdLineas* lineas = bdLineas::dameInstancia();
  auto ajustar = [&](bool primero) {
    std::int32_t& estado = primero ? linea.estado0 : linea.estado1;
    std::int32_t& otro = primero ? linea.estado1 : linea.estado0;
    if (estado != Linea::kLibre) return;
    const PuntoLinea extremo = primero ? linea.inicio : linea.fin;
    PuntoLinea a, b;
    bool hay = false;
    const int k = contorno->buscarLado(extremo.x, extremo.y);
    if (k >= 0) {
      const int s = k + 1 == n ? 0 : k + 1;
      a = {contorno->dameX(k), contorno->dameY(k), 0};
      b = {contorno->dameX(s), contorno->dameY(s), 0};
      hay = true;
    } else {
      for (int i = 0; i < lineas->dameNumeroHijos() && !hay; ++i) {
        auto* otra = dynamic_cast<Linea*>(lineas->dameHijo(i));
        if (!otra || otra == &linea || otra->tipoLinea != linea.tipoLinea) continue;
        if (!otra->estaCerca({extremo.x, extremo.y, 0})) continue;
        a = otra->inicio;
        b = otra->fin;
        hay = true;
      }
    }
    if (!hay) return;
    // One end at a time: the other keeps its own segment.
    const std::int32_t guardado = otro;
    otro = Linea::kTomado;
    PuntoLinea cruce;
    linea.ajustarExtremos(a, b, cruce);
    otro = guardado;
  };
  ajustar(true);
  ajustar(false);
}

// --- Fixed shades ---------------------------------------------------------------------------

void EditorPlanta::pulsarSombra(const Point3& p, int, int) {
  sombraEnCurso_.clear();
  bdSombras* sombras = bdSombras::dameInstancia();
  auto* s = hijoDeTipo<Sombra>(sombras, sombras->crearHijo("Sombra", Sombra::TIPO));
  if (!s) return;
  sombraEnCurso_ = s->dameNombre();
  s->ponAtributoReal("X", p.x);
  s->ponAtributoReal("Y", p.y);
  punto(vista_.mundoAPantalla("X", p.x), vista_.mundoAPantalla("Y", p.y), L::AZUL, 3);
  superficie_.lienzo().ponLapiz(L::ROJO, 1, L::Estilo::Continuo);
  superficie_.guardarRespaldo();
}

void EditorPlanta::soltarSombra(const Point3& q) {
  ponPulsado(H::Sombra, false);
  bdSombras* sombras = bdSombras::dameInstancia();
  auto* s = hijoDeTipo<Sombra>(sombras, sombraEnCurso_);
  sombraEnCurso_.clear();
  if (!s) return;
  if (!Defectos::dameInstancia()->nombresAutomaticos && presentacion.nombre) {
    std::string nombre;
    if (presentacion.nombre(nombre) && !nombre.empty()) s->ponAtributoTexto("Nombre", nombre);
  }
  if (!s->extenderHasta(q.x, q.y)) {
    s->quitarDe3D();
    sombras->quitarHijo(s);
    delete s;
    redibujar();
    return;
  }
  s->calcularGeometria();
  redibujar();
}

// --- Windows ----------------------------------------------------------------------------------

void EditorPlanta::pulsarVentana(const Point3& p, int x, int y) {
  muroVentana_.clear();
  lineaEnCurso_.clear();
  Espacio* e = espacioActualModelo();
  if (!e) return;
  xPulsado = p.x;
  yPulsado = p.y;
  superficie_.guardarRespaldo();
  seleccionarLadoPulsado();
  int lado = -1;
  if (Poligono* contorno = poligonoActual()) contorno->dameAtributoEntero("Contorno", lado);
  if (lado < 0) return;
  xPrimerPunto_ = static_cast<float>(x);
  yPrimerPunto_ = static_cast<float>(y);
  e->ponAtributoEntero("Contorno", lado);
  Muro* muro = e->generarElemento("ParedExterior");
  if (!muro) return;
  muro->calcularGeometria();
  muroVentana_ = muro->dameNombre();
  Linea* l = lineaNombrada(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO));
  if (!l) return;
  lineaEnCurso_ = l->dameNombre();
  l->nombrePlanta = plantaActual_;
  l->nombreEspacio = espacioActual_;
  l->tipoLinea = 2;
  l->inicio = {p.x, p.y, 0};
  if (std::optional<Point3> cerca = puntoCercano(p.x, p.y, l)) {
    l->inicio = {cerca->x, cerca->y, cerca->z};
    l->estado0 = Linea::kTomado;
  }
  l->fin = l->inicio;
}

void EditorPlanta::soltarVentana(const Point3& q) {
  Espacio* e = espacioActualModelo();
  if (!e) {
    plataforma::mostrarMensaje("Seleccione un espacio antes de situar la ventana", "Error", plataforma::Icono::Error);
    return;
  }
  Linea* marca = lineaNombrada(lineaEnCurso_);
  lineaEnCurso_.clear();
  const Point3 p0 = puntoPlano(static_cast<int>(xPrimerPunto_), static_cast<int>(yPrimerPunto_));
  const float ancho = distanciaPlano(p0.x, p0.y, q.x, q.y);
  if (ancho < 0.1f) {
    quitarLinea(marca);
    return;
  }
  auto* muro = hijoDeTipo<Muro>(e, muroVentana_);
  if (muroVentana_.empty() || !muro) {
    plataforma::mostrarMensaje("Imposible situar la ventana.\n", "Error", plataforma::Icono::Error);
    quitarLinea(marca);
    redibujar();
    return;
  }
  float wx = 0, wy = 0, wz = 0;
  if (muro->dameNumeroPuntos() > 0) muro->damePunto(0, wx, wy, wz);
  const float posicion = std::min(distanciaPlano(wx, wy, p0.x, p0.y), distanciaPlano(wx, wy, q.x, q.y));
  auto* v = hijoDeTipo<Ventana>(muro, muro->crearHijoEspecial(muro->dameNombre() + "_V", 0, Ventana::TIPO));
  if (!v) return;
  const Defectos* d = Defectos::dameInstancia();
  auto uno = [](float valor) { return Formato::decimales(valor, 1); };
  v->ponAtributoTexto("Hueco", d->VTIPO);
  v->ponAtributoTexto("X", uno(posicion));
  v->ponAtributoTexto("Y", uno(d->VY));
  v->ponAtributoTexto("Altura", uno(d->VAltura));
  v->ponAtributoTexto("Anchura", uno(ancho));
  v->ponAtributoTexto("Retranqueo", uno(d->VRetranqueo));
  if (d->VlongLD != 0)
    for (auto [a, valor] : {std::pair{"longLA", d->VlongLA}, {"longLB", d->VlongLB}, {"longLD", d->VlongLD},
                            {"longLH", d->VlongLH}})
      v->ponAtributoTexto(a, uno(valor));
  if (d->VlongRD != 0)
    for (auto [a, valor] : {std::pair{"longRA", d->VlongRA}, {"longRB", d->VlongRB}, {"longRD", d->VlongRD},
                            {"longRH", d->VlongRH}})
      v->ponAtributoTexto(a, uno(valor));
  if (d->VlongOD != 0)
    for (auto [a, valor] : {std::pair{"longOA", d->VlongOA}, {"longOB", d->VlongOB}, {"longOD", d->VlongOD},
                            {"longOW", d->VlongOW}, {"Angulo", d->Vangulo}})
      v->ponAtributoTexto(a, uno(valor));
  if (marca) {
    v->ponLinea(marca->dameNombre());
    marca->fin = {q.x, q.y, 0};
    if (std::optional<Point3> cerca = puntoCercano(q.x, q.y, marca)) {
      marca->fin = {cerca->x, cerca->y, cerca->z};
      marca->estado1 = Linea::kTomado;
    }
    marca->enConstruccion = false;
  }
  v->calcularGeometria();
}

// --- The line and shade menus ------------------------------------------------------------

void EditorPlanta::editarSeleccion() {
  if (Linea* l = lineaNombrada(lineaSeleccionada_)) {
    float z0 = l->inicio.z, z1 = l->fin.z;
    if (presentacion.cotas && presentacion.cotas(z0, z1)) {
      l->inicio.z = z0;
      l->fin.z = z1;
      if (l->tieneEsferas()) {
        l->quitarEsferas();
        l->crearEsferas(Defectos::dameInstancia()->Radio);
      }
    }
    return;
  }
  if (auto* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), sombraSeleccionada_))
    dialogosEditor().editarSombra(*s, presentacion.propietario);
}

void EditorPlanta::eliminarSeleccion() {
  if (Linea* l = lineaNombrada(lineaSeleccionada_)) {
    // Its traces and end spheres leave the scene with it.
    l->eliminarDeVista();
    quitarLinea(l);
  } else if (auto* s = hijoDeTipo<Sombra>(bdSombras::dameInstancia(), sombraSeleccionada_)) {
    s->quitarDe3D();
    bdSombras::dameInstancia()->quitarHijo(s);
    delete s;
  }
  lineaSeleccionada_.clear();
  sombraSeleccionada_.clear();
  redibujar();
}

// --- The roof view ---------------------------------------------------------------------------

void EditorPlanta::vaciarCubiertas() {
  if (Planta* p = planta(plantaCubiertas_))
    for (int i = 0; i < p->dameNumeroHijos(); ++i)
      if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(i))) e->borrarVertices3D();
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && l->tieneEsferas())
      l->quitarEsferas();
  plantaCubiertas_.clear();
}

void EditorPlanta::definirCubiertas() {
  ponPulsado(H::DefCubierta, false);
  // The view shows one floor: the markers of the one shown before go.
  if (vistaCubiertasMostrada_) vaciarCubiertas();
  Planta* p = plantaActualModelo();
  if (!p) return;
  p->calcularGeometria();
  plantaCubiertas_ = plantaActual_;
  const float radio = Defectos::dameInstancia()->Radio;
  for (int i = 0; i < p->dameNumeroHijos(); ++i) {
    auto* e = dynamic_cast<Espacio*>(p->dameHijo(i));
    if (!e) continue;
    e->calcularGeometria();
    if (e->dameNumeroPuntos() < 3) return;
    e->crearVertices3D(radio);
    for (int j = 0; j < e->dameNumeroHijos(); ++j)
      if (auto* m = dynamic_cast<MuroCubierta*>(e->dameHijo(j))) m->calcularGeometria();
  }
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i));
        l && l->tipoLinea == 1 && l->nombrePlanta == plantaActual_ && !l->tieneEsferas())
      l->crearEsferas(radio);
  vistaCubiertasMostrada_ = true;
  if (presentacion.mostrarCubiertas) presentacion.mostrarCubiertas(plantaCubiertas_);
}
