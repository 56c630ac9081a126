// The sun of the window sun and shade view: the positions file, the
// playback with its markers and shadows, the shaded-fraction chart, the
// orientation marker, and the view's commands, reset and teardown.
#include <algorithm>
#include <cmath>

#include <QFont>

#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <vtkActor.h>
#include <vtkAppendPolyData.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkClipPolyData.h>
#include <vtkLight.h>
#include <vtkLightCollection.h>
#include <vtkNew.h>
#include <vtkPlane.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>
#include <vtkTransform.h>
#include <vtkTriangleFilter.h>
#include <vtkVectorText.h>

#include "core/Directorios.h"
#include "editors/sunview/LectorNumeros.h"
#include "editors/sunview/VVentana.h"
#include "model/project/Meteorologia.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"

using namespace QtCharts;
using vistasol::Punto;

namespace {

// The date of a position of the file: 0 December, 1 September, 2 June.
int fechaDe(int posicion) { return posicion <= 23 ? 0 : posicion <= 47 ? 1 : 2; }

}  // namespace

std::string VVentana::rutaPosiciones() { return Directorios::dameInstancia()->dameRutaTemporal(kFicheroPosiciones); }

// Padding starts from the label, not the hour: hour 8 gives " 9 " and hour 9 gives "10".
std::string VVentana::etiquetaHora(int hora) {
  return hora < 9 ? " " + std::to_string(hora + 1) + " " : std::to_string(hora + 1);
}

// Bare renderers have no render window, so a call on them ends without drawing.
void VVentana::renderizar3D() {
  vtkRenderer* r = renderer3D();
  if (r && r->GetRenderWindow()) r->GetRenderWindow()->Render();
}

// --- Sun positions ---------------------------------------------------------------------

void VVentana::escribirPosiciones(float latitud, float longitud, float longitudReferencia) {
  // The reference longitude changes sign here, so callers pass it as the locality gives it and
  // must not negate it first.
  const Meteorologia meteorologia(latitud, longitud, -longitudReferencia);
  possol sol;
  // acos(0) is a quarter turn, so this is pi / 180, the factor from degrees to radians.
  const double aRadianes = std::acos(0.0) / 90;
  // First line: two reals that the playback steps over, then the count, 72 = 3 dates of 24 hours.
  std::string texto = plataforma::formatoC("%f %f %d\n", 0.0, 1.0, 72);
  // The order of the dates fixes the meaning of a position: 24 * date + hour. fechaDe and
  // anadirFraccion undo that sum, so a change here has to be made there too.
  const int fechas[3][2] = {{21, 12}, {21, 9}, {21, 6}};
  for (const auto& f : fechas)
    for (int h = 0; h < 24; ++h) {
      const float t = meteorologia.horaSolar(f[0], f[1], float(h));
      float azimut = 0, altura = 0, cenit = 0;
      // The month goes before the day here, the other way round from horaSolar.
      sol.posicionSolar(latitud, f[1], f[0], t, azimut, altura, cenit);
      const double A = azimut * aRadianes, a = altura * aRadianes;
      // A unit vector with y along azimuth 0 and x along azimuth 90. Azimuth 90 and altitude 30
      // give about (0.866, 0, 0.5).
      const double x = std::cos(a) * std::sin(A);
      double y = std::cos(a) * std::cos(A);
      // Azimuth and altitude both zero give exactly x = 0 and y = 1, so the equality test below
      // can catch them. A negative z then puts the sun under the horizon.
      double z = std::sin(a);
      // The routine's answer with the sun down.
      if (x == 0 && y == 1) z = -0.2;
      // The mirroring for southern latitudes comes after the sun-down test, which looks for y = 1
      // and would miss -1.
      if (latitud < 0) y = -y;
      texto += plataforma::formatoC("%f %f %f\n", x, y, z);
    }
  plataforma::escribirTexto(plataforma::rutaParaEscribir(rutaPosiciones()).string(), texto);
}

// --- The fraction chart -------------------------------------------------------------------

