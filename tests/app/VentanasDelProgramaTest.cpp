// The program's own windows in the work area (the project's description,
// the options, the 3D view with its element tree, the operating conditions,
// the schedule editor's year chart), each opened by its command and closed
// by its own control, then every command run again: each window comes back
// whole, filling the work area, and none is lost or left in the way; the
// toolbar button of a command stays down while its window is shown, and
// comes up when the window is closed.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <string>

#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/horarios/TforVentanaGrafico3D.h"
#include "editors/horarios/TforVentanaHorarios.h"
#include "editors/horarios/VistaHorarios.h"
#include "editors/project/TforVentanaDescripcion.h"
#include "editors/project/TforVentanaOpciones.h"
#include "editors/project/VistaPuentesTermicos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/TFormVisualizacion3D.h"
#include "editors/vista3d/TforVentanaArbol.h"
#include "editors/vista3d/Vista3D.h"
#include "model/schedules/bdHorarios.h"
#include "project/Proyecto.h"
#include "tests/app/VentanaProgramas.h"

namespace {

QMdiSubWindow* marcoDe(QWidget* formulario) {
  return formulario ? qobject_cast<QMdiSubWindow*>(formulario->parentWidget()) : nullptr;
}

class VentanasDelPrograma : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    Proyecto::instalarEspacioTrabajo(&espacio);
    // Made once the application stands: some make their windows at once.
    vista3D_ = std::make_unique<Vista3D>(&espacio);
    descripcion_ = std::make_unique<VistaDescripcion>([] { return &Proyecto::actual().descripcion(); }, &espacio);
    vista3DOpciones_ = std::make_unique<Vista3DEnOpciones>(vista3D_.get());
    opciones_ = std::make_unique<VistaOpciones>(&espacio, vista3DOpciones_.get(), [this] { return &puentes; });
    horarios_ = std::make_unique<horarios::VistaHorarios>();
    condiciones_ = std::make_unique<VentanaAsignarCondiciones>([this] { return horarios_.get(); });
    propias = [this](VentanasEditores& e) {
      e.vista3D = vista3D_.get();
      e.descripcion = descripcion_.get();
      e.opciones = opciones_.get();
      e.horarios = horarios_.get();
      e.condiciones = condiciones_.get();
    };
  }
  void TearDown() override {
    VentanaProgramas::TearDown();
    condiciones_.reset();
    horarios_.reset();
    opciones_.reset();
    vista3DOpciones_.reset();
    descripcion_.reset();
    vista3D_.reset();
    Proyecto::instalarEspacioTrabajo(nullptr);
  }

  // Shown with its form, maximised and filling the work area.
  void entera(QMdiSubWindow* marco, const char* nombre) {
    ASSERT_NE(marco, nullptr) << nombre;
    EXPECT_TRUE(marco->isVisible()) << nombre;
    ASSERT_NE(marco->widget(), nullptr) << nombre;
    EXPECT_TRUE(marco->widget()->isVisible()) << nombre << ": an empty frame";
    EXPECT_TRUE(marco->isMaximized()) << nombre;
    EXPECT_EQ(marco->geometry(), ventana->areaMdi->viewport()->rect()) << nombre;
    EXPECT_EQ(ventana->areaMdi->activeSubWindow(), marco) << nombre;
  }
  // A key pressed in the form, the main window being the one the user
  // works in (the element tree, a window of its own, may have been the
  // active one).
  void teclear(QWidget* formulario, Qt::Key tecla, Qt::KeyboardModifiers teclas = Qt::NoModifier) {
    QApplication::setActiveWindow(ventana.get());
    formulario->setFocus();
    QTest::keyClick(formulario, tecla, teclas);
  }
  void mostrarGrafico() {
    horarios_->mostrarHorarios();
    bdHorariosAnuales* lista = bdHorariosAnuales::dameInstancia(bdLibreria::kPrograma);
    horarios::TforVentanaHorarios& h = *horarios_->ventana();
    h.Arbol->setCurrentItem(h.nodoHorario(lista->dameHijo(0)->dameNombre()));
    QTest::mouseClick(h.Visualizar, Qt::LeftButton);
  }

  EspacioTrabajo espacio;
  VistaPuentesTermicos puentes{[] { return &Proyecto::actual().puentes(); }};
  std::unique_ptr<Vista3D> vista3D_;
  std::unique_ptr<VistaDescripcion> descripcion_;
  std::unique_ptr<Vista3DEnOpciones> vista3DOpciones_;
  std::unique_ptr<VistaOpciones> opciones_;
  std::unique_ptr<horarios::VistaHorarios> horarios_;
  std::unique_ptr<VentanaAsignarCondiciones> condiciones_;
};

