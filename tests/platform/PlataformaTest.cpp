#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <clocale>

#include <gtest/gtest.h>

using namespace plataforma;

TEST(Codificacion, Cp1252YUtf8EnAmbosSentidos) {
  // "Línea €" in Windows-1252: í = 0xED, € = 0x80.
  const std::string cp = "L\xED" "nea \x80";
  const std::string utf = "L\xC3\xAD" "nea \xE2\x82\xAC";
  EXPECT_EQ(cp1252AUtf8(cp), utf);
  EXPECT_EQ(utf8ACp1252(utf), cp);
  // The byte 205 that codes blanks inside names survives the round trip.
  EXPECT_EQ(utf8ACp1252(cp1252AUtf8("a\xCD" "b")), "a\xCD" "b");
  // A character outside the code page becomes '?'.
  EXPECT_EQ(utf8ACp1252("\xE2\x88\x9A"), "?");
}

TEST(Codificacion, TextoInternoAceptaUtf8YCp1252) {
  EXPECT_TRUE(esUtf8Valido("plain"));
  EXPECT_FALSE(esUtf8Valido("\xED"));
  EXPECT_FALSE(esUtf8Valido("\xC0\x80"));  // overlong
  EXPECT_EQ(aTextoInterno("a\xC3\xB1" "o"), "a\xC3\xB1" "o");
  EXPECT_EQ(aTextoInterno("a\xF1" "o"), "a\xC3\xB1" "o");
  // An editor's byte-order mark would hide the first keyword of a file.
  EXPECT_EQ(aTextoInterno("\xEF\xBB\xBF" "PER = x"), "PER = x");
}

TEST(Codificacion, FinesDeLinea) {
  EXPECT_EQ(finesDeLineaLF("a\r\nb\rc\n"), "a\nb\nc\n");
  EXPECT_EQ(finesDeLineaCRLF("a\nb\r\nc"), "a\r\nb\r\nc");
}

class FicherosTest : public pruebas::ConCarpetaTemporal {};

TEST_F(FicherosTest, BuscaSinDistinguirMayusculasYConBarrasInvertidas) {
  tmp.escribir("Libreria/BDCatalogo.BDC", "x");
  const std::string pedido = tmp.ruta().string() + "\\LIBRERIA\\bdcatalogo.bdc";
  auto hallado = buscarFichero(pedido);
  ASSERT_TRUE(hallado.has_value());
  EXPECT_EQ(hallado->filename(), "BDCatalogo.BDC");
  EXPECT_FALSE(buscarFichero(tmp.fichero("Libreria/otro.bdc")).has_value());
}

TEST_F(FicherosTest, TextoEscritoEnCp1252ConCrLfYLeidoEnUtf8) {
  const std::string ruta = tmp.fichero("x.txt");
  ASSERT_TRUE(escribirTexto(ruta, "a\xC3\xB1o\nb\n"));
  EXPECT_EQ(tmp.leer("x.txt"), "a\xF1o\r\nb\r\n");
  std::string leido;
  ASSERT_TRUE(leerTexto(ruta, leido));
  EXPECT_EQ(leido, "a\xC3\xB1o\nb\n");
  ASSERT_TRUE(anadirTexto(ruta, "c\n"));
  EXPECT_EQ(tmp.leer("x.txt"), "a\xF1o\r\nb\r\nc\r\n");
  // An existing file is overwritten under its own name, whatever the case asked.
  ASSERT_TRUE(escribirTexto(tmp.fichero("X.TXT"), "z"));
  EXPECT_EQ(tmp.leer("x.txt"), "z");
  EXPECT_FALSE(leerTexto(tmp.fichero("falta.txt"), leido));
}

TEST(Numeros, FormatoIndependienteDelLocale) {
  const char* antes = std::setlocale(LC_NUMERIC, nullptr);
  const std::string guardado = antes ? antes : "C";
  // A comma locale, when the machine has one, must not reach file numbers.
  std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
  EXPECT_EQ(formatoC("%14.7g", 0.5), "           0.5");
  EXPECT_EQ(formatoC("%f", 1.25), "1.250000");
  std::size_t n = 0;
  EXPECT_DOUBLE_EQ(leerDoubleC("  2.75xyz", &n), 2.75);
  EXPECT_EQ(n, 6u);
  std::setlocale(LC_NUMERIC, guardado.c_str());
}

TEST(Numeros, ConversionEstricta) {
  double d = -1;
  long l = -1;
  EXPECT_TRUE(convertirDoubleC(" 12.5 ", d));
  EXPECT_DOUBLE_EQ(d, 12.5);
  EXPECT_FALSE(convertirDoubleC("12,5", d));
  EXPECT_FALSE(convertirDoubleC("", d));
  EXPECT_DOUBLE_EQ(d, 12.5);
  EXPECT_TRUE(convertirEnteroC("-7", l));
  EXPECT_EQ(l, -7);
  EXPECT_FALSE(convertirEnteroC("7.5", l));
  const std::string largo(400, '9');
  EXPECT_EQ(formatoC("%s", largo.c_str()), largo);
}

TEST(Numeros, TextosParaElUsuario) {
  const char antes = separadorDecimal();
  ponSeparadorDecimal('.');
  EXPECT_EQ(formatoDecimales(3.4, 2), "3.40");
  EXPECT_EQ(formatoDecimales(-0.001, 2), "0.00");
  // Shortest text of the single-precision value, not of its double widening.
  EXPECT_EQ(formatoCorto(0.6f), "0.6");
  EXPECT_EQ(formatoCorto(0.425f), "0.425");
  EXPECT_EQ(formatoCorto(5.0f), "5");
  ponSeparadorDecimal(',');
  EXPECT_EQ(formatoDecimales(0.5, 2), "0,50");
  EXPECT_EQ(formatoCorto(0.5f), "0,5");
  ponSeparadorDecimal(antes);
}

TEST(Avisos, GrabadosRegistraYResponde) {
  {
    AvisosGrabados grabados;
    grabados.responder(Respuesta::No);
    mostrarMensaje("hola", "Aviso", Icono::Informacion);
    EXPECT_EQ(preguntar("seguir?", "Pregunta", Botones::SiNoCancelar), Respuesta::No);
    EXPECT_EQ(preguntar("otra?", "Pregunta", Botones::SiNoCancelar), Respuesta::Si);
    ASSERT_EQ(grabados.cuantos(), 3u);
    EXPECT_EQ(grabados.vistos()[0].texto, "hola");
    EXPECT_EQ(grabados.vistos()[0].titulo, "Aviso");
    EXPECT_FALSE(grabados.vistos()[0].esPregunta);
    EXPECT_TRUE(grabados.ultimo().esPregunta);
    {
      AvisosGrabados interior;
      mostrarMensaje("dentro");
      EXPECT_EQ(interior.cuantos(), 1u);
    }
    mostrarMensaje("fuera");
    EXPECT_EQ(grabados.ultimo().texto, "fuera");
  }
}
