// The 3D editor's rebuilds against the recording scene: the whole building
// drawn in the model's order, leaving out what is no space or no wall of
// the kinds drawn, the creation tools raised (and with the lines left out,
// disabled), and no building drawn in the window-frame edition.
#include <memory>
#include <string>
#include <vector>

#include "core/Version.h"
#include "editors/EdicionElementos.h"
#include "editors/vista3d/Editor3D.h"
#include "editors/vista3d/ReconstruccionEscena.h"
#include "model/building/BuscarElemento.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

struct SinDialogos : EdicionElementos {
  void editar(Dialogo, ObjetoBase&) override {}
};

// The elements the rebuild drew, by name, in the order drawn.
std::vector<std::string> dibujados(const plataforma::Escena3DGrabada& escena) {
  std::vector<std::string> nombres;
  for (const std::string& op : escena.operaciones()) {
    if (op.rfind("actualizar ", 0) != 0 && op.rfind("anadir ", 0) != 0) continue;
    const int codigo = std::stoi(op.substr(op.find(' ') + 1));
    ObjetoBase* o = buscarElemento(codigo);
    const std::string n = o ? o->dameNombre() : "?";
    if (nombres.empty() || nombres.back() != n) nombres.push_back(n);
  }
  return nombres;
}

class ReconstruccionEscenaTest : public pruebas::EdificioPrueba {
 protected:
  SinDialogos edicion;
};

TEST_F(ReconstruccionEscenaTest, LaReconstruccionRecorreElModeloEnSuOrden) {
  construirDosPlantas();
  // Two more kinds the viewer's rebuild leaves alone: a window of an
  // interior wall, and a child of the floor that is no space before S2.
  auto* interior = dynamic_cast<Muro*>(s1->buscarPorNombre("S1_I1"));
  auto* vInterior = new Ventana("VI");
  interior->anadirHijo(vInterior);
  vInterior->ponAtributoTexto("Anchura", "1");
  vInterior->ponAtributoTexto("Altura", "1");
  vInterior->calcularGeometria();
  std::unique_ptr<ObjetoBase> segundo = p1->soltarHijo(s2);
  p1->anadirHijo(new Linea("Intrusa"));
  p1->anadirHijo(segundo.release());
  escena.olvidar();

  Editor3D e(nullptr, nullptr, &edicion);
  e.reconstruccion().redibujarEdificio();
  EXPECT_EQ(dibujados(escena), (std::vector<std::string>{"P1", "S1", "S1_E1", "V1", "S1_I1", "S1_Suelo", "S2",
                                                         "S2_E1", "P2", "S3", "S3_E1", "S3_Cubierta"}));
}

TEST_F(ReconstruccionEscenaTest, LasDosReconstruccionesDejanLasHerramientas) {
  construirDosPlantas();
  const int traza = linea->dameCodigoUnico();
  struct Caso {
    bool conLineas;
    bool habilitadas;
    bool lineas;
  };
  for (const Caso c : {Caso{false, false, false}, Caso{true, true, true}}) {
    Editor3D e(nullptr, nullptr, &edicion);
    for (const char* b : {"btnCrearPlanta", "btnCrearCubiertas", "btnLinea", "btnPoliLinea", "btnSombra"})
      e.control(b).abajo = true;
    for (Interruptor m :
         {Interruptor::Planta, Interruptor::Espacio, Interruptor::Ventana, Interruptor::Cubierta,
          Interruptor::Forjado, Interruptor::Linea, Interruptor::LineaCumbre, Interruptor::BorrarVertices,
          Interruptor::PoliLinea, Interruptor::InsertarVertice})
      e.ponModo(m, true);
    c.conLineas ? e.reconstruccion().redibujarEdificioConLineas() : e.reconstruccion().redibujarEdificio();
    SCOPED_TRACE(c.conLineas);
    for (const char* b : {"btnCrearPlanta", "btnCrearEspacio", "btnCrearMuros", "btnCrearVentana",
                          "btnCrearCubiertas", "btnForjados", "btnForjadosA", "btnLinea", "btnLineaCumbre",
                          "btnUnirEspacios"}) {
      EXPECT_FALSE(e.control(b).abajo) << b;
      EXPECT_EQ(e.control(b).habilitado, c.habilitadas) << b;
    }
    for (const char* b : {"btnBorrar", "btnPoliLinea", "btnInsertarVertice"}) {
      EXPECT_FALSE(e.control(b).abajo) << b;
      EXPECT_FALSE(e.control(b).habilitado) << b;
    }
    EXPECT_TRUE(e.control("btnSombra").abajo) << "the shade tool is left as it was";
    for (Interruptor m : {Interruptor::Planta, Interruptor::Cubierta, Interruptor::Linea,
                          Interruptor::PoliLinea, Interruptor::InsertarVertice})
      EXPECT_FALSE(e.modo(m)) << static_cast<int>(m);
    EXPECT_EQ(escena.trazos().count(traza) != 0, c.lineas);
  }

  // The window-frame edition draws no building.
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  escena.olvidar();
  Editor3D e(nullptr, nullptr, &edicion);
  e.reconstruccion().redibujarEdificioConLineas();
  EXPECT_TRUE(dibujados(escena).empty());
}

}  // namespace
