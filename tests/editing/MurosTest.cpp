// The walls made from a floor's outlines, and the kinds of a space's
// walls, floor and ceiling changed.  The invariant of the walls first: the
// building's façade is its floor's perimeter times the space height, the
// edge between two spaces one partition that names the other, whatever
// order the outlines were drawn in.
#include "editing/Muros.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Cambios.h"
#include "editing/Busquedas.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedTrombe.h"
#include "model/project/Defectos.h"
#include "project/Proyecto.h"
#include "tests/editors/EdificioPrueba.h"

namespace {

using pruebas::Contorno;

std::string atributo(ObjetoBase* o, const char* a) {
  std::string t;
  if (o) o->dameAtributoTexto(a, t);
  return t;
}

// The elements of a space as "<type> <Origen>", in child order.
std::vector<std::string> elementos(Espacio* e) {
  std::vector<std::string> v;
  for (Muro* m : ordenes::hijosDe<Muro>(e)) v.push_back(std::to_string(m->dameTipo()) + " " + atributo(m, "Origen"));
  return v;
}

// The area of the walls of a type over the floor's spaces, m².
double area(Planta* p, std::uint8_t tipo) {
  double a = 0;
  for (Espacio* e : ordenes::hijosDe<Espacio>(p))
    for (Muro* m : ordenes::hijosDe<Muro>(e))
      if (m->dameTipo() == tipo && atributo(m, "Origen").rfind("ESPCO-V", 0) == 0) a += m->dameCoordenadas()->dameArea();
  return a;
}

class MurosTest : public pruebas::EdificioPrueba {
 protected:
  void SetUp() override {
    EdificioPrueba::SetUp();
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
  }
  // The next case starts from an empty project.
  static void vaciar() { Proyecto::actual().reiniciar(); }
  // The partitions of a space on the edge with that "Origen" and who they face.
  static std::vector<std::string> particiones(Espacio* e, const std::string& origen) {
    std::vector<std::string> v;
    for (Muro* m : ordenes::hijosDe<Muro>(e))
      if (atributo(m, "Origen") == origen) v.push_back(std::to_string(m->dameTipo()) + " " + atributo(m, "Vecino"));
    return v;
  }
};

// Two rooms that touch get one partition between them, and no façade
// there, from both editors' commands, and the same again when the command
// runs a second time.
TEST_F(MurosTest, DosEspaciosQueSeTocanTienenUnaParticion) {
  for (bool suelosYTechos : {true, false}) {
    SCOPED_TRACE(suelosYTechos ? "plan editor" : "3D view");
    Planta* p = planta("P1", "0", {{0, 0}, {10, 0}, {10, 6}, {0, 6}});
    p->ponAtributoTexto("PlantaAnterior", "Ninguna");
    Espacio* a = espacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    Espacio* b = espacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    for (int vez = 0; vez < 2; ++vez) {
      ASSERT_TRUE(ordenes::crearMuros(*p, suelosYTechos).hecho());
      EXPECT_NEAR(area(p, 3), 32 * 3, 1e-3);
      // A's east edge (its second) and B's west edge (its fourth) are the
      // same plan edge: one partition of one of them, facing the other.
      std::vector<std::string> entre = particiones(a, "ESPCO-V2");
      for (const std::string& s : particiones(b, "ESPCO-V4")) entre.push_back(s);
      EXPECT_TRUE(entre == std::vector<std::string>{"5 B"} || entre == std::vector<std::string>{"5 A"})
          << ::testing::PrintToString(entre);
    }
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    vaciar();
  }
}

// A space whose edge lay on the floor's outline when its walls were made
// keeps no façade there once the outline is widened and a room is drawn
// beyond it: the walls made again give the partition in its place.
TEST_F(MurosTest, UnaFachadaQueQuedaDentroTrasEnsancharLaPlantaSeVuelveParticion) {
  for (bool suelosYTechos : {true, false}) {
    SCOPED_TRACE(suelosYTechos ? "plan editor" : "3D view");
    Planta* p = planta("P1", "0", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    p->ponAtributoTexto("PlantaAnterior", "Ninguna");
    Espacio* a = espacio(p, "A", {{0, 0}, {5, 0}, {5, 6}, {0, 6}});
    ASSERT_TRUE(ordenes::crearMuros(*p, suelosYTechos).hecho());
    ASSERT_EQ(particiones(a, "ESPCO-V2"), (std::vector<std::string>{"3 "}));
    // The outline widened to 10 m, a room drawn in the new half.
    Poligono* contorno = ordenes::poligonoDe(p);
    contorno->ponAtributoEntero("nVertices", 0);
    for (auto [x, y] : Contorno{{0, 0}, {10, 0}, {10, 6}, {0, 6}}) contorno->anadirVertice(x, y);
    p->calcularGeometria();
    Espacio* b = espacio(p, "B", {{5, 0}, {10, 0}, {10, 6}, {5, 6}});
    ASSERT_TRUE(ordenes::crearMuros(*p, suelosYTechos).hecho());
    EXPECT_NEAR(area(p, 3), 32 * 3, 1e-3);
    std::vector<std::string> entre = particiones(a, "ESPCO-V2");
    for (const std::string& s : particiones(b, "ESPCO-V4")) entre.push_back(s);
    EXPECT_TRUE(entre == std::vector<std::string>{"5 B"} || entre == std::vector<std::string>{"5 A"})
        << ::testing::PrintToString(entre);
    vaciar();
  }
}

// The wall kind by the space's base level (EN ISO 13370 counts the buried
// part as ground contact), and the floor element by where the floor lies.
TEST_F(MurosTest, MurosYSuelosPorNivel) {
  struct Caso {
    const char* z;
    const char* anterior;
    std::vector<std::string> elementos;  // of the space, in order
  };
  const Caso casos[] = {
      {"0", "Ninguna", {"3 ESPCO-V1", "3 ESPCO-V2", "3 ESPCO-V3", "3 ESPCO-V4", "6 SUELO"}},
      {"0.5", "Ninguna", {"3 ESPCO-V1", "3 ESPCO-V2", "3 ESPCO-V3", "3 ESPCO-V4", "3 SUELO"}},
      {"-1.5", "Ninguna",
       {"3 ESPCO-V1", "6 ESPCO-V1", "3 ESPCO-V2", "6 ESPCO-V2", "3 ESPCO-V3", "6 ESPCO-V3", "3 ESPCO-V4", "6 ESPCO-V4",
        "6 SUELO"}},
      {"-3", "Ninguna", {"6 ESPCO-V1", "6 ESPCO-V2", "6 ESPCO-V3", "6 ESPCO-V4", "6 SUELO"}},
      {"3", "Abajo", {"3 ESPCO-V1", "3 ESPCO-V2", "3 ESPCO-V3", "3 ESPCO-V4", "5 SUELO"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.z);
    Planta* abajo = planta("Abajo", "0", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Espacio* debajo = espacio(abajo, "D", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    Planta* p = planta("P", c.z, {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    p->ponAtributoTexto("PlantaAnterior", c.anterior);
    Espacio* e = espacio(p, "E", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    ASSERT_TRUE(ordenes::crearMuros(*p, true).hecho());
    EXPECT_EQ(elementos(e), c.elementos);
    // The floor below is covered: an interior ceiling.
    EXPECT_EQ(elementos(debajo), std::string(c.anterior) == "Abajo" ? std::vector<std::string>{"5 TECHO"}
                                                                      : std::vector<std::string>{});
    // The 3D view leaves floors and ceilings to its slabs.
    vaciar();
  }
}

TEST_F(MurosTest, UnEspacioFueraDeSuPlantaSeSenala) {
  Planta* p = planta("P1", "0", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  espacio(p, "A", {{0, 0}, {6, 0}, {6, 5}, {0, 5}});
  const ordenes::Resultado r = ordenes::crearMuros(*p, false);
  ASSERT_TRUE(r.hecho());
  ASSERT_EQ(r.notas().size(), 1u);
  EXPECT_EQ(r.notas()[0].texto,
            "El espacio A se sale del contorno de la planta P1. Revise los contornos de la planta y de sus espacios.");
  EXPECT_EQ(avisos.cuantos(), 0u);
}

// --- The plan editor's kinds of a place ----------------------------------------------

TEST_F(MurosTest, TiposDeBordeSueloYTecho) {
  struct Caso {
    const char* nombre;
    std::function<Muro*(Espacio&)> orden;
    std::uint8_t antes;  // the element there before (0: none)
    const char* origen;
    std::uint8_t despues;
    bool elMismo;  // the element there before stays
  };
  const Caso casos[] = {
      {"exterior kept", [](Espacio& e) { return ordenes::definirContorno(e, 0, "ParedExterior"); }, 3, "ESPCO-V1", 3,
       true},
      {"exterior to party wall", [](Espacio& e) { return ordenes::definirContorno(e, 0, "ParedInterior"); }, 3,
       "ESPCO-V1", 5, false},
      {"none to ground", [](Espacio& e) { return ordenes::definirContorno(e, 0, "ContactoTerreno"); }, 0, "ESPCO-V1", 6,
       false},
      {"ground floor kept", [](Espacio& e) { return ordenes::definirSuelo(e, "Suelo"); }, 6, "SUELO", 6, true},
      {"ground to interior floor", [](Espacio& e) { return ordenes::definirSuelo(e, "SueloInterior"); }, 6, "SUELO", 5,
       false},
      {"no ceiling to exterior", [](Espacio& e) { return ordenes::definirTecho(e, "TechoExterior"); }, 0, "TECHO", 3,
       false},
      {"interior to ground ceiling", [](Espacio& e) { return ordenes::definirTecho(e, "TechoTerreno"); }, 5, "TECHO", 6,
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Planta* p = planta("P1", "0", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    Espacio* e = espacio(p, "A", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    Muro* antes = nullptr;
    switch (c.antes) {
      case 3: antes = muro<ParedExterior>(e, "A_antes", c.origen); break;
      case 5: antes = muro<ParedInterior>(e, "A_antes", c.origen); break;
      case 6: antes = muro<ParedContactoTerreno>(e, "A_antes", c.origen); break;
      default: break;
    }
    if (antes) antes->ponAtributoTexto("Construcción", "Propia");
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
    Muro* despues = c.orden(*e);
    ASSERT_NE(despues, nullptr);
    EXPECT_EQ(despues->dameTipo(), c.despues);
    EXPECT_EQ(atributo(despues, "Origen"), c.origen);
    EXPECT_EQ(despues == antes, c.elMismo);
    EXPECT_EQ(atributo(despues, "Construcción") == "Propia", c.elMismo);
    // One element at the place.
    int alli = 0;
    for (Muro* m : ordenes::hijosDe<Muro>(e)) alli += atributo(m, "Origen") == c.origen;
    EXPECT_EQ(alli, 1);
    EXPECT_TRUE(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios));
    vaciar();
  }
}

// --- The 3D view's change of a wall's kind -------------------------------------------

TEST_F(MurosTest, CambiarTipoMuro) {
  using ordenes::TipoMuro;
  struct Caso {
    const char* nombre;
    TipoMuro destino;
    bool conVentana;
    std::string rechazo;
    std::uint8_t tipo;          // of the new element
    const char* prefijo;        // of its name
    const char* construccion;
    int ventanas;               // the new element's
  };
  const Caso casos[] = {
      {"Exterior", TipoMuro::Exterior, true, "", 3, "A_ME", "FachadaV", 1},
      {"Interior", TipoMuro::Interior, false, "", 5, "A_PI", "Tabique", 0},
      {"Cubierta", TipoMuro::Cubierta, true, "", 8, "A_CUB", "Cubierta", 1},
      {"Medianera", TipoMuro::Medianera, true, "", 5, "A_MED", "Medianera", 1},
      {"Terreno", TipoMuro::Terreno, false, "", 6, "A_TER", "Terreno", 0},
      {"TerrenoConVentanas", TipoMuro::Terreno, true,
       "Elimine las ventanas que pertenecen al cerramiento antes de cambiar el tipo", 41, "A_E1", "Propia", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Defectos* d = Defectos::dameInstancia();
    d->PEConstruccionV = "FachadaV";
    d->ForjadosExteriores = "ForjadoExt";
    d->ParticionesInterioresConstruccion = "Tabique";
    d->CUConstruccion = "Cubierta";
    d->MedianerasConstruccion = "Medianera";
    d->TEConstruccion = "Terreno";
    Planta* p = planta("P1", "0", {{0, 0}, {10, 0}, {10, 5}, {0, 5}});
    Espacio* a = espacio(p, "A", {{0, 0}, {5, 0}, {5, 5}, {0, 5}});
    espacio(p, "B", {{5, 0}, {10, 0}, {10, 5}, {5, 5}});
    // A's east wall, on the edge B shares.
    auto* este = muro<ParedTrombe>(a, "A_E1", "ESPCO-V2");
    este->ponAtributoTexto("Construcción", "Propia");
    if (c.conVentana) {
      auto* v = new Ventana("A_V1");
      este->anadirHijo(v);
      for (auto [k, x] : {std::pair{"X", "1"}, {"Y", "1"}, {"Anchura", "1"}, {"Altura", "1"}}) v->ponAtributoTexto(k, x);
      v->calcularGeometria();
    }
    Cambios::dameInstancia()->ponEstado(Cambios::Marca::Cambios, false);
    const ordenes::Resultado r = ordenes::cambiarTipoMuro(*este, c.destino);
    EXPECT_EQ(r.rechazo(), c.rechazo);
    EXPECT_EQ(Cambios::dameInstancia()->dameEstado(Cambios::Marca::Cambios), r.hecho());
    std::vector<Muro*> muros = ordenes::hijosDe<Muro>(a);
    ASSERT_EQ(muros.size(), 1u);
    Muro* m = muros.front();
    EXPECT_EQ(m->dameTipo(), c.tipo);
    EXPECT_EQ(m->dameNombre().rfind(c.prefijo, 0), 0u) << m->dameNombre();
    EXPECT_EQ(atributo(m, "Construcción"), c.construccion);
    EXPECT_EQ(atributo(m, "Origen"), "ESPCO-V2");
    EXPECT_EQ(m->dameNumeroHijos(), c.ventanas);
    if (c.destino == TipoMuro::Interior) {
      EXPECT_EQ(atributo(m, "Vecino"), "B");
    }
    if (c.destino == TipoMuro::Medianera) {
      EXPECT_EQ(atributo(m, "TipoParamento"), "ADIABATICO");
    }
    vaciar();
  }
}

}  // namespace
