// The dwelling of examples/ opened in the main window of a temporary
// installation, calculated with the built engine and reference-building
// generator, its results shown and its report written and opened; opened
// again, it shows its results without a new calculation.
#include <QAction>
#include <QLabel>
#include <QStandardItemModel>
#include <QTreeView>

#include <QProgressBar>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/VentanaCalculo.h"

#include "project/Proyecto.h"
#include "results/forms/compliance/FormulariosCumplimiento.h"
#include "results/forms/compliance/VistaResultadosVatro.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/report/InstalacionInforme.h"

namespace {

namespace fs = std::filesystem;

class CalculoResultados : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    preparar(Version::kVatro);
  }
  // Every file of the results folder and the project's run log, with its
  // bytes.
  std::map<std::string, std::string> resultados() const {
    std::map<std::string, std::string> r;
    for (const auto& e : fs::directory_iterator(tmp.ruta() / "Resultados")) r[e.path().filename().string()] = tmp.leer("Resultados/" + e.path().filename().string());
    if (fs::exists(tmp.ruta() / "Temporal" / "vivienda.log")) r["vivienda.log"] = tmp.leer("Temporal/vivienda.log");
    return r;
  }
};

TEST_F(CalculoResultados, CalculaMuestraInformaYVuelveAAbrir) {
  TforVentanaPrincipal& v = *ventana;
  const std::string proyecto = tmp.fichero("proyectos/vivienda.CTE");
  v.cargarProyecto(proyecto);
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  EXPECT_FALSE(v.resultadosCargados);  // nothing calculated yet
  // The example's project file names no locality; the calculation asks
  // for one.
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  avisos.olvidar();

  v.btnCalcularClick();
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
  ASSERT_TRUE(v.resultadosCargados);
  EXPECT_TRUE(v.tvResultadosVatro->isVisibleTo(&v));
  QStandardItem* edificio = v.arbolResultadosVatro->item(0);
  ASSERT_NE(edificio, nullptr);
  ASSERT_EQ(edificio->rowCount(), 2);  // two floors
  EXPECT_EQ(edificio->child(0)->rowCount(), 2);  // two rooms each
  TforResEdificioVatro* f = v.vistaResultadosVatro()->dameFormulario();
  ASSERT_NE(f, nullptr);
  std::vector<std::string> lineas;
  const bool cumple = v.resultadosVatro()->cumple(lineas) && !v.vistaResultadosVatro()->incumpleRequisitos();
  const std::string veredicto = cumple ? "CUMPLE" : "NO CUMPLE";
  EXPECT_EQ(f->lbCumple->text().toStdString(), veredicto);

  v.btnPDFClick();
  for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
  const fs::path pdf = tmp.ruta() / "Documentos" / "vivienda.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  EXPECT_EQ(reales.abiertos, std::vector<std::string>{pdf.string()});
  EXPECT_TRUE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.CLC"));
  EXPECT_TRUE(v.accion("btnGrabarDiscos")->isEnabled());
  const std::string texto = pruebas::textoPDF(pdf.string());
  EXPECT_NE(texto.find(veredicto), std::string::npos);
  if (cumple) {
    EXPECT_EQ(texto.find("NO CUMPLE"), std::string::npos);
  }

  // Opened again: the results are there, checked against the engine input
  // written from the project.
  v.cargarProyecto(proyecto);
  EXPECT_TRUE(v.resultadosCargados);
  ASSERT_NE(v.arbolResultadosVatro->item(0), nullptr);
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
  // A change: results and report ask for a new calculation.
  avisos.olvidar();
  Cambios::dameInstancia()->ponEstado(Cambios::Marca::Calculado, false);
  v.btnResultadosClick();
  v.btnPDFClick();
  ASSERT_EQ(avisos.cuantos(), 2u);
  for (const auto& a : avisos.vistos())
    EXPECT_EQ(a.texto, "Ha efectuado un cambio en el edificio. Debe volver a calcular.\n");
}

// The object's and the reference's results exchanged with their codes
// after a calculation: "Resultados" refuses them, names them and shows no
// verdict, and no report is written.
TEST_F(CalculoResultados, ResultadosIntercambiadosTrasCalcularSeRechazan) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(tmp.fichero("proyectos/vivienda.CTE"));
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  v.btnCalcularClick();
  ASSERT_TRUE(v.resultadosCargados);
  for (const char* e : {".res", ".cl"}) {
    const fs::path o = tmp.ruta() / "Resultados" / (std::string("viviendaO") + e);
    const fs::path r = tmp.ruta() / "Resultados" / (std::string("viviendaR") + e);
    fs::rename(o, tmp.ruta() / "cambio");
    fs::rename(r, o);
    fs::rename(tmp.ruta() / "cambio", r);
  }
  avisos.olvidar();
  v.btnResultadosClick();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto,
            "Los resultados no corresponden al proyecto: viviendaO.res y viviendaR.res no coinciden con sus códigos. "
            "Debe volver a calcular el proyecto.");
  EXPECT_FALSE(v.resultadosCargados);
  EXPECT_EQ(v.vistaResultadosVatro(), nullptr);
  EXPECT_FALSE(v.accion("btnPDF")->isEnabled());
  v.btnPDFClick();
  EXPECT_FALSE(fs::exists(tmp.ruta() / "Documentos" / "vivienda.pdf"));
  EXPECT_TRUE(reales.abiertos.empty());
}

