// The byte-sum codes of Codigo.
#include "vazazo/Codigo.h"

#include <sys/stat.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/LeerBDL.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "results/codes/inspector.h"
#include "tests/support/TemporalTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class CodigoTest : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "LIB = lib\\\r\nDOC = doc\\\r\nMET = met\\\r\n");
    for (const char* c : {"lib", "doc", "met"}) fs::create_directory(tmp.ruta() / c);
    std::string claves;
    ASSERT_TRUE(plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/Codigos.ini", claves));
    tmp.escribir("lib/Codigos.ini", claves);
  }
  void TearDown() override {
    Directorios::destruirInstancia();
    plataforma::ponSeparadorDecimal('.');
  }
  // A Codigo on this installation (it takes the folder singleton and
  // destroys it with itself).
  std::unique_ptr<Codigo> nuevo() {
    Directorios::dameInstanciaEn(tmp.ruta().string());
    return std::make_unique<Codigo>("codigo");
  }
};

TEST(TextoCodigo, ConversionGeneral) {
  const struct {
    double valor;
    const char* texto;
  } casos[] = {{0, "0"},
               {123.45, "123.45"},
               {-2.5, "-2.5"},
               {1000, "1000"},
               {0.00001, "0.00001"},
               {0.000001, "1E-6"},
               {123456789012345, "123456789012345"},
               {1e15, "1E15"},
               {1.5e20, "1.5E20"},
               {1.0 / 3, "0.333333333333333"},
               {2.0 / 3 * 1000, "666.666666666667"}};
  for (const auto& c : casos) EXPECT_EQ(Codigo::textoCodigo(c.valor, '.'), c.texto) << c.valor;
  EXPECT_EQ(Codigo::textoCodigo(123.45, ','), "123,45");

  // A stored code takes the user's separator only where it has the other.
  EXPECT_EQ(Codigo::adaptarSeparador("123.45", ','), "123,45");
  EXPECT_EQ(Codigo::adaptarSeparador("123,45", '.'), "123.45");
  EXPECT_EQ(Codigo::adaptarSeparador("123,45", ','), "123,45");
  EXPECT_EQ(Codigo::adaptarSeparador("1.2.3", ','), "1,2.3");
}

