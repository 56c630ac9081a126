/*
 * Turns a year's table of hourly values into a VTK scene and shows it in a window.
 * construirEscenaGrafico3D pads the table, takes its scale from escalaGrafico3D, and builds
 * points, triangulated surface, colours, frame and labels without touching a renderer.
 * construirGrafico then swaps that scene for the previous one, lends the labels the camera and
 * renders. escena_ holds the references to the scene's objects, so it must not be replaced before
 * its props have left the renderer.
 */
#include "editors/horarios/TforVentanaGrafico3D.h"

#include <algorithm>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkCellArray.h>
#include <vtkDelaunay2D.h>
#include <vtkFloatArray.h>
#include <vtkFollower.h>
#include <vtkLookupTable.h>
#include <vtkPointData.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkVectorText.h>

#include "editors/escena3d/BCBvtkRenderWindow.h"

namespace horarios {

namespace {

constexpr int kDias = 365;
constexpr int kHoras = 24;

// The text becomes flat polygons centred on no point: (x, y) is where it starts. A follower turns
// towards a camera only once it has been given one, which construirGrafico does after the scene is
// in the renderer.
vtkSmartPointer<vtkFollower> etiqueta(const char* texto, double x, double y) {
  auto fuente = vtkSmartPointer<vtkVectorText>::New();
  fuente->SetText(texto);
  auto mapa = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapa->SetInputConnection(fuente->GetOutputPort());
  auto actor = vtkSmartPointer<vtkFollower>::New();
  actor->SetMapper(mapa);
  actor->SetScale(1.5);
  actor->SetPosition(x, y, 0.0);
  actor->GetProperty()->SetColor(0.0, 0.0, 0.0);
  return actor;
}

}  // namespace

// The divisor is a fifth of the range: values from 20 to 70 give 50 * 0.2 = 10, so a value of 45
// is drawn at height (45 - 20) / 10 = 2.5.
EscalaGrafico3D escalaGrafico3D(const std::vector<float>& tabla) {
  EscalaGrafico3D e;
  float maximo = 0.0f;
  float minimo = 1000.0f;
  for (float v : tabla) {
    maximo = std::max(maximo, v);
    minimo = std::min(minimo, v);
  }
  const float divisor = (maximo - minimo) * 0.2f;
  // Equal values would make the height a division by zero. An empty table leaves the starting 0
  // and 1000, a divisor of -200, so it needs its own test.
  if (divisor == 0.0f || tabla.empty()) return e;
  e.minimo = minimo;
  e.maximo = maximo;
  e.divisor = divisor;
  return e;
}

// Null members are skipped, so a scene not built yet gives an empty list. The pointers are
// borrowed and last only while something, such as the scene, still holds the objects.
std::vector<vtkProp*> EscenaGrafico3D::props() const {
  std::vector<vtkProp*> p;
  if (actorSuperficie) p.push_back(actorSuperficie);
  if (marco) p.push_back(marco);
  for (const auto& e : etiquetas)
    if (e) p.push_back(e);
  return p;
}

EscenaGrafico3D construirEscenaGrafico3D(const std::vector<float>& entrada) {
  std::vector<float> tabla = entrada;
  // Done before the scale is taken, so the zeros added to a short table count towards its minimum.
  // A longer table is cut to 8,760 values.
  tabla.resize(kDias * kHoras, 0.0f);
  EscenaGrafico3D e;
  e.escala = escalaGrafico3D(tabla);

  auto valores = vtkSmartPointer<vtkFloatArray>::New();
  valores->SetNumberOfValues(static_cast<vtkIdType>(tabla.size()));
  auto puntos = vtkSmartPointer<vtkPoints>::New();
  puntos->SetNumberOfPoints(static_cast<vtkIdType>(tabla.size()));
  for (int d = 0; d < kDias; ++d)
    for (int h = 0; h < kHoras; ++h) {
      // Day 1, hour 2 is value 1 * 24 + 2 = 26 of the table and lands at x = 0.1, y = 2.
      const vtkIdType i = d * kHoras + h;
      const float v = tabla[i];
      valores->SetValue(i, v);
      puntos->SetPoint(i, 0.1 * d, h, (v - e.escala.minimo) / e.escala.divisor);
    }
  e.puntos = vtkSmartPointer<vtkPolyData>::New();
  e.puntos->SetPoints(puntos);
  e.puntos->GetPointData()->SetScalars(valores);

  // The triangulation looks at x and y only, so each point keeps its height and its scalar. The
  // tolerance is a fraction of the bounding box's diagonal: about 43 units here, so 0.04, less
  // than the 0.1 between two days.
  auto triangulacion = vtkSmartPointer<vtkDelaunay2D>::New();
  triangulacion->SetInputData(e.puntos);
  triangulacion->SetTolerance(0.001);
  triangulacion->Update();
  e.superficie = triangulacion->GetOutput();

  e.colores = vtkSmartPointer<vtkLookupTable>::New();
  e.colores->SetNumberOfTableValues(90);
  // Hue 1 and hue 0 are both red, but saturation starts at 0: the first colour is white, the last
  // full red, and those between pass through the other hues while they gain strength.
  e.colores->SetHueRange(1.0, 0.0);
  e.colores->SetSaturationRange(0.0, 1.0);
  e.colores->SetValueRange(1.0, 1.0);
  e.colores->SetRange(e.escala.minimo, e.escala.maximo);
  e.colores->Build();

  auto mapa = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapa->SetInputData(e.superficie);
  mapa->SetLookupTable(e.colores);
  // By default a mapper imposes its own scalar range on the lookup table, so the limits given to
  // the table alone would not hold.
  mapa->SetScalarRange(e.escala.minimo, e.escala.maximo);
  mapa->ScalarVisibilityOn();
  e.actorSuperficie = vtkSmartPointer<vtkActor>::New();
  e.actorSuperficie->SetMapper(mapa);
  e.actorSuperficie->GetProperty()->SetRepresentationToSurface();

  // The day axis at hour 0 with a tick under 1 January, the hour axis at the
  // year's end with a tick at hour 23.
  auto esquinas = vtkSmartPointer<vtkPoints>::New();
  for (const auto& p : {std::array<double, 3>{0, 0, 0}, {38.5, 0, 0}, {0, -2, 0}, {36.5, -2, 0},
                        {38.5, 23, 0}, {36.5, 23, 0}})
    esquinas->InsertNextPoint(p.data());
  auto lineas = vtkSmartPointer<vtkCellArray>::New();
  // Pairs of indexes into esquinas. 5-3 is the hour axis at x = 36.5, just past the last day at
  // 0.1 * 364 = 36.4; 0-2 and 5-4 are the ticks.
  for (const auto& l : {std::array<vtkIdType, 2>{0, 1}, {0, 2}, {5, 3}, {5, 4}}) lineas->InsertNextCell(2, l.data());
  auto marco = vtkSmartPointer<vtkPolyData>::New();
  marco->SetPoints(esquinas);
  marco->SetLines(lineas);
  auto mapaMarco = vtkSmartPointer<vtkPolyDataMapper>::New();
  mapaMarco->SetInputData(marco);
  e.marco = vtkSmartPointer<vtkActor>::New();
  e.marco->SetMapper(mapaMarco);
  e.marco->GetProperty()->SetColor(0.0, 0.0, 0.0);

  // Hours are labelled from 1, so the point at y = 23 reads "24".
  e.etiquetas = {etiqueta("Ene", -1, -2.5), etiqueta("Dic", 36, -2.5), etiqueta("1", 38.5, 0),
                 etiqueta("24", 38.5, 23)};
  return e;
}

// --- the window --------------------------------------------------------------------

TforVentanaGrafico3D::TforVentanaGrafico3D(QWidget* padre) : QWidget(padre) {
  setObjectName("TforVentanaGrafico3D");
  setWindowTitle(QString::fromUtf8("Gráfico"));
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setMinimumSize(377, 329);
  BCB = new BCBvtkRenderWindow(Panel1);
  BCB->setObjectName("BCB");
  BCB->ponColor(Qt::white);
  auto* capa1 = new QVBoxLayout(Panel1);
  capa1->setContentsMargins(0, 0, 0, 0);
  capa1->addWidget(BCB);
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  Panel2->setMinimumSize(377, 329);
  Panel2->setAutoFillBackground(true);
  Panel2->setStyleSheet("background: white");
  Imagen = new QLabel(Panel2);
  Imagen->setObjectName("Imagen");
  auto* capa2 = new QVBoxLayout(Panel2);
  capa2->addWidget(Imagen);

  // Makes one label and its colour box and stores both through the reference parameters, which are
  // the window's members.
  auto leyenda = [this](const char* nombreEtiqueta, const char* caption, const char* nombreEdit,
                        const QColor& color, QLabel*& l, QLineEdit*& e) {
    l = new QLabel(QString::fromUtf8(caption), this);
    l->setObjectName(nombreEtiqueta);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    e = new QLineEdit(this);
    e->setObjectName(nombreEdit);
    e->setEnabled(false);
    e->setFixedSize(17, 21);
    QPalette p = e->palette();
    // The box is disabled, so the colour has to be set in the palette's Disabled group to be seen.
    p.setColor(QPalette::Disabled, QPalette::Base, color);
    e->setPalette(p);
  };
  leyenda("lbMax", "Máximo", "edtMax", Qt::red, lbMax, edtMax);
  leyenda("lbMinimo", "Mínimo", "edtMin", QColor(192, 192, 192), lbMinimo, edtMin);

  auto* paneles = new QHBoxLayout;
  paneles->addWidget(Panel1, 1);
  paneles->addWidget(Panel2, 1);
  auto* rejilla = new QGridLayout;
  rejilla->addWidget(lbMax, 0, 0);
  rejilla->addWidget(edtMax, 0, 1);
  rejilla->addWidget(lbMinimo, 1, 0);
  rejilla->addWidget(edtMin, 1, 1);
  rejilla->setColumnStretch(2, 1);
  btnCerrar = new QPushButton("Cerrar", this);
  btnCerrar->setObjectName("btnCerrar");
  btnCerrar->setToolTip(QString::fromUtf8("Cerrar el gráfico (Esc)"));
  rejilla->addWidget(btnCerrar, 1, 3, Qt::AlignRight | Qt::AlignBottom);
  connect(btnCerrar, &QPushButton::clicked, this, &TforVentanaGrafico3D::cerrar);
  auto* todo = new QVBoxLayout(this);
  todo->addLayout(paneles, 1);
  todo->addLayout(rejilla);
  resize(790, 528);

  connect(BCB, &BCBvtkRenderWindow::ratonMovido, this,
          [this](Qt::MouseButtons b, Qt::KeyboardModifiers t, int x, int y) { BCB->pasarMovimiento(x, y, b, t); });
  connect(BCB, &BCBvtkRenderWindow::clic, this, [this] { BCBClick(); });
  // Key presses of the panel pass through eventFilter before the panel handles them.
  BCB->installEventFilter(this);
}

TforVentanaGrafico3D::~TforVentanaGrafico3D() = default;

void TforVentanaGrafico3D::keyPressEvent(QKeyEvent* evento) {
  // Escape in the chart or in a control of it.
  if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
    emit cerrar();
    return;
  }
  QWidget::keyPressEvent(evento);
}

