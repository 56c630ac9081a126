// A floor drawn through the plan editor as a user draws it (outline, two
// spaces, walls, a window, a shade, a roof and a roof element) is saved,
// read back unchanged, and its engine input runs through the engine.
#include "tests/app/ProyectoPrueba.h"

#include <cmath>

#include "editors/DialogosEditor.h"
#include "library/Acristalamiento.h"
#include "library/Hueco.h"
#include "library/Marco.h"
#include "library/bdAcristalamientos.h"
#include "library/bdHuecos.h"
#include "library/bdMarcos.h"
#include "editors/cubiertas/EditorCubiertas.h"
#include "editors/plan2d/EditorPlanta.h"
#include "model/project/Defectos.h"
#include "tests/editors/plan2d/SuperficieGrabada.h"
#include "tests/support/Programas.h"

namespace {

using H = Herramienta;

class PlantaDibujadaTest : public pruebas::ProyectoPrueba {
 protected:
  int px(float x) const { return 300 + static_cast<int>(std::lround(x * 10)); }
  int py(float y) const { return 300 - static_cast<int>(std::lround(y * 10)); }
  void clic(float x, float y) {
    editor.pulsar(BotonRaton::Izquierdo, false, px(x), py(y));
    editor.soltar(BotonRaton::Izquierdo, false, px(x), py(y));
  }
  void arrastrar(float x0, float y0, float x1, float y1) {
    editor.pulsar(BotonRaton::Izquierdo, false, px(x0), py(y0));
    editor.mover(true, px(x1), py(y1));
    editor.mover(true, px(x1), py(y1));
    editor.soltar(BotonRaton::Izquierdo, false, px(x1), py(y1));
  }
  // The outline of the space just made, vertex by vertex.
  void contorno(std::initializer_list<std::pair<float, float>> vertices) {
    for (auto [x, y] : vertices) clic(x, y);
  }
  // The fixture's materials and "Fachada" for every kind, and the window
  // type "H1" (glazing "Doble", frame "PVC") for new windows.
  void biblioteca() {
    construirBiblioteca();
    auto* vidrio = new Acristalamiento("Doble");
    vidrio->ponNombreCompleto("Doble");
    vidrio->ponAtributoTexto("Conductancia", "2.8");
    vidrio->ponAtributoTexto("Factor solar", "0.75");
    vidrio->ponAtributoTexto("Grupo", "Otro");
    bdAcristalamientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(vidrio);
    auto* marco = new Marco("PVC");
    marco->ponAtributoReal("frameConduct", 2.2f);
    marco->ponAtributoReal("frameAbs", 0.7f);
    marco->ponAtributoTexto("Grupo", "Otro");
    bdMarcos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(marco);
    auto* hueco = new Hueco("H1");
    hueco->ponAtributoTexto("Acristalamiento", "Doble");
    hueco->ponAtributoTexto("Marco", "PVC");
    hueco->ponAtributoTexto("Porcentaje", "20");
    hueco->ponAtributoTexto("Permeabilidad", "27");
    hueco->ponAtributoTexto("Grupo", "Otro");
    bdHuecos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(hueco);
    Defectos* d = Defectos::dameInstancia();
    d->VTIPO = "H1";
    for (std::string* c : {&d->PEConstruccionV, &d->PEConstruccionH, &d->CUConstruccion, &d->TEConstruccion,
                           &d->MedianerasConstruccion, &d->ParticionesInterioresConstruccion, &d->ForjadosExteriores,
                           &d->ForjadosTerreno})
      *c = "Fachada";
  }

  void TearDown() override {
    ProyectoPrueba::TearDown();
    for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kPrograma}) {
      if (auto* l = bdHuecos::existente(t)) l->destruirInstancia();
      if (auto* l = bdMarcos::existente(t)) l->destruirInstancia();
      if (auto* l = bdAcristalamientos::existente(t)) l->destruirInstancia();
    }
  }

  pruebas::SuperficieGrabada superficie;
  EditorPlanta editor{superficie};
  DialogosEditorGrabados dialogos;
};

