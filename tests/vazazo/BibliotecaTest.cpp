// The library as its host uses it: libvazazo.so loaded, and its functions
// called by vazazo_codigos in an installation of its own.
#include <dlfcn.h>
#include <sys/stat.h>
#include <elf.h>

#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "results/codes/inspector.h"
#include "tests/support/Programas.h"
#include "tests/support/TemporalTest.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBiblioteca = fs::path(VATRO_BIN_DIR) / "libvazazo.so";

const std::set<std::string> kExportadas{"escribir",          "comparar",          "escribirCodigo",
                                        "compararCodigoPDF", "escribirCodigoFichero", "dameCodigo",
                                        "crearCodigoMeteo",  "verificarCodigoMeteo"};

// The functions a shared object exports: defined, global or weak, of
// default visibility, in its dynamic symbol table.
std::set<std::string> funcionesExportadas(const fs::path& ruta) {
  std::string b;
  EXPECT_TRUE(plataforma::leerBytes(ruta.string(), b));
  std::set<std::string> nombres;
  if (b.size() < sizeof(Elf64_Ehdr)) return nombres;
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(b.data());
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(b.data() + eh->e_shoff);
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sh[i].sh_type != SHT_DYNSYM) continue;
    const char* cadenas = b.data() + sh[sh[i].sh_link].sh_offset;
    const auto* sim = reinterpret_cast<const Elf64_Sym*>(b.data() + sh[i].sh_offset);
    for (std::size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Sym); ++k) {
      const int enlace = ELF64_ST_BIND(sim[k].st_info);
      if (sim[k].st_shndx == SHN_UNDEF || ELF64_ST_TYPE(sim[k].st_info) != STT_FUNC) continue;
      if ((enlace != STB_GLOBAL && enlace != STB_WEAK) || ELF64_ST_VISIBILITY(sim[k].st_other) != STV_DEFAULT)
        continue;
      nombres.insert(cadenas + sim[k].st_name);
    }
  }
  return nombres;
}

TEST(Biblioteca, ExportaOchoFunciones) {
  void* h = ::dlopen(kBiblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << ::dlerror();
  for (const std::string& f : kExportadas) EXPECT_NE(::dlsym(h, f.c_str()), nullptr) << f;
  // Nothing of its own copies of the suite is reachable.
  EXPECT_EQ(::dlsym(h, "_ZN11Directorios12dameInstanciaEv"), nullptr);
  ::dlclose(h);
  EXPECT_EQ(funcionesExportadas(kBiblioteca), kExportadas);
}

std::string fuente(const std::string& relativa) {
  std::string bytes;
  EXPECT_TRUE(plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/" + relativa, bytes)) << relativa;
  return bytes;
}

// An installation: the program beside config.ini, every installation file
// of the editions, the keys, the localities and two weather files.
class Instalacion : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    fs::copy_file(fs::path(VATRO_BIN_DIR) / "vazazo_codigos", tmp.ruta() / "vazazo_codigos");
    tmp.escribir("config.ini", fuente("data/config.ini"));
    for (const char* c : {"Libreria", "Meteorologia", "Documentos"}) fs::create_directory(tmp.ruta() / c);
    for (const char* f : {"COF.lib", "BDCatalogo.bdc", "defectos.inp", "Tablas(Dunar).dat", "FDEFAULT",
                          "parEnt3.jpg", "solEnt1.jpg", "tecEnt1.jpg", "den-den.jpg", "den-fue.jpg",
                          "fue-den.jpg", "fue-fue.jpg", "VLogo.jpg", "VLogo.bmp", "Vertical.jpg",
                          "Horizontal.jpg", "METEOCOD", "control.txt", "bdTablasyEquipos.xml", "CONDCL.lib",
                          "vChile.jpg", "zivoviz.ico", "Tablas(Chile).dat", "METEOCODCHILE"})
      tmp.escribir(std::string("Libreria/") + f, std::string("contenido de ") + f + "\r\n\xE9\xFF");
    tmp.escribir("Libreria/Codigos.ini", fuente("data/Libreria/Codigos.ini"));
    tmp.escribir("Meteorologia/Localidades", fuente("data/Meteorologia/Localidades"));
    for (const char* f : {"Bilbao.met", "Reus.met"})
      tmp.escribir(std::string("Meteorologia/") + f, fuente(std::string("data/Meteorologia/") + f));
  }

  // Runs the calls; the result printed for each.
  std::vector<std::string> llamar(const std::vector<std::string>& palabras) const {
    std::vector<std::string> argumentos{(tmp.ruta() / "vazazo_codigos").string()};
    argumentos.insert(argumentos.end(), palabras.begin(), palabras.end());
    EXPECT_EQ(pruebas::ejecutarPrograma(argumentos, tmp.ruta(), tmp.fichero("salida.txt")), 0);
    std::istringstream lineas(tmp.leer("salida.txt"));
    std::vector<std::string> resultados;
    for (std::string l; std::getline(lineas, l);) {
      if (l.rfind("RESULTADO ", 0) == 0) resultados.push_back(l.substr(10));
    }
    return resultados;
  }
  std::string llamar1(const std::vector<std::string>& palabras) const {
    const auto r = llamar(palabras);
    return r.size() == 1 ? r[0] : "(" + std::to_string(r.size()) + " resultados)";
  }
  void cambiarByte(const std::string& fichero) const {
    std::string b = tmp.leer(fichero);
    b[b.size() / 2] ^= 0x20;
    tmp.escribir(fichero, b);
  }
};

