#include "core/ConfiguracionRegional.h"
#include "core/Directorios.h"
#include "platform/Avisos.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Reads an installation in a temporary folder; puts back the current
// directory, which the singleton moves to the program folder.
class DirectoriosTest : public pruebas::ConCarpetaTemporal {
 protected:
  void TearDown() override {
    Directorios::destruirInstancia();
    fs::current_path(cwd_);
  }
  std::string carpeta() const { return tmp.ruta().string() + "/"; }
  fs::path cwd_ = fs::current_path();
};

TEST_F(DirectoriosTest, ConfigIniConTodasSusFormas) {
  tmp.escribir("config.ini",
               "$ carpetas\r\n"
               "PER = Personal\\\r\n"
               "MET = \"Datos del clima\\\" \r\n"  // quoted, with a blank inside
               "TMP = Temporal\\ resto\r\n"        // unquoted: up to the blank
               "RES = Resultados\\\r\n"
               "LIB = Libreria\\\r\n"
               "EXE = \"\"\r\n"
               "DAT = Datos\\\r\n"
               "IMG = Imagenes\\\r\n"
               "FOT = Fotos\\\r\n"
               "DOC = Documentos\\\r\n"
               "BIN = Bin\\\r\n"
               "IMT = Imt\\\r\n"
               "MURVANE = ../Murvane\r\n");
  // PLA is missing.
  Directorios* d = Directorios::dameInstanciaEn(tmp.ruta().string());
  ASSERT_TRUE(d->estaCargado());
  EXPECT_EQ(Directorios::dameInstancia(), d);
  const std::string c = carpeta();

  EXPECT_EQ(d->dameRutaResultados("x.res"), c + "Resultados/x.res");
  EXPECT_EQ(d->dameRutaResultados(""), c + "Resultados/");
  EXPECT_EQ(d->dameRutaMeteorologia("z.met"), c + "Datos del clima/z.met");
  EXPECT_EQ(d->dameRutaTemporal("NewBDL.inp"), c + "Temporal/NewBDL.inp");
  EXPECT_EQ(d->dameRutaLibreria("Materiales\\m.jpg"), c + "Libreria/Materiales/m.jpg");
  EXPECT_EQ(d->dameRutaEjecutables("ravix"), c + "ravix");
  EXPECT_EQ(d->dameRutaDatos("a"), c + "Datos/a");
  EXPECT_EQ(d->dameRutaImagenes("a"), c + "Imagenes/a");
  EXPECT_EQ(d->dameRutaDocumentos("a"), c + "Documentos/a");
  // A missing key gives a file of the program folder itself.
  EXPECT_EQ(d->dameRutaPlanos("p.dxf"), c + "p.dxf");
  EXPECT_EQ(d->entradaPER(), "Personal\\");
  EXPECT_EQ(d->entradaFOT(), "Fotos\\");
  EXPECT_EQ(d->entradaBIN(), "Bin\\");
  EXPECT_EQ(d->entradaIMT(), "Imt\\");
  EXPECT_EQ(d->dameRutaMurvane("Murvane"), c + "../Murvane/Murvane");

  // Two paths in a row are two texts: the first is not overwritten.
  const std::string primera = d->dameRutaTemporal("a");
  const std::string segunda = d->dameRutaLibreria("b");
  EXPECT_NE(primera, segunda);

  // The program folder is the current directory; the work folders exist.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(tmp.ruta()));
  EXPECT_TRUE(fs::is_directory(tmp.ruta() / "Temporal"));
  EXPECT_TRUE(fs::is_directory(tmp.ruta() / "Resultados"));
  EXPECT_TRUE(fs::is_directory(tmp.ruta() / "Datos"));
}

// A config.ini that is no text, names no folder, or is no file is no
// configuration: the programs stop as without one, after a message naming
// the file (a FIFO or a folder is never waited on or read).
TEST_F(DirectoriosTest, UnConfigIniDanadoNoEsUnaConfiguracion) {
  plataforma::AvisosGrabados avisos;
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("LIB = Libreria\\\r\n")) utf16 += std::string{c, '\0'};
  struct Caso {
    const char* nombre;
    std::string bytes;
    const char* mensaje;  // after "El fichero <path>"; null: none
    enum class En { Fichero, Fifo, Carpeta } en = En::Fichero;
  };
  const Caso casos[] = {
      {"vacío", "", " está vacío."},
      {"binario", std::string("LIB = Lib\0reria\r\n", 18), " no es un fichero de texto: tiene un carácter no válido en la línea 1."},
      {"UTF-16", utf16, " no es un fichero de texto: está escrito en UTF-16 (línea 1)."},
      {"sin carpetas", "LIBB = Libreria\\\r\nTMPP = Temporal\\\r\n", " no nombra ninguna carpeta (LIB, TMP, RES ...)."},
      {"una FIFO", "", nullptr, Caso::En::Fifo},
      {"una carpeta", "", nullptr, Caso::En::Carpeta},
  };
  const std::string ini = carpeta() + "config.ini";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(ini);
    if (c.en == Caso::En::Fichero) tmp.escribir("config.ini", c.bytes);
    if (c.en == Caso::En::Fifo) {
      ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0);
    }
    if (c.en == Caso::En::Carpeta) fs::create_directory(ini);
    avisos.olvidar();
    Directorios* d = Directorios::dameInstanciaEn(tmp.ruta().string());
    EXPECT_FALSE(d->estaCargado());
    if (c.mensaje) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, "El fichero " + ini + c.mensaje);
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u);
    }
  }
  fs::remove_all(ini);
}