TEST_F(PlantaDibujadaTest, SeGuardaSeReabreIgualYSeCalcula) {
  biblioteca();
  Edificio::dameInstancia()->ponAtributoTexto("Zona", "C1");
  Edificio::dameInstancia()->ponAtributoTexto("Latitud", "43.3");
  Proyecto::actual().descripcion().ponAtributoTexto("Localidad", "Ninguna");
  editor.activar();
  editor.crearPlanta();
  const std::string planta = editor.plantaActual();
  ASSERT_FALSE(planta.empty());
  editor.pulsarHerramienta(H::Rectangulo);
  arrastrar(0, 0, 10, 6);
  editor.pulsarHerramienta(H::CrearEspacio);
  contorno({{0, 0}, {5, 0}, {5, 6}, {0, 6}});
  // The right button starts the next space.
  editor.soltar(BotonRaton::Derecho, false, px(1), py(1));
  contorno({{5, 0}, {10, 0}, {10, 6}, {5, 6}});
  editor.pulsarHerramienta(H::CrearEspacio);
  ASSERT_EQ(editor.listaEspacios().size(), 3u);
  const std::string s1 = editor.listaEspacios()[1], s2 = editor.listaEspacios()[2];
  editor.crearMuros();
  editor.elegirEspacio(s1);
  editor.definirTecho("TechoExterior");
  editor.pulsarHerramienta(H::Ventana);
  arrastrar(1, 0, 2.5f, 0);
  editor.pulsarHerramienta(H::Ventana);
  editor.pulsarHerramienta(H::Sombra);
  arrastrar(0, -4, 5, -4);

  // The second space's roof element, picked at its corners' top markers.
  Planta* p = hijoDeTipo<Planta>(Edificio::existente(), planta);
  Espacio* e2 = hijoDeTipo<Espacio>(p, s2);
  ASSERT_NE(e2, nullptr);
  EditorCubiertas cubiertas;
  std::vector<plataforma::PuntoEscena> esquinas{{5, 0, 3}, {10, 0, 3}, {10, 6, 3}, {5, 6, 3}};
  cubiertas.presentacion.seleccionar = [&](int x, int) {
    ImpactoCubiertas i;
    i.vertices.push_back({e2->dameCodigoUnico(), x, esquinas[static_cast<std::size_t>(x)]});
    return i;
  };
  cubiertas.ponPlanta(planta);
  cubiertas.pulsarCrear();
  for (int x = 0; x < 4; ++x) cubiertas.clic(x, 0, false);
  cubiertas.pulsarFinCrear();

  Espacio* e1 = hijoDeTipo<Espacio>(p, s1);
  // The two rooms drawn side by side share one partition on x = 5 (e1's
  // second edge, e2's fourth), which faces the other room.
  Muro* entre = e1->dameMuroDelContorno(1);
  ASSERT_NE(entre, nullptr);
  EXPECT_EQ(entre->dameTipo(), 5);
  std::string vecino;
  entre->dameAtributoTexto("Vecino", vecino);
  EXPECT_EQ(vecino, s2);
  EXPECT_EQ(e2->dameMuroDelContorno(3), nullptr);
  ASSERT_NE(e1->dameMuroDelContorno(0), nullptr);
  EXPECT_EQ(e1->dameMuroDelContorno(0)->dameNumeroHijos(), 1);
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 1);

  ASSERT_TRUE(escribir(ruta("proyectos/a.CTE"), 0));
  const std::string a = leido(ruta("proyectos/a.CTE"));
  EXPECT_NE(a.find("= ROOF"), std::string::npos);
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/a.CTE")));
  ASSERT_TRUE(escribir(ruta("proyectos/b.CTE"), 0));
  // Read back, the project is written again as before, each space's walls
  // in the order they were drawn in; a second reading changes nothing.
  auto sinCodigo = [](const std::string& t) { return t.substr(0, t.find("\n$CODE = ")); };
  EXPECT_EQ(sinCodigo(leido(ruta("proyectos/b.CTE"))), sinCodigo(a));
  ASSERT_TRUE(fichero->leerFicheroProyecto(ruta("proyectos/b.CTE")));
  ASSERT_TRUE(escribir(ruta("proyectos/c.CTE"), 0));
  EXPECT_EQ(leido(ruta("proyectos/c.CTE")), leido(ruta("proyectos/b.CTE")));

  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  pruebas::CarpetaTemporal ins;
  const int codigo = pruebas::calcularEntradaBilbao(VATRO_BIN_DIR, ins.ruta(), motor, "prueba.txt");
  EXPECT_EQ(codigo, 0) << leido((ins.ruta() / "salida.txt").string())
                       << leido((ins.ruta() / "Temporal" / "Error.log").string());
}

}  // namespace
