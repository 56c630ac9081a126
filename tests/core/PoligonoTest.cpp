#include "core/Poligono.h"

#include "core/Contenedor.h"
#include "core/FabricaObjetos.h"
#include "core/LeerBDL.h"
#include "core/RadioSeleccion.h"
#include "platform/Avisos.h"
#include "platform/Lienzo.h"

#include <sstream>
#include <vector>

#include <gtest/gtest.h>

using plataforma::AvisosGrabados;
using plataforma::Respuesta;

namespace {

using Vertices = std::vector<std::pair<float, float>>;
const Vertices kCuadrado = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

void llenar(Poligono& p, const Vertices& v) {
  p.ponAtributoEntero("nVertices", static_cast<int>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    p.ponAtributoPuntos("X", static_cast<int>(i), v[i].first);
    p.ponAtributoPuntos("Y", static_cast<int>(i), v[i].second);
  }
}

std::string escrito(Poligono& p) {
  std::ostringstream o;
  p.escribirBDL(o);
  return o.str();
}

void leer(Poligono& p, const std::string& fichero) {
  const LeerBDL todo = LeerBDL::desdeTexto(fichero);
  LeerBDL registro(todo, "POLYGON", p.dameNombre());
  p.leerBDL(&registro);
}

} // namespace

TEST(Poligono, LeeYEscribeSuRegistro) {
  // Labels out of order after V1 and a VISIBLE list after the vertices:
  // vertices are taken in text order, and the list marks vertex 1 invisible.
  Poligono p("Planta1");
  leer(p,
       "$ comment\n\"Otro\" = POLYGON\n  V1 = ( 9, 9 )\n  ..\n"
       "\"Planta1\" = POLYGON\n    V1  =( 0, 0 )\n    V7  =( 12.5, -3 )\n    V2  =( 4, 7.25 )\n"
       "    VISIBLE = ( 1, 0, 1 )\n    ..\n");
  ASSERT_EQ(p.dameNumeroVertices(), 3);
  EXPECT_FLOAT_EQ(p.dameX(1), 12.5f);
  EXPECT_FLOAT_EQ(p.dameY(2), 7.25f);
  std::vector<std::uint8_t> vis;
  p.dameIndicadores("Visible", vis);
  EXPECT_EQ(vis, (std::vector<std::uint8_t>{1, 0, 1}));
  EXPECT_EQ(escrito(p),
            "\"Planta1\" = POLYGON\n"
            "    V1   =( 0, 0 )\n"
            "    V2   =( 12.5, -3 )\n"
            "    V3   =( 4, 7.25 )\n"
            "    ..\n");
  // What it writes reads back the same; without VISIBLE every vertex is visible.
  Poligono q("Planta1");
  leer(q, escrito(p));
  EXPECT_EQ(escrito(q), escrito(p));
  q.dameIndicadores("Visible", vis);
  EXPECT_EQ(vis, (std::vector<std::uint8_t>{1, 1, 1}));
}

TEST(Poligono, EscrituraDeCasosLimite) {
  Poligono dos("P1");
  llenar(dos, {{0, 0}, {1, 0}});
  EXPECT_EQ(escrito(dos), "");
  Poligono sinNombre("");
  llenar(sinNombre, {{0.1234567f, 1e7f}, {1, 0}, {1, 1}});
  EXPECT_EQ(escrito(sinNombre).substr(0, 43), "\"\" = POLYGON\n    V1   =( 0.1234567, 1e+07 )");
  // Ten vertices and more keep the two-wide field.
  Poligono once("O");
  for (int i = 0; i < 11; ++i) once.anadirVertice(float(i), float(i * i));
  EXPECT_NE(escrito(once).find("\n    V10  =( 9, 81 )\n    V11  =( 10, 100 )\n"), std::string::npos);
}

