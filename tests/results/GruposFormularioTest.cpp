// A group on the space results form, offscreen: its area-weighted demand
// and the summed hourly loads of both kinds of group.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>

#include "model/project/Defectos.h"
#include "results/ResEdificio.h"
#include "results/ResEspacio.h"
#include "results/ResPlanta.h"
#include "results/forms/Controles.h"
#include "results/forms/TforResEspacio.h"
#include "results/forms/VentanasResultados.h"
#include "results/groups/Agrupaciones.h"
#include "tests/results/FicheroCargasPrueba.h"
#include "tests/results/InstalacionResultados.h"

namespace {

using S = RegistroDia::Serie;

// Space k (0, 1) of 10 and 30 m2: exterior walls 10 (k + 1) W, window
// conduction 5 (k + 1) W, window radiation 1 W, occupants 3 W sensible and
// 2 W latent every hour; its heating peak -100 (k + 1) W of room load at
// hour 5 of record 10 + k (February), its cooling peak 50 (k + 1) W at
// hour 15 of record 84 + 45 + k (July).
float valor(int k, int r, int s, int h) {
  const float f = static_cast<float>(k + 1);
  switch (s) {
    case S::Q_T:
      if (r == 10 + k && h == 5) return -100.0f * f;
      if (r == 84 + 45 + k && h == 15) return 50.0f * f;
      return 0.0f;
    case S::ME: return 10.0f * f;
    case S::CV: return 5.0f * f;
    case S::RV: return 1.0f;
    case S::Ocu_S: return 3.0f;
    case S::Ocu_L: return 2.0f;
    case S::T: return 21.0f;
    default: return 0.0f;
  }
}

class GrupoEnFormulario : public pruebas::InstalacionResultados {
 protected:
  void SetUp() override {
    InstalacionResultados::SetUp();
    pruebas::aplicacionQt();
    const std::string bytes =
        pruebas::ficheroCargas(2 * 168, [](int n, int s, int h) { return valor(n / 168, n % 168, s, h); });
    tmp.escribir("tmp/Cargas1.TV", bytes);
    tmp.escribir("tmp/Cargas1.TC", bytes);
    tv = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TV"));
    tc = FicheroCargas::abrir(tmp.fichero("tmp/Cargas1.TC"));
    auto* planta = new ResPlanta("P1");
    edificio.anadirHijo(planta);
    const float areas[2] = {10, 30};
    for (int k = 0; k < 2; ++k) {
      auto* e = new ResEspacio(k == 0 ? "E1" : "E2");
      planta->anadirHijo(e);
      e->indiceEspacio = k;
      e->area = areas[k];
      e->ficheroTV = tv.get();
      e->ficheroTC = tc.get();
      e->calefaccionMensual[0] = k == 0 ? -4.0f : -8.0f;
      e->refrigeracionMensual[6] = k == 0 ? 2.0f : 6.0f;
      for (int r = 0; r < 9; ++r) {
        e->conceptos[static_cast<std::size_t>(r)].nombre = (k == 0 ? "Concepto " : "Otro ") + std::to_string(r);
        e->conceptos[static_cast<std::size_t>(r)].calPerdidas = k == 0 ? -1.0f : -5.0f;
      }
      e->reservarComponentes(k == 0 ? 5 : 7);
      e->componentes[0].nombre = k == 0 ? "Muro 1" : "Muro 2";
      e->componentes[0].refNeto = k == 0 ? 1.5f : 2.5f;
      e->calcularPuntasTV();
      e->calcularPuntasTC();
      miembros.push_back(e);
    }
    grupo.nombre = "Norte";
    grupo.ponerMiembros(miembros, {"P1", "P1"});
    grupo.calcularArea();
    Defectos::dameInstancia()->calPunta = true;
    ventanas = std::make_unique<VentanasResultados>();
    ventanas->instalar();
    forma = ventanas->forResEspacio;
  }
  void TearDown() override {
    ventanas.reset();
    Defectos::destruirInstancia();
    InstalacionResultados::TearDown();
  }
  static float punto(const TforResEspacio::Horario& h, int grupo, int i, int hora) {
    return static_cast<float>(h.series[static_cast<std::size_t>(16 * grupo + i)]->at(hora).y());
  }
  // Every total curve of a chart is the sum of its parts, at every hour.
  static void totalesSonSumas(const TforResEspacio::Horario& h) {
    for (int g = 0; g < 3; ++g)
      for (int hora = 0; hora < 24; ++hora) {
        const auto p = [&](int i) { return punto(h, g, i, hora); };
        EXPECT_FLOAT_EQ(p(6), p(1) + p(2) + p(3) + p(4) + p(5)) << g << " " << hora;
        EXPECT_FLOAT_EQ(p(9), p(6) + p(7) + p(8)) << g << " " << hora;
        EXPECT_FLOAT_EQ(p(13), p(10) + p(11) + p(12)) << g << " " << hora;
        EXPECT_FLOAT_EQ(p(15), p(0) + p(14)) << g << " " << hora;
      }
    for (int i = 0; i < 16; ++i)
      for (int hora = 0; hora < 24; ++hora)
        EXPECT_FLOAT_EQ(punto(h, 2, i, hora), punto(h, 0, i, hora) + punto(h, 1, i, hora)) << i << " " << hora;
  }
  QString texto(QTableWidget* g, int fila, int columna) const {
    return g->item(fila, columna) ? g->item(fila, columna)->text() : QString();
  }

