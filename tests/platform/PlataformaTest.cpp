#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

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
  EXPECT_EQ(finesDeLineaLF("\r\r\nx\r"), "\n\nx\n");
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
  // A file of many blocks, cp1252 bytes at its ends and across them.
  std::string grande = "\xF1";
  for (int k = 0; grande.size() < 200000; ++k) grande += "l\xEDnea " + std::to_string(k) + "\r\n";
  grande += "\x80";
  tmp.escribir("g.txt", grande);
  std::string bytes;
  ASSERT_TRUE(leerBytes(tmp.fichero("g.txt"), bytes));
  EXPECT_EQ(bytes, grande);
  ASSERT_TRUE(leerTexto(tmp.fichero("g.txt"), leido));
  EXPECT_EQ(leido, finesDeLineaLF(cp1252AUtf8(grande)));
  EXPECT_EQ(leido.substr(0, 10), "\xC3\xB1l\xC3\xADnea 0");
  EXPECT_EQ(leido.substr(leido.size() - 4), "\n\xE2\x82\xAC");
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

// Every text reads as strtod in the C locale reads it, whole and with a
// range check: the same acceptance and the same bits.
TEST(Numeros, ConversionComoStrtod) {
  const auto comoStrtod = [](const std::string& s, double& v) {
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p == '\0') return false;
    char* fin = nullptr;
    errno = 0;
    v = std::strtod(s.c_str(), &fin);
    if (fin == s.c_str() || errno == ERANGE) return false;
    while (*fin == ' ' || *fin == '\t' || *fin == '\r' || *fin == '\n') ++fin;
    return *fin == '\0';
  };
  std::vector<std::string> textos = {
      "0", "-0", "+0", "0.0", "-0.000", "0e500", "12.5", " 7 \r", "\t-3.25\n", "+.5", "5.", ".5",
      "-.5e1", "1E5", "1e+05", "2.5E-3", "00012", "0.005789", "205.2", "123456789012345678901234567890",
      "0.1000000000000000055511151231257827", "9007199254740993", "1.7976931348623157e308",
      "1.7976931348623159e308", "1e309", "-1e309", "2.2250738585072014e-308", "2.2250738585072011e-308",
      "1e-308", "4.9e-324", "1e-400", ".", "+", "-", "", "   ", "1e", "1e+", "e5", "+-1", "--1", "1.2.3",
      "1 2", "12,5", "1.5\f", "\v1", "0x10", "inf", "-nan", "infinity", "1d5", "1e5x", "+inf", "nan(12)", " +.5 ", "1.5e+", "+", "+e5"};
  std::mt19937_64 azar(56);
  for (int k = 0; k < 2000; ++k) {
    const double x = std::ldexp(double(azar() >> 11), int(azar() % 200) - 150) * ((azar() & 1) ? -1 : 1);
    for (const char* f : {"%.17g", "%.6f", "%e", "%.3g", "%.25f"}) textos.push_back(formatoC(f, x));
  }
  for (const std::string& t : textos) {
    double esperado = 0.0, leido = 0.0;
    const bool ok = comoStrtod(t, esperado);
    ASSERT_EQ(convertirDoubleC(t, leido), ok) << '"' << t << '"';
    if (ok) {
      EXPECT_EQ(std::memcmp(&esperado, &leido, sizeof leido), 0) << '"' << t << '"';
    }
  }
}

// Whole numbers read as strtol reads them, whole and with a range check.
TEST(Numeros, EnterosComoStrtol) {
  const auto comoStrtol = [](const std::string& s, long& v) {
    const char* p = s.c_str();
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    if (*p == '\0') return false;
    char* fin = nullptr;
    errno = 0;
    v = std::strtol(s.c_str(), &fin, 10);
    if (fin == s.c_str() || errno == ERANGE) return false;
    while (*fin == ' ' || *fin == '\t' || *fin == '\r' || *fin == '\n') ++fin;
    return *fin == '\0';
  };
  std::vector<std::string> textos = {
      "0", "-0", "+0", "7", " 12 \r", "\t-3\n", "0012", "-", "+", "", "  ", "1 2", "12a", "1.5", "0x10",
      "--1", "+-1", "- 1", "\v5", "5\f", "999999999999999999", "-999999999999999999", "9223372036854775807",
      "9223372036854775808", "-9223372036854775808", "-9223372036854775809", "00000000000000000000001",
      "12345678901234567890123"};
  std::mt19937_64 azar(7);
  for (int k = 0; k < 2000; ++k) {
    const long x = long(azar() >> (azar() % 64)) * ((azar() & 1) ? -1 : 1);
    textos.push_back(formatoC("%ld", x));
    textos.push_back(formatoC(" %ld\r", x));
  }
  for (const std::string& t : textos) {
    long esperado = 0, leido = -12345;
    const bool ok = comoStrtol(t, esperado);
    ASSERT_EQ(convertirEnteroC(t, leido), ok) << '"' << t << '"';
    if (ok) {
      EXPECT_EQ(leido, esperado) << '"' << t << '"';
    }
  }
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
