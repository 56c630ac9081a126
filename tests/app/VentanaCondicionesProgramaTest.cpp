// The operating-conditions window as the main window opens it.
#include <QTreeWidget>

#include "editors/conditions/TforVentanaAsignarPropiedades.h"
#include "model/project/Descripcion.h"
#include "tests/app/InstalacionVentana.h"

namespace {

class VentanaCondicionesPrograma : public pruebas::InstalacionVentana {};

TEST_F(VentanaCondicionesPrograma, LaOrdenDeCondicionesDaUnNivelPorCadaNivelDeDisenoActivo) {
  VentanaAsignarCondiciones condiciones([this] { return &ventanas.horarios; });
  VentanasEditores todas = ventanas.todas();
  todas.condiciones = &condiciones;
  ventana = std::make_unique<TforVentanaPrincipal>(TforVentanaPrincipal::Servicios{todas, &ciclo, &codigos});
  ventana->esperaImagenInicio = 0;
  ASSERT_TRUE(ventana->FormCreate());
  ASSERT_NE(condiciones.formulario(), nullptr);

  Proyecto::actual().descripcion().nivel2 = true;
  ventana->btnCOFClick();
  EXPECT_EQ(condiciones.formulario()->numeroNiveles(), 2);
  EXPECT_EQ(condiciones.formulario()->nivelElegido(), 0);
  EXPECT_TRUE(condiciones.formulario()->isVisibleTo(ventana.get()));
  EXPECT_EQ(condiciones.formulario()->tvGeometria->topLevelItemCount(), 2);

  Proyecto::actual().descripcion().nivel3 = true;
  ventana->btnCOFClick();
  EXPECT_EQ(condiciones.formulario()->numeroNiveles(), 3);
  // Reopened by the other openers, it keeps its levels.
  condiciones.abrirCondiciones();
  EXPECT_EQ(condiciones.formulario()->numeroNiveles(), 3);
  // The work area owns the window: it goes with the main window.
  borrarVentana();
}

}  // namespace