TEST_F(VentanasDelPrograma, CadaVentanaSeCierraConSuControlYLasOrdenesSiguen) {
  preparar(Version::kPelmar);
  ventana->cargarProyecto(rutaEjemplo("oficina"));
  // Wide enough for its toolbar: the window keeps its size, as a window
  // manager keeps a maximised one.
  ventana->resize(1200, 900);
  ventana->show();
  QApplication::setActiveWindow(ventana.get());
  QCoreApplication::processEvents();
  sinAvisos();

  struct Orden {
    const char* nombre;
    std::function<void()> ejecutar;
    std::function<QMdiSubWindow*()> marco;
    const char* boton;  // its toolbar button (none: shown from another window)
  };
  const Orden ordenes[] = {
      {"Descripción", [this] { ventana->btnCompararClick(); }, [this] { return marcoDe(descripcion_->formulario()); },
       "btnComparar"},
      {"Opciones", [this] { ventana->btnOpcionesClick(); }, [this] { return marcoDe(opciones_->formulario()); },
       "btnOpciones"},
      {"3D", [this] { ventana->btn3DClick(); }, [this] { return marcoDe(vista3D_->formulario()); }, "btn3D"},
      // The toolbar's click presses it, as the command leaves it.
      {"COF",
       [this] {
         ventana->accion("btnCOF")->setChecked(true);
         ventana->btnCOFClick();
       },
       [this] { return marcoDe(condiciones_->formulario()); }, "btnCOF"},
      {"Gráfico", [this] { mostrarGrafico(); }, [this] { return marcoDe(horarios_->grafico3D()); }, nullptr},
  };
  const auto abajo = [this](const char* boton) { return ventana->accion(boton)->isChecked(); };
  struct Cierre {
    const char* ventana;
    const char* control;
    std::function<void(QMdiSubWindow*)> cerrar;
  };
  const Cierre cierres[] = {
      {"Descripción", "×", [](QMdiSubWindow* m) { m->close(); }},
      {"Opciones", "Ctrl+F4", [this](QMdiSubWindow*) { teclear(opciones_->formulario(), Qt::Key_F4, Qt::ControlModifier); }},
      {"COF", "×", [](QMdiSubWindow* m) { m->close(); }},
      {"COF", "Ctrl+F4", [this](QMdiSubWindow*) { teclear(condiciones_->formulario(), Qt::Key_F4, Qt::ControlModifier); }},
      {"3D", "×",
       [this](QMdiSubWindow* m) {
         // With its element tree open: the tree goes with it.
         vista3D_->formulario()->editor().btnArbolClick();
         ASSERT_TRUE(vista3D_->formulario()->arbol()->isVisible());
         m->close();
       }},
      {"Gráfico", "Cerrar", [this](QMdiSubWindow*) { QTest::mouseClick(horarios_->grafico3D()->btnCerrar, Qt::LeftButton); }},
      {"Gráfico", "Esc", [this](QMdiSubWindow*) { teclear(horarios_->grafico3D(), Qt::Key_Escape); }},
      {"Gráfico", "Ctrl+F4", [this](QMdiSubWindow*) { teclear(horarios_->grafico3D(), Qt::Key_F4, Qt::ControlModifier); }},
  };
  for (const Cierre& c : cierres) {
    SCOPED_TRACE(std::string(c.ventana) + " " + c.control);
    const Orden* orden = nullptr;
    for (const Orden& o : ordenes)
      if (std::string(o.nombre) == c.ventana) orden = &o;
    ASSERT_NE(orden, nullptr);
    orden->ejecutar();
    QMdiSubWindow* marco = orden->marco();
    entera(marco, orden->nombre);
    if (orden->boton) {
      EXPECT_TRUE(abajo(orden->boton));
    }
    c.cerrar(marco);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(orden->marco(), marco) << "the window was deleted";
    EXPECT_FALSE(marco->isVisible());
    if (orden->boton) {
      EXPECT_FALSE(abajo(orden->boton)) << "its button stays down";
    }
    if (vista3D_->formulario()) {
      EXPECT_FALSE(vista3D_->formulario()->arbol()->isVisible());
    }
    // The results panel shown and hidden while the window is closed: it
    // comes back to the work area's new size.
    ventana->mostrarPanelResultados(2);
    QCoreApplication::processEvents();
    ventana->mostrarPanelResultados(0);
    QCoreApplication::processEvents();
    // Every command again, each window whole.
    for (const Orden& o : ordenes) {
      SCOPED_TRACE(o.nombre);
      o.ejecutar();
      entera(o.marco(), o.nombre);
      if (o.boton) {
        EXPECT_TRUE(abajo(o.boton));
      }
    }
    sinAvisos();
  }
  // The chart closed brings back the schedule editor it came from.
  mostrarGrafico();
  QTest::mouseClick(horarios_->grafico3D()->btnCerrar, Qt::LeftButton);
  QCoreApplication::processEvents();
  entera(horarios_->ventana()->subventana(), "Horarios");
}

}  // namespace