TEST(Poligono, AnadirEInsertarVertices) {
  Poligono p("P");
  EXPECT_TRUE(p.anadirVertice(0, 0));
  EXPECT_TRUE(p.anadirVertice(0.2f, 0));    // exactly 0.2 away
  EXPECT_FALSE(p.anadirVertice(0, 0.19f));  // too close
  EXPECT_TRUE(p.anadirVertice(5, 5));
  EXPECT_EQ(p.dameNumeroVertices(), 3);

  Poligono c("P1");
  llenar(c, kCuadrado);
  EXPECT_TRUE(c.insertarVertice(5, 0, 0));   // on edge 0: becomes vertex 1
  EXPECT_FLOAT_EQ(c.dameX(1), 5);
  EXPECT_TRUE(c.insertarVertice(-1, 5, -1)); // first
  EXPECT_FLOAT_EQ(c.dameX(0), -1);
  EXPECT_TRUE(c.insertarVertice(3, 10, c.dameNumeroVertices() - 1));  // after the last
  EXPECT_FLOAT_EQ(c.dameX(6), 3);
  EXPECT_FALSE(c.insertarVertice(7, 7, c.dameNumeroVertices()));
  EXPECT_FALSE(c.insertarVertice(7, 7, -2));
  EXPECT_EQ(c.dameNumeroVertices(), 7);
}

TEST(Poligono, EliminarVerticeTrasConfirmar) {
  AvisosGrabados avisos;
  Poligono p("P1");
  llenar(p, kCuadrado);
  avisos.responder(Respuesta::No);
  EXPECT_EQ(p.eliminarVertice(10.1f, 0, 0.5f), -1);
  EXPECT_EQ(p.dameNumeroVertices(), 4);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "¿Está seguro de que desea eliminar el vértice?");
  EXPECT_EQ(avisos.ultimo().titulo, "Confirmación");
  EXPECT_EQ(p.eliminarVertice(10.1f, 0, 0.5f), 1);  // default answer: Yes
  ASSERT_EQ(p.dameNumeroVertices(), 3);
  EXPECT_FLOAT_EQ(p.dameX(1), 10);
  EXPECT_FLOAT_EQ(p.dameY(1), 10);
  // Nothing near: no question.
  EXPECT_EQ(p.eliminarVertice(50, 50, 0.5f), -1);
  EXPECT_EQ(avisos.cuantos(), 2u);

  Poligono uno("P1");
  llenar(uno, {{1, 1}});
  EXPECT_EQ(uno.eliminarVertice(1, 1, 0.1f), 0);
  EXPECT_EQ(uno.dameNumeroVertices(), 0);
}

TEST(Poligono, BusquedaDeVerticesYLados) {
  Poligono c("P1");
  llenar(c, kCuadrado);
  ASSERT_TRUE(c.buscarVertice(10.5f, 10).has_value());  // exactly the selection radius
  EXPECT_FALSE(c.buscarVertice(10.6f, 10).has_value());
  ponRadioSeleccion(0.7f);
  EXPECT_TRUE(c.buscarVertice(10.6f, 10).has_value());
  ponRadioSeleccion(0.5f);
  int i = 5;
  ASSERT_TRUE(c.buscarVerticeIndice(10, 0.01f, i).has_value());
  EXPECT_EQ(i, 1);
  EXPECT_FALSE(c.buscarVerticeIndice(10, 0.0102f, i).has_value());
  EXPECT_EQ(i, -1);

  // Square: a horizontal edge takes 0.01 above or below its ends; a
  // near-vertical one (the closing edge too) 0.1 beside it.
  // Triangle (0, 0), (10, 0), (5, 10): a slanted edge takes 0.08 from its
  // line, the slanted closing edge 0.003.
  Poligono t("T");
  llenar(t, {{0, 0}, {10, 0}, {5, 10}});
  struct Caso {
    Poligono* p;
    float x, y;
    int lado;
  };
  const Caso lados[] = {
      {&c, 5, 0.005f, 0},         {&c, 5, 0.05f, -1},       {&c, 10.09f, 5, 1}, {&c, 5, 9.995f, 2},
      {&c, 0.05f, 5, 3},          {&c, 5, 5, -1},
      {&t, 7.5447f, 5.0224f, 1},  // 0.05 off edge 1
      {&t, 7.5894f, 5.0447f, -1}, // 0.1 off
      {&t, 2.49821f, 5.000894f, 2},  // 0.002 off the closing edge
      {&t, 2.45528f, 5.02236f, -1},  // 0.05 off
  };
  for (const auto& k : lados) EXPECT_EQ(k.p->buscarLado(k.x, k.y), k.lado) << k.x << "," << k.y;
  Poligono dos("D");
  llenar(dos, {{0, 0}, {1, 0}});
  EXPECT_EQ(dos.buscarLado(0.5f, 0), -1);
}

