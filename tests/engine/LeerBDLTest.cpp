#include "engine/input/LeerBDL.h"

#include <gtest/gtest.h>

#include "engine/input/Directorios.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using motor::LeerBDL;

namespace {

// A reader over a text as it would come from a file (CR LF line ends).
LeerBDL lectorDe(const pruebas::CarpetaTemporal& tmp, const std::string& texto, const char* nombre = "e.inp") {
  return LeerBDL(tmp.escribir(nombre, texto));
}

class LeerBDLTest : public pruebas::ConCarpetaTemporal {};

} // namespace

TEST(LeerBDL, NormalisesLineBreaksAndBlanks) {
  EXPECT_EQ(LeerBDL::normalizar("\"A\"   =  SPACE\r\n    X = 1\n"), "\"A\" = SPACE \r \n X = 1 \n ");
  // A tab separates words as a blank does: a keyword after a tab is found.
  EXPECT_EQ(LeerBDL::normalizar("a\t\tb"), "a b");
}

// Numbers that are not finite or beyond single precision, integers beyond
// int, and NUL bytes stop the run naming the record, key or file.
TEST_F(LeerBDLTest, BadNumbersAndNulBytesStopTheRun) {
  const LeerBDL l(tmp.escribir("e.inp", "\"M\" = MATERIAL\n\tTHICKNESS = nan\n DENSITY = inf\n K = 1e39\n"
                                          " N = 99999999999\n L = ( 1, nan)\n ..\n"));
  const LeerBDL m(l, "MATERIAL", "\"M\"");
  float x = 0.0f;
  int n = 0;
  std::vector<float> v;
  EXPECT_PARADA(m.leerReal("THICKNESS", x), "\"M\" THICKNESS: nan");
  EXPECT_PARADA(m.leerReal("DENSITY", x), "\"M\" DENSITY: inf");
  EXPECT_PARADA(m.leerReal(" K", x), "K: 1e39");
  EXPECT_PARADA(m.leerEntero(" N", n), "N: 99999999999");
  EXPECT_PARADA(m.leerListaReales(" L", v), "L: nan");
  // The whole word must be the number: a decimal comma, letters after it, a
  // hexadecimal number; an integer with a fraction.
  const struct {
    const char* texto;
    const char* palabra;
  } palabras[] = {{"X = 0,9\n", "X: 0,9"}, {"X = 12abc\n", "X: 12abc"}, {"X = 0x1A\n", "X: 0x1A"},
                  {"X = ( 1, 2a )\n", "X: 2a"}, {"X = ( 1 2 )\n", "X: 1 2"}};
  for (const auto& c : palabras) {
    SCOPED_TRACE(c.texto);
    const LeerBDL p(tmp.escribir("p.inp", c.texto));
    EXPECT_PARADA(p.contarValores("X") < 0 ? p.leerReal("X", x) : p.leerListaReales("X", v), c.palabra);
  }
  EXPECT_PARADA(LeerBDL(tmp.escribir("p.inp", "N = 1.5\n")).leerEntero("N", n), "N: 1.5");
  float finito = 0.0f;
  EXPECT_EQ(LeerBDL(tmp.escribir("f.inp", "X = 1e30\n")).leerReal("X", finito), 0);
  EXPECT_FLOAT_EQ(finito, 1e30f);
  std::string nulo = "A = 1\nB = x";
  nulo += '\0';
  EXPECT_PARADA(LeerBDL(tmp.escribir("nulo.inp", nulo)), "nulo.inp tiene un carácter nulo en la línea 2");
}

