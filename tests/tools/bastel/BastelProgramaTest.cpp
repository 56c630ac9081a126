// The programs as the main program runs them, in a temporary installation of
// their own: ravix on an example, bastel on its input and element table, and
// ravix again on the reference building bastel wrote.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/Ficheros.h"
#include "tests/support/Programas.h"
#include "tests/support/TemporalTest.h"
#include "tools/bastel/FicheroRegistros.h"
#include "tools/bastel/TablaLeida.h"

namespace fs = std::filesystem;
using namespace bastel;

namespace {

class Instalacion {
 public:
  Instalacion() {
    for (const char* p : {"ravix", "bastel"}) fs::copy_file(fs::path(VATRO_BIN_DIR) / p, raiz() / p);
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/config.ini", raiz() / "config.ini");
    for (const char* c : {"Datos", "Meteorologia", "Temporal", "Resultados", "Libreria"})
      fs::create_directories(raiz() / c);
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met", raiz() / "Meteorologia/Bilbao.met");
    for (const char* f : {"defectos.inp", "Tablas(Dunar).dat", "default.bulb", "BDCatalogo.bdc"})
      fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Libreria" / f, raiz() / "Libreria" / f);
  }

  const fs::path& raiz() const { return carpeta.ruta(); }

  // Runs an installed program with the words, its folder current; its exit code.
  int ejecutar(const char* programa, const std::vector<std::string>& palabras) const {
    std::vector<std::string> argumentos{(raiz() / programa).string()};
    argumentos.insert(argumentos.end(), palabras.begin(), palabras.end());
    return pruebas::ejecutarPrograma(argumentos, raiz());
  }

  std::string leer(const std::string& nombre) const {
    std::string t;
    plataforma::leerTexto((raiz() / nombre).string(), t);
    return t;
  }
  void copiar(const std::string& de, const std::string& a) const {
    fs::copy_file(*plataforma::buscarRuta(raiz() / de), raiz() / a, fs::copy_options::overwrite_existing);
  }
  TablaLeida tabla() const {
    std::string error;
    const auto t = TablaLeida::leer(leer("Resultados/NewBDL.tbl"), error);
    EXPECT_TRUE(t) << error;
    return t ? *t : TablaLeida{};
  }

