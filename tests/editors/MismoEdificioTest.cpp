// The same command from both editors gives the same building: on one
// fixture, deleting a floor, deleting a space, placing a window, drawing a
// far shade and making a space unhabitable from the plan editor and from
// the 3D view leave the same saved project.
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "core/Cambios.h"
#include "core/Version.h"
#include "editors/DialogosEditor.h"
#include "editors/plan2d/EditorPlanta.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/HerramientaHuecosYLineas.h"
#include "editors/vista3d/OrdenesElementos.h"
#include "model/project/Defectos.h"
#include "model/shades/PoliLinea.h"
#include "model/shades/Sombra.h"
#include "project/FicheroProyecto.h"
#include "tests/editors/AplicacionQt.h"
#include "tests/editors/EscenaPrueba.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"

namespace {

using plataforma::PuntoEscena;

class MismoEdificioTest : public pruebas::EscenaPrueba {
 protected:
  void SetUp() override {
    pruebas::asegurarAplicacion();
    EscenaPrueba::SetUp();
  }
  void TearDown() override {
    editor3D.reset();
    bdPoliLineas::destruirInstancia();
    EscenaPrueba::TearDown();
  }

  // The two floors of EdificioPrueba, a basement whose space was drawn on
  // P2's outline, a dividing polyline on P2, and the window defaults with
  // the window's own louvres (the 3D view sets the defaults' louvres, the
  // plan editor leaves the window's).
  void construir() {
    construirDosPlantas();
    Planta* sotano = planta("P0", "-3", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    sotano->ponAtributoTexto("PlantaAnterior", "Ninguna");
    Espacio* s0 = espacio(sotano, "S0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    s0->ponAtributoTexto("Poligono", "P2_Pol");
    s0->calcularGeometria();
    auto* l = new PoliLinea("PL_P2");
    l->nombrePlanta = "P2";
    bdPoliLineas::dameInstancia()->anadirHijo(l);
    Defectos* d = Defectos::dameInstancia();
    d->VTIPO = "Doble";
    d->VAltura = 1;
    d->PosicionLamas = "Ninguno";
    d->AnchoLamas = d->DistanciaLamas = d->TransmisividadLamas = d->ReflectividadLamas = 0.1f;
    d->AnguloLamas = 45;
  }
  // The project as its file is saved.
  static std::string guardado() {
    FicheroProyecto fichero([](const std::string&) { return true; });
    return fichero.textoFicheroBDL(false, Version::kVatro);
  }
  // The saved project without the marker lines of windows (auxiliary lines
  // of type 2, and the window's key naming its line).
  static std::string sinMarcaDeVentana(const std::string& t) {
    std::istringstream entrada(t);
    std::vector<std::string> lineas;
    for (std::string l; std::getline(entrada, l);) lineas.push_back(l);
    std::string salida;
    for (std::size_t i = 0; i < lineas.size(); ++i) {
      if (lineas[i].find("= AUX-LINE") != std::string::npos && i + 1 < lineas.size() &&
          lineas[i + 1].find("TYPE = 2") != std::string::npos) {
        while (i < lineas.size() && lineas[i].find("..") == std::string::npos) ++i;
        continue;
      }
      if (lineas[i].find("LINEW = ") != std::string::npos) continue;
      salida += lineas[i] + "\n";
    }
    return salida;
  }
  // The fixture afresh, one editor's command on it, the project saved.
  std::string tras(const std::function<void()>& orden) {
    Proyecto::actual().reiniciar();
    Edificio::destruirInstancia();
    bdPoliLineas::destruirInstancia();
    construir();
    orden();
    return guardado();
  }

  // The plan editor on a floor (and a space), 1 pixel 2 mm.
  EditorPlanta& plano(const std::string& planta, const std::string& espacio = "") {
    editorPlano = std::make_unique<EditorPlanta>(superficie);
    editorPlano->mostrarEditor(0, 0.02f);
    editorPlano->activar();
    editorPlano->elegirPlanta(planta);
    if (!espacio.empty()) editorPlano->elegirEspacio(espacio);
    return *editorPlano;
  }
  int px(float x) const { return 300 + static_cast<int>(std::lround(x * 10 / editorPlano->tamCuadricula())); }
  int py(float y) const { return 300 - static_cast<int>(std::lround(y * 10 / editorPlano->tamCuadricula())); }
  // The 3D view on a floor.
  Editor3D& vista(const std::string& planta) {
    editor3D = std::make_unique<Editor3D>(&escena3D, &seleccion, &sinDialogos);
    editor3D->FormActivate();
    editor3D->ponerListaPlantas();
    editor3D->ponTextoListaPlantas(planta);
    editor3D->cbListaPlantasChange();
    return *editor3D;
  }

  pruebas::SuperficieGrabada superficie;
  std::unique_ptr<EditorPlanta> editorPlano;
  std::unique_ptr<Editor3D> editor3D;
  DialogosEditorGrabados dialogos;
};

TEST_F(MismoEdificioTest, EliminarUnaPlanta) {
  const std::string desdePlano = tras([this] { plano("P2").eliminarPlanta(); });
  const std::string desdeVista = tras([this] { vista("P2").ordenesElementos().eliminarPlantaActual(); });
  EXPECT_EQ(desdePlano, desdeVista);
  // The floor went, and its outline stayed for the basement's space.
  EXPECT_EQ(desdePlano.find("\"P2\""), std::string::npos);
  EXPECT_NE(desdePlano.find("\"P2_Pol\""), std::string::npos);
}

TEST_F(MismoEdificioTest, EliminarUnEspacio) {
  const std::string desdePlano = tras([this] { plano("P1", "S2").eliminarEspacio(); });
  const std::string desdeVista =
      tras([this] { vista("P1").ordenesElementos().EliminarElemento(s2->dameCodigoUnico()); });
  EXPECT_EQ(desdePlano, desdeVista);
  EXPECT_EQ(desdePlano.find("\"S2\""), std::string::npos);
}

TEST_F(MismoEdificioTest, SituarUnaVentana) {
  // Along S1's south wall from 3 m to 4 m.
  const std::string desdePlano = tras([this] {
    EditorPlanta& e = plano("P1", "S1");
    e.pulsarHerramienta(Herramienta::Ventana);
    e.pulsar(BotonRaton::Izquierdo, false, px(3), py(0));
    e.mover(true, px(3.5f), py(0));
    e.mover(true, px(4), py(0));
    e.soltar(BotonRaton::Izquierdo, false, px(4), py(0));
  });
  const std::string desdeVista = tras([this] {
    Editor3D& e = vista("P1");
    e.huecosYLineas().btnCrearVentanaClick();
    seleccion.ponPunto(1, 1, PuntoEscena{3, 0, 1});
    seleccion.ponPunto(2, 2, PuntoEscena{4, 0, 1});
    e.pulsar(1, 1, true, false);
    e.soltar(2, 2, false);
  });
  // The plan editor keeps the drag's marker line as the window's plan line,
  // the 3D view takes its anchor line away: each as its editor does it.
  EXPECT_EQ(sinMarcaDeVentana(desdePlano), desdeVista);
  EXPECT_NE(desdePlano.find("S1_E1_V"), std::string::npos);
}

TEST_F(MismoEdificioTest, UnEspacioNoHabitable) {
  // S1's partition toward S2 passes to S2 in both (no condition library
  // here, so the 3D view's condition of the type leaves S1's as it is).
  auto vecino = [this] { s1->buscarPorNombre("S1_I1")->ponAtributoTexto("Vecino", "S2"); };
  const std::string desdePlano = tras([&] {
    vecino();
    plano("P1", "S1").ponTipoEspacio("No habitable");
  });
  const std::string desdeVista = tras([&] {
    vecino();
    vista("P1").ordenesElementos().NoHabitable(s1->dameCodigoUnico());
  });
  EXPECT_EQ(desdePlano, desdeVista);
  EXPECT_EQ(desdePlano.find("\"S1_I1\""), std::string::npos);
  EXPECT_NE(desdePlano.find("\"S2_PI"), std::string::npos);
}

TEST_F(MismoEdificioTest, DibujarUnaSombraLejana) {
  // From 2 m to 6 m along a line 5 m south of the building.
  const std::string desdePlano = tras([this] {
    EditorPlanta& e = plano("P1");
    e.pulsarHerramienta(Herramienta::Sombra);
    e.pulsar(BotonRaton::Izquierdo, false, px(2), py(-5));
    e.mover(true, px(4), py(-5));
    e.soltar(BotonRaton::Izquierdo, false, px(6), py(-5));
  });
  const std::string desdeVista = tras([this] {
    Editor3D& e = vista("P1");
    e.huecosYLineas().btnSombraClick();
    seleccion.ponPunto(1, 1, PuntoEscena{2, -5, 0});
    seleccion.ponPunto(2, 2, PuntoEscena{6, -5, 0});
    e.pulsar(1, 1, true, false);
    e.soltar(2, 2, false);
  });
  EXPECT_EQ(desdePlano, desdeVista);
  EXPECT_NE(desdePlano.find(Sombra::kMarcaFija), std::string::npos);
}

}  // namespace
