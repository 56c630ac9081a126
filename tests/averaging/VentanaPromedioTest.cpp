// Quenta's window offscreen: rows added, browsed and removed, the
// calculation into the four edits, and the report it writes.
#include "averaging/forms/TForm1.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <array>
#include <functional>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Avisos.h"
#include "platform/Dialogos.h"
#include "platform/Procesos.h"
#include "tests/averaging/AplicacionQuenta.h"
#include "tests/averaging/InstalacionPromedio.h"

namespace fs = std::filesystem;

namespace {

class Ventana : public pruebas::InstalacionPromedio {
 protected:
  void SetUp() override {
    pruebas::aplicacionQuenta();
    InstalacionPromedio::SetUp();
  }
  // The row's button of that column, pressed.
  static void pulsar(TForm1& v, int fila, int columna) {
    auto* b = qobject_cast<QPushButton*>(v.GridConPre->cellWidget(fila, columna));
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
  }
  static void fila(TForm1& v, int f, const std::string& ruta, const char* multiplicador) {
    while (v.GridConPre->rowCount() <= f) QTest::mouseClick(v.anadir, Qt::LeftButton);
    v.GridConPre->item(f, 0)->setText(QString::fromStdString(ruta));
    v.GridConPre->item(f, 3)->setText(multiplicador);
  }
  static QStringList figuras(const TForm1& v) {
    return {v.EdTotalCalefaccion->text(), v.EdTotalRefrigeracion->text(), v.EdPorcenCal->text(),
            v.EdPorcenRef->text()};
  }
  // The text of a PDF through pdftotext, in reading order.
  std::string textoPDF(const std::string& pdf) {
    const std::string txt = tmp.fichero("informe.txt");
    const std::string orden = "pdftotext -layout '" + pdf + "' '" + txt + "'";
    EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
    std::string t;
    plataforma::leerBytes(txt, t);
    return t;
  }
};

TEST_F(Ventana, FilasAnadidasBuscadasYQuitadas) {
  TForm1 v;
  EXPECT_EQ(v.windowTitle().toStdString(), "Cálculo promedio");
  // Every header whole in its column.
  for (int c = 0; c < 4; ++c) {
    const QString t = v.GridConPre->item(0, c)->text();
    EXPECT_LE(v.GridConPre->fontMetrics().horizontalAdvance(t) + 6, v.GridConPre->columnWidth(c)) << t.toStdString();
  }
  EXPECT_EQ(v.GridConPre->rowCount(), 2);
  EXPECT_EQ(v.GridConPre->item(0, 0)->text(), "Proyecto");
  EXPECT_EQ(v.GridConPre->item(0, 3)->text(), "multiplicador");
  QTest::mouseClick(v.anadir, Qt::LeftButton);
  QTest::mouseClick(v.anadir, Qt::LeftButton);
  ASSERT_EQ(v.GridConPre->rowCount(), 4);
  EXPECT_EQ(v.GridConPre->item(3, 3)->text(), "1");
  EXPECT_EQ(qobject_cast<QPushButton*>(v.GridConPre->cellWidget(3, 1))->text(), "Buscar Proyecto");

  plataforma::DialogosGrabados dialogos;
  dialogos.responder(oficina);
  dialogos.cancelar();
  pulsar(v, 2, 1);
  pulsar(v, 3, 1);  // cancelled: the row stays empty
  ASSERT_EQ(dialogos.pedidos().size(), 2u);
  EXPECT_EQ(dialogos.pedidos()[0].filtro, "*.CTE|*.cte");
  EXPECT_EQ(dialogos.pedidos()[0].carpetaInicial, Directorios::dameInstancia()->dameRutaDatos(""));
  EXPECT_EQ(v.GridConPre->item(2, 0)->text().toStdString(), oficina);
  EXPECT_EQ(v.GridConPre->item(3, 0)->text(), "");

  pulsar(v, 1, 2);  // the first project row is never removed
  EXPECT_EQ(v.GridConPre->rowCount(), 4);
  pulsar(v, 2, 2);
  ASSERT_EQ(v.GridConPre->rowCount(), 3);
  EXPECT_EQ(v.GridConPre->item(2, 0)->text(), "");
  // The buttons of a row that moved up act on its new place.
  pulsar(v, 2, 2);
  EXPECT_EQ(v.GridConPre->rowCount(), 2);
}

TEST_F(Ventana, CalcularEInforme) {
  TForm1 v;
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosGrabados procesos;
  fila(v, 1, vivienda, "1");
  fila(v, 2, "", "0");  // skipped: a row without a project counts for nothing
  fila(v, 3, oficina, "3");
  QTest::mouseClick(v.Calcular, Qt::LeftButton);
  ASSERT_TRUE(v.calculado());
  EXPECT_EQ(figuras(v), (QStringList{"94.1", "100.2", "43.6", "56.4"}));
  EXPECT_EQ(avisos.cuantos(), 0u);
  // 100.2 % of the reference's cooling: the average does not meet it.
  EXPECT_EQ(v.lbVeredicto->text().toStdString(), "El resultado promedio de los proyectos NO CUMPLE con la demanda");
  // A picture of the window as the user sees it, when asked for.
  if (const char* captura = std::getenv("VATRO_CAPTURA_QUENTA")) {
    v.show();
    QApplication::processEvents();
    v.grab().save(captura);
  }

  // A cancelled save writes nothing; a chosen one writes and opens the report.
  dialogos.cancelar();
  const std::string pdf = tmp.fichero("doc/promedio.PDF");
  dialogos.responder(pdf);
  QTest::mouseClick(v.Informe, Qt::LeftButton);
  EXPECT_TRUE(fs::is_empty(tmp.ruta() / "doc"));
  EXPECT_TRUE(procesos.pedidos().empty());
  QTest::mouseClick(v.Informe, Qt::LeftButton);
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(dialogos.pedidos()[1].titulo, "Guardar como");
  EXPECT_EQ(dialogos.pedidos()[1].filtro, "PDF|*.PDF");
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  EXPECT_EQ(procesos.pedidos()[0].tipo, plataforma::ProcesosGrabados::Pedido::Tipo::Abrir);
  EXPECT_EQ(procesos.pedidos()[0].programa, pdf);
  EXPECT_EQ(v.lbInforme->text().toStdString(), "Informe guardado en " + pdf);

  if (const char* k = std::getenv("VATRO_GUARDAR_PDF")) fs::copy_file(pdf, k, fs::copy_options::overwrite_existing);
  // The report as read back: its header filled from the two projects, the
  // verdict in its words, each label apart from its figures.
  const std::string t = textoPDF(pdf);
  for (const char* s : {"Promedio de 2 proyectos", "Bilbao", "País Vasco",
                        "El edificio descrito en este informe NO CUMPLE con la demanda"})
    EXPECT_NE(t.find(s), std::string::npos) << s << " in\n" << t;
  // One page of its own layout: no cover; sentences and cells in 12 points
  // (the project report's are 10 and 8), the tables from the left margin.
  EXPECT_EQ(t.find('\f'), t.rfind('\f')) << t;
  const std::string cajas = tmp.fichero("cajas.html");
  ASSERT_EQ(std::system(("pdftotext -bbox '" + pdf + "' '" + cajas + "'").c_str()), 0);
  std::string html;
  plataforma::leerBytes(cajas, html);
  const auto caja = [&html](const std::string& palabra) {
    const std::size_t p = html.find(">" + palabra + "</word>");
    const std::size_t a = html.rfind("<word", p);
    std::array<double, 4> r{};  // xMin, yMin, xMax, yMax
    const char* claves[] = {"xMin=\"", "yMin=\"", "xMax=\"", "yMax=\""};
    for (int i = 0; i < 4 && p != std::string::npos; ++i) r[i] = std::stod(html.substr(html.find(claves[i], a) + 6));
    return r;
  };
  for (const char* palabra : {"resultado", "descrito", "Multiplicador", "vivienda"}) {
    const auto r = caja(palabra);
    EXPECT_GT(r[3] - r[1], 11.0) << palabra;  // a 12-point line
    EXPECT_LT(r[3] - r[1], 15.0) << palabra;
  }
  EXPECT_NEAR(caja("vivienda")[0], 71.98, 3.0);  // the first cell starts at the margin
  for (const char* s : {"Proporción relativa calefacción refrigeración", "% de la demanda de Referencia"}) {
    const std::size_t i = t.find(s);
    ASSERT_NE(i, std::string::npos) << s << " in\n" << t;
    EXPECT_EQ(t[i + std::string(s).size()], ' ') << s << " runs into the next cell in\n" << t;
  }
  // A new calculation forgets the verdict until it completes.
  fila(v, 1, "", "1");
  fila(v, 3, tmp.fichero("obras/falta.CTE"), "1");
  QTest::mouseClick(v.Calcular, Qt::LeftButton);
  EXPECT_TRUE(v.lbVeredicto->text().isEmpty());
}

// The report is of the list the window shows: after "Calcular", any edit of
// the list (a multiplier, a path, a row added or removed) clears the
// figures, and "Generar Informe" is refused with its message until the
// list is calculated again; a multiplier that is no whole number >= 1 stops
// the calculation with its message, its cell chosen.
TEST_F(Ventana, UnaEdicionTrasCalcularPideCalcularAntesDelInforme) {
  TForm1 v;
  plataforma::AvisosGrabados avisos;
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosGrabados procesos;
  const std::string refusal =
      "No hay un cálculo de la lista de proyectos que se muestra: pulse \"Calcular \" antes de generar el informe.";
  fila(v, 1, vivienda, "1");
  fila(v, 2, oficina, "3");
  const struct {
    const char* edicion;
    std::function<void()> editar;
  } ediciones[] = {
      {"un multiplicador", [&] { v.GridConPre->item(2, 3)->setText("2"); }},
      {"un proyecto", [&] { v.GridConPre->item(1, 0)->setText(QString::fromStdString(oficina)); }},
      {"una fila añadida", [&] { QTest::mouseClick(v.anadir, Qt::LeftButton); }},
      {"una fila quitada", [&] { pulsar(v, v.GridConPre->rowCount() - 1, 2); }},
      {"un proyecto buscado", [&] {
         dialogos.responder(vivienda);
         pulsar(v, 1, 1);
       }},
  };
  for (const auto& e : ediciones) {
    SCOPED_TRACE(e.edicion);
    QTest::mouseClick(v.Calcular, Qt::LeftButton);
    ASSERT_TRUE(v.calculado());
    ASSERT_FALSE(v.EdTotalCalefaccion->text().isEmpty());
    e.editar();
    EXPECT_FALSE(v.calculado());
    EXPECT_EQ(figuras(v), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(v.lbVeredicto->text().isEmpty());
    avisos.olvidar();
    const std::size_t pedidos = dialogos.pedidos().size();
    QTest::mouseClick(v.Informe, Qt::LeftButton);
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, refusal);
    EXPECT_EQ(dialogos.pedidos().size(), pedidos);
    EXPECT_TRUE(fs::is_empty(tmp.ruta() / "doc"));
  }
  // Calculated again, the report is the figures shown.
  QTest::mouseClick(v.Calcular, Qt::LeftButton);
  ASSERT_TRUE(v.calculado());
  dialogos.responder(tmp.fichero("doc/promedio.PDF"));
  QTest::mouseClick(v.Informe, Qt::LeftButton);
  EXPECT_TRUE(fs::exists(tmp.ruta() / "doc" / "promedio.PDF"));
  const std::string t = textoPDF(tmp.fichero("doc/promedio.PDF"));
  EXPECT_NE(t.find(v.EdTotalCalefaccion->text().toStdString()), std::string::npos) << t;

  // A multiplier refused: nothing calculated, its cell chosen.
  avisos.olvidar();
  v.GridConPre->item(2, 3)->setText("2.5");
  QTest::mouseClick(v.Calcular, Qt::LeftButton);
  EXPECT_FALSE(v.calculado());
  EXPECT_EQ(figuras(v), (QStringList{"", "", "", ""}));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El multiplicador \"2.5\" del proyecto oficina no es un valor valido: escriba un "
                                   "número entero mayor o igual que 1.");
  EXPECT_EQ(v.GridConPre->currentItem(), v.GridConPre->item(2, 3));
}

