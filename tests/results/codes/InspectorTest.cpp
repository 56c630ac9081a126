// Verification codes of keyword files, result files and reports.
#include "results/codes/inspector.h"

#include <cstdio>
#include <filesystem>
#include <random>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "platform/Ficheros.h"
#include "tests/support/TemporalTest.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string fuente(const std::string& relativa) {
  std::string bytes;
  EXPECT_TRUE(plataforma::leerBytes(std::string(VATRO_SOURCE_DIR) + "/" + relativa, bytes)) << relativa;
  return bytes;
}

// An installation with a results folder and the keys of the codes.
class Codigos : public pruebas::ConCarpetaTemporal {
 protected:
  void SetUp() override {
    tmp.escribir("config.ini", "RES = res\\\r\nLIB = lib\\\r\nDOC = doc\\\r\n");
    for (const char* c : {"res", "lib", "doc"}) fs::create_directory(tmp.ruta() / c);
    tmp.escribir("lib/Codigos.ini", fuente("data/Libreria/Codigos.ini"));
    Directorios::dameInstanciaEn(tmp.ruta().string());
  }
  void TearDown() override { Directorios::destruirInstancia(); }
};

// RFC 1321, appendix A.5 (the test suite).
TEST_F(Codigos, ResumenesDeLaNorma) {
  inspector i;
  const std::pair<const char*, const char*> casos[] = {
      {"", "D41D8CD98F00B204E9800998ECF8427E"},
      {"a", "0CC175B9C0F1B6A831C399E269772661"},
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E2107B67A"}};
  for (const auto& [texto, resumen] : casos) EXPECT_EQ(i.resumenTexto(texto), resumen) << texto;
  EXPECT_EQ(i.resumenFichero(tmp.fichero("no-existe")), "");
}

// A file of several blocks against the system's md5sum.
TEST_F(Codigos, FicheroGrandeComoMd5sum) {
  std::string bytes(5 * 1024 * 1024 + 123, '\0');
  std::mt19937 azar(46);
  for (char& c : bytes) c = static_cast<char>(azar());
  const std::string ruta = tmp.escribir("grande.bin", bytes);
  std::FILE* p = ::popen(("md5sum '" + ruta + "'").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char salida[33] = {};
  ASSERT_EQ(std::fread(salida, 1, 32, p), 32u);
  ::pclose(p);
  std::string esperado(salida);
  for (char& c : esperado) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(inspector().resumenFichero(ruta), esperado);
}

// The data part of keyword texts.
TEST_F(Codigos, ParteDeDatos) {
  const std::string cab = inspector::kCabeceraDatos, fin = inspector::kFinDatos;
  const struct {
    const char* caso;
    std::string texto;
    std::string parte;
  } casos[] = {
      {"completo", "cabecera\n" + cab + "\nA = 1\n" + fin + "\nfin\n", cab + "\nA = 1\n"},
      {"sin cabecera", "A = 1\n" + fin + "\n", "A = 1\n$"},
      {"sin fin", cab + "\nA = 1\n", ""},
      {"al reves", fin + "\n" + cab + "\n", ""},
      {"ninguna", "A = 1\n", ""},
      {"0xFF y NUL cuentan", cab + "\nA = \xFF\nB = \0x\n"s + fin, cab + "\nA = \xFF\nB = \0x\n"s},
  };
  for (const auto& c : casos) EXPECT_EQ(inspector::parteDatos(c.texto), c.parte) << c.caso;

  // CR LF is read as LF; a byte 0xFF or a NUL changes the digest.
  inspector i;
  const std::string lf = "x\n" + cab + "\nA = 1\n" + fin + "\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_EQ(i.resumenDatosFichero(tmp.escribir("lf.inp", lf)), i.resumenDatosFichero(tmp.escribir("crlf.inp", crlf)));
  const std::string conFF = cab + "\nA = 1\xFF\n" + fin, conNul = cab + "\nA = 1\0\n"s + fin;
  const std::string base = i.resumenDatosFichero(tmp.escribir("base.inp", cab + "\nA = 1\n" + fin));
  EXPECT_NE(i.resumenDatosFichero(tmp.escribir("ff.inp", conFF)), base);
  EXPECT_NE(i.resumenDatosFichero(tmp.escribir("nul.inp", conNul)), base);
  EXPECT_NE(i.resumenDatosFichero(tmp.escribir("nul.inp", conNul)), i.resumenDatosFichero(tmp.escribir("nul2.inp", cab + "\nA = 1\0\nB"s + fin)));
  // Two files without data part share the digest of no bytes.
  EXPECT_EQ(i.resumenDatosFichero(tmp.escribir("vacio.inp", "nada\n")), i.resumenTexto(""));
}

TEST_F(Codigos, CodigoDeUnResumen) {
  inspector i;
  ASSERT_TRUE(i.tieneClaves());
  const std::string r = i.resumenTexto("abc");
  const std::string c = i.codificar(r);
  EXPECT_EQ(c.size(), 32u);
  EXPECT_NE(c, r);
  EXPECT_EQ(i.codificar(r), c);
  EXPECT_NE(i.codificar(r + r), c);
  // Each character of the digest gives four digits, each pair one entry.
  std::string mezcla;
  for (char d : std::string("A1")) {
    char cuatro[5];
    std::snprintf(cuatro, sizeof cuatro, "%04d", d);
    mezcla += i.dameCaracter((cuatro[0] - '0') * 10 + cuatro[1] - '0');
    mezcla += i.dameCaracter((cuatro[2] - '0') * 10 + cuatro[3] - '0');
  }
  EXPECT_EQ(i.codificar("A1"), i.resumenTexto(mezcla));
}

// The engine input of the dwelling, stamped and checked.
TEST_F(Codigos, EntradaDelMotorSellada) {
  const std::string original = fuente("examples/vivienda/NewBDL.inp");
  const std::string ruta = tmp.escribir("NewBDL.inp", original);
  {
    inspectorCTE s;
    s.calcularCodigo(ruta);
    ASSERT_EQ(s.codigo.size(), 32u);
    ASSERT_TRUE(s.escribirCodigo());
  }
  const std::string sellado = tmp.leer("NewBDL.inp");
  ASSERT_EQ(sellado.substr(0, original.size()), original);
  inspectorCTE c;
  c.calcularCodigo(ruta);
  EXPECT_EQ(sellado.substr(original.size()), "\r\n$CODE = " + c.codigo);
  EXPECT_TRUE(c.esValido());

  // A second stamp: the first code line is read.
  ASSERT_TRUE(c.escribirCodigo());
  EXPECT_TRUE(c.esValido());

  // One byte of the data part changed fails; the lines above the heading
  // are not covered.
  std::string cambiado = sellado;
  const std::size_t p = cambiado.find("Datos Generales");
  cambiado[cambiado.find('=', p)] = ':';
  tmp.escribir("NewBDL.inp", cambiado);
  EXPECT_FALSE(c.esValido());
  cambiado = sellado;
  cambiado[1] = cambiado[1] == 'x' ? 'y' : 'x';
  tmp.escribir("NewBDL.inp", cambiado);
  EXPECT_TRUE(c.esValido());

  // Without a code line there is no stored code.
  tmp.escribir("NewBDL.inp", original);
  EXPECT_TRUE(c.leerCodigo());
  EXPECT_EQ(c.codigo, "");
  EXPECT_FALSE(c.esValido());
}

// The dwelling's pair of results with their side files.
class CodigosDelPar : public Codigos {
 protected:
  using Rol = inspectorResultados::Rol;
  void SetUp() override {
    Codigos::SetUp();
    entrada = tmp.escribir("NewBDL.inp", fuente("examples/vivienda/NewBDL.inp"));
    objeto = fuente("tests/results/data/vivienda.res");
    referencia = fuente("tests/results/data/viviendaR.res");
    tmp.escribir("res/viviendaO.res", objeto);
    tmp.escribir("res/viviendaR.res", referencia);
    escribir();
  }
  void escribir() {
    for (const Rol rol : {Rol::Objeto, Rol::Referencia}) {
      inspectorResultados s;
      s.calcularCodigo(par, rol, entrada, true);
      ASSERT_TRUE(s.escribirCodigo());
    }
  }
  bool valido(Rol rol, bool nuevo) const {
    inspectorResultados r;
    r.calcularCodigo(par, rol, entrada, nuevo);
    r.leerCodigo();
    return r.esValido();
  }
  // Both results as a peer without the engine input checks them: each
  // against its side file, and the two side files of one pair.
  bool paresGuardadosValidos() const {
    inspectorResultados o, r;
    o.calcularCodigo(par, Rol::Objeto, "", false);
    r.calcularCodigo(par, Rol::Referencia, "", false);
    return o.esValido() && r.esValido() && o.resumenParLeido == r.resumenParLeido;
  }
  void intercambiar(const std::string& a, const std::string& b) const {
    fs::rename(tmp.ruta() / a, tmp.ruta() / "cambio");
    fs::rename(tmp.ruta() / b, tmp.ruta() / a);
    fs::rename(tmp.ruta() / "cambio", tmp.ruta() / b);
  }

  const ParResultados par{"viviendaO", "viviendaR"};
  std::string entrada, objeto, referencia;
};

TEST_F(CodigosDelPar, CadaResultadoConSuPapelYSuPareja) {
  const std::string clO = tmp.leer("res/viviendaO.cl"), clR = tmp.leer("res/viviendaR.cl");
  ASSERT_EQ(clO.size(), 64u);
  ASSERT_EQ(clR.size(), 64u);
  EXPECT_EQ(clO.substr(32), clR.substr(32));  // one pair
  EXPECT_NE(clO.substr(0, 32), clR.substr(0, 32));
  for (const bool nuevo : {true, false}) {
    EXPECT_TRUE(valido(Rol::Objeto, nuevo)) << nuevo;
    EXPECT_TRUE(valido(Rol::Referencia, nuevo)) << nuevo;
  }
  EXPECT_TRUE(paresGuardadosValidos());
  EXPECT_TRUE(resultadosQueNoCoinciden(par, entrada).empty());

  // Side files: 64 bytes, 32 bytes and longer pass; shorter fail.
  const struct {
    const char* caso;
    std::string bytes;
    bool valido;
  } lados[] = {{"64", clO, true},
               {"32", clO.substr(0, 32), true},
               {"mas de 64", clO + "resto", true},
               {"31", clO.substr(0, 31), false},
               {"vacio", "", false}};
  for (const auto& l : lados) {
    tmp.escribir("res/viviendaO.cl", l.bytes);
    EXPECT_EQ(valido(Rol::Objeto, true), l.valido) << l.caso;
  }
  fs::remove(tmp.ruta() / "res/viviendaO.cl");
  EXPECT_FALSE(valido(Rol::Objeto, true));
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada), std::vector<std::string>{"viviendaO.res"});
}

