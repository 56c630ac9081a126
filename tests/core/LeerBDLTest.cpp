#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "core/Campos.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <array>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

LeerBDL texto(std::string_view t) { return LeerBDL::desdeTexto(t); }

// ---- normalisation ------------------------------------------------------

struct CasoNormalizacion {
  const char* entrada;
  const char* normalizado;
};

void PrintTo(const CasoNormalizacion& c, std::ostream* os) { *os << ::testing::PrintToString(c.entrada); }

class Normalizacion : public ::testing::TestWithParam<CasoNormalizacion> {};

TEST_P(Normalizacion, UnBlancoEntreTokens) {
  EXPECT_EQ(texto(GetParam().entrada).dameTexto(), GetParam().normalizado);
}

INSTANTIATE_TEST_SUITE_P(
    LeerBDL, Normalizacion,
    ::testing::Values(
        // Runs of blanks shrink to one; indentation to the blank after the line end.
        CasoNormalizacion{"\"P1\"   =   POLYGON\n      V1   =( 1, 2 )\n   ..\n",
                          "\"P1\" = POLYGON \n V1 =( 1, 2 ) \n .. \n "},
        // The blank before a line end is written even after another blank.
        CasoNormalizacion{"A   \nB", "A  \n B"},
        // A file of bare line ends is held whole: three characters each.
        CasoNormalizacion{"\n\n\n", " \n  \n  \n "},
        // Tabs stay as they are.
        CasoNormalizacion{"A\t\tB", "A\t\tB"}));

TEST(LeerBDL, FicheroEnCp1252ConCrLf) {
  pruebas::CarpetaTemporal tmp;
  // "Año" in Windows-1252, CR LF line ends.
  const std::string ruta = tmp.escribir("p.inp", "\"S1\" = SPACE\r\n  NOMBRE = \"A\xF1o\"\r\n  ..\r\n");
  LeerBDL bdl(ruta);
  ASSERT_TRUE(bdl.tieneTexto());
  EXPECT_EQ(bdl.dameTexto(), "\"S1\" = SPACE \n NOMBRE = \"A\xC3\xB1o\" \n .. \n ");
  // Found without regard to case.
  EXPECT_TRUE(LeerBDL(tmp.fichero("P.INP")).tieneTexto());
  LeerBDL falta(tmp.fichero("no.inp"));
  EXPECT_EQ(falta.estado(), LeerBDL::Estado::SinTexto);
  int n = 7;
  EXPECT_EQ(falta.leerEntero("X", n), LeerBDL::AUSENTE);
  EXPECT_EQ(falta.contarObjetos("SPACE"), 0);
  EXPECT_EQ(n, 7);
}

// ---- values -------------------------------------------------------------

struct CasoValor {
  const char* nombre;
  const char* texto;
  const char* clave;
  int resultado;
  const char* valor;  // as leerTexto gives it
};

void PrintTo(const CasoValor& c, std::ostream* os) { *os << c.nombre; }

class Valores : public ::testing::TestWithParam<CasoValor> {};

