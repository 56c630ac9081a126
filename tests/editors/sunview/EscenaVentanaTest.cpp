// The window sun and shade view's scene: the window's devices, corners and
// wall piece, its 3D build and camera, the stereographic sky chart and the
// obstacle masks.  Built on bare renderers: nothing is drawn, so no display
// is needed.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkAlgorithm.h>
#include <vtkCamera.h>
#include <vtkLightCollection.h>
#include <vtkMapper.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "editors/sunview/GeometriaVentanaSol.h"
#include "editors/sunview/VVentana.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "tests/support/TemporalTest.h"

namespace {

using namespace vistasol;
constexpr double kPi = 3.14159265358979323846;

// A window of 100 x 120 cm in the dialog's units (angle in radians).
ParametrosVentana ventana(std::initializer_list<std::pair<int, float>> valores) {
  ParametrosVentana p{};
  p[kAnchura] = 100;
  p[kAltura] = 120;
  for (auto [i, v] : valores) p[i] = v;
  return p;
}

RegistroVentana registro(const ParametrosVentana& p, std::array<float, 3> normal = {0, -1, 0}) {
  RegistroVentana r;
  r.tipo = 5;
  r.parametros.assign(p.begin(), p.end());
  r.normal = normal;
  return r;
}

void cerca(const Punto& a, const Punto& b, double tol, const std::string& que) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << que << " [" << i << "]";
}

double angulo(const Punto& a, const Punto& b) {
  const double ab = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
  const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
  return std::acos(std::clamp(ab / (la * lb), -1.0, 1.0));
}

Punto desde(const Punto& e, const Punto& p) { return {p[0] - e[0], p[1] - e[1], p[2] - e[2]}; }

int celdas(vtkActor* a) {
  auto* datos = vtkPolyData::SafeDownCast(a->GetMapper()->GetInputDataObject(0, 0));
  return datos ? int(datos->GetNumberOfCells()) : -1;
}

class EscenaVentanaTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    antes_ = std::filesystem::current_path();
    tmp.escribir("config.ini", "TMP = tmp\\\r\n");
    std::filesystem::create_directory(tmp.ruta() / "tmp");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    escena.ponRenderers(r3d, carta);
  }
  void TearDown() override {
    Directorios::destruirInstancia();
    std::filesystem::current_path(antes_);
  }
  void dibujar(const ParametrosVentana& p, std::array<float, 3> normal = {0, -1, 0}) {
    escena.ponVentana(registro(p, normal));
    escena.dibujarVentana(*escena.primerRegistro());
    escena.ponPuntoVista();
    escena.dibujarEstereografica();
  }

  std::filesystem::path antes_;
  plataforma::AvisosGrabados avisos;
  vtkNew<vtkRenderer> r3d;
  vtkNew<vtkRenderer> carta;
  VVentana escena;
};

// --- The window and its devices --------------------------------------------------------