TEST_F(Instalacion, CodigoDeLaInstalacion) {
  for (const char* modo : {"0", "2", "4"}) {
    SCOPED_TRACE(modo);
    EXPECT_EQ(llamar({"escribir", modo, "comparar", modo}), (std::vector<std::string>{"1", "1"}));
  }
  EXPECT_EQ(llamar({"escribir", "3", "comparar", "3"}), (std::vector<std::string>{"0", "0"}));

  // A file of the list changed: its editions fail, the others still pass.
  cambiarByte("Libreria/control.txt");
  EXPECT_EQ(llamar({"comparar", "4", "comparar", "0", "comparar", "2"}), (std::vector<std::string>{"0", "1", "1"}));
  // A file missing fails, and no code is written for it.
  fs::remove(tmp.ruta() / "Libreria/VLogo.bmp");
  const std::string antes = tmp.leer("Libreria/codVat.clc");
  EXPECT_EQ(llamar({"comparar", "0", "escribir", "0", "comparar", "0"}), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(tmp.leer("Libreria/codVat.clc"), antes);
  // Without the keys every check fails.
  fs::remove(tmp.ruta() / "Libreria/Codigos.ini");
  EXPECT_EQ(llamar({"escribir", "2", "comparar", "2"}), (std::vector<std::string>{"0", "0"}));
}

// The build's data step: every list's files there, all codes written; a
// file a list names missing fails the step and is named.
TEST_F(Instalacion, PasoDeDatosFallaSiFaltaUnFichero) {
  const std::vector<std::string> programa{(tmp.ruta() / "vazazo_codigos").string()};
  ASSERT_EQ(pruebas::ejecutarPrograma(programa, tmp.ruta(), tmp.fichero("salida.txt")), 0) << tmp.leer("salida.txt");
  EXPECT_EQ(llamar({"comparar", "0", "comparar", "2", "comparar", "4"}), (std::vector<std::string>{"1", "1", "1"}));

  fs::remove(tmp.ruta() / "Libreria/tecEnt1.jpg");
  EXPECT_EQ(pruebas::ejecutarPrograma(programa, tmp.ruta(), tmp.fichero("salida.txt")), 1);
  const std::string salida = tmp.leer("salida.txt");
  EXPECT_NE(salida.find("tecEnt1.jpg de la edicion 0"), std::string::npos) << salida;
  EXPECT_NE(salida.find("tecEnt1.jpg de la edicion 2"), std::string::npos) << salida;
}

TEST_F(Instalacion, CodigosMeteorologicos) {
  EXPECT_EQ(llamar({"crearCodigoMeteo", "0", "crearCodigoMeteo", "2", "crearCodigoMeteo", "3"}),
            (std::vector<std::string>{"1", "1", "0"}));
  const std::string lista = tmp.leer("Libreria/METEOCOD");
  EXPECT_EQ(lista.substr(0, 2), "\r\n");
  EXPECT_EQ(lista.substr(lista.size() - 2), "\r\n");
  EXPECT_NE(lista.find("\r\nBilbao = "), std::string::npos);
  EXPECT_EQ(lista.find("Madrid"), std::string::npos);  // its weather file is not installed

  // English uses the Spanish list.
  EXPECT_EQ(llamar({"verificarCodigoMeteo", "Bilbao", "Bilbao.met", "0", "verificarCodigoMeteo", "Bilbao",
                    "Bilbao.met", "1", "verificarCodigoMeteo", "Bilbao", "Bilbao.met", "2",
                    "verificarCodigoMeteo", "Oviedo", "Bilbao.met", "0", "verificarCodigoMeteo", "Bilbao",
                    "Reus.met", "0", "verificarCodigoMeteo", "Madrid", "Bilbao.met", "0",
                    "verificarCodigoMeteo", "Bilbao", "Bilbao.met", "3"}),
            (std::vector<std::string>{"1", "1", "1", "1", "0", "0", "0"}));
  cambiarByte("Meteorologia/Bilbao.met");
  EXPECT_EQ(llamar1({"verificarCodigoMeteo", "Bilbao", "Bilbao.met", "0"}), "0");
  fs::remove(tmp.ruta() / "Meteorologia/Bilbao.met");
  EXPECT_EQ(llamar1({"verificarCodigoMeteo", "Bilbao", "Bilbao.met", "0"}), "0");
}

// A locality whose name lies inside another's reads its own line.
TEST_F(Instalacion, LocalidadDentroDeOtra) {
  const std::string resto = ", 41.15, 1.18, 76, 15, 111110000111, 000001111000, 0.45, 1.08, P, B3, 3, 16.0, 0, 0, 0, 0, 0, 0\r\n";
  tmp.escribir("Meteorologia/Localidades",
               "3, Pruebas\r\nPalma de Mallorca, Bilbao.met" + resto + "Palma, Reus.met" + resto +
                   "Mallorca, Bilbao.met" + resto);
  ASSERT_EQ(llamar1({"crearCodigoMeteo", "0"}), "1");
  EXPECT_EQ(llamar({"verificarCodigoMeteo", "Palma", "Reus.met", "0", "verificarCodigoMeteo", "Palma",
                    "Bilbao.met", "0", "verificarCodigoMeteo", "Palma de Mallorca", "Bilbao.met", "0",
                    "verificarCodigoMeteo", "Mallorca", "Bilbao.met", "0", "verificarCodigoMeteo",
                    "de Mallorca", "Bilbao.met", "0"}),
            (std::vector<std::string>{"1", "0", "1", "1", "0"}));
}

// The report's code file is the main program's: the library checks the
// program's intact report and one with a byte changed, and writes nothing.
TEST_F(Instalacion, CodigoDelInformeEsElDelPrograma) {
  Directorios::dameInstanciaEn(tmp.ruta().string());
  tmp.escribir("Documentos/vivienda.PDF", "%PDF-1.4\n\xFF contenido\n%%EOF\n");
  inspectorPDF programa;
  programa.calcularCodigo(tmp.fichero("Documentos/vivienda.PDF"));
  ASSERT_TRUE(programa.escribirCodigo(tmp.fichero("Documentos/vivienda.CLC")));
  Directorios::destruirInstancia();
  const std::string codigo = tmp.leer("Documentos/vivienda.CLC");

  EXPECT_EQ(llamar({"compararCodigoPDF", "vivienda", "escribirCodigo", "vivienda", "compararCodigoPDF", "vivienda"}),
            (std::vector<std::string>{"1", "0", "1"}));
  EXPECT_EQ(tmp.leer("Documentos/vivienda.CLC"), codigo);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp.ruta() / "Documentos"), fs::directory_iterator()), 2);
  cambiarByte("Documentos/vivienda.PDF");
  EXPECT_EQ(llamar1({"compararCodigoPDF", "vivienda"}), "0");
  EXPECT_EQ(llamar1({"compararCodigoPDF", "nada"}), "0");
}

