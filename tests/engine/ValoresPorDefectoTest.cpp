/*
 * Checks how ValoresPorDefecto turns a defaults file into typed fields: values given, values
 * defaulted, and inputs that must stop the run. Two tables pair keys with accessor functions, so
 * the same rows drive the loops that compare fields and the one that drops a required key. Most
 * tests pass a text through the fixture's leer, which writes it to disk and builds a reader from
 * it, usually by adding lines to the minimal defaults text. The last test reads the defaults file
 * in the source tree instead, and checks its values against the physics they must give.
 */
#include "engine/input/ValoresPorDefecto.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/input/LeerBDL.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::ValoresPorDefecto;
using Campo = std::function<float(const ValoresPorDefecto&)>;

// GoogleTest builds a new fixture object for each test, so nothing one test writes through it is
// held in the members the next one sees. Within a test, leer can be called many times, as the
// table loops do.
class ValoresPorDefectoTest : public pruebas::EntradaMotor {
 protected:
  void SetUp() override { prepararSinDefectos("BUILDING-TYPE = OBJETO\n"); }
  // Every call writes under the same file name, so the result must hold its own values: tests keep
  // an earlier object and still compare its fields after a later call has written other text. A
  // text the reader refuses stops the run inside the constructor, before anything is returned.
  ValoresPorDefecto leer(const std::string& texto) {
    tmp.escribir("defectos.inp", texto);
    return ValoresPorDefecto(rutaDefectos());
  }
};