TEST(VentanaSolGeometria, DispositivosCuadrilaterosYPiezaDeMuroPorVentana) {
  const float rectos = float(kPi / 2), sesgado = float(kPi / 4);
  struct Caso {
    const char* nombre;
    ParametrosVentana p;
    Dispositivos esperados;
    double m, zMin;
    int carasDispositivos;
  };
  const Caso casos[] = {
      {"sin dispositivos", ventana({}), {0, 0, 0, 0}, 25, -30, 0},
      // Overhang from 10 left of the glass, 5 above it, 50 deep, 130 wide:
      // it reaches 20 past the right edge.
      {"voladizo a 90", ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, rectos}, {kOW, 130}, {kRetranqueo, 20}}),
       {1, 0, 0, 1}, 20 + 25, -30, 1},
      {"voladizo a 45", ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, sesgado}, {kOW, 130}}),
       {1, 0, 0, 0}, 20 + 25, -30, 1},
      // A left fin of no height is left out, but its offset still widens the piece.
      {"aleta izquierda sin altura", ventana({{kLA, 50}, {kLD, 30}}), {0, 0, 0, 0}, 50 + 25, -30, 0},
      // A right fin of no depth is left out; its bottom (120 - 10 - 100 = 10)
      // still lowers the piece: 10 - 30 - 30.
      {"aleta derecha sin fondo", ventana({{kRA, 20}, {kRB, 10}, {kRH, 100}}), {0, 0, 0, 0}, 25, -50, 0},
      // With depth but no height it stays on.
      {"aleta derecha sin altura", ventana({{kRA, 40}, {kRD, 30}}), {0, 0, 1, 0}, 40 + 25, -30, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ParametrosVentana p = c.p;
    Dispositivos d;
    tomarDispositivos(p, d);
    EXPECT_EQ(d.hayVoladizo, c.esperados.hayVoladizo);
    EXPECT_EQ(d.hayAletaIzquierda, c.esperados.hayAletaIzquierda);
    EXPECT_EQ(d.hayAletaDerecha, c.esperados.hayAletaDerecha);
    EXPECT_EQ(d.hayRetranqueo, c.esperados.hayRetranqueo);
    const float S = c.esperados.hayRetranqueo ? c.p[kRetranqueo] : 0.01f;
    EXPECT_EQ(p[kRetranqueo], S);

    const Esquinas e = calcularEsquinas(p);
    // The glass at the setback, the opening in the wall face; the reveal
    // faces join their corners.
    cerca(e[2], {100, S, 120}, 1e-6, "vidrio");
    cerca(e[4 * kHueco + 2], {100, 0, 120}, 0, "hueco");
    for (int q = kRevesIzquierdo; q <= kRevesInferior; ++q) {
      EXPECT_EQ(e[4 * q][1], float(S));
      EXPECT_EQ(e[4 * q + 1][1], 0);
    }
    const PiezaMuro m = calcularPiezaMuro(p, d);
    EXPECT_NEAR(m.xMin, -c.m, 1e-4);
    EXPECT_NEAR(m.xMax, 100 + c.m, 1e-4);
    EXPECT_NEAR(m.zMin, c.zMin, 1e-4);
    EXPECT_NEAR(m.zMax, 120 + p[kOB] + 25, 1e-4);
    const auto planos = calcularPlanos(p, m);
    EXPECT_EQ(planos[kDesdeXMin].origen[0], m.xMin);
    EXPECT_EQ(planos[kDesdeZMin].origen[2], m.zMin);
    EXPECT_EQ(planos[kHastaZMax].normal, (Punto{0, 0, -1}));
    EXPECT_EQ(planos[kDerecha].origen, (Punto{100, 0, 0}));
    const Caras caras = carasMalla(d);
    EXPECT_EQ(int(caras.dispositivos.size()), c.carasDispositivos);
    EXPECT_EQ(caras.vidrio.size(), 1u);
    EXPECT_EQ(caras.muro.size(), 16u);
  }
}

TEST(VentanaSolGeometria, EsquinasDeLosDispositivos) {
  ParametrosVentana p = ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, float(kPi / 4)}, {kOW, 130},
                                 {kLA, 15}, {kLB, 20}, {kLD, 30}, {kLH, 80},
                                 {kRA, 5}, {kRB, 10}, {kRD, 25}, {kRH, 60}, {kRetranqueo, 20}});
  const Esquinas e = calcularEsquinas(p);
  const double k = 50 * std::sqrt(0.5);
  cerca(e[4], {-10, 0, 125}, 1e-9, "voladizo 0");
  cerca(e[6], {120, -k, 125 - k}, 1e-4, "voladizo 2");
  cerca(e[9], {-15, 0, 20}, 1e-9, "aleta izquierda 1");
  cerca(e[10], {-15, -30, 20}, 1e-9, "aleta izquierda 2");
  cerca(e[13], {105, -25, 110}, 1e-9, "aleta derecha 1");
  cerca(e[15], {105, 0, 50}, 1e-9, "aleta derecha 3");
  // The meshes take the right fin before the left one.
  const auto malla = puntosMalla(e, calcularPiezaMuro(p, Dispositivos{}));
  EXPECT_EQ(malla[8], e[12]);
  EXPECT_EQ(malla[12], e[8]);
}