  std::unique_ptr<FicheroCargas> tv, tc;
  ResEdificio edificio{"Casa"};
  std::vector<ResEspacio*> miembros;
  UnionResEspacio grupo;
  std::unique_ptr<VentanasResultados> ventanas;
  TforResEspacio* forma = nullptr;
};

TEST_F(GrupoEnFormulario, DemandIsWeightedByTheMembersAreas) {
  grupo.mostrar();
  EXPECT_TRUE(forma->esUnion);
  EXPECT_EQ(forma->grupo, &grupo);
  EXPECT_EQ(forma->windowTitle(), "Resultados de la agrupación - Norte");
  // (10 x -4 + 30 x -8) / 40 = -7 kWh/m2; (10 x 2 + 30 x 6) / 40 = 5.
  EXPECT_FLOAT_EQ(static_cast<float>(forma->serieMensualCal->at(0)), -7.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->serieMensualRef->at(6)), 5.0f);
  forma->rgUnidades->ponItemIndex(1);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->serieMensualCal->at(0)), -280.0f);
  forma->rgUnidades->ponItemIndex(0);
  // The first member's labels; (10 x -1 + 30 x -5) / 40 = -4.
  EXPECT_EQ(texto(forma->sgConceptos, 0, 0), "Concepto 0");
  EXPECT_EQ(texto(forma->sgConceptos, 3, 2).toStdString(), plataforma::formatoDecimales(-4.0, 2));
  EXPECT_EQ(forma->stCalPer->text().toStdString(), plataforma::formatoDecimales(-4.0, 2));
  // Every member's components, as they are.
  EXPECT_EQ(forma->sgComponentes->rowCount(), 12);
  EXPECT_EQ(forma->sgComponentes->height(), 225);
  EXPECT_EQ(texto(forma->sgComponentes, 5, 0), "Muro 2");
  EXPECT_EQ(texto(forma->sgComponentes, 5, 6).toStdString(), plataforma::formatoDecimales(2.5, 2));

  // Showing a space again is showing a space.
  miembros[0]->mostrar();
  EXPECT_FALSE(forma->esUnion);
  EXPECT_EQ(forma->windowTitle(), "Resultados del espacio - E1");
}

TEST_F(GrupoEnFormulario, ALongNameWidensItsColumnAndTheGrid) {
  miembros[1]->componentes[0].nombre = std::string(30, 'x');
  grupo.mostrar();
  QTableWidget* g = forma->sgComponentes;
  EXPECT_EQ(g->columnWidth(0), 160);
  int columnas = 0;
  for (int c = 0; c < g->columnCount(); ++c) columnas += g->columnWidth(c);
  EXPECT_GE(g->minimumWidth(), columnas);
}

TEST_F(GrupoEnFormulario, AGroupWithoutAreaShowsNoAbsoluteValues) {
  UnionResEspacio vacio;
  vacio.nombre = "Vacío";
  vacio.mostrar();
  EXPECT_FLOAT_EQ(static_cast<float>(forma->serieMensualCal->at(0)), 0.0f);
  EXPECT_EQ(forma->sgComponentes->rowCount(), 0);
  forma->rgUnidades->ponItemIndex(1);
  EXPECT_FLOAT_EQ(static_cast<float>(forma->serieMensualCal->at(0)), 0.0f);
}

