// The main window's results in a temporary installation: the dwelling's
// project and reference summaries with their codes over the engine input,
// the results tree, the compliance report with its code file, and the
// report copy.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLWidget>
#include <QStandardItemModel>
#include <QTreeView>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "app/VentanaBlanca.h"
#include "platform/qt/AvisosQt.h"
#include "tests/support/AbridorFalso.h"
#include "app/VentanaCopiar.h"
#include "project/Proyecto.h"
#include "results/forms/ModeloArbol.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/Resultados.h"
#include "results/codes/inspector.h"
#include "results/compliance/CaleRefri.h"
#include "results/compliance/ResultadosVatro.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/app/InstalacionVentana.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;
using plataforma::ProcesosGrabados;

std::string fuente(const std::string& relativa) { return (fs::path(VATRO_SOURCE_DIR) / relativa).string(); }

class ResultadosVentana : public pruebas::InstalacionVentana {
 protected:
  void SetUp() override {
    InstalacionVentana::SetUp();
    ponerClave("DOC", "Documentos\\");
    for (const char* c : {"Resultados", "Datos", "Temporal", "Documentos", "Disco"})
      fs::create_directories(tmp.ruta() / c);
    for (const char* f : {"Codigos.ini", "VLogo.jpg", "logo.jpg", "Tablas(Chile).dat", "defectos.inp"})
      fs::copy_file(fuente(std::string("data/Libreria/") + f), tmp.ruta() / "Libreria" / f);
    fs::copy_file(fuente("examples/vivienda/NewBDL.inp"), tmp.ruta() / "Datos" / "NewBDL.inp");
    fs::copy_file(fuente("tests/results/data/vivienda.res"), tmp.ruta() / "Resultados" / "viviendaO.res");
    fs::copy_file(fuente("tests/results/data/viviendaR.res"), tmp.ruta() / "Resultados" / "viviendaR.res");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Resultados::registrar();
    ResultadosVatro::registrar();
    for (const auto rol : {inspectorResultados::Rol::Objeto, inspectorResultados::Rol::Referencia}) {
      inspectorResultados i;
      i.calcularCodigo({"viviendaO", "viviendaR"}, rol, tmp.fichero("Datos/NewBDL.inp"), true);
      ASSERT_TRUE(i.escribirCodigo()) << i.nombre;
    }
    tmp.escribir("Temporal/vivienda.log", "CUMPLE");
  }
  void TearDown() override {
    CaleRefri::destruirInstancia();
    InstalacionVentana::TearDown();
  }

  // The window with the dwelling's names and its results calculated.
  TforVentanaPrincipal& abrir(unsigned char idioma = 0) {
    TforVentanaPrincipal& v = crear(0, idioma);
    Proyecto::actual().nombrar("vivienda");
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, true);
    return v;
  }
  bool habilitado(const char* b) { return ventana->accion(b)->isEnabled(); }

  // Changes one byte of a results file, keeping its length.
  void cambiarByte(const std::string& fichero) {
    std::string bytes = tmp.leer(fichero);
    const std::size_t p = bytes.find('3');
    ASSERT_NE(p, std::string::npos);
    bytes[p] = '4';
    tmp.escribir(fichero, bytes);
  }
  std::vector<std::string> abiertos() const {
    std::vector<std::string> r;
    for (const auto& p : procesos.pedidos())
      if (p.tipo == ProcesosGrabados::Pedido::Tipo::Abrir) r.push_back(p.programa);
    return r;
  }
};

TEST_F(ResultadosVentana, ResultadosValidosMuestranArbolYVeredicto) {
  TforVentanaPrincipal& v = abrir();
  ASSERT_TRUE(v.cargarResultados(true));
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_EQ(avisos.cuantos(), 0u);
  for (const char* b : {"btnResultados", "btnPDF"}) EXPECT_TRUE(habilitado(b)) << b;
  // No report yet: nothing to copy.
  EXPECT_FALSE(habilitado("btnGrabarDiscos"));

  v.btnResultadosClick();
  EXPECT_TRUE(v.Panel1->isVisibleTo(&v));
  EXPECT_TRUE(v.tvResultadosVatro->isVisibleTo(&v));
  QStandardItemModel* m = v.arbolResultadosVatro;
  ASSERT_EQ(m->rowCount(), 1);
  QStandardItem* edificio = m->item(0);
  EXPECT_EQ(arbol::dameIcono(edificio), 6);
  ASSERT_GE(edificio->rowCount(), 1);
  QStandardItem* planta = edificio->child(0);
  EXPECT_EQ(arbol::dameIcono(planta), 0);
  ASSERT_GE(planta->rowCount(), 1);
  EXPECT_EQ(arbol::dameIcono(planta->child(0)), 1);
  ASSERT_NE(v.vistaResultadosVatro()->dameFormulario(), nullptr);
  EXPECT_TRUE(v.vistaResultadosVatro()->dameFormulario()->isVisibleTo(&v));
}

