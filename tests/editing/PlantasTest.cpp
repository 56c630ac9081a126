// Deleting a floor: what goes with it, what stays, and what the floors
// above and below are left with.  The invariant first: after the command no
// object of the project names the floor, its spaces or its outline, unless
// the command refused and changed nothing.
#include "editing/Plantas.h"

#include <functional>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "core/Poligono.h"
#include "core/bdPoligonos.h"
#include "editing/Busquedas.h"
#include "model/shades/PoliLinea.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  if (o) o->dameAtributoTexto(a, t);
  return t;
}

std::vector<std::string> nombres(Contenedor* c) {
  std::vector<std::string> v;
  c->dameNombresHijos(v);
  return v;
}

bool hayPoligono(const std::string& n) { return bdPoligonos::dameInstancia()->buscarPorNombre(n) != nullptr; }

// Every wall of every space that names a space as its neighbour.
std::vector<std::string> vecinosNombrados() {
  std::vector<std::string> v;
  Edificio* ed = Edificio::dameInstancia();
  for (int i = 0; i < ed->dameNumeroHijos(); ++i)
    for (int j = 0; j < ed->dameHijo(i)->dameNumeroHijos(); ++j) {
      ObjetoBase* e = ed->dameHijo(i)->dameHijo(j);
      for (int k = 0; k < e->dameNumeroHijos(); ++k)
        if (const std::string n = atributo(e->dameHijo(k), "Vecino"); !n.empty() && n != "Ninguno") v.push_back(n);
    }
  return v;
}

class PlantasTest : public pruebas::EdificioPrueba {
 public:
  using EdificioPrueba::p1;
  using EdificioPrueba::p2;
  using EdificioPrueba::s1;
  using EdificioPrueba::s3;

 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    construirDosPlantas();
    // A dividing polyline on each floor, with its trace.
    for (const char* planta : {"P1", "P2"}) {
      auto* l = new PoliLinea(std::string("PL_") + planta);
      l->nombrePlanta = planta;
      bdPoliLineas::dameInstancia()->anadirHijo(l);
    }
    auto* otra = dynamic_cast<Linea*>(
        bdLineas::dameInstancia()->dameItem(bdLineas::dameInstancia()->crearHijo("Linea", Linea::TIPO)));
    otra->nombrePlanta = "P2";
    otra->inicio = {0, 0, 3};
    otra->fin = {5, 5, 3};
    otra->enConstruccion = false;
    otra->construirActor();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
  void TearDown() override {
    bdPoliLineas::destruirInstancia();
    EdificioPrueba::TearDown();
  }
};

struct CasoEliminar {
  const char* nombre;
  std::function<void(PlantasTest&)> preparar;
  const char* planta;
  std::string rechazo;
  std::vector<std::string> plantas;          // the floors left
  std::vector<std::string> poligonosQuedan;  // outlines that stay
  std::vector<std::string> poligonosVan;     // outlines that go
  std::vector<std::string> lineasDe;         // the floors of the lines left
  std::vector<std::string> poliLineasDe;     // the floors of the polylines left
};

void PrintTo(const CasoEliminar& c, std::ostream* os) { *os << c.nombre; }

class EliminarPlantaTest : public PlantasTest, public ::testing::WithParamInterface<CasoEliminar> {};

