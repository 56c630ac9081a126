// The sun on the window sun and shade view: the positions file, the
// playback with its markers, shadows and shaded fraction, the fraction
// chart, the view's commands, reset and teardown.  Built on bare renderers:
// nothing is drawn, so no display is needed.
#include <cmath>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkMapper.h>
#include <vtkPolyData.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "editors/sunview/SombrasVentana.h"
#include "editors/sunview/VVentana.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/support/TemporalTest.h"

namespace {

using namespace vistasol;
using namespace QtCharts;
constexpr double kPi = 3.14159265358979323846;

ParametrosVentana ventana(std::initializer_list<std::pair<int, float>> valores) {
  ParametrosVentana p{};
  p[kAnchura] = 100;
  p[kAltura] = 150;
  for (auto [i, v] : valores) p[i] = v;
  return p;
}

// A horizontal overhang 30 deep at the top of the glass, far wider than it.
ParametrosVentana conVoladizo() {
  return ventana({{kOA, 1000}, {kOD, 30}, {kAngulo, float(kPi / 2)}, {kOW, 2100}});
}

RegistroVentana registro(const ParametrosVentana& p, std::array<float, 3> normal) {
  RegistroVentana r;
  r.tipo = 5;
  r.parametros.assign(p.begin(), p.end());
  r.normal = normal;
  return r;
}

// The normal the dialog gives a wall facing the equator.
constexpr std::array<float, 3> kAlEcuador{0, 1, 0};

std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream in(texto);
  for (std::string l; std::getline(in, l);) r.push_back(l);
  return r;
}

class SolVentanaTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    antes_ = std::filesystem::current_path();
    tmp.escribir("config.ini", "TMP = tmp\\\r\n");
    std::filesystem::create_directory(tmp.ruta() / "tmp");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    escena.ponRenderers(r3d, carta);
    grafico = std::make_unique<QChart>();
    escena.prepararGrafico(grafico.get());
  }
  void TearDown() override {
    Directorios::destruirInstancia();
    std::filesystem::current_path(antes_);
  }
  void dibujar(const ParametrosVentana& p, std::array<float, 3> normal = kAlEcuador) {
    escena.ponVentana(registro(p, normal));
    escena.dibujarVentana(*escena.primerRegistro());
    escena.ponPuntoVista();
    escena.dibujarEstereografica();
  }
  int actoresCarta() const { return int(carta->GetActors()->GetNumberOfItems()); }

  std::filesystem::path antes_;
  plataforma::AvisosGrabados avisos;
  vtkNew<vtkRenderer> r3d;
  vtkNew<vtkRenderer> carta;
  std::unique_ptr<QChart> grafico;
  VVentana escena;
};

// --- The positions file --------------------------------------------------------------------

// The sun's altitude and azimuth (degrees clockwise from north) by NOAA's
// General Solar Position Calculations (NOAA Global Monitoring Laboratory):
//   g = 2 pi / 365 (doy - 1 + (h - 12) / 24), h the UTC hour;
//   eqtime = 229.18 (0.000075 + 0.001868 cos g - 0.032077 sin g
//                    - 0.014615 cos 2g - 0.040849 sin 2g)   [minutes];
//   decl = 0.006918 - 0.399912 cos g + 0.070257 sin g - 0.006758 cos 2g
//          + 0.000907 sin 2g - 0.002697 cos 3g + 0.00148 sin 3g;
//   true solar time = 60 h + eqtime + 4 longitude (east positive) [minutes];
//   ha = tst / 4 - 180; cos zen = sin lat sin decl + cos lat cos decl cos ha;
//   cos az = (sin decl - sin lat cos zen) / (cos lat sin zen), az > 180
//   in the afternoon.
std::pair<double, double> solNOAA(double lat, double lonEste, int doy, double horaUTC) {
  const double r = kPi / 180;
  const double g = 2 * kPi / 365 * (doy - 1 + (horaUTC - 12) / 24);
  const double eq = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                              0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
  const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                      0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
  const double tst = 60 * horaUTC + eq + 4 * lonEste;
  const double ha = (tst / 4 - 180) * r, phi = lat * r;
  const double cz = std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha);
  const double zen = std::acos(cz);
  double az = std::acos((std::sin(decl) - std::sin(phi) * cz) / (std::cos(phi) * std::sin(zen))) / r;
  if (ha > 0) az = 360 - az;
  return {90 - zen / r, az};
}

