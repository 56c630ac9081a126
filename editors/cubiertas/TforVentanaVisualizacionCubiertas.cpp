/*
 * Hosts the VTK panel and toolbar of the roof view and gives the editor the callbacks it works
 * through. A mouse press stores the pixel, the click passes it to the editor, and the editor calls
 * back for the pick, the menus and the colours. The pick turns the actors hit into model codes,
 * and the colour callbacks turn codes back into actors of the scene. The scene is fetched anew at
 * each use and may be null. The button states are copied from the editor after each action that
 * can change them.
 */
#include "editors/cubiertas/TforVentanaVisualizacionCubiertas.h"

#include <array>
#include <map>
#include <set>

#include <QCursor>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <vtkActor.h>
#include <vtkActorCollection.h>
#include <vtkCamera.h>
#include <vtkPicker.h>
#include <vtkProperty.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkSphereSource.h>

#include "core/Contenedor.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "editors/escena3d/Vedificio.h"
#include "model/shades/Linea.h"
#include "platform/Escena3D.h"

namespace {

void colorear(vtkActor* a, double r, double g, double b) {
  if (a) a->GetProperty()->SetColor(r, g, b);
}

}  // namespace

// --- The pick ----------------------------------------------------------------------------

ImpactoCubiertas SeleccionCubiertasVTK::seleccionar(int x, int y, const std::string& planta) {
  ImpactoCubiertas impacto;
  vtkRenderWindow* ventana = renderer_ ? renderer_->GetRenderWindow() : nullptr;
  if (!ventana) return impacto;
  auto picker = vtkSmartPointer<vtkPicker>::New();
  picker->SetTolerance(0.001);
  // Qt counts rows from the top and VTK from the bottom, so the row is mirrored: in a panel 500
  // pixels high, y = 0 becomes 499 and y = 499 becomes 0.
  picker->Pick(x, ventana->GetSize()[1] - 1 - y, 0, renderer_);
  std::set<vtkActor*> tocados;
  // The picker lists all the actors along the ray, not just the nearest, so coinciding corner
  // markers of neighbouring spaces are all reported.
  vtkActorCollection* actores = picker->GetActors();
  actores->InitTraversal();
  while (vtkActor* a = actores->GetNextActor()) tocados.insert(a);
  // The position in the sphere list becomes the marker's index, by which colorearMarca finds the
  // sphere again. The centre is the sphere's own, not the point where the ray met it, so a vertex
  // falls exactly on the corner.
  auto marcas = [&](int codigo, const std::vector<Esfera>& esferas, std::vector<ImpactoCubiertas::Marca>& destino) {
    for (std::size_t i = 0; i < esferas.size(); ++i)
      if (tocados.count(esferas[i].actor.Get())) {
        double c[3];
        esferas[i].fuente->GetCenter(c);
        destino.push_back({codigo, static_cast<int>(i),
                           {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2])}});
      }
  };
  // Line ends are found through the project's line list, filtered by floor, and a line without
  // spheres in the scene adds nothing.
  bdLineas* lineas = bdLineas::dameInstancia();
  for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && l->nombrePlanta == planta)
      if (const std::vector<Esfera>* e = escena_.esferas(l->dameCodigoUnico())) marcas(l->dameCodigoUnico(), *e, impacto.extremos);
  for (const auto& p : escena_.registros()) {
    if (p->nombrePlanta != planta) continue;
    if (p->tipo == 2)
      if (const Vedificio::Marcadores* m = escena_.marcadores(p->identificador))
        marcas(p->identificador, m->esferas, impacto.vertices);
    // An element without an actor here gives null, which is never in the set, so it does not count
    // as hit.
    if (p->tipo == 8 && tocados.count(escena_.actorCubiertas(p->identificador)))
      impacto.elementos.push_back(p->identificador);
  }
  return impacto;
}

// --- The window ----------------------------------------------------------------------------

