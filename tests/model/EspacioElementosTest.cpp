#include "tests/model/InstalacionModelo.h"

#include <cmath>

#include "model/spaces/Espacio.h"
#include "model/envelope/Muro.h"
#include "model/building/Planta.h"
#include "model/building/ContactosEdificio.h"
#include "model/project/Defectos.h"

namespace {

// Two floors: P0 at level 0 and P1 at level 3, both with the outline
// (0,0)-(10,8); spaces 3 m high.
class EspacioElementos : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
    p0 = planta("P0", "0");
    p1 = planta("P1", "3");
  }
  Planta* planta(const std::string& n, const char* z) {
    auto* p = new Planta(n);
    edificio->anadirHijo(p);
    p->ponAtributoTexto("Z", z);
    poligono(n + "_Pol", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    p->ponAtributoTexto("Poligono", n + "_Pol");
    return p;
  }
  static void poligono(const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
  }
  static Espacio* espacio(Planta* p, const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* e = new Espacio(n);
    p->anadirHijo(e);
    poligono(n + "_Pol", std::move(v));
    e->ponAtributoTexto("Poligono", n + "_Pol");
    e->ponAtributoTexto("Altura", "3");
    e->calcularGeometria();
    return e;
  }
  static std::string texto(ObjetoBase* o, const char* a) {
    std::string t;
    o->dameAtributoTexto(a, t);
    return t;
  }
  static std::vector<std::string> origenes(Espacio* e) {
    std::vector<std::string> r;
    for (int i = 0; i < e->dameNumeroHijos(); ++i) r.push_back(texto(e->dameHijo(i), "Origen"));
    return r;
  }
  // The floor elements of a space: their total area.
  static double areaSuelos(Espacio* e) {
    double a = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i)); m && m->estaEnCotaPlanta())
        a += m->dameCoordenadas()->dameArea();
    return a;
  }

  Edificio* edificio = nullptr;
  Planta* p0 = nullptr;
  Planta* p1 = nullptr;
};

TEST_F(EspacioElementos, UnMuroPorCadaLadoDeFachada) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {6, 0}, {6, 8}, {0, 8}});
  a->crearMuros();
  EXPECT_EQ(origenes(a), (std::vector<std::string>{"ESPCO-V1", "ESPCO-V3", "ESPCO-V4"}));
  for (int i = 0; i < a->dameNumeroHijos(); ++i) {
    EXPECT_EQ(a->dameHijo(i)->dameTipo(), 3);
    EXPECT_EQ(dynamic_cast<Muro*>(a->dameHijo(i))->dameNumeroPuntos(), 4);
  }
  // Again: the walls are found, none is added; with partitions the inner
  // edge gets one.
  a->crearMurosConInteriores(true);
  ASSERT_EQ(a->dameNumeroHijos(), 4);
  EXPECT_EQ(a->dameHijo(3)->dameTipo(), 5);
  EXPECT_EQ(texto(a->dameHijo(3), "Origen"), "ESPCO-V2");
  EXPECT_EQ(a->dameHijo(3)->dameNombre().rfind("A_Med", 0), 0u);
  a->ponAtributoEntero("Contorno", 1);
  EXPECT_EQ(a->dameMuroContorno(), a->dameHijo(3));
  EXPECT_EQ(a->generarElemento("ParedExterior", 3)->dameNombre().rfind("A_PE", 0), 0u);
  EXPECT_EQ(a->generarElemento("Cualquiera"), nullptr);
}