TEST_F(ResultadosVentana, LasVistasOpenGLReposanBajoLosResultadosYVuelvenAlDejarlos) {
  // An OpenGL view draws itself at every resize of the work area, which the
  // results panel makes: under the results it rests hidden; a plain window
  // stays as it is.
  TforVentanaPrincipal& v = abrir();
  v.show();
  QMdiSubWindow* gl = v.areaMdi->addSubWindow(new QOpenGLWidget);
  QMdiSubWindow* plana = v.areaMdi->addSubWindow(new QLabel("plano"));
  for (QMdiSubWindow* w : {plana, gl}) w->showMaximized();
  const auto orden = [&] {
    std::vector<QMdiSubWindow*> r;
    for (QMdiSubWindow* w : v.areaMdi->subWindowList(QMdiArea::StackingOrder))
      if (w == gl || w == plana || w == v.forVentanaBlanca) r.push_back(w);
    return r;
  };
  ASSERT_TRUE(v.cargarResultados(true));
  v.btnResultadosClick();
  QApplication::processEvents();
  EXPECT_TRUE(gl->isHidden());
  EXPECT_FALSE(plana->isHidden());
  // Calculated again: it still rests.
  v.btnResultadosClick();
  QApplication::processEvents();
  EXPECT_TRUE(gl->isHidden());

  // Left for another command, it comes back in its place.
  v.mostrarPanelResultados(0);
  QApplication::processEvents();
  EXPECT_FALSE(gl->isHidden());
  EXPECT_EQ(orden(), (std::vector<QMdiSubWindow*>{v.forVentanaBlanca, plana, gl}));
  // Over the window it lay on, under one shown over that since.
  v.btnResultadosClick();
  QApplication::processEvents();
  ASSERT_TRUE(gl->isHidden());
  QMdiSubWindow* otra = v.areaMdi->addSubWindow(new QLabel("descripción"));
  otra->show();
  v.mostrarPanelResultados(0);
  QApplication::processEvents();
  {
    const auto todas = v.areaMdi->subWindowList(QMdiArea::StackingOrder);
    EXPECT_LT(todas.indexOf(plana), todas.indexOf(gl));
    EXPECT_LT(todas.indexOf(gl), todas.indexOf(otra));
  }
  delete otra;
  // One that its own command showed while it rested stays where that put it.
  v.btnResultadosClick();
  QApplication::processEvents();
  ASSERT_TRUE(gl->isHidden());
  gl->show();
  gl->raise();
  plana->raise();
  v.mostrarPanelResultados(0);
  QApplication::processEvents();
  EXPECT_EQ(orden(), (std::vector<QMdiSubWindow*>{v.forVentanaBlanca, gl, plana}));
  delete gl;
  delete plana;
}

TEST_F(ResultadosVentana, IconosDeCarpetaAlPlegarYDesplegar) {
  TforVentanaPrincipal& v = abrir();
  QStandardItem abierta("a"), cerrada("c"), otra("o");
  Util::ponIconoNodo(&abierta, 7);
  Util::ponIconoNodo(&cerrada, 8);
  Util::ponIconoNodo(&otra, 1);
  v.tvResultadosVatroCollapsed(&abierta);
  v.tvResultadosVatroCollapsed(&otra);
  EXPECT_EQ(arbol::dameIcono(&abierta), 8);
  EXPECT_EQ(arbol::dameIcono(&otra), 1);
  v.tvResultadosVatroExpanded(&cerrada);
  v.tvResultadosVatroExpanded(&otra);
  EXPECT_EQ(arbol::dameIcono(&cerrada), 7);
  EXPECT_EQ(arbol::dameIcono(&otra), 1);
}

