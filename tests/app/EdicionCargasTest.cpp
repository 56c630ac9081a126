// The peak-load edition as its user meets it, with the program's own 3D
// view over an installation of the built programs and data: the office
// opened and calculated, the building's results in the work area as its
// other windows show, a group of spaces made from the results, which keeps
// them as the project's (both reports are written after it, laid out
// whole), and the floor's hourly view, which draws the floor and plays its
// day.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkTextActor.h>

#include "core/Directorios.h"
#include "editors/dialogos/DialogosElementos.h"
#include "editors/dialogos/VentanaVideo.h"
#include "editors/escena3d/EspacioTrabajo.h"
#include "editors/vista3d/Vista3D.h"
#include "results/Resultados.h"
#include "results/forms/TforResEdificio.h"
#include "results/forms/VentanasResultados.h"
#include "results/forms/groups/NodosAgrupaciones.h"
#include "results/forms/groups/TforVentanaUnionResEspacio.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/editors/Vista3DPrueba.h"
#include "tests/report/PaginasPDF.h"

namespace {

namespace fs = std::filesystem;

class EdicionCargas : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    Proyecto::instalarEspacioTrabajo(&plano);
    propias = [this](VentanasEditores& v) { v.vista3D = &vista3D; };
  }
  void TearDown() override {
    borrarVentana();
    Proyecto::instalarEspacioTrabajo(nullptr);
    VentanaProgramas::TearDown();
  }
  // The node of that text among the children of `padre` (the top level
  // without one).
  QStandardItem* nodo(const QString& texto, QStandardItem* padre = nullptr) {
    QStandardItemModel& m = *ventana->arbolResultados;
    const int n = padre ? padre->rowCount() : m.rowCount();
    for (int i = 0; i < n; ++i) {
      QStandardItem* h = padre ? padre->child(i) : m.item(i);
      if (h->text() == texto) return h;
    }
    ADD_FAILURE() << "no node " << texto.toStdString();
    return nullptr;
  }
  void elegir(QStandardItem* n) {
    ventana->tvResultados->setCurrentIndex(n->index());
    ventana->tvResultadosChange(n);
  }
  // The space of the group dialog's tree under its floor, added.
  static void anadir(TforVentanaUnionResEspacio& d, const QString& planta, const QString& espacio) {
    for (int i = 0; i < d.Arbol->topLevelItemCount(); ++i) {
      QTreeWidgetItem* p = d.Arbol->topLevelItem(i);
      for (int j = 0; p->text(0) == planta && j < p->childCount(); ++j)
        if (p->child(j)->text(0) == espacio) d.Arbol->setCurrentItem(p->child(j));
    }
    d.Button1Click();
  }

  EspacioTrabajo plano;
  EdicionConDialogos edicion;
  Vista3D vista3D{&plano, &edicion};
};