TEST_F(EspacioElementos, MurosSegunLoEnterradoQueEsteElEspacio) {
  struct Caso {
    const char* z;
    std::vector<int> tipos;
  };
  const Caso casos[] = {{"0", {3}}, {"-1", {3, 6}}, {"-3", {6}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.z);
    p0->ponAtributoTexto("Z", c.z);
    Espacio* e = espacio(p0, std::string("E") + (c.z[0] == '-' ? c.z + 1 : c.z), {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    e->ponAtributoEntero("Contorno", 0);
    e->crearMuros();
    std::vector<int> tipos;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (texto(e->dameHijo(i), "Origen") == "ESPCO-V1") tipos.push_back(e->dameHijo(i)->dameTipo());
    EXPECT_EQ(tipos, c.tipos);
    if (std::string(c.z) == "-1") {
      // Above ground 2 m from the ground up, below it 1 m from the base.
      Muro* exterior = dynamic_cast<Muro*>(e->dameHijo(0));
      Muro* terreno = dynamic_cast<Muro*>(e->dameHijo(1));
      EXPECT_EQ(texto(exterior, "Altura"), "2");
      EXPECT_EQ(texto(exterior, "Z"), "1");
      EXPECT_EQ(texto(terreno, "Altura"), "1");
      EXPECT_NEAR(exterior->dameCoordenadas()->dameZ(0), 0, 1e-5f);
      EXPECT_NEAR(exterior->dameCoordenadas()->dameZ(2), 2, 1e-5f);
      EXPECT_NEAR(terreno->dameCoordenadas()->dameZ(0), -1, 1e-5f);
      EXPECT_NEAR(terreno->dameCoordenadas()->dameZ(2), 0, 1e-5f);
    }
    p0->quitarHijo(e);
    delete e;
  }
}

TEST_F(EspacioElementos, SuelosContraLaPlantaDeAbajo) {
  Espacio* b = espacio(p0, "B", {{0, 0}, {5, 0}, {5, 8}, {0, 8}});
  Espacio* a = espacio(p1, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  a->calcularSuelos("P0");
  ASSERT_EQ(a->dameNumeroHijos(), 2);
  Muro* interior = dynamic_cast<Muro*>(a->dameHijo(0));
  Muro* exterior = dynamic_cast<Muro*>(a->dameHijo(1));
  EXPECT_EQ(interior->dameTipo(), 5);
  EXPECT_EQ(texto(interior, "Vecino"), "B");
  EXPECT_EQ(exterior->dameTipo(), 3);
  EXPECT_NEAR(interior->dameCoordenadas()->dameArea(), 40, 1e-2);
  EXPECT_NEAR(areaSuelos(a), 80, 1e-2);
  // The interior slab lies over B, at A's floor level.
  for (const Point3& q : interior->dameCoordenadas()->damePuntos()) {
    EXPECT_GE(q.x, -1e-3f);
    EXPECT_LE(q.x, 5 + 1e-3f);
    EXPECT_NEAR(q.z, 3, 1e-3f);
  }
  for (const Point3& q : exterior->dameCoordenadas()->damePuntos()) {
    EXPECT_GE(q.x, 5 - 1e-3f);
    EXPECT_NEAR(q.z, 3, 1e-3f);
  }
  // Its normal points down, out of A.
  ASSERT_TRUE(exterior->dameCoordenadas()->dameNormal());
  EXPECT_LT(exterior->dameCoordenadas()->dameNormal()->z, 0);
  // Asked again, the slabs are replaced, not added.
  a->calcularSuelos("P0");
  EXPECT_EQ(a->dameNumeroHijos(), 2);
  EXPECT_NEAR(areaSuelos(a), 80, 1e-2);

  // Over a smaller space wholly inside: an interior slab over it and
  // exterior slabs around it, the whole outline once.
  p0->quitarHijo(b);
  delete b;
  espacio(p0, "C", {{3, 3}, {5, 3}, {5, 5}, {3, 5}});
  a->calcularSuelos("P0");
  double interiorArea = 0;
  for (int i = 0; i < a->dameNumeroHijos(); ++i)
    if (a->dameHijo(i)->dameTipo() == 5) interiorArea += dynamic_cast<Muro*>(a->dameHijo(i))->dameCoordenadas()->dameArea();
  EXPECT_NEAR(interiorArea, 4, 1e-2);
  EXPECT_NEAR(areaSuelos(a), 80, 1e-2);
}

TEST_F(EspacioElementos, SueloSinPlantaDebajoYPiezaQueCubreElEspacio) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  a->calcularSuelos("Ninguna");
  ASSERT_EQ(a->dameNumeroHijos(), 1);
  EXPECT_EQ(a->dameHijo(0)->dameTipo(), 6);
  EXPECT_EQ(texto(a->dameHijo(0), "Origen"), "SUELO");
  EXPECT_EQ(a->dameSuelo(), a->dameHijo(0));
  // A floor below without spaces: one exterior slab over the whole outline,
  // which then follows the space's outline.
  Espacio* e = espacio(p1, "E", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  Planta* vacia = new Planta("Vacia");
  edificio->anadirHijo(vacia);
  e->calcularSuelos("Vacia");
  ASSERT_EQ(e->dameNumeroHijos(), 1);
  EXPECT_EQ(texto(e->dameHijo(0), "Poligono"), "Ninguno");
  EXPECT_EQ(texto(e->dameHijo(0), "Origen"), "SUELO");
  EXPECT_NEAR(areaSuelos(e), 80, 1e-2);
}

TEST_F(EspacioElementos, TechosContraLaPlantaDeArriba) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  espacio(p1, "Arriba", {{0, 0}, {4, 0}, {4, 8}, {0, 8}});
  a->calcularTechos("P1");
  ASSERT_EQ(a->dameNumeroHijos(), 1);
  auto* techo = dynamic_cast<Muro*>(a->dameHijo(0));
  EXPECT_EQ(techo->dameTipo(), 3);
  EXPECT_EQ(texto(techo, "Origen"), "TECHO");
  EXPECT_NEAR(techo->dameCoordenadas()->dameArea(), 48, 1e-2);
  EXPECT_NEAR(techo->dameCoordenadas()->dameZMedia(), 3, 1e-4);
  a->calcularTechos("P1");
  EXPECT_EQ(a->dameNumeroHijos(), 1);
}

TEST_F(EspacioElementos, ElTechoDeOtroTipoDejaLaEscenaAlSustituirse) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  Muro* viejo = a->generarElemento("TechoInterior", 5);
  viejo->ponAtributoTexto("Construcción", "Forjado");
  viejo->calcularGeometria();
  const int codigo = viejo->dameCodigoUnico();
  ASSERT_TRUE(escena.muestra(codigo));
  Muro* nuevo = a->generarElemento("Techo", 3);
  ASSERT_NE(nuevo, nullptr);
  EXPECT_FALSE(escena.muestra(codigo));
  EXPECT_EQ(nuevo->dameTipo(), 3);
  EXPECT_EQ(texto(nuevo, "Construcción"), "Forjado");
  EXPECT_EQ(nuevo->dameNombre().rfind("_TechoA", 0), 0u);
  EXPECT_EQ(a->dameNumeroHijos(), 1);
  EXPECT_EQ(a->generarElemento("Techo", 3), nuevo);
}

TEST_F(EspacioElementos, ParticionesSinVecinoVuelvenASerFachada) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
  a->ponAtributoEntero("Contorno", 0);
  Muro* w = a->generarElemento("ParedInterior", 5);
  w->calcularGeometria();
  a->actualizarMuros({});
  ASSERT_EQ(a->dameNumeroHijos(), 1);
  EXPECT_EQ(a->dameHijo(0)->dameTipo(), 3);
  EXPECT_EQ(texto(a->dameHijo(0), "Origen"), "ESPCO-V1");
}

