// How the editors open the dialogs built beside them: the registered opener
// of an element's kind, and what each entry answers while nothing is
// registered; the recording version.
#include "editors/DialogosEditor.h"

#include <gtest/gtest.h>

#include "model/building/Planta.h"
#include "model/shades/Sombra.h"

namespace {

// The program's openers, emptied again after each test.
class AperturaDialogosTest : public ::testing::Test {
 protected:
  void TearDown() override { programa = DialogosEditor{}; }
  DialogosEditor& programa = dialogosEditor();
};

TEST_F(AperturaDialogosTest, SinDialogosNadaSeAbreYLaPlantaNuevaSeAcepta) {
  Planta planta("P1");
  Sombra sombra("S");
  EXPECT_FALSE(programa.editarElemento(planta, nullptr));
  programa.editarSombra(sombra, nullptr);
  programa.unirEspacios(nullptr);
  EXPECT_EQ(programa.ventanaPuntos(), nullptr);

  PeticionPlantaNueva peticion{&planta, {"Ninguna"}, {"0.000"}, "Ninguna"};
  EXPECT_TRUE(programa.plantaNueva(peticion, nullptr));
  EXPECT_EQ(planta.damePlantaAnterior(), "Ninguna");
}

TEST_F(AperturaDialogosTest, CadaClaseDeElementoAbreElSuyo) {
  Planta planta("P1");
  Sombra sombra("S");
  std::vector<std::string> abiertos;
  programa.elementos[Planta::TIPO] = [&](ObjetoBase& e, QWidget*) {
    abiertos.push_back(e.dameNombre());
    return false;  // cancelled
  };
  programa.abrirPlantaNueva = [&](PeticionPlantaNueva& p, QWidget*) {
    abiertos.push_back("nueva " + p.planta->dameNombre());
    return false;
  };
  EXPECT_FALSE(programa.editarElemento(planta, nullptr));
  EXPECT_FALSE(programa.editarElemento(sombra, nullptr));  // no opener of its kind
  PeticionPlantaNueva peticion{&planta, {}, {}, {}};
  EXPECT_FALSE(programa.plantaNueva(peticion, nullptr));
  EXPECT_EQ(planta.damePlantaAnterior(), "");  // the dialog's answer, untouched
  EXPECT_EQ(abiertos, (std::vector<std::string>{"P1", "nueva P1"}));
}

TEST_F(AperturaDialogosTest, LosGrabadosAnotanYContestan) {
  Planta planta("P2");
  Sombra sombra("S");
  int cerradas = 0;
  std::vector<long> anadidos;
  {
    DialogosEditorGrabados grabados;
    EXPECT_EQ(&dialogosEditor(), &grabados);
    grabados.aceptarElementos = false;
    EXPECT_FALSE(dialogosEditor().editarElemento(planta, nullptr));
    grabados.responderPlanta = [](PeticionPlantaNueva&) { return false; };
    PeticionPlantaNueva peticion{&planta, {"P1", "Ninguna"}, {"3", "0.000"}, ""};
    EXPECT_FALSE(dialogosEditor().plantaNueva(peticion, nullptr));
    EXPECT_EQ(grabados.ultimaPlanta.plantas, peticion.plantas);
    dialogosEditor().editarSombra(sombra, nullptr);

    VentanaPuntos* puntos = dialogosEditor().ventanaPuntos();
    ASSERT_TRUE(puntos);
    puntos->mostrar([&](long x, long y) { anadidos = {x, y}; }, [&] { ++cerradas; });
    puntos->ponPunto(2.5f, -1);
    grabados.anadirPunto(2500, -1000);
    grabados.cerrarPuntos();
    grabados.cerrarPuntos();  // closed already
    EXPECT_FALSE(puntos->visible());
    EXPECT_EQ(grabados.abiertos, (std::vector<std::string>{"elemento P2", "plantaNueva P2", "sombra S",
                                                           "puntos.mostrar", "puntos.punto 2.5 -1"}));
  }
  EXPECT_EQ(&dialogosEditor(), &programa);
  EXPECT_EQ(anadidos, (std::vector<long>{2500, -1000}));
  EXPECT_EQ(cerradas, 1);
}

}  // namespace