// "0,5" in a list is one value written with a decimal comma, never the two
// values 0 and 5: every list reader stops at it, whatever the list's length,
// in a compact list ("&d") and in a point.  Lists written without blanks
// part their items at every comma: "(1,2,3)" is three values.
TEST_F(LeerBDLTest, ADecimalCommaInAListStopsTheRun) {
  const LeerBDL l = lectorDe(tmp,
                             "\"D\" = DAY-SCHEDULE-PD\r\n"
                             "   CORTA = ( 1, 0,5, 1 )\r\n"
                             "   COMPACTA = ( 0,5, &d, &d )\r\n"
                             "   NEGATIVA = ( -0,5 )\r\n"
                             "   JUNTA = (0.2,0.3, 1.5e2,7)\r\n"
                             "   ENTEROS = (1,2,3)\r\n"
                             "   V1 = ( 0,5, 3 )\r\n"
                             "   ..\r\n");
  const LeerBDL d(l, "DAY-SCHEDULE-PD", "\"D\"");
  std::vector<float> v;
  const struct {
    const char* clave;
    const char* mensaje;
  } casos[] = {{"CORTA", "Valor numérico no válido en \"D\" CORTA: 0,5"},
               {"COMPACTA", "Valor numérico no válido en \"D\" COMPACTA: 0,5"},
               {"NEGATIVA", "Valor numérico no válido en \"D\" NEGATIVA: -0,5"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_PARADA(d.leerValoresHorarios(c.clave, 24, v), c.mensaje);
    EXPECT_PARADA(d.leerListaSchedules(c.clave, v), c.mensaje);
    if (std::string(c.clave) != "COMPACTA") EXPECT_PARADA(d.leerListaReales(c.clave, v), c.mensaje);
  }
  std::vector<std::array<float, 2>> puntos;
  // A vertex is named by its own key, not by the first V of the record
  // (NEGATIVA holds one).
  EXPECT_PARADA(d.leerVertices2D(puntos, 1), "Valor numérico no válido en \"D\" V1: 0,5");
  const LeerBDL poligono = lectorDe(tmp, "\"P\" = POLYGON\r\n   V1 = ( 1, 2 )\r\n   V2 = ( 0,5, 3 )\r\n   ..\r\n");
  const LeerBDL p(poligono, "POLYGON", "\"P\"");
  std::vector<std::array<float, 3>> puntos3;
  EXPECT_PARADA(p.leerVertices2D(puntos, 2), "Valor numérico no válido en \"P\" V2: 0,5");
  const LeerBDL espacial = lectorDe(tmp, "\"Q\" = FIXED-SHADE\r\n   V1 = ( 1, 2, 0,5 )\r\n   ..\r\n");
  const LeerBDL q(espacial, "FIXED-SHADE", "\"Q\"");
  EXPECT_PARADA(q.leerVertices3D(puntos3, 1), "Valor numérico no válido en \"Q\" V1: 0,5");
  ASSERT_EQ(d.leerListaReales("JUNTA", v), 4);
  EXPECT_EQ(v, (std::vector<float>{0.2f, 0.3f, 150, 7}));
  ASSERT_EQ(d.leerListaReales("ENTEROS", v), 3);
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));
  ASSERT_EQ(d.leerListaSchedules("ENTEROS", v), 3);
  EXPECT_EQ(v, (std::vector<float>{1, 2, 3}));
  const LeerBDL juntos = lectorDe(tmp, "\"R\" = POLYGON\r\n   V1 = (1,2)\r\n   V2 = (3,4)\r\n   ..\r\n");
  const LeerBDL r(juntos, "POLYGON", "\"R\"");
  ASSERT_EQ(r.leerVertices2D(puntos, 2), 0);
  EXPECT_EQ(puntos, (std::vector<std::array<float, 2>>{{1, 2}, {3, 4}}));
}

TEST_F(LeerBDLTest, MissingFileGivesAnEmptyReaderInWhichNothingIsFound) {
  LeerBDL l(tmp.fichero("no-existe.inp"));
  EXPECT_EQ(l.dameTexto(), nullptr);
  int n = 7;
  EXPECT_EQ(l.leerEntero("X", n), -1);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(l.contarObjetos("SPACE"), 0);
  EXPECT_EQ(l.buscar("X"), 0u);
}

