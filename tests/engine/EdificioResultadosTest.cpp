// The building's results: the comfort sections of the results file and the
// zone summary "ResumenRCC.bin"; and the building's infiltration rate.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/building/Edificio.h"
#include "engine/input/Global2.h"
#include "engine/base/ContextoEjecucion.h"
#include "engine/building/Resultados.h"
#include "engine/building/BalanceZona.h"
#include "platform/Ficheros.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using motor::Edificio;

namespace {

class EdificioResultadosTest : public pruebas::ConCarpetaTemporal {
 protected:
  EdificioResultadosTest() : registro("Error.log") { contexto.global2 = &registro; }
  motor::ContextoEjecucion contexto;
  // Space k: a zone with its hourly temperature and summary record, or a
  // space that is not simulated (null).
  const motor::BalanceZona* espacio(const std::string& nombre, bool habitable, bool simulado = true) {
    auto z = std::make_unique<motor::BalanceZona>(contexto);
    z->nombre = nombre;
    z->habitable = habitable;
    z->temperatura.assign(48, 20.0f);
    z->resumen = std::make_unique<motor::ResumenSalidas>();
    std::strcpy(z->resumen->cabecera.nombre, nombre.c_str());
    z->resumen->cabecera.area = 12.5f;
    zonas.push_back(std::move(z));
    espacios.push_back(simulado ? zonas.back().get() : nullptr);
    return zonas.back().get();
  }

  motor::Global2 registro;
  std::vector<std::unique_ptr<motor::BalanceZona>> zonas;
  std::vector<const motor::BalanceZona*> espacios;
};

} // namespace

TEST_F(EdificioResultadosTest, ComfortSectionsCountTheHoursOutsideTheBand) {
  motor::Resultados salida(tmp.fichero("rr"));
  auto* z = const_cast<motor::BalanceZona*>(espacio("\"Z1\"", true));
  espacio("\"copia\"", true, false);
  // Outdoor air at 0 C: comfort temperature 18.8 C by the running mean (17.8
  // by the monthly mean); band +-2.5 K.  The file shows the float values.
  z->temperatura[0] = 13.8f;   // 2.5 K below the band: 1 + 1
  z->temperatura[1] = 16.3f;   // on the band's edge: nothing
  z->temperatura[30] = 22.55f; // 1.25 K above: 1 + 0.5
  const std::vector<float> exterior(48, 0.0f);
  Edificio::escribirConfort(salida, espacios, exterior.data(), 48, 0);

  const std::string texto = tmp.leer("rr");
  const std::string banda = "\r\n//***********************************";
  EXPECT_EQ(texto.rfind(banda + "\r\ni, mes ,dia, hora, Temperatura exterior, Temperatura operativa de confort "
                                "Metodo adaptativo 1, Temperatura operativa de confort Metodo adaptativo 2" +
                            banda + "\r\n1.000000, 1.000000, 1.000000, 1.000000, 0.000000, 17.799999, 18.799999\r\n",
                        0),
            0u);
  EXPECT_NE(texto.find("\r\n48.000000, 1.000000, 2.000000, 24.000000, 0.000000, 17.799999, 18.799999"),
            std::string::npos);
  // The copy is left out of the temperatures and shows 0 in the tables.
  EXPECT_NE(texto.find("Temperatura real de cada zona" + banda + "\r\n13.800000, \r\n16.299999, \r\n20.000000, "),
            std::string::npos);
  const std::string invierno = "Resultados de confort para invierno para todos los meses y todas las zonas" + banda +
                               "\r\n 2.000000, 0.000000,\r\n 0.000000, 0.000000,";
  EXPECT_NE(texto.find(invierno), std::string::npos);
  const std::string verano = "Resultados de confort para verano para todos los meses y todas las zonas" + banda +
                             "\r\n 1.500000, 0.000000,\r\n 0.000000, 0.000000,";
  EXPECT_NE(texto.find(verano), std::string::npos);
}

TEST_F(EdificioResultadosTest, ZoneSummaryHoldsTheRecordsOfTheZonesGiven) {
  std::vector<const motor::BalanceZona*> habitables{espacio("\"Z1\"", true), espacio("\"Z2\"", true)};
  Edificio::escribirResumenRCC(tmp.fichero("ResumenRCC.bin"), habitables);
  const std::string bytes = tmp.leer("ResumenRCC.bin");
  ASSERT_EQ(bytes.size(), 4u + 2u * 285896u);
  std::int32_t Z;
  std::memcpy(&Z, bytes.data(), 4);
  EXPECT_EQ(Z, 2);
  EXPECT_STREQ(bytes.data() + 4, "\"Z1\"");
  EXPECT_STREQ(bytes.data() + 4 + 285896, "\"Z2\"");
  float area;
  std::memcpy(&area, bytes.data() + 4 + 285896 + 52, 4);
  EXPECT_EQ(area, 12.5f);
}

