// The table of kinds and keys as each reader walks a text by it: the
// construction database's kinds the engine reads nothing of (GAP,
// NAME-FRAME, BRIDGE) have their keys checked for the main program's and the
// database's readers, not for the engine's; a database holds its six kinds
// and, outside records, its change flags and kind.
#include "core/Vocabulario.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

namespace {

using vocabulario::Falta;
using vocabulario::Lector;

// The faults of the text as "<line> <kind of fault> <quote>".
std::vector<std::string> faltas(const std::string& texto, Lector lector) {
  std::vector<std::string> r;
  for (const vocabulario::Hallazgo& h : vocabulario::revisar(texto, lector, 10)) {
    const char* que = h.falta == Falta::TipoDesconocido ? "tipo" : h.falta == Falta::ClaveDesconocida ? "clave" : "otra";
    r.push_back(std::to_string(h.linea) + " " + que + " " + h.cita);
  }
  return r;
}

const char* const kBaseDatos =
    "TEMPLARY = USER\r\nCAMBIO = SI\r\nCAMBIO-MURVANE = SI\r\n"
    "\"M\" = MATERIAL\r\n  THICKNESS_MIN = 0.001\r\n  UTIL = YES\r\n  ..\r\n"
    " \"PVC\" = NAME-FRAME\r\n  FRAME-WIDTH = 0.08\r\n  FRAME-ABS = 0.2\r\n                LIBRARY = NO\r\n..\r\n"
    "\"V\" = GAP\r\n  GROUP-GLASS = \"Dobles\"\r\n  NAME-FRAME = \"PVC\"\r\n  ISDOOR = NO\r\n"
    "  SHADING-COEF = 0.7\r\n  ..\r\n"  // an older file's glazing value, which the reader takes
    "\"PT\" = BRIDGE\r\n  FRSI = 0.6\r\n  FI = 0.7\r\n  ZONE = \"C\"\r\n  ..\r\n";

TEST(Vocabulario, LaBaseDeDatosComoLaEscribenSusEscritores) {
  for (Lector l : {Lector::BaseDatos, Lector::Proyecto, Lector::Motor})
    EXPECT_EQ(faltas(kBaseDatos, l), std::vector<std::string>{}) << static_cast<int>(l);
}

TEST(Vocabulario, LasClavesDeHuecosMarcosYPuentesSeRevisanSalvoEnElMotor) {
  const struct {
    const char* caso;
    std::string antes, despues;
    std::string falta;  // for the database's and the project's readers
  } casos[] = {
      {"hueco", "ISDOOR", "ISDOO", "16 clave ISDOO"},
      {"marco", "FRAME-WIDTH", "FRAME-WIDT", "9 clave FRAME-WIDT"},
      {"puente", "FRSI", "FRS", "20 clave FRS"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string t = kBaseDatos;
    t.replace(t.find(c.antes), c.antes.size(), c.despues);
    EXPECT_EQ(faltas(t, Lector::BaseDatos), std::vector<std::string>{c.falta});
    EXPECT_EQ(faltas(t, Lector::Proyecto), std::vector<std::string>{c.falta});
    EXPECT_EQ(faltas(t, Lector::Motor), std::vector<std::string>{});
  }
}

TEST(Vocabulario, UnaBaseDeDatosTieneSusSeisTiposYSusMarcasFuera) {
  const std::string otros = std::string(kBaseDatos) +
                            "\"S\" = SPACE\r\n  ..\r\n"           // a kind of the project, not of a database
                            "CALCULATION-METHOD = DIRECTO\r\n"  // a run's setting
                            "TEMPLAR = USER\r\n";
  EXPECT_EQ(faltas(otros, Lector::BaseDatos),
            (std::vector<std::string>{"24 tipo \"S\" = SPACE", "26 clave CALCULATION-METHOD", "27 clave TEMPLAR"}));
}

// A text is taken up to its next quote, whatever follows it on its line,
// and a list runs on to its closing parenthesis outside quotes: the key
// misspelt after either is still found.
TEST(Vocabulario, TrasUnTextoOUnaListaSeSigueRevisando) {
  const struct {
    const char* caso;
    const char* linea;  // line 2, in a description record
  } casos[] = {
      {"comillas y parentesis en un autor", "    AUTHOR         = \"Juan \"x (y\""},
      {"parentesis dentro del texto", "    AUTHOR         = \"Juan (y\""},
      {"texto tras otro", "    AUTHOR         = \"a\" (b"},
      {"lista de varias lineas", "    LIST = ( \"a (x\",\n       \"b\" )"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string texto = std::string("\"D\" = DESCRIPTION\n") + c.linea +
                              "\n    ..\n\"M\" = MATERIAL\n  DESITY = 1\n  ..\n";
    const auto fin = std::count(texto.begin(), texto.end(), '\n');
    for (Lector l : {Lector::Proyecto, Lector::Motor})
      EXPECT_EQ(faltas(texto, l), std::vector<std::string>{std::to_string(fin - 1) + " clave DESITY"})
          << static_cast<int>(l);
  }
}

}  // namespace