// Keys the engine has no value of its own for, with their value in the
// fixture's minimal defaults file.
struct Requerido {
  // Bare key, without the equals sign. It serves three times: as the trace label, as the prefix
  // that picks the line to drop, and inside the expected message, so it must be spelt as in the
  // file.
  const char* clave;
  // Gives the field as a float whatever its type, so that one loop can compare them all. Integers
  // are cast, and the counts here are small enough for a float to hold exactly, 8760 included.
  Campo campo;
  float valor;
};
// A text field fits the numeric table by becoming a yes or no: SPACER-TYPE yields 1 when the field
// equals ALUMINIUM and 0 otherwise, so its expected 1 stands for the match and not for a value in
// the file.
const Requerido requeridos[] = {
    {"ROCP", [](auto& d) { return d.rocp; }, 1210.0f},
    {"DELTAT", [](auto& d) { return d.deltat; }, 3600.0f},
    {"FURN-CP", [](auto& d) { return d.furnCp; }, 1600.0f},
    {"FURN-FRACTION", [](auto& d) { return d.furnFraction; }, 0.5f},
    {"FURN-WEIGHT", [](auto& d) { return d.furnWeight; }, 10.0f},
    {"MAX-DEN", [](auto& d) { return float(d.maxDen); }, 4},
    {"MIN-NUM", [](auto& d) { return float(d.minNum); }, 3},
    {"MAX-NUM", [](auto& d) { return float(d.maxNum); }, 24},
    {"HCINT", [](auto& d) { return d.hcint; }, 3.0f},
    {"HRINT", [](auto& d) { return d.hrint; }, 5.0f},
    {"HCINT-HOR", [](auto& d) { return d.hcintHor; }, 2.0f},
    {"HRINT-HOR", [](auto& d) { return d.hrintHor; }, 5.5f},
    {"HPINT", [](auto& d) { return d.hpint; }, 0.002f},
    {"HPOUT", [](auto& d) { return d.hpout; }, 0.016f},
    {"NINT-WF", [](auto& d) { return float(d.nintWf); }, 200},
    {"NUM-HORAS", [](auto& d) { return float(d.numeroHoras); }, 8760},
    {"NUM-PUN-VEN", [](auto& d) { return float(d.numPunVen); }, 5},
    {"NUM-PUN-MUR", [](auto& d) { return float(d.numPunMur); }, 3},
    {"HCEXT", [](auto& d) { return d.hcext; }, 20.0f},
    {"FF-SKY-C", [](auto& d) { return d.ffSkyC; }, 0.5f},
    {"DISCR-FI", [](auto& d) { return float(d.discrFi); }, 11},
    {"DISCR-TE", [](auto& d) { return float(d.discrTe); }, 7},
    {"GROUND-REFLECTANCE", [](auto& d) { return d.groundReflectance; }, 0.2f},
    {"SPACER-TYPE", [](auto& d) { return d.spacerType == "ALUMINIUM" ? 1.0f : 0.0f; }, 1.0f},
    {"FRAME-WIDTH", [](auto& d) { return d.frameWidth; }, 0.06f},
    {"FRAME-ABS", [](auto& d) { return d.frameAbs; }, 0.7f},
    {"FRAME-CONDUCT", [](auto& d) { return d.frameConduct; }, 5.7f},
    {"RH-MAX", [](auto& d) { return d.rhMax; }, 70.0f},
    {"RH-MIN", [](auto& d) { return d.rhMin; }, 30.0f},
    {"JET-PARTITION", [](auto& d) { return float(d.jetPartition); }, 2},
    {"CROSS-PARTITION", [](auto& d) { return float(d.crossPartition); }, 2},
    {"AIR-TEMPERATURE", [](auto& d) { return d.airTemperature; }, 293.15f},
    {"X-PARTITION", [](auto& d) { return float(d.xPartition); }, 3},
    {"Y-PARTITION", [](auto& d) { return float(d.yPartition); }, 4},
    {"Z-PARTITION", [](auto& d) { return float(d.zPartition); }, 5},
    {"PILARES-POR-ZONA", [](auto& d) { return float(d.pilaresPorZona); }, 1},
    {"LINEAR-THERMAL-TRANSMITTANCE", [](auto& d) { return d.linearThermalTransmittance; }, 0.25f},
    {"ANCHO-P", [](auto& d) { return d.anchoP; }, 0.8f},
    {"ANCHO-V", [](auto& d) { return d.anchoV; }, 1.0f},
    {"ALTO-P", [](auto& d) { return d.altoP; }, 2.1f},
    {"ALTO-V", [](auto& d) { return d.altoV; }, 1.2f},
    {"CD-P", [](auto& d) { return d.cdP; }, 0.6f},
    {"CD-V", [](auto& d) { return d.cdV; }, 0.61f},
    {"H0", [](auto& d) { return d.h0; }, 0.5f},
    {"ARF-P", [](auto& d) { return d.arfP; }, 0.1f},
    {"ARF-V", [](auto& d) { return d.arfV; }, 0.2f},
    {"LONG-LEAK", [](auto& d) { return d.longLeak; }, 1.5f},
    {"C-LEAK", [](auto& d) { return d.cLeak; }, 0.0001f},
    {"N-LEAK", [](auto& d) { return d.nLeak; }, 0.65f},
    {"H-LEAK", [](auto& d) { return d.hLeak; }, 0.3f},
    {"SUP-CR", [](auto& d) { return d.supCr; }, 0.01f},
    {"C-CR", [](auto& d) { return d.cCr; }, 0.0002f},
    {"N-CR", [](auto& d) { return d.nCr; }, 0.66f},
    {"H-CR", [](auto& d) { return d.hCr; }, 0.4f},
};