TEST_P(Valores, LeeElValorDeLaClave) {
  const CasoValor& c = GetParam();
  std::string v = "sin tocar";
  EXPECT_EQ(texto(c.texto).leerTexto(c.clave, v), c.resultado) << c.nombre;
  EXPECT_EQ(v, c.valor) << c.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    LeerBDL, Valores,
    ::testing::Values(
        CasoValor{"palabra", "\"S\" = SPACE\n TYPE = EXTERIOR\n ..\n", "TYPE", 0, "EXTERIOR"},
        CasoValor{"entrecomillado", "X = \"dos palabras\" Y = 1\n", "X", 0, "\"dos palabras\""},
        CasoValor{"ausente", "A = 1\n", "B", LeerBDL::AUSENTE, "sin tocar"},
        CasoValor{"la primera gana", "A = 1\nA = 2\n", "A", 0, "1"},
        // A keyword that is the tail of a longer one.
        CasoValor{"cola de otra", "SPACE-TYPE = CONDITIONED\nTYPE = EXTERIOR\n", "TYPE", 0, "EXTERIOR"},
        // A keyword that is the beginning of a longer one.
        CasoValor{"principio de otra", "TYPE-GAP = 3\nTYPE = 2\n", "TYPE", 0, "2"},
        // A record name that holds the keyword.
        CasoValor{"en el nombre", "\"ZONA AREA\" = SPACE\n AREA = 20\n ..\n", "AREA", 0, "20"},
        CasoValor{"en un valor", "NOMBRE = AREA\n AREA = 20\n", "AREA", 0, "20"},
        // The callers' trailing blank keeps working.
        CasoValor{"blanco final", "PERIODO = 1\nPER = Datos\\\n", "PER ", 0, "Datos\\"},
        CasoValor{"con su igual", "BULB-REF = \"R\"\n", "BULB-REF =", 0, "\"R\""},
        // A key on the very first line of the file.
        CasoValor{"primera linea", "PER = x\n", "PER ", 0, "x"},
        CasoValor{"sin valor", "A = \nB = 2\n", "A", 0, ""},
        CasoValor{"comillas sin cierre", "A = \"abc\nB = 2\n", "A", 0, "\"abc"}),
    [](const auto& info) {
      std::string n = info.param.nombre;
      for (char& c : n) {
        if (c == ' ') c = '_';
      }
      return n;
    });

TEST(LeerBDL, NumerosEnteroYReal) {
  auto bdl = texto("R = -1.5e2\nT = abc\nP = 0.25\n");
  int i = 0;
  float r = 0;
  EXPECT_EQ(bdl.leerReal("R", r), 0);
  EXPECT_FLOAT_EQ(r, -150.0f);
  // Not a number: read, but the variable keeps its value.
  i = 5;
  r = 5;
  EXPECT_EQ(bdl.leerEntero("T", i), 0);
  EXPECT_EQ(bdl.leerReal("T", r), 0);
  EXPECT_EQ(i, 5);
  EXPECT_FLOAT_EQ(r, 5.0f);
  campos::tomarRechazos();
  // Absent: -1 and unchanged.
  EXPECT_EQ(bdl.leerEntero("Q", i), LeerBDL::AUSENTE);
  EXPECT_EQ(i, 5);
}

// A whole number is one without a fraction that an int holds; any other
// number keeps the variable's value and is noted with its record and key,
// whatever range the caller applies afterwards ("1e30" used to read as 1,
// "2.5" as 2).
TEST(LeerBDL, UnEnteroQueNoEsEnteroSeAnota) {
  struct Caso {
    const char* valor;
    int leido;         // 7 when the variable kept its value
    const char* nota;  // after "\"R\", N = "; empty: none
  };
  const Caso casos[] = {
      {"12", 12, ""},
      {"-3", -3, ""},
      {"12.0", 12, ""},
      {"1e3", 1000, ""},
      {"12.7", 7, "12.7: no es un número entero"},
      {"2.5", 7, "2.5: no es un número entero"},
      {"1e30", 7, "1e30: no es un número entero"},
      {"-1e30", 7, "-1e30: no es un número entero"},
      {"99999999999", 7, "99999999999: no es un número entero"},
      {"12abc", 7, "12abc: no es un número"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor);
    campos::tomarRechazos();
    const auto bdl = texto(std::string("\"R\" = SPC-UNION\n  N = ") + c.valor + "\n  ..\n");
    const LeerBDL registro(bdl, "SPC-UNION", "R");
    int n = 7;
    EXPECT_EQ(registro.leerEntero("N", n), 0);
    EXPECT_EQ(n, c.leido);
    const std::vector<std::string> nota =
        *c.nota ? std::vector<std::string>{std::string("\"R\", N = ") + c.nota} : std::vector<std::string>{};
    EXPECT_EQ(campos::tomarRechazos(), nota);
  }
}