  // The object run of an example, leaving the input for bastel and the object's
  // element table under the names the main program gives them.
  TablaLeida objeto(const std::string& ejemplo) const {
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / ejemplo / "NewBDL.inp", raiz() / "Datos/NewBDL.inp",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(ejecutar("ravix", {"newBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}), 0);
    copiar("Datos/NewBDL.inp", "Datos/NewBDL.inp2");
    copiar("Resultados/NewBDL.tbl", "Resultados/NewBDLO.tbl");
    return tabla();
  }

  pruebas::CarpetaTemporal carpeta;
};

const std::vector<std::string> palabrasBastel{"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "C1", "Tablas(Dunar).dat"};

// Limits of zone C1 in the installed table: walls (North object), roofs.
constexpr float muroC1 = 0.73f, cubiertaC1 = 0.41f;

// What the reference may change in a record of the object, by keyword.
bool cambioPermitido(const std::string& palabra, const std::string& clave) {
  if (palabra == "BUILD-PARAMETERS") return clave == "BUILDING-TYPE";
  if (palabra == "EXTERIOR-WALL" || palabra == "ROOF" || palabra == "UNDERGROUND-WALL") return clave == "CONSTRUCTION";
  if (palabra == "WINDOW")
    return clave == "SETBACK" || clave.rfind("OVERHANG-", 0) == 0 || clave.rfind("LEFT-FIN-", 0) == 0 ||
           clave.rfind("RIGHT-FIN-", 0) == 0 || clave == "GLASS-TYPE" || clave == "FRAME-WIDTH";
  return false;
}

std::map<std::string, std::string> valores(const Bloque& b) {
  std::map<std::string, std::string> v;
  for (const auto& k : b.claves()) v[k] = b.valor(k).value_or("");
  return v;
}

}  // namespace

class Bastel : public ::testing::TestWithParam<const char*> {
 protected:
  Instalacion ins;
};

TEST_P(Bastel, ReferenceOfTheExampleRunsAtTheLimits) {
  const TablaLeida objeto = ins.objeto(GetParam());
  ASSERT_EQ(ins.ejecutar("bastel", palabrasBastel), 0) << ins.leer("Temporal/Error.log");
  ASSERT_EQ(ins.ejecutar("ravix", {"newBDL.ref", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}), 0)
      << ins.leer("Temporal/Error.log");
  const TablaLeida referencia = ins.tabla();

  // Same elements; those facing outside air at their limit, their mass as in the object.
  ASSERT_EQ(referencia.elementos.size(), objeto.elementos.size());
  int aLimite = 0;
  for (std::size_t i = 0; i < objeto.elementos.size(); ++i) {
    const FilaElemento &o = objeto.elementos[i], &r = referencia.elementos[i];
    SCOPED_TRACE(r.nombre);
    EXPECT_EQ(r.nombre, o.nombre);
    EXPECT_FLOAT_EQ(r.area, o.area);
    EXPECT_NEAR(r.p, o.p, 1e-3 * (1 + o.p));
    if (r.tipo != 0 || !r.daAlExterior()) continue;
    const float limite = r.tilt < 60 ? cubiertaC1 : muroC1;
    EXPECT_NEAR(r.u, limite, limite * 0.005);
    ++aLimite;
  }
  EXPECT_GT(aLimite, 0);

  // "newBDL.REF" differs from the input only as listed: the building type,
  // the constructions of outside elements, the windows' own shading and
  // glazing, and added copies of library records.
  const FicheroRegistros antes(ins.leer("Datos/NewBDL.inp2")), despues(ins.leer("Datos/newBDL.REF"));
  std::set<std::string> vistos;
  for (const Bloque& b : antes.bloques()) {
    if (!b.registro) continue;
    const Bloque* c = despues.registro(b.palabra, b.nombre);
    ASSERT_NE(c, nullptr) << b.palabra << " " << b.nombre;
    vistos.insert(b.palabra + " " + b.nombre);
    auto va = valores(b), vd = valores(*c);
    for (const auto& [k, v] : va) {
      if (!vd.count(k) || vd[k] != v) {
        EXPECT_TRUE(cambioPermitido(b.palabra, k)) << b.nombre << ": " << k;
      }
    }
    for (const auto& [k, v] : vd) {
      if (!va.count(k)) {
        EXPECT_TRUE(cambioPermitido(b.palabra, k)) << b.nombre << ": " << k;
      }
    }
  }
  for (const Bloque& b : despues.bloques()) {
    if (!b.registro || vistos.count(b.palabra + " " + b.nombre)) continue;
    const bool copia = b.nombre.find("_REF") != std::string::npos || b.nombre.rfind("Vidrio de referencia", 0) == 0;
    EXPECT_TRUE(copia) << b.palabra << " " << b.nombre;
  }
  const auto sueltas = [](const FicheroRegistros& f) {
    std::string t;
    for (const Bloque& b : f.bloques()) {
      if (b.registro) continue;
      for (const auto& l : b.lineas) t += l + "\n";
    }
    return t;
  };
  EXPECT_EQ(sueltas(despues), sueltas(antes));
}

INSTANTIATE_TEST_SUITE_P(Ejemplos, Bastel, ::testing::Values("vivienda", "oficina"));

// The reference's ground floors, run as an object building against tables
// whose floor maximum lies just below and just above the floors' limit
// (0.50 W/m2K in C1): the engine's own check counts them at the limit.
TEST(BastelSuelos, TheEnginesCheckCountsTheReferencesGroundFloorsAtTheLimit) {
  Instalacion ins;
  ins.objeto("vivienda");
  ASSERT_EQ(ins.ejecutar("bastel", palabrasBastel), 0) << ins.leer("Temporal/Error.log");
  std::string referencia = ins.leer("Datos/newBDL.REF");
  const std::string tipo = "BUILDING-TYPE = REFERENCIA";
  ASSERT_NE(referencia.find(tipo), std::string::npos);
  referencia.replace(referencia.find(tipo), tipo.size(), "BUILDING-TYPE = OBJETO");
  plataforma::escribirTexto((ins.raiz() / "Datos/comoObjeto.inp").string(), referencia);
  std::string tablas;
  ASSERT_TRUE(plataforma::leerBytes((ins.raiz() / "Libreria/Tablas(Dunar).dat").string(), tablas));
  const std::string clave = "Transmitancia-maxima-suelos = 0.65";
  const std::size_t p = tablas.find(clave, tablas.find("\"C1\" = ZONA"));
  ASSERT_NE(p, std::string::npos);
  for (const char* maximo : {"0.499", "0.501"}) {
    SCOPED_TRACE(maximo);
    std::string t = tablas;
    t.replace(p, clave.size(), std::string("Transmitancia-maxima-suelos = ") + maximo);
    plataforma::escribirBytes((ins.raiz() / "Libreria/Tablas(Dunar).dat").string(), t);
    ins.ejecutar("ravix", {"comoObjeto.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"});
    const std::string log = ins.leer("Temporal/comoObjeto.log");
    if (std::string(maximo) == "0.499") {
      EXPECT_NE(log.find("\"P01_E01_Solera\": U = 0.500W/m2K Ulimite = 0.499W/m2K"), std::string::npos) << log;
    } else {
      EXPECT_EQ(log.find("Solera"), std::string::npos) << log;
      EXPECT_NE(log.find("CUMPLE"), std::string::npos) << log;
    }
  }
}

// A layer as conductive as copper in a wall better insulated than its limit:
// the reference's copy of the layer has its conductivity scaled past any real
// material's, and the engine still runs the reference (it refused it, and
// "Calcular" failed on a project the forms accept).
TEST(BastelConductividad, AReferenceLayerScaledPastCopperStillRuns) {
  Instalacion ins;
  std::string entrada;
  ASSERT_TRUE(plataforma::leerBytes((fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp").string(), entrada));
  const std::size_t material = entrada.find("\"Mortero de cemento\" = MATERIAL");
  const std::string antes = "CONDUCTIVITY = 1.3";
  const std::size_t p = entrada.find(antes, material);
  ASSERT_NE(material, std::string::npos);
  ASSERT_NE(p, std::string::npos);
  entrada.replace(p, antes.size(), "CONDUCTIVITY = 380");
  ASSERT_TRUE(plataforma::escribirBytes((ins.raiz() / "Datos/NewBDL.inp").string(), entrada));
  ASSERT_EQ(ins.ejecutar("ravix", {"newBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}), 0)
      << ins.leer("Temporal/Error.log");
  ins.copiar("Datos/NewBDL.inp", "Datos/NewBDL.inp2");
  ins.copiar("Resultados/NewBDL.tbl", "Resultados/NewBDLO.tbl");
  ASSERT_EQ(ins.ejecutar("bastel", palabrasBastel), 0) << ins.leer("Temporal/Error.log");

  float mayor = 0;
  const FicheroRegistros referencia(ins.leer("Datos/newBDL.REF"));
  for (const Bloque& b : referencia.bloques()) {
    if (b.registro && b.palabra == "MATERIAL" && b.nombre.rfind("Mortero de cemento_REF", 0) == 0)
      mayor = std::max(mayor, std::stof(b.valor("CONDUCTIVITY").value_or("0")));
  }
  EXPECT_GT(mayor, 500.0f);
  EXPECT_EQ(ins.ejecutar("ravix", {"newBDL.ref", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}), 0)
      << ins.leer("Temporal/Error.log");
}

// Each failure exits non-zero with its reason over "Error.log".
// Run beside the object building's engine run, it is given a temporary
// folder of its own: its failure goes there, the installation's log stays.
TEST(BastelFallos, GivenATemporaryFolderOfItsOwnItLeavesTheInstallationsLogAlone) {
  Instalacion ins;
  fs::create_directories(ins.raiz() / "Propia");
  plataforma::escribirTexto((ins.raiz() / "Temporal/Error.log").string(), "del objeto");
  setenv("VATRO_TEMPORAL", (ins.raiz() / "Propia").c_str(), 1);
  const int codigo = ins.ejecutar("bastel", palabrasBastel);
  unsetenv("VATRO_TEMPORAL");
  EXPECT_EQ(codigo, 1);
  EXPECT_EQ(ins.leer("Temporal/Error.log"), "del objeto");
  EXPECT_NE(ins.leer("Propia/Error.log").find("No se encuentra el fichero"), std::string::npos);
}

// Its output is written beside its name and put in place once whole: under
// a file-size limit (a disk as good as full) it fails with its reason, as
// on a full disk, instead of dying by the limit's signal, and the earlier
// output is as it was, with nothing beside it.
TEST(BastelFallos, AFileSizeLimitIsAFailedWriteAndKeepsTheEarlierOutput) {
  Instalacion ins;
  ins.objeto("vivienda");
  plataforma::escribirTexto((ins.raiz() / "Datos/newBDL.REF").string(), "anterior\n");
  std::vector<std::string> argumentos{"/usr/bin/prlimit", "--fsize=4096", "--", (ins.raiz() / "bastel").string()};
  argumentos.insert(argumentos.end(), palabrasBastel.begin(), palabrasBastel.end());
  EXPECT_EQ(pruebas::ejecutarPrograma(argumentos, ins.raiz()), 1);
  EXPECT_NE(ins.leer("Temporal/Error.log").find("No se puede escribir el fichero"), std::string::npos)
      << ins.leer("Temporal/Error.log");
  EXPECT_EQ(ins.leer("Datos/newBDL.REF"), "anterior\n");
  EXPECT_FALSE(fs::exists(ins.raiz() / "Datos/newBDL.REF.tmp~"));
}

TEST(BastelFallos, MissingFileUnknownZoneAndForeignTable) {
  Instalacion ins;
  ASSERT_EQ(ins.ejecutar("bastel", palabrasBastel), 1);
  EXPECT_NE(ins.leer("Temporal/Error.log").find("No se encuentra el fichero"), std::string::npos)
      << ins.leer("Temporal/Error.log");
  EXPECT_FALSE(fs::exists(ins.raiz() / "Datos/newBDL.REF"));

  ins.objeto("vivienda");
  EXPECT_EQ(ins.ejecutar("bastel", {"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "Z9", "Tablas(Dunar).dat"}), 1);
  EXPECT_NE(ins.leer("Temporal/Error.log").find("No se encuentra: Z9"), std::string::npos)
      << ins.leer("Temporal/Error.log");

  // The office's table handed over with the dwelling's input.
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples/oficina/NewBDL.inp", ins.raiz() / "Datos/NewBDL.inp",
                fs::copy_options::overwrite_existing);
  ASSERT_EQ(ins.ejecutar("ravix", {"newBDL.inp", "Bilbao.met", "C1", "rr", "Tablas(Dunar).dat"}), 0);
  ins.copiar("Resultados/NewBDL.tbl", "Resultados/NewBDLO.tbl");
  EXPECT_EQ(ins.ejecutar("bastel", palabrasBastel), 1);
  EXPECT_NE(ins.leer("Temporal/Error.log").find("no corresponde"), std::string::npos) << ins.leer("Temporal/Error.log");

  EXPECT_EQ(ins.ejecutar("bastel", {"newBDL.inp2"}), 1);
  EXPECT_NE(ins.leer("Temporal/Error.log").find("cinco palabras"), std::string::npos);

  // A file word names a file of its folder: nothing is written outside it.
  ins.objeto("vivienda");
  const struct {
    std::vector<std::string> palabras;
    const char* mensaje;
  } palabras[] = {
      {{"newBDL.inp2", "NewBDLO.tbl", "../../x.REF", "C1", "Tablas(Dunar).dat"},
       "La palabra de salida debe ser un nombre de fichero: \"../../x.REF\""},
      {{"newBDL.inp2", "NewBDLO.tbl", "..", "C1", "Tablas(Dunar).dat"}, "La palabra de salida"},
      {{"../Datos/newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "C1", "Tablas(Dunar).dat"}, "La palabra de entrada"},
      {{"newBDL.inp2", "NewBDLO.tbl", "newBDL.REF", "C1", "c:\\Tablas(Dunar).dat"}, "La palabra de tablas"},
  };
  for (const auto& c : palabras) {
    SCOPED_TRACE(c.mensaje);
    EXPECT_EQ(ins.ejecutar("bastel", c.palabras), 1);
    EXPECT_NE(ins.leer("Temporal/Error.log").find(c.mensaje), std::string::npos) << ins.leer("Temporal/Error.log");
    EXPECT_FALSE(fs::exists(ins.raiz() / "Datos/newBDL.REF"));
  }
  EXPECT_FALSE(fs::exists(ins.raiz().parent_path() / "x.REF"));  // Datos/../../x.REF
}