TEST_F(LeerBDLTest, ValuesByKey) {
  const LeerBDL l = lectorDe(tmp,
                             "\"E1\" = SPACE\r\n"
                             "   SPACE-TYPE = CONDITIONED\r\n"
                             "   TYPE = OTRO\r\n"
                             "   NUM = 12\r\n"
                             "   AREA = 25.5\r\n"
                             "   MAL = abc\r\n"
                             "   HORARIO = \"Horario de dos\"\r\n"
                             "   VACIO = \r\n"
                             "   ..\r\n");
  std::string s;
  // Keys are substrings: the first occurrence wins.
  ASSERT_EQ(l.leerCadena("TYPE", s), 0);
  EXPECT_EQ(s, "CONDITIONED");
  ASSERT_EQ(l.leerCadena(" TYPE ", s), 0);
  EXPECT_EQ(s, "OTRO");
  // A quoted value keeps its quotes and the blank inside.
  ASSERT_EQ(l.leerCadena("HORARIO", s), 0);
  EXPECT_EQ(s, "\"Horario de dos\"");
  // A value ends at the line break.
  ASSERT_EQ(l.leerCadena("VACIO", s), 0);
  EXPECT_EQ(s, "");

  int n = 0;
  EXPECT_EQ(l.leerEntero("NUM", n), 0);
  EXPECT_EQ(n, 12);
  float f = 0;
  EXPECT_EQ(l.leerReal("AREA", f), 0);
  EXPECT_FLOAT_EQ(f, 25.5f);
  // Not a number: the run stops; a missing key is -1 and the output untouched.
  EXPECT_PARADA(l.leerReal("MAL", f), "\"E1\" MAL: abc");
  EXPECT_PARADA(l.leerReal("VACIO", f), "\"E1\" VACIO");
  EXPECT_EQ(l.leerEntero("FALTA", n), -1);
  EXPECT_EQ(n, 12);
}

TEST_F(LeerBDLTest, KeysInCommentLinesCountButNotInsideQuotedNames) {
  const LeerBDL l = lectorDe(tmp,
                             "$PROGRAM = VATRO\r\n"
                             "\"Sala TYPE 2\" = SPACE\r\n"
                             "   TYPE = EXTERIOR\r\n"
                             "   PROGRAM = DEMANDA\r\n"
                             "   ..\r\n");
  std::string s;
  ASSERT_EQ(l.leerCadena("PROGRAM", s), 0);
  EXPECT_EQ(s, "VATRO");
  // The first TYPE stands inside the space's name: it is not a key.
  ASSERT_EQ(l.leerCadena("TYPE", s), 0);
  EXPECT_EQ(s, "EXTERIOR");
}

TEST_F(LeerBDLTest, Lists) {
  const LeerBDL l = lectorDe(tmp,
                             "HEATING-PERIOD = ( 11, 12, 1, 2, 3 )\r\n"
                             "UNO = ( 5 )\r\n"
                             "OTRA = ( 7, 8 )\r\n"
                             "VACIA = ( )\r\n"
                             "SCH = ( 1, &d, &D, 4 )\r\n"
                             "NOMBRES = ( \"a b\", \"c\" ,\r\n \"d\" )\r\n"
                             "X = 1\r\n");
  std::vector<float> v;
  ASSERT_EQ(l.leerListaReales("HEATING-PERIOD", v), 5);
  EXPECT_EQ(v, (std::vector<float>{11, 12, 1, 2, 3}));
  // Commas after the ")" never count.
  EXPECT_EQ(l.contarValores("UNO"), 1);
  ASSERT_EQ(l.leerListaReales("VACIA", v), 1);
  EXPECT_EQ(v[0], 0.0f);
  ASSERT_EQ(l.leerListaSchedules("SCH", v), 4);
  EXPECT_EQ(v, (std::vector<float>{1, -1, -1, 4}));
  EXPECT_EQ(l.leerListaReales("FALTA", v), -1);
  EXPECT_EQ(l.contarValores("FALTA"), -1);

  std::vector<std::string> nombres;
  ASSERT_EQ(l.leerListaCadenas("NOMBRES", nombres), 3);
  EXPECT_EQ(nombres, (std::vector<std::string>{"\"a b\"", "\"c\"", "\"d\""}));
  EXPECT_EQ(l.contarCadenas("NOMBRES"), 3);
  EXPECT_EQ(l.contarCadenas("FALTA"), -1);
}