// What fails, checked against the engine input as it is (the program) and
// against the side files alone (a peer without the input).
TEST_F(CodigosDelPar, LoCambiadoIntercambiadoMezcladoOViejoFalla) {
  // One byte of the object's results: the object fails either way and is
  // named alone; the reference, whose pair covers the object's file, fails
  // against the input.
  std::string otro = objeto;
  otro[otro.size() / 2] ^= 1;
  tmp.escribir("res/viviendaO.res", otro);
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada), std::vector<std::string>{"viviendaO.res"});
  EXPECT_FALSE(valido(Rol::Objeto, false));
  EXPECT_FALSE(valido(Rol::Referencia, true));
  EXPECT_FALSE(paresGuardadosValidos());
  tmp.escribir("res/viviendaO.res", objeto);

  // Another engine input: both fail against it; the side files alone still
  // agree.
  std::string inp = tmp.leer("NewBDL.inp");
  inp[inp.find("Datos Generales") + 40] ^= 1;
  tmp.escribir("NewBDL.inp", inp);
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada).size(), 2u);
  EXPECT_TRUE(paresGuardadosValidos());
  tmp.escribir("NewBDL.inp", fuente("examples/vivienda/NewBDL.inp"));

  // The object's and the reference's results exchanged with their codes.
  intercambiar("res/viviendaO.res", "res/viviendaR.res");
  intercambiar("res/viviendaO.cl", "res/viviendaR.cl");
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada).size(), 2u);
  EXPECT_FALSE(valido(Rol::Objeto, false));
  EXPECT_FALSE(valido(Rol::Referencia, false));
  intercambiar("res/viviendaO.res", "res/viviendaR.res");
  intercambiar("res/viviendaO.cl", "res/viviendaR.cl");
  EXPECT_TRUE(resultadosQueNoCoinciden(par, entrada).empty());

  // The reference of another calculation with its code beside this object.
  std::string otraReferencia = referencia;
  otraReferencia[otraReferencia.size() / 3] ^= 1;
  tmp.escribir("res/viviendaO.res", otro);
  tmp.escribir("res/viviendaR.res", otraReferencia);
  escribir();
  const std::string otroCl = tmp.leer("res/viviendaR.cl");
  tmp.escribir("res/viviendaO.res", objeto);
  tmp.escribir("res/viviendaR.res", referencia);
  escribir();
  tmp.escribir("res/viviendaR.res", otraReferencia);
  tmp.escribir("res/viviendaR.cl", otroCl);
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada), (std::vector<std::string>{"viviendaO.res", "viviendaR.res"}));
  EXPECT_TRUE(valido(Rol::Referencia, false));  // right for its own pair
  EXPECT_FALSE(paresGuardadosValidos());
  tmp.escribir("res/viviendaR.res", referencia);

  // A code written before results were bound to their pair: the code over
  // the result file and the engine input, and the input's digest.
  inspector i;
  const std::string datos = i.resumenDatosFichero(entrada);
  for (const char* n : {"viviendaO", "viviendaR"})
    tmp.escribir(std::string("res/") + n + ".cl",
                 i.codificar(i.resumenFichero(tmp.fichero(std::string("res/") + n + ".res")) + datos) + datos);
  EXPECT_EQ(resultadosQueNoCoinciden(par, entrada).size(), 2u);
  EXPECT_FALSE(paresGuardadosValidos());

  // A result file that is missing: no code, and no side file is written.
  fs::remove(tmp.ruta() / "res/viviendaR.res");
  fs::remove(tmp.ruta() / "res/viviendaR.cl");
  inspectorResultados falta;
  falta.calcularCodigo(par, Rol::Referencia, entrada, true);
  EXPECT_EQ(falta.codigo, "");
  EXPECT_FALSE(falta.escribirCodigo());
  EXPECT_FALSE(fs::exists(tmp.ruta() / "res/viviendaR.cl"));
  EXPECT_FALSE(inspectorResultados().esValido());
}

