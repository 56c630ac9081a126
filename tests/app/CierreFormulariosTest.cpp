// Every result form of both editions closed with its window's × and then
// every command that touches results: the form is hidden, never deleted
// behind its owner, and shows again when its results are asked for.
#include <QAction>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeView>

#include <cstdlib>
#include <functional>
#include <string>

#include "project/FicheroProyecto.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/TforResVentana.h"
#include "results/forms/TforVentanaComparar.h"
#include "results/forms/TforVentanaCompararEspacios.h"
#include "results/forms/TforVentanaVisualizarFotos.h"
#include "results/forms/VentanasResultados.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/app/VentanaProgramas.h"

namespace {

// The window's × of a form: its child window of the work area, or the form
// itself when it stands alone.
void cerrarConAspa(QWidget* formulario) {
  ASSERT_NE(formulario, nullptr);
  QWidget* ventana = formulario;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget())) ventana = sub;
  ventana->close();
  // What the event loop does after the click: deletes what asked for it.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shown, with its child window when it has one.
bool aLaVista(QWidget* formulario) {
  if (!formulario || formulario->isHidden()) return false;
  auto* sub = qobject_cast<QMdiSubWindow*>(formulario->parentWidget());
  return !sub || !sub->isHidden();
}

struct Orden {
  const char* nombre;
  std::function<void(TforVentanaPrincipal&)> ejecutar;
};

class CierreFormularios : public pruebas::VentanaProgramas {
 protected:
  void calcular(const std::string& ejemplo) {
    ventana->cargarProyecto(rutaEjemplo(ejemplo));
    Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
    avisos.olvidar();
    ventana->btnCalcularClick();
    sinAvisos();
  }
  void elegir(QTreeView* arbol, QStandardItem* nodo) {
    ASSERT_NE(nodo, nullptr);
    arbol->setCurrentIndex(nodo->index());
  }
  // Quits the program answering "No" to saving (the project was changed),
  // as the window's × of the main window does.
  void salirSinGuardar() {
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
    avisos.responder(plataforma::Respuesta::No);
    ventana->close();
    EXPECT_TRUE(ventana->isHidden());
    borrarVentana();
  }
};

TEST_F(CierreFormularios, DemandEditionComplianceFormClosedThenEveryCommand) {
  preparar(Version::kVatro);
  calcular("vivienda");
  ASSERT_TRUE(ventana->resultadosVatro());
  const auto formulario = [this] {
    return ventana->vistaResultadosVatro() ? static_cast<QWidget*>(ventana->vistaResultadosVatro()->dameFormulario())
                                           : nullptr;
  };
  const Orden ordenes[] = {
      {"Resultados", [](TforVentanaPrincipal& v) { v.btnResultadosClick(); }},
      {"nodo del edificio",
       [this](TforVentanaPrincipal& v) {
         elegir(v.tvResultadosVatro, v.arbolResultadosVatro->item(0)->child(0));
         elegir(v.tvResultadosVatro, v.arbolResultadosVatro->item(0));
       }},
      {"PDF", [](TforVentanaPrincipal& v) { v.btnPDFClick(); }},
      {"Calcular", [](TforVentanaPrincipal& v) { v.btnCalcularClick(); }},
      {"Abrir", [this](TforVentanaPrincipal& v) { v.cargarProyecto(rutaEjemplo("vivienda")); }},
  };
  for (const Orden& o : ordenes) {
    SCOPED_TRACE(o.nombre);
    ventana->btnResultadosClick();
    ASSERT_TRUE(aLaVista(formulario()));
    cerrarConAspa(formulario());
    EXPECT_FALSE(aLaVista(formulario()));
    o.ejecutar(*ventana);
    sinAvisos();
    // The results are still there to be shown again.
    ventana->btnResultadosClick();
    EXPECT_TRUE(aLaVista(formulario()));
  }
  cerrarConAspa(formulario());
  ventana->btnNuevoClick();
  EXPECT_EQ(ventana->vistaResultadosVatro(), nullptr);
  calcular("vivienda");
  cerrarConAspa(formulario());
  salirSinGuardar();
}