TEST_F(EscenaVentanaTest, LaEscenaTomaLaVentanaYLaDibuja) {
  dibujar(ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, float(kPi / 2)}, {kOW, 130}, {kRD, 30}, {kRH, 40}}));
  EXPECT_EQ(escena.numRegistros(), 1);
  const RegistroVentana& r = *escena.primerRegistro();
  EXPECT_EQ(r.tipo, 4);
  EXPECT_EQ(r.elemento, "Un nombre");
  EXPECT_EQ(r.parametros[kRetranqueo], 0.01f);
  // Overhang and right fin in the devices mesh, one glass, sixteen wall faces.
  EXPECT_EQ(celdas(escena.actorDispositivos()), 2);
  EXPECT_EQ(celdas(escena.actorVidrio()), 1);
  EXPECT_EQ(celdas(escena.actorMuro()), 16);
  EXPECT_EQ(escena.plano(kDesdeXMin)->GetOrigin()[0], escena.piezaMuro().xMin);
  EXPECT_TRUE(r3d->HasViewProp(escena.actorVidrio()));
  // A vertical window has no reference plane.
  EXPECT_FALSE(r3d->HasViewProp(escena.actorPlano()));
  // A second window becomes the last record; the first is the one drawn.
  escena.ponVentana(registro(ventana({{kAnchura, 50}})));
  EXPECT_EQ(escena.numRegistros(), 2);
  EXPECT_EQ(escena.registros().back().parametros[kAnchura], 50);
  EXPECT_EQ(escena.primerRegistro()->parametros[kAnchura], 100);
}

TEST_F(EscenaVentanaTest, ElFicheroDeVentanaEnMetrosDaLaMismaEscena) {
  const ParametrosVentana p = ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, 1.5708f}, {kOW, 130},
                                       {kLA, 15}, {kLD, 30}, {kLH, 80}, {kRetranqueo, 20}});
  std::string texto = "0 -1 0\n";
  for (int i = 0; i < 16; ++i) texto += std::to_string(i == kAngulo ? p[i] : p[i] / 100) + " ";
  tmp.escribir("ventana.dat", texto);
  ASSERT_EQ(escena.leerVentana(), 0);
  VVentana dialogo;
  dialogo.ponVentana(registro(p));
  const RegistroVentana& leido = *escena.primerRegistro();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(leido.parametros[i], dialogo.primerRegistro()->parametros[i], 1e-4) << i;
  EXPECT_EQ(escena.normal(), (std::array<float, 3>{0, -1, 0}));
  EXPECT_EQ(escena.dispositivos().hayAletaDerecha, 0);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(EscenaVentanaTest, SinFicheroDeVentanaLoDiceYNoTomaNada) {
  EXPECT_EQ(escena.leerVentana(), -1);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("VENTANA.DAT"), std::string::npos);
  EXPECT_EQ(escena.numRegistros(), 0);
  // A file too short is refused the same way.
  tmp.escribir("VENTANA.DAT", "0 -1 0 100 120");
  EXPECT_EQ(escena.leerVentana(), -1);
  EXPECT_EQ(escena.numRegistros(), 0);
}

// --- The camera -------------------------------------------------------------------------