TEST_F(EdicionCargas, UnGrupoConservaLosResultadosYAmbosInformesSeEscriben) {
  REQUIERE_PANTALLA();
  if (pruebas::salidaDe("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils missing";
  preparar(Version::kPelmar);
  TforVentanaPrincipal& v = *ventana;
  v.resize(1280, 900);
  v.show();
  v.cargarProyecto(rutaEjemplo("oficina"));
  sinAvisos();
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));
  ASSERT_NE(v.resultados(), nullptr);

  // The building's results fill the work area, as its other windows do.
  QStandardItem* edificio = nodo(Resultados::kNodoEdificio);
  ASSERT_NE(edificio, nullptr);
  elegir(edificio);
  QApplication::processEvents();
  TforResEdificio* formulario = v.formulariosResultados()->forResEdificio;
  auto* marco = qobject_cast<QMdiSubWindow*>(formulario->parentWidget());
  ASSERT_NE(marco, nullptr);
  EXPECT_TRUE(marco->isVisible());
  EXPECT_TRUE(marco->isMaximized());

  // A group of the two south rooms, made in its dialog.
  alMostrar = [this](QDialog& d) {
    if (auto* g = dynamic_cast<TforVentanaUnionResEspacio*>(&d)) {
      g->edtNombre->setText("Fachada sur");
      anadir(*g, "P01", "P01_E01");
      anadir(*g, "P01", "P01_E02");
      g->Button3Click();
    }
  };
  elegir(nodo(Resultados::kNodoAgrupaciones));
  v.btnCrearAgrupacionClick();
  sinAvisos();
  ASSERT_EQ(nodo(Resultados::kNodoAgrupaciones)->rowCount(), 1);
  // The project is to be saved; its results are still its own.
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Calculado));

  // Both reports, the group in each, while the building's results fill
  // the work area: the report's pictures of its charts keep the page's
  // size (at the window's they ran off the page, cut).
  elegir(edificio);
  QApplication::processEvents();
  ASSERT_TRUE(formulario->chartGraficoCal->isVisible());
  EXPECT_GT(formulario->chartGraficoCal->width(), 700);
  Defectos::dameInstancia()->cbResEsp = true;
  const std::string demanda = tmp.fichero("Documentos/demanda.pdf"), punta = tmp.fichero("Documentos/punta.pdf");
  fs::create_directories(tmp.ruta() / "Documentos");
  dialogos.responder(demanda);
  dialogos.responder(punta);
  v.btnPDFClick();
  sinAvisos();
  ASSERT_TRUE(fs::exists(demanda));
  ASSERT_TRUE(fs::exists(punta));
  for (const std::string& pdf : {demanda, punta}) {
    SCOPED_TRACE(pdf);
    const std::string texto = pruebas::textoPDF(pdf);
    EXPECT_NE(texto.find("Resultados Para las Uniones de Espacios"), std::string::npos);
    EXPECT_NE(texto.find("Fachada sur"), std::string::npos);
  }
  // The schedules begin under their heading, which never has a page of
  // its own (the office's first schedule in the list is not used).
  bool horarios = false;
  for (const pruebas::PaginaPDF& p : pruebas::paginasPDF(demanda, tmp.ruta() / "paginas")) {
    const auto hay = [&p](const char* palabra) {
      return std::any_of(p.palabras.begin(), p.palabras.end(), [&](const auto& w) { return w.texto == palabra; });
    };
    if (!hay("Horarios")) continue;
    horarios = true;
    EXPECT_TRUE(hay("Esquemas"));
  }
  EXPECT_TRUE(horarios);
  for (const char* grafico : {"CalEdi.jpg", "RefrigEdi.jpg"}) {
    const QImage imagen(QString::fromStdString(Directorios::dameInstancia()->dameRutaTemporal(grafico)));
    EXPECT_EQ(imagen.size(), QSize(545, 260)) << grafico;
  }

  // The floor's hourly view: the floor and its four rooms, seen from above;
  // the day's hours colour the rooms, and it plays.
  bool visto = false;
  alMostrar = [&](QDialog& d) {
    auto* f = dynamic_cast<TforVentanaVideo*>(&d);
    if (!f) return;
    visto = true;
    const QModelIndex planta = f->modelo().index(0, 0, f->modelo().index(0, 0));
    ASSERT_EQ(f->modelo().itemFromIndex(planta)->text().toStdString(), "P01");
    f->ArbolClick(planta);
    ASSERT_EQ(f->actoresEspacios().size(), 4u);
    EXPECT_TRUE(f->SpeedButton1->isEnabled());
    std::set<std::vector<double>> colores;
    for (int hora : {3, 15}) {
      f->irAHora(hora);
      for (const auto& a : f->actoresEspacios()) {
        double c[3];
        a->GetProperty()->GetColor(c);
        colores.insert({c[0], c[1], c[2]});
      }
    }
    EXPECT_GT(colores.size(), 1u);
    EXPECT_NE(std::string(f->textoHora()->GetInput()).find("Hora 15:00"), std::string::npos);
    // VATRO_FOTOS=<folder> (under an X server): the view at that hour, to
    // look at (docs/cargas-planta-horaria.png): the rooms' total heating
    // load at 11:00.
    if (const char* carpeta = std::getenv("VATRO_FOTOS")) {
      f->resize(900, 600);
      f->show();
      QApplication::processEvents();
      f->Arbol->expandAll();
      f->Arbol->setCurrentIndex(planta);
      f->RG->button(5)->click();  // "Total Inv."
      f->irAHora(11);
      QApplication::processEvents();
      EXPECT_TRUE(f->grab().save(QString(carpeta) + "/cargas-planta-horaria.png"));
    }
    f->irAHora(0);
    f->SpeedButton1Click();
    EXPECT_TRUE(f->reproduciendo());
    f->SpeedButton1Click();
    EXPECT_FALSE(f->reproduciendo());
    f->reject();
  };
  elegir(nodo("P01", edificio));
  v.VerPlanta1Click();
  EXPECT_TRUE(visto);
  v.hide();
}

}  // namespace