// "Calcular" shows the window of the calculation over the main window: the
// object building, the reference building's making and the reference
// building, each reaching 100 % with the engine's own reports.
TEST_F(CalculoResultados, ElProgresoDeCadaEtapaLlegaAlCien) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  avisos.olvidar();
  std::vector<int> maximos;
  std::vector<std::string> textos;
  bool sobreLaPrincipal = true;
  v.alAvanzarCalculo = [&](TforVentanaCalculo& c) {
    maximos.resize(static_cast<std::size_t>(c.etapas()), -1);
    for (int i = 0; i < c.etapas(); ++i)
      maximos[static_cast<std::size_t>(i)] = std::max(maximos[static_cast<std::size_t>(i)], c.barra(i)->value());
    if (textos.empty() || textos.back() != c.lbTexto->text().toStdString()) textos.push_back(c.lbTexto->text().toStdString());
    sobreLaPrincipal = sobreLaPrincipal && c.parentWidget() == &v && c.isVisible() && c.windowTitle() == "Calculando ...";
  };
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(v.resultadosCargados);
  EXPECT_EQ(maximos, (std::vector<int>{100, 100, 100}));
  EXPECT_TRUE(sobreLaPrincipal);
  // The engine's own words reach the window: each run's last words, which
  // its stage holds to its end.  A run's earlier words may be overtaken
  // before the window looks (the object run says "Calculando la Demanda del
  // Edificio Objeto..." some 40-90 ms before its last words, while the
  // window may still be being made), and the window shows the latest.
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Comprobacion de Requerimientos Minimos"), textos.end())
      << ::testing::PrintToString(textos);
  EXPECT_NE(std::find(textos.begin(), textos.end(), "Calculando la Demanda del Edificio de Referencia..."), textos.end())
      << ::testing::PrintToString(textos);
  // Gone once the calculation ended.
  EXPECT_EQ(v.findChild<TforVentanaCalculo*>(), nullptr);
}

// "Cancelar" stops the calculation: the engine is stopped, nothing is
// shown, and the results folder and run log are as before, the first time
// (none) as after an earlier calculation, whose results still show.
TEST_F(CalculoResultados, CancelarDejaLosResultadosComoEstaban) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("vivienda"));
  Edificio::dameInstancia()->ponAtributoTexto("Localidad", "Bilbao");
  avisos.olvidar();
  const auto cancelarEn = [&v](int etapa) {
    v.alAvanzarCalculo = [etapa](TforVentanaCalculo& c) {
      if (c.barra(etapa)->value() > 0 || c.etiqueta(etapa)->isEnabled()) c.btnCancelar->click();
    };
  };
  const auto vacia = resultados();
  cancelarEn(0);
  v.btnCalcularClick();
  sinAvisos();
  EXPECT_EQ(resultados(), vacia);
  EXPECT_FALSE(v.resultadosCargados);
  EXPECT_FALSE(v.accion("btnResultados")->isEnabled());

  v.alAvanzarCalculo = nullptr;
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_TRUE(v.resultadosCargados);
  const auto calculados = resultados();
  ASSERT_TRUE(calculados.count("viviendaO.res") && calculados.count("viviendaR.cl"));
  for (int etapa : {1, 2}) {
    SCOPED_TRACE(etapa);
    cancelarEn(etapa);
    v.btnCalcularClick();
    sinAvisos();
    EXPECT_EQ(resultados(), calculados);
    EXPECT_TRUE(v.resultadosCargados);
    for (const char* b : {"btnResultados", "btnPDF"}) EXPECT_TRUE(v.accion(b)->isEnabled()) << b;
  }
  v.alAvanzarCalculo = nullptr;
  v.btnResultadosClick();
  sinAvisos();
  EXPECT_TRUE(v.vistaResultadosVatro()->dameFormulario()->isVisibleTo(&v));
}

}  // namespace