// A project that fails stops the calculation with its message: the edits
// stay empty and no report is written.
TEST_F(Ventana, ProyectoQueFalla) {
  const struct {
    const char* caso;
    std::function<void()> romper;
    std::string mensaje;
  } casos[] = {
      {"sin resultados", [&] { fs::remove(resultados("oficinaO.res")); },
       "no se encontraron resultados objeto:\n " + resultados("oficinaO.res")},
      {"copia rota", [&] {
         // A summary cut short, coded as it is now: it passes its check but
         // has no annual line to read.
         tmp.escribir("Resultados/oficinaR.res", "Numero de zonas\r\n");
         calcularCodigos("oficina");
       }, "Error en la lectura de los resultados\n " + resultados("oficinaR.res") +
              ": no tiene la línea \"Calefacción, Refrigeración anual\""},
  };
  for (const auto& c : casos) {
    preparar();
    c.romper();
    TForm1 v;
    plataforma::AvisosGrabados avisos;
    plataforma::DialogosGrabados dialogos;
    fila(v, 1, vivienda, "1");
    fila(v, 2, oficina, "1");
    QTest::mouseClick(v.Calcular, Qt::LeftButton);
    EXPECT_FALSE(v.calculado()) << c.caso;
    ASSERT_EQ(avisos.cuantos(), 1u) << c.caso;
    EXPECT_EQ(avisos.ultimo().texto, c.mensaje) << c.caso;
    EXPECT_EQ(figuras(v), (QStringList{"", "", "", ""})) << c.caso;
    dialogos.responder(tmp.fichero("doc/promedio.PDF"));
    QTest::mouseClick(v.Informe, Qt::LeftButton);
    EXPECT_TRUE(dialogos.pedidos().empty()) << c.caso;
    EXPECT_TRUE(fs::is_empty(tmp.ruta() / "doc")) << c.caso;
  }
}

