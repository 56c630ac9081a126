#include "engine/input/Tablas.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Tablas;

const std::string espana = "LONGITUD-DE-REFERENCIA = 0.0\n";
const std::string chile = "LONGITUD-DE-REFERENCIA = -70.0\n";

std::string libreria(const std::string& nombre) { return std::string(VATRO_SOURCE_DIR) + "/data/Libreria/" + nombre; }

class TablasTest : public pruebas::EntradaMotor {
 protected:
  std::string tablas(const std::string& texto) { return tmp.escribir("Tablas.dat", texto); }
  // The four orientation objects of a zone, empty.
  static std::string orientaciones(const std::string& zona, bool conSur = true) {
    std::string t;
    for (const char* o : {"NORTE-", "ESTE/OESTE-", "SURESTE/SUROESTE-", "SUR-"})
      if (conSur || std::string(o) != "SUR-") t += "\"" + std::string(o) + zona + "\" = ORIENTACION\n  ..\n";
    return t;
  }
};

TEST_F(TablasTest, MissingValuesTakeTheirDefaults) {
  preparar(espana);
  Tablas t("X1", tablas("\"X1\" = ZONA\n  Transmitancia-maxima-huecos = 2.2\n  ..\n" + orientaciones("X1")), global_->invertirLongitud);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, 2.2f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaCubierta, 0.5f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaSuelos, 0.53f);
  EXPECT_FLOAT_EQ(t.factorSolarLucernarios, 0.32f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, 0.5f);
  EXPECT_EQ(t.porcentajeHuecosMaximo, 100);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, 1.0f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 0.74f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.62f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.46f);
  EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, 27.0f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[0], 0.64f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[1], 0.78f);
  EXPECT_FLOAT_EQ(t.fRsiMinimo[2], 0.9f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.94f);
  EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 100);
}

TEST_F(TablasTest, SpanishRulesReadTheOrientationLists) {
  preparar(espana);
  Tablas t("X1", tablas("\"X1\" = ZONA\n  Transmitancia-media-cubierta = 0.41\n  fRsi-minimo = ( 0.5 )\n  ..\n"
                        "\"NORTE-X1\" = ORIENTACION\n  Transmitancia-media-muros = 0.73\n"
                        "  Porcentaje-huecos-maximo = 60\n  Transmitancia-media-de-huecos = ( 4.4, &d, 3.4, 2.9)\n"
                        "  Factor-solar-modificado-de-huecos-alto = ( 1, 1, 0.6)\n  ..\n"
                        "\"ESTE/OESTE-X1\" = ORIENTACION\n  ..\n"
                        "\"SURESTE/SUROESTE-X1\" = ORIENTACION\n  Factor-solar-modificado-de-huecos-bajo = ( 0.5)\n  ..\n"
                        "\"SUR-X1\" = ORIENTACION\n  Factor-solar-modificado-de-huecos-medio = ( 0.7, 0.6)\n  ..\n"), global_->invertirLongitud);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaLucernarios, 0.41f);  // the roofs' value
  for (float f : t.fRsiMinimo) EXPECT_FLOAT_EQ(f, 0.5f);
  EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, 0.73f);
  EXPECT_EQ(t.porcentajeHuecosMaximoNorte, 60);
  const float norte[] = {4.4f, 4.4f, 3.4f, 2.9f, 2.9f, 2.9f};
  for (int b = 0; b < Tablas::bandas; ++b) {
    EXPECT_FLOAT_EQ(t.transmitanciaMediaHuecos[0][b], norte[b]);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaHuecos[1][b], 5.7f);  // no list: no limit of its own
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[2][0][b], 0.5f);
    EXPECT_FLOAT_EQ(t.factorSolarHuecos[1][0][b], 1.0f);
  }
  EXPECT_FLOAT_EQ(t.factorSolarHuecos[0][2][5], 0.6f);
  EXPECT_FLOAT_EQ(t.factorSolarHuecos[3][1][0], 0.7f);
  EXPECT_FLOAT_EQ(t.factorSolarHuecos[3][1][5], 0.6f);
}

