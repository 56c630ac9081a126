#include "tests/model/MurosPrueba.h"

#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"

namespace {

// On floor P1: the unhabitable space U (0,0)-(4,3) and, east of it, the
// habitable space S (4,0)-(8,3).  On floor P2 above: the space A over U.
class ContactoEspacios : public pruebas::MurosPrueba {
 protected:
  void SetUp() override {
    MurosPrueba::SetUp();
    u = nuevo(planta, "U", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
    u->ponAtributoTexto("TipoEspacio", "No habitable");
    s = nuevo(planta, "S", {{4, 0}, {8, 0}, {8, 3}, {4, 3}});
    arriba = new Planta("P2");
    edificio->anadirHijo(arriba);
    arriba->ponAtributoTexto("Z", "3");
    a = nuevo(arriba, "A", {{0, 0}, {4, 0}, {4, 3}, {0, 3}});
  }
  Espacio* nuevo(Planta* p, const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* e = new Espacio(n);
    p->anadirHijo(e);
    auto* pol = new Poligono(n + "_Pol");
    for (auto [x, y] : v) pol->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(pol);
    e->ponAtributoTexto("Poligono", pol->dameNombre());
    e->ponAtributoTexto("Altura", "3");
    e->calcularGeometria();
    return e;
  }
  static ParedInterior* particion(Espacio* e, const std::string& n, const char* origen, const char* vecino) {
    auto* m = new ParedInterior(n);
    e->anadirHijo(m);
    m->ponAtributoTexto("Origen", origen);
    m->ponAtributoTexto("Vecino", vecino);
    m->ponAtributoTexto("Construcción", "Muro1");
    m->calcularGeometria();
    return m;
  }

  Espacio* u = nullptr;
  Espacio* s = nullptr;
  Espacio* a = nullptr;
  Planta* arriba = nullptr;
};

TEST_F(ContactoEspacios, LaParticionDeUnLadoPasaAlEspacioHabitable) {
  ParedInterior* w = particion(u, "UW", "ESPCO-V2", "S");
  const int codigo = w->dameCodigoUnico();
  ASSERT_TRUE(escena.muestra(codigo));
  u->definirContactoCon();
  EXPECT_EQ(u->dameNumeroHijos(), 0);
  EXPECT_FALSE(escena.muestra(codigo));
  ASSERT_EQ(s->dameNumeroHijos(), 1);
  auto* w2 = dynamic_cast<Muro*>(s->dameHijo(0));
  EXPECT_EQ(w2->dameNombre().rfind("S_PI", 0), 0u);
  // U's edge 2 runs from (4,0) to (4,3); in S it is the edge from S's
  // vertex 4, (4,3), back to its first.
  EXPECT_EQ(texto(w2, "Origen"), "ESPCO-V4");
  EXPECT_EQ(texto(w2, "Vecino"), "U");
  EXPECT_EQ(texto(w2, "Construcción"), "Muro1");
  EXPECT_TRUE(w2->dameComprobarRequisitos());
  float x = 0, y = 0, z = 0;
  w2->damePunto(0, x, y, z);
  EXPECT_NEAR(x, 4, 1e-5f);
  EXPECT_NEAR(y, 3, 1e-5f);
}

TEST_F(ContactoEspacios, ElTechoPasaAlEspacioDeArriba) {
  ParedInterior* techo = particion(u, "UT", "TECHO", "A");
  const std::vector<Point3> antes = techo->dameCoordenadas()->damePuntos();
  u->definirContactoCon();
  ASSERT_EQ(a->dameNumeroHijos(), 1);
  auto* w2 = dynamic_cast<Muro*>(a->dameHijo(0));
  EXPECT_EQ(w2->dameNombre().rfind("A_FI", 0), 0u);
  EXPECT_EQ(texto(w2, "Construcción"), "Muro1");
  EXPECT_EQ(texto(w2, "Vecino"), "U");
  // The points in reverse order after the first: the normal now points down
  // into U.
  ASSERT_EQ(w2->dameVertices().size(), antes.size());
  EXPECT_EQ(w2->dameVertices()[0].x, antes[0].x);
  EXPECT_EQ(w2->dameVertices()[1].y, antes[3].y);
  EXPECT_EQ(u->dameNumeroHijos(), 0);
}

TEST_F(ContactoEspacios, HaciaOtroNoHabitableSeQuedaSinComprobar) {
  s->ponAtributoTexto("TipoEspacio", "No habitable");
  ParedInterior* w = particion(u, "UW", "ESPCO-V2", "S");
  w->ponComprobarRequisitos(true);
  u->definirContactoCon();
  ASSERT_EQ(u->dameNumeroHijos(), 1);
  EXPECT_FALSE(w->dameComprobarRequisitos());
  EXPECT_EQ(s->dameNumeroHijos(), 0);
}

TEST_F(ContactoEspacios, SinVerticeComunNadaSeMueve) {
  Espacio* lejos = nuevo(planta, "Lejos", {{20, 0}, {24, 0}, {24, 3}, {20, 3}});
  particion(u, "UW", "ESPCO-V2", "S");
  particion(u, "UX", "ESPCO-V3", "Lejos");
  u->definirContactoCon();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "No hay vértice común entre los dos espacios");
  // All or nothing: the first partition did not move either.
  EXPECT_EQ(u->dameNumeroHijos(), 2);
  EXPECT_EQ(s->dameNumeroHijos(), 0);
  EXPECT_EQ(lejos->dameNumeroHijos(), 0);
}

TEST_F(ContactoEspacios, ParticionRepetidaEnElTechoDelVecino) {
  // A's floor partition towards U below, and U's ceiling partition towards A.
  particion(a, "AS", "SUELO", "U");
  particion(u, "UT", "TECHO", "A");
  ASSERT_TRUE(dynamic_cast<Muro*>(u->dameHijo(0))->estaEnTechoEspacio());
  a->quitarReferenciasVecino();
  EXPECT_EQ(a->dameNumeroHijos(), 0);
  EXPECT_EQ(u->dameNumeroHijos(), 1);
  // Nothing to drop when the neighbour holds no such ceiling.
  particion(a, "AS2", "SUELO", "S");
  a->quitarReferenciasVecino();
  EXPECT_EQ(a->dameNumeroHijos(), 1);
}

TEST_F(ContactoEspacios, QuitarMuroBorraElMuroYSusVentanasDeLaVista) {
  auto* m = new ParedExterior("E1");
  s->anadirHijo(m);
  const int codigo = m->dameCodigoUnico();
  plataforma::escena3D().anadirPoligono(codigo, 3, {}, {"P1", "S", "E1"});
  s->quitarMuro(m);
  EXPECT_EQ(s->dameNumeroHijos(), 0);
  EXPECT_FALSE(escena.muestra(codigo));
  s->quitarMuro(nullptr);  // nothing
}

}  // namespace
