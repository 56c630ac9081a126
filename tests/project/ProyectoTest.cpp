// The open project as one object: what the kinds' dameInstancia answer is
// the current project's, two projects keep their objects apart, and
// reiniciar empties the project but not the library's long-lived lists.
#include "project/Proyecto.h"

#include "core/Cambios.h"
#include "core/ObjetosProyecto.h"
#include "library/GestorBD.h"
#include "library/Material.h"
#include "library/bdMateriales.h"
#include "model/building/Planta.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/project/Descripcion.h"
#include "tests/model/InstalacionModelo.h"

namespace {

class ProyectoTest : public pruebas::InstalacionModelo {};

int plantas() { return Edificio::dameInstancia()->dameNumeroHijos(); }
int materiales() { return bdMateriales::dameInstancia(bdLibreria::kPrograma)->dameNumeroHijos(); }

TEST_F(ProyectoTest, DosProyectosGuardanCadaUnoSusObjetos) {
  Proyecto& propio = Proyecto::actual();
  Edificio::dameInstancia()->anadirHijo(new Planta("Del propio"));
  {
    Proyecto otro;
    EXPECT_FALSE(otro.esActual());
    otro.hacerActual();
    EXPECT_EQ(&Proyecto::actual(), &otro);
    EXPECT_EQ(&ObjetosProyecto::actual(), &otro.objetos());
    EXPECT_EQ(plantas(), 0);
    Edificio::dameInstancia()->anadirHijo(new Planta("Del otro"));
    bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Material("Ladrillo"));
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, true);
    otro.descripcion().ponAtributoTexto("NombreProyecto", "Otro");

    propio.hacerActual();
    EXPECT_EQ(plantas(), 1);
    EXPECT_NE(Edificio::dameInstancia()->buscarPorNombre("Del propio"), Edificio::dameInstancia());
    EXPECT_EQ(materiales(), 0);
    EXPECT_FALSE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    std::string nombre;
    propio.descripcion().dameAtributoTexto("NombreProyecto", nombre);
    EXPECT_EQ(nombre, "");
    otro.hacerActual();
    EXPECT_EQ(materiales(), 1);
  }
  // The open project went: the process's own is open again, as it was.
  EXPECT_EQ(&Proyecto::actual(), &propio);
  EXPECT_EQ(plantas(), 1);
}

TEST_F(ProyectoTest, ReiniciarVaciaElProyectoYDejaLasListasDeLaLibreria) {
  Proyecto& proyecto = Proyecto::actual();
  Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
  bdMateriales::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Material("Ladrillo"));
  bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new CondicionOperacion("Propia"));
  bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->anadirHijo(new CondicionOperacion("Estándar"));
  bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->anadirUsada("Estándar");
  auto grupo = std::make_unique<GrupoEspacios>();
  grupo->nombre = "G";
  proyecto.grupos().anadir(std::move(grupo));
  proyecto.descripcion().ponAtributoTexto("NombreProyecto", "Casa");

  proyecto.reiniciar();
  EXPECT_EQ(Edificio::existente(), nullptr);
  EXPECT_EQ(GestorBD::existenteDelProyecto(), nullptr);
  EXPECT_EQ(bdCondicionOperacion::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_TRUE(proyecto.grupos().grupos().empty());
  std::string nombre;
  proyecto.descripcion().dameAtributoTexto("NombreProyecto", nombre);
  EXPECT_EQ(nombre, "");
  // The standard list stays, without the names the project used.
  bdCondicionOperacion* estandar = bdCondicionOperacion::existente(bdLibreria::kEstandar);
  ASSERT_NE(estandar, nullptr);
  EXPECT_NE(estandar->dameItem("Estándar"), nullptr);
  EXPECT_TRUE(estandar->dameUsadas().empty());
}

}  // namespace