void VVentana::prepararGrafico(QChart* grafico) {
  grafico_ = grafico;
  // The chart owns its series and deletes them here, so the pointers in series_ and serieHoras_
  // from an earlier call are dead until they are set again below.
  grafico->removeAllSeries();
  for (QAbstractAxis* eje : grafico->axes()) {
    // removeAxis hands the axis back to the caller, hence the delete. The loop runs over a copy of
    // the list, so removing does not disturb it.
    grafico->removeAxis(eje);
    delete eje;
  }
  struct Serie {
    const char* titulo;
    Qt::GlobalColor color;
  };
  const Serie fechas[3] = {{"21 Dic.", Qt::red}, {"21 Sep./Mar.", Qt::yellow}, {"21 Jun.", Qt::blue}};
  // The hours on a category axis: label k - 1 under clock hour k.
  auto* horas = new QCategoryAxis;
  // Puts a label at its hour's own value. The default would centre it between two hours, away from
  // the points.
  horas->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  horas->setRange(-0.5, 23.5);
  for (int h = 0; h < 24; ++h) horas->append(QString::fromStdString(etiquetaHora(h)), h);
  horas->setTitleText("Hora");
  QFont letra = horas->labelsFont();
  // A font already smaller than 6 points keeps its size.
  letra.setPointSizeF(std::min(letra.pointSizeF(), 6.0));
  horas->setLabelsFont(letra);
  // Upright, every hour's label has room for its two figures.
  horas->setLabelsAngle(-90);
  auto* fraccion = new QValueAxis;
  // Seven ticks over a span of 1.2 stand 0.2 apart: -0.1, 0.1, 0.3 up to 1.1. The margin keeps
  // lines at 0 and 1 off the frame.
  fraccion->setRange(-0.1, 1.1);
  fraccion->setTickCount(7);
  fraccion->setLabelFormat("%.1f");
  fraccion->setTitleText(QString::fromUtf8("Fracción"));
  grafico->addAxis(horas, Qt::AlignBottom);
  grafico->addAxis(fraccion, Qt::AlignLeft);
  for (int i = 0; i < 3; ++i) {
    series_[i] = new QLineSeries;
    series_[i]->setName(QString::fromUtf8(fechas[i].titulo));
    series_[i]->setColor(fechas[i].color);
    series_[i]->setPointsVisible(false);
    grafico->addSeries(series_[i]);
  }
  // The series that carries the hours is not drawn: it is no date of the
  // legend.
  serieHoras_ = new QLineSeries;
  serieHoras_->setPen(Qt::NoPen);
  serieHoras_->setPointsVisible(false);
  for (int h = 0; h < 24; ++h) serieHoras_->append(h, 0.0);
  grafico->addSeries(serieHoras_);
  // Attaching works once the axes and the series belong to the chart, so this loop follows the
  // addAxis and addSeries calls.
  for (QLineSeries* s : {series_[0], series_[1], series_[2], serieHoras_}) {
    s->attachAxis(horas);
    s->attachAxis(fraccion);
  }
  // The legend has a marker for this series from addSeries on, so it can be hidden no earlier.
  for (QLegendMarker* m : grafico->legend()->markers(serieHoras_)) m->setVisible(false);
}

// Position 50 of date 2 lands on hour 50 - 48 = 2. Before prepararGrafico has run there is no
// series, and the value is dropped.
void VVentana::anadirFraccion(int posicion, double fraccion, int fecha) {
  if (fecha < 0 || fecha > 2 || !series_[fecha]) return;
  series_[fecha]->append(posicion - 24 * fecha, fraccion);
}

// Empties the three date lines but keeps the series, their axes and the hour series, so a new
// playback can fill them again.
void VVentana::borrarSeries() {
  for (QLineSeries* s : series_)
    if (s) s->clear();
}

// --- The playback ------------------------------------------------------------------------

bool VVentana::animar() {
  // The result waits until the last position's patches are gone and the view is drawn without
  // them.
  const bool hecho = reproducirPosiciones();
  quitarSombras();
  renderizar3D();
  return hecho;
}

