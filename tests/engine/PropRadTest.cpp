// Radiative properties of surfaces: angular tables, direction sets and the
// stored results of the ray tracer.
#include <cmath>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/base/EstadoEjecucion.h"
#include "engine/input/Directorios.h"
#include "engine/geometry/PoliArea.h"
#include "engine/solar/PropRadVariables.h"
#include "engine/geometry/Rayo.h"
#include "tests/engine/Parada.h"
#include "tests/support/TemporalTest.h"

using namespace motor;

namespace {

// A library folder with two angular tables: uniform in angle up to 90, and
// everything within 10 degrees.
class Propiedades : public pruebas::ConRegistro {
 protected:
  Propiedades() {
    tmp.escribir("config.ini", "LIB = \"lib/\"\r\n");
    tmp.escribir("lib/default.bulb", "4\r\n0 0\r\n30 0.3333333\r\n60 0.6666667\r\n90 1\r\n");
    tmp.escribir("lib/estrecha.bulb", "2\n0 0\n10 1\n");
    carpetas = std::make_unique<Directorios>(tmp.ruta());
    contexto.directorios = carpetas.get();
  }
  pruebas::CarpetaTemporal tmp;
  std::unique_ptr<Directorios> carpetas;
};

} // namespace

TEST_F(Propiedades, TablesAreReadOnlyForPositiveValues) {
  // The devices of a window: reflection only.
  PropRadVariables dispositivos(contexto, 1, "default.bulb", "default.bulb", 0.0f, 0.7f);
  EXPECT_EQ(dispositivos.tieneTablaTransmision, 0);
  EXPECT_EQ(dispositivos.tieneTablaReflexion, 1);
  EXPECT_EQ(dispositivos.nReflexion, 4);
  EXPECT_FLOAT_EQ(dispositivos.angulosReflexion[2], 60.0f);
  EXPECT_FLOAT_EQ(dispositivos.dameAbsortancia(), 0.3f);
  EXPECT_FLOAT_EQ(dispositivos.dameReflectanciaAngular(0.2f), 0.7f);
  EXPECT_EQ(dispositivos.dameProbabilidadAbsorcion(), 0.0);
  EXPECT_EQ(dispositivos.damePuntosDeseados(), 1);

  // Zero or negative values open no file, not even a missing one, and are kept.
  PropRadVariables nada(contexto, 4, "falta.bulb", "falta.bulb", 0.0f, -0.2f);
  EXPECT_EQ(nada.tieneTablaReflexion, 0);
  EXPECT_FLOAT_EQ(nada.dameReflectancia(), -0.2f);
  EXPECT_FLOAT_EQ(nada.dameAbsortancia(), 1.0f);
  int n = 13;
  float elevacion = -1, azimut = -1;
  nada.direccionEstratificada(0, 3, n, elevacion, azimut);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(elevacion, 0.0f);
  EXPECT_EQ(azimut, 0.0f);
  n = 13;
  nada.direccionDeConjunto(n, 3, 2, 6, 0, 0, elevacion, azimut);
  EXPECT_EQ(n, 0);

  // File names are matched without regard to case.
  PropRadVariables vidrio(contexto, 1, "DEFAULT.BULB", "Estrecha.Bulb", 0.6f, 0.1f);
  EXPECT_EQ(vidrio.nTransmision, 4);
  EXPECT_EQ(vidrio.nReflexion, 2);
  EXPECT_NEAR(vidrio.dameAbsortancia(), 0.3f, 1e-6);
}

TEST_F(Propiedades, ARunReadsEachTableOnce) {
  // Within a run the surfaces after the first take the rows it read, even
  // once the file is gone; outside a run each reads the file.
  EstadoEjecucion estado;
  contexto.estado = &estado;
  const PropRadVariables primera(contexto, 1, "estrecha.bulb", "default.bulb", 0.6f, 0.1f);
  std::filesystem::remove(tmp.ruta() / "lib/estrecha.bulb");
  const PropRadVariables segunda(contexto, 1, "estrecha.bulb", "default.bulb", 0.6f, 0.1f);
  EXPECT_EQ(segunda.nTransmision, 2);
  EXPECT_EQ(segunda.angulosTransmision, primera.angulosTransmision);
  EXPECT_EQ(segunda.acumuladaTransmision, primera.acumuladaTransmision);
  EXPECT_EQ(segunda.angulosReflexion, primera.angulosReflexion);
  contexto.estado = nullptr;
  EXPECT_PARADA(PropRadVariables(contexto, 1, "estrecha.bulb", "default.bulb", 0.6f, 0.1f), "estrecha.bulb");
}

TEST_F(Propiedades, MissingOrBrokenTableStopsTheRun) {
  EXPECT_PARADA(PropRadVariables(contexto, 1, "default.bulb", "falta.bulb", 0.0f, 0.5f),
                "ERROR AL ABRIR EL FICHERO");
  tmp.escribir("lib/corta.bulb", "3\n0 0\n45 0.5\n");
  EXPECT_PARADA(PropRadVariables(contexto, 1, "corta.bulb", "default.bulb", 0.5f, 0.0f), "corta.bulb");
  tmp.escribir("lib/texto.bulb", "dos\n0 0\n90 1\n");
  EXPECT_PARADA(PropRadVariables(contexto, 1, "default.bulb", "texto.bulb", 0.0f, 0.5f), "texto.bulb");
}