// Keys with a default: the line that gives a value, the field, the value
// given and the default.
struct Opcional {
  // Whole line as it goes into the file, also used as the trace label.
  const char* linea;
  Campo campo;
  // The two must differ in each row, or the test could not tell a line that was read from one that
  // was ignored. For text fields they are 1 and 0, the result of a comparison:
  // STOP-AFTER-MINIMUM-REQUIREMENTS = NO gives 0, and its default YES gives 1.
  float dado, defecto;
};
// All rows are joined into one file, so they must be valid together. AUTOMATIC-SHUTTER = YES makes
// the shutter values compulsory, so taking out the SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER row
// would stop the reading of the whole file.
const Opcional opcionales[] = {
    {"LONGITUD-DE-REFERENCIA = -70.0", [](auto& d) { return d.longitudReferencia; }, -70.0f, 15.0f},
    {"ABS-CORTA = 0.6", [](auto& d) { return d.absCorta; }, 0.6f, 0.7f},
    {"EMISIVIDAD = 0.85", [](auto& d) { return d.emisividad; }, 0.85f, 0.9f},
    {"ALTURA-FORJADO = 0.3", [](auto& d) { return d.alturaForjado; }, 0.3f, 0.2f},
    {"PERMEABILIDAD = 27.0", [](auto& d) { return d.permeabilidad; }, 27.0f, 42.0f},
    {"DELTAP-ENSAYO-PERMEABILIDAD = 50.0", [](auto& d) { return d.deltapEnsayoPermeabilidad; }, 50.0f, 100.0f},
    {"VAPOUR-DIFFUSIVITY-FACTOR = 2.0", [](auto& d) { return d.vapourDiffusivityFactor; }, 2.0f, 1.0f},
    {"HREXT = 5.0", [](auto& d) { return d.hrext; }, 5.0f, 4.63f},
    {"RV_PARTITION = 3.0", [](auto& d) { return d.rvPartition; }, 3.0f, 1.0f},
    {"GROUND-K = 1.5", [](auto& d) { return d.groundK; }, 1.5f, 2.0f},
    {"GROUND-L = 2.0", [](auto& d) { return d.groundL; }, 2.0f, 1.0f},
    {"GROUND-R = 0.7", [](auto& d) { return d.groundR; }, 0.7f, 0.5f},
    {"GROUND-SH = 900.0", [](auto& d) { return d.groundSh; }, 900.0f, 1000.0f},
    {"GROUND-RO = 1800.0", [](auto& d) { return d.groundRo; }, 1800.0f, 2000.0f},
    {"GROUND-RV = 4.0", [](auto& d) { return d.groundRv; }, 4.0f, 1.0f},
    {"GROUND-EIT = 0.04", [](auto& d) { return d.groundEit; }, 0.04f, 0.0f},
    {"GROUND-L2DSTEADY = 1.2", [](auto& d) { return d.groundL2dsteady; }, 1.2f, 0.0f},
    {"GROUND-ZGROUND = -1.0", [](auto& d) { return d.groundZground; }, -1.0f, 0.0f},
    {"GROUND-HEIGHT = 0.5", [](auto& d) { return d.groundHeight; }, 0.5f, 0.0f},
    {"TINIFINITEDIFFERENCES = 20.0", [](auto& d) { return d.tinifinitedifferences; }, 20.0f, 22.0f},
    {"TAUMUROANCHO = 360000.0", [](auto& d) { return d.taumuroancho; }, 360000.0f, 540000.0f},
    {"NFRMUROS = 80", [](auto& d) { return float(d.nfrmuros); }, 80, 100},
    {"EIGENRATIO = 40.0", [](auto& d) { return d.eigenratio; }, 40.0f, 50.0f},
    {"ABS_PARTITION = 0.5", [](auto& d) { return d.absPartition; }, 0.5f, 0.7f},
    {"EMI_PARTITION = 0.8", [](auto& d) { return d.emiPartition; }, 0.8f, 0.9f},
    {"CON_PARTITION = 0.4", [](auto& d) { return d.conPartition; }, 0.4f, 0.8f},
    {"TH_PARTITION = 0.07", [](auto& d) { return d.thPartition; }, 0.07f, 0.1f},
    {"DEN_PARTITION = 900.0", [](auto& d) { return d.denPartition; }, 900.0f, 1500.0f},
    {"SH_PARTITION = 1000.0", [](auto& d) { return d.shPartition; }, 1000.0f, 800.0f},
    {"RES_PARTITION = 0.2", [](auto& d) { return d.resPartition; }, 0.2f, 0.0f},
    {"U_PARTITION = 2.0", [](auto& d) { return d.uPartition; }, 2.0f, 1.0f},
    {"MULTIPLICADOR-CONTORNOS = 6", [](auto& d) { return float(d.multiplicadorContornos); }, 6, 4},
    {"SEVERAL-OPTIONS = YES", [](auto& d) { return float(d.severalOptions); }, 1, 0},
    {"TOLERANCIA-PTL = 0.01", [](auto& d) { return d.toleranciaPtl; }, 0.01f, 0.001f},
    {"TOL-HOR-FRENTE-FORJADO = 20.0", [](auto& d) { return d.tolHorFrenteForjado; }, 20.0f, 30.0f},
    {"DEMANDA-MINIMA-CALEFACCION = -1000.0", [](auto& d) { return d.demandaMinimaCalefaccion; }, -1000.0f,
     -1200.0f},
    {"DEMANDA-MINIMA-REFRIGERACION = 1000.0", [](auto& d) { return d.demandaMinimaRefrigeracion; }, 1000.0f,
     1500.0f},
    {"STOP-AFTER-MINIMUM-REQUIREMENTS = NO", [](auto& d) { return float(d.stopTrasRequisitos == "YES"); }, 0, 1},
    {"AUTOMATIC-SHUTTER = YES", [](auto& d) { return float(d.automaticShutter == "YES"); }, 1, 0},
    {"SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER = 0.3",
     [](auto& d) { return d.shutterTransmittanceMultiplierSummer; }, 0.3f, 1.0f},
    {"SHUTTER-CONDUCTANCE-FACTOR = 0.8", [](auto& d) { return d.shutterConductanceFactor; }, 0.8f, 1.0f},
    {"SHUTTER-PERCENTAGE = 40.0", [](auto& d) { return d.shutterPercentage; }, 40.0f, 0.0f},
};

