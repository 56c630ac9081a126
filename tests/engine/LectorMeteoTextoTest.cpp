#include "engine/climate/LectorMeteoTexto.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/Ficheros.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using namespace motor;

namespace {

class LectorMeteoTextoTest : public pruebas::ConCarpetaTemporal {
 protected:
  std::string fichero(const std::string& texto) {
    const std::string ruta = (tmp.ruta() / "clima.met").string();
    EXPECT_TRUE(plataforma::escribirTexto(ruta, texto));
    return ruta;
  }
};

TEST_F(LectorMeteoTextoTest, HandsOutLinesWithoutTheirEndAndCountsThem) {
  // CR LF becomes LF on reading; a last line without an end still counts.
  LectorMeteoTexto lector(fichero("titulo\n 43.3\t-2.9 \n\n1 1 1 5.5"));
  EXPECT_EQ(lector.siguiente(), "titulo");
  EXPECT_EQ(lector.siguiente(), " 43.3\t-2.9 ");
  EXPECT_EQ(lector.siguiente(), "");
  const auto w = LectorMeteoTexto::palabras(lector.siguiente());
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[3], "5.5");
  EXPECT_EQ(lector.linea(), 4);
  EXPECT_PARADA(lector.siguiente(),
                "Fichero meteorológico incompleto: " + tmp.ruta().string() +
                    "/clima.met, faltan datos desde la línea 5");
}

// A line ends at LF, CR LF or a lone CR, as a text file's line ends are
// read everywhere; its bytes are the file's (a title in another encoding is
// handed out as it is written).
TEST_F(LectorMeteoTextoTest, LinesEndAtEveryKindOfLineEnd) {
  const std::string ruta = (tmp.ruta() / "finales.met").string();
  ASSERT_TRUE(plataforma::escribirBytes(ruta, "t\xedtulo\r\n1 2\r3\n\r4 5\r\n\r\n6\r"));
  LectorMeteoTexto lector(ruta);
  for (const char* esperada : {"t\xedtulo", "1 2", "3", "", "4 5", "", "6"}) EXPECT_EQ(lector.siguiente(), esperada);
  EXPECT_FALSE(lector.quedan());
  EXPECT_EQ(lector.linea(), 7);
}

TEST_F(LectorMeteoTextoTest, StopsNameTheFileAndTheLine) {
  const std::string ruta = fichero("a\nb\nc\n");
  LectorMeteoTexto lector(ruta);
  lector.siguiente();
  lector.siguiente();
  EXPECT_PARADA(lector.fallo(), "Error en el fichero meteorológico " + ruta + ", línea 2");
  const std::string falta = (tmp.ruta() / "no.met").string();
  EXPECT_PARADA(LectorMeteoTexto{falta}, "No se puede leer el fichero meteorológico " + falta);
}

TEST(LectorMeteoTextoPalabras, SplitsAtBlanksTabsAndCarriageReturns) {
  const auto w = LectorMeteoTexto::palabras("\t 1  2.5\t-3\r");
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0], "1");
  EXPECT_EQ(w[1], "2.5");
  EXPECT_EQ(w[2], "-3");
  EXPECT_TRUE(LectorMeteoTexto::palabras(" \t\r").empty());
  EXPECT_TRUE(LectorMeteoTexto::palabras("").empty());
  // Other control characters and the bytes of accented letters are part of
  // a word.
  const auto otras = LectorMeteoTexto::palabras("a\vb\fc\x01\x1f \xe1\xf1o\x7f");
  ASSERT_EQ(otras.size(), 2u);
  EXPECT_EQ(otras[0], "a\vb\fc\x01\x1f");
  EXPECT_EQ(otras[1], "\xe1\xf1o\x7f");
}

} // namespace