TEST_F(Codigos, CodigoDelInforme) {
  const std::string pdf = tmp.escribir("doc/vivienda.PDF", "%PDF-1.4\n\xFF\xFE contenido\r\n%%EOF");
  inspectorPDF p;
  p.calcularCodigo(pdf);
  ASSERT_TRUE(p.escribirCodigo(tmp.fichero("doc/vivienda.CLC")));
  EXPECT_EQ(tmp.leer("doc/vivienda.CLC"), p.codigo);
  EXPECT_EQ(p.codigo, p.codificar(p.resumenFichero(pdf)));
  // A FIFO or a folder where the document should be gives no code at once
  // (a FIFO would keep the check waiting for a writer).
  const std::string fifo = tmp.fichero("doc/tuberia.PDF");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(tmp.ruta() / "doc/carpeta.PDF");
  for (const std::string& ruta : {fifo, tmp.fichero("doc/carpeta.PDF")}) {
    SCOPED_TRACE(ruta);
    inspectorPDF otro;
    otro.calcularCodigo(ruta);
    EXPECT_EQ(otro.codigo, "");
    EXPECT_FALSE(otro.escribirCodigo(tmp.fichero("doc/otro.CLC")));
    inspectorCTE proyecto;
    proyecto.calcularCodigo(ruta);
    EXPECT_EQ(proyecto.codigo, "");
  }
}

// Without the installation's keys no code is written and checks fail.
TEST_F(Codigos, SinClavesNoHayCodigos) {
  fs::remove(tmp.ruta() / "lib/Codigos.ini");
  const std::string ruta = tmp.escribir("NewBDL.inp", fuente("examples/vivienda/NewBDL.inp"));
  inspectorCTE c;
  EXPECT_FALSE(c.tieneClaves());
  c.calcularCodigo(ruta);
  EXPECT_EQ(c.codigo, "");
  EXPECT_FALSE(c.escribirCodigo());
  EXPECT_FALSE(c.esValido());
  // A key that does not read counts as missing.
  std::string claves = fuente("data/Libreria/Codigos.ini");
  claves.replace(claves.find("ESCALA = ") + 9, 1, "x");
  tmp.escribir("lib/Codigos.ini", claves);
  EXPECT_FALSE(inspector().tieneClaves());
}

}  // namespace