TEST_F(ValoresPorDefectoTest, EveryValueWithAndWithoutTheFile) {
  const ValoresPorDefecto minimo = leer(defectosMinimos());
  std::string completo;
  // The joined text gives both ABS-CORTA = 0.6 and ABS_PARTITION = 0.5, and the partition must
  // come out as 0.5: its own line wins over the surface value it would otherwise follow. The same
  // holds for EMISIVIDAD = 0.85 and EMI_PARTITION = 0.8.
  for (const auto& o : opcionales) completo += std::string(o.linea) + "\n";
  const ValoresPorDefecto dado = leer(completo + defectosMinimos());
  for (const auto& o : opcionales) {
    // Names the row in a failure message, since the assertions below are the same source lines for
    // each row.
    SCOPED_TRACE(o.linea);
    EXPECT_FLOAT_EQ(o.campo(minimo), o.defecto);
    EXPECT_FLOAT_EQ(o.campo(dado), o.dado);
  }
  for (const auto& r : requeridos) {
    SCOPED_TRACE(r.clave);
    EXPECT_FLOAT_EQ(r.campo(minimo), r.valor);
  }
  // The field hrext holds 4.63 when the key is absent, so its value alone cannot show whether the
  // file gave it. This flag does: N without the line, S with it.
  EXPECT_EQ(minimo.hrextDado, 'N');
  EXPECT_EQ(dado.hrextDado, 'S');
  // U_PARTITION is read under this type, which is why the table row can expect 2.0 without giving
  // a TYPE_PARTITION line.
  EXPECT_EQ(minimo.typePartition, "U-VALUE");
  EXPECT_TRUE(minimo.noHabitables.empty());
  EXPECT_TRUE(minimo.puentesTermicos.empty());
}