TEST_F(Propiedades, DirectionSets) {
  PropRadVariables p(contexto, 1, "default.bulb", "default.bulb", 0.0f, 0.7f);
  struct Caso {
    int pedidas, total, anillos, sectores;
  } casos[] = {{13, 13, 2, 6}, {5, 5, 1, 4}, {17, 17, 2, 8}, {20, 21, 2, 10}, {1, 1, 0, 0}};
  for (const auto& c : casos) {
    int n = c.pedidas, k = -1, m = -1;
    p.ajustarNumeroDirecciones(n, k, m);
    EXPECT_EQ(n, c.total) << c.pedidas;
    EXPECT_EQ(k, c.anillos) << c.pedidas;
    EXPECT_EQ(m, c.sectores) << c.pedidas;
  }

  // 13 directions: the normal, then two rings of six turned by 30 degrees,
  // their elevations splitting the table's cumulative share evenly.
  const float azimuts[13] = {0, 0, 60, 120, 180, 240, 300, 30, 90, 150, 210, 270, 330};
  for (int i = 0; i < 13; ++i) {
    int n = 13;
    float elevacion = -1, azimut = -1;
    p.direccionEstratificada(0, i, n, elevacion, azimut);
    EXPECT_EQ(n, 13);
    EXPECT_FLOAT_EQ(azimut, azimuts[i]) << i;
    // The table is uniform in angle up to 90: quantile (13 - i)/13.
    EXPECT_NEAR(elevacion, i == 0 ? 90.0 : 90.0 * (13 - i) / 13.0, 1e-3) << i;
  }
}

TEST_F(Propiedades, RandomDirectionsFollowTheTables) {
  auto suelo = std::make_unique<PoliArea>(1);
  PLinea& l = suelo->crearLinea(0, 4);
  l.ponPunto(0, 0, 0, 0);
  l.ponPunto(1, 0, 1, 0);
  l.ponPunto(2, 1, 1, 0);
  l.ponPunto(3, 1, 0, 0);
  suelo->inicializar();  // faces down
  PropRadVariables p(contexto, 1, "default.bulb", "estrecha.bulb", 0.0f, 0.5f);
  p.superficie = suelo.get();
  double media = 0.0;
  for (int k = 0; k < 2000; ++k) {
    auto d = p.direccionDifusa();
    ASSERT_NE(d, nullptr);
    ASSERT_LE(d->z, 1e-6f);  // about the downward normal
    EXPECT_NEAR(d->modulo(), 1.0, 1e-5);
    media += -d->z;
  }
  // Cosine-weighted directions: the mean cosine to the normal is 2/3.
  EXPECT_NEAR(media / 2000, 2.0 / 3.0, 0.02);

  // Reflected rays leave within the table's 10 degrees of the local normal.
  Rayo rayo(Point3(0, 0, 0), Vector3(1, 0, 0));
  rayo.activo = false;
  for (int k = 0; k < 50; ++k) {
    ASSERT_EQ(p.reflejarRayo(1, rayo), 1);
    EXPECT_TRUE(rayo.activo);
    EXPECT_GE(rayo.direccion.z, std::cos(10 * 3.14159265358979323846 / 180) - 1e-6);
  }
  // Any other state leaves the ray as it is.
  const Vector3 antes = rayo.direccion;
  EXPECT_EQ(p.reflejarRayo(0, rayo), 1);
  EXPECT_EQ(rayo.direccion.x, antes.x);

  // Without a surface there is no global direction.
  PropRadVariables suelta(contexto, 1, "default.bulb", "default.bulb", 0.0f, 0.5f);
  EXPECT_PARADA(suelta.direccionDifusa(), "vecDif!=NULL");
}

TEST_F(Propiedades, ResultsAreCopiedInAndOut) {
  PropRadVariables p(contexto, 9, "default.bulb", "default.bulb", 0.0f, 0.5f);
  p.prepararResultados(6, 2, 3, 3);
  int puntos = 0, nu = 0, nv = 0;
  p.dameRejilla(puntos, nu, nv);
  EXPECT_EQ(puntos, 6);
  EXPECT_EQ(nu, 2);
  EXPECT_EQ(nv, 3);
  float directo[3] = {0.1f, 0.2f, 0.3f}, reflejado[3] = {1, 2, 3}, especular[3] = {4, 5, 6};
  p.guardarResultados(0.4f, directo, 0.05f, reflejado, especular, 0.9f);
  directo[0] = 99;  // the caller keeps its own arrays
  float cielo = 0, cieloReflejado = 0, libre = 0, d[3] = {}, r[3] = {};
  p.dameResultados(cielo, d, cieloReflejado, r, libre);
  EXPECT_FLOAT_EQ(cielo, 0.4f);
  EXPECT_FLOAT_EQ(cieloReflejado, 0.05f);
  EXPECT_FLOAT_EQ(libre, 0.9f);
  EXPECT_FLOAT_EQ(d[0], 0.1f);
  EXPECT_FLOAT_EQ(r[2], 3.0f);
  EXPECT_FLOAT_EQ(p.solEspecular[1], 5.0f);
}