TEST_F(SolVentanaTest, PosicionesDeTresDiasEnMadrid) {
  escena.escribirPosiciones(40.4f, -3.7f, 15);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("tmp/Posicion.dat"), texto));
  const std::vector<std::string> l = lineas(texto);
  ASSERT_EQ(l.size(), 73u);
  EXPECT_EQ(l[0], "0.000000 1.000000 72");
  const std::regex formato(R"(-?\d+\.\d{6} -?\d+\.\d{6} -?\d+\.\d{6})");
  for (std::size_t i = 1; i < l.size(); ++i) EXPECT_TRUE(std::regex_match(l[i], formato)) << l[i];
  // Midnight on each day: no sun.
  for (int fecha = 0; fecha < 3; ++fecha) EXPECT_EQ(l[1 + 24 * fecha], "0.000000 1.000000 -0.200000");
  // Near noon (the clock hour before solar noon: winter time in December,
  // summer time in September and June) against NOAA's equations; the file's
  // vector is (cos a sin A, cos a cos A, sin a) with A from the equator,
  // positive westward.
  // The site's sun-position routine takes the declination from Cooper's
  // formula, 23.45 sin(360 (284 + n) / 365): on 21 September it gives
  // -0.2 degrees where NOAA's series gives +1.07, so the noon altitude of
  // that day is held to 1.3 degrees.
  struct Caso {
    int fecha, hora, doy, husoUTC;
    double toleranciaAltura;
  };
  for (const Caso c : {Caso{0, 13, 355, 1, 1.0}, Caso{1, 14, 264, 2, 1.3}, Caso{2, 14, 172, 2, 1.0}}) {
    SCOPED_TRACE(c.doy);
    std::istringstream in(l[1 + 24 * c.fecha + c.hora]);
    double x, y, z;
    in >> x >> y >> z;
    const auto [altura, azimut] = solNOAA(40.4, -3.7, c.doy, c.hora - c.husoUTC);
    EXPECT_NEAR(std::asin(z) * 180 / kPi, altura, c.toleranciaAltura);
    EXPECT_NEAR(std::atan2(x, y) * 180 / kPi, azimut - 180, 1.0);
  }
}

TEST_F(SolVentanaTest, EnElSurLaYCambiaDeSigno) {
  escena.escribirPosiciones(-33.4f, -70.6f, -60);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("tmp/Posicion.dat"), texto));
  const std::vector<std::string> l = lineas(texto);
  EXPECT_EQ(l[1], "0.000000 -1.000000 -0.200000");
  // The June noon sun stands low toward the equator, the north there.
  std::istringstream in(l[1 + 48 + 13]);
  double x, y, z;
  in >> x >> y >> z;
  EXPECT_GT(z, 0.3);
  EXPECT_LT(y, -0.5);
}

// --- The sun in the window's frame and the shaded fraction -------------------------------

TEST(SolVentanaFraccion, RejillaDeMuestras) {
  struct Caso {
    double du, dv;
    int columnas, filas;
  };
  // Glass more than 32 times taller than wide, or under 1 cm high, still
  // gets at least one column and one row.
  const Caso casos[] = {{100, 100, 32, 31}, {100, 150, 21, 47}, {1, 100, 1, 1000}, {100, 0.4, 3200, 1},
                        {0.5, 0.5, 32, 31}};
  for (const Caso& c : casos) {
    int columnas = 0, filas = 0;
    SombrasVentana::rejilla(c.du, c.dv, columnas, filas);
    EXPECT_EQ(columnas, c.columnas) << c.du << " x " << c.dv;
    EXPECT_EQ(filas, c.filas) << c.du << " x " << c.dv;
  }
}

// The sun at altitude beta and azimuth gamma west of the wall's normal, as
// the positions file gives it for a wall facing the equator.
RayoSol sol(double beta, double gamma, std::array<float, 3> normal = kAlEcuador) {
  const double b = beta * kPi / 180, g = gamma * kPi / 180;
  return rayoSolVentana(normal, std::cos(b) * std::sin(g), std::cos(b) * std::cos(g), std::sin(b));
}