TEST_F(ValoresPorDefectoTest, AMissingRequiredValueStopsTheRunNamingIt) {
  for (const auto& r : requeridos) {
    SCOPED_TRACE(r.clave);
    // Rebuilds the minimal file without one key and leaves the others in place, so the missing key
    // is the one the message has to name.
    std::istringstream lineas(defectosMinimos());
    std::string texto, linea;
    // Calling rfind with position 0 tests for a prefix. The added " =" keeps longer names:
    // dropping HCINT removes "HCINT = ..." but leaves "HCINT-HOR = ...". It also means the minimal
    // text must start each required key in the first column, with one space before the equals
    // sign; otherwise the line would stay and no stop would come.
    while (std::getline(lineas, linea))
      if (linea.rfind(std::string(r.clave) + " =", 0) != 0) texto += linea + "\n";
    EXPECT_PARADA(leer(texto), std::string("Falta ") + r.clave + " en el fichero de valores por defecto");
  }
  // Shutters named by the file need their three values.
  EXPECT_PARADA(leer("AUTOMATIC-SHUTTER = YES\nSHUTTER-CONDUCTANCE-FACTOR = 0.8\n" + defectosMinimos()),
                "Falta SHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER");
}

// The file holds the keys and the junction rows its reader takes, each
// value a plain number: a misspelt key would leave its default, a misspelt
// kind drop its row, "12abc" read as 12; each stops the run at its line.
TEST_F(ValoresPorDefectoTest, AnUnknownKeyOrKindOrAWordThatIsNoNumberStopsAtItsLine) {
  const struct {
    std::string texto;
    const char* mensaje;
  } casos[] = {
      {"GROUND-KK = 2.0\n", "Palabra desconocida en la línea 1 de "},
      {"$ x\n\"P\" = THERMAL-BRIDG\n  TTL = 0.1\n  ..\n", "Tipo de registro desconocido en la línea 2 de "},
      {"\"P\" = THERMAL-BRIDGE\n  TTLL = 0.1\n  ..\n", "Palabra desconocida en la línea 2 de "},
      {"HCINT = 12abc\n", "Valor numérico no válido en HCINT: 12abc"},
      {"GROUND-R = nan\n", "Valor numérico no válido en GROUND-R: nan"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // The faulty text goes first, so the minimal lines after it cannot shift the expected line
    // number. The minimal file also has a good HCINT line, yet the bad one before it must still
    // stop the run.
    EXPECT_PARADA(leer(c.texto + defectosMinimos()), c.mensaje);
  }
}

TEST_F(ValoresPorDefectoTest, ANameInsideALongerNameIsNotTakenForIt) {
  // Without their own lines these must not read the longer names' values.
  const ValoresPorDefecto d = leer(
      "HCINT-HOR = 2.0\nGROUND-REFLECTANCE = 0.3\nGROUND-L2DSTEADY = 0.9\nDELTAP-ENSAYO-PERMEABILIDAD = 100.0\n"
      "HCINT = 3.0\nGROUND-R = 0.6\n" + defectosMinimos());
  // The longer name comes first in the text, so a search for the bare name would stop there and
  // give 2.0. GROUND-R is set up likewise: a loose match would take 0.3 from GROUND-REFLECTANCE
  // instead of 0.6.
  EXPECT_FLOAT_EQ(d.hcint, 3.0f);
  EXPECT_FLOAT_EQ(d.hcintHor, 2.0f);
  EXPECT_FLOAT_EQ(d.groundR, 0.6f);
  // No GROUND-L line is given, so this must be the default 1.0 and not the 0.9 of
  // GROUND-L2DSTEADY.
  EXPECT_FLOAT_EQ(d.groundL, 1.0f);
  // Here the short name ends the longer one instead of beginning it. A match in mid-word would
  // give the 100.0 of DELTAP-ENSAYO-PERMEABILIDAD in place of the default 42.0.
  EXPECT_FLOAT_EQ(d.permeabilidad, 42.0f);
  EXPECT_FLOAT_EQ(d.deltapEnsayoPermeabilidad, 100.0f);
}

TEST_F(ValoresPorDefectoTest, InternalPartitionsFlags) {
  struct Caso {
    const char* linea;
    // One flag is true in each case. The last, propias, is the fallback: it is set for CUSTOM, for
    // no line at all, and for the word DIRECTO, which does not stop the run as an unknown key
    // would.
    bool sobrescritas, anadidas, propias;
  } casos[] = {
      {"", false, false, true},
      {"INTERNAL-PARTITIONS = DEFAULT-OVERWRITTEN\n", true, false, false},
      {"INTERNAL-PARTITIONS = DEFAULT-ADDED\n", false, true, false},
      {"INTERNAL-PARTITIONS = CUSTOM\n", false, false, true},
      {"INTERNAL-PARTITIONS = DIRECTO\n", false, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.linea);
    const ValoresPorDefecto d = leer(c.linea + defectosMinimos());
    EXPECT_EQ(d.particionesSobrescritas, c.sobrescritas);
    EXPECT_EQ(d.particionesAnadidas, c.anadidas);
    EXPECT_EQ(d.particionesPropias, c.propias);
  }
}

TEST_F(ValoresPorDefectoTest, PartitionValuesFollowTheSurfaceValuesAndTheirType) {
  // Neither ABS_PARTITION nor EMI_PARTITION is given, so the partition takes 0.55 and 0.8 from the
  // surface keys, and not the 0.7 and 0.9 it has when those are absent too.
  const ValoresPorDefecto d = leer("ABS-CORTA = 0.55\nEMISIVIDAD = 0.8\n" + defectosMinimos());
  EXPECT_FLOAT_EQ(d.absPartition, 0.55f);
  EXPECT_FLOAT_EQ(d.emiPartition, 0.8f);
  // A partition given by its layers leaves its U-value unread.
  const ValoresPorDefecto capas = leer("TYPE_PARTITION = LAYERS\nU_PARTITION = 2.0\n" + defectosMinimos());
  EXPECT_EQ(capas.typePartition, "LAYERS");
  // The file says 2.0, but the field keeps its default 1.0.
  EXPECT_FLOAT_EQ(capas.uPartition, 1.0f);
}

TEST_F(ValoresPorDefectoTest, NonHabitableNamesAndThermalBridges) {
  const ValoresPorDefecto d =
      leer(defectosMinimos() +
           "NO-HABITABLES = ( \"GARAJE\", \"TRASTERO COMUN\")\n"
           "SET-DEFAULT FOR THERMAL-BRIDGE\n   FRSI = 0.75\n   ..\n"
           "\"FRENTE_FORJADO\" = THERMAL-BRIDGE\n   TTL = 0.4\n   ANGLE-MIN = 170\n   ANGLE-MAX = 190\n"
           "   TYPE = SLAB\n   PARTITION = YES\n   FRSI = 0.6\n   ..\n"
           "\"HUECO\" = THERMAL-BRIDGE\n   TTL = 0.2\n   ..\n");
  // An assertion that ends the test on failure, because the lines after it index into the list.
  ASSERT_EQ(d.noHabitables.size(), 2u);
  // Names keep their quotation marks, and a space inside them does not split the name.
  EXPECT_EQ(d.noHabitables[1], "\"TRASTERO COMUN\"");
  // The SET-DEFAULT block gives values to the rows but is not a row itself, so two junctions are
  // expected from three blocks.
  ASSERT_EQ(d.puentesTermicos.size(), 2u);
  const auto& forjado = d.puentesTermicos[0];
  EXPECT_EQ(forjado.nombre, "\"FRENTE_FORJADO\"");
  EXPECT_FLOAT_EQ(forjado.ttl, 0.4f);
  // The row's own FRSI of 0.6 wins over the 0.75 of the defaults block.
  EXPECT_FLOAT_EQ(forjado.frsi, 0.6f);
  EXPECT_FLOAT_EQ(forjado.angleMin, 170.0f);
  EXPECT_FLOAT_EQ(forjado.angleMax, 190.0f);
  EXPECT_EQ(forjado.type, "SLAB");
  EXPECT_EQ(forjado.partition, "YES");
  const auto& hueco = d.puentesTermicos[1];
  EXPECT_EQ(hueco.nombre, "\"HUECO\"");
  EXPECT_FLOAT_EQ(hueco.frsi, 0.75f);  // from the type's defaults block
  // Neither the row nor the defaults block gives this angle, so it stays at zero; TYPE and
  // PARTITION likewise fall back to the words expected below.
  EXPECT_FLOAT_EQ(hueco.angleMax, 0.0f);
  EXPECT_EQ(hueco.type, "MASONRY");
  EXPECT_EQ(hueco.partition, "BOTH");
}

// The string is changed in place. What remains is the text between the first quotation mark and
// the next, so anything after the closing mark is dropped. Without a closing mark only the opening
// one goes, and text without marks, or empty text, is left as it is.
TEST_F(ValoresPorDefectoTest, QuitarComillas) {
  struct Caso {
    const char* entrada;
    const char* salida;
  } casos[] = {{"\"YES\"", "YES"}, {"NO", "NO"}, {"\"A\" B\"", "A"}, {"\"abierto", "abierto"}, {"", ""}};
  for (const auto& c : casos) {
    std::string t = c.entrada;
    ValoresPorDefecto::quitarComillas(t);
    EXPECT_EQ(t, c.salida) << c.entrada;
  }
}

TEST_F(ValoresPorDefectoTest, TheInstallationsDefaultsFileReadsAsWritten) {
  const ValoresPorDefecto d(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/defectos.inp");
  // Values whose names begin longer names must be found on their own line.
  EXPECT_FLOAT_EQ(d.hcint, 2.5f);
  EXPECT_FLOAT_EQ(d.hcintHor, 2.85f);
  EXPECT_FLOAT_EQ(d.hrint, 5.13f);
  EXPECT_FLOAT_EQ(d.groundR, 0.5f);
  EXPECT_FLOAT_EQ(d.groundL, 1.0f);
  EXPECT_FLOAT_EQ(d.groundReflectance, 0.2f);
  // Neither the default 42.0 nor the 100.0 of the longer name that ends in this key, so the value
  // can only come from its own line.
  EXPECT_FLOAT_EQ(d.permeabilidad, 50.0f);
  EXPECT_FLOAT_EQ(d.deltapEnsayoPermeabilidad, 100.0f);
  // EN ISO 6946: exterior film 1 / (20 + 4.63) = 0.04 m2K/W.
  EXPECT_EQ(d.hrextDado, 'N');
  EXPECT_NEAR(1.0f / (d.hcext + d.hrext), 0.04f, 0.001f);
  // Interior film: 1 / (2.5 + 5.13) = 0.131 m2K/W, inside the tolerance around 0.13. Changing
  // either coefficient in the data file moves this sum.
  EXPECT_NEAR(1.0f / (d.hcint + d.hrint), 0.13f, 0.002f);
  EXPECT_EQ(d.discrFi, 11);
  EXPECT_EQ(d.discrTe, 7);
  EXPECT_EQ(d.numeroHoras, 8760);
  EXPECT_EQ(d.spacerType, "ALUMINIUM");
  EXPECT_TRUE(d.particionesPropias);
  EXPECT_EQ(d.stopTrasRequisitos, "YES");
  // Must hold before the indexed checks below, which reach up to index 7. Those also fix the order
  // of the junctions, so moving rows in the data file breaks them.
  ASSERT_EQ(d.puentesTermicos.size(), 11u);
  EXPECT_EQ(d.puentesTermicos[0].nombre, "\"FRENTE_FORJADO\"");
  EXPECT_EQ(d.puentesTermicos[0].type, "SLAB");
  EXPECT_EQ(d.puentesTermicos[7].type, "WINDOW-FRAME");
  // The list of non-habitable space conditions is given, and empty.
  std::vector<std::string> noHabitables{"x"};
  EXPECT_EQ(motor::LeerBDL(std::string(VATRO_SOURCE_DIR) + "/data/Libreria/defectos.inp")
                .leerListaCadenas("NO-HABITABLES", noHabitables),
            0);
  EXPECT_TRUE(d.noHabitables.empty());
}

} // namespace