TEST_P(EliminarPlantaTest, LoQueVaYLoQueQueda) {
  const CasoEliminar& c = GetParam();
  if (c.preparar) c.preparar(*this);
  avisos.olvidar();
  auto* planta = dynamic_cast<Planta*>(Edificio::dameInstancia()->buscarPorNombre(c.planta));
  ASSERT_NE(planta, nullptr);
  const ordenes::Resultado r = ordenes::eliminarPlanta(*planta);
  EXPECT_EQ(r.hecho(), c.rechazo.empty());
  EXPECT_EQ(r.rechazo(), c.rechazo);
  // The command shows nothing and asks nothing: the editor shows the result.
  EXPECT_TRUE(avisos.vistos().empty());
  EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), r.hecho());
  EXPECT_EQ(nombres(Edificio::dameInstancia()), c.plantas);
  for (const std::string& p : c.poligonosQuedan) EXPECT_TRUE(hayPoligono(p)) << p;
  for (const std::string& p : c.poligonosVan) EXPECT_FALSE(hayPoligono(p)) << p;
  std::vector<std::string> lineas, poliLineas;
  for (int i = 0; i < bdLineas::dameInstancia()->dameNumeroHijos(); ++i)
    lineas.push_back(dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameHijo(i))->nombrePlanta);
  for (int i = 0; i < bdPoliLineas::dameInstancia()->dameNumeroHijos(); ++i)
    poliLineas.push_back(dynamic_cast<PoliLinea*>(bdPoliLineas::dameInstancia()->dameHijo(i))->nombrePlanta);
  EXPECT_EQ(lineas, c.lineasDe);
  EXPECT_EQ(poliLineas, c.poliLineasDe);
  // Nothing left names a space that is gone.
  for (const std::string& v : vecinosNombrados()) {
    bool existe = false;
    for (const std::string& p : nombres(Edificio::dameInstancia()))
      existe = existe || Edificio::dameInstancia()->buscarPorNombre(p)->buscarPorNombre(v);
    EXPECT_TRUE(existe) << v;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EliminarPlantaTest,
    ::testing::Values(
        // Another floor stands on it: refused, nothing changes.
        CasoEliminar{"Anterior", nullptr, "P1",
                     "P1 es la planta anterior de P2. Para eliminar esta planta debe eliminar antes P2",
                     {"P1", "P2"}, {"P1_Pol", "S1_Pol", "P2_Pol"}, {}, {"P1", "P2"}, {"P1", "P2"}},
        // The top floor goes with its spaces, outlines, lines and polylines.
        CasoEliminar{"Superior", nullptr, "P2", "", {"P1"}, {"P1_Pol", "S1_Pol", "S2_Pol"},
                     {"P2_Pol", "S3_Pol"}, {"P1"}, {"P1"}},
        // An outline a space of another floor still names stays.
        CasoEliminar{"ContornoCompartido",
                     [](PlantasTest& t) { t.s1->ponAtributoTexto("Poligono", "P2_Pol"); }, "P2", "", {"P1"},
                     {"P2_Pol"}, {"S3_Pol"}, {"P1"}, {"P1"}},
        // A lower floor that no floor names as its previous one (the
        // examples name none): the slabs of the space above that named its
        // spaces go too.
        CasoEliminar{"SinAnteriorNombrada",
                     [](PlantasTest& t) {
                       t.p2->ponAtributoTexto("PlantaAnterior", "");
                       t.s3->calcularSuelos("P1");
                     },
                     "P1", "", {"P2"}, {"P2_Pol", "S3_Pol"}, {"P1_Pol", "S1_Pol", "S2_Pol"}, {"P2"}, {"P2"}}),
    [](const ::testing::TestParamInfo<CasoEliminar>& i) { return std::string(i.param.nombre); });

// The deleted floor's line leaves the 3D view with the line.
TEST_F(PlantasTest, LasLineasDeLaPlantaSalenDeLaVista) {
  const int codigo = linea->dameCodigoUnico();
  int deP2 = 0;
  for (int i = 0; i < bdLineas::dameInstancia()->dameNumeroHijos(); ++i)
    if (auto* l = dynamic_cast<Linea*>(bdLineas::dameInstancia()->dameHijo(i)); l->nombrePlanta == "P2")
      deP2 = l->dameCodigoUnico();
  ASSERT_TRUE(escena.trazos().count(deP2));
  ASSERT_TRUE(ordenes::eliminarPlanta(*p2).hecho());
  EXPECT_FALSE(escena.trazos().count(deP2));
  EXPECT_TRUE(escena.trazos().count(codigo));
}

}  // namespace