// Every folder of config.ini lies inside the installation: one that leads
// outside it, by "..", or by a link in the folder's place, is refused at
// start with its line, before any folder is made, and no folder is given
// (the programs stop; a run would have removed and written its files
// there).  A path that only passes through ".." inside, and the sibling
// program's folder (its own installation), are taken.
TEST_F(DirectoriosTest, UnaCarpetaFueraDeLaInstalacionSeRechazaConSuLinea) {
  plataforma::AvisosGrabados avisos;
  const fs::path instalacion = tmp.ruta() / "instalacion", otra = tmp.ruta() / "otra";
  fs::create_directories(instalacion);
  fs::create_directories(otra);
  fs::create_directory_symlink(otra, instalacion / "Enlazada");
  const std::string programa = instalacion.string() + "/", ini = programa + "config.ini";
  struct Caso {
    const char* nombre;
    const char* linea;     // the third line of the file
    const char* rechazo;   // "<key> = <entry>" of the message; null: taken
  };
  const Caso casos[] = {
      {"dentro", "RES = Resultados\\", nullptr},
      {"por .. dentro", "RES = Datos\\..\\Resultados\\", nullptr},
      {"fuera por ..", "RES = ..\\..\\x\\", "RES = ..\\..\\x\\"},
      {"fuera entrecomillada", "TMP = \"../otra/\"", "TMP = ../otra/"},
      {"un enlace fuera", "DAT = Enlazada\\", "DAT = Enlazada\\"},
      {"la del programa hermano", "MURVANE = ../otra/", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos.olvidar();
    std::ofstream(ini, std::ios::binary) << "$ carpetas\r\nLIB = Libreria\\\r\n" << c.linea << "\r\n";
    fs::remove_all(instalacion / "Resultados");
    Directorios* d = Directorios::dameInstanciaEn(programa);
    if (!c.rechazo) {
      EXPECT_TRUE(d->estaCargado());
      EXPECT_EQ(avisos.cuantos(), 0u);
      continue;
    }
    EXPECT_FALSE(d->estaCargado());
    EXPECT_EQ(d->dameRutaResultados(), programa);
    EXPECT_FALSE(fs::exists(tmp.ruta() / "x"));
    ASSERT_EQ(avisos.cuantos(), 1u);
    EXPECT_EQ(avisos.ultimo().texto, "El fichero " + ini + " nombra en su línea 3 una carpeta fuera de la instalación " +
                                         programa + ": " + c.rechazo +
                                         "\nCada carpeta de config.ini debe estar dentro de la carpeta del programa.");
  }
}

TEST_F(DirectoriosTest, SinConfigIni) {
  Directorios* d = Directorios::dameInstanciaEn(tmp.ruta().string());
  EXPECT_FALSE(d->estaCargado());
  EXPECT_EQ(d->dameRutaLibreria("x.bdc"), carpeta() + "x.bdc");
  EXPECT_EQ(d->dameRutaMurvane("m"), "m");
}

TEST_F(DirectoriosTest, LaInstalacionDelArbolDeCompilacion) {
  // The programs run from bin/ of the build tree with the config.ini laid
  // there: every folder the programs read is a folder of the installation.
  Directorios* d = Directorios::dameInstanciaEn(VATRO_BIN_DIR);
  ASSERT_TRUE(d->estaCargado());
  const std::string bin = fs::path(VATRO_BIN_DIR).string() + "/";
  for (const std::string& r : {d->dameRutaLibreria(), d->dameRutaMeteorologia(), d->dameRutaTemporal(),
                               d->dameRutaResultados(), d->dameRutaDatos(), d->dameRutaImagenes(),
                               d->dameRutaDocumentos(), d->dameRutaPlanos()}) {
    EXPECT_EQ(r.rfind(bin, 0), 0u) << r;
    EXPECT_NE(r, bin) << "every folder has its own entry";
    EXPECT_EQ(r.back(), '/') << r;
  }
  EXPECT_EQ(d->dameRutaEjecutables("ravix"), bin + "ravix");
  EXPECT_TRUE(fs::is_directory(d->dameRutaTemporal()));
  EXPECT_TRUE(fs::is_directory(d->dameRutaResultados()));
}

// ---- regional decimal separator -----------------------------------------

struct CasoSeparador {
  char separador;
  const char* entrada;
  const char* salida;
};

void PrintTo(const CasoSeparador& c, std::ostream* os) { *os << c.separador << ' ' << c.entrada; }

class Separador : public ::testing::TestWithParam<CasoSeparador> {
 protected:
  void TearDown() override { plataforma::ponSeparadorDecimal('.'); }
};

TEST_P(Separador, AdaptaAlSeparadorDelUsuario) {
  plataforma::ponSeparadorDecimal(GetParam().separador);
  std::string t = GetParam().entrada;
  EXPECT_TRUE(ConfiguracionRegional::adaptarSeparadorDecimal(t));
  EXPECT_EQ(t, GetParam().salida);
}

INSTANTIATE_TEST_SUITE_P(ConfiguracionRegional, Separador,
                         ::testing::Values(CasoSeparador{',', "12.5", "12,5"},
                                           CasoSeparador{',', "12.", "12,"},  // the last character too
                                           CasoSeparador{',', "1.234,5", "1,234,5"},
                                           CasoSeparador{'.', "3,75", "3.75"},
                                           CasoSeparador{'.', "3.75", "3.75"},
                                           CasoSeparador{',', "42", "42"}));

} // namespace