TforVentanaVisualizacionCubiertas::TforVentanaVisualizacionCubiertas(QWidget* padre) : QWidget(padre) {
  setObjectName("forVentanaVisualizacionCubiertas");
  setWindowTitle(QString::fromUtf8("Definición de Cubiertas"));
  resize(808, 574);
  auto* todo = new QVBoxLayout(this);
  todo->setContentsMargins(0, 0, 0, 0);
  ToolBar1 = new QToolBar(this);
  ToolBar1->setObjectName("ToolBar1");
  auto boton = [this](const char* nombre, const QString& texto, bool conmuta) {
    auto* b = new QToolButton(ToolBar1);
    b->setObjectName(nombre);
    b->setText(texto);
    b->setCheckable(conmuta);
    ToolBar1->addWidget(b);
    return b;
  };
  btnCrear = boton("btnCrear", "Definir elemento de Cubierta", true);
  btnFinCrear = boton("btnFinCrear", QString::fromUtf8("Terminar definición de elementos de Cubierta"), true);
  btnVistaEnPlanta = boton("btnVistaEnPlanta", "Planta", false);
  todo->addWidget(ToolBar1);
  VentanaCubierta = new BCBvtkRenderWindow(this);
  VentanaCubierta->setObjectName("VentanaCubierta");
  VentanaCubierta->ponColor(Qt::white);
  todo->addWidget(VentanaCubierta, 1);

  // The buttons react to clicked, which setChecked does not emit, so actualizarBotones can correct
  // them without calling the editor again. Qt has already flipped a checkable button by then:
  // pressing btnFinCrear with creation off checks it, and the update releases it.
  connect(btnCrear, &QToolButton::clicked, this, [this] {
    editor_.pulsarCrear();
    actualizarBotones();
  });
  connect(btnFinCrear, &QToolButton::clicked, this, [this] {
    editor_.pulsarFinCrear();
    actualizarBotones();
  });
  connect(btnVistaEnPlanta, &QToolButton::clicked, this, [this] { btnVistaEnPlantaClick(); });
  // The pixel is kept at the press because the handler of the click takes no coordinates.
  connect(VentanaCubierta, &BCBvtkRenderWindow::ratonPulsado, this,
          [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
            xPulsado_ = x;
            yPulsado_ = y;
          });
  connect(VentanaCubierta, &BCBvtkRenderWindow::clic, this, [this] { VentanaCubiertaClick(); });

  EditorCubiertas::Presentacion& p = editor_.presentacion;
  p.propietario = this;
  p.seleccionar = [this](int x, int y) {
    Vedificio* e = escena();
    if (!e) return ImpactoCubiertas{};
    return SeleccionCubiertasVTK(*e, VentanaCubierta->GetRenderer()).seleccionar(x, y, editor_.planta());
  };
  p.elegirEspacio = [this](const std::vector<std::string>& espacios) -> std::optional<std::string> {
    QMenu menu(this);
    // Keyed by action rather than by name, so a space listed twice gets two working entries.
    std::map<QAction*, std::string> asignar;
    for (const std::string& n : espacios) {
      QMenu* s = menu.addMenu(QString::fromStdString(n));
      // Hovering over a space shows its outline.
      connect(s, &QMenu::aboutToShow, this, [this, n] { editor_.resaltarEspacio(n); });
      asignar[s->addAction("Asignar Espacio")] = n;
    }
    QAction* elegida = menu.exec(QCursor::pos());
    // A menu closed without a choice returns null, which is not in the map, so the result is
    // empty.
    const auto i = asignar.find(elegida);
    if (i == asignar.end()) return std::nullopt;
    return i->second;
  };
  p.elegirElemento = [this](const std::vector<std::pair<int, std::string>>& elementos)
      -> std::optional<std::pair<int, EditorCubiertas::Accion>> {
    QMenu menu(this);
    std::map<QAction*, std::pair<int, EditorCubiertas::Accion>> acciones;
    for (const auto& [codigo, nombre] : elementos) {
      QMenu* s = menu.addMenu(QString::fromStdString(nombre));
      // A plain copy, since C++17 lambdas cannot capture a structured binding.
      const int c = codigo;
      // Hovering over an element shows which one it is.
      connect(s, &QMenu::aboutToShow, this, [this, c] {
        if (Vedificio* e = escena()) {
          // All roof surfaces are repainted, not just the hovered one, so the one hovered before
          // loses its yellow.
          for (const auto& r : e->registros())
            if (r->tipo == 8)
              e->colorearSuperficie(r->identificador, r->identificador == c ? std::array<double, 3>{1, 1, 0}
                                                                            : std::array<double, 3>{0.8, 0.4, 0.4});
          e->dibujar();
        }
      });
      acciones[s->addAction("Editar")] = {codigo, EditorCubiertas::Accion::Editar};
      acciones[s->addAction("Eliminar")] = {codigo, EditorCubiertas::Accion::Eliminar};
    }
    QAction* elegida = menu.exec(QCursor::pos());
    const auto i = acciones.find(elegida);
    if (i == acciones.end()) return std::nullopt;
    return i->second;
  };
  p.colorearMarca = [this](const ImpactoCubiertas::Marca& m, bool linea, bool elegida) {
    Vedificio* e = escena();
    if (!e) return;
    const std::vector<Esfera>* esferas = nullptr;
    if (linea) {
      esferas = e->esferas(m.codigo);
    } else if (const Vedificio::Marcadores* ms = e->marcadores(m.codigo)) {
      esferas = &ms->esferas;
    }
    // The index comes from an earlier pick, so it is checked against the spheres the scene holds
    // now; a marker that is gone is skipped.
    if (!esferas || m.indice >= static_cast<int>(esferas->size())) return;
    vtkActor* a = (*esferas)[static_cast<std::size_t>(m.indice)].actor;
    if (elegida)
      colorear(a, 0, 1, 0);
    else if (linea)
      colorear(a, 1, 0, 0);
    else
      colorear(a, 0, 0, 1);
  };
  // Walks the same floor, record type and line type as the pick, so each marker that a pick can
  // turn green is reached. The blue and red must match those colorearMarca gives to markers not
  // picked.
  p.restaurarMarcas = [this] {
    Vedificio* e = escena();
    if (!e) return;
    const std::string& planta = editor_.planta();
    for (const auto& r : e->registros())
      if (r->tipo == 2 && r->nombrePlanta == planta)
        if (const Vedificio::Marcadores* m = e->marcadores(r->identificador))
          for (const Esfera& s : m->esferas) colorear(s.actor, 0, 0, 1);
    bdLineas* lineas = bdLineas::dameInstancia();
    for (int i = 0; i < lineas->dameNumeroHijos(); ++i)
      if (auto* l = dynamic_cast<Linea*>(lineas->dameHijo(i)); l && l->tipoLinea == 1 && l->nombrePlanta == planta)
        if (const std::vector<Esfera>* s = e->esferas(l->dameCodigoUnico()))
          for (const Esfera& esfera : *s) colorear(esfera.actor, 1, 0, 0);
  };
  p.colorearElemento = [this](int codigo, EditorCubiertas::Color color) {
    Vedificio* e = escena();
    // A code without a polygon in the scene is left alone, as the model may hold an element that
    // the scene does not show.
    const poligono* r = e ? e->buscarPoligono(codigo) : nullptr;
    if (!r) return;
    switch (color) {
      case EditorCubiertas::Color::Normal:
        e->colorearSuperficie(codigo, {0.8, 0.4, 0.4});
        break;
      case EditorCubiertas::Color::Resaltado:
        e->colorearSuperficie(codigo, {1, 1, 0});
        break;
      case EditorCubiertas::Color::Elegido:
      case EditorCubiertas::Color::Editado:
        e->colorearSuperficie(codigo, {0, 1, 1});
        break;
    }
  };
  // Recolours one actor of the space and leaves its corner spheres as they are, so a highlight
  // does not disturb picked markers.
  p.colorearEspacio = [this](int codigo, bool resaltado) {
    Vedificio* e = escena();
    const Vedificio::Marcadores* m = e ? e->marcadores(codigo) : nullptr;
    if (!m) return;
    if (resaltado)
      colorear(m->verde, 0, 0, 1);
    else
      colorear(m->verde, 0, 0.6, 0);
  };
  p.dibujar = [this] {
    if (Vedificio* e = escena()) e->dibujar();
  };
}