// Two spaces drawn side by side, the second beyond its floor's outline
// (0,0)-(10,8), their walls made as the 3D view's "Muros" makes them: the
// edge x = 10 (8 m long) holds a wall of each; the contact step leaves one
// interior wall there over the height both rooms have, held by the first
// space and naming the second, with the partition's default construction,
// and a façade over what the taller room has above the other.  A space that
// holds the edge as an unhabitable one gives it to its habitable neighbour.
// "Muros" again, and the step after it, leave the same walls.
TEST_F(EspacioElementos, LasParedesDeDosEspaciosContiguosSonUnaParticion) {
  Defectos::dameInstancia()->ParticionesInterioresConstruccion = "Tabique";
  struct Caso {
    const char* caso;
    const char* tipoA;
    const char* alturaB;
    const char* dueno;
    double particion;      // m2 of the partition
    double fachadaDueno;   // m2 of façade left to the holder, 0: none
    double fachadaOtro;    // the same for the other space
  };
  for (const Caso& c : {Caso{"contiguos", "Acondicionado", "3", "A", 24, 0, 0},
                        {"el primero no habitable", "No habitable", "3", "B", 24, 0, 0},
                        {"el segundo más bajo", "Acondicionado", "2.5", "A", 20, 4, 0},
                        {"el segundo más alto", "Acondicionado", "3.5", "A", 24, 0, 4}}) {
    SCOPED_TRACE(c.caso);
    Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 8}, {0, 8}});
    Espacio* b = espacio(p0, "B", {{10, 0}, {18, 0}, {18, 8}, {10, 8}});
    a->ponAtributoTexto("TipoEspacio", c.tipoA);
    b->ponAtributoTexto("Altura", c.alturaB);
    b->calcularGeometria();
    auto muros = [&] {
      a->crearMurosConInteriores(true);
      b->crearMurosConInteriores(true);
      a->actualizarMuros({"B"});
      b->actualizarMuros({"A"});
    };
    muros();
    // The walls standing on x = 10, by type.
    auto enElLado = [](Espacio* e, std::uint8_t tipo) {
      std::vector<Muro*> r;
      for (int i = 0; i < e->dameNumeroHijos(); ++i) {
        auto* m = dynamic_cast<Muro*>(e->dameHijo(i));
        if (!m || m->dameNumeroPuntos() < 3 || m->dameTipo() != tipo) continue;
        bool todos = true;
        for (const Point3& p : m->dameCoordenadas()->damePuntos()) todos = todos && std::fabs(p.x - 10) < 1e-3;
        if (todos) r.push_back(m);
      }
      return r;
    };
    ASSERT_EQ(enElLado(a, 3).size() + enElLado(a, 5).size() + enElLado(b, 3).size() + enElLado(b, 5).size(), 2u);
    EXPECT_EQ(ContactosEdificio::espaciosFueraDePlanta(*p0), std::vector<std::string>{"B"});
    EXPECT_EQ(ContactosEdificio::unirParedesCompartidas(*edificio), 1);
    Espacio* dueno = std::string(c.dueno) == "A" ? a : b;
    Espacio* otro = dueno == a ? b : a;
    auto comprobar = [&] {
      EXPECT_TRUE(enElLado(otro, 5).empty());
      ASSERT_EQ(enElLado(dueno, 5).size(), 1u);
      Muro* w = enElLado(dueno, 5)[0];
      EXPECT_EQ(texto(w, "Vecino"), otro->dameNombre());
      EXPECT_NEAR(w->dameCoordenadas()->dameArea(), c.particion, 1e-3);
      if (dueno == a) {
        EXPECT_EQ(texto(w, "Construcción"), "Tabique");
      }
      for (auto [e, area] : {std::pair{dueno, c.fachadaDueno}, {otro, c.fachadaOtro}}) {
        const std::vector<Muro*> f = enElLado(e, 3);
        ASSERT_EQ(f.size(), area > 0 ? 1u : 0u) << e->dameNombre();
        if (area > 0) {
          EXPECT_NEAR(f[0]->dameCoordenadas()->dameArea(), area, 1e-3);
        }
      }
    };
    comprobar();
    // Once joined, nothing more; "Muros" again gives the same walls.
    EXPECT_EQ(ContactosEdificio::unirParedesCompartidas(*edificio), 0);
    muros();
    ContactosEdificio::unirParedesCompartidas(*edificio);
    comprobar();
    p0->eliminarEspacio(a);
    p0->eliminarEspacio(b);
  }
}