TEST_F(GrupoEnFormulario, SumOfTheMaximaAddsEachMembersOwnPeakDay) {
  forma->cal.rgMes->ponItemIndex(1);
  forma->ref.rgMes->ponItemIndex(6);
  grupo.mostrar();
  const TforResEspacio::Horario& cal = forma->cal;
  const TforResEspacio::Horario& ref = forma->ref;
  // February: member 1 on record 10, member 2 on record 11, both at hour 5.
  EXPECT_FLOAT_EQ(punto(cal, 2, 0, 5), -300.0f);
  EXPECT_FLOAT_EQ(punto(cal, 0, 1, 5), 30.0f);
  EXPECT_FLOAT_EQ(punto(cal, 0, 6, 5), 45.0f);
  EXPECT_FLOAT_EQ(punto(cal, 1, 10, 5), 4.0f);
  EXPECT_FLOAT_EQ(punto(ref, 2, 0, 15), 150.0f);
  totalesSonSumas(cal);
  totalesSonSumas(ref);
  // The members' own peak tables, summed; no hour or month of their own.
  EXPECT_EQ(texto(forma->sgCalMax[0], 1, 1).toStdString(), plataforma::formatoDecimales(-0.3, 2));
  EXPECT_EQ(texto(forma->sgCalMax[0], 3, 1).toStdString(), plataforma::formatoDecimales(-0.3, 2));
  EXPECT_EQ(texto(forma->sgRefMax[0], 1, 3).toStdString(), plataforma::formatoDecimales(0.15, 2));
  for (QLineEdit* e : {forma->edtMesCal[0], forma->edtHoraInv[0], forma->edtMesRef[1], forma->edtHoraVer[1]})
    EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
  EXPECT_EQ(forma->edtSup1[0]->text().toStdString(), plataforma::formatoDecimales(40.0, 1));
  // Twice: the same values.
  grupo.mostrar();
  EXPECT_FLOAT_EQ(punto(cal, 2, 0, 5), -300.0f);
  EXPECT_EQ(texto(forma->sgCalMax[0], 1, 1).toStdString(), plataforma::formatoDecimales(-0.3, 2));
}

TEST_F(GrupoEnFormulario, MaximumOfTheSumAddsTheGroupsPeakDay) {
  grupo.tipoUnion = UnionResEspacio::kMaximoDeLaSuma;
  grupo.calcularPuntasTV();
  grupo.calcularPuntasTC();
  forma->cal.cbMaximo->setChecked(true);
  forma->ref.rgMes->ponItemIndex(6);
  grupo.mostrar();
  // The sum peaks on record 11 (member 2 alone), in February.
  EXPECT_EQ(forma->cal.rgMes->itemIndex(), 1);
  const TforResEspacio::Horario& cal = forma->cal;
  EXPECT_FLOAT_EQ(punto(cal, 2, 0, 5), -200.0f);
  EXPECT_FLOAT_EQ(punto(cal, 0, 1, 5), 30.0f);
  totalesSonSumas(cal);
  totalesSonSumas(forma->ref);
  EXPECT_EQ(texto(forma->sgCalMax[0], 1, 1).toStdString(), plataforma::formatoDecimales(-0.2, 2));
  EXPECT_EQ(forma->edtMesCal[0]->text(), "2");
  EXPECT_EQ(forma->edtHoraInv[0]->text(), "5");
  // July: records 84 + 45 and 84 + 46 sum to 50 and 100 W; the peak is the latter.
  EXPECT_FLOAT_EQ(punto(forma->ref, 2, 0, 15), 100.0f);
  // A month without a day: empty curves.
  forma->cal.cbMaximo->setChecked(false);
  forma->cal.rgMes->ponItemIndex(-1);
  EXPECT_EQ(forma->cal.rgMes->itemIndex(), -1);
  EXPECT_FLOAT_EQ(punto(cal, 0, 1, 5), 0.0f);
}

TEST_F(GrupoEnFormulario, ADeletedGroupLeavesTheForm) {
  Agrupaciones agrupaciones;
  UnionResEspacio* g = agrupaciones.anadir(std::make_unique<UnionResEspacio>());
  g->ponerMiembros(miembros, {"P1", "P1"});
  g->calcularArea();
  g->mostrar();
  EXPECT_EQ(forma->grupo, g);
  agrupaciones.eliminar(g);
  EXPECT_EQ(forma->grupo, nullptr);
  // The form's handlers find nothing to show.
  forma->cal.rgMes->ponItemIndex(3);
  forma->rgUnidades->ponItemIndex(1);
}

}  // namespace