// Takes the positions in file order, drawing shadows and a marker for those whose sun reaches the
// window. Markers and fractions add to those of an earlier run; borrarTrayectorias and
// borrarSeries clear them.
bool VVentana::reproducirPosiciones() {
  std::string texto;
  const auto ruta = plataforma::buscarFichero(rutaPosiciones());
  if (!ruta || !plataforma::leerTexto(ruta->string(), texto)) {
    plataforma::mostrarMensaje(std::string("No se puede abrir el fichero: ") + kFicheroPosiciones, "Error",
                               plataforma::Icono::Error);
    return false;
  }
  vistasol::LectorNumeros lector(texto);
  double cabecera[2] = {0, 0};
  long n = 0;
  lector.real(cabecera[0]);
  lector.real(cabecera[1]);
  lector.entero(n);
  // A negative count becomes 0, and the loop does not run.
  numPosicionesFichero_ = int(std::max(0L, n));
  numPosiciones_ = numPosicionesFichero_;
  numVisibles_ = 0;
  for (int i = 0; i < numPosicionesFichero_; ++i) {
    double v[3];
    // A file with fewer positions than its count ends the playback early, still with success;
    // numPosiciones_ keeps the count from the header.
    if (!lector.real(v[0]) || !lector.real(v[1]) || !lector.real(v[2])) break;
    // Turns the direction into the window's frame by normal_, so the window must be set before a
    // playback.
    const vistasol::RayoSol rayo = vistasol::rayoSolVentana(normal_, v[0], v[1], v[2]);
    // Wholly shaded unless a cast succeeds: a sun the window does not see, or a cast without a
    // hit, is charted as 1.
    double fraccion = 1;
    if (vistasol::solVisible(rayo)) {
      // The last visible position's patches go before this one's are cast.
      if (numVisibles_ > 0) quitarSombras();
      if (const std::optional<double> f = calcularSombras(rayo.t)) {
        // Counted after a successful cast, so a failed one leaves no marker and does not count as
        // visible.
        ++numVisibles_;
        marcarSol(rayo.t);
        fraccion = *f;
        renderizarCarta();
      }
    }
    // Outside the visibility test, so hours without sun also get their point and the lines have no
    // gaps.
    anadirFraccion(i, fraccion, fechaDe(i));
  }
  marcasCreadas_ = true;
  return true;
}

// Goes back against the light from the eye to the sphere of radius radioCarta: t = (0, 0, -2) has
// length 2 and gives the point radioCarta straight above the eye.
void VVentana::marcarSol(const Punto& t) {
  double m = std::sqrt(t[0] * t[0] + t[1] * t[1] + t[2] * t[2]);
  // A direction of no length would divide by zero; with 1 the point stays practically at the eye.
  if (m < 1e-10) m = 1;
  const double p[3] = {ojo_[0] - radioCarta * t[0] / m, ojo_[1] - radioCarta * t[1] / m,
                       ojo_[2] - radioCarta * t[2] / m};
  // The result is left in puntoCarta_, which the next projection overwrites, so it is read at once
  // below.
  proyectar(p, 0);
  vtkNew<vtkSphereSource> esfera;
  esfera->SetThetaResolution(4);
  esfera->SetPhiResolution(4);
  esfera->SetRadius(30);
  esfera->SetCenter(puntoCarta_[0], puntoCarta_[1], 0);
  vtkNew<vtkPolyDataMapper> mapper;
  mapper->SetInputConnection(esfera->GetOutputPort());
  auto actor = vtkSmartPointer<vtkActor>::New();
  actor->SetMapper(mapper);
  actor->GetProperty()->SetColor(1, 1, 0);
  marcas_.push_back(actor);
  ++numMarcas_;
  if (vtkRenderer* r = rendererCarta()) r->AddActor(actor);
}

// Combines esquinas_, the first record and dispositivos_, which must describe the same window.
// With no device on, no patches are drawn but the fraction is still worked out.
std::optional<double> VVentana::calcularSombras(const Punto& t) {
  const RegistroVentana* ventana = primerRegistro();
  if (!ventana) return std::nullopt;
  if (!sombras_.calcular(esquinas_, ventana->ventana(), dispositivos_, t)) return std::nullopt;
  if (dispositivos_.alguno()) dibujarSombras(sombras_.cuadros());
  const double f = sombras_.fraccion(dispositivos_);
  renderizar3D();
  return f;
}

// The count read from the file, numPosicionesFichero_, keeps its value.
void VVentana::borrarTrayectorias() {
  vtkRenderer* r = rendererCarta();
  for (vtkActor* a : marcas_) quitar(r, a);
  marcas_.clear();
  renderizarCarta();
  numPosiciones_ = numVisibles_ = numMarcas_ = 0;
}

// --- Shadows --------------------------------------------------------------------------------

