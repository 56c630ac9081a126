// The dwelling of examples/vivienda: its systems file read into the program
// lists and written as the systems engine's input by the HVAC writers.  Its
// report against a golden file (a made-up summary, the installed Bilbao
// year), and the program itself in a temporary installation after a real
// run of the engine.
#include "tests/tools/morlo/PruebasMorlo.h"

#include <cmath>

#include "core/LeerBDL.h"
#include "platform/Codificacion.h"
#include "tests/support/Programas.h"

namespace {

namespace fs = std::filesystem;

// The driver's verdict on a run: a log that can be read and holds neither
// the abort line nor "java.", byte for byte in Windows-1252.
bool logCorrecto(const fs::path& ruta) {
  std::string bytes;
  if (!plataforma::leerBytes(ruta.string(), bytes)) return false;
  return bytes.find(plataforma::utf8ACp1252(morlo::kAbortado)) == std::string::npos &&
         bytes.find("java.") == std::string::npos;
}

// A value of a report as the certification results read it: the record by
// its name among the "INFORME" records, the first occurrence of the key
// with its blank in it, the number after the next "=".
double leido(const std::string& fichero, const std::string& registro, const std::string& clave) {
  LeerBDL informe(fichero);
  LeerBDL r(informe, "INFORME", registro);
  const std::string& t = r.dameTexto();
  const auto k = t.find(clave + " ");
  const auto igual = t.find('=', k);
  if (k == std::string::npos || igual == std::string::npos) return -1;
  double v = -1;
  std::string numero;
  for (std::size_t i = igual + 1; i < t.size() && (numero.empty() || t[i] != ' '); ++i)
    if (t[i] != ' ') numero += t[i];
  plataforma::convertirDoubleC(numero, v);
  return v;
}

const char* const kZonas[] = {"P01_E01", "P01_E02", "P02_E01", "P02_E02"};
const char* const kRegistros[] = {"Global Energía Final", "Global Energía Primaria", "Global Emisiones CO2"};

class ViviendaTest : public pruebas::InstalacionMorlo {
 protected:
  void SetUp() override {
    InstalacionMorlo::SetUp();
    const fs::path sistemas = fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.xml";
    const hvac::LecturaHVAC r = hvac::leerFicheroHVAC(sistemas.string(), bdLibreria::kPrograma);
    ASSERT_TRUE(r.leido) << r.error;
    datos.informe = "viviendaObj.res";
  }
};

// The four rooms heated by day in winter and cooled in summer, loads that
// change through the day; the installed weather of Bilbao.  The report's
// layout is what the certification results read: the three "INFORME"
// records with CAL, REF, ACS and TOT first.  VATRO_REGENERAR_DATOS=1
// rewrites the golden file.
TEST_F(ViviendaTest, ElInformeEsElGuardado) {
  std::vector<std::unique_ptr<motor::ResumenZona>> zonas;
  for (int i = 0; i < 4; ++i) {
    auto z = pruebas::zonaResumen(kZonas[i]);
    for (int t = 0; t < 8760; ++t) {
      const double dia = std::sin(2 * M_PI * (t % 24) / 24.0);
      if (t < 2880 || t >= 7296) {
        z->calefaccionDisponible[t] = 1;
        z->cargaSensible[t] = static_cast<float>(-(600 + 150 * i) * (1.0 - 0.5 * dia));
      } else if (t >= 3624 && t < 6552) {
        z->refrigeracionDisponible[t] = 1;
        z->cargaSensible[t] = static_cast<float>((300 + 100 * i) * (1.0 + dia));
        z->cargaLatenteInterna[t] = 120;
      }
    }
    zonas.push_back(std::move(z));
  }
  ponerResumen({zonas[0].get(), zonas[1].get(), zonas[2].get(), zonas[3].get()});
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "data/Meteorologia/Bilbao.met", tmp.ruta() / "Meteorologia/Bilbao.met");
  ASSERT_EQ(correr(), 0) << log();
  EXPECT_TRUE(logCorrecto(tmp.ruta() / "Morlo.log"));

  const std::string escrito = tmp.leer("Resultados/viviendaObj.res");
  const fs::path guardado = fs::path(VATRO_TEST_DATA) / "morlo" / "viviendaObj.res";
  if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(guardado.string(), escrito);
  std::string esperado;
  ASSERT_TRUE(plataforma::leerBytes(guardado.string(), esperado));
  EXPECT_EQ(escrito, esperado);