TEST(Poligono, SeleccionDeLado) {
  Poligono c("P1");
  llenar(c, kCuadrado);
  int sel = 0;
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, -1);
  EXPECT_EQ(c.seleccionarVertice(5, 10.06f), 3);  // d2 = 0.0036
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, 2);
  EXPECT_EQ(c.seleccionarVertice(0.05f, 5), 3);  // the closing edge
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, 3);
  EXPECT_EQ(c.seleccionarVertice(5, 10.08f), 0);  // d2 = 0.0064
  EXPECT_EQ(c.seleccionarVertice(10.5f, 0.05f), 0);  // beyond the box of edge 0 widened by 0.3
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, 3);
  c.ponAtributoEntero("Contorno", 7);
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, -1);
}

TEST(Poligono, LocalizacionDePuntos) {
  Poligono c("P1");
  llenar(c, kCuadrado);
  struct Caso {
    float x, y;
    int codigo, lado, interior, dentro, estricto;
  };
  const Caso casos[] = {
      // x, y, contienePunto, edge, esInterior, contienePuntoBorde(false), (true)
      {5, 5, 1, -9, 1, 1, 1},
      {15, 5, 0, -9, 0, 0, 0},
      {10, 10, 2, -9, 2, 1, 0},
      {5, 0, 3, 0, 3, 1, 0},
      {0, 4, 3, 3, 3, 1, 0},
  };
  for (const auto& k : casos) {
    int lado = -9;
    EXPECT_EQ(c.contienePunto(k.x, k.y, lado), k.codigo) << k.x << "," << k.y;
    EXPECT_EQ(lado, k.lado);
    EXPECT_EQ(c.esInterior(k.x, k.y), k.interior);
    EXPECT_EQ(c.contienePuntoBorde(k.x, k.y, false), k.dentro);
    EXPECT_EQ(c.contienePuntoBorde(k.x, k.y, true), k.estricto);
  }
  int sel = 0;
  c.esInterior(0, 4);
  c.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, 3);
  // A 100 m outline: 5 m inside its first edge the coarse test says "edge",
  // the refined one rejects it and clears the selection.
  Poligono grande("P1");
  llenar(grande, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  grande.esInterior(0, 50);
  EXPECT_EQ(grande.esInterior(50, 5), 0);
  grande.dameAtributoEntero("Contorno", sel);
  EXPECT_EQ(sel, -1);
  // Half a metre outside a 20 m edge is outside, not "on the edge".
  Poligono largo("P1");
  llenar(largo, {{0, 0}, {20, 0}, {20, 20}, {0, 20}});
  EXPECT_EQ(largo.contienePuntoBorde(10, -0.5f, false), 0);
}

