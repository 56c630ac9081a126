/*
 * Holds the window being studied and draws it twice: as a 3D model with its wall piece, and as a
 * stereographic chart of what the glass sees. `ponVentana` fixes the normal, the device switches
 * and the stored record; `dibujarVentana` derives the corners from a record; `ponPuntoVista` sets
 * the eye, from which the chart methods project those corners. Obstacles travel through a text
 * file in the window's own frame, written by one method and drawn by another. Drawing needs a
 * renderer, from a panel or given directly, and without one the drawing methods return quietly.
 */
#include "editors/sunview/VVentana.h"

#include <algorithm>
#include <cmath>

#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkLightCollection.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

#include "core/Directorios.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/sunview/LectorNumeros.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

using vistasol::Punto;

namespace {

constexpr int kVentana = 4;

// Names are cut to their first 19 bytes; shorter ones come back whole.
std::string recortar(const std::string& s) { return s.substr(0, std::min<std::size_t>(s.size(), 19)); }

// A poly data of the faces over the shared points.
vtkSmartPointer<vtkPolyData> malla(vtkPoints* puntos, const std::vector<vistasol::Cara>& caras) {
  vtkNew<vtkCellArray> celdas;
  for (const vistasol::Cara& c : caras) {
    const vtkIdType ids[4] = {c[0], c[1], c[2], c[3]};
    celdas->InsertNextCell(4, ids);
  }
  auto datos = vtkSmartPointer<vtkPolyData>::New();
  // The three meshes share one point list, so face indices count over all 36 points, not over the
  // mesh's own.
  datos->SetPoints(puntos);
  datos->SetPolys(celdas);
  return datos;
}

void mostrar(vtkActor* actor, vtkPolyData* datos) {
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputData(datos);
  actor->SetMapper(mapper);
}

} // namespace

vistasol::ParametrosVentana RegistroVentana::ventana() const {
  vistasol::ParametrosVentana p{};
  // Copies sixteen values at most; a shorter list leaves the rest at 0, so an empty record gives a
  // window of size zero.
  std::copy_n(parametros.begin(), std::min<std::size_t>(parametros.size(), p.size()), p.begin());
  return p;
}

void VVentana::quitar(vtkRenderer* r, vtkActor* a) {
  // Either pointer may be null: a chart region not yet built has no actors.
  if (r && a) r->RemoveActor(a);
}

VVentana::VVentana() {
  // One empty record exists from the start; the first `anadirPoligono` fills it instead of adding
  // another.
  registros_.emplace_back();
  crearObjetos();
}

VVentana::~VVentana() = default;

void VVentana::crearObjetos() {
  camaraGuardada_ = vtkSmartPointer<vtkCamera>::New();
  for (auto& a : actoresSombra_) {
    a = vtkSmartPointer<vtkActor>::New();
    a->GetProperty()->SetColor(0.7, 0.7, 0.7);
  }
  colocarSombras();
  crearObjetosVentana();
}

// Also called by `dibujarVentana` when the glass actor is missing, so the window's VTK objects are
// made anew together.
void VVentana::crearObjetosVentana() {
  actorDispositivos_ = vtkSmartPointer<vtkActor>::New();
  actorVidrio_ = vtkSmartPointer<vtkActor>::New();
  actorMuro_ = vtkSmartPointer<vtkActor>::New();
  actorPlano_ = vtkSmartPointer<vtkActor>::New();
  actorPlano_->GetProperty()->SetColor(0, 0, 0);
  actorPlano_->GetProperty()->SetRepresentationToWireframe();
  for (auto& p : planos_) p = vtkSmartPointer<vtkPlane>::New();
  for (auto& f : recortes_) f = vtkSmartPointer<vtkClipPolyData>::New();
  unionMuro_ = vtkSmartPointer<vtkAppendPolyData>::New();
  unionVidrio_ = vtkSmartPointer<vtkAppendPolyData>::New();
}

void VVentana::colocarSombras() {
  // Above, left, below, right, glass: each just in front of what it covers.
  const double y[5] = {-0.0101, -0.0102, -0.0103, -0.0104, -0.0104};
  for (int i = 0; i < 5; ++i) actoresSombra_[i]->SetPosition(0, y[i], 0);
  sombrasDesplazadas_ = false;
}

// --- Panels -------------------------------------------------------------------------------

void VVentana::ponPaneles(BCBvtkRenderWindow* panel3D, BCBvtkRenderWindow* panelCarta) {
  panel3D_ = panel3D;
  panelCarta_ = panelCarta;
  // Panels and bare renderers exclude each other: setting one kind clears the other, so the
  // getters below have a single source.
  renderer3D_ = rendererCarta_ = nullptr;
}

