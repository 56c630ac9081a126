// Building shades drawn with the 3D editor's singular-closure tool, one from
// a finished element and one from points owned by no space, are saved in the
// project file as polygons, read back with the same corners, and the 3D view
// refuses to edit them, before and after.
#include "tests/app/ProyectoPrueba.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <vtkNew.h>
#include <vtkRenderer.h>

#include "editors/escena3d/Seleccion3D.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaDibujo.h"
#include "editors/vista3d/HerramientaSingulares.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "platform/Avisos.h"

namespace {

using plataforma::PuntoEscena;

class SombraDibujadaTest : public pruebas::ProyectoPrueba {
 protected:
  void SetUp() override {
    ProyectoPrueba::SetUp();
    anterior = plataforma::instalarEscena3D(&escena);
  }
  void TearDown() override {
    editor.reset();
    ProyectoPrueba::TearDown();
    plataforma::instalarEscena3D(anterior);
  }
  struct Grabada : EdicionElementos {
    void editar(Dialogo, ObjetoBase& o) override { editados.push_back(&o); }
    std::vector<ObjetoBase*> editados;
  };
  // The shades of the list by name, with their corners.
  static std::map<std::string, std::vector<Point3>> sombrasDeEdificio() {
    std::map<std::string, std::vector<Point3>> s;
    bdBuildingShades* lista = bdBuildingShades::dameInstancia();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i)
      if (auto* b = dynamic_cast<BuildingShade*>(lista->dameHijo(i)); b && b->esPoligonal())
        s[b->dameNombre()] = b->dameCoordenadas().damePuntos();
    return s;
  }
  // Editing each polygon shade of the list: the notice, no dialog.
  void compruebaQueNoSeEditan(const char* cuando) {
    bdBuildingShades* lista = bdBuildingShades::dameInstancia();
    for (int i = 0; i < lista->dameNumeroHijos(); ++i) {
      auto* b = dynamic_cast<BuildingShade*>(lista->dameHijo(i));
      if (!b || !b->esPoligonal()) continue;
      SCOPED_TRACE(std::string(cuando) + " " + b->dameNombre());
      ASSERT_NE(escena.buscarPoligono(b->dameCodigoUnico()), nullptr);
      avisos.olvidar();
      edicion.editados.clear();
      editor->ordenesElementos().EditarElemento(b->dameCodigoUnico());
      EXPECT_TRUE(edicion.editados.empty());
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, "No es posible editar el elemento");
      EXPECT_EQ(avisos.ultimo().titulo, "Información");
    }
  }

  vtkNew<vtkRenderer> renderer;
  Vedificio escena{renderer};
  plataforma::Escena3D* anterior = nullptr;
  SeleccionGuionizada seleccion;
  Grabada edicion;
  plataforma::AvisosGrabados avisos;
  std::unique_ptr<Editor3D> editor;
};

TEST_F(SombraDibujadaTest, SeGuardanComoPoligonosYSeLeenIguales) {
  construirModelo();
  editor = std::make_unique<Editor3D>(&escena, &seleccion, &edicion);
  std::string eleccion;
  editor->entorno().elegirEspacio = [&eleccion](const std::vector<std::string>&) { return eleccion; };
  editor->ponerListaPlantas();
  editor->ponTextoListaPlantas("P1");
  editor->cbListaPlantasChange();
  editor->singulares().Cubierta2Click("ElementodeSombra1");
  editor->singulares().btnCrearCubiertasClick();
  ASSERT_TRUE(editor->modo(Interruptor::Cubierta));
  // From an element of S1 (its vertex alone at the first press).
  for (PuntoEscena q : {PuntoEscena{0, 0, 3}, PuntoEscena{5, 0, 3}, PuntoEscena{5, 6, 3}}) editor->singulares().pulsar(q);
  ASSERT_NE(editor->singulares().muroEnCurso(), nullptr);
  editor->btnNuevoElementoClick();
  // From points: the first on a vertex of both spaces, no owner chosen.
  for (PuntoEscena q : {PuntoEscena{5, 0, 0}, PuntoEscena{10, 0, 0}, PuntoEscena{10, 6, 3}, PuntoEscena{5, 6, 3}})
    editor->singulares().pulsar(q);
  EXPECT_EQ(editor->singulares().muroEnCurso(), nullptr);
  editor->btnFinClick();

  const std::map<std::string, std::vector<Point3>> dibujadas = sombrasDeEdificio();
  ASSERT_EQ(dibujadas.size(), 2u);
  std::vector<std::size_t> vertices;
  for (const auto& [nombre, puntos] : dibujadas) vertices.push_back(puntos.size());
  std::sort(vertices.begin(), vertices.end());
  EXPECT_EQ(vertices, (std::vector<std::size_t>{3, 4}));
  compruebaQueNoSeEditan("drawn");

  const std::string r = ruta("proyectos/sombras.CTE");
  ASSERT_TRUE(escribir(r, 0));
  // Each written by its corners (read back, one with an X would be a
  // rectangle).
  const LeerBDL todo = LeerBDL::desdeTexto(leido(r));
  for (const auto& [nombre, puntos] : dibujadas) {
    const LeerBDL registro(todo, "BUILDING-SHADE", nombre);
    ASSERT_TRUE(registro.tieneTexto()) << nombre;
    EXPECT_NE(registro.dameTexto().find("V" + std::to_string(puntos.size())), std::string::npos) << nombre;
  }
  ASSERT_TRUE(fichero->leerFicheroProyecto(r));
  const std::map<std::string, std::vector<Point3>> leidas = sombrasDeEdificio();
  ASSERT_EQ(leidas.size(), dibujadas.size());
  for (const auto& [nombre, puntos] : dibujadas) {
    SCOPED_TRACE(nombre);
    ASSERT_EQ(leidas.count(nombre), 1u);
    const std::vector<Point3>& otra = leidas.at(nombre);
    ASSERT_EQ(otra.size(), puntos.size());
    for (std::size_t i = 0; i < puntos.size(); ++i) {
      EXPECT_FLOAT_EQ(otra[i].x, puntos[i].x) << i;
      EXPECT_FLOAT_EQ(otra[i].y, puntos[i].y) << i;
      EXPECT_FLOAT_EQ(otra[i].z, puntos[i].z) << i;
    }
  }
  // The rectangle of the fixture is still one.
  auto* vecino = dynamic_cast<BuildingShade*>(bdBuildingShades::dameInstancia()->dameItem("Vecino"));
  ASSERT_NE(vecino, nullptr);
  EXPECT_FALSE(vecino->esPoligonal());
  compruebaQueNoSeEditan("read back");
}

}  // namespace