// The report of three projects read back: heading, the projects' table with
// whole multipliers, the verdict and the figures with one decimal.
TEST_F(Ventana, InformeDeTresProyectos) {
  const std::string largo(120, 'x');
  tmp.escribir("obras/" + largo + ".CTE", pruebas::bytesFuente("examples/oficina/oficina.CTE"));
  for (const char* r : {"O", "R"})
    fs::copy_file(resultados(std::string("oficina") + r + ".res"), resultados(largo + r + ".res"));
  calcularCodigos(largo, "oficina");
  TForm1 v;
  plataforma::DialogosGrabados dialogos;
  plataforma::ProcesosGrabados procesos;
  fila(v, 1, vivienda, "2");
  fila(v, 2, oficina, "3");
  fila(v, 3, tmp.fichero("obras/" + largo + ".CTE"), "1");
  QTest::mouseClick(v.Calcular, Qt::LeftButton);
  ASSERT_TRUE(v.calculado());
  const std::string pdf = tmp.fichero("doc/tres.PDF");
  dialogos.responder(tmp.fichero("doc/tres"));  // the dialog's extension is added
  QTest::mouseClick(v.Informe, Qt::LeftButton);
  const std::string t = textoPDF(pdf);
  const auto& p = *v.proyectos();
  const std::string veredicto = p.cumple() ? " CUMPLE " : " NO CUMPLE ";
  std::size_t pos = 0;
  for (const std::string& s :
       {std::string("El resultado promedio de los proyectos:"), std::string("Proyecto"), std::string("Multiplicador"),
        std::string("vivienda"), std::string("2"), std::string("oficina"), std::string("3"), std::string("xxxx"),
        std::string("1"), "El edificio descrito en este informe" + veredicto + "con la demanda",
        std::string("Calefacción"), std::string("Refrigeración"), std::string("% de la demanda de Referencia"),
        v.EdTotalCalefaccion->text().toStdString(), v.EdTotalRefrigeracion->text().toStdString(),
        std::string("Proporción relativa calefacción refrigeración"), v.EdPorcenCal->text().toStdString(),
        v.EdPorcenRef->text().toStdString()}) {
    const std::size_t q = t.find(s, pos);
    ASSERT_NE(q, std::string::npos) << s << " after " << pos << " in\n" << t;
    pos = q + s.size();
  }
  EXPECT_EQ(t.find(largo), std::string::npos) << "the long name is shortened to its cell";
  EXPECT_EQ(t.find("2.0"), std::string::npos);
  ASSERT_EQ(procesos.pedidos().size(), 1u);
  EXPECT_EQ(procesos.pedidos()[0].programa, pdf);
}

} // namespace