void VVentana::ponRenderers(vtkRenderer* renderer3D, vtkRenderer* rendererCarta) {
  panel3D_ = panelCarta_ = nullptr;
  renderer3D_ = renderer3D;
  rendererCarta_ = rendererCarta;
}

// Asked afresh at each use; null when neither a panel nor a renderer is set, which callers must
// test.
vtkRenderer* VVentana::renderer3D() const { return panel3D_ ? panel3D_->GetRenderer() : renderer3D_; }
vtkRenderer* VVentana::rendererCarta() const { return panelCarta_ ? panelCarta_->GetRenderer() : rendererCarta_; }

void VVentana::renderizarCarta() {
  vtkRenderer* r = rendererCarta();
  if (r && r->GetRenderWindow()) r->GetRenderWindow()->Render();
}

// --- The window -----------------------------------------------------------------------------

void VVentana::anadirPoligono(int tipo, const std::string& planta, const std::string& espacio,
                              const std::string& elemento, const float* parametros) {
  if (numRegistros_ != 0 || registros_.empty()) registros_.emplace_back();
  // Bound after `emplace_back`, which may move the records.
  RegistroVentana& r = numRegistros_ == 0 ? registros_.front() : registros_.back();
  r.planta = recortar(planta);
  r.espacio = recortar(espacio);
  r.elemento = recortar(elemento);
  r.tipo = tipo;
  r.entero = 0;
  r.parametros.clear();
  // Other types, or a null pointer, leave the list empty; otherwise sixteen floats must be
  // readable.
  if (tipo == kVentana && parametros) r.parametros.assign(parametros, parametros + 16);
  ++numRegistros_;
}

void VVentana::ponVentana(const RegistroVentana& registro) {
  normal_ = registro.normal;
  // Works on a copy: the stored record gets the corrected values, a setback of 0 becoming 0.01,
  // while the caller's stays as it was. The same call updates `dispositivos_`, which both drawings
  // read.
  vistasol::ParametrosVentana p = registro.ventana();
  vistasol::tomarDispositivos(p, dispositivos_);
  anadirPoligono(kVentana, "El Floor", "El Space", "Un nombre", p.data());
}

// Reads nineteen numbers, three for the normal and sixteen parameters. Returns 0, or -1 after a
// message when the file is missing, unreadable or too short; the scene is then unchanged.
int VVentana::leerVentana() {
  std::string texto;
  const auto ruta = plataforma::buscarFichero(kFicheroVentana);
  std::vector<double> v;
  if (ruta && plataforma::leerTexto(ruta->string(), texto)) {
    vistasol::LectorNumeros lector(texto);
    double x;
    while (v.size() < 19 && lector.real(x)) v.push_back(x);
  }
  if (v.size() < 19) {
    plataforma::mostrarMensaje(std::string("No se puede abrir el fichero: ") + kFicheroVentana, "Error",
                               plataforma::Icono::Error);
    return -1;
  }
  RegistroVentana r;
  r.normal = {float(v[0]), float(v[1]), float(v[2])};
  // Lengths go from metres to centimetres, 1.5 becoming 150; the angle, number 8 counted from 0,
  // stays in radians.
  for (int i = 0; i < 16; ++i) r.parametros.push_back(float(i == vistasol::kAngulo ? v[3 + i] : v[3 + i] * 100));
  ponVentana(r);
  return 0;
}

// --- The 3D view -------------------------------------------------------------------------