TEST_F(CierreFormularios, PeakLoadEditionEveryFormClosedThenEveryCommand) {
  preparar(Version::kPelmar);
  calcular("oficina");
  ASSERT_NE(ventana->resultados(), nullptr);
  VentanasResultados& f = *ventana->formulariosResultados();
  QStandardItemModel* m = ventana->arbolResultados;
  QTreeView* t = ventana->tvResultados;
  ASSERT_GE(m->rowCount(), 1);
  const auto edificio = [m] { return m->item(0); };
  const auto planta = [m] { return m->item(0)->child(0); };
  const auto espacio = [m] { return m->item(0)->child(0)->child(0); };

  struct Formulario {
    const char* nombre;
    QWidget* formulario;
    std::function<void()> mostrar;
  };
  const Formulario formularios[] = {
      {"edificio", f.forResEdificio, [&] { elegir(t, edificio()); }},
      {"espacio", f.forResEspacio, [&] { elegir(t, espacio()); }},
      {"comparar", f.forVentanaComparar, [this] { ventana->Comparar1Click(); }},
      {"comparar espacios", f.forVentanaCompararEspacios, [this] { ventana->CompararEspacios1Click(); }},
      {"imágenes", f.forVentanaVisualizarFotos, [this] { ventana->VisualizarImgenes1Click(); }},
  };
  const Orden ordenes[] = {
      {"nodos",
       [&](TforVentanaPrincipal&) {
         elegir(t, edificio());
         elegir(t, planta());
         elegir(t, espacio());
         elegir(t, edificio());
       }},
      {"Resultados", [](TforVentanaPrincipal& v) { v.btnResultadosClick(); }},
      {"Comparar", [](TforVentanaPrincipal& v) {
         v.Comparar1Click();
         v.CompararEspacios1Click();
       }},
      {"Calcular", [](TforVentanaPrincipal& v) { v.btnCalcularClick(); }},
  };
  for (const Formulario& forma : formularios) {
    SCOPED_TRACE(forma.nombre);
    forma.mostrar();
    ASSERT_TRUE(aLaVista(forma.formulario));
    cerrarConAspa(forma.formulario);
    EXPECT_FALSE(aLaVista(forma.formulario));
    for (const Orden& o : ordenes) {
      SCOPED_TRACE(o.nombre);
      o.ejecutar(*ventana);
      sinAvisos();
    }
    // Asked for again, the form shows.
    forma.mostrar();
    EXPECT_TRUE(aLaVista(forma.formulario));
  }
  cerrarConAspa(f.forResEdificio);
  ventana->btnNuevoClick();
  calcular("oficina");
  cerrarConAspa(f.forResEspacio);
  salirSinGuardar();
}

