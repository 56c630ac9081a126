#include "platform/Avisos.h"
#include "platform/Codificacion.h"
#include "platform/EscrituraEntera.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "platform/Resumen.h"
#include "tests/support/TemporalTest.h"

#include <cerrno>
#include <cfenv>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <functional>
#include <limits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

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
  EXPECT_EQ(finesDeLineaCRLF("\n\n\r\n\nx\n"), "\r\n\r\n\r\n\r\nx\r\n");
  EXPECT_EQ(finesDeLineaCRLF(""), "");
  EXPECT_EQ(finesDeLineaCRLF("\r"), "\r");
  // Plain runs, characters of the code page, bytes that are not UTF-8 and a
  // sequence cut at the end, in one text.
  EXPECT_EQ(utf8ACp1252("ab\xFF" "cd\xC3\xAD" "e\xE2\x82\xAC\xE2\x88\x9A" "f\xC3"), "ab\xFF" "cd\xED" "e\x80?f\xC3");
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

TEST(LineaComandos, UnaRutaRelativaSeTomaDeLaCarpetaDeArranque) {
  struct Caso {
    std::vector<std::string> argumentos;
    std::string esperado;
  } casos[] = {
      {{"vatro"}, ""},
      {{"vatro", "examples/vivienda/vivienda.CTE"}, "/home/u/examples/vivienda/vivienda.CTE"},
      {{"vatro", "../obra", "nueva/casa.CTE"}, "/home/obra nueva/casa.CTE"},
      {{"vatro", "/datos/casa.CTE"}, "/datos/casa.CTE"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(plataforma::rutaLineaComandos(c.argumentos, "/home/u"), c.esperado) << c.esperado;
  EXPECT_EQ(plataforma::rutaLineaComandos({"vatro", "casa.CTE"}, {}), "casa.CTE");
}

TEST_F(FicherosTest, SoloSeLeenFicherosRegulares) {
  // A FIFO would keep the reader waiting for a writer, a folder has no
  // bytes: both are refused at once, by every whole-file reader.
  const std::string fifo = tmp.fichero("tuberia");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(tmp.ruta() / "carpeta");
  tmp.escribir("f.txt", "abc");
  for (const std::string& r : {fifo, tmp.fichero("carpeta")}) {
    SCOPED_TRACE(r);
    std::string leido = "antes";
    EXPECT_FALSE(leerBytes(r, leido));
    EXPECT_FALSE(leerTexto(r, leido));
    EXPECT_EQ(leido, "antes");
    EXPECT_EQ(resumenMD5Fichero(r), "");
    EXPECT_FALSE(recorrerFichero(r, [](std::string_view) {}));
  }
  EXPECT_EQ(resumenMD5Fichero(tmp.fichero("f.txt")), resumenMD5("abc"));
  std::string partes;
  EXPECT_TRUE(recorrerFichero(tmp.fichero("f.txt"), [&](std::string_view b) { partes += std::string(b) + "|"; }, 2));
  EXPECT_EQ(partes, "ab|c|");
}

// A write that runs out of room (here a file-size limit, as a full disk)
// fails with its cause, and a whole-file write leaves the target as it was
// and nothing beside it.
TEST_F(FicherosTest, UnaEscrituraSinSitioDiceSuCausa) {
  const std::string destino = tmp.escribir("proyecto.CTE", "lo que había");
  struct rlimit antes {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = antes;
  limite.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  const std::string grande(5000, 'x');
  const bool entero = escribirEntero(destino, [&](const std::string& junto) { return escribirBytes(junto, grande); });
  const int causaEntero = errorEscritura();
  olvidarErrorEscritura();
  // A working file, not forced to the disk, is refused the same way.
  const bool sinDisco =
      escribirEntero(destino, [&](const std::string& junto) { return escribirBytes(junto, grande); }, false);
  const int causaSinDisco = errorEscritura();
  olvidarErrorEscritura();
  const bool bytes = escribirBytes(tmp.fichero("otro.txt"), grande);
  const int causaBytes = errorEscritura();
  const bool anadido = anadirTexto(destino, grande);
  const int causaAnadido = errorEscritura();
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);

  EXPECT_FALSE(entero);
  EXPECT_EQ(causaEntero, EFBIG);
  EXPECT_FALSE(sinDisco);
  EXPECT_EQ(causaSinDisco, EFBIG);
  EXPECT_FALSE(bytes);
  EXPECT_EQ(causaBytes, EFBIG);
  EXPECT_FALSE(anadido);
  EXPECT_EQ(causaAnadido, EFBIG);
  EXPECT_TRUE(esFaltaDeEspacio(EFBIG));
  EXPECT_TRUE(esFaltaDeEspacio(ENOSPC));
  EXPECT_FALSE(esFaltaDeEspacio(EACCES));
  EXPECT_EQ(causaErrorEscritura(ENOSPC), "el disco está lleno");
  EXPECT_EQ(causaErrorEscritura(EFBIG), "el fichero supera el tamaño máximo permitido");
  std::string queda;
  ASSERT_TRUE(leerBytes(destino, queda));
  EXPECT_EQ(queda.rfind("lo que había", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(destino + ".tmp~"));
  // With room again the same write goes through whole.
  olvidarErrorEscritura();
  EXPECT_TRUE(escribirEntero(destino, [&](const std::string& junto) { return escribirBytes(junto, grande); }));
  EXPECT_EQ(errorEscritura(), 0);
  ASSERT_TRUE(leerBytes(destino, queda));
  EXPECT_EQ(queda, grande);
  EXPECT_TRUE(escribirEntero(destino, [&](const std::string& junto) { return escribirBytes(junto, "otro"); }, false));
  ASSERT_TRUE(leerBytes(destino, queda));
  EXPECT_EQ(queda, "otro");
  EXPECT_FALSE(std::filesystem::exists(destino + ".tmp~"));
}

// A whole-file write replaces its target by a rename, which a directory
// allows whatever the file's own permissions: the target's are kept.  A
// file marked read-only is not written over (the cause is a denied write);
// a private one stays private; a link is followed, so the file it names
// gets the new content and the link stays a link.
TEST_F(FicherosTest, UnaEscrituraEnteraRespetaLosPermisosYLosEnlacesDelDestino) {
  namespace fs = std::filesystem;
  const auto escribir = [](const std::string& destino, const std::string& texto) {
    olvidarErrorEscritura();
    return escribirEntero(destino, [&](const std::string& junto) { return escribirBytes(junto, texto); });
  };
  const auto leido = [](const std::string& ruta) {
    std::string bytes;
    return leerBytes(ruta, bytes) ? bytes : std::string("<no se lee>");
  };
  const auto permisos = [](const std::string& ruta) {
    struct stat st {};
    return ::stat(ruta.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
  };

  const std::string soloLectura = tmp.escribir("Usuario.bdc", "lo que había");
  ASSERT_EQ(::chmod(soloLectura.c_str(), 0444), 0);
  EXPECT_FALSE(escribir(soloLectura, "vacío"));
  EXPECT_EQ(errorEscritura(), EACCES);
  EXPECT_EQ(leido(soloLectura), "lo que había");
  EXPECT_EQ(permisos(soloLectura), 0444);
  EXPECT_FALSE(fs::exists(soloLectura + ".tmp~"));

  for (const int modo : {0600, 0640, 0664}) {
    const std::string destino = tmp.escribir("propio.CTE", "antes");
    ASSERT_EQ(::chmod(destino.c_str(), mode_t(modo)), 0);
    EXPECT_TRUE(escribir(destino, "después")) << std::oct << modo;
    EXPECT_EQ(leido(destino), "después");
    EXPECT_EQ(permisos(destino), modo) << std::oct << modo;
  }

  const std::string real = tmp.escribir("compartida.bdc", "viejo");
  const std::string enlace = tmp.fichero("enlace.bdc");
  fs::create_symlink(real, enlace);
  EXPECT_TRUE(escribir(enlace, "nuevo"));
  EXPECT_TRUE(fs::is_symlink(enlace));
  EXPECT_EQ(leido(real), "nuevo");
  EXPECT_FALSE(fs::exists(enlace + ".tmp~"));
  // A link to a read-only file is the read-only file.
  ASSERT_EQ(::chmod(real.c_str(), 0444), 0);
  EXPECT_FALSE(escribir(enlace, "otra vez"));
  EXPECT_EQ(leido(real), "nuevo");
  EXPECT_TRUE(fs::is_symlink(enlace));

  // A new file takes the folder's usual permissions.
  EXPECT_TRUE(escribir(tmp.fichero("nuevo.CTE"), "x"));
  EXPECT_EQ(leido(tmp.fichero("nuevo.CTE")), "x");
}

// Below the installation's folder no write goes through a link, of the
// file or of a folder on its way, that leads outside it: each kind of
// write fails with its cause and the file outside keeps its bytes.  Links
// inside the installation are followed, and outside it nothing changes.
TEST_F(FicherosTest, BajoLaInstalacionNingunaEscrituraSigueUnEnlaceAFuera) {
  namespace fs = std::filesystem;
  const fs::path instalacion = tmp.ruta() / "instalacion", otra = tmp.ruta() / "otra";
  fs::create_directories(instalacion / "Temporal");
  fs::create_directories(otra);
  const std::string ajeno = tmp.escribir("otra/ajeno.log", "de otro");
  fs::create_symlink(ajeno, instalacion / "Temporal/Error.log");
  fs::create_directory_symlink(otra, instalacion / "Resultados");
  const std::string propio = tmp.escribir("instalacion/propio.log", "antes");
  fs::create_symlink(propio, instalacion / "Temporal/enlace.log");
  fs::create_symlink(ajeno, tmp.ruta() / "fuera.log");
  ponCarpetaInstalacion(instalacion);

  const auto leido = [](const fs::path& ruta) {
    std::string b;
    return leerBytes(ruta.string(), b) ? b : std::string("<no se lee>");
  };
  const std::pair<const char*, std::function<bool(const std::string&)>> escrituras[] = {
      {"escribirTexto", [](const std::string& r) { return escribirTexto(r, "CUMPLE"); }},
      {"anadirTexto", [](const std::string& r) { return anadirTexto(r, "CUMPLE"); }},
      {"escribirEntero",
       [](const std::string& r) { return escribirEntero(r, [](const std::string& j) { return escribirBytes(j, "CUMPLE"); }); }},
  };
  for (const auto& [como, escribir] : escrituras) {
    SCOPED_TRACE(como);
    for (const fs::path& enlace : {instalacion / "Temporal/Error.log", instalacion / "Resultados/ajeno.log"}) {
      olvidarErrorEscritura();
      EXPECT_TRUE(saleDeInstalacion(enlace)) << enlace;
      EXPECT_FALSE(escribir(enlace.string())) << enlace;
      EXPECT_EQ(errorEscritura(), ELOOP);
      EXPECT_EQ(causaErrorEscritura(errorEscritura()), "es un enlace a un fichero fuera de la instalación");
      EXPECT_EQ(leido(ajeno), "de otro");
    }
    EXPECT_TRUE(escribir((instalacion / "Temporal/enlace.log").string()));
    EXPECT_TRUE(fs::is_symlink(instalacion / "Temporal/enlace.log"));
    EXPECT_TRUE(escribir((instalacion / "Temporal/nuevo.log").string()));
  }
  EXPECT_EQ(leido(propio).substr(0, 6), "CUMPLE");
  EXPECT_TRUE(escribirTexto((tmp.ruta() / "fuera.log").string(), "de fuera"));
  EXPECT_EQ(leido(ajeno), "de fuera");
  ponCarpetaInstalacion(carpetaEjecutable());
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

// Formats of text, "%d" and "%f" are written without the C library: the
// same text as snprintf for every value, at the edges (zeros, signs, exact
// ties of the sixth decimal, the largest values taken, subnormals, values
// the library writes) and for many random doubles and floats.
TEST(Numeros, FormatoFijoComoSnprintf) {
  const auto comoSnprintf = [](const char* f, auto... v) {
    char b[512];
    const int n = std::snprintf(b, sizeof b, f, v...);
    return std::string(b, static_cast<std::size_t>(n));
  };
  std::vector<double> valores = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-7, -1e-7, 5e-7, 4.9999999e-7, 5.0000001e-7,
                                 0.0000005, 0.0000015, 0.0000025, 1.0 / 128, 3.0 / 128, -5.0 / 128, 0.0078125,
                                 0.9999995, 0.99999949999, 9999999.9999995, 123456789.123456789, 1e20, -1e20,
                                 0x1p99, -0x1.fffffffffffffp99, 0x1p100, 0x1p64, 0x1p64 - 1024, 18446744073709.551615,
                                 18446744073709.552, DBL_MAX, -DBL_MAX, DBL_MIN, -DBL_MIN, DBL_TRUE_MIN, FLT_MAX,
                                 FLT_MIN, std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity(), std::nan(""), -std::nan("")};
  std::mt19937_64 azar(56);
  for (int k = 0; k < 20000; ++k) {
    // Exact ties: odd multiples of 2^-7 are k + 1/2 millionths.
    valores.push_back(std::ldexp(double(2 * (azar() % 100000000) + 1), -7) * ((azar() & 1) ? -1 : 1));
    valores.push_back(std::ldexp(double(azar() >> 11), int(azar() % 220) - 170) * ((azar() & 1) ? -1 : 1));
  }
  for (int k = 0; k < 200000; ++k) {
    double d;
    const std::uint64_t b = azar();
    std::memcpy(&d, &b, sizeof d);
    if (std::fabs(d) < 1e31) valores.push_back(d);
    float f;
    const std::uint32_t c = static_cast<std::uint32_t>(azar());
    std::memcpy(&f, &c, sizeof f);
    valores.push_back(f);
    valores.push_back(static_cast<float>(std::ldexp(double(azar() % 100000000), -int(azar() % 30))));
  }
  for (double v : valores) ASSERT_EQ(formatoC("%f", v), comoSnprintf("%f", v)) << std::hexfloat << v;
  for (int k = 0; k < 2000; ++k) {
    const int i = static_cast<int>(azar());
    const double v = valores[azar() % valores.size()];
    ASSERT_EQ(formatoC("\n%d %d %f, %f%%", i, -i, v, -v), comoSnprintf("\n%d %d %f, %f%%", i, -i, v, -v));
  }
  EXPECT_EQ(formatoC("%d %d", INT_MIN, INT_MAX), comoSnprintf("%d %d", INT_MIN, INT_MAX));
  // Other conversions go to the library, the whole format.
  EXPECT_EQ(formatoC("%d %1.2f %s %f", 3, 2.345, "x", 0.5), "3 2.35 x 0.500000");
  EXPECT_EQ(formatoC("100%% %f", -0.0), "100% -0.000000");
}

// leerDoubleC takes what strtod takes at the start of a text, to the bit
// and the character, with short decimals read without the C library.
TEST(Numeros, LecturaComoStrtod) {
  std::vector<std::string> textos = {"0", "-0", "0.000000", "-0.000000", "  12.5 7", "\t-3.25\n", "5.", "5.x",
                                     "-.5", ".5", "+1.5", "1e5", "1.5E-3 ", "1e", "0x10", "-0x1p3", "00012.000100",
                                     "9007199254740991", "9007199254740992", "9007199254740993", "0.1",
                                     "123456789.1234567890", "1234567890123456789", "12345678901234567890",
                                     "0.0000000000000000000001", "0.00000000000000000000001", "inf", "-nan", "",
                                     " ", "-", "\v\f\r 7", "1,5", "3 4"};
  std::mt19937_64 azar(56);
  for (int k = 0; k < 5000; ++k) {
    const double x = std::ldexp(double(azar() >> 11), int(azar() % 120) - 80) * ((azar() & 1) ? -1 : 1);
    for (const char* f : {"%f", "%.3f", "%.17g", "%.0f", "%.15f", "%d"})
      textos.push_back(f[1] == 'd' ? formatoC(f, static_cast<int>(azar())) : formatoC(f, x) + " 1");
  }
  for (const std::string& t : textos) {
    char* fin = nullptr;
    const double esperado = std::strtod(t.c_str(), &fin);
    std::size_t n = 99;
    const double leido = leerDoubleC(t.c_str(), &n);
    ASSERT_EQ(std::memcmp(&esperado, &leido, sizeof leido), 0) << '"' << t << '"';
    ASSERT_EQ(n, static_cast<std::size_t>(fin - t.c_str())) << '"' << t << '"';
  }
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

// Plain decimals only: what strtod also takes (hexadecimal, infinities) is
// no number of a drawing or an input file.
TEST(Numeros, SoloDecimales) {
  const std::pair<const char*, double> buenos[] = {
      {"12.5", 12.5}, {" -3 ", -3}, {"+.5", 0.5}, {"1e3", 1000}, {"2.E-2", 0.02}, {"7.", 7}};
  for (auto [t, v] : buenos) {
    double d = -1;
    EXPECT_TRUE(convertirDecimalC(t, d)) << t;
    EXPECT_DOUBLE_EQ(d, v) << t;
  }
  for (const char* t : {"0x10", "0X1A", "inf", "nan", "12abc", "0,5", "1 2", "", ".", "-", "1e", "1e+", "1e400", "e5"}) {
    double d = -1;
    EXPECT_FALSE(convertirDecimalC(t, d)) << t;
    EXPECT_EQ(d, -1) << t;
  }
}

namespace {

// What the C library reads in `s` with `leer` (strtod, strtol): the whole
// text but blanks, with a range check.
template <class T, class Leer>
bool comoLaBibliotecaC(const std::string& s, T& v, Leer leer) {
  const char* p = s.c_str();
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  if (*p == '\0') return false;
  char* fin = nullptr;
  errno = 0;
  v = leer(s.c_str(), &fin);
  if (fin == s.c_str() || errno == ERANGE) return false;
  while (*fin == ' ' || *fin == '\t' || *fin == '\r' || *fin == '\n') ++fin;
  return *fin == '\0';
}

} // namespace

// Every text reads as strtod in the C locale reads it, whole and with a
// range check: the same acceptance and the same bits.
TEST(Numeros, ConversionComoStrtod) {
  const auto comoStrtod = [](const std::string& s, double& v) {
    return comoLaBibliotecaC(s, v, [](const char* t, char** fin) { return std::strtod(t, fin); });
  };
  std::vector<std::string> textos = {
      "0", "-0", "+0", "0.0", "-0.000", "0e500", "12.5", " 7 \r", "\t-3.25\n", "+.5", "5.", ".5",
      "-.5e1", "1E5", "1e+05", "2.5E-3", "00012", "0.005789", "205.2", "123456789012345678901234567890",
      "0.1000000000000000055511151231257827", "9007199254740993", "1.7976931348623157e308",
      "1.7976931348623159e308", "1e309", "-1e309", "2.2250738585072014e-308", "2.2250738585072011e-308",
      "1e-308", "4.9e-324", "1e-400", ".", "+", "-", "", "   ", "1e", "1e+", "e5", "+-1", "--1", "1.2.3",
      "1 2", "12,5", "1.5\f", "\v1", "0x10", "inf", "-nan", "infinity", "1d5", "1e5x", "+inf", "nan(12)", " +.5 ", "1.5e+", "+", "+e5",
      "-0.0", "000.000", "-.5", "-5.", "99.9", "-12.3 ", "1013", "123456789012345", "1234567890.12345",
      "1234567890.123456", "0.0000000000000000000001", "0.00000000000000000000001", "-0.000000000000000000000",
      "9007199254740992.5", "0.30000000000000004", "-.", "-e1", "1..5", "1.5-", "12 .5"};
  std::mt19937_64 azar(56);
  for (int k = 0; k < 2000; ++k) {
    const double x = std::ldexp(double(azar() >> 11), int(azar() % 200) - 150) * ((azar() & 1) ? -1 : 1);
    for (const char* f : {"%.17g", "%.6f", "%e", "%.3g", "%.25f", "%.1f", "%.15g", "%.16g"})
      textos.push_back(formatoC(f, x));
    // Values as weather and input files write them.
    const double y = double(azar() % 2000001) / 1000.0 - 1000.0;
    for (const char* f : {"%.1f", "%.2f", "%.3f"}) textos.push_back(formatoC(f, y));
  }
  for (const std::string& t : textos) {
    double esperado = 0.0, leido = 0.0;
    const bool ok = comoStrtod(t, esperado);
    ASSERT_EQ(convertirDoubleC(t, leido), ok) << '"' << t << '"';
    if (ok) {
      EXPECT_EQ(std::memcmp(&esperado, &leido, sizeof leido), 0) << '"' << t << '"';
    }
    // The decimal reader takes fewer forms, and those it takes with the
    // same bits.
    double decimal = 0.0;
    if (convertirDecimalC(t, decimal)) {
      ASSERT_TRUE(ok) << '"' << t << '"';
      EXPECT_EQ(std::memcmp(&esperado, &decimal, sizeof decimal), 0) << '"' << t << '"';
    }
  }
}

// In any other rounding mode than to nearest the texts read as strtod reads
// them in that mode.
TEST(Numeros, ConversionEnOtrosRedondeos) {
  const int antes = std::fegetround();
  for (const int modo : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(modo), 0);
    for (const char* t : {"0.1", "-0.1", "12.3", "1013.7", "0.005789", "2.5E-3", "-205.2"}) {
      double leido = 0.0;
      const double esperado = std::strtod(t, nullptr);
      EXPECT_TRUE(convertirDoubleC(t, leido)) << t;
      EXPECT_EQ(std::memcmp(&esperado, &leido, sizeof leido), 0) << t << " mode " << modo;
      double decimal = 0.0;
      EXPECT_TRUE(convertirDecimalC(t, decimal)) << t;
      EXPECT_EQ(std::memcmp(&esperado, &decimal, sizeof decimal), 0) << t << " mode " << modo;
    }
  }
  std::fesetround(antes);
}

// Whole numbers read as strtol reads them, whole and with a range check.
TEST(Numeros, EnterosComoStrtol) {
  const auto comoStrtol = [](const std::string& s, long& v) {
    return comoLaBibliotecaC(s, v, [](const char* t, char** fin) { return std::strtol(t, fin, 10); });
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