TEST_F(Instalacion, SelloDeUnFichero) {
  tmp.escribir("Datos.txt", "A = 1\r\n$#?\xBF\r\n");
  const auto r = llamar({"escribirCodigoFichero", "Datos.txt", "PLM", "dameCodigo", "Datos.txt", "dameCodigo",
                         "nada.txt", "escribirCodigoFichero", "nada.txt", "PLM"});
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], "1");
  const std::string sellado = tmp.leer("Datos.txt");
  const std::string codigo = r[1].substr(r[1].find(' ') + 1);
  EXPECT_EQ(r[1], std::to_string(codigo.size()) + " " + codigo);
  EXPECT_FALSE(codigo.empty());
  EXPECT_EQ(sellado.substr(sellado.size() - codigo.size() - 12), "\r\n$CODE = " + codigo + "\r\n");
  EXPECT_EQ(r[2], "0 ");
  EXPECT_EQ(r[3], "0");
}

// A FIFO that no one writes to is no file to code: both functions answer at
// once (the calls run under a time limit) and nothing waits on it.
TEST_F(Instalacion, UnaTuberiaNoSeLeeNiSeSella) {
  const std::string fifo = tmp.fichero("Datos.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::vector<std::string> argumentos{"/usr/bin/timeout", "-s", "KILL", "30",
                                            (tmp.ruta() / "vazazo_codigos").string(), "dameCodigo", "Datos.fifo",
                                            "escribirCodigoFichero", "Datos.fifo", "PLM"};
  ASSERT_EQ(pruebas::ejecutarPrograma(argumentos, tmp.ruta(), tmp.fichero("salida.txt")), 0);
  std::istringstream lineas(tmp.leer("salida.txt"));
  std::vector<std::string> r;
  for (std::string l; std::getline(lineas, l);)
    if (l.rfind("RESULTADO ", 0) == 0) r.push_back(l.substr(10));
  EXPECT_EQ(r, (std::vector<std::string>{"0 ", "0"}));
}

}  // namespace