TEST(LeerBDL, NumerosConPuntoSeaCualSeaElSeparadorDelUsuario) {
  // The regional separator applies to what the user types, never to files.
  auto bdl = texto("P = 0.25\n");
  plataforma::ponSeparadorDecimal(',');
  float r = 0;
  bdl.leerReal("P", r);
  plataforma::ponSeparadorDecimal('.');
  EXPECT_FLOAT_EQ(r, 0.25f);
}

// ---- records and defaults -----------------------------------------------

const char* const kProyecto =
    "$ ---------------------\n"
    "$ espacios\n"
    "SET-DEFAULT FOR SPACE\n"
    "   HEIGHT = 3\n"
    "   TYPE = CONDITIONED\n"
    "   ..\n"
    "\"E10\" = SPACE\n"
    "   HEIGHT = 2.5\n"
    "   ..\n"
    "\"E1\" = SPACE\n"
    "   TYPE = UNCONDITIONED\n"
    "   ..\n"
    "\"E1-C\" = SPACE-CONDITIONS\n"
    "   TYPE = RESIDENTIAL\n"
    "   ..\n"
    "\"M1\" = EXTERIOR-WALL\n"
    "   SPACE = \"E1\"\n"
    "   ..\n";

TEST(LeerBDL, CuentaYRecorreCabeceras) {
  auto bdl = texto(kProyecto);
  // Neither the wall's SPACE line nor the SPACE-CONDITIONS head counts.
  EXPECT_EQ(bdl.contarObjetos("SPACE"), 2);
  EXPECT_EQ(bdl.contarObjetos("SPACE-CONDITIONS"), 1);
  EXPECT_EQ(bdl.contarObjetos("SPACE "), 2);
  EXPECT_EQ(bdl.contarObjetos("WINDOW"), 0);
  bdl.reiniciar();
  EXPECT_EQ(bdl.dameSiguienteNombre("SPACE"), "E10");
  EXPECT_EQ(bdl.dameSiguienteNombre("SPACE"), "E1");
  std::string nombre = "sin tocar";
  EXPECT_FALSE(bdl.dameSiguienteNombre("SPACE", nombre));
  EXPECT_EQ(nombre, "sin tocar");
}

TEST(LeerBDL, SubLectorConSusDefectos) {
  auto bdl = texto(kProyecto);
  float altura = 0;
  std::string tipo;

  // The record's own value wins; what it omits comes from the defaults.
  LeerBDL e10(bdl, "SPACE", "E10");
  ASSERT_TRUE(e10.tieneTexto());
  e10.leerReal("HEIGHT", altura);
  e10.leerTexto("TYPE", tipo);
  EXPECT_FLOAT_EQ(altura, 2.5f);
  EXPECT_EQ(tipo, "CONDITIONED");

  // "E1" is not the earlier "E10"; with or without quotes.
  for (const char* nombre : {"E1", "\"E1\""}) {
    LeerBDL e1(bdl, "SPACE", nombre);
    e1.leerReal("HEIGHT", altura);
    e1.leerTexto("TYPE", tipo);
    EXPECT_FLOAT_EQ(altura, 3.0f) << nombre;
    EXPECT_EQ(tipo, "UNCONDITIONED") << nombre;
  }

  // Another keyword's record of a similar name, and its own defaults (none).
  LeerBDL cond(bdl, "SPACE-CONDITIONS", "E1-C");
  altura = -1;
  EXPECT_EQ(cond.leerReal("HEIGHT", altura), LeerBDL::AUSENTE);
  EXPECT_EQ(altura, -1.0f);
}