void VVentana::dibujarVentana(const RegistroVentana& registro) {
  if (!actorVidrio_) crearObjetosVentana();
  const vistasol::ParametrosVentana p = registro.ventana();
  // Computed before the renderer test, so the chart can use the corners even without a 3D view.
  esquinas_ = vistasol::calcularEsquinas(p);
  muro_ = vistasol::calcularPiezaMuro(p, dispositivos_);
  const auto planos = vistasol::calcularPlanos(p, muro_);
  for (int i = 0; i < 8; ++i) {
    planos_[i]->SetOrigin(planos[i].origen.data());
    planos_[i]->SetNormal(planos[i].normal.data());
  }
  vtkRenderer* r = renderer3D();
  if (!r) return;

  vtkNew<vtkPoints> puntos;
  for (const Punto& q : vistasol::puntosMalla(esquinas_, muro_)) puntos->InsertNextPoint(q.data());
  const vistasol::Caras caras = vistasol::carasMalla(dispositivos_);
  mostrar(actorDispositivos_, malla(puntos, caras.dispositivos));
  mostrar(actorVidrio_, malla(puntos, caras.vidrio));
  mostrar(actorMuro_, malla(puntos, caras.muro));
  vtkProperty* pd = actorDispositivos_->GetProperty();
  pd->SetColor(0.129, 0.341, 0.51);
  pd->SetAmbient(0.6);
  pd->SetDiffuse(0.6);
  pd->SetSpecular(0.01);
  actorVidrio_->GetProperty()->SetColor(0.2, 0.741, 1.0);
  actorVidrio_->GetProperty()->SetOpacity(0.6);
  actorMuro_->GetProperty()->SetColor(0.839, 0.85, 0.93);
  // `AddActor` ignores an actor already present, so drawing again does not double them.
  for (vtkActor* a : {actorDispositivos_.Get(), actorVidrio_.Get(), actorMuro_.Get()}) r->AddActor(a);

  // The reference plane of a tilted window, as the normal was given (a tilt
  // below 1e-7 still has one).
  r->RemoveActor(actorPlano_);
  if (normal_[2] != 0) {
    vtkNew<vtkPoints> esquinasPlano;
    for (const Punto& q : vistasol::contornoInclinado(muro_, p[vistasol::kRetranqueo], normal_))
      esquinasPlano->InsertNextPoint(q.data());
    vtkNew<vtkCellArray> celda;
    const vtkIdType ids[4] = {0, 1, 2, 3};
    celda->InsertNextCell(4, ids);
    vtkNew<vtkPolyData> datos;
    datos->SetPoints(esquinasPlano);
    datos->SetPolys(celda);
    mostrar(actorPlano_, datos);
    r->AddActor(actorPlano_);
  }
  dibujarOrientacion(registro);

  // Every build turns the view from the camera the first one found, so two
  // builds show the same view (the whole camera is kept: its view angle
  // too, which the zoom changes).
  if (panel3D_) panel3D_->GetRenderWindow();
  camara_ = r->GetActiveCamera();
  // The first build keeps the camera as found; later ones put it back before turning, or the turns
  // would add up.
  if (!camaraInicializada_) {
    camaraGuardada_->DeepCopy(camara_);
  } else {
    camara_->DeepCopy(camaraGuardada_);
    r->SetActiveCamera(camara_);
    r->ResetCamera();
  }
  // Set to 0 after the reference plane was drawn from the given tilt and before the camera steps;
  // the chart reads this value too.
  if (std::fabs(normal_[2]) <= 1e-7) normal_[2] = 0;
  // The order of the steps counts: each turn starts from the camera the last one left, and an
  // azimuth goes about the current view-up.
  for (const vistasol::PasoCamara& paso : vistasol::pasosCamara(normal_)) {
    switch (paso.tipo) {
      case vistasol::PasoCamara::Elevacion: camara_->Elevation(paso.a); break;
      case vistasol::PasoCamara::Azimut: camara_->Azimuth(paso.a); break;
      case vistasol::PasoCamara::VistaArriba: camara_->SetViewUp(paso.a, paso.b, paso.c); break;
    }
  }
  // Fit first, then enlarge: a fit after the zoom would move the camera back and cancel it.
  r->ResetCamera();
  camara_->Zoom(1.2);
  // Removing the old lights first keeps them from piling up when the window is drawn again.
  r->RemoveAllLights();
  r->CreateLight();
  luces_ = r->GetLights();
  camaraInicializada_ = true;
}

void VVentana::ponPuntoVista() {
  // A glass of 120 by 100 with setback 10 puts the eye at (60, 10, 50). Without a record the old
  // eye stays.
  if (const RegistroVentana* r = primerRegistro()) ojo_ = vistasol::ojo(r->ventana());
}

// --- The sky chart -----------------------------------------------------------------------

void VVentana::proyectar(const double p[3], int modo) {
  puntoCarta_ = vistasol::proyectar(ojo_, radioCarta, {p[0], p[1], p[2]}, modo == 1);
}

void VVentana::proyectarCuadrilatero(PoligonoStereo& region, int k) {
  // k counts reals, three to a corner: 12 is corner 4, the overhang's first.
  region.puntos = vistasol::proyectarCuadrilatero(ojo_, radioCarta, &esquinas_[k / 3]);
}

std::array<Punto, vistasol::kPuntosPorLado> VVentana::dividirArista(const Punto& a, const Punto& b) const {
  return vistasol::dividirArista(ojo_, a, b);
}

void VVentana::calcularSuelo(PoligonoStereo& region) {
  if (const RegistroVentana* r = primerRegistro())
    region.puntos = vistasol::calcularSuelo(r->ventana(), radioCarta, normal_);
}

