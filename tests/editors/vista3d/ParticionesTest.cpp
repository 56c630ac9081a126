// The partitions the engine generates, drawn in the 3D view from the
// "Particio.dat" it leaves: written by the engine's own writer, cut or
// overlong records, and the file of a real engine run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <vtkActor.h>
#include <vtkNew.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>

#include "core/Directorios.h"
#include "editors/escena3d/Vedificio.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ReconstruccionEscena.h"
#include "engine/building/Particiones.h"
#include "platform/Avisos.h"
#include "tests/editors/EscenaPrueba.h"
#include "tests/engine/EdificioParticionesPrueba.h"

namespace {

using Punto = motor::Particiones::Punto;

std::array<Punto, 4> cara(float x0, float y0, float x1, float y1, float z0, float h) {
  return {Punto{x0, y0, z0}, Punto{x1, y1, z0}, Punto{x1, y1, z0 + h}, Punto{x0, y0, z0 + h}};
}

class ParticionesTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    EscenaPrueba::SetUp();
    construirDosPlantas();
    editor = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
  }
  void TearDown() override {
    editor.reset();
    EscenaPrueba::TearDown();
  }
  static std::string ruta() { return Directorios::dameInstancia()->dameRutaTemporal("Particio.dat"); }
  std::vector<const poligono*> particiones() const {
    std::vector<const poligono*> r;
    for (int c : escena3D.codigosParticiones()) r.push_back(escena3D.buscarPoligono(c));
    return r;
  }

  std::unique_ptr<Editor3D> editor;
};

// Three partitions as the engine writes them (names quoted as in its input)
// are drawn once in the view's life as interior-wall outlines, under codes
// no element of the model has, and leave with the next rebuild.
TEST_F(ParticionesTest, TheEnginesFileIsDrawnOnceAsInteriorWallOutlines) {
  std::set<int> modelo;
  for (const auto& r : escena3D.registros()) modelo.insert(r->identificador);
  motor::Particiones::escribirFichero(
      ruta(), {motor::Particiones::lineaFichero("PARTICION-001-E000-E001", "\"P1\"", "\"S1\"", cara(5, 0, 5, 6, 0, 3)),
               motor::Particiones::lineaFichero("PARTICION-002-E000-E000", "\"P1\"", "\"S1\"", cara(1, 2, 4, 2, 0, 3)),
               motor::Particiones::lineaFichero("PARTICION-003-E002-E002", "\"P2\"", "\"S3\"", cara(2, 0, 2, 6, 3, 3))});
  editor->reconstruccion().PuentesTrmicos1Click();
  ASSERT_EQ(particiones().size(), 3u);
  std::set<int> codigos;
  for (const poligono* p : particiones()) {
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tipo, 5);
    EXPECT_EQ(p->numPuntos(), 4);
    EXPECT_LT(p->identificador, -1);
    EXPECT_EQ(modelo.count(p->identificador), 0u);
    codigos.insert(p->identificador);
    EXPECT_TRUE(p->enEscena);
    EXPECT_TRUE(p->superficie.enVista);
    EXPECT_FALSE(p->borde.enVista);
    EXPECT_EQ(p->superficie.color, (std::array<double, 3>{0.5, 0.5, 0}));
  }
  EXPECT_EQ(codigos.size(), 3u);
  const poligono& primera = *particiones()[0];
  EXPECT_EQ(primera.nombreElemento, "PARTICION-001-E000-E001");
  EXPECT_EQ(primera.nombrePlanta, "P1");
  EXPECT_EQ(primera.nombreEspacio, "S1");
  EXPECT_FLOAT_EQ(primera.punto(2).z, 3.0f);
  // Standing on its floor's level and rising from it: lifted 0.001.
  EXPECT_DOUBLE_EQ(primera.superficie.posicion[2], 0.001);
  EXPECT_EQ(avisos.cuantos(), 0u);

  const int registros = escena3D.numPoligonos();
  editor->reconstruccion().PuentesTrmicos1Click();
  EXPECT_EQ(escena3D.numPoligonos(), registros);
  editor->reconstruccion().redibujarEdificio();
  EXPECT_TRUE(escena3D.codigosParticiones().empty());
  EXPECT_EQ(escena3D.numPoligonos(), registros - 3);
  editor->reconstruccion().PuentesTrmicos1Click();
  EXPECT_TRUE(escena3D.codigosParticiones().empty());
}