namespace {

// These values index the clip chains and the shadow actors. The glass stays last because the zone
// flags cover just the four wall zones before it.
enum Zona { kZonaEncima = 0, kZonaIzquierda, kZonaDebajo, kZonaDerecha, kZonaVidrio };

}  // namespace

// Quads 0-2 are the shadows of overhang, left fin and right fin on the wall face, 3-5 the same on
// the glass, 6-9 those of the reveal on the glass. After the teardown unionMuro_ is null and
// nothing is drawn.
void VVentana::dibujarSombras(const std::array<vistasol::Cuadro, 10>& c) {
  vtkRenderer* r = renderer3D();
  if (!r || !unionMuro_) return;
  const double W = esquinas_[1][0], H = esquinas_[2][2], d = esquinas_[0][1];
  // The append filters serve one position after another; inputs left in them would add old shadows
  // to the new ones.
  unionMuro_->RemoveAllInputs();
  unionVidrio_->RemoveAllInputs();
  std::array<bool, 4> zonas{};
  const int hay[3] = {dispositivos_.hayVoladizo, dispositivos_.hayAletaIzquierda, dispositivos_.hayAletaDerecha};
  auto celda = [](vtkCellArray* celdas, vtkIdType desde) {
    const vtkIdType ids[4] = {desde, desde + 1, desde + 2, desde + 3};
    celdas->InsertNextCell(4, ids);
  };
  for (int k = 0; k < 3; ++k) {
    if (!hay[k]) continue;
    vtkNew<vtkPoints> puntos;
    for (const Punto& q : c[k]) puntos->InsertNextPoint(q.data());
    for (const Punto& q : c[3 + k]) puntos->InsertNextPoint(q.data());
    // Two slivers beside the opening keep the wall-face data of every device
    // non-empty whatever the clips take away.
    const double e = 2 * d;
    const double astillas[8][3] = {{-0.001, e, 0.001},     {-0.0009, e, 0.001},     {-0.0009, e, -0.001},
                                   {-0.001, e, -0.001},    {W + 0.001, e, 0.001},   {W + 0.0009, e, 0.001},
                                   {W + 0.0009, e, -0.001}, {W + 0.001, e, -0.001}};
    for (const auto& q : astillas) puntos->InsertNextPoint(q);
    // Both data sets share the 16 points: 0-3 the wall quad, 4-7 the glass quad, 8-11 and 12-15
    // the slivers. A point added before the slivers would shift these cell starts.
    vtkNew<vtkCellArray> pared, vidrio;
    celda(pared, 0);
    celda(pared, 8);
    celda(pared, 12);
    celda(vidrio, 4);
    vtkNew<vtkPolyData> enPared, enVidrio;
    enPared->SetPoints(puntos);
    enPared->SetPolys(pared);
    enVidrio->SetPoints(puntos);
    enVidrio->SetPolys(vidrio);
    unionMuro_->AddInputData(enPared);
    unionVidrio_->AddInputData(enVidrio);
    // A flat quad crosses a straight edge only if one of its corners does, so testing corners is
    // enough. With W = 100 and H = 150, a corner at x = -20, z = 160 switches on the zones above
    // and left.
    for (const Punto& q : c[k]) {
      if (q[2] >= H) zonas[kZonaEncima] = true;
      if (q[0] <= 0) zonas[kZonaIzquierda] = true;
      if (q[2] <= 0) zonas[kZonaDebajo] = true;
      if (q[0] >= W) zonas[kZonaDerecha] = true;
    }
  }
  if (dispositivos_.hayRetranqueo) {
    vtkNew<vtkPoints> puntos;
    vtkNew<vtkCellArray> celdas;
    for (int k = 6; k < 10; ++k) {
      for (const Punto& q : c[k]) puntos->InsertNextPoint(q.data());
      celda(celdas, 4 * (k - 6));
    }
    vtkNew<vtkPolyData> reves;
    reves->SetPoints(puntos);
    reves->SetPolys(celdas);
    unionVidrio_->AddInputData(reves);
  }
  // The clip chains of the five patches, by plane: the wall-face zones keep
  // what lies beyond an edge of the opening and inside the wall piece.
  using P = vistasol::IndicePlano;
  // The lengths add up to 4 + 4 + 5 + 4 + 4 = 21 filters; a longer chain must still fit in
  // recortes_.
  const std::vector<int> cadenas[5] = {
      {P::kEncima, P::kDesdeXMin, P::kHastaXMax, P::kHastaZMax},
      {P::kIzquierda, P::kDesdeXMin, P::kDesdeZMin, P::kHastaZMax},
      {P::kDesdeXMin, P::kDesdeZMin, P::kHastaXMax, P::kDebajo, P::kHastaZMax},
      {P::kDerecha, P::kDesdeZMin, P::kHastaXMax, P::kHastaZMax},
      {P::kDesdeXMin, P::kDesdeZMin, P::kHastaXMax, P::kHastaZMax}};
  int filtro = 0;
  for (int z = 0; z < 5; ++z) {
    const bool vidrio = z == kZonaVidrio;
    const bool vacia = !(vidrio ? unionVidrio_ : unionMuro_)->GetNumberOfInputConnections(0);
    if (vacia || (!vidrio && !zonas[z])) {
      // A skipped zone still uses up its share of filters, so a zone keeps the same ones at every
      // position: the zone below starts at 8, the glass at 17.
      filtro += int(cadenas[z].size());
      continue;
    }
    vtkAlgorithmOutput* entrada = vidrio ? unionVidrio_->GetOutputPort() : unionMuro_->GetOutputPort();
    for (int plano : cadenas[z]) {
      // The output of one clip feeds the next, so what comes out has passed every plane of the
      // chain.
      vtkClipPolyData* recorte = recortes_[filtro++];
      recorte->SetClipFunction(planos_[plano]);
      recorte->SetInputConnection(entrada);
      entrada = recorte->GetOutputPort();
    }
    vtkNew<vtkPolyDataMapper> mapper;
    mapper->SetInputConnection(entrada);
    actoresSombra_[z]->SetMapper(mapper);
    // Skipped zones do not get here and their actors are left alone, so quitarSombras has to run
    // before the next position or an old patch would remain in view.
    r->AddActor(actoresSombra_[z]);
  }
  // AddPosition accumulates: without the flag ten drawings would carry the patches 0.7 away
  // instead of 0.07.
  if (!sombrasDesplazadas_) {
    for (auto& a : actoresSombra_) a->AddPosition(0, -0.07, 0);
    sombrasDesplazadas_ = true;
  }
}