// Rotation of v about the unit axis k by a degrees (Rodrigues).
Punto girar(const Punto& v, Punto k, double a) {
  const double l = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
  for (double& c : k) c /= l;
  const double t = a * kPi / 180, c = std::cos(t), s = std::sin(t);
  const double kv = k[0] * v[0] + k[1] * v[1] + k[2] * v[2];
  const Punto x{k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
  Punto r;
  for (int i = 0; i < 3; ++i) r[i] = v[i] * c + x[i] * s + k[i] * kv * (1 - c);
  return r;
}

// Where the camera looks from after the turns, from the renderer's first
// camera (on +z, view-up +y): an elevation turns the position about the
// camera's left axis (view-up x direction toward the camera, reversed), an
// azimuth about the view-up.
std::pair<Punto, Punto> vistaEsperada(const std::vector<PasoCamara>& pasos) {
  Punto dir{0, 0, 1}, arriba{0, 1, 0};
  for (const PasoCamara& p : pasos) {
    if (p.tipo == PasoCamara::VistaArriba) {
      // The camera keeps its view-up of unit length.
      const double l = std::sqrt(p.a * p.a + p.b * p.b + p.c * p.c);
      arriba = {p.a / l, p.b / l, p.c / l};
    } else if (p.tipo == PasoCamara::Azimut) {
      dir = girar(dir, arriba, p.a);
    } else {
      const Punto derecha{arriba[1] * dir[2] - arriba[2] * dir[1], arriba[2] * dir[0] - arriba[0] * dir[2],
                          arriba[0] * dir[1] - arriba[1] * dir[0]};
      dir = girar(dir, {-derecha[0], -derecha[1], -derecha[2]}, p.a);
    }
  }
  return {dir, arriba};
}

TEST_F(EscenaVentanaTest, LaCamaraGiraPorLaInclinacionDesdeLaGuardada) {
  const double s30 = 0.5, c30 = std::sqrt(0.75);
  struct Caso {
    std::array<float, 3> normal;
    bool plano;
  };
  const Caso casos[] = {{{0, -1, 0}, false},
                        {{0, -1, 1e-8f}, true},
                        {{0, -float(c30), float(s30)}, true},
                        {{0, 0, 1}, true},
                        {{0, -float(c30), -float(s30)}, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.normal[2]);
    vtkNew<vtkRenderer> r;
    VVentana v;
    v.ponRenderers(r, carta);
    v.ponVentana(registro(ventana({{kRetranqueo, 10}}), c.normal));
    v.dibujarVentana(*v.primerRegistro());
    EXPECT_EQ(r->HasViewProp(v.actorPlano()), c.plano);
    vtkCamera* cam = r->GetActiveCamera();
    const auto [dir, arriba] = vistaEsperada(pasosCamara(c.normal));
    Punto vista;
    for (int i = 0; i < 3; ++i) vista[i] = cam->GetPosition()[i] - cam->GetFocalPoint()[i];
    EXPECT_NEAR(angulo(vista, dir), 0, 1e-6);
    cerca({cam->GetViewUp()[0], cam->GetViewUp()[1], cam->GetViewUp()[2]}, arriba, 1e-6, "vista arriba");
    EXPECT_EQ(r->GetLights()->GetNumberOfItems(), 1);
    // The second build starts from the saved camera and ends where the first did.
    const Punto posicion{cam->GetPosition()[0], cam->GetPosition()[1], cam->GetPosition()[2]};
    const double abertura = cam->GetViewAngle();
    v.dibujarVentana(*v.primerRegistro());
    cam = r->GetActiveCamera();
    cerca({cam->GetPosition()[0], cam->GetPosition()[1], cam->GetPosition()[2]}, posicion, 1e-4, "segunda");
    EXPECT_DOUBLE_EQ(cam->GetViewAngle(), abertura);
    EXPECT_EQ(r->GetLights()->GetNumberOfItems(), 1);
    // The camera the first build found is kept as it was: on +z.
    EXPECT_EQ(v.camaraGuardada()->GetPosition()[2], 1);
  }
  // Worked by hand for a vertical window: elevation -78, then azimuth -35
  // about +z.
  const auto [dir, arriba] = vistaEsperada(pasosCamara({0, -1, 0}));
  const double e = 78 * kPi / 180, a = 35 * kPi / 180;
  cerca(dir, {-std::sin(e) * std::sin(a), -std::sin(e) * std::cos(a), std::cos(e)}, 1e-12, "vertical");
  EXPECT_EQ(arriba, (Punto{0, 0, 1}));
}

TEST(VentanaSolGeometria, PlanoDeReferenciaDeUnaVentanaInclinada) {
  PiezaMuro m;
  m.xMin = -10, m.xMax = 110, m.zMin = -20, m.zMax = 140;
  // Facing straight up the outline collapses onto the piece's top back edge.
  const auto arriba = contornoInclinado(m, 5, {0, 0, 1});
  cerca(arriba[2], {110, 5, 140}, 0, "hacia arriba");
  // Tilted 30 degrees down from the vertical, h = 160.
  const float c = float(std::sqrt(0.75));
  const auto abajo = contornoInclinado(m, 5, {0, -c, -0.5f});
  const double d = 160.0 * c;
  cerca(abajo[3], {-10, 5 + d * 0.5, -20 + d * c}, 1e-4, "hacia abajo");
}

// --- The chart --------------------------------------------------------------------------

TEST(VentanaSolGeometria, ProyeccionEstereograficaPolar) {
  const Punto e{50, 10, 60};
  const double R = kRadioCarta;
  // Straight out along the normal: next to the centre, up and to the left.
  const Punto fuera = proyectar(e, R, {50, -90, 60}, false);
  EXPECT_LT(fuera[0], 0);
  EXPECT_GT(fuera[1], 0);
  EXPECT_NEAR(fuera[0], -fuera[1], 1e-15);
  EXPECT_LT(fuera[1], 1e-6);
  // In the glass plane: the rim.
  const Punto vidrio = proyectar(e, R, {50 + 300, 10, 60 + 400}, false);
  EXPECT_NEAR(std::hypot(vidrio[0], vidrio[1]), R, 1e-9);
  EXPECT_NEAR(vidrio[0], -R * 0.6, 1e-9);
  EXPECT_NEAR(vidrio[1], R * 0.8, 1e-9);
  // Behind the glass: mode 0 gives the mirror image's point, mode 1 the rim.
  const Punto detras{50 + 30, 10 + 80, 60 - 40}, espejo{50 + 30, 10 - 80, 60 - 40};
  EXPECT_EQ(proyectar(e, R, detras, false), proyectar(e, R, espejo, false));
  const Punto borde = proyectar(e, R, detras, true);
  EXPECT_NEAR(std::hypot(borde[0], borde[1]), R, 1e-9);
  EXPECT_NEAR(std::atan2(borde[1], -borde[0]), std::atan2(-40.0, 30.0), 1e-12);
  // In front: the polar stereographic projection with the normal as pole,
  // rho = 2 R0 k0 tan(z / 2) for a zenith distance z (Snyder, Map
  // Projections - A Working Manual, eq. 21-33 with phi = 90 deg - z); the
  // chart's 2 R0 k0 is its radius R, which the horizon (z = 90 deg) reaches.
  for (double z : {10.0, 30.0, 45.0, 60.0, 89.0}) {
    const double zr = z * kPi / 180, phi = 0.7;
    const Punto p{e[0] + 200 * std::sin(zr) * std::cos(phi), e[1] - 200 * std::cos(zr),
                  e[2] + 200 * std::sin(zr) * std::sin(phi)};
    const Punto q = proyectar(e, R, p, false);
    const double rho = R * std::tan(zr / 2);
    EXPECT_NEAR(q[0], -rho * std::cos(phi), 1e-9) << z;
    EXPECT_NEAR(q[1], rho * std::sin(phi), 1e-9) << z;
  }
}

TEST(VentanaSolGeometria, LaAristaSeDivideEnAngulosIgualesDesdeElOjo) {
  const Punto e{50, 10, 60};
  struct Caso {
    const char* nombre;
    Punto a, b;
  };
  // The angle between the sight line to A and the edge: above 90 degrees for
  // the overhang's front edge, below it for its depth edge seen from the
  // recessed glass (the edge runs away from the eye).
  const Caso casos[] = {{"frente del voladizo", {-10, -50, 125}, {120, -50, 125}},
                        {"fondo del voladizo", {-10, 0, 125}, {-10, -50, 125}},
                        {"aleta", {-15, 0, 100}, {-15, -30, 20}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto pts = dividirArista(e, c.a, c.b);
    const double gamma = angulo(desde(e, c.a), desde(e, c.b));
    EXPECT_EQ(pts[0], c.a);
    for (int i = 0; i < kPuntosPorLado; ++i) {
      const Punto siguiente = i + 1 < kPuntosPorLado ? pts[i + 1] : c.b;
      EXPECT_NEAR(angulo(desde(e, pts[i]), desde(e, siguiente)), gamma / 20, 1e-6) << i;
      // On AB: the distances to both ends add up to the edge's length.
      const Punto pa = desde(c.a, pts[i]), pb = desde(pts[i], c.b), ba = desde(c.a, c.b);
      auto l = [](const Punto& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); };
      EXPECT_NEAR(l(pa) + l(pb), l(ba), 1e-9) << i;
    }
  }
}

TEST_F(EscenaVentanaTest, RegionesDeLaCarta) {
  dibujar(ventana({{kOA, 10}, {kOB, 5}, {kOD, 50}, {kAngulo, float(kPi / 2)}, {kOW, 130},
                   {kLA, 15}, {kLB, 20}, {kLD, 30}, {kLH, 80}, {kRA, 5}, {kRB, 10}, {kRD, 25}, {kRH, 60},
                   {kRetranqueo, 20}}));
  struct Capa {
    int region;
    std::array<double, 3> color;
    double relleno, contorno;
  };
  const Capa capas[] = {{0, {0.129, 0.341, 0.51}, 0.03, 0.04},  {1, {0.129, 0.341, 0.51}, 0.03, 0.04},
                        {2, {0.129, 0.341, 0.51}, 0.03, 0.04},  {3, {0.659, 0.6, 0.58}, 0.04, 0.04},
                        {6, {0.659, 0.6, 0.58}, 0.04, 0.04},    {7, {0.6, 0.6, 0.1}, -0.07, -0.06},
                        {8, {0.2, 0.65, 1.0}, -0.17, -0.16}};
  for (const Capa& c : capas) {
    SCOPED_TRACE(c.region);
    PoligonoStereo& g = escena.region(c.region);
    ASSERT_TRUE(g.actorRelleno);
    EXPECT_TRUE(carta->HasViewProp(g.actorRelleno));
    EXPECT_TRUE(carta->HasViewProp(g.actorContorno));
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(g.actorRelleno->GetProperty()->GetColor()[i], c.color[i]);
    EXPECT_NEAR(g.actorRelleno->GetPosition()[2], c.relleno, 1e-12);
    EXPECT_NEAR(g.actorContorno->GetPosition()[2], c.contorno, 1e-12);
    // The outline: one polygon of 80 points; the fill, its triangles only.
    auto* contorno = vtkPolyData::SafeDownCast(g.actorContorno->GetMapper()->GetInputDataObject(0, 0));
    EXPECT_EQ(contorno->GetNumberOfPoints(), kPuntosRegion);
    EXPECT_EQ(contorno->GetNumberOfPolys(), 1);
    g.actorRelleno->GetMapper()->GetInputAlgorithm()->Update();
    auto* relleno = vtkPolyData::SafeDownCast(g.actorRelleno->GetMapper()->GetInputDataObject(0, 0));
    EXPECT_GT(relleno->GetNumberOfPolys(), 0);
    EXPECT_EQ(relleno->GetNumberOfLines(), 0);
  }
  EXPECT_DOUBLE_EQ(escena.region(8).actorRelleno->GetProperty()->GetOpacity(), 0.3);
  EXPECT_EQ(carta->GetActors()->GetNumberOfItems(), 18);
  // The overhang lies above the chart's centre, the left fin to the right
  // of it (the chart shows the sky as seen from inside, looking out).
  EXPECT_GT(escena.region(0).puntos[10][1], 0);
  EXPECT_GT(escena.region(2).puntos[10][0], 0);
  // The rim is the circle of radius R.
  for (const Punto& q : escena.region(8).puntos) EXPECT_NEAR(std::hypot(q[0], q[1]), kRadioCarta, 1e-9);
  // A vertical window's ground is the lower half disc: its upper edge runs
  // from near (-R, 0) (the end of the stub) to (R, 0).
  const Contorno& suelo = escena.region(7).puntos;
  for (const Punto& q : suelo) EXPECT_LE(q[1], 1e-3);
  EXPECT_NEAR(suelo[59][0], -kRadioCarta, 1e-3);
  EXPECT_NEAR(suelo[59][1], 0, 1e-3);
  EXPECT_NEAR(suelo[60][0], kRadioCarta, 1e-3);
  EXPECT_NEAR(suelo[60][1], 0, 1e-3);
}

TEST_F(EscenaVentanaTest, SinDispositivosNiSueloMirandoArriba) {
  dibujar(ventana({}), {0, 0, 1});
  EXPECT_FALSE(escena.region(0).actorRelleno);
  EXPECT_FALSE(escena.region(7).actorRelleno);
  // Four reveal faces and the rim, each filled and outlined.
  EXPECT_EQ(carta->GetActors()->GetNumberOfItems(), 10);
  // A tilted window's ground ends in the horizon arc, in front of the
  // glass; drawing again replaces the regions.
  vtkNew<vtkRenderer> otra;
  VVentana inclinada;
  inclinada.ponRenderers(r3d, otra);
  inclinada.ponVentana(registro(ventana({}), {0, -0.8f, 0.6f}));
  inclinada.dibujarVentana(*inclinada.primerRegistro());
  inclinada.ponPuntoVista();
  inclinada.dibujarEstereografica();
  inclinada.dibujarEstereografica();
  EXPECT_EQ(otra->GetActors()->GetNumberOfItems(), 12);
  // The horizon's lowest point: the zenith lies 53.13 degrees (acos 0.6)
  // above the pole, the horizon 90 degrees from it, so 36.87 degrees
  // (asin 0.6) below the pole.
  EXPECT_NEAR(inclinada.region(7).puntos[49][1], -kRadioCarta * std::tan(std::asin(0.6) / 2), 1e-3);
  EXPECT_NEAR(inclinada.region(7).puntos[49][0], 0, 1e-2);
}

// --- Obstacles ---------------------------------------------------------------------------

// A window in the wall y = 0 of the building, facing -y: 1 m wide, 1.2 m high.
const std::vector<Point3> kHueco{{2, 0, 1}, {3, 0, 1}, {3, 0, 2.2f}, {2, 0, 2.2f}};

std::string obstaculo(const std::vector<Punto>& v) {
  std::string s = std::to_string(v.size()) + "\n";
  for (const Punto& p : v) s += std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]) + "\n";
  return s;
}

