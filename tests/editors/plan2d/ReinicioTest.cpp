// The reset of the 2D editor's data: the building's floors, spaces and
// outline lists gone, nothing left current, new general data.
#include "editors/plan2d/Reinicio.h"

#include "model/building/DatosGenerales.h"
#include "model/building/ListaPoligono.h"
#include "model/building/Planta.h"
#include "tests/model/InstalacionModelo.h"

namespace {

using ReinicioTest = pruebas::InstalacionModelo;

TEST_F(ReinicioTest, VaciarYEmpezarUnProyecto) {
  Edificio* edificio = Edificio::dameInstancia();
  auto* planta = new Planta("P1");
  edificio->anadirHijo(planta);
  auto* lista = new ListaPoligono("Contornos");
  edificio->anadirHijo(lista);
  lista->crearPoligono("Q");
  lista->damePoligonoActual()->anadirVertice(0, 0);

  DatosEditor2D datos;
  datos.edificio = edificio;
  datos.actual = planta;
  vaciarEdificio(datos);
  EXPECT_EQ(datos.actual, nullptr);
  EXPECT_EQ(edificio->dameNumeroHijos(), 0);

  nuevoProyecto(datos);
  ASSERT_TRUE(datos.datosGenerales);
  EXPECT_EQ(datos.datosGenerales->dameNombre(), "Datos");
  EXPECT_EQ(datos.edificio, Edificio::dameInstancia());

  // A building without children is only cleared; no building, nothing.
  DatosEditor2D vacio;
  vaciarEdificio(vacio);
  nuevoProyecto(vacio);
  EXPECT_EQ(vacio.edificio, Edificio::dameInstancia());
}

}  // namespace
