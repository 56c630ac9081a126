// The open project as one object: what the kinds' dameInstancia answer is
// the current project's, two projects keep their objects apart, and
// reiniciar empties the project but not the library's long-lived lists.
// The open project, and only it, tells its listeners when it is emptied,
// open and renamed.
#include "project/Proyecto.h"

#include <string>
#include <vector>

#include "core/Cambios.h"
#include "core/Notificaciones.h"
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

// Records the open project's notices; on "being emptied" it notes whether
// the building was still there.
struct AvisosProyecto : notificaciones::OyenteProyecto {
  AvisosProyecto() { notificaciones::escucharProyecto(*this); }
  ~AvisosProyecto() override { notificaciones::dejarDeEscucharProyecto(*this); }
  void proyectoVaciando() override {
    vistos.push_back(Edificio::existente() ? "vaciando (con edificio)" : "vaciando (sin edificio)");
  }
  void proyectoVaciado() override {
    vistos.push_back(Edificio::existente() ? "vaciado (con edificio)" : "vaciado (sin edificio)");
  }
  void proyectoAbierto() override { vistos.push_back("abierto"); }
  void proyectoRenombrado(const std::string& nombre) override { vistos.push_back("renombrado " + nombre); }
  std::vector<std::string> vistos;
};

TEST_F(ProyectoTest, ElProyectoAbiertoAvisaDeSuVidaYElOtroNo) {
  Proyecto& proyecto = Proyecto::actual();
  Edificio::dameInstancia()->anadirHijo(new Planta("P1"));
  AvisosProyecto avisos;
  proyecto.nombrar("/obras/Casa.CTE");
  proyecto.reiniciar();
  proyecto.anunciarAbierto();
  proyecto.olvidarFichero();
  EXPECT_EQ(avisos.vistos, (std::vector<std::string>{"renombrado Casa", "vaciando (con edificio)",
                                                     "vaciado (sin edificio)", "abierto", "renombrado "}));

  // A project that is not the open one says nothing, whatever is done to it.
  avisos.vistos.clear();
  {
    Proyecto otro;
    otro.nombrar("/obras/Otra.CTE");
    otro.reiniciar();
    otro.anunciarAbierto();
    otro.olvidarFichero();
  }
  EXPECT_TRUE(avisos.vistos.empty()) << avisos.vistos.front();
}

}  // namespace