// Results that do not match their codes, found after an open as after a
// calculation: let go with a word naming the files, no verdict, no report.
TEST_F(ResultadosVentana, ResultadosQueNoCoincidenSeNombranSinVeredictoNiInforme) {
  const std::vector<std::string> ficheros{"viviendaO.res", "viviendaO.cl", "viviendaR.res", "viviendaR.cl"};
  std::map<std::string, std::string> sanos;
  for (const std::string& f : ficheros) sanos[f] = tmp.leer("Resultados/" + f);
  // Another project's pair, with its own engine input.
  fs::create_directories(tmp.ruta() / "Otro");
  fs::copy_file(fuente("examples/oficina/NewBDL.inp"), tmp.ruta() / "Otro" / "NewBDL.inp");
  fs::copy_file(fuente("tests/results/data/oficina.res"), tmp.ruta() / "Resultados" / "oficinaO.res");
  tmp.escribir("Resultados/oficinaR.res", sanos["viviendaR.res"]);
  cambiarByte("Resultados/oficinaR.res");
  for (const auto rol : {inspectorResultados::Rol::Objeto, inspectorResultados::Rol::Referencia}) {
    inspectorResultados i;
    i.calcularCodigo({"oficinaO", "oficinaR"}, rol, tmp.fichero("Otro/NewBDL.inp"), true);
    ASSERT_TRUE(i.escribirCodigo());
  }
  const auto intercambiar = [&] {
    for (const char* e : {".res", ".cl"}) {
      tmp.escribir(std::string("Resultados/viviendaO") + e, sanos[std::string("viviendaR") + e]);
      tmp.escribir(std::string("Resultados/viviendaR") + e, sanos[std::string("viviendaO") + e]);
    }
  };
  const auto ajeno = [&] {
    for (const char* e : {".res", ".cl"})
      tmp.escribir(std::string("Resultados/viviendaR") + e, tmp.leer(std::string("Resultados/oficinaR") + e));
  };
  const std::string ambos = "viviendaO.res y viviendaR.res no coinciden con sus códigos";
  const struct {
    const char* caso;
    std::function<void()> danar;
    std::string dicho;
  } casos[] = {
      {"un byte cambiado", [&] { cambiarByte("Resultados/viviendaR.res"); }, "viviendaR.res no coincide con su código"},
      {"objeto y referencia intercambiados", intercambiar, ambos},
      {"la referencia de otro proyecto", ajeno, ambos},
  };
  TforVentanaPrincipal& v = abrir();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const std::string& f : ficheros) tmp.escribir("Resultados/" + f, sanos[f]);
    c.danar();
    avisos.olvidar();
    EXPECT_TRUE(v.cargarResultados(false));
    EXPECT_FALSE(v.resultadosCargados);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto,
              "Los resultados no corresponden al proyecto: " + c.dicho + ". Debe volver a calcular el proyecto.");
    for (const char* b : {"btnResultados", "btnPDF", "btnGrabarDiscos"}) EXPECT_FALSE(habilitado(b)) << b;
    EXPECT_EQ(v.resultadosVatro(), nullptr);
    EXPECT_EQ(v.vistaResultadosVatro(), nullptr);
    v.btnPDFClick();
    EXPECT_FALSE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.pdf"));
  }
  for (const std::string& f : ficheros) tmp.escribir("Resultados/" + f, sanos[f]);
  avisos.olvidar();
  EXPECT_TRUE(v.cargarResultados(false));
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(ResultadosVentana, ByteCambiadoSeAceptaEnChile) {
  cambiarByte("Resultados/viviendaR.res");
  TforVentanaPrincipal& v = abrir(Idioma::kChileno);
  EXPECT_TRUE(v.cargarResultados(true));
  EXPECT_TRUE(v.resultadosCargados);
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_TRUE(habilitado("btnPDF"));
  EXPECT_FALSE(habilitado("btnGrabarDiscos"));  // never in Chile
}

TEST_F(ResultadosVentana, FicheroQueFaltaSeNombraTrasCalcular) {
  fs::remove(tmp.ruta() / "Resultados" / "viviendaO.res");
  TforVentanaPrincipal& v = abrir();
  EXPECT_FALSE(v.cargarResultados(false));
  EXPECT_EQ(avisos.cuantos(), 0u);
  EXPECT_FALSE(v.cargarResultados(true));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("viviendaO.res"), std::string::npos);
  EXPECT_FALSE(v.resultadosCargados);
}

// After a change the results and report commands refuse with message 58.
TEST_F(ResultadosVentana, CambioTrasCalcularPideVolverACalcular) {
  TforVentanaPrincipal& v = abrir();
  ASSERT_TRUE(v.cargarResultados());
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, false);
  v.btnResultadosClick();
  v.btnPDFClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  for (const auto& visto : avisos.vistos())
    EXPECT_EQ(visto.texto, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n");
  EXPECT_FALSE(habilitado("btnResultados"));
  EXPECT_FALSE(habilitado("btnPDF"));
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.pdf"));
}