namespace {

// The elements of a space as "<type> <Origen>", windows as "+<n>" after
// their wall.
std::vector<std::string> elementos(Espacio* e) {
  std::vector<std::string> v;
  for (int i = 0; i < e->dameNumeroHijos(); ++i) {
    ObjetoBase* m = e->dameHijo(i);
    v.push_back(std::to_string(m->dameTipo()) + " " + atributo(m, "Origen"));
    if (m->dameNumeroHijos() > 0) v.back() += " +" + std::to_string(m->dameNumeroHijos());
  }
  return v;
}

struct CasoNueva {
  const char* nombre;
  int modo;  // "AceptarCosas"
  ordenes::TomaEspacios toma;
  const char* multiplicador;
  bool modeloVacio;  // the model floor's outline has no vertices
  int vertices;      // of the new floor's outline
  std::vector<std::vector<std::string>> espacios;  // the new floor's, in order
  std::vector<std::string> debajo;                 // the floor below's space
};

void PrintTo(const CasoNueva& c, std::ostream* os) { *os << c.nombre; }

class PlantaNuevaTest : public PlantasTest, public ::testing::WithParamInterface<CasoNueva> {};

// A new floor over P2, P1 its model: what the dialog's choice takes over.
TEST_P(PlantaNuevaTest, LoQueTomaDeSuModelo) {
  const CasoNueva& c = GetParam();
  if (c.modeloVacio) ordenes::poligonoDe(p1)->ponAtributoEntero("nVertices", 0);
  Planta* nueva = ordenes::crearPlanta("Planta_1");
  ASSERT_NE(nueva, nullptr);
  // What the new-floor dialog writes into it.
  nueva->ponAtributoTexto("Z", "6");
  nueva->ponAtributoTexto("PlantaAnterior", "P2");
  nueva->ponAtributoTexto("PlantaIgual", c.modo == 0 || c.modo == 4 ? "Ninguna" : "P1");
  nueva->ponAtributoTexto("Multiplicador", c.multiplicador);
  nueva->ponAtributoEntero("AceptarCosas", c.modo);
  ASSERT_TRUE(ordenes::completarPlanta(*nueva, c.toma).hecho());
  EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
  Poligono* contorno = ordenes::poligonoDe(nueva);
  ASSERT_NE(contorno, nullptr);
  EXPECT_EQ(contorno->dameNombre().rfind(nueva->dameNombre() + "_Poligono", 0), 0u);
  EXPECT_EQ(contorno->dameNumeroVertices(), c.vertices);
  std::vector<std::vector<std::string>> espacios;
  for (Espacio* e : ordenes::hijosDe<Espacio>(nueva)) {
    espacios.push_back(elementos(e));
    // Each space has an outline of its own.
    EXPECT_NE(ordenes::poligonoDe(e), nullptr);
    EXPECT_NE(ordenes::poligonoDe(e), contorno);
  }
  EXPECT_EQ(espacios, c.espacios);
  EXPECT_EQ(elementos(s3), c.debajo);
}

using T = ordenes::TomaEspacios;
const std::vector<std::string> kS3 = {"3 ESPCO-V1", "8 TECHO"};

INSTANTIATE_TEST_SUITE_P(
    Casos, PlantaNuevaTest,
    ::testing::Values(
        CasoNueva{"SinModelo", 0, T::Completa, "1", false, 0, {}, kS3},
        CasoNueva{"Contorno", 1, T::Completa, "1", false, 4, {}, kS3},
        // The plan editor's take-over: the walls on the edges (exterior
        // ones with their window), a floor over the floor below and an
        // interior ceiling in place of the roof below.
        CasoNueva{"MurosDeLado", 2, T::MurosDeLado, "1", false, 4,
                  {{"3 ESPCO-V1 +1", "5 ESPCO-V2", "5 SUELO"}, {"3 ESPCO-V1", "5 SUELO"}},
                  {"3 ESPCO-V1", "5 TECHO"}},
        // The 3D view's: every edge wall with its own construction, the
        // slabs left for the editor to make.
        CasoNueva{"Completa", 2, T::Completa, "1", false, 4, {{"3 ESPCO-V1 +1", "5 ESPCO-V2"}, {"3 ESPCO-V1"}}, kS3},
        // A repeated floor: adiabatic floors over it and ceilings under it.
        CasoNueva{"CompletaRepetida", 2, T::Completa, "3", false, 4,
                  {{"3 ESPCO-V1 +1", "5 ESPCO-V2", "5 SUELO"}, {"3 ESPCO-V1", "5 SUELO"}},
                  {"3 ESPCO-V1", "8 TECHO", "5 TECHO"}},
        CasoNueva{"EspacioIgual", 3, T::Completa, "1", false, 4, {{}}, kS3},
        // No outline to cover: no space.
        CasoNueva{"EspacioIgualSinContorno", 3, T::MurosDeLado, "1", true, 0, {}, kS3},
        // The space comes when the outline is drawn.
        CasoNueva{"EspacioAlTerminar", 4, T::Completa, "1", false, 0, {}, kS3}),
    [](const ::testing::TestParamInfo<CasoNueva>& i) { return std::string(i.param.nombre); });

// A cancelled floor, or one drawn with fewer than three vertices, leaves
// nothing behind: neither the floor nor its outline nor its spaces.
TEST_F(PlantasTest, PlantaDescartada) {
  const std::size_t poligonos = bdPoligonos::dameInstancia()->dameNumeroHijos();
  Planta* cancelada = ordenes::crearPlanta("P");
  ASSERT_NE(cancelada, nullptr);
  ordenes::descartarPlanta(*cancelada);
  EXPECT_EQ(nombres(Edificio::dameInstancia()), (std::vector<std::string>{"P1", "P2"}));
  Planta* dibujada = ordenes::crearPlanta("P");
  dibujada->ponAtributoEntero("AceptarCosas", 4);
  ordenes::completarPlanta(*dibujada, T::Completa);
  ordenes::poligonoDe(dibujada)->anadirVertice(0, 0);
  ordenes::crearEspacioIgualAPlanta(*dibujada);
  ASSERT_EQ(dibujada->dameNumeroHijos(), 1);
  ordenes::descartarPlanta(*dibujada);
  EXPECT_EQ(nombres(Edificio::dameInstancia()), (std::vector<std::string>{"P1", "P2"}));
  EXPECT_EQ(static_cast<std::size_t>(bdPoligonos::dameInstancia()->dameNumeroHijos()), poligonos);
}

}  // namespace