void VVentana::quitarSombras() {
  // calcularSombras draws patches only while some device is on; with none there is nothing to take
  // out.
  if (!dispositivos_.alguno()) return;
  vtkRenderer* r = renderer3D();
  for (auto& a : actoresSombra_) quitar(r, a);
}

// --- The orientation marker ------------------------------------------------------------

void VVentana::quitarOrientacion() {
  vtkRenderer* r = renderer3D();
  for (auto* a : {&actorFlecha_, &actorCruz_, &actorRotulo_}) {
    quitar(r, *a);
    *a = nullptr;
  }
}

void VVentana::dibujarOrientacion(const RegistroVentana& registro) {
  vtkRenderer* r = renderer3D();
  if (!r || registro.parametros.size() < 2) return;
  // The old actors must leave the renderer before the members are given new ones, or nothing could
  // reach them for removal.
  quitarOrientacion();
  const double W = registro.parametros[0], H = registro.parametros[1];
  // The marker scales with the window: a width of 120 gives a = 12 and b = 80.
  const double a = W / 10, b = 2 * W / 3;
  const double aGrados = 180 / 3.14159265358979323846;
  // A horizontal glazing has no azimuth: its marker stands as a vertical
  // window's facing the equator would.
  double inclinacion = 90, azimut = 0;
  const int entero = int(normal_[2]);
  if (entero != 1 && entero != -1) {
    // s is the horizontal length of the normal. For (0, -0.6, 0.8) it is 0.6, so the tilt is about
    // 53 degrees and the azimuth 90 - 90 = 0; (1, 0, 0) gives tilt 0 and azimuth 90. The limits
    // keep rounding from pushing acos out of its range.
    const double s = std::sqrt(double(normal_[0]) * normal_[0] + double(normal_[1]) * normal_[1]);
    inclinacion = std::acos(std::min(1.0, s)) * aGrados;
    const double giro = std::acos(std::clamp(normal_[0] / s, -1.0, 1.0)) * aGrados;
    azimut = normal_[1] >= 0 ? giro + 90 : 90 - giro;
  }
  // The last step of the three transforms. Sharing it keeps label, arrow and cross in one tilted
  // plane.
  auto colocar = [&](vtkTransform* t) {
    t->RotateX(-inclinacion);
    t->RotateZ(180);
  };
  // The label.
  vtkNew<vtkVectorText> texto;
  texto->SetText("Y");
  vtkNew<vtkPolyDataMapper> mapperTexto;
  mapperTexto->SetInputConnection(texto->GetOutputPort());
  vtkNew<vtkTransform> tTexto;
  // Makes the steps apply in the order written; VTK's default would reverse them.
  tTexto->PostMultiply();
  tTexto->Scale(3 * a, 3 * a, 3 * a);
  tTexto->Translate(-2 * a, 5 * a + b, 0);
  // Turning before the move beside the window swings the label around the marker's own origin, so
  // it stays beyond the arrow's tip: for a width of 120 the tip is at 116 and the label at 140.
  tTexto->RotateZ(-azimut);
  tTexto->Translate(-5 * a, W, -H);
  colocar(tTexto);
  actorRotulo_ = vtkSmartPointer<vtkActor>::New();
  actorRotulo_->SetMapper(mapperTexto);
  actorRotulo_->GetProperty()->SetColor(1, 0, 0);
  actorRotulo_->SetUserTransform(tTexto);
  // The arrow toward the north.
  vtkNew<vtkPoints> puntos;
  const double flecha[7][2] = {{-0.5 * a, 0}, {0.5 * a, 0}, {0.5 * a, b}, {2.5 * a, b}, {0, 3 * a + b},
                               {-2.5 * a, b}, {-0.5 * a, b}};
  vtkNew<vtkCellArray> poligono;
  poligono->InsertNextCell(7);
  for (int i = 0; i < 7; ++i) {
    puntos->InsertNextPoint(flecha[i][0], flecha[i][1], 0);
    poligono->InsertCellPoint(i);
  }
  vtkNew<vtkPolyData> datosFlecha;
  datosFlecha->SetPoints(puntos);
  datosFlecha->SetPolys(poligono);
  // The arrow's outline is concave, and drawn as a single polygon it could be filled wrongly, so
  // it is cut into triangles first.
  vtkNew<vtkTriangleFilter> triangulos;
  triangulos->SetInputData(datosFlecha);
  vtkNew<vtkPolyDataMapper> mapperFlecha;
  mapperFlecha->SetInputConnection(triangulos->GetOutputPort());
  vtkNew<vtkTransform> tFlecha;
  tFlecha->PostMultiply();
  tFlecha->RotateZ(-azimut);
  tFlecha->Translate(-4.25 * a, W, -H);
  colocar(tFlecha);
  actorFlecha_ = vtkSmartPointer<vtkActor>::New();
  actorFlecha_->SetMapper(mapperFlecha);
  actorFlecha_->GetProperty()->SetColor(1, 0, 0);
  actorFlecha_->SetUserTransform(tFlecha);
  // The cross of the four directions, which does not turn.
  vtkNew<vtkPoints> extremos;
  const double brazos[4][3] = {{0, -b, 0}, {0, b, 0}, {-b, 0, 0}, {b, 0, 0}};
  for (const auto& p : brazos) extremos->InsertNextPoint(p);
  vtkNew<vtkCellArray> lineas;
  const vtkIdType l0[2] = {0, 1}, l1[2] = {2, 3};
  lineas->InsertNextCell(2, l0);
  lineas->InsertNextCell(2, l1);
  vtkNew<vtkPolyData> datosCruz;
  datosCruz->SetPoints(extremos);
  datosCruz->SetLines(lineas);
  vtkNew<vtkPolyDataMapper> mapperCruz;
  mapperCruz->SetInputData(datosCruz);
  vtkNew<vtkTransform> tCruz;
  tCruz->PostMultiply();
  // The 0.002 lifts the cross out of the arrow's plane, so the two do not compete for the same
  // depth.
  tCruz->Translate(-4.25 * a, W, 0.002 - H);
  colocar(tCruz);
  actorCruz_ = vtkSmartPointer<vtkActor>::New();
  actorCruz_->SetMapper(mapperCruz);
  actorCruz_->GetProperty()->SetColor(0, 0, 0);
  actorCruz_->SetUserTransform(tCruz);
  r->AddActor(actorRotulo_);
  r->AddActor(actorFlecha_);
  r->AddActor(actorCruz_);
}

