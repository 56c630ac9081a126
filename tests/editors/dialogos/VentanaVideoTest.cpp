// The hourly results form of a floor: the results tree copied, the floor
// pick with its two parallel lists (a space without a scene record left
// out) and its picture seen from above, other nodes changing nothing, the
// 3D view's colours back after closing, and what the playback shows of a
// design day.  Built over a real scene without a window: nothing is drawn.
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include "editors/dialogos/VentanaVideo.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
#include "results/RegistroDia.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EscenaPrueba.h"

namespace {

class VentanaVideoTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    pruebas::asegurarAplicacion();
    construirDosPlantas();
    // The results tree of the main window: the building's floors and
    // spaces (SX has no element in the scene), a floor the building lacks,
    // and the groups.
    auto* edificio = new QStandardItem("Edificio");
    for (auto [planta, espacios] : {std::pair<const char*, std::vector<const char*>>{"P1", {"S1", "SX", "S2"}},
                                    {"P2", {"S3"}},
                                    {"P9", {"S9"}}}) {
      auto* p = new QStandardItem(planta);
      for (const char* e : espacios) p->appendRow(new QStandardItem(e));
      edificio->appendRow(p);
    }
    arbol.appendRow(edificio);
    arbol.appendRow(new QStandardItem("Agrupaciones"));
  }
  QModelIndex indice(TforVentanaVideo& f, std::initializer_list<int> filas) {
    QModelIndex i;
    for (int fila : filas) i = f.modelo().index(fila, 0, i);
    return i;
  }
  static bool blanco(vtkActor* a) {
    double c[3];
    a->GetProperty()->GetColor(c);
    return c[0] == 1 && c[1] == 1 && c[2] == 1;
  }
  // The view's drawing of the element's surface, as an actor of its own.
  vtkSmartPointer<vtkActor> actorDe(ObjetoBase* o) const {
    return escena3D.actorDe(*escena3D.buscarPoligono(o->dameCodigoUnico()), Parte::Superficie);
  }

  QStandardItemModel arbol;
};

TEST_F(VentanaVideoTest, LaPlantaElegidaConSusEspacios) {
  TforVentanaVideo f(nullptr, arbol, nullptr);
  ASSERT_EQ(f.modelo().rowCount(), 2);
  EXPECT_EQ(f.modelo().item(0)->child(0)->child(1)->text(), "SX");
  EXPECT_FALSE(f.SpeedButton1->isEnabled());
  EXPECT_STREQ(f.textoHora()->GetInput(), "Hora");
  vtkRenderer* vista = f.Ventana->GetRenderer();

  // The root, the groups and a space change nothing.
  for (QModelIndex i : {indice(f, {0}), indice(f, {1}), indice(f, {0, 0, 0})}) f.ArbolClick(i);
  EXPECT_TRUE(f.registros().empty());

  f.ArbolClick(indice(f, {0, 0}));
  ASSERT_EQ(f.registros().size(), 2u);
  EXPECT_EQ(f.objetos().size(), 2u);
  EXPECT_EQ(f.registros()[0]->identificador, s1->dameCodigoUnico());
  EXPECT_EQ(f.registros()[1]->identificador, s2->dameCodigoUnico());
  // The floor is drawn white by an actor of the form's own, with the
  // floor's geometry, its spaces by theirs (a surface and an outline
  // each); the 3D view's record is not recoloured.  The camera looks down
  // on the floor's middle.
  auto soloPlanta = [&](ObjetoBase* planta) {
    ASSERT_EQ(vista->GetActors()->GetNumberOfItems(), 1 + 2 * static_cast<int>(f.registros().size()));
    auto* propio = vtkActor::SafeDownCast(vista->GetActors()->GetItemAsObject(0));
    ASSERT_NE(propio, nullptr);
    EXPECT_NE(propio, actorDe(planta));
    EXPECT_TRUE(blanco(propio));
    EXPECT_FALSE(blanco(actorDe(planta)));
    double suya[6], copia[6];
    actorDe(planta)->GetBounds(suya);
    propio->GetBounds(copia);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(copia[i], suya[i]) << i;
    double foco[3], direccion[3];
    vista->GetActiveCamera()->GetFocalPoint(foco);
    vista->GetActiveCamera()->GetDirectionOfProjection(direccion);
    EXPECT_NEAR(foco[0], (suya[0] + suya[1]) / 2, 1e-6);
    EXPECT_NEAR(foco[1], (suya[2] + suya[3]) / 2, 1e-6);
    EXPECT_NEAR(direccion[2], -1, 1e-9);
    // Without results there is nothing to play.
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
  };
  soloPlanta(p1);

  // A floor the building lacks leaves everything as it was.
  f.ArbolClick(indice(f, {0, 2}));
  EXPECT_EQ(f.registros().size(), 2u);

  // Another floor: the lists and the picture replaced.
  f.ArbolClick(indice(f, {0, 1}));
  ASSERT_EQ(f.registros().size(), 1u);
  EXPECT_EQ(f.registros()[0]->identificador, s3->dameCodigoUnico());
  soloPlanta(p2);

  f.reject();
  EXPECT_FALSE(blanco(actorDe(p1)));
  EXPECT_FALSE(blanco(actorDe(p2)));
}