TforVentanaVisualizacionCubiertas::~TforVentanaVisualizacionCubiertas() {
  // The scene stops drawing into the panel that goes (a panel that never
  // drew is not made now, while its parents go).
  if (Vedificio* e = escena(); e && e->rendererCubiertas() && e->rendererCubiertas() == VentanaCubierta->GetRenderer())
    e->ponVistaCubiertas(nullptr, "");
}

// Null when the program's scene is of another class; callers test for it and then do without
// drawing.
Vedificio* TforVentanaVisualizacionCubiertas::escena() const {
  return dynamic_cast<Vedificio*>(&plataforma::escena3D());
}

void TforVentanaVisualizacionCubiertas::actualizarBotones() {
  btnCrear->setChecked(editor_.crearPulsado());
  btnFinCrear->setChecked(editor_.finPulsado());
}

void TforVentanaVisualizacionCubiertas::mostrar(const std::string& planta) {
  // The editor changes floor first: that may finish or remove an element of the old floor, so the
  // buttons and the scene are updated from the settled state.
  editor_.ponPlanta(planta);
  actualizarBotones();
  if (Vedificio* e = escena()) e->ponVistaCubiertas(VentanaCubierta->GetRenderer(), planta);
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // Leaving the window gives a highlighted space its colour back.
    if (!marco->property("vigilaResalte").toBool()) {
      marco->setProperty("vigilaResalte", true);
      connect(marco, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
        // Acts just on the change from active to inactive, not on other changes of state such as
        // maximizing an active window.
        if ((antes & Qt::WindowActive) && !(ahora & Qt::WindowActive)) {
          editor_.quitarResalte();
          if (Vedificio* e = escena()) e->dibujar();
        }
      });
    }
    marco->show();
    marco->raise();
  }
  show();
  vtkRenderer* r = VentanaCubierta->GetRenderer();
  // The camera is fitted after the scene has received the floor, since the fit uses the bounds of
  // what is visible.
  r->ResetCamera();
  if (Vedificio* e = escena()) e->dibujar();
}