void VVentana::calcularContorno(PoligonoStereo& region) {
  if (const RegistroVentana* r = primerRegistro())
    region.puntos = vistasol::calcularContorno(r->ventana(), radioCarta);
}

void VVentana::quitarRegiones() {
  vtkRenderer* r = rendererCarta();
  for (PoligonoStereo& g : regiones_) {
    quitar(r, g.actorRelleno);
    quitar(r, g.actorContorno);
  }
}

void VVentana::dibujarEstereografica() {
  vtkRenderer* r = rendererCarta();
  if (!r) return;
  // A region drawn again replaces its actors in the chart.
  quitarRegiones();
  struct Dispositivo {
    int hay, region, indice;
  };
  // Per device: its switch, its region and the first real of its corners. The regions hold the
  // right fin before the left, the corner list the left before the right.
  const Dispositivo dispositivos[3] = {{dispositivos_.hayVoladizo, 0, 12},
                                       {dispositivos_.hayAletaIzquierda, 2, 24},
                                       {dispositivos_.hayAletaDerecha, 1, 36}};
  for (const Dispositivo& d : dispositivos) {
    if (!d.hay) continue;
    proyectarCuadrilatero(regiones_[d.region], d.indice);
    regiones_[d.region].construir();
  }
  for (int i = 0; i < 4; ++i) {
    PoligonoStereo& g = regiones_[3 + i];
    // 60, 72, 84 and 96 are the reveal's left, top, right and bottom. They are drawn even when a
    // setback of 0 was given, since `ponVentana` raised it to 0.01.
    proyectarCuadrilatero(g, 60 + 12 * i);
    g.construir();
    g.actorRelleno->GetProperty()->SetColor(0.659, 0.6, 0.58);
    // Heights decide what covers what. `construir` left the fill at 0.03, so this raises it to
    // 0.04, over the devices at 0.03; below come the obstacles at -0.02, the ground at -0.07 and
    // the rim disc at -0.17.
    g.actorRelleno->AddPosition(0, 0, 0.01);
  }
  // A window facing straight up sees no ground.
  if (normal_[2] != 1) {
    PoligonoStereo& suelo = regiones_[7];
    calcularSuelo(suelo);
    suelo.construir();
    suelo.actorRelleno->GetProperty()->SetColor(0.6, 0.6, 0.1);
    suelo.actorRelleno->AddPosition(0, 0, -0.1);
    suelo.actorContorno->AddPosition(0, 0, -0.1);
    r->AddActor(suelo.actorContorno);
    r->AddActor(suelo.actorRelleno);
  }
  PoligonoStereo& borde = regiones_[8];
  calcularContorno(borde);
  borde.construir();
  borde.actorRelleno->GetProperty()->SetColor(0.2, 0.65, 1.0);
  borde.actorRelleno->GetProperty()->SetOpacity(0.3);
  borde.actorRelleno->AddPosition(0, 0, -0.2);
  borde.actorContorno->AddPosition(0, 0, -0.2);
  // Overhang, left fin, right fin, the reveal faces, then the rim.
  for (const Dispositivo& d : dispositivos) {
    if (!d.hay) continue;
    r->AddActor(regiones_[d.region].actorRelleno);
    r->AddActor(regiones_[d.region].actorContorno);
  }
  for (int i = 3; i <= 6; ++i) {
    r->AddActor(regiones_[i].actorRelleno);
    r->AddActor(regiones_[i].actorContorno);
  }
  r->AddActor(borde.actorContorno);
  r->AddActor(borde.actorRelleno);
}

// --- Obstacles -----------------------------------------------------------------------------

std::string VVentana::rutaObstaculos() {
  return Directorios::dameInstancia()->dameRutaTemporal(kFicheroObstaculos);
}

