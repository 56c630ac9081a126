/*
 * Builds the sun and shade dialog around one scene and hands it the window, the sun positions and
 * the obstacles in a fixed order. The constructor does most of the work: widgets first, then the
 * window in centimetres, the positions file when a latitude is known, the 3D view, the chart and
 * at last the obstacles. Afterwards the buttons pass clicks on to the scene, with playback and
 * clearing enabled in turn. The opener at the end copies the building scene's records, so the
 * dialog works on its own data.
 */
#include "editors/sunview/TforDialogo.h"

#include <cmath>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <vtkPoints.h>
#include <vtkRenderWindow.h>

#include "core/Error.h"
#include "core/PLinea.h"
#include "core/PoliArea.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/project/Ciudad.h"
#include "platform/Avisos.h"
#include "platform/Escena3D.h"
#include "platform/qt/Modal.h"

using namespace QtCharts;

namespace {

QPushButton* boton(QWidget* padre, const char* nombre, const char* texto) {
  auto* b = new QPushButton(QString::fromUtf8(texto), padre);
  b->setObjectName(nombre);
  return b;
}

bool hayLocalidad(const std::string& l) { return !l.empty() && l != "Ninguna" && l != "Ninguno"; }

}  // namespace

// Takes the plane normal of the wall's outline, turns it in plan by -a and reverses x and y; z is
// kept. A normal (0, 1, 0) with a = pi/2 turns to (1, 0, 0) and comes out as (-1, 0, 0). An
// outline with fewer than three points, or one `preparar` refuses, gives the zero vector.
std::array<float, 3> TforDialogo::normalVentana(const std::vector<Point3>& muro, float a) {
  PLinea linea(int(muro.size()));
  for (std::size_t i = 0; i < muro.size(); ++i) linea.ponPunto(int(i), muro[i]);
  PoliArea area(1);
  area.ponAnillo(0, &linea);
  if (muro.size() < 3 || !area.preparar()) return {0, 0, 0};
  const Vector3 n = area.dameNormal();
  const double c = std::cos(double(a)), s = std::sin(double(a));
  return {float(-(c * n.x + s * n.y)), float(-(-s * n.x + c * n.y)), n.z};
}

TforDialogo::TforDialogo(QWidget* propietario, const std::string& titulo, int numObstaculos,
                         const std::vector<RegistroEscena>& escena3D, const std::vector<Point3>& hueco,
                         const std::vector<Point3>& muro, const std::string& localidad,
                         const GeometriaVentana& geometria)
    : QDialog(propietario) {
  // Must come first: the widget pointers have no value until it runs, and the scene is given the
  // chart and both panels next.
  construir();
  setWindowTitle(QString::fromStdString(titulo));
  escena_.prepararGrafico(Grafico->chart());
  escena_.ponPaneles(Ventana3d, VentanaStereo);

  RegistroVentana ventana;
  ventana.tipo = 5;
  // Element 16 of the geometry is the building's orientation; the sixteen before it are the
  // window's parameters.
  ventana.normal = normalVentana(muro, geometria[16]);
  // The scene works in centimetres (the overhang's angle stays in radians).
  for (int i = 0; i < 16; ++i) ventana.parametros.push_back(i == 5 ? geometria[i] : geometria[i] * 100);

  const Ciudad* ciudad = Ciudad::dameInstancia();
  // The starting value doubles as the mark for a latitude not found: if it is still there after
  // the query, no positions are written.
  float latitud = Ciudad::kSinLocalidad, longitud = 0, referencia = 0;
  if (hayLocalidad(localidad)) ciudad->dameAtributoReal("Latitud", latitud);
  Animacion->setEnabled(false);
  BorrarTrayectorias->setEnabled(false);
  if (!hayLocalidad(localidad)) {
    plataforma::mostrarMensaje(kSinCiudad, "Información", plataforma::Icono::Informacion);
  } else if (latitud == Ciudad::kSinLocalidad) {
    // A locality the edition's localities do not hold (a Spanish project in
    // the Chilean edition) has no sun to place: refused as "Calcular" is.
    Error::dameInstancia()->mostrarError(5);
  } else {
    ciudad->dameAtributoReal("Longitud", longitud);
    ciudad->dameAtributoReal("LongitudRef", referencia);
    // Writes the positions the playback needs, so the button is enabled after it and not before.
    escena_.escribirPosiciones(latitud, longitud, referencia);
    Animacion->setEnabled(true);
  }

  // The order matters. `ponVentana` settles the device switches and the smallest setback and
  // stores the record drawn next; `dibujarVentana` computes the corners; the chart then projects
  // those corners with the radius and the eye set just before it.
  escena_.ponVentana(ventana);
  escena_.dibujarVentana(*escena_.primerRegistro());
  escena_.radioCarta = vistasol::kRadioCarta;
  escena_.ponPuntoVista();
  escena_.dibujarEstereografica();
  // The obstacles pass through the temporary file: written in the window's frame, then read back
  // and drawn on the chart, which needs the eye set above.
  escena_.escribirObstaculos(hueco, escena3D, numObstaculos);
  escena_.leerObstaculos();
  Ventana3d->GetRenderWindow()->Render();
  VentanaStereo->GetRenderWindow()->Render();
}

TforDialogo::~TforDialogo() = default;