TEST(LeerBDL, RegistroAusenteLimpiaLaMarca) {
  auto bdl = texto(kProyecto);
  bool encontrado = true;
  LeerBDL e2(bdl, "SPACE", "E2", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_FALSE(e2.tieneTexto());
  int n = 4;
  EXPECT_EQ(e2.leerEntero("HEIGHT", n), LeerBDL::AUSENTE);
  EXPECT_EQ(n, 4);
  // The wall names E1 in a value: that is not a SPACE record of M1.
  LeerBDL m1(bdl, "SPACE", "M1", encontrado);
  EXPECT_FALSE(m1.tieneTexto());
  // The flag is only ever cleared.
  encontrado = false;
  LeerBDL e1(bdl, "SPACE", "E1", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_TRUE(e1.tieneTexto());
  // A record without its end line is not found.
  encontrado = true;
  LeerBDL sinFin(texto("\"X\" = SPACE\n H = 1\n"), "SPACE", "X", encontrado);
  EXPECT_FALSE(encontrado);
}

TEST(LeerBDL, DosPuntosDentroDeUnValorNoCierranElRegistro) {
  auto bdl = texto("\"P\" = PLANO\n FICHERO = ..\\planos\\p.dxf\n ESCALA = 2\n ..\n");
  LeerBDL p(bdl, "PLANO", "P");
  int escala = 0;
  EXPECT_EQ(p.leerEntero("ESCALA", escala), 0);
  EXPECT_EQ(escala, 2);
}

TEST(LeerBDL, ExtensionDeRegistrosYDeMuros) {
  auto bdl = texto(
      "\"M1\" = EXTERIOR-WALL\n ..\n"
      "\"V1\" = WINDOW\n ..\n"
      "\"V2\" = WINDOW\n ..\n"
      "\"R1\" = ROOF\n ..\n"
      "\"V3\" = WINDOW\n ..\n"
      "\"M2\" = EXTERIOR-WALL\n ..\n");
  const std::string& t = bdl.dameTexto();
  std::size_t inicio, fin;

  ASSERT_TRUE(bdl.dameExtensionObjeto("EXTERIOR-WALL", "M1", inicio, fin));
  EXPECT_EQ(inicio, 1u);
  EXPECT_EQ(fin, t.find("\"M2\""));
  EXPECT_EQ(bdl.contarObjetosEntre(inicio, fin, "WINDOW"), 3);

  // A wall ends at the next wall of any of the kinds that may follow it.
  ASSERT_TRUE(bdl.dameExtensionMuro("EXTERIOR-WALL", "M1", inicio, fin));
  EXPECT_EQ(fin, t.find("\"R1\""));
  EXPECT_EQ(bdl.contarObjetosEntre(inicio, fin, "WINDOW"), 2);
  ASSERT_TRUE(bdl.dameExtensionMuro("ROOF", "R1", inicio, fin));
  EXPECT_EQ(fin, t.find("\"M2\""));
  EXPECT_EQ(bdl.contarObjetosEntre(inicio, fin, "WINDOW"), 1);

  // The last record has no end; an absent one no extent.
  ASSERT_TRUE(bdl.dameExtensionObjeto("EXTERIOR-WALL", "M2", inicio, fin));
  EXPECT_EQ(fin, LeerBDL::npos);
  EXPECT_FALSE(bdl.dameExtensionObjeto("EXTERIOR-WALL", "M3", inicio, fin));
  EXPECT_EQ(inicio, LeerBDL::npos);
}

// ---- lists and schedules ------------------------------------------------

TEST(LeerBDL, ListasDeRealesYDeTextos) {
  auto bdl = texto(
      "L = ( 1.5, 2, -3 )\nVACIA = ( )\nN = ( \"a b\", \"c\" )\nNV = ( )\nT = ( \"x\" )\n"
      "OTRA = ( \"y\" )\n");
  std::vector<float> v;
  EXPECT_EQ(bdl.leerListaReales("L", v), 3);
  EXPECT_EQ(v, (std::vector<float>{1.5f, 2.0f, -3.0f}));
  // An empty pair of parentheses counts one item, left as it was.
  std::vector<float> uno{7.0f};
  EXPECT_EQ(bdl.leerListaReales("VACIA", uno), 1);
  EXPECT_EQ(uno[0], 7.0f);
  // The array form writes no more than it holds.
  float dos[2] = {0, 0};
  EXPECT_EQ(bdl.leerListaReales("L", dos, 2), 3);
  EXPECT_FLOAT_EQ(dos[1], 2.0f);
  EXPECT_EQ(bdl.leerListaReales("X", v), LeerBDL::AUSENTE);

  std::vector<std::string> textos;
  EXPECT_EQ(bdl.leerListaTextos("N", textos), 2);
  EXPECT_EQ(textos, (std::vector<std::string>{"\"a b\"", "\"c\""}));
  // An empty list does not take the texts of the lines after it.
  EXPECT_EQ(bdl.leerListaTextos("NV", textos), 0);
  EXPECT_EQ(bdl.leerListaTextos("T", textos), 1);
  EXPECT_EQ(textos, (std::vector<std::string>{"\"x\""}));
}

TEST(LeerBDL, HorariosConRepeticiones) {
  auto bdl = texto("H = ( 0.5, &D, 1 )\nJ = (0.2,&d,\n 0.7)\nMAL = ( &d, 1 )\n");
  std::vector<float> h;
  EXPECT_EQ(bdl.leerHorario("H", 5, h), 0);
  EXPECT_EQ(h, (std::vector<float>{0.5f, 0.5f, 1.0f, 1.0f, 1.0f}));
  // Compact writing and a list over two lines.
  EXPECT_EQ(bdl.leerHorario("J", 4, h), 0);
  EXPECT_EQ(h, (std::vector<float>{0.2f, 0.2f, 0.7f, 0.7f, 1.0f}));
  // A list longer than n: only n values, and the list is noted for the
  // file's reader ("0,5" is two items).
  campos::tomarRechazos();
  float dos[2] = {0, 0};
  EXPECT_EQ(bdl.leerHorario("H", 2, dos), 0);
  EXPECT_FLOAT_EQ(dos[1], 0.5f);
  EXPECT_EQ(campos::tomarRechazos(), std::vector<std::string>{"H = una lista de 3 valores: admite 2"});

  // "&d" first: a failure the caller can test, never the end of the program.
  plataforma::AvisosGrabados avisos;
  std::vector<float> malo{9.0f, 9.0f};
  EXPECT_EQ(bdl.leerHorario("MAL", 2, malo), LeerBDL::MAL_DEFINIDO);
  EXPECT_EQ(malo, (std::vector<float>{9.0f, 9.0f}));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El schedule MAL esta mal definido");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  EXPECT_EQ(bdl.leerHorario("NO", 2, malo), LeerBDL::AUSENTE);
}

TEST(LeerBDL, HorariosDeEnteros) {
  auto bdl = texto("H = ( 1, &d, 3, &D )\nMAL = ( &D, 1 )\n");
  std::vector<int> h;
  EXPECT_EQ(bdl.leerHorarioEnteros("H", h), 4);
  EXPECT_EQ(h, (std::vector<int>{1, 1, 3, 3}));
  plataforma::AvisosGrabados avisos;
  EXPECT_EQ(bdl.leerHorarioEnteros("MAL", h), 0);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "El schedule esta mal definido");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
}

// "0,5" in a list is one value written with a decimal comma, never the two
// values 0 and 5: in a list of any length, a compact one ("&d") and a list
// of whole numbers alike it is no number, keeps its position and is noted
// with its record and key.  Lists written without blanks part their items
// at every comma: "(1,2,3)" is three values.
TEST(LeerBDL, UnaComaDecimalEnUnaListaNoEsUnNumero) {
  const auto bdl = texto(
      "\"D\" = DAY-SCHEDULE-PD\n"
      "  CORTA = ( 1, 0,5, 1 )\n"
      "  COMPACTA = ( 0,5, &d, &d )\n"
      "  NEGATIVA = ( -0,5 )\n"
      "  MESES = ( 6,12 )\n"
      "  ENORME = ( 1e30 )\n"
      "  PARTIDO = ( 6.5 )\n"
      "  JUNTA = (0.2,0.3, 1.5e2,7)\n"
      "  ENTEROS = (1,2,3)\n"
      "  ..\n");
  struct Caso {
    const char* clave;
    std::vector<float> leidos;  // the values after the read, 9 where none was taken
    const char* nota;           // what the file's reader is told; empty: nothing
  };
  const Caso casos[] = {
      {"CORTA", {1, 9, 1, 1}, "\"D\", CORTA = 0,5: no es un número"},
      {"COMPACTA", {9, 9, 9, 9}, "\"D\", COMPACTA = 0,5: no es un número"},
      {"NEGATIVA", {9, 9, 9, 9}, "\"D\", NEGATIVA = -0,5: no es un número"},
      {"JUNTA", {0.2f, 0.3f, 150, 7}, ""},
      {"ENTEROS", {1, 2, 3, 3}, ""},
  };
  LeerBDL registro(bdl, "DAY-SCHEDULE-PD", "D");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    const std::vector<std::string> nota = *c.nota ? std::vector<std::string>{c.nota} : std::vector<std::string>{};
    campos::tomarRechazos();
    // An hourly list of four values (a short list repeats its last one).
    std::vector<float> horas(4, 9.0f);
    EXPECT_EQ(registro.leerHorario(c.clave, 4, horas), 0);
    EXPECT_EQ(horas, c.leidos);
    EXPECT_EQ(campos::tomarRechazos(), nota);
    // A list of any length (which knows no repeat marks).
    if (std::string(c.clave) == "COMPACTA") continue;
    std::vector<float> lista(4, 9.0f);
    registro.leerListaReales(c.clave, lista);
    EXPECT_EQ(lista[0], c.leidos[0]);
    EXPECT_EQ(campos::tomarRechazos(), nota);
  }
  std::vector<float> tres;
  EXPECT_EQ(registro.leerListaReales("ENTEROS", tres), 3);
  EXPECT_EQ(tres, (std::vector<float>{1, 2, 3}));
  std::vector<int> enteros;
  EXPECT_EQ(registro.leerHorarioEnteros("ENTEROS", enteros), 3);
  EXPECT_EQ(enteros, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(campos::tomarRechazos().empty());
  // The period ends of an annual schedule: "6,12" is no month, nor is a
  // number that is not whole or beyond an integer.
  for (const char* clave : {"MESES", "ENORME", "PARTIDO"}) {
    SCOPED_TRACE(clave);
    std::vector<int> meses{12};
    EXPECT_EQ(registro.leerHorarioEnteros(clave, meses), 1);
    EXPECT_EQ(meses, std::vector<int>{12});
    const std::vector<std::string> notas = campos::tomarRechazos();
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_EQ(notas[0].find("\"D\", " + std::string(clave) + " = "), 0u) << notas[0];
    EXPECT_NE(notas[0].find(": no es un número"), std::string::npos) << notas[0];
  }
}

// ---- vertices -----------------------------------------------------------

struct Punto {
  float x = -1, y = -1, z = -1;
};

TEST(LeerBDL, Vertices) {
  auto plano = texto("\"V1-P\" = POLYGON\n    V1  =( 0, 0 )\n    V2  =( 4.5, 0 )\n    V3  =( 4.5, 3 )\n ..\n");
  EXPECT_EQ(plano.contarVertices(), 3);
  Punto p[4];
  EXPECT_EQ(plano.leerVertices2D(p, 3), 3);
  EXPECT_FLOAT_EQ(p[1].x, 4.5f);
  EXPECT_FLOAT_EQ(p[2].y, 3.0f);
  EXPECT_FLOAT_EQ(p[2].z, -1.0f);
  // Fewer vertices than asked: the rest stay untouched.
  EXPECT_EQ(plano.leerVertices2D(p, 4), 3);
  EXPECT_FLOAT_EQ(p[3].x, -1.0f);

  auto espacial = texto("V1 = ( 1, 2, 3 )\nV2 = (4,5,6)\n");
  Punto q[2];
  EXPECT_EQ(espacial.leerVertices(q, 2), 2);
  EXPECT_FLOAT_EQ(q[0].z, 3.0f);
  EXPECT_FLOAT_EQ(q[1].x, 4.0f);
  EXPECT_FLOAT_EQ(q[1].z, 6.0f);
  EXPECT_TRUE(campos::tomarRechazos().empty());
}

// A vertex list that does not hold its two (or three) numbers is a damaged
// value: noted with its record and key, and the lists after it keep their
// places.  "(4,5,6)" used to read as the vertex (4, 5) without a word, and
// "( 4 )" took the next vertex's x as its y.
TEST(LeerBDL, UnVerticeDeOtraLongitudSeAnota) {
  struct Caso {
    const char* v2;                 // the second vertex as written
    bool espacial;                  // read as (x, y, z)
    std::array<float, 3> segundo;   // what the second vertex reads
    const char* nota;               // after "\"P\", V2 = "; empty: none
  };
  const Caso casos[] = {
      {"( 4, 5 )", false, {4, 5, -1}, ""},
      {"(4,5,6)", false, {4, 5, -1}, "(4,5,6): una lista de 3 valores: un vértice lleva 2"},
      {"( 4 )", false, {4, 0, -1}, "(4): una lista de 1 valores: un vértice lleva 2"},
      {"( 0,5, 3 )", false, {0, 5, -1}, "(0,5, 3): una lista de 3 valores: un vértice lleva 2"},
      {"( 4, 5 )", true, {4, 5, 0}, "(4, 5): una lista de 2 valores: un vértice lleva 3"},
      {"( 4, 5, 6, 7 )", true, {4, 5, 6}, "(4, 5, 6, 7): una lista de 4 valores: un vértice lleva 3"},
      {"( 4, abc )", false, {4, 0, -1}, "abc: no es un número"},
      {"( 4, 5", false, {0, 0, -1}, "(4, 5: falta su \")\""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.v2);
    campos::tomarRechazos();
    const std::string tercero = c.espacial ? "( 7, 8, 9 )" : "( 7, 8 )";
    const auto bdl = texto(std::string("\"P\" = POLYGON\n    V1  =") + (c.espacial ? "( 1, 2, 3 )" : "( 1, 2 )") +
                           "\n    V2  =" + c.v2 + "\n    V3  =" + tercero + "\n    ..\n");
    const LeerBDL registro(bdl, "POLYGON", "P");
    Punto v[3];
    EXPECT_EQ(c.espacial ? registro.leerVertices(v, 3) : registro.leerVertices2D(v, 3), 3);
    EXPECT_FLOAT_EQ(v[1].x, c.segundo[0]);
    EXPECT_FLOAT_EQ(v[1].y, c.segundo[1]);
    EXPECT_FLOAT_EQ(v[1].z, c.segundo[2]);
    EXPECT_FLOAT_EQ(v[2].x, 7);
    EXPECT_FLOAT_EQ(v[2].y, 8);
    const std::vector<std::string> nota =
        *c.nota ? std::vector<std::string>{std::string("\"P\", V2 = ") + c.nota} : std::vector<std::string>{};
    EXPECT_EQ(campos::tomarRechazos(), nota);
  }
}

// ---- library entries ----------------------------------------------------

// A library entry line: marker, name at column 16, kind at column 48 and a
// further field at column 64.
std::string entrada(const std::string& nombre, const std::string& tipo, const std::string& campo,
                    std::size_t columnaTipo = 48) {
  std::string l = "$LIBRARY-ENTRY ";
  l += nombre;
  l.resize(columnaTipo - 1, ' ');
  l += tipo;
  l.resize(63, ' ');
  l += campo;
  return l + "\n";
}

const std::string kLibreria = entrada("100", "GLASS-TYPE-CODE", "SIMPLE") + "$Vidrio simple\n" +
                              "   GLASS-CONDUCTANCE = 5.7\n   ..\n" +
                              entrada("1000", "GLASS-TYPE-CODE", "DOBLE") + "$Doble acristalamiento\n" +
                              "   GLASS-CONDUCTANCE = 2.8\n   ..\n" +
                              entrada("200 mas", "GLASS-TYPE-CODE", "X", 47) + "$Desplazada\n   ..\n";

TEST(LeerBDL, EntradasDeLibreria) {
  auto lib = LeerBDL::desdeTexto(kLibreria, LeerBDL::Modo::Literal);
  // The kind word must start at column 48.
  EXPECT_EQ(lib.contarEntradasLibreria("GLASS-TYPE-CODE"), 2);
  std::string nombre, campo, descripcion;
  ASSERT_TRUE(lib.dameSiguienteEntradaLibreria("GLASS-TYPE-CODE", nombre, campo, descripcion));
  EXPECT_EQ(nombre, "100");
  EXPECT_EQ(campo, "SIMPLE");
  EXPECT_EQ(descripcion, "Vidrio simple");
  ASSERT_TRUE(lib.dameSiguienteEntradaLibreria("GLASS-TYPE-CODE", nombre, campo, descripcion));
  EXPECT_EQ(nombre, "1000");
  EXPECT_EQ(descripcion, "Doble acristalamiento");
  EXPECT_FALSE(lib.dameSiguienteEntradaLibreria("GLASS-TYPE-CODE", nombre, campo, descripcion));
  EXPECT_EQ(nombre, "1000");
  EXPECT_EQ(lib.damePosicion(), lib.dameTexto().size());
}

TEST(LeerBDL, LectorDeUnaEntradaDeLibreria) {
  pruebas::CarpetaTemporal tmp;
  const std::string cwd = std::filesystem::current_path().string();
  tmp.escribir("config.ini", "LIB = Libreria\\\n");
  tmp.escribir("Libreria/Murvane.Dat", kLibreria);
  Directorios::dameInstanciaEn(tmp.ruta().string());

  float g = 0;
  LeerBDL doble("Murvane.Dat", "GLASS-TYPE-CODE", "*", "1000");
  ASSERT_TRUE(doble.tieneTexto());
  EXPECT_EQ(doble.leerReal("GLASS-CONDUCTANCE", g), 0);
  EXPECT_FLOAT_EQ(g, 2.8f);
  // "100" is its own entry, not the beginning of "1000"; the field at column
  // 64 must match too.
  LeerBDL simple("Murvane.Dat", "GLASS-TYPE-CODE", "SIMPLE", "100");
  ASSERT_TRUE(simple.tieneTexto());
  simple.leerReal("GLASS-CONDUCTANCE", g);
  EXPECT_FLOAT_EQ(g, 5.7f);
  EXPECT_FALSE(LeerBDL("Murvane.Dat", "GLASS-TYPE-CODE", "DOBLE", "100").tieneTexto());
  EXPECT_FALSE(LeerBDL("Murvane.Dat", "GLASS-TYPE-CODE", "*", "10").tieneTexto());
  EXPECT_FALSE(LeerBDL("Falta.Dat", "GLASS-TYPE-CODE", "*", "100").tieneTexto());

  Directorios::destruirInstancia();
  std::filesystem::current_path(cwd);
}

TEST(LeerBDL, BuscarTexto) {
  auto bdl = texto("AB AB");
  EXPECT_EQ(bdl.buscar("AB", 1), 3u);
  EXPECT_EQ(bdl.buscar("AB", 0), 0u);  // offset 0 counts as not found
  EXPECT_EQ(bdl.buscar("CD"), 0u);
}

} // namespace