TEST_F(TablasTest, ChileanRulesUseTheirOwnKeysAndDefaults) {
  preparar(chile);
  // The Spanish roof and floor keys do not count under these rules.
  Tablas t("3", tablas("\"3\" = ZONA\n  Transmitancia-maxima-cubiertas = 0.4\n  Transmitancia-maxima-suelos = 0.5\n"
                       "  Transmitancia-maxima-muros = 1.9\n  Porcentaje-maximo-ventanas-2 = 60.0\n  ..\n"), global_->invertirLongitud);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, 0.25f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, 0.32f);
  EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, 1.9f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], 12.0f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[1], 60.0f);
  EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[2], 37.0f);

  Tablas sinMuros("3", tablas("\"3\" = ZONA\n  Transmitancia-maxima-techumbres = 0.47\n  ..\n"), global_->invertirLongitud);
  EXPECT_FLOAT_EQ(sinMuros.transmitanciaMaximaCubiertas, 0.47f);
  EXPECT_FLOAT_EQ(sinMuros.transmitanciaMaximaMuros, 0.6f);
}

TEST_F(TablasTest, AMissingZoneOrOrientationStopsTheRun) {
  preparar(espana);
  EXPECT_PARADA(Tablas("X2", tablas("\"X1\" = ZONA\n  ..\n" + orientaciones("X1")), global_->invertirLongitud), "No se encuentra: X2");
  // The South object is needed even though no check reads its lists.
  EXPECT_PARADA(Tablas("X1", tablas("\"X1\" = ZONA\n  ..\n" + orientaciones("X1", false)), global_->invertirLongitud),
                "No se encuentra: SUR-X1");
}