TEST(SolVentanaFraccion, ElVoladizoSombreaLaAlturaDelAnguloDePerfil) {
  ParametrosVentana p = conVoladizo();
  Dispositivos d;
  tomarDispositivos(p, d);
  ASSERT_EQ(d.hayVoladizo, 1);
  ASSERT_EQ(d.hayRetranqueo + d.hayAletaIzquierda + d.hayAletaDerecha, 0);
  const Esquinas e = calcularEsquinas(p);
  // The shadow of an overhang of projection P reaches P tan(Omega) down the
  // glass, with the profile angle tan(Omega) = tan(beta) / cos(gamma)
  // (Duffie and Beckman, Solar Engineering of Thermal Processes, 1.9); the
  // glass lies 0.01 behind the wall face, so P = 30.01.  The grid's rows are
  // 150 / 47 apart.
  for (auto [beta, gamma] : {std::pair{40.0, 30.0}, {25.0, -50.0}, {60.0, 10.0}}) {
    const RayoSol r = sol(beta, gamma);
    ASSERT_TRUE(solVisible(r));
    SombrasVentana s;
    ASSERT_TRUE(s.calcular(e, p, d, r.t));
    const double tanOmega = std::tan(beta * kPi / 180) / std::cos(gamma * kPi / 180);
    const double esperada = std::min(1.0, 30.01 * tanOmega / 150);
    EXPECT_NEAR(s.fraccion(d), esperada, 1.0 / 47) << beta << " " << gamma;
  }
  // Without devices nothing is shaded; a glass 1 wide and 100 high still
  // gives a fraction.
  Dispositivos ninguno{0, 0, 0, 0};
  SombrasVentana s;
  ASSERT_TRUE(s.calcular(e, p, ninguno, sol(40, 30).t));
  EXPECT_EQ(s.fraccion(ninguno), 0);
  ParametrosVentana fina = ventana({{kAnchura, 1}, {kAltura, 100}, {kOD, 30}, {kAngulo, float(kPi / 2)},
                                    {kOA, 1000}, {kOW, 2001}});
  Dispositivos df;
  tomarDispositivos(fina, df);
  ASSERT_TRUE(s.calcular(calcularEsquinas(fina), fina, df, sol(40, 30).t));
  const double f = s.fraccion(df);
  EXPECT_TRUE(std::isfinite(f));
  EXPECT_NEAR(f, 30.01 * std::tan(40 * kPi / 180) / std::cos(30 * kPi / 180) / 100, 0.01);
}

TEST(SolVentanaFraccion, CuandoBrillaElSolEnLaVentana) {
  EXPECT_TRUE(solVisible(sol(30, 20)));
  // Below the horizon, from behind the wall, grazing along the width.
  EXPECT_FALSE(solVisible(sol(-5, 0)));
  EXPECT_FALSE(solVisible(sol(30, 120)));
  EXPECT_FALSE(solVisible(rayoSolVentana(kAlEcuador, 1, 0, 0)));
  // Three zeros: an hour without sun.
  EXPECT_FALSE(rayoSolVentana(kAlEcuador, 0, 0, 0).sobreHorizonte);
  // The light travels into the wall and down, eastward for a western sun.
  const RayoSol r = sol(30, 20);
  EXPECT_GT(r.t[0], 0);
  EXPECT_GT(r.t[1], 0);
  EXPECT_LT(r.t[2], 0);
  EXPECT_NEAR(r.t[0] * r.t[0] + r.t[1] * r.t[1] + r.t[2] * r.t[2], 1, 1e-12);
  // A horizontal glazing facing up: the sun's height is along its normal.
  const RayoSol arriba = rayoSolVentana({0, 0, 1}, 0.1, 0.2, 0.9);
  EXPECT_NEAR(arriba.t[1], 0.9 / std::sqrt(0.86), 1e-12);
}

// --- The playback ---------------------------------------------------------------------------

std::string posiciones(const std::vector<std::string>& l) {
  std::string s = "0.000000 1.000000 " + std::to_string(l.size()) + "\n";
  for (const std::string& x : l) s += x + "\n";
  return s;
}

