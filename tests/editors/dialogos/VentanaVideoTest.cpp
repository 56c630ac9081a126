// The hourly results form of a floor: the results tree copied, the floor
// pick with its two parallel lists (a space without a scene record left
// out), other nodes changing nothing, and the 3D view's colours back after
// closing.  Built over a real scene without a window: nothing is drawn.
#include <QStandardItemModel>
#include <QToolButton>
#include <QTreeView>

#include <vtkActor.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTextActor.h>

#include "editors/dialogos/VentanaVideo.h"
#include "editors/escena3d/BCBvtkRenderWindow.h"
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
  // floor's geometry; the 3D view's record is not recoloured.
  auto soloPlanta = [&](ObjetoBase* planta) {
    ASSERT_EQ(vista->GetActors()->GetNumberOfItems(), 1);
    auto* propio = vtkActor::SafeDownCast(vista->GetActors()->GetItemAsObject(0));
    ASSERT_NE(propio, nullptr);
    EXPECT_NE(propio, actorDe(planta));
    EXPECT_TRUE(blanco(propio));
    EXPECT_FALSE(blanco(actorDe(planta)));
    double suya[6], copia[6];
    actorDe(planta)->GetBounds(suya);
    propio->GetBounds(copia);
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(copia[i], suya[i]) << i;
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
  EXPECT_EQ(vista->GetActors()->GetNumberOfItems(), 1);

  f.reject();
  EXPECT_FALSE(blanco(actorDe(p1)));
  EXPECT_FALSE(blanco(actorDe(p2)));
}

}  // namespace