void VVentana::escribirObstaculos(const std::vector<Point3>& hueco, const std::vector<RegistroEscena>& escena,
                                  int numero) {
  // The first line is the count as passed in, not the number of blocks that follow; the reader
  // stops by itself when the blocks run out.
  std::string texto = plataforma::formatoC("%d\n", numero);
  // The window's frame: the origin at corner 0, u along the width, v up the
  // height, n = v x u into the wall.
  if (hueco.size() >= 4) {
    const Punto o{hueco[0].x, hueco[0].y, hueco[0].z};
    Punto u{hueco[1].x - o[0], hueco[1].y - o[1], hueco[1].z - o[2]};
    Punto v{hueco[3].x - o[0], hueco[3].y - o[1], hueco[3].z - o[2]};
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    const double lv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // An edge of length 0 gives no direction to divide by; the file then holds the count alone.
    if (lu > 0 && lv > 0) {
      for (int i = 0; i < 3; ++i) {
        u[i] /= lu;
        v[i] /= lv;
      }
      // u = (1, 0, 0) and v = (0, 0, 1) give n = (0, 1, 0), so y grows into the wall as the
      // window's frame asks.
      const Punto n{v[1] * u[2] - u[1] * v[2], v[2] * u[0] - v[0] * u[2], v[0] * u[1] - v[1] * u[0]};
      auto por = [](const Punto& a, const Punto& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
      for (const RegistroEscena& r : escena) {
        if (r.tipo != 39 && r.tipo != 7 && r.tipo != 64) continue;
        texto += plataforma::formatoC("%d\n", int(r.puntos.size()));
        for (const Point3& p : r.puntos) {
          const Punto q{p.x - o[0], p.y - o[1], p.z - o[2]};
          // Written as x, y, z of the window's frame: along the width, into the wall, up the
          // height. The values stay in the scale of the building's coordinates; the reader
          // multiplies them by 100.
          texto += plataforma::formatoC("%f %f %f\n", por(q, u), por(q, n), por(q, v));
        }
      }
    }
  }
  plataforma::escribirTexto(plataforma::rutaParaEscribir(rutaObstaculos()).string(), texto);
}

void VVentana::leerObstaculos() {
  std::string texto;
  const auto ruta = plataforma::buscarFichero(rutaObstaculos());
  if (!ruta || !plataforma::leerTexto(ruta->string(), texto)) return;
  const RegistroVentana* ventana = primerRegistro();
  vtkRenderer* r = rendererCarta();
  if (!ventana || !r) return;
  const double d = ventana->ventana()[vistasol::kRetranqueo];
  vistasol::LectorNumeros lector(texto);
  long n = 0;
  lector.entero(n);
  numObstaculos_ = int(n);
  int dibujados = 0;
  // Only drawn obstacles count toward `kMaxObstaculos`; a skipped one uses up just its place in n.
  for (long leidos = 0; leidos < n && dibujados < kMaxObstaculos; ++leidos) {
    long m = 0;
    if (!lector.entero(m) || m < 0) break;
    std::vector<Punto> vertices(static_cast<std::size_t>(m));
    bool completo = true, delante = false;
    // The whole block is read even if it will not be drawn, which leaves the reader at the next
    // block's count.
    for (Punto& q : vertices) {
      for (double& c : q) {
        if (!lector.real(c)) completo = false;
        c *= 100;
      }
      // One corner on or before the glass plane is enough: with d = 10, y = 5 counts and y = 12
      // does not. An obstacle wholly behind is skipped.
      if (q[1] <= d) delante = true;
    }
    if (!completo) break;
    if (m != 4 || !delante) continue;
    PoligonoStereo mascara;
    for (int k = 0; k < 4; ++k) {
      const Punto& a = vertices[k];
      const Punto& b = vertices[(k + 1) % 4];
      // Equal steps along the edge, from 0 to 0.95; the end is left out because the next edge
      // starts with it. Corners alone would not do, since a straight edge generally becomes a
      // curve on the chart.
      for (int i = 0; i < vistasol::kPuntosPorLado; ++i) {
        const double f = double(i) / vistasol::kPuntosPorLado;
        const Punto p{a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]), a[2] + f * (b[2] - a[2])};
        // Points behind the glass go to the rim, so an obstacle partly behind still gives a closed
        // outline.
        mascara.puntos[vistasol::kPuntosPorLado * k + i] = vistasol::proyectar(ojo_, radioCarta, p, true);
      }
    }
    mascara.construir();
    mascara.actorRelleno->GetProperty()->SetColor(0.042, 0.169, 0.143);
    mascara.actorRelleno->AddPosition(0, 0, -0.05);
    r->AddActor(mascara.actorRelleno);
    // The list outlives the local region, so `quitarObstaculos` can find the actor; the outline is
    // not added to the chart.
    actoresObstaculo_.push_back(mascara.actorRelleno);
    ++dibujados;
  }
  // From here the number means obstacles drawn, in place of the count read from the file.
  numObstaculos_ = dibujados;
  r->ResetCamera();
  r->GetActiveCamera()->Zoom(1.3);
  renderizarCarta();
}

// Does not render: the chart shows the change at its next render.
void VVentana::quitarObstaculos() {
  vtkRenderer* r = rendererCarta();
  for (vtkActor* a : actoresObstaculo_) quitar(r, a);
  actoresObstaculo_.clear();
  numObstaculos_ = 0;
}