// The record is made whole as it is written: the hours the outputs kept, and
// for the hours they filled the zone's air temperature; zeros after them.
TEST_F(EdificioResultadosTest, ZoneSummaryTakesTheAirTemperatureOfTheHoursFilled) {
  auto* z = const_cast<motor::BalanceZona*>(espacio("\"Z1\"", true));
  z->temperatura[3] = 23.5f;
  z->resumen->horas = 40;
  z->resumen->calefaccionDisponible[3] = 1;
  z->resumen->caudalMasicoExterior[3] = 0.25f;
  Edificio::escribirResumenRCC(tmp.fichero("ResumenRCC.bin"), {z});
  const std::string bytes = tmp.leer("ResumenRCC.bin");
  ASSERT_EQ(bytes.size(), 4u + 285896u);
  const auto registro = std::make_unique<motor::ResumenZona>();
  std::memcpy(registro.get(), bytes.data() + 4, sizeof(motor::ResumenZona));
  EXPECT_EQ(registro->cabecera.area, 12.5f);
  EXPECT_EQ(registro->temperaturaAire[3], 23.5f);
  EXPECT_EQ(registro->temperaturaAire[39], 20.0f);
  EXPECT_EQ(registro->temperaturaAire[40], 0.0f);
  EXPECT_EQ(registro->calefaccionDisponible[3], 1);
  EXPECT_EQ(registro->calefaccionDisponible[4], 0);
  EXPECT_EQ(registro->caudalMasicoExterior[3], 0.25f);
  EXPECT_EQ(registro->consignaCalefaccion[3], 0.0f);  // a zone without systems

  // After a zone with more hours filled, the next record's hours past its
  // own are zeros all the same.
  auto* lleno = const_cast<motor::BalanceZona*>(espacio("\"Z2\"", true));
  lleno->resumen->horas = 48;
  Edificio::escribirResumenRCC(tmp.fichero("ResumenRCC.bin"), {lleno, z});
  const std::string dos = tmp.leer("ResumenRCC.bin");
  ASSERT_EQ(dos.size(), 4u + 2u * 285896u);
  EXPECT_EQ(dos.substr(4 + 285896), bytes.substr(4));
  std::memcpy(registro.get(), dos.data() + 4, sizeof(motor::ResumenZona));
  EXPECT_EQ(registro->temperaturaAire[47], 20.0f);
}

TEST_F(EdificioResultadosTest, WithoutHabitableZonesTheSummaryHoldsOnlyItsCount) {
  Edificio::escribirResumenRCC(tmp.fichero("ResumenRCC.bin"), {});
  EXPECT_EQ(tmp.leer("ResumenRCC.bin"), std::string(4, '\0'));
  EXPECT_PARADA(Edificio::escribirResumenRCC(tmp.fichero("no/existe/ResumenRCC.bin"), {}),
                "Error abriendo archivo de escritura de datos para el c\xc3\xa1lculo del consumo");
}

TEST(EdificioInfiltracion, EnvelopeFlowAndBuildingTypeCoefficient) {
  // At p = 0 only the windward side lets air in: q1 + q4 + q6.
  float E = 0.0f;
  const float q = Edificio::caudalEnvolvente(0.0f, 2.0f, 10.0f, 0.0f, 0.0f, 0.3f, 100.0f, 5.0f, E);
  const double a1 = std::pow(2.4, 0.67), a2 = std::pow(4.8, 0.67);
  const double entra = 2 * 10 * a1 * 0.5 + 0.3 * 100 * a1 * 0.5 + 5 * std::sqrt(2.4) * 0.5;
  const double sale = 2 * 10 * a2 * 0.5 + 0.3 * 100 * a2 * 0.5 + 5 * std::sqrt(4.8) * 0.5;
  EXPECT_NEAR(E, entra, 1e-3);
  EXPECT_NEAR(q, entra - sale, 1e-3);

  struct Caso {
    const char* tipo;
    float c;
  } casos[] = {{"Unifamiliar", 0.3f}, {"Bloque", 0.24f}, {"Terciario", 0.1f}, {"\"Bloque\"", 0.3f}, {"bloque", 0.3f}};
  for (const Caso& c : casos) EXPECT_FLOAT_EQ(Edificio::coeficienteTipoEdificio(c.tipo), c.c) << c.tipo;
}


namespace {

// A run without tables leaves no results file, and none of an earlier run;
// the first table makes it.
TEST(ResultadosFichero, SoloExisteConSusTablas) {
  pruebas::CarpetaTemporal tmp;
  const std::string ruta = tmp.escribir("rr", "de una ejecución anterior");
  {
    motor::Resultados r(ruta);
    EXPECT_FALSE(std::filesystem::exists(ruta));
  }
  EXPECT_FALSE(std::filesystem::exists(ruta));
  motor::Resultados r(ruta);
  const float fila[] = {1.5f, 2.0f};
  const float* filas[] = {fila};
  r.escribirTabla("Tabla", filas, 1, 2);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(ruta, texto));
  EXPECT_NE(texto.find("Tabla"), std::string::npos);
  EXPECT_NE(texto.find("1.500000"), std::string::npos);
  EXPECT_EQ(texto.find("anterior"), std::string::npos);
}

}  // namespace