TEST(Poligono, ValidezYArea) {
  float a = -1;
  Poligono l("P1");
  llenar(l, {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
  EXPECT_EQ(l.esValido(), 0);
  EXPECT_EQ(l.dameAreaPoligono(a), 0);
  EXPECT_FLOAT_EQ(a, 64);
  // Clockwise: the same positive area.
  Poligono horario("P1");
  llenar(horario, {{0, 0}, {0, 3}, {4, 3}, {4, 0}});
  horario.dameAreaPoligono(a);
  EXPECT_FLOAT_EQ(a, 12);
  Poligono pajarita("P1");
  llenar(pajarita, {{0, 0}, {10, 10}, {10, 0}, {0, 10}});
  EXPECT_EQ(pajarita.esValido(), 1);
  Poligono dos("P1");
  llenar(dos, {{0, 0}, {10, 10}});
  EXPECT_EQ(dos.esValido(), 0);
  dos.dameAreaPoligono(a);
  EXPECT_EQ(a, 0);
}

TEST(Poligono, Atributos) {
  AvisosGrabados avisos;
  Poligono c("P1");
  llenar(c, kCuadrado);
  std::string t;
  c.dameAtributoTexto("Numero puntos", t);
  EXPECT_EQ(t, "4");
  c.dameAtributoTexto("Nombre", t);
  EXPECT_EQ(t, "P1");
  t = "sin tocar";
  c.dameAtributoTexto("nombre", t);  // names are compared exactly
  EXPECT_EQ(t, "sin tocar");
  std::uint8_t k = 0;
  c.dameAtributoVector("Enfriamiento", k);
  EXPECT_EQ(k, 3);
  std::vector<Point3> pts(1, Point3(0, 0, 7));
  c.dameAtributoPuntos("Vertices", pts);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_FLOAT_EQ(pts[2].x, 10);
  EXPECT_FLOAT_EQ(pts[0].z, 7);  // z untouched

  float x = 1, y = 1;
  c.dameVertice(4, x, y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Se ha solicitado un vértice que no pertenece al poligono");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");

  c.ponCoordenadaTexto("X", 1, "12,5");
  EXPECT_FLOAT_EQ(c.dameX(1), 12.5f);
  c.ponCoordenadaTexto("Y", 1, "2000000");  // out of range: box and the default
  EXPECT_EQ(c.dameY(1), 0);
  EXPECT_EQ(avisos.cuantos(), 2u);
  c.ponCoordenadaTexto("X", 9, "3");  // no such vertex
  c.ponIndicador("Visible", 2, 1);
  std::vector<std::uint8_t> f;
  c.dameIndicadores("Visible", f);
  EXPECT_EQ(f, (std::vector<std::uint8_t>{0, 0, 1, 0}));

  // "Numero puntos" changes the count and keeps the vertices held.
  c.ponAtributoTexto("Numero puntos", "3 vertices");
  EXPECT_EQ(c.dameNumeroVertices(), 3);
  c.ponAtributoTexto("Numero puntos", "5");
  EXPECT_EQ(c.dameNumeroVertices(), 5);
  EXPECT_FLOAT_EQ(c.dameX(2), 10);
  EXPECT_EQ(c.dameX(4), 0);
  c.ponAtributoTexto("Numero puntos", "x");
  EXPECT_EQ(c.dameNumeroVertices(), 0);

  Poligono copia("C");
  Poligono l("P1");
  llenar(l, kCuadrado);
  copia.copiarAtributosDe(&l);
  EXPECT_EQ(escrito(copia).substr(3), escrito(l).substr(4));
}

TEST(Poligono, Dibujo) {
  Poligono t("P1");
  llenar(t, {{0, 0}, {2, 0}, {2, 1}});
  plataforma::LienzoGrabado l;
  t.dibujar(l, plataforma::Lienzo::AZUL, 100, 200, 0.5f);  // 20 pixels a metre
  const std::vector<std::string> esperado = {
      "lapiz 16711680 3 continuo", "mover 100 200", "lapiz 255 8 continuo", "linea 100 200",
      "lapiz 16711680 3 continuo", "linea 140 200", "lapiz 255 8 continuo", "linea 140 200",
      "lapiz 16711680 3 continuo", "linea 140 180", "lapiz 255 8 continuo", "linea 140 180",
      "lapiz 16711680 3 continuo", "linea 100 200", "lapiz 16711680 1 continuo"};
  EXPECT_EQ(l.operaciones(), esperado);

  plataforma::LienzoGrabado d;
  t.dibujarDiscontinuo(d, plataforma::Lienzo::ROJO, 0, 0, 1);  // red is "any other" here
  ASSERT_GE(d.operaciones().size(), 4u);
  EXPECT_EQ(d.operaciones()[0], "lapiz 255 1 discontinuo");
  EXPECT_EQ(d.operaciones()[1], "brocha 16777215");
  EXPECT_EQ(d.operaciones()[2], "lapiz 255 1 discontinuo");
  EXPECT_EQ(d.operaciones()[4], "lapiz 16711680 4 discontinuo");
  EXPECT_EQ(d.operaciones().back(), "lapiz 255 1 continuo");
}

TEST(Poligono, LoCreaLaFabricaPorSuCodigo) {
  FabricaObjetos::vaciar();
  Poligono::registrar();
  Contenedor lista("Lista");
  const std::string n = lista.crearDesdePoligono();
  ObjetoBase* p = lista.buscarPorNombre(n);
  ASSERT_NE(dynamic_cast<Poligono*>(p), nullptr);
  EXPECT_EQ(p->dameTipo(), 9);
  FabricaObjetos::vaciar();
}