TEST_F(EscenaVentanaTest, LosObstaculosVanEnMetrosEnElMarcoDeLaVentana) {
  dibujar(ventana({{kRetranqueo, 10}}));
  const std::vector<RegistroEscena> edificio{
      {3, {{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}},
      {7, {{1.5f, -2, 2.5f}, {3.5f, -2, 2.5f}, {3.5f, -1, 2.5f}, {1.5f, -1, 2.5f}}},
      {64, {{1, -3, 0}, {4, -3, 0}, {4, -3, 4}}}};
  escena.escribirObstaculos(kHueco, edificio, 2);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("tmp/Objetos.dat"), texto));
  EXPECT_EQ(texto,
            "2\n4\n-0.500000 -2.000000 1.500000\n1.500000 -2.000000 1.500000\n"
            "1.500000 -1.000000 1.500000\n-0.500000 -1.000000 1.500000\n"
            "3\n-1.000000 -3.000000 -1.000000\n2.000000 -3.000000 -1.000000\n2.000000 -3.000000 3.000000\n");
  escena.leerObstaculos();
  // The triangle is dropped; the shade's mask is drawn in centimetres.
  EXPECT_EQ(escena.numObstaculos(), 1);
  ASSERT_EQ(escena.actoresObstaculo().size(), 1u);
  vtkActor* mascara = escena.actoresObstaculo()[0];
  EXPECT_TRUE(carta->HasViewProp(mascara));
  EXPECT_NEAR(mascara->GetPosition()[2], -0.02, 1e-12);
  EXPECT_DOUBLE_EQ(mascara->GetProperty()->GetColor()[1], 0.169);
  auto* datos = vtkPolyData::SafeDownCast(
      mascara->GetMapper()->GetInputAlgorithm()->GetInputDataObject(0, 0));
  ASSERT_EQ(datos->GetNumberOfPoints(), kPuntosRegion);
  const Punto esperado = proyectar(escena.ojo(), kRadioCarta, {-50, -200, 150}, true);
  cerca({datos->GetPoint(0)[0], datos->GetPoint(0)[1], datos->GetPoint(0)[2]}, esperado, 1e-3, "primer vertice");
}