TEST_F(LeerBDLTest, HourlyValuesRepeatThePreviousAndTheLastValue) {
  const LeerBDL l = lectorDe(tmp, "VALUES = ( 1, &d, 3 )\r\nLARGA = ( 1, 2, 3, 4 )\r\n");
  std::vector<float> v;
  ASSERT_EQ(l.leerValoresHorarios("VALUES", 24, v), 0);
  ASSERT_EQ(v.size(), 24u);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 1.0f);
  for (int i = 2; i < 24; ++i) EXPECT_EQ(v[i], 3.0f) << i;
  ASSERT_EQ(l.leerValoresHorarios("LARGA", 2, v), 0);
  EXPECT_EQ(v, (std::vector<float>{1, 2}));
  EXPECT_EQ(l.leerValoresHorarios("FALTA", 2, v), -1);
}

TEST_F(LeerBDLTest, HourlyListStartingWithARepetitionStopsTheRunAndLogsTheKey) {
  const LeerBDL l = lectorDe(tmp, "VALUES = ( &d, 2 )\r\n");
  motor::Global2 registro(tmp.fichero("Error.log"));
  const LeerBDL ajustes = lectorDe(tmp, "X = 1\r\n", "ajustes.inp");
  registro.leerParametros(ajustes, tmp.fichero("e.inp"));
  std::vector<float> v;
  try {
    l.leerValoresHorarios("VALUES", 24, v);
    ADD_FAILURE() << "no stop";
  } catch (const motor::ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 3);
    registro.registrarParada(p);  // what the driver does with a stop
  }
  EXPECT_EQ(tmp.leer("Error.log"), "El schedule VALUES esta mal definido");
}

TEST_F(LeerBDLTest, DefinitionsNeedTheBlanksAndTheWholeTypeWord) {
  const LeerBDL l = lectorDe(tmp,
                             "\"A\" = SPACE\r\n..\r\n"
                             "\"B\"=SPACE\r\n..\r\n"
                             "\"C\" = SPACE\r\n..\r\n"
                             "\"D\" = DAY-SCHEDULE-PD\r\n..\r\n"
                             "\"W\" = EXTERIOR-WALL\r\n   SPACE = \"A\"\r\n..\r\n");
  EXPECT_EQ(l.contarObjetos("SPACE"), 2);
  EXPECT_EQ(l.contarObjetos("SCHEDULE-PD"), 0);
  EXPECT_EQ(l.contarObjetos("DAY-SCHEDULE-PD"), 1);
  EXPECT_EQ(LeerBDL(l, "SCHEDULE-PD", "\"D\"").dameTexto(), nullptr);
  EXPECT_NE(LeerBDL(l, "DAY-SCHEDULE-PD", "\"D\"").dameTexto(), nullptr);
}

// A range counts the definitions whose type word ends within it: those
// after it, or cut by its end, do not count, nor a type word that is not a
// definition.
TEST_F(LeerBDLTest, CountsDefinitionsWithinARange) {
  const LeerBDL l = lectorDe(tmp,
                             "\"A\" = SPACE\r\n..\r\n"
                             "\"W1\" = WINDOW\r\n..\r\n"
                             "\"N\" = NOTE\r\n   TEXT = WINDOW\r\n..\r\n"
                             "\"W2\" = WINDOW\r\n..\r\n"
                             "\"B\" = SPACE\r\n..\r\n"
                             "\"W3\" = WINDOW\r\n..\r\n");
  std::size_t inicio = 0, fin = 0;
  ASSERT_TRUE(l.buscarRangoObjeto("SPACE ", "\"A\"", inicio, fin));
  EXPECT_EQ(l.contarObjetosHasta(inicio, fin, "WINDOW "), 2);
  EXPECT_EQ(l.contarObjetosHasta(inicio, fin, "COOL-PANEL "), 0);
  ASSERT_TRUE(l.buscarRangoObjeto("SPACE ", "\"B\"", inicio, fin));
  EXPECT_EQ(fin, LeerBDL::npos);
  EXPECT_EQ(l.contarObjetosHasta(inicio, fin, "WINDOW "), 1);
  EXPECT_EQ(l.contarObjetosHasta(0, LeerBDL::npos, "WINDOW "), 3);
  // W2's type word "WINDOW " cut by the range's end, and whole.
  std::size_t w2 = 0, w2fin = 0;
  ASSERT_TRUE(l.buscarRangoObjeto("WINDOW ", "\"W2\"", w2, w2fin));
  const std::size_t tipo = w2 + 4 + 3;  // "W2" and " = "
  EXPECT_EQ(l.contarObjetosHasta(0, tipo + 6, "WINDOW "), 1);
  EXPECT_EQ(l.contarObjetosHasta(0, tipo + 7, "WINDOW "), 2);
  EXPECT_EQ(l.contarObjetosHasta(0, tipo + 7, ""), 0);
}