// The report states the verdict the results give, is opened through the
// process seam and gets its code file; the copy window copies both while
// they match and refuses an edited report.
TEST_F(ResultadosVentana, InformeConCodigoYCopia) {
  TforVentanaPrincipal& v = abrir();
  ASSERT_TRUE(v.cargarResultados());
  ventana->activarGrabarDiscos(false);
  v.btnPDFClick();
  const fs::path pdf = tmp.ruta() / "Documentos" / "vivienda.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(abiertos(), std::vector<std::string>{pdf.string()});
  EXPECT_TRUE(habilitado("btnGrabarDiscos"));
  std::vector<std::string> lineas;
  const bool cumple = v.resultadosVatro()->cumple(lineas) && !v.vistaResultadosVatro()->incumpleRequisitos();
  const std::string texto = pruebas::textoPDF(pdf.string());
  EXPECT_NE(texto.find(cumple ? "CUMPLE" : "NO CUMPLE"), std::string::npos);
  if (cumple) {
    EXPECT_EQ(texto.find("NO CUMPLE"), std::string::npos);
  }
  inspectorPDF codigo;
  codigo.calcularCodigo(pdf.string());
  ASSERT_EQ(tmp.leer("Documentos/vivienda.CLC"), codigo.codigo);

  {
    TforVentanaCopiar copia(&v, "vivienda");
    EXPECT_EQ(copia.dameRuta(), Directorios::dameInstancia()->dameRutaDocumentos());
    dialogos.responder(tmp.fichero("Disco"));
    copia.DirectoryListBox1Change();
    EXPECT_TRUE(copia.btnEmpezarClick());
    EXPECT_EQ(tmp.leer("Disco/vivienda.pdf"), tmp.leer("Documentos/vivienda.pdf"));
    EXPECT_EQ(tmp.leer("Disco/vivienda.CLC"), codigo.codigo);
    EXPECT_EQ(avisos.cuantos(), 0u);
  }
  // An edited report keeps the code it was written with: refused.
  std::string bytes = tmp.leer("Documentos/vivienda.pdf");
  bytes += "\n% cambiado\n";
  tmp.escribir("Documentos/vivienda.pdf", bytes);
  fs::remove_all(tmp.ruta() / "Disco");
  fs::create_directory(tmp.ruta() / "Disco");
  {
    TforVentanaCopiar copia(&v, "vivienda");
    copia.ponRuta(tmp.fichero("Disco"));
    EXPECT_FALSE(copia.btnEmpezarClick());
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, TforVentanaCopiar::kInformeCambiado);
    EXPECT_TRUE(fs::is_empty(tmp.ruta() / "Disco"));
  }
  // No document viewer (xdg-open ends with 3, as on a machine without a
  // desktop): the user is told where the report was written.
  avisos.olvidar();
  {
    plataforma::ProcesosQt qt;
    plataforma::Procesos* anteriores = plataforma::instalarProcesos(&qt);
    pruebas::AbridorFalso sinVisor(3);
    v.btnPDFClick();
    plataforma::instalarProcesos(anteriores);
    EXPECT_EQ(sinVisor.abiertos(), pdf.string() + "\n");
  }
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "No hay un visor de documentos que abra el informe. El informe se ha guardado en:\n" + pdf.string());
  EXPECT_TRUE(habilitado("btnGrabarDiscos"));
}

TEST_F(ResultadosVentana, CopiaSinInformeSinRutaOConDestinoImposible) {
  TforVentanaPrincipal& v = abrir();
  {
    TforVentanaCopiar copia(&v, "vivienda");
    copia.ponRuta("");
    EXPECT_FALSE(copia.btnEmpezarClick());
    EXPECT_EQ(avisos.ultimo().texto, TforVentanaCopiar::kSinRuta);
    copia.ponRuta(tmp.fichero("Disco"));
    EXPECT_FALSE(copia.btnEmpezarClick());
    EXPECT_EQ(avisos.ultimo().texto, TforVentanaCopiar::kSinInforme);
  }
  ASSERT_TRUE(v.cargarResultados());
  v.generarInformeCumplimiento();
  ASSERT_TRUE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.CLC"));
  avisos.olvidar();
  TforVentanaCopiar copia(&v, "vivienda");
  copia.ponRuta(tmp.fichero("NoExiste/Tampoco"));
  EXPECT_FALSE(copia.btnEmpezarClick());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, std::string(TforVentanaCopiar::kNoCopiado) + "vivienda.pdf");
}

// A documents folder that cannot be written: no report, nothing opened,
// "GD" stays disabled.
TEST_F(ResultadosVentana, CarpetaDeDocumentosNoEscribibleDejaGDDeshabilitado) {
  fs::remove_all(tmp.ruta() / "Documentos");
  tmp.escribir("Documentos", "no es una carpeta");
  TforVentanaPrincipal& v = abrir();
  ASSERT_TRUE(v.cargarResultados());
  v.btnPDFClick();
  EXPECT_TRUE(abiertos().empty());
  EXPECT_FALSE(habilitado("btnGrabarDiscos"));
  EXPECT_GE(avisos.cuantos(), 1u);
}

}  // namespace