TEST_F(EspacioElementos, QuitarUnVerticeRenumeraLosLados) {
  // A pentagon whose vertex 2, (10, 4), goes: edges 2 and 3 meet there.
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 4}, {10, 8}, {0, 8}});
  a->crearMurosConInteriores(true);
  ASSERT_EQ(a->dameNumeroHijos(), 5);
  std::vector<int> codigos;
  for (int i = 0; i < 5; ++i) codigos.push_back(a->dameHijo(i)->dameCodigoUnico());
  avisos.responder(plataforma::Respuesta::Si);
  a->eliminarVerticeEn(10, 4, 0.5f);
  ASSERT_EQ(a->dameNumeroHijos(), 4);
  // The wall of edge 3 went; edge 2 now runs from (10,0) to (10,8), edges
  // 4 and 5 became 3 and 4.
  EXPECT_EQ(origenes(a), (std::vector<std::string>{"ESPCO-V1", "ESPCO-V2", "ESPCO-V3", "ESPCO-V4"}));
  EXPECT_FALSE(escena.muestra(codigos[2]));
  auto* lado2 = dynamic_cast<Muro*>(a->dameHijo(1));
  float x = 0, y = 0, z = 0;
  lado2->damePunto(1, x, y, z);
  EXPECT_NEAR(x, 10, 1e-5f);
  EXPECT_NEAR(y, 8, 1e-5f);
  // Every name is still unique in the building.
  for (int i = 0; i < a->dameNumeroHijos(); ++i)
    EXPECT_EQ(edificio->buscarPorNombre(a->dameHijo(i)->dameNombre()), a->dameHijo(i));
  // No vertex there: nothing changes.
  a->eliminarVerticeEn(50, 50, 0.5f);
  EXPECT_EQ(a->dameNumeroHijos(), 4);
}