TEST_F(LeerBDLTest, NameWalkReturnsQuotedNamesInOrder) {
  LeerBDL l = lectorDe(tmp,
                       "\"P1\" = POLLUTANT-CONDITIONS\r\n   X = 1\r\n..\r\n"
                       "\"S\" = SPACE\r\n..\r\n"
                       "\"P 2\" = POLLUTANT-CONDITIONS\r\n   X = 2\r\n..\r\n");
  ASSERT_EQ(l.contarObjetos("POLLUTANT-CONDITIONS"), 2);
  l.reiniciar();
  std::string nombre = "sin tocar";
  ASSERT_TRUE(l.siguienteNombre(nombre, "POLLUTANT-CONDITIONS"));
  EXPECT_EQ(nombre, "\"P1\"");
  ASSERT_TRUE(l.siguienteNombre(nombre, "POLLUTANT-CONDITIONS"));
  EXPECT_EQ(nombre, "\"P 2\"");
  EXPECT_FALSE(l.siguienteNombre(nombre, "POLLUTANT-CONDITIONS"));
  EXPECT_EQ(nombre, "\"P 2\"");
}

TEST_F(LeerBDLTest, ObjectBlockIsFollowedByItsTypesDefaults) {
  const LeerBDL l = lectorDe(tmp,
                             "SET-DEFAULT FOR SPACE-CONDITIONS\r\n   HEIGHT = 9\r\n   ..\r\n"
                             "SET-DEFAULT FOR SPACE\r\n   HEIGHT = 3\r\n   AREA = 10\r\n   ..\r\n"
                             "SET-DEFAULT FOR SPACE\r\n   DEPTH = 5\r\n   ..\r\n"
                             "\"E1\" = SPACE\r\n   AREA = 20\r\n   ..\r\n"
                             "\"E2\" = SPACE\r\n   AREA = 30\r\n   ..\r\n");
  const LeerBDL e1(l, "SPACE", "\"E1\"");
  ASSERT_NE(e1.dameTexto(), nullptr);
  float v = 0;
  EXPECT_EQ(e1.leerReal("AREA", v), 0);
  EXPECT_EQ(v, 20.0f);  // its own value before the default
  EXPECT_EQ(e1.leerReal("HEIGHT", v), 0);
  EXPECT_EQ(v, 3.0f);   // the defaults of SPACE, not of SPACE-CONDITIONS
  EXPECT_EQ(e1.leerReal("DEPTH", v), -1);  // only the first defaults block
  EXPECT_EQ(e1.buscar("E2"), 0u);          // the block ends at its ".."
}

// A record is its name's first occurrence that reads  "name" = TYPE : a
// mention of the name before its definition (as a value, right after another
// quoted word, with a blank inside the quotes, as another type's record) is passed over, and asking
// a reader for many records gives each its own block.
TEST_F(LeerBDLTest, RecordsAreFoundPastEarlierMentionsOfTheirNames) {
  const LeerBDL l = lectorDe(tmp,
                             "\"W\" = EXTERIOR-WALL\r\n   NEXT-TO = \"A\"\r\n   LIST = ( \"X\"\"A\" )\r\n..\r\n"
                             "\"A\" = POLYGON\r\n   V1 = ( 1, 2 )\r\n..\r\n"
                             "\"A \" = SPACE\r\n   AREA = 1\r\n..\r\n"
                             "\"A\" = SPACE\r\n   AREA = 2\r\n..\r\n"
                             "\"B\" = SPACE\r\n   AREA = 3\r\n..\r\n");
  float v = 0;
  EXPECT_EQ(LeerBDL(l, "SPACE", "\"A\"").leerReal("AREA", v), 0);
  EXPECT_EQ(v, 2.0f);
  EXPECT_EQ(LeerBDL(l, "SPACE", "\"A \"").leerReal("AREA", v), 0);
  EXPECT_EQ(v, 1.0f);
  EXPECT_EQ(LeerBDL(l, "SPACE", "\"B\"").leerReal("AREA", v), 0);
  EXPECT_EQ(v, 3.0f);
  EXPECT_NE(LeerBDL(l, "POLYGON", "\"A\"").dameTexto(), nullptr);
  EXPECT_EQ(LeerBDL(l, "SPACE", "\"C\"").dameTexto(), nullptr);
  EXPECT_EQ(LeerBDL(l, "ROOF", "\"A\"").dameTexto(), nullptr);
  // A name given without its quotes is still found where it stands.
  EXPECT_EQ(LeerBDL(l, "SPACE", "B\"").leerReal("AREA", v), 0);
  EXPECT_EQ(v, 3.0f);
}