// --- Commands -------------------------------------------------------------------------------

void VVentana::girar(int angulo) {
  vtkRenderer* r = renderer3D();
  if (!r) return;
  vtkNew<vtkLight> luz;
  camara_ = r->GetActiveCamera();
  camara_->Azimuth(angulo);
  luces_ = r->GetLights();
  r->RemoveAllLights();
  // The light stands still in the scene, so after a turn a new one is placed at the camera;
  // otherwise the side turned into view could be dark.
  luz->SetPosition(camara_->GetPosition());
  luz->SetFocalPoint(camara_->GetFocalPoint());
  r->AddLight(luz);
  renderizar3D();
}

void VVentana::ampliar(double factor) {
  vtkRenderer* r = renderer3D();
  if (!r) return;
  camara_ = r->GetActiveCamera();
  // Zoom narrows the view angle and leaves the camera where it is, so the light needs no change
  // here.
  camara_->Zoom(factor);
  renderizar3D();
}

void VVentana::actualizar() {
  // A refresh after the teardown needs the scene's objects and a record again.
  if (!actorVidrio_) crearObjetosVentana();
  if (registros_.empty()) registros_.emplace_back();
  // A failed read stops here, before the view is redrawn.
  if (leerVentana() != 0) return;
  dibujarVentana(*primerRegistro());
  radioCarta = vistasol::kRadioCarta;
  // The eye is the glass's centre, so the window is built first, and the chart, projected from the
  // eye, comes after.
  ponPuntoVista();
  dibujarEstereografica();
  leerObstaculos();
  renderizar3D();
}