TEST_F(SolVentanaTest, LaReproduccionMarcaLasHorasDeSolYTrazaLaFraccion) {
  dibujar(conVoladizo());
  const int fijas = actoresCarta();
  std::vector<std::string> l(72, "0.000000 1.000000 -0.200000");
  for (int i = 5; i < 19; ++i) l[i] = std::to_string(0.1 * (i - 12)) + " 0.8 0.5";
  l[19] = "0 -0.8 0.5";  // behind the wall
  l[20] = "1 0 0";       // grazing along the width
  l[21] = "0 0 0";       // no sun
  tmp.escribir("tmp/POSICION.DAT", posiciones(l));
  ASSERT_TRUE(escena.animar());
  EXPECT_EQ(escena.numPosiciones(), 72);
  EXPECT_EQ(escena.numVisibles(), 14);
  EXPECT_EQ(escena.numMarcas(), 14);
  EXPECT_EQ(actoresCarta(), fijas + 14);
  vtkActor* marca = escena.marcas().front();
  EXPECT_EQ(marca->GetProperty()->GetColor()[2], 0);
  // Every position has its point on its date's line: 0-23, 24-47, 48-71.
  for (int fecha = 0; fecha < 3; ++fecha) {
    const QLineSeries* s = escena.serie(fecha);
    ASSERT_EQ(s->count(), 24) << fecha;
    EXPECT_EQ(s->at(0).x(), 0);
    EXPECT_EQ(s->at(23).x(), 23);
  }
  const QLineSeries* diciembre = escena.serie(0);
  for (int i : {0, 4, 19, 20, 21, 23}) EXPECT_EQ(diciembre->at(i).y(), 1) << i;
  for (int i = 5; i < 19; ++i) {
    EXPECT_GE(diciembre->at(i).y(), 0);
    EXPECT_LT(diciembre->at(i).y(), 1);
  }
  // Position 30 is hour index 6 of the September line, labelled " 7 ".
  EXPECT_EQ(escena.serie(1)->at(6).x(), 6);
  auto* horas = qobject_cast<QCategoryAxis*>(grafico->axes(Qt::Horizontal).front());
  ASSERT_NE(horas, nullptr);
  EXPECT_EQ(horas->categoriesLabels().at(6).toStdString(), " 7 ");
  EXPECT_EQ(horas->endValue(horas->categoriesLabels().at(6)), 6);
  EXPECT_EQ(horas->categoriesLabels().at(9).toStdString(), "10");
  EXPECT_EQ(VVentana::etiquetaHora(23), "24");
  // The playback takes its last shadows away.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(r3d->HasViewProp(escena.actorSombra(i)));
  EXPECT_TRUE(escena.sombrasDesplazadas());

  escena.borrarTrayectorias();
  escena.borrarSeries();
  EXPECT_EQ(actoresCarta(), fijas);
  EXPECT_EQ(escena.numVisibles(), 0);
  EXPECT_EQ(escena.serie(0)->count(), 0);
  // The green base line keeps its 24 zeros.
  EXPECT_EQ(escena.serieHoras()->count(), 24);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(SolVentanaTest, UnRayoQueNoAlcanzaCuentaComoSinSol) {
  // A wall facing south-west; the sun along it (t2 exactly 0) is admitted
  // as visible, but no corner's cast reaches the wall: fraction 1, no mark.
  const float c = float(std::sqrt(0.5));
  dibujar(conVoladizo(), {c, c, 0});
  tmp.escribir("tmp/Posicion.dat", posiciones({"0.5 -0.5 0.7", "0.5 0.5 0.5"}));
  ASSERT_TRUE(escena.reproducirPosiciones());
  EXPECT_EQ(escena.numVisibles(), 1);
  EXPECT_EQ(escena.marcas().size(), 1u);
  EXPECT_EQ(escena.serie(0)->at(0).y(), 1);
  EXPECT_LT(escena.serie(0)->at(1).y(), 1);
}

TEST_F(SolVentanaTest, SinDispositivosSeMarcaElSolSinSombra) {
  dibujar(ventana({}));
  tmp.escribir("tmp/Posicion.dat", posiciones({"0.1 0.8 0.5"}));
  ASSERT_TRUE(escena.reproducirPosiciones());
  EXPECT_EQ(escena.marcas().size(), 1u);
  EXPECT_EQ(escena.serie(0)->at(0).y(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(r3d->HasViewProp(escena.actorSombra(i)));
  EXPECT_FALSE(escena.sombrasDesplazadas());
}

TEST_F(SolVentanaTest, SinFicheroDePosicionesLoDiceYNoDibujaNada) {
  dibujar(conVoladizo());
  const int fijas = actoresCarta();
  EXPECT_FALSE(escena.animar());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Posicion.dat"), std::string::npos);
  EXPECT_EQ(actoresCarta(), fijas);
  EXPECT_EQ(escena.serie(0)->count(), 0);
}

// --- Shadows ----------------------------------------------------------------------------------

TEST_F(SolVentanaTest, LasZonasDeSombraSiguenALasEsquinas) {
  dibujar(conVoladizo());
  std::array<Cuadro, 10> c{};
  // The overhang's wall-face shadow with one corner on the opening's top edge.
  c[0] = {Punto{10, 0, 100}, Punto{90, 0, 100}, Punto{90, 0, 150}, Punto{10, 0, 140}};
  c[3] = {Punto{10, 0.01, 100}, Punto{90, 0.01, 100}, Punto{90, 0.01, 150}, Punto{10, 0.01, 150}};
  escena.dibujarSombras(c);
  EXPECT_TRUE(r3d->HasViewProp(escena.actorSombra(0)));
  for (int z = 1; z <= 3; ++z) EXPECT_FALSE(r3d->HasViewProp(escena.actorSombra(z))) << z;
  EXPECT_TRUE(r3d->HasViewProp(escena.actorSombra(4)));
  EXPECT_NEAR(escena.actorSombra(0)->GetPosition()[1], -0.0101 - 0.07, 1e-12);
  // Inside the opening: no zone patch, only the glass's; moved only once.
  escena.quitarSombras();
  c[0] = {Punto{10, 0, 100}, Punto{90, 0, 100}, Punto{90, 0, 140}, Punto{10, 0, 140}};
  escena.dibujarSombras(c);
  for (int z = 0; z <= 3; ++z) EXPECT_FALSE(r3d->HasViewProp(escena.actorSombra(z))) << z;
  EXPECT_TRUE(r3d->HasViewProp(escena.actorSombra(4)));
  EXPECT_NEAR(escena.actorSombra(4)->GetPosition()[1], -0.0104 - 0.07, 1e-12);
  // Each glass patch is the overhang's glass shadow, cut to the wall piece.
  escena.actorSombra(4)->GetMapper()->Update();
  EXPECT_GT(escena.actorSombra(4)->GetMapper()->GetInput()->GetNumberOfCells(), 0);
  escena.quitarSombras();
  EXPECT_FALSE(r3d->HasViewProp(escena.actorSombra(4)));
}

// --- Commands, reset and teardown -----------------------------------------------------------

TEST_F(SolVentanaTest, GirarYAmpliarLaVista) {
  dibujar(conVoladizo());
  vtkCamera* cam = r3d->GetActiveCamera();
  const Punto inicio{cam->GetPosition()[0], cam->GetPosition()[1], cam->GetPosition()[2]};
  const double abertura = cam->GetViewAngle();
  escena.girar(5);
  escena.girar(5);
  EXPECT_GT(std::fabs(cam->GetPosition()[0] - inicio[0]), 1);
  escena.girar(-5);
  escena.girar(-5);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(cam->GetPosition()[i], inicio[i], 1e-6);
  ASSERT_EQ(r3d->GetLights()->GetNumberOfItems(), 1);
  auto* luz = vtkLight::SafeDownCast(r3d->GetLights()->GetItemAsObject(0));
  for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(luz->GetPosition()[i], cam->GetPosition()[i]);
  escena.ampliar(1.1);
  escena.ampliar(0.9);
  EXPECT_NEAR(abertura / cam->GetViewAngle(), 0.99, 1e-12);
}

TEST_F(SolVentanaTest, ReiniciarYDesmontar) {
  dibujar(ventana({}));
  tmp.escribir("tmp/Objetos.dat", "1\n4\n0 -1 0\n1 -1 0\n1 -1 1\n0 -1 1\n");
  escena.leerObstaculos();
  EXPECT_TRUE(r3d->HasViewProp(escena.actorRotulo()));
  EXPECT_EQ(actoresCarta(), 4 * 2 + 2 + 2 + 1);
  escena.reiniciar();
  EXPECT_EQ(actoresCarta(), 0);
  EXPECT_EQ(r3d->GetActors()->GetNumberOfItems(), 0);
  EXPECT_EQ(escena.numRegistros(), 0);
  EXPECT_EQ(escena.dispositivos().hayRetranqueo, 1);
  EXPECT_EQ(escena.numObstaculos(), 0);
  // The next window is drawn as the first was, and its view too.
  dibujar(conVoladizo());
  EXPECT_EQ(escena.dispositivos().hayVoladizo, 1);
  EXPECT_EQ(escena.dispositivos().hayRetranqueo, 0);
  EXPECT_GT(actoresCarta(), 0);

  escena.borrarActores();
  EXPECT_EQ(actoresCarta(), 0);
  EXPECT_EQ(r3d->GetActors()->GetNumberOfItems(), 0);
  EXPECT_EQ(escena.primerRegistro(), nullptr);
  EXPECT_EQ(escena.actorVidrio(), nullptr);
  // The refresh after the teardown draws the window of "VENTANA.DAT".
  tmp.escribir("VENTANA.DAT", "0 1 0 1 1.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1");
  escena.actualizar();
  ASSERT_NE(escena.primerRegistro(), nullptr);
  EXPECT_EQ(escena.primerRegistro()->parametros[kAltura], 150);
  EXPECT_TRUE(r3d->HasViewProp(escena.actorVidrio()));
  EXPECT_EQ(escena.dispositivos().hayRetranqueo, 1);

  // A scene that never had panels tears down without a renderer.
  VVentana sola;
  sola.borrarActores();
  EXPECT_EQ(sola.primerRegistro(), nullptr);
}

}  // namespace