TEST_F(LeerBDLTest, JoinedFilesFindTheInputBeforeTheCatalogue) {
  const std::string entrada = tmp.escribir("entrada.inp", "\"M\" = MATERIAL\r\n   K = 1\r\n   ..\r\n");
  const std::string catalogo = tmp.escribir("catalogo.bdc", "\"M\" = MATERIAL\r\n   K = 2\r\n   ..\r\n");
  const LeerBDL l(true, entrada, catalogo);
  EXPECT_EQ(l.contarObjetos("MATERIAL"), 2);
  float k = 0;
  EXPECT_EQ(LeerBDL(l, "MATERIAL", "\"M\"").leerReal("K", k), 0);
  EXPECT_EQ(k, 1.0f);
}

TEST_F(LeerBDLTest, PieceRunsFromTheKeyToTheNextDoubleDot) {
  const LeerBDL l = lectorDe(tmp, "\"Edificio\" = BUILD-PARAMETERS\r\n   LATITUDE = 41\r\n   ..\r\nOTRO = 2\r\n");
  bool encontrado = false;
  const LeerBDL trozo = LeerBDL::leerTrozo(l, "BUILD-PARAMETERS", encontrado);
  EXPECT_TRUE(encontrado);
  EXPECT_EQ(trozo.nombre(), "trozoBDL");
  float v = 0;
  EXPECT_EQ(trozo.leerReal("LATITUDE", v), 0);
  EXPECT_EQ(trozo.leerReal("OTRO", v), -1);
  const LeerBDL nada = LeerBDL::leerTrozo(l, "RUN-PERIOD-PD", encontrado);
  EXPECT_FALSE(encontrado);
  EXPECT_EQ(nada.leerReal("LATITUDE", v), -1);
}

TEST_F(LeerBDLTest, ObjectRanges) {
  const LeerBDL l = lectorDe(tmp,
                             "\"M1\" = EXTERIOR-WALL\r\n..\r\n"
                             "\"V1\" = WINDOW\r\n..\r\n"
                             "\"V2\" = WINDOW\r\n..\r\n"
                             "\"M2\" = ROOF\r\n..\r\n"
                             "\"M3\" = EXTERIOR-WALL\r\n..\r\n");
  std::size_t inicio = 0, fin = 0;
  ASSERT_TRUE(l.buscarRangoObjeto("EXTERIOR-WALL", "\"M1\"", inicio, fin));
  EXPECT_EQ(inicio, 0u);
  EXPECT_EQ(fin, l.texto().find("EXTERIOR-WALL", 10));
  EXPECT_EQ(l.contarObjetosHasta(inicio, fin, "WINDOW"), 2);

  ASSERT_TRUE(l.buscarRangoObjeto2("EXTERIOR-WALL", "ROOF", "\"M1\"", inicio, fin));
  EXPECT_EQ(fin, l.texto().find("ROOF"));
  ASSERT_TRUE(l.buscarRangoObjeto3("EXTERIOR-WALL", "INTERIOR-WALL", "ROOF", "\"M1\"", inicio, fin));
  EXPECT_EQ(fin, l.texto().find("ROOF"));

  ASSERT_TRUE(l.buscarRangoObjeto("EXTERIOR-WALL", "\"M3\"", inicio, fin));
  EXPECT_EQ(fin, LeerBDL::npos);
  EXPECT_EQ(l.contarObjetosHasta(inicio, fin, "WINDOW"), 0);
  EXPECT_FALSE(l.buscarRangoObjeto("EXTERIOR-WALL", "\"NADA\"", inicio, fin));
}

