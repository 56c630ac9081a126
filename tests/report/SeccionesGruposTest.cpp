// The groups' sections of the reports, through a recording PDF: the demand
// section with its unit rule, the peak-load section's order and its tables
// kept whole on one page.
#include <algorithm>

#include <QApplication>

#include <gtest/gtest.h>

#include "model/project/Defectos.h"
#include "platform/Numeros.h"
#include "report/DocumentoPDF.h"
#include "report/SeccionesResultados.h"
#include "results/MaxMin.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/SuperficieFormularios.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/Agrupaciones.h"
#include "tests/report/InstalacionInforme.h"
#include "tests/results/FicheroCargasPrueba.h"

namespace {

using S = RegistroDia::Serie;

QApplication& aplicacion() {
  static int argc = 1;
  static char nombre[] = "test_report";
  static char* argv[] = {nombre, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Space k: heating peak -1000 (k + 1) W at hour 7 of record 3 + k, cooling
// peak 2000 (k + 1) W at hour 14 of record 84 + 40 + k.
float valor(int k, int r, int s, int h) {
  if (s != S::Q_T) return 0.0f;
  if (r == 3 + k && h == 7) return -1000.0f * static_cast<float>(k + 1);
  if (r == 84 + 40 + k && h == 14) return 2000.0f * static_cast<float>(k + 1);
  return 0.0f;
}

class SeccionesGrupos : public pruebas::InstalacionInforme {
 protected:
  void SetUp() override {
    InstalacionInforme::SetUp();
    aplicacion();
    plataforma::ponSeparadorDecimal('.');
    const std::string bytes =
        pruebas::ficheroCargas(2 * 168, [](int n, int s, int h) { return valor(n / 168, n % 168, s, h); });
    tmp.escribir("tmp/Cargas1.TV", bytes);
    tmp.escribir("tmp/Cargas1.TC", bytes);
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    auto* planta = new ResPlanta("P1");
    edificio.anadirHijo(planta);
    for (int k = 0; k < 2; ++k) {
      auto* e = new ResEspacio(k == 0 ? "E1" : "E2");
      planta->anadirHijo(e);
      e->indiceEspacio = k;
      e->area = k == 0 ? 10.0f : 30.0f;
      e->ficheroTV = tv.get();
      e->ficheroTC = tc.get();
      e->calcularPuntasTV();
      e->calcularPuntasTC();
      miembros.push_back(e);
    }
    grupo = agrupaciones.anadir(std::make_unique<UnionResEspacio>());
    grupo->nombre = "Norte";
    grupo->ponerMiembros(miembros, {"P1", "P1"});
    grupo->calcularArea();
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
    formas = std::make_unique<SuperficieFormularios>(*ventanas);
    forma = ventanas->forResEspacio;
    Defectos& o = *Defectos::dameInstancia();
    for (bool Defectos::*b : {&Defectos::cbTPCal, &Defectos::cbTPRef, &Defectos::cbEvoCalLoc, &Defectos::cbEvoRefLoc,
                              &Defectos::cbEvoCalBat, &Defectos::cbEvoRefBat, &Defectos::cbTPCalC, &Defectos::cbTPRefC,
                              &Defectos::cbEvoCalLocC, &Defectos::cbEvoRefLocC, &Defectos::cbEvoCalBatC,
                              &Defectos::cbEvoRefBatC, &Defectos::cbDesgloseConcept, &Defectos::cbDesgloseCompo})
      o.*b = false;
    o.calPunta = true;
  }
  void TearDown() override {
    ventanas.reset();
    Defectos::destruirInstancia();
    MaxMin::destruirInstancia();
    InstalacionInforme::TearDown();
  }
  // A document begun, its cursor `lineas` lines down the first page.
  std::unique_ptr<DocumentoPDF> empezado(int lineas = 0) {
    auto d = documentoGrabado<DocumentoPDF>(g);
    EXPECT_TRUE(d->abrir(tmp.fichero("r.pdf")));
    d->nuevaPagina();
    for (int i = 0; i < lineas; ++i) d->escribirLinea(".", "", 3, 12);
    g->olvidar();
    return d;
  }
  // Page of the first text that is t (or, for a heading, holds it).
  int pagina(const std::string& t, bool parte = false) const {
    for (const auto& x : g->textos())
      if (parte ? x.texto.find(t) != std::string::npos : x.texto == t) return x.pagina;
    return -1;
  }
  // Every data row that lands on a new page has `cabecera` above it there;
  // true when some row did.
  bool continuaBajoCabecera(const std::vector<std::string>& etiquetas, const std::string& cabecera) const {
    bool partida = false;
    int anterior = -1;
    for (const std::string& e : etiquetas) {
      const int p = pagina(e);
      EXPECT_GE(p, 0) << e;
      if (anterior >= 0 && p != anterior) {
        partida = true;
        bool hay = false;
        for (const auto& x : g->textos()) {
          if (x.texto == e && x.pagina == p) break;
          hay = hay || (x.pagina == p && x.texto == cabecera);
        }
        EXPECT_TRUE(hay) << e << " continues without its header";
      }
      anterior = p;
    }
    return partida;
  }

  ResEdificio edificio{"Casa"};
  std::vector<ResEspacio*> miembros;
  Agrupaciones agrupaciones;
  UnionResEspacio* grupo = nullptr;
  std::unique_ptr<FicheroCargas> tv, tc;
  std::unique_ptr<VentanasResultados> ventanas;
  std::unique_ptr<SuperficieFormularios> formas;
  TforResEspacio* forma = nullptr;
  PDFGrabado* g = nullptr;
};

TEST_F(SeccionesGrupos, DemandInKilowattHoursUpTo9999) {
  struct Caso {
    float enero;  // kWh/m2 of both members; the group has 40 m2
    const char* fila;
    const char* valor;
  };
  for (const Caso& c : {Caso{-249.96875f, "Calefacción (kWh)", "-9998.8"}, Caso{-250.0f, "Calefacción (MWh)", "-10.00"}}) {
    for (ResEspacio* e : miembros) e->calefaccionMensual[0] = c.enero;
    auto d = empezado();
    // The form on "Kwh": the report still reads per m2.
    forma->mostrar(*grupo);
    forma->rgUnidades->ponItemIndex(1);
    informe::escribirPDFDemanda(*d, *grupo, *formas);
    const auto t = g->soloTextos();
    EXPECT_NE(std::find(t.begin(), t.end(), c.fila), t.end()) << c.fila;
    EXPECT_NE(std::find(t.begin(), t.end(), c.valor), t.end()) << c.valor;
    EXPECT_NE(std::find(t.begin(), t.end(), plataforma::formatoDecimales(c.enero, 1)), t.end());
    EXPECT_EQ(pagina("Resultados Mensuales", true), 1);
    EXPECT_EQ(forma->windowTitle(), "Resultados de la agrupación - Norte");
    forma->rgUnidades->ponItemIndex(0);
  }
}

TEST_F(SeccionesGrupos, ALongComponentTableGoesOnUnderItsHeader) {
  for (ResEspacio* e : miembros) {
    e->reservarComponentes(40);
    for (int i = 0; i < 40; ++i) e->componentes[static_cast<std::size_t>(i)].nombre = e->dameNombre() + "_C" + std::to_string(i);
  }
  grupo->calcularArea();
  Defectos::dameInstancia()->cbDesgloseCompo = true;
  auto d = empezado();
  informe::escribirPDFDemanda(*d, *grupo, *formas);
  std::vector<std::string> filas;
  for (ResEspacio* e : miembros)
    for (int i = 0; i < 40; ++i) filas.push_back(e->dameNombre() + "_C" + std::to_string(i));
  EXPECT_TRUE(continuaBajoCabecera(filas, "Componente"));
}

TEST_F(SeccionesGrupos, PeakSectionOrderFollowsTheSwitches) {
  struct Caso {
    std::vector<bool Defectos::*> opciones;
    bool refrigeracionEnPaginaNueva;
  };
  for (const Caso& c : {Caso{{&Defectos::cbTPCal, &Defectos::cbTPRef}, true}, Caso{{&Defectos::cbTPRef}, false}}) {
    for (auto o : c.opciones) Defectos::dameInstancia()->*o = true;
    auto d = empezado();
    informe::escribirPDFCargasPunta(*d, *grupo, *formas);
    const auto t = g->soloTextos();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "Superficie: 40.0 m²");
    const int refrigeracion = pagina("Carga Punta de Refrigeración, a Temperatura Variable (kW)", true);
    EXPECT_EQ(refrigeracion, c.refrigeracionEnPaginaNueva ? pagina("Superficie: 40.0 m²") + 1 : pagina("Superficie: 40.0 m²"));
    // Sum of the members' own peaks: 2 + 4 kW of cooling.
    EXPECT_NE(std::find(t.begin(), t.end(), "6.0"), t.end());
    for (auto o : c.opciones) Defectos::dameInstancia()->*o = false;
  }
}

TEST_F(SeccionesGrupos, AHeatingTableAtThePagesEndBeginsTheNextPageWhole) {
  Defectos::dameInstancia()->cbTPCal = true;
  // Pushed down line by line, the peak table and then the breakdown table
  // reach the page's end: each then begins the next page, the peak table
  // with its heading, so that neither is read in two parts.
  bool puntaMovida = false, desgloseMovido = false;
  for (int lineas = 15; lineas < 45; ++lineas) {
    SCOPED_TRACE(lineas);
    auto d = empezado(lineas);
    informe::escribirPDFCargasPunta(*d, *grupo, *formas);
    const int titulo = pagina("Carga Punta de Calefacción a Temperatura Variable (kW)", true);
    for (const char* fila : {"Sensible", "Local", "Total"}) EXPECT_EQ(pagina(fila), titulo) << fila;
    const int desglose = pagina("Desglose:");
    for (const char* fila : {"Cond. Muros", "Cond. Suelos", "Rad. Ventanas", "Cargas Internas"})
      EXPECT_EQ(pagina(fila), desglose) << fila;
    puntaMovida = puntaMovida || titulo == 2;
    desgloseMovido = desgloseMovido || (titulo == 1 && desglose == 2);
  }
  EXPECT_TRUE(puntaMovida);
  EXPECT_TRUE(desgloseMovido);
}

TEST_F(SeccionesGrupos, TheGroupsPartOfAReport) {
  {
    Agrupaciones ninguna;
    auto d = empezado();
    informe::escribirAgrupaciones(*d, ninguna, *formas, false);
    EXPECT_TRUE(g->soloTextos().empty());
  }
  grupo->tipoUnion = UnionResEspacio::kMaximoDeLaSuma;
  grupo->calcularPuntasTV();
  grupo->calcularPuntasTC();
  Defectos::dameInstancia()->cbTPRef = true;
  Defectos::dameInstancia()->cbEvoRefLoc = true;
  auto d = empezado();
  informe::escribirAgrupaciones(*d, agrupaciones, *formas, true);
  const int titulo = pagina("Resultados Para las Uniones de Espacios", true);
  EXPECT_EQ(titulo, 2);
  EXPECT_EQ(pagina("Norte", true), 3);
  EXPECT_EQ(pagina("Superficie: 40.0 m²"), 3);
  // The group's own peak: record 84 + 41 sums 0 + 4000 W.
  const auto t = g->soloTextos();
  EXPECT_NE(std::find(t.begin(), t.end(), "4.0"), t.end());
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "tmp" / "EHV1.jpg"));
  // The form is back on the room criterion and shows no group's display
  // other than the group's.
  EXPECT_EQ(forma->ref.rgCriterio->itemIndex(), 0);
}

}  // namespace