namespace {

// The names of the files that one of the two sets lacks or holds other
// bytes under.
std::vector<std::string> distintos(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
  std::vector<std::string> r;
  for (const auto& [n, bytes] : a)
    if (!b.count(n) || b.at(n) != bytes) r.push_back(n);
  for (const auto& [n, bytes] : b)
    if (!a.count(n)) r.push_back(n);
  return r;
}

// The peak-load edition's "Calcular" on the example office: the demand and
// the design levels' peak-load runs as stages of one calculation.
class CalculoCargasVentana : public pruebas::VentanaProgramas {
 protected:
  void SetUp() override {
    VentanaProgramas::SetUp();
    preparar(Version::kPelmar);
  }
  // The results folder's files and the load files, numbered or not (the
  // engine names its own in lower case), with their bytes.
  std::map<std::string, std::string> resultados() const {
    std::map<std::string, std::string> r;
    for (const char* c : {"Resultados", "Temporal"})
      for (const auto& e : fs::directory_iterator(tmp.ruta() / c)) {
        const std::string n = e.path().filename().string();
        if (std::string(c) == "Resultados" || QString::fromStdString(n).startsWith("cargas", Qt::CaseInsensitive))
          r[std::string(c) + "/" + n] = tmp.leer(std::string(c) + "/" + n);
      }
    return r;
  }
};

TEST_F(CalculoCargasVentana, CadaEtapaLlegaAlCienYCancelarDejaLoAnterior) {
  TforVentanaPrincipal& v = *ventana;
  v.cargarProyecto(rutaEjemplo("oficina"));
  avisos.olvidar();
  std::vector<std::string> nombres;
  std::vector<int> maximos;
  v.alAvanzarCalculo = [&](TforVentanaCalculo& c) {
    nombres.resize(static_cast<std::size_t>(c.etapas()));
    maximos.resize(static_cast<std::size_t>(c.etapas()), -1);
    for (int i = 0; i < c.etapas(); ++i) {
      nombres[static_cast<std::size_t>(i)] = c.etiqueta(i)->text().toStdString();
      maximos[static_cast<std::size_t>(i)] = std::max(maximos[static_cast<std::size_t>(i)], c.barra(i)->value());
    }
  };
  v.btnCalcularClick();
  sinAvisos();
  ASSERT_NE(v.resultados(), nullptr);
  ASSERT_GE(nombres.size(), 2u);
  EXPECT_EQ(nombres[0], "Demanda");
  EXPECT_EQ(nombres[1], "Cargas punta, nivel 1");
  EXPECT_EQ(maximos, std::vector<int>(nombres.size(), 100));

  const auto antes = resultados();
  const int filas = v.arbolResultados->item(0)->rowCount();
  // "Cancelar" as the level's run starts, and once it has reported progress
  // (it has then emptied its results file and opened its load files).
  const struct {
    const char* cuando;
    std::function<bool(TforVentanaCalculo&)> cancelar;
  } casos[] = {
      {"al empezar el nivel", [](TforVentanaCalculo& c) { return c.etiqueta(1)->isEnabled(); }},
      {"con el nivel avanzado", [](TforVentanaCalculo& c) { return c.barra(1)->value() > 0; }},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.cuando);
    bool cancelado = false;
    v.alAvanzarCalculo = [&](TforVentanaCalculo& c) {
      if (!cancelado && caso.cancelar(c)) {
        c.btnCancelar->click();
        cancelado = true;
      }
    };
    v.btnCalcularClick();
    sinAvisos();
    EXPECT_TRUE(cancelado);
    EXPECT_EQ(distintos(resultados(), antes), std::vector<std::string>{});
    ASSERT_NE(v.resultados(), nullptr);
    ASSERT_NE(v.arbolResultados->item(0), nullptr);
    EXPECT_EQ(v.arbolResultados->item(0)->rowCount(), filas);
    EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
  }

  // A level's engine killed as it starts: named with its signal, and every
  // file and the results as before, as a cancelled one leaves them.
  v.alAvanzarCalculo = nullptr;
  const fs::path ravix = tmp.ruta() / "ravix";
  fs::rename(ravix, tmp.ruta() / "ravix.real");
  {
    std::ofstream f(ravix);
    f << "#!/bin/sh\nif [ \"$1\" = \"Punta.inp\" ]; then kill -KILL $$; fi\nexec \"$0.real\" \"$@\"\n";
  }
  fs::permissions(ravix, fs::perms::owner_all);
  v.btnCalcularClick();
  fs::remove(ravix);
  fs::rename(tmp.ruta() / "ravix.real", ravix);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El motor de cálculo terminó de forma anormal (señal 9).\n");
  EXPECT_EQ(distintos(resultados(), antes), std::vector<std::string>{});
  ASSERT_NE(v.resultados(), nullptr);
  EXPECT_TRUE(v.accion("btnResultados")->isEnabled());
}

}  // namespace