TEST_F(EscenaVentanaTest, QueObstaculosSeDibujan) {
  dibujar(ventana({{kRetranqueo, 10}}));
  const std::vector<Punto> delante{{0, -1, 0}, {1, -1, 0}, {1, -1, 1}, {0, -1, 1}};
  const std::vector<Punto> detras{{0, 1, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};
  // One vertex in front (y = -0.5 m), three behind the glass (y = 0.1 m).
  const std::vector<Punto> mixto{{0, -0.5, 0}, {1, 1, 0}, {1, 1, 1}, {0, 1, 1}};
  const std::vector<Punto> cinco{{0, -1, 0}, {1, -1, 0}, {1, -1, 1}, {0.5, -1, 1.5}, {0, -1, 1}};
  const std::vector<Punto> tres{{0, -1, 0}, {1, -1, 0}, {1, -1, 1}};
  tmp.escribir("tmp/OBJETOS.DAT",
               "5\n" + obstaculo(tres) + obstaculo(detras) + obstaculo(mixto) + obstaculo(cinco) + obstaculo(delante));
  escena.leerObstaculos();
  EXPECT_EQ(escena.numObstaculos(), 2);
  ASSERT_EQ(escena.actoresObstaculo().size(), 2u);
  auto* datos = vtkPolyData::SafeDownCast(
      escena.actoresObstaculo()[0]->GetMapper()->GetInputAlgorithm()->GetInputDataObject(0, 0));
  // The vertices behind the glass go to the rim, the one in front inside it
  // (the chart's points are single precision).
  EXPECT_LT(std::hypot(datos->GetPoint(0)[0], datos->GetPoint(0)[1]), kRadioCarta - 1);
  for (int i : {20, 40, 60}) EXPECT_NEAR(std::hypot(datos->GetPoint(i)[0], datos->GetPoint(i)[1]), kRadioCarta, 1e-3);
}

TEST_F(EscenaVentanaTest, CienObstaculosComoMuchoYTodasLasMascarasSeQuitan) {
  dibujar(ventana({{kRetranqueo, 10}}));
  const std::vector<Punto> delante{{0, -1, 0}, {1, -1, 0}, {1, -1, 1}, {0, -1, 1}};
  std::string texto = "120\n";
  for (int i = 0; i < 120; ++i) texto += obstaculo(delante);
  tmp.escribir("tmp/Objetos.dat", texto);
  escena.leerObstaculos();
  EXPECT_EQ(escena.numObstaculos(), 100);
  escena.quitarObstaculos();
  EXPECT_TRUE(escena.actoresObstaculo().empty());
  // Twelve masks, more than the old ten slots: all drawn, all removed.
  texto = "13\n";
  for (int i = 0; i < 12; ++i) texto += obstaculo(delante);
  // An incomplete obstacle at the end is not drawn.
  texto += "4\n0 -1 0\n1 -1";
  tmp.escribir("tmp/Objetos.dat", texto);
  const int antes = int(carta->GetActors()->GetNumberOfItems());
  escena.leerObstaculos();
  EXPECT_EQ(escena.numObstaculos(), 12);
  EXPECT_EQ(carta->GetActors()->GetNumberOfItems(), antes + 12);
  escena.quitarObstaculos();
  EXPECT_EQ(carta->GetActors()->GetNumberOfItems(), antes);
  // Without the file nothing is drawn nor reported.
  std::filesystem::remove(tmp.ruta() / "tmp/Objetos.dat");
  escena.leerObstaculos();
  EXPECT_EQ(escena.numObstaculos(), 0);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// --- The polygons -------------------------------------------------------------------------

TEST(VentanaSolPoligonos, ElCuadrilateroReutilizaSusEsquinasYSeDesplaza) {
  const Esquinas e = calcularEsquinas(ventana({{kRetranqueo, 10}}));
  PoligonoSombra q;
  EXPECT_EQ(q.ponCuadrilatero(e[0].data(), 0), 12);
  const Point3* primera = q.esquinaObjeto(0);
  EXPECT_NEAR(q.area().dameArea(), 100.0 * 120.0, 1e-3);
  // Filling it again keeps the same corners and recomputes the area.
  EXPECT_EQ(q.ponCuadrilateroDesplazado(e[0].data(), 0), 12);
  EXPECT_EQ(q.esquinaObjeto(0), primera);
  EXPECT_FLOAT_EQ(q.esquina(2).y, 10 - 0.0001f);
  EXPECT_FLOAT_EQ(q.area().dameOrigen().y, 10 - 0.0001f);
  // The glass faces the outside (-y): rays from in front cast onto it.
  EXPECT_NEAR(q.area().dameNormal().y, -1, 1e-6);
  EXPECT_EQ(q.ponCuadrilatero(e[0].data(), 48), 60);
  EXPECT_FLOAT_EQ(q.esquina(0).y, 0);
}

}  // namespace
