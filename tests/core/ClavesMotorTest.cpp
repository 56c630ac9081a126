// The engine's key table: one entry for a key of a kind, every key one the
// engine's vocabulary knows for its kinds, limits that hold their bounds as
// written (as the engine keeps a value, a float), and the text a message
// gives of them.
#include "core/ClavesMotor.h"

#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "core/Vocabulario.h"

namespace {

using clavesMotor::Fichero;

// A record of the kind holding the key, as the input writes it.
std::string registro(std::string_view tipo, std::string_view clave) {
  std::string linea = clave == "V" ? "V1 = ( 1, 2 )" : clave == "\"\"" ? "\"Ladrillo\" = 0.5" : std::string(clave) + " = 1";
  if (tipo.empty()) return linea + "\r\n";
  return "\"R\" = " + std::string(tipo) + "\r\n   " + linea + "\r\n   ..\r\n";
}

TEST(ClavesMotor, EachKeyOfAKindHasOneEntryThatTheVocabularyKnows) {
  std::set<std::tuple<int, std::string, std::string>> vistas;
  for (const clavesMotor::Clave& c : clavesMotor::tabla()) {
    SCOPED_TRACE(std::string(c.clave) + " of " + std::string(c.tipos));
    EXPECT_FALSE(c.razon.empty());
    EXPECT_FALSE(std::isnan(c.minimo.valor) || std::isnan(c.maximo.valor));
    EXPECT_LE(c.minimo.valor, c.maximo.valor);
    for (std::string_view t : clavesMotor::tiposDe(c)) {
      EXPECT_TRUE(vistas.emplace(static_cast<int>(c.fichero), std::string(t), std::string(c.clave)).second)
          << "twice: " << t << " " << c.clave;
      EXPECT_EQ(clavesMotor::buscar(c.fichero, t, c.clave), &c);
      if (c.fichero != Fichero::Entrada) continue;
      const auto faltas = vocabulario::revisar(registro(t, c.clave), vocabulario::Lector::Motor, 1);
      EXPECT_TRUE(faltas.empty()) << t << " " << c.clave << ": " << (faltas.empty() ? "" : faltas[0].cita);
    }
  }
}

// A key is found as the readers write it, in a record's kind as they name
// it; the run's settings also from the records that carry them.
TEST(ClavesMotor, KeysAreFoundAsTheReadersWriteThem) {
  const struct {
    Fichero fichero;
    const char* tipo;
    const char* clave;
    const char* hallada;  // null: no entry
  } casos[] = {
      {Fichero::Entrada, "SPACE ", "HEIGHT ", "HEIGHT"},
      {Fichero::Entrada, "CONSTRUCTION", "U-VALUE =", "U-VALUE"},
      {Fichero::Entrada, "SPACE", " X ", "X"},
      {Fichero::Entrada, "POLYGON", "V12", "V"},
      {Fichero::Entrada, "PARTITION-COEFFICIENT", "\"Ladrillo perforado\"", "\"\""},
      {Fichero::Entrada, "BUILD-PARAMETERS", "LATITUDE", "LATITUDE"},
      {Fichero::Entrada, "RUN-PERIOD-PD", "END-DAY", "END-DAY"},
      {Fichero::Entrada, "", "LATITUDE", "LATITUDE"},
      {Fichero::Defectos, "", "HCINT", "HCINT"},
      {Fichero::Defectos, "THERMAL-BRIDGE", "TTL =", "TTL"},
      // Another kind's key, a setting in a record that carries none, the
      // other file's key, a vertex key that is no vertex.
      {Fichero::Entrada, "SPACE", "SHADING-COEF", nullptr},
      {Fichero::Entrada, "SPACE", "LATITUDE", nullptr},
      {Fichero::Entrada, "", "HCINT", nullptr},
      {Fichero::Entrada, "POLYGON", "V1A", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + "/" + c.clave);
    const clavesMotor::Clave* e = clavesMotor::buscar(c.fichero, c.tipo, c.clave);
    if (!c.hallada) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->clave, c.hallada);
  }
}

// Each bound as written, for the value as the engine keeps it; the values a
// writer uses besides the range; and what a message says is admitted.
TEST(ClavesMotor, LimitsHoldTheirBoundsAsWritten) {
  const auto clave = [](const char* tipo, const char* k) {
    const clavesMotor::Clave* c = clavesMotor::buscar(Fichero::Entrada, tipo, k);
    EXPECT_NE(c, nullptr) << k;
    return c;
  };
  const struct {
    const char* tipo;
    const char* clave;
    double valor;
    bool admitido;
  } casos[] = {
      {"MATERIAL", "DENSITY", 0, false},         // open: a density of nothing
      {"MATERIAL", "DENSITY", 1e-3, true},
      {"MATERIAL", "DENSITY", 20000, true},      // closed
      {"MATERIAL", "DENSITY", 20000.01, false},
      {"SPACE-CONDITIONS", "AREA/PERSON", 0.1, true},  // a bound that is no float: as the value is kept
      {"SPACE-CONDITIONS", "AREA/PERSON", 0.0999, false},
      {"SPACE-CONDITIONS", "LIGHTING-W/AREA", -12, false},
      {"SYSTEM-CONDITIONS", "MAX-HEAT-RATE", -1e20, true},  // the main program's no limit
      {"SYSTEM-CONDITIONS", "MAX-HEAT-RATE", -1e19, false},
      {"SYSTEM-CONDITIONS", "MAX-HEAT-RATE", -24000, true},
      {"SCHEDULE-PD", "MONTH", 12.9, true},  // its whole part is taken
      {"SCHEDULE-PD", "MONTH", 13, false},
      {"", "LATITUDE", -90, true},
      {"", "LATITUDE", NAN, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.clave) + " " + std::to_string(c.valor));
    if (const clavesMotor::Clave* e = clave(c.tipo, c.clave)) {
      EXPECT_EQ(clavesMotor::admite(*e, c.valor), c.admitido);
    }
  }
  const struct {
    const char* tipo;
    const char* clave;
    const char* texto;
  } textos[] = {
      {"MATERIAL", "DENSITY", "más de 0 y hasta 20000 kg/m3"},
      {"SCHEDULE-PD", "MONTH", "de 1 a menos de 13"},
      {"", "LATITUDE", "de -90 a 90 °"},
      {"SYSTEM-CONDITIONS", "MAX-HEAT-RATE", "de -1e+09 a 1e+09 W, o -1e+20, o 1e+20"},
  };
  for (const auto& t : textos) {
    if (const clavesMotor::Clave* e = clave(t.tipo, t.clave)) {
      EXPECT_EQ(clavesMotor::admitidos(*e), t.texto);
    }
  }
  if (const clavesMotor::Clave* e = clave("SPACE-CONDITIONS", "LIGHTING-W/AREA")) {
    EXPECT_EQ(clavesMotor::textoFuera(*e, -12), " fuera de rango: -12 (admite de 0 a 100 W/m2)");
  }
}

}  // namespace