// A value that no limit table can hold, a list longer than its bands and a
// file cut short stop the run naming the record and the key (or the file).
TEST_F(TablasTest, AValueOrAFileThatDoesNotReadStopsTheRun) {
  preparar(espana);
  struct Caso {
    const char* zona;   // lines of the zone
    const char* norte;  // lines of the North object
    const char* mensaje;
  };
  const Caso casos[] = {
      {"  Transmitancia-maxima-muros = 1e30\n", "", "Transmitancia-maxima-muros fuera de rango: 1e+30 (admite de 0 a 10)"},
      {"  Transmitancia-maxima-muros = -1e30\n", "", "Transmitancia-maxima-muros fuera de rango: -1e+30"},
      {"  Porcentaje-huecos-maximo = 160\n", "", "Porcentaje-huecos-maximo fuera de rango: 160 (admite de 0 a 100)"},
      {"  fRsi-minimo = ( 0,5, 0.66, 0.80 )\n", "", "fRsi-minimo valor numérico no válido: 0,5"},
      {"  fRsi-minimo = ( 0.5, 12abc, 0.80 )\n", "", "fRsi-minimo"},
      {"  fRsi-minimo = ( 0.5, 1e30 )\n", "", "fRsi-minimo fuera de rango: 1e+30 (admite de 0 a 1)"},
      {"", "  Transmitancia-media-de-huecos = ( 4.4, 0x1A )\n", "Transmitancia-media-de-huecos"},
      {"", "  Factor-solar-modificado-de-huecos-bajo = ( 0.5, &d, 7 )\n",
       "Factor-solar-modificado-de-huecos-bajo fuera de rango: 7 (admite de 0 a 1, o -1)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.zona) + c.norte);
    const std::string texto = "\"X1\" = ZONA\n" + std::string(c.zona) + "  ..\n\"NORTE-X1\" = ORIENTACION\n" +
                              c.norte + "  ..\n\"ESTE/OESTE-X1\" = ORIENTACION\n  ..\n"
                              "\"SURESTE/SUROESTE-X1\" = ORIENTACION\n  ..\n\"SUR-X1\" = ORIENTACION\n  ..\n";
    EXPECT_PARADA(Tablas("X1", tablas(texto), global_->invertirLongitud), c.mensaje);
  }
  // Cut inside its last record: refused even though the zone asked for is whole.
  const std::string entero = "\"X1\" = ZONA\n  ..\n" + orientaciones("X1") + "$ fin\n";
  const std::string cortado = entero + "\"X2\" = ZONA\n  Transmitancia-maxima-muros = 0.";
  EXPECT_PARADA(Tablas("X1", tablas(cortado), global_->invertirLongitud), "Fichero de tablas incompleto: ");
  Tablas bien("X1", tablas(entero), global_->invertirLongitud);
  EXPECT_FLOAT_EQ(bien.transmitanciaMaximaMuros, 0.74f);
}

// A damaged value in any zone of the file stops every run, whichever zone it
// asks for, naming the file, the line, the record and the key: a run of X1
// refuses a file whose X2 (after X1's five records, from line 11) holds it.
TEST_F(TablasTest, ADamagedZoneStopsTheRunOfAnyZone) {
  preparar(espana);
  struct Caso {
    const char* zona;   // lines of X2's zone (its line 12 on)
    const char* norte;  // lines of X2's North object
    const char* mensaje;
  };
  const Caso casos[] = {
      {"  Transmitancia-maxima-muros = 1e30\n", "",
       "\"X2\", Transmitancia-maxima-muros fuera de rango: 1e+30 (admite de 0 a 10) en la línea 12 de "},
      {"  Transmitancia-maxima-muros = -1e30\n", "", "Transmitancia-maxima-muros fuera de rango: -1e+30"},
      {"  Transmitancia-media-suelos = -0.53\n", "", "Transmitancia-media-suelos fuera de rango: -0.53"},
      {"  Transmitancia-maxima-huecos = 0,5\n", "",
       "Transmitancia-maxima-huecos valor numérico no válido: 0,5 en la línea 12 de "},
      {"  Permeabilidad-maxima-huecos = 12abc\n", "", "Permeabilidad-maxima-huecos valor numérico no válido: 12abc"},
      {"  Transmitancia-maxima-suelos = 0x1A\n", "", "Transmitancia-maxima-suelos valor numérico no válido: 0x1A"},
      {"  Transmitancia-maxima-suelos = 1 2\n", "", "Transmitancia-maxima-suelos valor numérico no válido: 1 2"},
      {"  Porcentaje-huecos-maximo = 60.5\n", "", "Porcentaje-huecos-maximo valor numérico no válido: 60.5"},
      {"  Porcentaje-huecos-maximo = 160\n", "", "Porcentaje-huecos-maximo fuera de rango: 160 (admite de 0 a 100)"},
      {"  Transmitancia-maxima-muro = 0.74\n", "",
       "Palabra desconocida en la línea 12 de %: Transmitancia-maxima-muro en \"X2\""},
      {"  fRsi-minimo = ( 0,5, 0.66, 0.80 )\n", "", "fRsi-minimo valor numérico no válido: 0,5 en la línea 12"},
      {"  fRsi-minimo = ( 0,5 )\n", "", "fRsi-minimo valor numérico no válido: 0,5 en la línea 12"},
      {"  fRsi-minimo = ( 0.5, 12abc )\n", "", "\"X2\", fRsi-minimo valor numérico no válido: 12abc"},
      {"  fRsi-minimo = ( 0.5,\n  1e30 )\n", "", "fRsi-minimo fuera de rango: 1e+30 (admite de 0 a 1) en la línea 12"},
      {"  fRsi-minimo = ( 0.5, 0.6\n", "", "fRsi-minimo: lista no válida en la línea 12"},
      {"  fRsi-minimo = ( &d, 0.6 )\n", "", "fRsi-minimo valor numérico no válido: &d"},
      {"", "  Transmitancia-media-de-huecos = ( 4.4, 0x1A )\n",
       "\"NORTE-X2\", Transmitancia-media-de-huecos valor numérico no válido: 0x1A en la línea 14"},
      {"", "  Factor-solar-modificado-de-huecos-bajo = ( 0.5, &d, 7 )\n",
       "Factor-solar-modificado-de-huecos-bajo fuera de rango: 7 (admite de 0 a 1, o -1)"},
      {"", "  Factor-solar-modificado-de-huecos-alto = ( 1, 1, 1, 1, 1, 1, 1 )\n",
       "Factor-solar-modificado-de-huecos-alto: la lista tiene 7 valores, admite 6"},
      {"", "  Transmitancia-maxima-muros = 0.74\n", "Palabra desconocida en la línea 14 de %: Transmitancia-maxima-muros en \"NORTE-X2\""},
      {"  ..\n  Transmitancia-maxima-muros = 0.74\n", "", "Transmitancia-maxima-muros fuera de todo registro"},
      {"  ..\n\"X3\" = ZONAS\n", "", "Tipo de registro desconocido en la línea 13 de %: \"X3\" = ZONAS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.zona) + c.norte);
    const std::string texto = "\"X1\" = ZONA\n  ..\n" + orientaciones("X1") + "\"X2\" = ZONA\n" + c.zona +
                              "  ..\n\"NORTE-X2\" = ORIENTACION\n" + c.norte + "  ..\n";
    const std::string ruta = tablas(texto);
    std::string mensaje = c.mensaje;
    if (const std::size_t p = mensaje.find('%'); p != std::string::npos) mensaje.replace(p, 1, ruta);
    EXPECT_PARADA(Tablas("X1", ruta, global_->invertirLongitud), mensaje);
  }
  // The same file whole reads, and its other zone's lists may repeat ("&d")
  // and mark a dash (-1).
  const std::string bien = "\"X1\" = ZONA\n  ..\n" + orientaciones("X1") + "\"X2\" = ZONA\n  fRsi-minimo = ( 0.5 )\n  ..\n"
                           "\"NORTE-X2\" = ORIENTACION\n  Transmitancia-media-de-huecos = ( 4.4, &d, -1 )\n  ..\n";
  EXPECT_NO_THROW(Tablas("X1", tablas(bien), global_->invertirLongitud));
}

// Reference values: Codigo Tecnico de la Edificacion, DB HE 1 (2006), table
// 2.1 (maximum transmittances, W/m2K), section 2.3 (window permeability,
// m3/h m2), table 3.2 (minimum temperature factors) and table 2.2 (limit
// mean transmittances of walls, floors and roofs).
TEST_F(TablasTest, TheInstallationsSpanishTables) {
  preparar(espana);
  struct Caso {
    const char* zona;
    float muros, suelos, cubiertas, huecos, medianeras, permeabilidad, frsi3, frsi5, mediaMuros;
  } casos[] = {
      {"A3", 1.22f, 0.69f, 0.65f, 5.7f, 1.22f, 50.0f, 0.50f, 0.80f, 0.94f},
      {"B4", 1.07f, 0.68f, 0.59f, 5.7f, 1.07f, 50.0f, 0.52f, 0.80f, 0.82f},
      {"C2", 0.95f, 0.65f, 0.53f, 4.4f, 1.00f, 27.0f, 0.56f, 0.80f, 0.73f},
      {"D3", 0.86f, 0.64f, 0.49f, 3.5f, 1.00f, 27.0f, 0.61f, 0.90f, 0.66f},
      {"E1", 0.74f, 0.62f, 0.46f, 3.1f, 1.00f, 27.0f, 0.64f, 0.90f, 0.57f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.zona);
    Tablas t(c.zona, libreria("Tablas(Dunar).dat"), global_->invertirLongitud);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, c.muros);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, c.suelos);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, c.cubiertas);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaHuecos, c.huecos);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMedianeras, c.medianeras);
    EXPECT_FLOAT_EQ(t.permeabilidadMaximaHuecos, c.permeabilidad);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[0], c.frsi3);
    EXPECT_FLOAT_EQ(t.fRsiMinimo[2], c.frsi5);
    EXPECT_FLOAT_EQ(t.transmitanciaMediaMuros, c.mediaMuros);
  }
  for (const char* zona : {"A4", "B3", "C1", "C3", "C4", "D1", "D2"}) EXPECT_NO_THROW(Tablas(zona, libreria("Tablas(Dunar).dat"), global_->invertirLongitud)) << zona;
}