void TforDialogo::construir() {
  setObjectName("forDialogo");
  Ventana3d = new BCBvtkRenderWindow(this);
  Ventana3d->setObjectName("Ventana3d");
  Ventana3d->setFixedSize(297, 297);
  Estereografica = new QTabWidget(this);
  Estereografica->setObjectName("Estereografica");
  // Created without a parent; `addTab` hands it to the tab widget.
  Estereo = new QWidget;
  Estereo->setObjectName("Estereo");
  VentanaStereo = new BCBvtkRenderWindow(Estereo);
  VentanaStereo->setObjectName("VentanaStereo");
  VentanaStereo->setMinimumSize(297, 297);
  auto* capaEstereo = new QVBoxLayout(Estereo);
  capaEstereo->addWidget(VentanaStereo);
  Estereografica->addTab(Estereo, QString::fromUtf8("Estereográfica"));
  Fraccion = new QWidget;
  Fraccion->setObjectName("Fraccion");
  auto* grafico = new QChart;
  grafico->setTitle(QString::fromUtf8("Fracción en sombra"));
  grafico->legend()->setAlignment(Qt::AlignBottom);
  Grafico = new QChartView(grafico, Fraccion);
  Grafico->setObjectName("Grafico");
  Grafico->setMinimumSize(560, 297);
  auto* capaFraccion = new QVBoxLayout(Fraccion);
  capaFraccion->addWidget(Grafico);
  Estereografica->addTab(Fraccion, QString::fromUtf8("Fracción"));

  Animacion = boton(this, "Animacion", "Animación");
  BorrarTrayectorias = boton(this, "BorrarTrayectorias", "Borrar Trayectorias");
  // Both start disabled; the constructor enables playback once positions are written.
  Animacion->setEnabled(false);
  BorrarTrayectorias->setEnabled(false);
  Izquierda = boton(this, "Izquierda", "Izquierda");
  Derecha = boton(this, "Derecha", "Derecha");
  Button1 = boton(this, "Button1", "-");
  Button2 = boton(this, "Button2", "+");
  auto* girar = new QGroupBox("Girar", this);
  auto* capaGirar = new QHBoxLayout(girar);
  capaGirar->addWidget(Izquierda);
  capaGirar->addWidget(Derecha);
  auto* zoom = new QGroupBox("Zoom", this);
  auto* capaZoom = new QHBoxLayout(zoom);
  capaZoom->addWidget(Button1);
  capaZoom->addWidget(Button2);

  auto* izquierda = new QVBoxLayout;
  izquierda->addWidget(Ventana3d);
  izquierda->addWidget(girar);
  izquierda->addWidget(zoom);
  izquierda->addWidget(Animacion);
  izquierda->addWidget(BorrarTrayectorias);
  izquierda->addStretch();
  auto* capa = new QHBoxLayout(this);
  capa->addLayout(izquierda);
  capa->addWidget(Estereografica, 1);

  connect(Animacion, &QPushButton::clicked, this, [this] { AnimacionClick(); });
  connect(BorrarTrayectorias, &QPushButton::clicked, this, [this] { BorrarTrayectoriasClick(); });
  connect(Izquierda, &QPushButton::clicked, this, [this] { IzquierdaClick(); });
  connect(Derecha, &QPushButton::clicked, this, [this] { DerechaClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  // `finished` comes while the panels still exist, so the scene can still reach their renderers.
  connect(this, &QDialog::finished, this, [this] { FormClose(); });
}

void TforDialogo::AnimacionClick() {
  // Disabled before the call and enabled again if it fails; success hands the turn to the clearing
  // button, so one of the two is on after each click.
  Animacion->setEnabled(false);
  // Without the positions file there is nothing to clear: "Animación" again.
  if (escena_.animar())
    BorrarTrayectorias->setEnabled(true);
  else
    Animacion->setEnabled(true);
}

void TforDialogo::BorrarTrayectoriasClick() {
  BorrarTrayectorias->setEnabled(false);
  // Trails and chart series are both cleared before playback is offered again.
  escena_.borrarTrayectorias();
  escena_.borrarSeries();
  Animacion->setEnabled(true);
}

void TforDialogo::IzquierdaClick() {
  escena_.girar(5);
  Ventana3d->update();
}

void TforDialogo::DerechaClick() {
  escena_.girar(-5);
  Ventana3d->update();
}

void TforDialogo::Button1Click() {
  escena_.ampliar(0.9);
  Ventana3d->update();
}

void TforDialogo::Button2Click() {
  escena_.ampliar(1.1);
  Ventana3d->update();
}

void TforDialogo::FormClose() { escena_.borrarActores(); }

void registrarSolYSombra() {
  instalarSolYSombra([](const PeticionSolYSombra& p) {
    std::vector<RegistroEscena> registros;
    int obstaculos = 0;
    // With a scene of another type the cast gives null and the dialog opens without obstacles.
    if (const auto* edificio = dynamic_cast<const Vedificio*>(&plataforma::escena3D())) {
      for (const auto& r : edificio->registros()) {
        RegistroEscena e;
        e.tipo = r->tipo;
        for (int i = 0; i < r->numPuntos(); ++i) {
          const plataforma::PuntoEscena q = r->punto(i);
          e.puntos.emplace_back(q.x, q.y, q.z);
        }
        registros.push_back(std::move(e));
      }
      obstaculos = edificio->numSombras();
    }
    // The dialog and its scene live on the stack and end with this call, so nothing of them is
    // kept for the next opening.
    TforDialogo dialogo(p.propietario, p.nombre, obstaculos, registros, p.hueco, p.muro, p.localidad, p.geometria);
    formularios::mostrarModal(dialogo);
  });
}