TEST_F(EspacioElementos, MarcadoresDeLosVertices) {
  Espacio* a = espacio(p0, "A", {{0, 0}, {10, 0}, {10, 4}, {10, 8}, {0, 8}});
  a->crearVertices3D(0.25f);
  ASSERT_TRUE(escena.marcadores().count(a->dameCodigoUnico()));
  EXPECT_EQ(escena.marcadores().at(a->dameCodigoUnico()).size(), 10u);
  EXPECT_FLOAT_EQ(escena.radiosMarcadores().at(a->dameCodigoUnico()), 0.25f);
  a->mostrarVerticesTecho();
  const auto& techo = escena.marcadores().at(a->dameCodigoUnico());
  ASSERT_EQ(techo.size(), 5u);
  EXPECT_FLOAT_EQ(techo[0].z, 3);  // the floor's space height
  a->mostrarVerticesSuelo();
  a->mostrarVerticesSuelo();
  EXPECT_EQ(escena.marcadores().at(a->dameCodigoUnico()).size(), 5u);
  EXPECT_FLOAT_EQ(escena.marcadores().at(a->dameCodigoUnico())[0].z, 0);
  a->borrarVertices3D();
  EXPECT_FALSE(a->tieneVertices3D());
  EXPECT_EQ(escena.marcadores().count(a->dameCodigoUnico()), 0u);
  escena.olvidar();
  a->mostrarVerticesSuelo();  // without markers: nothing
  EXPECT_TRUE(escena.operaciones().empty());
  // With both settings off only the view's own outline of the set remains.
  Defectos::dameInstancia()->esferasNivelEspacio = false;
  Defectos::dameInstancia()->esferasNivelCoronacion = false;
  a->crearVertices3D(0.2f);
  EXPECT_TRUE(escena.marcadores().at(a->dameCodigoUnico()).empty());
  a->seleccionar3D();
  EXPECT_EQ(escena.marcado(), a->dameCodigoUnico());
}

}  // namespace