// The work area shows the form of the node chosen and no other node's: a
// floor shows none over the backdrop, the building its own; a space's peak
// grids show every cell without scroll bars.
TEST_F(CierreFormularios, PeakLoadEditionShowsTheChosenNodesFormOnly) {
  preparar(Version::kPelmar);
  calcular("oficina");
  ASSERT_NE(ventana->resultados(), nullptr);
  VentanasResultados& f = *ventana->formulariosResultados();
  QStandardItemModel* m = ventana->arbolResultados;
  QTreeView* t = ventana->tvResultados;
  struct Caso {
    const char* nodo;
    std::function<QStandardItem*()> elegido;
    bool edificio, espacio;
  };
  const Caso casos[] = {
      {"espacio", [m] { return m->item(0)->child(0)->child(0); }, false, true},
      {"planta", [m] { return m->item(0)->child(0); }, false, false},
      {"espacio otra vez", [m] { return m->item(0)->child(0)->child(1); }, false, true},
      {"edificio", [m] { return m->item(0); }, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nodo);
    elegir(t, c.elegido());
    EXPECT_EQ(aLaVista(f.forResEdificio), c.edificio);
    EXPECT_EQ(aLaVista(f.forResEspacio), c.espacio);
    EXPECT_FALSE(aLaVista(f.forResVentana));
  }
  elegir(t, m->item(0)->child(0)->child(0));
  for (QTableWidget* g : f.forResEspacio->findChildren<QTableWidget*>(QRegularExpression("^sg(D)?(Cal|Ref)Max"))) {
    SCOPED_TRACE(g->objectName().toStdString());
    int ancho = 2 * g->frameWidth(), alto = 2 * g->frameWidth();
    for (int c = 0; c < g->columnCount(); ++c) {
      ancho += g->columnWidth(c);
      for (int r = 0; r < g->rowCount(); ++r)
        if (QTableWidgetItem* it = g->item(r, c)) {
          EXPECT_GE(g->columnWidth(c), g->fontMetrics().horizontalAdvance(it->text())) << it->text().toStdString();
        }
    }
    for (int r = 0; r < g->rowCount(); ++r) alto += g->rowHeight(r);
    EXPECT_EQ(g->size(), QSize(ancho, alto));
  }
  salirSinGuardar();
}

// VATRO_FOTOS=<folder>: pictures of the main window with each edition's
// results, to look at (the pictures of docs/ are these).
class FotosVentanas : public CierreFormularios {
 protected:
  void SetUp() override {
    CierreFormularios::SetUp();
    carpeta_ = std::getenv("VATRO_FOTOS");
    if (!carpeta_) GTEST_SKIP() << "VATRO_FOTOS names no folder";
  }
  void abrir(unsigned char edicion, const std::string& ejemplo) {
    preparar(edicion);
    ventana->resize(1280, 860);
    ventana->show();
    calcular(ejemplo);
  }
  void foto(const char* nombre) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(ventana->grab().save(QString(carpeta_) + "/" + nombre));
  }

 private:
  const char* carpeta_ = nullptr;
};

TEST_F(FotosVentanas, Cumplimiento) {
  abrir(Version::kVatro, "vivienda");
  ventana->btnResultadosClick();
  foto("ventana-principal-cumplimiento.png");
  ventana->vistaResultadosVatro()->dameFormulario()->pcEdificio->setCurrentIndex(1);
  foto("cumplimiento-espacios.png");
  salirSinGuardar();
}

TEST_F(FotosVentanas, CargasPunta) {
  abrir(Version::kPelmar, "oficina");
  QStandardItemModel* m = ventana->arbolResultados;
  elegir(ventana->tvResultados, m->item(0));
  foto("cargas-edificio.png");
  ventana->formulariosResultados()->forResEdificio->pcEdificio->setCurrentIndex(1);
  foto("cargas-edificio-espacios.png");
  ventana->formulariosResultados()->forResEdificio->pcEdificio->setCurrentIndex(0);
  elegir(ventana->tvResultados, m->item(0)->child(0)->child(0));
  foto("cargas-espacio.png");
  // The hourly loads of the design day: every page that holds the chart
  // brought to the front.
  auto* horario = ventana->formulariosResultados()->forResEspacio->cal.grafico;
  for (QWidget* w = horario; w->parentWidget(); w = w->parentWidget())
    if (auto* pestanas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); pestanas && pestanas->indexOf(w) >= 0)
      pestanas->setCurrentWidget(w);
  foto("cargas-horarias.png");
  // The peak loads of the space and their breakdown.
  auto* espacio = ventana->formulariosResultados()->forResEspacio;
  for (QTabWidget* t : espacio->tsPuntaVar->findChildren<QTabWidget*>()) t->setCurrentIndex(2);
  foto("cargas-maximas.png");
  salirSinGuardar();
}

}  // namespace