// Reference values: Ordenanza General de Urbanismo y Construcciones,
// article 4.1.10 (roof, wall and ventilated-floor maxima, W/m2K, and the
// maximum glazed shares, %).
TEST_F(TablasTest, TheInstallationsChileanTables) {
  preparar(chile);
  struct Caso {
    const char* zona;
    float techumbres, muros, pisos, v1, v2, v3;
  } casos[] = {
      {"1", 0.84f, 4.0f, 3.60f, 50.0f, 60.0f, 80.0f},
      {"4", 0.38f, 1.7f, 0.60f, 21.0f, 60.0f, 75.0f},
      {"7", 0.25f, 0.6f, 0.32f, 12.0f, 28.0f, 37.0f},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.zona);
    Tablas t(c.zona, libreria("Tablas(Chile).dat"), global_->invertirLongitud);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaCubiertas, c.techumbres);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaMuros, c.muros);
    EXPECT_FLOAT_EQ(t.transmitanciaMaximaSuelos, c.pisos);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[0], c.v1);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[1], c.v2);
    EXPECT_FLOAT_EQ(t.porcentajeMaximoVentanas[2], c.v3);
  }
  for (const char* zona : {"2", "3", "5", "6"}) EXPECT_NO_THROW(Tablas(zona, libreria("Tablas(Chile).dat"), global_->invertirLongitud)) << zona;
}

} // namespace
