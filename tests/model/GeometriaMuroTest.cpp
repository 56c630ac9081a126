#include "tests/model/MurosPrueba.h"

#include <cmath>
#include <random>

#include "core/LeerBDL.h"

#include "model/building/ContactosEdificio.h"
#include "model/envelope/MuroCubierta.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"

namespace {

using Punto = std::tuple<float, float, float>;

class GeometriaMuro : public pruebas::MurosPrueba {
 protected:
  void SetUp() override {
    MurosPrueba::SetUp();
    poligono("P1_Pol", {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
    planta->ponAtributoTexto("Poligono", "P1_Pol");
    poligono("S1_Pol", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    espacio->ponAtributoTexto("Poligono", "S1_Pol");
    espacio->calcularGeometria();
  }
  static Poligono* poligono(const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
    return p;
  }
  // A second space of P1 with its outline.
  Espacio* otroEspacio(const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* e = new Espacio(n);
    planta->anadirHijo(e);
    poligono(n + "_Pol", std::move(v));
    e->ponAtributoTexto("Poligono", n + "_Pol");
    e->ponAtributoTexto("Altura", "3");
    e->calcularGeometria();
    return e;
  }
  static void esperarPuntos(Muro* m, const std::vector<Punto>& esperado, float tolerancia = 1e-4f) {
    ASSERT_EQ(m->dameNumeroPuntos(), static_cast<int>(esperado.size()));
    for (int i = 0; i < m->dameNumeroPuntos(); ++i) {
      float x = 0, y = 0, z = 0;
      m->damePunto(i, x, y, z);
      EXPECT_NEAR(x, std::get<0>(esperado[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
      EXPECT_NEAR(y, std::get<1>(esperado[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
      EXPECT_NEAR(z, std::get<2>(esperado[static_cast<std::size_t>(i)]), tolerancia) << "point " << i;
    }
  }
  static Coordenadas coordenadas(const std::vector<Punto>& p) {
    Coordenadas c;
    c.redimensionar(static_cast<int>(p.size()));
    for (std::size_t i = 0; i < p.size(); ++i)
      c.ponPunto(static_cast<int>(i), std::get<0>(p[i]), std::get<1>(p[i]), std::get<2>(p[i]));
    return c;
  }
  static float real(ObjetoBase* o, const char* a) {
    float v = -12345;
    o->dameAtributoReal(a, v);
    return v;
  }
};

TEST_F(GeometriaMuro, MurosSobreLosLadosDelContorno) {
  struct Caso {
    const char* origen;
    std::vector<Punto> puntos;
  };
  // Base start, base end, top end, top start; the derived azimuth makes the
  // wall run along its edge (east 180, north 90, west 0, south -90).
  const Caso casos[] = {
      {"ESPCO-V1", {{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}},
      {"ESPCO-V2", {{4, 0, 0}, {4, 3, 0}, {4, 3, 3}, {4, 0, 3}}},
      {"ESPCO-V3", {{4, 3, 0}, {0, 3, 0}, {0, 3, 3}, {4, 3, 3}}},
      {"ESPCO-V4", {{0, 3, 0}, {0, 0, 0}, {0, 0, 3}, {0, 3, 3}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origen);
    auto* m = muro<ParedExterior>("M1");
    m->ponAtributoTexto("Origen", c.origen);
    m->calcularGeometria();
    esperarPuntos(m, c.puntos);
    espacio->quitarHijo(m);
  }
}

TEST_F(GeometriaMuro, MuroInclinadoYMuroLibre) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Origen", "ESPCO-V1");
  m->ponAtributoTexto("Inclinación", "60");
  m->ponAtributoTexto("Altura", "3");
  m->calcularGeometria();
  // The top rises by the height and stands back 3 / tan 60 into the space.
  const float retiro = 3.0f / std::tan(60.0f * 0.017453292f);
  esperarPuntos(m, {{0, 0, 0}, {4, 0, 0}, {4, retiro, 3}, {0, retiro, 3}});

  // A free element without width makes nothing.
  auto* libre = muro<ParedExterior>("L1");
  pruebas::MurosPrueba::puntos(libre, {{9, 9, 9}});
  libre->calcularGeometria();
  esperarPuntos(libre, {{9, 9, 9}});
  // With a width it stands at its own origin, facing its azimuth.
  libre->ponAtributoTexto("Anchura", "2");
  libre->ponAtributoTexto("X", "1");
  libre->ponAtributoTexto("Y", "-1");
  libre->ponAtributoTexto("Azimuth", "180");
  libre->calcularGeometria();
  esperarPuntos(libre, {{1, -1, 0}, {3, -1, 0}, {3, -1, 3}, {1, -1, 3}});
  // A vertex the outline does not have makes nothing either.
  auto* fuera = muro<ParedExterior>("F1");
  fuera->ponAtributoTexto("Origen", "ESPCO-V9");
  fuera->calcularGeometria();
  EXPECT_EQ(fuera->dameNumeroPuntos(), 0);
}

TEST_F(GeometriaMuro, SueloYTechoDelEspacio) {
  auto* suelo = muro<ParedExterior>("Suelo");
  suelo->ponAtributoTexto("Origen", "SUELO");
  suelo->calcularGeometria();
  esperarPuntos(suelo, {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}});
  EXPECT_TRUE(suelo->estaEnCotaPlanta());

  auto* techo = muro<ParedExterior>("Techo");
  techo->ponAtributoTexto("Origen", "TECHO");
  techo->calcularGeometria();
  esperarPuntos(techo, {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}});
  EXPECT_TRUE(techo->estaEnTechoEspacio());
  // With its own Z the ceiling lies that high above the base, without the
  // space's height.
  planta->ponAtributoTexto("Z", "6");
  techo->ponAtributoTexto("Z", "1.5");
  techo->calcularGeometria();
  EXPECT_NEAR(techo->dameCoordenadas()->dameZ(0), 7.5f, 1e-5f);
}

TEST_F(GeometriaMuro, LaEscenaRecibeElMuroUnaVezYLuegoLoActualiza) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Origen", "ESPCO-V1");
  escena.olvidar();
  m->calcularGeometria();
  m->calcularGeometria();
  ASSERT_EQ(escena.operaciones().size(), 2u);
  EXPECT_EQ(escena.operaciones()[0].rfind("anadir " + std::to_string(m->dameCodigoUnico()) + " 3 4", 0), 0u);
  EXPECT_EQ(escena.operaciones()[1].rfind("actualizar", 0), 0u);
  EXPECT_EQ(escena.poligonos().at(m->dameCodigoUnico()).etiquetas,
            (plataforma::EtiquetasEscena{"P1", "S1", "M1", "NULL"}));
}

TEST_F(GeometriaMuro, ContornoQueFaltaOFueraDeRango) {
  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Origen", "TECHO");
  m->calcularGeometria();
  const std::vector<Punto> antes = {{0, 0, 3}, {4, 0, 3}, {4, 3, 3}, {0, 3, 3}};
  esperarPuntos(m, antes);
  // A world coordinate of 2000 is refused before anything is overwritten.
  poligono("Lejos", {{0, 0}, {1999.9f, 0}, {1999.9f, 1}});
  poligono("Fuera", {{0, 0}, {2000, 0}, {2000, 1}});
  m->ponAtributoTexto("Poligono", "Fuera");
  escena.olvidar();
  m->calcularGeometria();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Coordenadas erróneas");
  esperarPuntos(m, antes);
  EXPECT_TRUE(escena.operaciones().empty());
  m->ponAtributoTexto("Poligono", "Lejos");
  m->calcularGeometria();
  EXPECT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(m->dameNumeroPuntos(), 3);
  // A missing outline: message 8, nothing changes.
  m->ponAtributoTexto("Poligono", "NoExiste");
  m->calcularGeometria();
  EXPECT_NE(avisos.ultimo().texto.find("NoExiste"), std::string::npos);
  EXPECT_EQ(m->dameNumeroPuntos(), 3);
}

TEST_F(GeometriaMuro, ContornoPropioDeUnRectanguloVertical) {
  auto* m = muro<ParedExterior>("M1");
  ASSERT_TRUE(m->ponPuntos(coordenadas({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}})));
  std::string nombre;
  m->dameAtributoTexto("Poligono", nombre);
  EXPECT_EQ(nombre.rfind("M1_Poligono", 0), 0u);
  auto* p = dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre(nombre));
  ASSERT_NE(p, nullptr);
  const std::vector<std::pair<float, float>> esperado = {{0, 0}, {4, 0}, {4, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(p->dameX(i), esperado[static_cast<std::size_t>(i)].first, 1e-5f);
    EXPECT_NEAR(p->dameY(i), esperado[static_cast<std::size_t>(i)].second, 1e-5f);
  }
  EXPECT_NEAR(real(m, "Azimuth"), 180, 1e-4f);
  EXPECT_NEAR(real(m, "Inclinación"), 90, 1e-4f);
  EXPECT_EQ(real(m, "X"), 0);
  EXPECT_EQ(color(m, "X"), ESTADO_ENTRADO);
  std::string origen;
  m->dameAtributoTexto("Origen", origen);
  EXPECT_EQ(origen, "Ninguno");

  // Asked again without new points, nothing is built twice; new points
  // replace the outline, and the one replaced leaves the list.
  const int antes = bdPoligonos::dameInstancia()->dameNumeroHijos();
  m->calcularPoligonoPropio();
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), antes);
  m->ponPuntos(coordenadas({{0, 0, 0}, {5, 0, 0}, {5, 0, 3}, {0, 0, 3}}));
  std::string otro;
  m->dameAtributoTexto("Poligono", otro);
  EXPECT_NE(otro, nombre);
  EXPECT_EQ(bdPoligonos::dameInstancia()->buscarPorNombre(nombre), nullptr);
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), antes);
}

TEST_F(GeometriaMuro, PlacasHorizontales) {
  struct Caso {
    std::vector<Punto> puntos;
    bool espacio;
    float azimuth;
    float inclinacion;
  };
  const Caso casos[] = {
      {{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, false, 180, 0},
      {{{0, 0, 1}, {2, 0, 1}, {2, 2, 1}, {0, 2, 1}}, true, 90, 0},
      {{{0, 0, 1}, {0, 2, 1}, {2, 2, 1}, {2, 0, 1}}, false, 90, 180},
  };
  for (const auto& c : casos) {
    auto* m = muro<ParedExterior>("H1");
    m->ponPuntos(coordenadas(c.puntos));  // derives with the quarter turn
    if (c.espacio) {
      m->liberarLlaves();
      m->calcularPoligonoPropio();
      m->calcularDimensionesEspacio();
    }
    EXPECT_NEAR(real(m, "Azimuth"), c.azimuth, 1e-3f);
    EXPECT_NEAR(real(m, "Inclinación"), c.inclinacion, 1e-3f);
    espacio->quitarHijo(m);
  }
}

TEST_F(GeometriaMuro, AvisoDelAzimutDelEspacio) {
  for (auto [azimut, aviso] : {std::pair{"", false}, {"0.005", false}, {"0.02", true}, {"30", true}}) {
    SCOPED_TRACE(azimut);
    avisos.olvidar();
    if (*azimut) espacio->ponAtributoTexto("Azimuth", azimut);
    auto* m = muro<ParedExterior>("M1");
    m->ponPuntos(coordenadas({{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}));
    EXPECT_EQ(avisos.cuantos(), aviso ? 1u : 0u);
    if (aviso) {
      EXPECT_EQ(avisos.ultimo().texto,
                "El espacio S1 tiene definido un azimtut sobre la planta. \nEl elemento M1 puede NO SER CORRECTO.");
    }
    espacio->quitarHijo(m);
  }
}

// Corner points, own outline, attributes and geometry again: the same
// points, for random plane quadrilaterals of every orientation.
TEST_F(GeometriaMuro, DeLosPuntosAlContornoYDeVueltaALosPuntos) {
  std::mt19937 azar(20261219);
  std::uniform_real_distribution<float> coordenada(-20, 20), lado(1, 6), angulo(0, 6.2831853f);
  int probados = 0;
  for (int k = 0; k < 200; ++k) {
    // A rectangle-ish convex quadrilateral in a plane of random orientation.
    const float a = angulo(azar), b = angulo(azar) / 2;
    const float ux = std::cos(a), uy = std::sin(a);
    const float vx = -std::sin(a) * std::cos(b), vy = std::cos(a) * std::cos(b), vz = std::sin(b);
    const float nz = ux * vy - uy * vx;  // vertical part of u x v
    if (std::fabs(nz) > 0.999f || (std::fabs(nz) < 1e-3f && std::fabs(vz) < 1e-3f)) continue;
    const float ox = coordenada(azar), oy = coordenada(azar), oz = coordenada(azar) / 4;
    const float w = lado(azar), h = lado(azar), s = lado(azar) / 4;
    const std::vector<std::pair<float, float>> plano = {{0, 0}, {w, 0}, {w + s, h}, {-s, h}};
    std::vector<Punto> p;
    for (auto [i, j] : plano) p.emplace_back(ox + i * ux + j * vx, oy + i * uy + j * vy, oz + j * vz);
    SCOPED_TRACE(k);
    auto* m = muro<ParedExterior>("Q1");
    m->ponPuntos(coordenadas(p));
    m->calcularGeometria();
    esperarPuntos(m, p, 2e-3f);
    espacio->quitarHijo(m);
    ++probados;
  }
  EXPECT_GT(probados, 150);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST_F(GeometriaMuro, VerticesCompartidos) {
  auto* a = muro<ParedExterior>("A");
  auto* b = muro<ParedExterior>("B");
  struct Caso {
    std::vector<Punto> pa, pb;
    bool comun;
  };
  const Caso casos[] = {
      // One full plan edge on each side of a partition.
      {{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {{4, 0, 0}, {0, 0, 0}, {0, 0, 3}, {4, 0, 3}}, true},
      // Two walls meeting end to end at one corner: its base and top match.
      {{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}}, {{4, 0, 0}, {4, 5, 0}, {4, 5, 3}, {4, 0, 3}}, true},
      // Two slabs touching at one corner only.
      {{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{4, 4, 0}, {8, 4, 0}, {8, 8, 0}, {4, 8, 0}}, false},
  };
  for (const auto& c : casos) {
    auto poner = [](Muro* m, const std::vector<Punto>& p) {
      Coordenadas* q = m->dameCoordenadas();
      q->redimensionar(static_cast<int>(p.size()));
      for (std::size_t i = 0; i < p.size(); ++i)
        q->ponPunto(static_cast<int>(i), std::get<0>(p[i]), std::get<1>(p[i]), std::get<2>(p[i]));
    };
    poner(a, c.pa);
    poner(b, c.pb);
    EXPECT_EQ(a->calcularTramoComun(*b), c.comun);
    EXPECT_EQ(b->calcularTramoComun(*a), c.comun);
  }
}

// The exposed perimeter of a ground slab and B' = A / (0.5 P) of
// EN ISO 13370 built from the group's sums.
TEST_F(GeometriaMuro, PerimetroExpuestoDeUnaSolera) {
  auto* solera = muro<ParedContactoTerreno>("Solera");
  solera->ponAtributoTexto("Origen", "SUELO");
  solera->ponAtributoTexto("Construcción", "Muro1");
  solera->calcularGeometria();
  EXPECT_NEAR(solera->calcularPerimetroExpuesto(), 14, 1e-4f);

  // A partition along the east side counts unless it is adiabatic.
  auto* particion = muro<ParedInterior>("Particion");
  particion->ponAtributoTexto("Origen", "ESPCO-V2");
  EXPECT_NEAR(solera->calcularPerimetroExpuesto(), 14, 1e-4f);
  particion->ponAtributoTexto("TipoParamento", "ADIABATICO");
  EXPECT_NEAR(solera->calcularPerimetroExpuesto(), 11, 1e-4f);

  // A neighbouring space covering the north side.
  otroEspacio("S2", {{0, 3}, {4, 3}, {4, 6}, {0, 6}});
  EXPECT_NEAR(solera->calcularPerimetroExpuesto(), 7, 1e-4f);

  ContactosEdificio::calcularMurosCoincidentes(*edificio);
  EXPECT_NEAR(solera->dameAreaGrupo(), 12, 1e-4f);
  EXPECT_NEAR(solera->damePerimetroGrupo(), 7, 1e-4f);
  const float bPrima = solera->dameAreaGrupo() / (0.5f * solera->damePerimetroGrupo());
  EXPECT_NEAR(bPrima, 12.0f / 3.5f, 1e-4f);
  EXPECT_NE(escrito(solera, &Muro::escribirBDL).find("AREA          =  " + std::string(12, ' ') + "12\n"),
            std::string::npos);
}

TEST_F(GeometriaMuro, GruposDeSolerasPorConstruccion) {
  bdCerramientos::dameInstancia(bdLibreria::kPrograma)->anadirHijo(new Layers("Otra"));
  Espacio* s2 = otroEspacio("S2", {{4, 0}, {9, 0}, {9, 3}, {4, 3}});  // 15 m², along S1's east side
  Espacio* s3 = otroEspacio("S3", {{12, 0}, {14, 0}, {14, 2}, {12, 2}});
  auto solera = [](Espacio* e, const std::string& n, const char* construccion) {
    auto* m = new ParedContactoTerreno(n);
    e->anadirHijo(m);
    m->ponAtributoTexto("Origen", "SUELO");
    m->ponAtributoTexto("Construcción", construccion);
    m->calcularGeometria();
    return m;
  };
  auto* a = solera(espacio, "A", "Muro1");
  auto* b = solera(s2, "B", "muro1");  // the same construction, by name without case
  auto* c = solera(s3, "C", "Muro1");  // apart
  auto* vertical = muro<ParedContactoTerreno>("V");
  vertical->ponAtributoTexto("Origen", "ESPCO-V1");
  vertical->calcularGeometria();
  ContactosEdificio::calcularMurosCoincidentes(*edificio);
  // The shared side borders the other slab's space on both sides.
  EXPECT_NEAR(a->calcularPerimetroExpuesto(), 11, 1e-4f);
  EXPECT_NEAR(b->calcularPerimetroExpuesto(), 13, 1e-4f);
  for (Muro* m : {static_cast<Muro*>(a), static_cast<Muro*>(b)}) {
    EXPECT_NEAR(m->dameAreaGrupo(), 27, 1e-3f);
    EXPECT_NEAR(m->damePerimetroGrupo(), 24, 1e-3f);
  }
  EXPECT_NEAR(c->dameAreaGrupo(), 4, 1e-4f);
  EXPECT_NEAR(c->damePerimetroGrupo(), 8, 1e-4f);
  EXPECT_EQ(vertical->dameAreaGrupo(), -1.0f);

  // Another construction keeps a touching slab apart.
  b->ponAtributoTexto("Construcción", "Otra");
  ContactosEdificio::calcularMurosCoincidentes(*edificio);
  EXPECT_NEAR(a->dameAreaGrupo(), 12, 1e-4f);
  EXPECT_NEAR(b->dameAreaGrupo(), 15, 1e-4f);
}

TEST_F(GeometriaMuro, ParticionesQueSeComprueban) {
  Espacio* s2 = otroEspacio("S2", {{4, 0}, {9, 0}, {9, 6}, {4, 6}});
  auto* hacia = muro<ParedInterior>("I1");
  hacia->ponAtributoTexto("Origen", "ESPCO-V2");
  hacia->ponAtributoTexto("Vecino", "s2");  // found without regard to case
  ContactosEdificio::actualizarVecinos(*edificio);
  EXPECT_FALSE(hacia->dameComprobarRequisitos());  // both conditioned
  s2->ponAtributoTexto("TipoEspacio", "No habitable");
  ContactosEdificio::actualizarVecinos(*edificio);
  EXPECT_TRUE(hacia->dameComprobarRequisitos());

  auto* medianera = muro<ParedInterior>("I2");
  medianera->ponAtributoTexto("Origen", "ESPCO-V4");
  auto* suelo = muro<ParedInterior>("I3");
  suelo->ponAtributoTexto("Origen", "SUELO");
  suelo->calcularGeometria();
  ContactosEdificio::actualizarVecinos(*edificio);
  EXPECT_TRUE(medianera->dameComprobarRequisitos());
  EXPECT_TRUE(suelo->dameComprobarRequisitos());
  // The floor below stands for two: the interior floor is not checked.
  auto* abajo = new Planta("P0");
  edificio->anadirHijo(abajo);
  abajo->ponAtributoTexto("Multiplicador", "2");
  planta->ponAtributoTexto("PlantaAnterior", "P0");
  ContactosEdificio::actualizarVecinos(*edificio);
  EXPECT_FALSE(suelo->dameComprobarRequisitos());
  EXPECT_TRUE(medianera->dameComprobarRequisitos());
  // A floor standing for three checks none of its party walls.
  planta->ponAtributoTexto("Multiplicador", "3");
  ContactosEdificio::actualizarVecinos(*edificio);
  EXPECT_FALSE(medianera->dameComprobarRequisitos());

  std::string encontrado;
  EXPECT_TRUE(ContactosEdificio::buscarEspacioQueContiene(*edificio, "P1", "S1", 5, 1, encontrado, false));
  EXPECT_EQ(encontrado, "S2");
  EXPECT_FALSE(ContactosEdificio::buscarEspacioQueContiene(*edificio, "P1", "S1", 1, 1, encontrado, false));
  EXPECT_FALSE(ContactosEdificio::buscarEspacioQueContiene(*edificio, "PX", "", 1, 1, encontrado, false));
}

// The index of a pass answers as the search over every space in order
// does: spaces side by side, one overlapping another, one moved and turned
// by its placement, one without an outline; points inside, on the borders
// and outside.
TEST_F(GeometriaMuro, ElIndiceDeContactosRespondeComoLaBusquedaCompleta) {
  otroEspacio("S2", {{4, 0}, {9, 0}, {9, 3}, {4, 3}});
  otroEspacio("S3", {{3, 2}, {6, 2}, {6, 5}, {3, 5}});
  Espacio* girado = otroEspacio("S4", {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
  girado->ponAtributoTexto("X", "12");
  girado->ponAtributoTexto("Y", "4");
  girado->ponAtributoTexto("Azimuth", "30");
  auto* sinContorno = new Espacio("S5");
  planta->anadirHijo(sinContorno);
  IndiceContactos indice(edificio);
  int dentro = 0;
  for (float x = -1.0f; x <= 15.0f; x += 0.25f)
    for (float y = -1.0f; y <= 8.0f; y += 0.25f)
      for (const char* excluido : {"", "S1", "S3"})
        for (bool borde : {false, true}) {
          std::string esperado;
          for (int j = 0; j < planta->dameNumeroHijos() && esperado.empty(); ++j) {
            auto* e = dynamic_cast<Espacio*>(planta->dameHijo(j));
            if (e && !e->esNombre(excluido) && e->contienePuntoColocado(x, y, borde)) esperado = e->dameNombre();
          }
          std::string hallado;
          EXPECT_EQ(indice.buscarEspacioQueContiene("P1", excluido, x, y, hallado, borde), !esperado.empty())
              << x << " " << y << " " << excluido << " " << borde;
          if (!esperado.empty()) {
            EXPECT_EQ(hallado, esperado) << x << " " << y;
          }
          dentro += !esperado.empty();
        }
  EXPECT_GT(dentro, 0);
}

TEST_F(GeometriaMuro, CubiertaTriangulada) {
  auto* c = muro<MuroCubierta>("C1");
  c->ponAtributoTexto("Construcción", "Muro1");
  c->ponPuntos(coordenadas({{0, 0, 3}, {4, 0, 3}, {4, 3, 4}, {0, 3, 4}}));
  ASSERT_TRUE(c->triangular());
  EXPECT_EQ(c->dameVertices().size(), 3u);
  ASSERT_EQ(espacio->dameNumeroHijos(), 2);
  auto* pieza = dynamic_cast<MuroCubierta*>(espacio->dameHijo(1));
  ASSERT_NE(pieza, nullptr);
  EXPECT_EQ(pieza->dameNombre().rfind("S1C", 0), 0u);
  EXPECT_EQ(texto(pieza, "Construcción"), "Muro1");  // the split element's, not the default roof
  EXPECT_EQ(pieza->dameNumeroPuntos(), 3);

  auto* pentagono = muro<MuroCubierta>("C2");
  pentagono->ponPuntos(coordenadas({{0, 0, 3}, {4, 0, 3}, {5, 2, 3}, {2, 4, 3}, {-1, 2, 3}}));
  ASSERT_TRUE(pentagono->triangular());
  EXPECT_EQ(espacio->dameNumeroHijos(), 5);

  auto* triangulo = muro<MuroCubierta>("C3");
  triangulo->ponPuntos(coordenadas({{0, 0, 3}, {4, 0, 3}, {0, 3, 3}}));
  ASSERT_TRUE(triangulo->triangular());
  EXPECT_EQ(espacio->dameNumeroHijos(), 6);
}

TEST_F(GeometriaMuro, RegistrosYLecturaDeLaCubierta) {
  auto* c = muro<MuroCubierta>("C1");
  c->ponAtributoTexto("Construcción", "Muro1");
  const std::string comoMuro = escrito(c, &Muro::escribirBDL);
  EXPECT_EQ(comoMuro.rfind("            \"C1\" = EXTERIOR-WALL\n"
                           "                  ABSORPTANCE   =            0.6\n"
                           "                  CONSTRUCTION  = \"Muro1\"  \n",
                           0),
            0u);
  std::ostringstream s;
  c->escribirComoCubierta(s);
  EXPECT_EQ(s.str().rfind("            \"C1\" = ROOF\n                  CONSTRUCTION  = \"Muro1\"  \n", 0), 0u);
  EXPECT_EQ(escrito(c, &Muro::escribirBDLLibreria).rfind("            \"C1\" = ROOF\n", 0), 0u);

  // Read back, it keeps its outline until new corner points come.
  auto* leida = muro<MuroCubierta>("C2");
  LeerBDL todo = LeerBDL::desdeTexto(
      "\"C2\" = ROOF\n  CONSTRUCTION = \"Muro1\"\n  POLYGON = \"Guardado\"\n  ROOFPOND = \"X\"\n  ..\n");
  LeerBDL r(todo, "ROOF", "C2");
  leida->leerBDL(&r);
  EXPECT_EQ(texto(leida, "RoofPond"), "");
  pruebas::MurosPrueba::puntos(leida, {});
  const int antes = bdPoligonos::dameInstancia()->dameNumeroHijos();
  leida->calcularPoligonoPropio();
  leida->calcularDimensiones();
  EXPECT_EQ(texto(leida, "Poligono"), "Guardado");
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), antes);

  // An outline that another element also uses stays when one releases it.
  poligono("Compartido", {{0, 0}, {1, 0}, {1, 1}});
  leida->ponAtributoTexto("Poligono", "Compartido");
  c->ponAtributoTexto("Poligono", "Compartido");
  leida->liberarPoligono();
  EXPECT_NE(bdPoligonos::dameInstancia()->buscarPorNombre("Compartido"), nullptr);
  c->ponAtributoTexto("Poligono", "Ninguno");
  leida->ponAtributoTexto("Poligono", "Compartido");
  leida->liberarPoligono();
  EXPECT_EQ(bdPoligonos::dameInstancia()->buscarPorNombre("Compartido"), nullptr);
  EXPECT_EQ(texto(leida, "Poligono"), "Ninguno");

  // A roof without construction blocks the calculation like an exterior wall.
  FicheroLog::dameInstancia()->inicializar();
  muro<MuroCubierta>("C3")->comprobarConstruccion();
  EXPECT_FALSE(FicheroLog::dameInstancia()->esCorrecto());
}

TEST_F(GeometriaMuro, ContornoDeLaPlantaEnElEdificio) {
  poligono("Px", {{1, 0}, {0, 1}, {0, 0}});
  planta->ponAtributoTexto("Poligono", "Px");
  planta->ponAtributoTexto("Azimuth", "90");
  planta->ponAtributoTexto("X", "10");
  escena.olvidar();
  planta->calcularGeometria();
  Coordenadas* c = planta->dameCoordenadas();
  EXPECT_NEAR(c->dameX(0), 10, 1e-4f);
  EXPECT_NEAR(c->dameY(0), -1, 1e-4f);
  EXPECT_NEAR(c->dameX(1), 11, 1e-4f);
  EXPECT_NEAR(c->dameY(1), 0, 1e-4f);
  planta->ponAtributoTexto("Azimuth", "0");
  planta->ponAtributoTexto("X", "0");
  edificio->ponAtributoReal("Building", 90);
  planta->calcularGeometria();
  EXPECT_NEAR(c->dameX(0), 0, 1e-4f);
  EXPECT_NEAR(c->dameY(0), -1, 1e-4f);
  ASSERT_EQ(escena.operaciones().size(), 2u);
  EXPECT_EQ(escena.operaciones()[0].rfind("anadir", 0), 0u);
  EXPECT_EQ(escena.operaciones()[1].rfind("actualizar", 0), 0u);
}

TEST_F(GeometriaMuro, PlanoPequenoDeLaPlanta) {
  for (auto [ancho, fondo, pixelesAncho, pixelesAlto, escala] :
       {std::tuple{12.f, 8.f, 122, 82, 1.f}, std::tuple{6.f, 30.f, 22, 102, 1.f / 3}}) {
    poligono("Pd", {{0, 0}, {ancho, 0}, {ancho, fondo}, {0, fondo}});
    planta->ponAtributoTexto("Poligono", "Pd");
    planta->calcularGeometria();
    const Planta::MedidasPlano m = planta->medirPlanta();
    EXPECT_EQ(m.ancho, pixelesAncho);
    EXPECT_EQ(m.alto, pixelesAlto);
    EXPECT_NEAR(m.escala, escala, 1e-6f);
    plataforma::LienzoGrabado lienzo(m.alto);
    planta->dibujarPlanta(lienzo, m);
    // The background, the floor and its space.
    int poligonos = 0;
    for (const std::string& o : lienzo.operaciones()) poligonos += o.rfind("poligono", 0) == 0;
    EXPECT_EQ(poligonos, 3);
    ObjetoBase* usado = bdPoligonos::dameInstancia()->buscarPorNombre("Pd");
    bdPoligonos::dameInstancia()->quitarHijo(usado);
    delete usado;
  }
}

TEST_F(GeometriaMuro, EdicionesDelContornoDeLaPlanta) {
  const int vertices = dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre("P1_Pol"))
                           ->dameNumeroVertices();
  planta->eliminarVertice(20, 20, 0);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede eliminar un vértice cuando hay definidos espacios en la planta");
  EXPECT_EQ(dynamic_cast<Poligono*>(bdPoligonos::dameInstancia()->buscarPorNombre("P1_Pol"))
                ->dameNumeroVertices(),
            vertices);

  planta->crearEspacioPlanta();
  auto* nuevo = dynamic_cast<Espacio*>(planta->buscarPorNombre("P1_E"));
  ASSERT_NE(nuevo, nullptr);
  EXPECT_EQ(texto(nuevo, "Poligono"), "P1_E_Pol");
  EXPECT_NEAR(nuevo->dameArea(), 400, 1e-3f);

  auto* m = muro<ParedExterior>("M1");
  m->ponAtributoTexto("Origen", "ESPCO-V1");
  m->calcularGeometria();
  const int codigo = m->dameCodigoUnico();
  ASSERT_TRUE(escena.muestra(codigo));
  planta->eliminarMuros();
  EXPECT_EQ(espacio->dameNumeroHijos(), 0);
  EXPECT_FALSE(escena.muestra(codigo));
}

}  // namespace