TEST_F(LeerBDLTest, Vertices) {
  const LeerBDL l = lectorDe(tmp,
                             "\"P\" = POLYGON\r\n"
                             "   V1 = ( 0, 0, 1.5 )\r\n"
                             "   V2 = ( 4, 0, 2 )\r\n"
                             "   V3 = ( 4, 3, 2.5 )\r\n"
                             "   ..\r\n");
  EXPECT_EQ(l.contarVertices(), 3);
  std::vector<std::array<float, 3>> p3;
  ASSERT_EQ(l.leerVertices3D(p3, 3), 0);
  EXPECT_EQ(p3[2], (std::array<float, 3>{4, 3, 2.5f}));
  std::vector<std::array<float, 2>> p2;
  ASSERT_EQ(l.leerVertices2D(p2, 3), 0);
  EXPECT_EQ(p2[1], (std::array<float, 2>{4, 0}));

  std::vector<float> a, b;
  ASSERT_EQ(l.leerVerticesPlanta("V2", 2, a, b), 0);
  EXPECT_EQ(a, (std::vector<float>{4, 0}));
  EXPECT_EQ(b, (std::vector<float>{4, 3}));
  // The last vertex pairs with V1.
  ASSERT_EQ(l.leerVerticesPlanta("V3", 2, a, b), 0);
  EXPECT_EQ(b, (std::vector<float>{0, 0}));
  EXPECT_EQ(l.leerVerticesPlanta("V9", 2, a, b), -1);
}

TEST_F(LeerBDLTest, LibraryEntryIsFoundByItsColumns) {
  // Header lines: name at column 15, kind at 47, variant at 63.
  auto cabecera = [](const std::string& nombre, const std::string& tipo, const std::string& variante) {
    std::string l = "$LIBRARY-ENTRY";
    l.resize(15, ' ');
    l += nombre;
    l.resize(47, ' ');
    l += tipo;
    l.resize(63, ' ');
    l += variante;
    return l;
  };
  tmp.escribir("lib/BDLLIB.DAT", cabecera("VIDRIO-1", "GLASS-TYPE-CODE", "ESP-1") + "\r\n  X = 1\r\n  ..\r\n" +
                                     cabecera("VIDRIO-2", "GLASS-TYPE-CODE", "ESP-2") + "\r\n  X = 2\r\n  ..\r\n");
  const std::string libreria = tmp.fichero("lib/BDLLIB.DAT");
  const LeerBDL con(libreria, "GLASS-TYPE-CODE", "ESP-2", "VIDRIO-2");
  EXPECT_EQ(con.texto(), cabecera("VIDRIO-2", "GLASS-TYPE-CODE", "ESP-2") + "  X = 2  ..");
  const LeerBDL cualquiera(libreria, "GLASS-TYPE-CODE", "", "VIDRIO-1");
  float x = 0;
  EXPECT_EQ(cualquiera.leerReal("X", x), 0);
  EXPECT_EQ(x, 1.0f);

  try {
    LeerBDL falta(libreria, "GLASS-TYPE-CODE", "", "VIDRIO-9");
    ADD_FAILURE() << "no stop";
  } catch (const motor::ParadaMotor& p) {
    EXPECT_EQ(p.codigo(), 3);
    EXPECT_NE(p.texto().find("VIDRIO-9"), std::string::npos);
  }
  try {
    LeerBDL falta(tmp.fichero("lib/OTRO.DAT"), "GLASS-TYPE-CODE", "", "VIDRIO-1");
    ADD_FAILURE() << "no stop";
  } catch (const motor::ParadaMotor& p) {
    EXPECT_EQ(p.texto(), "Edificio mal definido. No se encuentra: OTRO.DAT");
  }
}