// The sums read their files as text: CR dropped, a byte 26 ends the file;
// bytes count signed, 255 not at all.
TEST_F(CodigoTest, SumasDeBytes) {
  const struct {
    const char* caso;
    std::string bytes;
    double suma;
  } casos[] = {{"255", "\xFF", 0},
               {"CR LF", "a\r\nb", 'a' + '\n' + 'b'},
               {"26 termina", "ab\x1A" "cd", 'a' + 'b'},
               {"alto", "\x80\x01", -128 + 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto codigo = nuevo();
    EXPECT_EQ(codigo->sumarFichero(tmp.escribir("f.dat", c.bytes)), c.suma);
  }
  EXPECT_EQ(nuevo()->sumarFichero(tmp.fichero("no-existe")), -1);
}

// The stamp covers the file up to the end-of-data mark, so a second stamp
// writes the same code.
TEST_F(CodigoTest, SelloHastaLaMarca) {
  const std::string datos = "A = 1\r\n$#?\xBF\r\n";
  const std::string ruta = tmp.escribir("proyecto.CTE", datos);
  auto codigo = nuevo();
  ASSERT_TRUE(codigo->sumarHastaMarca(ruta, "CTE"));
  const double suma = 'A' + ' ' + '=' + ' ' + '1' + '\n' + '$' + '#' + '?';
  EXPECT_EQ(codigo->suma, suma);
  ASSERT_TRUE(codigo->sellarFichero(ruta, "CTE"));
  codigo.reset();
  const std::string sellado = tmp.leer("proyecto.CTE");
  ASSERT_EQ(sellado.substr(0, datos.size()), datos);
  const std::string sello = sellado.substr(datos.size());
  EXPECT_EQ(sello.substr(0, 10), "\r\n$CODE = ");

  codigo = nuevo();
  ASSERT_TRUE(codigo->sumarHastaMarca(ruta, "CTE"));
  EXPECT_EQ(codigo->suma, suma);
  codigo->leerCodigoFichero(ruta);
  std::string leido;
  codigo->dameAtributo("Codigo", leido);
  EXPECT_EQ("\r\n$CODE = " + leido + "\r\n", sello);
  ASSERT_TRUE(codigo->sellarFichero(ruta, "CTE"));
  EXPECT_EQ(tmp.leer("proyecto.CTE"), sellado + sello);

  // The kind chooses the factor; an unknown kind, or one in lower case,
  // stamps an empty code.  A file without the mark is summed whole.
  std::map<std::string, std::string> codigos;
  for (const char* tipo : {"CTE", "SORN", "TEMUDARO", "PLM", "cte"}) {
    const std::string f = tmp.escribir(std::string("f") + tipo, "sin marca");
    auto c = nuevo();
    ASSERT_TRUE(c->sumarHastaMarca(f, tipo));
    ASSERT_TRUE(c->sellarFichero(f, tipo));
    c->leerCodigoFichero(f);
    codigos[tipo] = c->codigo;
  }
  EXPECT_EQ(codigos["CTE"], codigos["SORN"]);
  EXPECT_NE(codigos["CTE"], codigos["TEMUDARO"]);
  EXPECT_NE(codigos["TEMUDARO"], codigos["PLM"]);
  EXPECT_EQ(codigos["cte"], "");
  EXPECT_FALSE(nuevo()->sumarHastaMarca(tmp.fichero("no-existe"), "CTE"));
}

// Files are read in blocks of 64 KB: a mark, a byte 26 or a code line across
// a block's end counts as within one, and a file larger than a block sums
// whole.
TEST_F(CodigoTest, SumasYSellosAUnLadoYOtroDelBloque) {
  constexpr std::size_t kBloque = 1 << 16;
  const std::string marca = ClavesCodigos::kMarcaFinDatos;
  const std::string relleno(2 * kBloque - 2, 'A');  // the mark's third byte opens the third block
  const std::string ruta = tmp.escribir("grande.CTE", relleno + marca + "tras la marca");
  auto codigo = nuevo();
  ASSERT_TRUE(codigo->sumarHastaMarca(ruta, "CTE"));
  EXPECT_EQ(codigo->suma, 'A' * double(relleno.size()) + '$' + '#' + '?');
  EXPECT_EQ(nuevo()->sumarFichero(tmp.escribir("corte.dat", std::string(kBloque - 1, 'B') + "C" + "D")),
            'B' * double(kBloque - 1) + 'C');
  // The stamp's "$CODE " across the second block's end.
  const std::string sellado = tmp.escribir("sellado.txt", std::string(2 * kBloque - 5, 'x') + "\r\n$CODE = 12.5\r\n");
  codigo = nuevo();
  codigo->leerCodigoFichero(sellado);
  EXPECT_EQ(codigo->codigo, "12.5");
}

// The stamp is read in blocks as the keyword reader reads it from the whole
// text: the first "$CODE " standing as a keyword and followed by "=", a
// word or a quoted text, line ends of any kind, a byte-order mark, a file
// in Windows-1252; the same wherever a block ends.
TEST_F(CodigoTest, ElSelloSeLeeComoElLectorDePalabras) {
  const std::string casos[] = {
      "\r\n$CODE = 12.5\r\n",
      "\xEF\xBB\xBF$CODE = 7\n",
      "X$CODE = 1\n$CODE = 2\n",
      "$CODE foo = 1\n$CODE\t= 3\r",
      "$CODE $CODE = 4 5\n",
      "$CODE   =     \"6 7\"\n",
      "$CODE = \"8\n9\"\n",
      "$CODE = \"sin cierre  \nlinea\n",
      "$CODE =\n10\n",
      "$CODE = " + std::string(150, ' ') + "11\n",
      "\"A $CODE = 12\"\n",
      "$CODE = \xE1rbol\n",
      "$CODE = \xC3\xA1rbol\n",
      "$CODE = 13",
      "$CODE = ",
      "sin clave\n",
      "",
  };
  constexpr std::size_t kBloque = 1 << 16;
  int n = 0;
  for (const std::string& caso : casos)
    for (const std::size_t relleno : {std::size_t{0}, kBloque - 3, kBloque - 9}) {
      const std::string texto = relleno == 0 ? caso : std::string(relleno - 1, 'x') + "\n" + caso;
      const std::string ruta = tmp.escribir("sello" + std::to_string(n++) + ".txt", texto);
      SCOPED_TRACE(caso + " tras " + std::to_string(relleno));
      std::string esperado;
      LeerBDL bdl(ruta);
      if (bdl.tieneTexto() && bdl.leerTexto("$CODE ", esperado) == 0 && esperado.size() >= 2 &&
          esperado.front() == '"' && esperado.back() == '"')
        esperado = esperado.substr(1, esperado.size() - 2);
      auto codigo = nuevo();
      codigo->leerCodigoFichero(ruta);
      EXPECT_EQ(codigo->codigo, esperado);
    }
}

// A value that cannot be a file's code reads as no code, as a missing stamp
// does: the stamp of a file padded with zero bytes (as a disk leaves a file
// cut off while it was written), and a value longer than any code.
TEST_F(CodigoTest, UnSelloIlegibleNoDaCodigo) {
  constexpr std::size_t kBloque = 1 << 16;
  const std::string sello = "A = 1\r\n$CODE = A985FB35";
  const struct {
    const char* caso;
    std::string texto;
  } casos[] = {
      {"ceros tras el sello", sello + std::string(100, '\0')},
      {"ceros de más de un bloque", sello + std::string(3 * kBloque, '\0')},
      {"un cero dentro", "$CODE = 12" + std::string(1, '\0') + "34\n"},
      {"entre comillas con ceros", "$CODE = \"12" + std::string(10, '\0') + "\"\n"},
      {"más largo que un bloque", "$CODE = " + std::string(kBloque + 10, '7') + "\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto codigo = nuevo();
    codigo->leerCodigoFichero(tmp.escribir("sello.txt", c.texto));
    EXPECT_EQ(codigo->codigo, "");
  }
  // Zero bytes after the stamp's line end are not its value's.
  auto codigo = nuevo();
  codigo->leerCodigoFichero(tmp.escribir("sello.txt", sello + "\r\n" + std::string(100, '\0')));
  EXPECT_EQ(codigo->codigo, "A985FB35");
}

// Only regular files are read: a FIFO (which no one writes to) or a folder
// fails at once, as a missing file does.
TEST_F(CodigoTest, SoloFicherosRegulares) {
  const std::string fifo = tmp.fichero("tuberia");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& ruta : {fifo, tmp.ruta().string()}) {
    SCOPED_TRACE(ruta);
    auto codigo = nuevo();
    EXPECT_EQ(codigo->sumarFichero(ruta), -1);
    EXPECT_FALSE(nuevo()->sumarHastaMarca(ruta, "CTE"));
    codigo = nuevo();
    codigo->leerCodigoFichero(ruta);
    EXPECT_EQ(codigo->codigo, "");
  }
}

// Codes are written with a point; on a computer with a comma they are read
// with it.
TEST_F(CodigoTest, SeparadorDelUsuario) {
  {
    auto c = nuevo();
    c->suma = 12.5;
    ASSERT_TRUE(c->guardarCodigoLibreria(0));
  }
  const std::string lado = tmp.leer("lib/codVat.clc");
  EXPECT_EQ(lado.substr(0, 14), "\r\nCODLIBCTE = ");
  EXPECT_NE(lado.find('.'), std::string::npos);
  for (char separador : {'.', ','}) {
    plataforma::ponSeparadorDecimal(separador);
    auto c = nuevo();
    c->suma = 12.5;
    c->leerCodigoLibreria(0);
    EXPECT_TRUE(c->coincide()) << separador;
  }
}

// A file the main program coded keeps its one code: the library stamps no
// byte sum on it, and checks the program's report with the program's code.
TEST_F(CodigoTest, LosFicherosDelProgramaConservanSuCodigo) {
  Directorios::dameInstanciaEn(tmp.ruta().string());
  const std::string entrada = tmp.escribir("NewBDL.inp", "$          Datos Generales\r\nA = 1\r\n$      Fin del Fichero de Datos\r\n");
  {
    inspectorCTE programa;
    programa.calcularCodigo(entrada);
    ASSERT_TRUE(programa.escribirCodigo());
  }
  const std::string codificado = tmp.leer("NewBDL.inp");
  auto c = nuevo();
  ASSERT_TRUE(c->sumarHastaMarca(entrada, "CTE"));
  EXPECT_FALSE(c->sellarFichero(entrada, "CTE"));
  EXPECT_EQ(tmp.leer("NewBDL.inp"), codificado);
  c.reset();

  Directorios::dameInstanciaEn(tmp.ruta().string());
  const std::string pdf = tmp.escribir("doc/vivienda.PDF", "%PDF-1.4\n\xFF contenido\n%%EOF\n");
  {
    inspectorPDF programa;
    programa.calcularCodigo(pdf);
    ASSERT_TRUE(programa.escribirCodigo(tmp.fichero("doc/vivienda.CLC")));
  }
  EXPECT_TRUE(nuevo()->comprobarInforme("vivienda"));
  std::string cambiado = tmp.leer("doc/vivienda.PDF");
  std::swap(cambiado[2], cambiado[3]);  // the same bytes, another order
  tmp.escribir("doc/vivienda.PDF", cambiado);
  EXPECT_FALSE(nuevo()->comprobarInforme("vivienda"));
  EXPECT_FALSE(nuevo()->comprobarInforme("nada"));
}

// Without the keys nothing is written and nothing matches.
TEST_F(CodigoTest, SinClaves) {
  fs::remove(tmp.ruta() / "lib/Codigos.ini");
  const std::string ruta = tmp.escribir("datos.txt", "A = 1\r\n");
  auto c = nuevo();
  ASSERT_TRUE(c->sumarHastaMarca(ruta, "CTE"));
  EXPECT_FALSE(c->sellarFichero(ruta, "CTE"));
  EXPECT_EQ(tmp.leer("datos.txt"), "A = 1\r\n");
  c->codigo = Codigo::textoCodigo(c->suma * 0.0173, '.');
  EXPECT_FALSE(c->coincide());
  EXPECT_FALSE(c->crearListaMeteo(0));
}

}  // namespace