bool TforVentanaGrafico3D::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == BCB && evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
      emit cerrar();
      // True ends the event here, so the panel does not handle the Escape as well.
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

void TforVentanaGrafico3D::construirGrafico(const std::vector<float>& tabla) {
  vtkRenderer* renderer = BCB->GetRenderer();
  // The old props go first: once escena_ is replaced, props() lists the new objects, and the
  // renderer would go on drawing the old surface under the new one.
  for (vtkProp* p : escena_.props()) renderer->RemoveViewProp(p);
  escena_ = construirEscenaGrafico3D(tabla);
  for (vtkProp* p : escena_.props()) renderer->AddViewProp(p);
  for (const auto& e : escena_.etiquetas) e->SetCamera(renderer->GetActiveCamera());
  // Fits the view to the props just added, so it follows them; the zoom comes last because it
  // starts from that fit.
  renderer->ResetCamera();
  renderer->GetActiveCamera()->Zoom(1.1);
  BCB->GetRenderWindow()->Render();
}

void TforVentanaGrafico3D::FormActivate() {
  // Without an interactor the panel is not ready to draw, and the call does nothing.
  if (BCB->GetInteractor()) BCB->GetRenderWindow()->Render();
}

// Nothing here shows the legend again, and a second click repeats the same steps with no further
// effect.
void TforVentanaGrafico3D::BCBClick() {
  Panel1->setMinimumSize(785, 450);
  Panel2->hide();
  edtMax->hide();
  edtMin->hide();
  lbMax->hide();
  lbMinimo->hide();
  if (BCB->GetInteractor()) BCB->GetRenderWindow()->Render();
}

}  // namespace horarios