// The frame is hidden, not destroyed, so mostrar can bring it back. An element still being defined
// is finished by the change to no floor.
void TforVentanaVisualizacionCubiertas::vaciar() {
  editor_.ponPlanta("");
  actualizarBotones();
  // Touches the scene only while it draws into this panel, so a view shown elsewhere keeps its
  // content.
  if (Vedificio* e = escena(); e && e->rendererCubiertas() == VentanaCubierta->GetRenderer())
    e->ponVistaCubiertas(VentanaCubierta->GetRenderer(), "");
  if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) marco->hide();
}

void TforVentanaVisualizacionCubiertas::btnVistaEnPlantaClick() {
  vtkRenderer* r = VentanaCubierta->GetRenderer();
  vtkCamera* c = r->GetActiveCamera();
  // Looks straight down the z axis with y upwards. The 5 gives only the direction, because
  // ResetCamera keeps the direction and sets the distance that fits the scene.
  c->SetFocalPoint(0, 0, 0);
  c->SetPosition(0, 0, 5);
  c->SetViewUp(0, 1, 0);
  c->OrthogonalizeViewUp();
  // Zoom narrows the view angle of a perspective camera: 45 / 1.4 is about 32.1 degrees. Setting
  // 45 again each time stops repeated clicks from adding up, as the next would otherwise reach
  // about 23. It must come before ResetCamera, which uses the angle to work out the distance.
  c->SetViewAngle(45);
  r->ResetCamera();
  c->Zoom(1.4);
  if (vtkRenderWindow* w = r->GetRenderWindow()) w->Render();
}

void TforVentanaVisualizacionCubiertas::VentanaCubiertaClick() {
  // The flag stays down for the whole of clic, which may wait in a menu or a dialog, and is raised
  // again afterwards.
  VentanaCubierta->UsevtkInteractor = false;
  editor_.clic(xPulsado_, yPulsado_, VentanaCubierta->ultimoBotonDerecho());
  VentanaCubierta->UsevtkInteractor = true;
  // A right click can end the definition inside the editor, so the buttons are refreshed here as
  // well.
  actualizarBotones();
}