void VVentana::reiniciar() {
  vtkRenderer* r3 = renderer3D();
  numMarcas_ = 0;
  registros_.clear();
  // The list keeps one empty record, which anadirPoligono fills first; that is why the count is 0
  // while the list has an entry.
  registros_.emplace_back();
  numRegistros_ = 0;
  radioCarta = vistasol::kRadioCarta;
  // The actors leave the renderer while the members still point to them, before
  // crearObjetosVentana runs.
  for (vtkActor* a : {actorDispositivos_.Get(), actorVidrio_.Get(), actorMuro_.Get(), actorPlano_.Get()})
    quitar(r3, a);
  quitarSombras();
  crearObjetosVentana();
  quitarRegiones();
  quitarObstaculos();
  quitarOrientacion();
  dispositivos_ = {};
  numPosicionesFichero_ = numPosiciones_ = numVisibles_ = 0;
  marcasCreadas_ = false;
  colocarSombras();
}

// Leaves a state the other methods recognise: no record makes calcularSombras return nothing, a
// null unionMuro_ stops dibujarSombras, and a null actorVidrio_ makes actualizar create the
// objects again.
void VVentana::borrarActores() {
  vtkRenderer* r3 = renderer3D();
  vtkRenderer* rc = rendererCarta();
  registros_.clear();
  numRegistros_ = 0;
  radioCarta = vistasol::kRadioCarta;
  for (auto* a : {&actorDispositivos_, &actorVidrio_, &actorMuro_, &actorPlano_}) {
    quitar(r3, *a);
    *a = nullptr;
  }
  for (auto& p : planos_) p = nullptr;
  // dibujarSombras tests unionMuro_ but not the clip filters or planes, so these must be released
  // and created together.
  for (auto& f : recortes_) f = nullptr;
  unionMuro_ = unionVidrio_ = nullptr;
  // Taken out directly, since quitarSombras does nothing when no device is on. The actors
  // themselves are kept for colocarSombras below.
  for (auto& a : actoresSombra_) quitar(r3, a);
  if (rc) {
    quitarRegiones();
    quitarObstaculos();
    for (vtkActor* a : marcas_) quitar(rc, a);
  }
  quitarOrientacion();
  dispositivos_ = {};
  numPosicionesFichero_ = numPosiciones_ = numVisibles_ = numMarcas_ = 0;
  marcasCreadas_ = false;
  colocarSombras();
}

void VVentana::guardarImagen(const std::string&) {}