// Cut records (a name without its "*", fewer points than announced),
// overlong ones (more values than announced) and non-numbers are skipped,
// their lines named in one message; the count on the last line says how
// many records are read.
TEST_F(ParticionesTest, BadRecordsAreSkippedWithTheirLines) {
  const std::string bien = motor::Particiones::lineaFichero("A", "P1", "S1", cara(1, 1, 3, 1, 0, 3));
  const struct {
    const char* caso;
    std::string texto;
    std::size_t dibujadas;
    std::string lineas;
  } casos[] = {
      {"cut, overlong, letter",
       bien + "B*P1*S1*4 0 4 0 0 0 1 0 0\n" + "C*P1*S1*4 0 2 0 0 0 1 0 0 1 0 3\n" + "D*P1*S1*4 0 1 0 z 0\n" +
           "E*P1\n" + bien + "\n6",
       2, "2, 3, 4, 5"},
      {"the count says 2 of 3", bien + bien + bien + "\n2", 2, ""},
      {"a count that is no number", bien + "\nx", 1, "3"},
      {"no points: kept out of view", "F*P1*S1*4 0 0\n\n1", 1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    escena3D.quitarParticiones();
    avisos.olvidar();
    plataforma::escribirTexto(ruta(), c.texto);
    escena3D.cargarParticiones(ruta());
    EXPECT_EQ(particiones().size(), c.dibujadas);
    if (c.lineas.empty()) {
      EXPECT_EQ(avisos.cuantos(), 0u);
    } else {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_NE(avisos.ultimo().texto.find(ruta()), std::string::npos) << avisos.ultimo().texto;
      EXPECT_NE(avisos.ultimo().texto.find("(líneas " + c.lineas + ")"), std::string::npos) << avisos.ultimo().texto;
    }
  }
  // The record of no points is in the scene, not in view.
  const poligono& vacia = *particiones().back();
  EXPECT_FALSE(vacia.enEscena);
  EXPECT_FALSE(vacia.superficie.enVista);
  // A missing file adds nothing and says nothing.
  escena3D.quitarParticiones();
  avisos.olvidar();
  std::filesystem::remove(ruta());
  escena3D.cargarParticiones(ruta());
  EXPECT_TRUE(particiones().empty());
  EXPECT_EQ(avisos.cuantos(), 0u);
}

class ParticionesMotorTest : public pruebas::EdificioParticionesPrueba {};

// The engine, left to generate the partitions of two spaces side by side,
// writes one line: the view draws one outline, standing on x = 4.
TEST_F(ParticionesMotorTest, TheFileOfAnEngineRunDrawsOneOutlinePerLine) {
  auto edificio = construir(pruebas::dosEspacios("DEFAULT-OVERWRITTEN"));
  ASSERT_TRUE(edificio);
  const std::string texto = particio();
  ASSERT_EQ(std::count(texto.begin(), texto.end(), '*'), 3) << texto;
  vtkNew<vtkRenderer> renderer;
  Vedificio escena(renderer);
  plataforma::AvisosGrabados avisos;
  escena.cargarParticiones(tmp.fichero("tmp/Particio.dat"));
  EXPECT_EQ(avisos.cuantos(), 0u);
  ASSERT_EQ(escena.codigosParticiones().size(), 1u);
  const poligono& p = *escena.buscarPoligono(escena.codigosParticiones()[0]);
  EXPECT_EQ(p.nombreEspacio, "A");
  ASSERT_EQ(p.numPuntos(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(p.punto(i).x, 4.0f, 1e-5);
}

}  // namespace