// What the playback colours a space by, from a design day whose series n
// holds n + 1 W at every hour (the temperature 20 C): the loads per m² of
// floor (here 2 m²), the temperature as it is; winter and summer variables
// alike.  The colour runs from blue at the day's lowest to red at its
// highest.
TEST(VentanaVideo, LasVariablesDeUnDiaYSuColor) {
  using S = RegistroDia::Serie;
  RegistroDia dia;
  for (int s = 0; s < RegistroDia::kSeries; ++s)
    for (int h = 0; h < 24; ++h) dia.valores[static_cast<std::size_t>(s * 24 + h)] = s == S::T ? 20.0f : static_cast<float>(s) + 1.0f;
  const auto w = [](S s) { return static_cast<float>(s) + 1.0f; };
  const struct {
    const char* variable;
    float esperado;
  } casos[] = {{"Rad. Ventanas", w(S::RV) / 2},
               {"Trans. Ventanas", w(S::CV) / 2},
               {"Tran. Cerr. Opacos", (w(S::ME) + w(S::CU) + w(S::SU) + w(S::MI) + w(S::PT)) / 2},
               {"Vent. Infiltración", (w(S::Inf_S) + w(S::Inf_L) + w(S::Ven_S) + w(S::Ven_L)) / 2},
               {"Otros", (w(S::Ocu_S) + w(S::Ocu_L) + w(S::Ilu) + w(S::Equ_S) + w(S::Equ_L)) / 2},
               {"Total", w(S::Q_T) / 2},
               {"Temperatura", 20.0f}};
  for (int v = 0; v < 14; ++v) {
    SCOPED_TRACE(v);
    EXPECT_EQ(TforVentanaVideo::esInvierno(v), v < 7);
    const std::array<float, 24> serie = TforVentanaVideo::serie(dia, v, 2.0f);
    EXPECT_FLOAT_EQ(serie[0], casos[v % 7].esperado) << casos[v % 7].variable;
    EXPECT_FLOAT_EQ(serie[23], casos[v % 7].esperado) << casos[v % 7].variable;
  }
  using C = std::array<double, 3>;
  EXPECT_EQ(TforVentanaVideo::color(-10, -10, 30), (C{0, 0, 1}));
  EXPECT_EQ(TforVentanaVideo::color(30, -10, 30), (C{1, 0, 0}));
  EXPECT_EQ(TforVentanaVideo::color(10, -10, 30), (C{0.5, 0.2, 0.5}));
  EXPECT_EQ(TforVentanaVideo::color(5, 5, 5), (C{0.5, 0.2, 0.5}));
}

}  // namespace