  const std::string ruta = guardado.string();
  LeerBDL informe(ruta);
  EXPECT_EQ(informe.dameNombres("INFORME").size(), 7u + 6u + 5u);
  for (const char* registro : kRegistros) {
    SCOPED_TRACE(registro);
    const double cal = leido(ruta, registro, "CAL"), ref = leido(ruta, registro, "REF");
    const double acs = leido(ruta, registro, "ACS"), tot = leido(ruta, registro, "TOT");
    EXPECT_GT(cal, 0);
    EXPECT_GT(ref, 0);
    EXPECT_GT(acs, 0);
    EXPECT_NEAR(tot, cal + ref + acs, 0.002);
  }
  // Heat pumps of COP 4 and EER 3.6 at their rating points, with the
  // database's curves (better than nominal in Bilbao's mild winter hours)
  // and cycling by its part-load curve (Cd 0.25), burn between a quarter
  // and a third of the heat they give.
  const double calor = leido(ruta, "Global Demanda Cubierta", "CAL");
  EXPECT_GT(leido(ruta, "Global Energía Final", "CAL"), calor / 4);
  EXPECT_LT(leido(ruta, "Global Energía Final", "CAL"), calor / 3);
}

// The engine runs the dwelling at Bilbao; its zone summary, under the
// object building's name, and the input (its folders with backslashes and
// other capitals than on disk, a project name with a blank) go to morlo,
// started as the driver starts it: its folder current, the input's path
// between double quotes.  The log beside the program passes the driver's
// check and the report reads.
TEST_F(ViviendaTest, ElProgramaTrasUnCalculoReal) {
  pruebas::CarpetaTemporal carpeta;
  const fs::path raiz = carpeta.ruta();
  ASSERT_EQ(pruebas::calcularEntradaBilbao(VATRO_BIN_DIR, raiz,
                                           (fs::path(VATRO_SOURCE_DIR) / "examples/vivienda/NewBDL.inp").string(),
                                           "rr"),
            0);
  fs::copy_file(raiz / "Temporal/ResumenRCC.bin", raiz / "Temporal/ResumenRCC_O.bin");
  fs::copy_file(fs::path(VATRO_BIN_DIR) / "morlo", raiz / "morlo");
  datos.zonas = raiz.string() + "\\TEMPORAL\\";
  datos.meteo = raiz.string() + "\\meteorologia\\";
  datos.salida = raiz.string() + "\\Resultados\\";
  datos.fichero = "BILBAO.MET";
  datos.informe = "mi viviendaObj.res";
  const std::string entrada = (raiz / "Datos" / "mi vivienda_DS.XML").string();
  pruebas::escribirEntrada(entrada, datos);
  const std::string morlo = (raiz / "morlo").string();
  EXPECT_EQ(pruebas::ejecutarPrograma({morlo, "\"" + entrada + "\""}, raiz), 0);
  EXPECT_TRUE(logCorrecto(raiz / "Morlo.log")) << carpeta.leer("Morlo.log");
  const std::string informe = (raiz / "Resultados" / "mi viviendaObj.res").string();
  // The heating the four rooms need, as the engine's demand gives it (about
  // 1100 to 1300 kWh a room under the horizontal overhangs), and their fresh
  // air.
  const double calor = leido(informe, "Global Demanda Cubierta", "CAL");
  EXPECT_GT(calor, 4400);
  EXPECT_LT(calor, 7000);
  EXPECT_GT(leido(informe, "Global Energía Final", "CAL"), calor / 4);
  EXPECT_LT(leido(informe, "Global Energía Final", "CAL"), calor / 3);
  EXPECT_GT(leido(informe, "Global Energía Final", "ACS"), 0);
  EXPECT_EQ(leido(informe, "Global Horas No Cubiertas", "CAL"), 0);

  // A shell that split the path at its blank: the words are joined again.
  fs::remove(informe);
  EXPECT_EQ(pruebas::ejecutarPrograma({morlo, "\"" + (raiz / "Datos" / "mi").string(), "vivienda_DS.XML\""}, raiz), 0);
  EXPECT_TRUE(fs::exists(informe));
}

}  // namespace
