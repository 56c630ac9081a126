// The example projects of examples/: what the writer makes of the two
// example buildings, opened again without errors, and their engine input
// calculated by the built engine.
#include "tests/app/EjemplosPrueba.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "core/FicheroLog.h"
#include "tests/support/Programas.h"

namespace {

namespace fs = std::filesystem;

class Ejemplos : public pruebas::EjemplosPrueba, public ::testing::WithParamInterface<std::string> {
 protected:
  void construir(const std::string& ejemplo) {
    if (ejemplo == "vivienda") construirVivienda();
    else construirOficina();
  }
  static fs::path enEjemplos(const std::string& ejemplo) {
    return fs::path(VATRO_SOURCE_DIR) / "examples" / ejemplo / (ejemplo + ".CTE");
  }
};

// The shipped project is the writer's file of the model (rewritten when
// VATRO_REGENERAR_DATOS is set).
TEST_P(Ejemplos, ElProyectoEsElQueEscribeElPrograma) {
  construir(GetParam());
  const std::string r = ruta("proyectos/" + GetParam() + ".CTE");
  ASSERT_TRUE(fichero->escribirFicheroBDL(r, 0));
  EXPECT_TRUE(FicheroLog::dameInstancia()->esCorrecto()) << ::testing::PrintToString(errores());
  const std::string escrito = bytes(r);
  EXPECT_EQ(escrito.find(tmp.ruta().string()), std::string::npos) << "the file names the test's folder";
  if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(enEjemplos(GetParam()).string(), escrito);
  EXPECT_TRUE(escrito == bytes(enEjemplos(GetParam()).string()));
}

TEST_P(Ejemplos, SeAbreSinErroresYSuEntradaSeCalcula) {
  const std::string r = ruta("proyectos/" + GetParam() + ".CTE");
  fs::copy_file(enEjemplos(GetParam()), r);
  ASSERT_TRUE(fichero->leerFicheroProyecto(r, "1")) << ::testing::PrintToString(errores());
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(fichero->escribirFicheroBDL(motor, 0));
  EXPECT_TRUE(FicheroLog::dameInstancia()->esCorrecto()) << ::testing::PrintToString(errores());

  pruebas::CarpetaTemporal ins;
  const int codigo = pruebas::calcularEntradaBilbao(VATRO_BIN_DIR, ins.ruta(), motor, "ejemplo.txt");
  ASSERT_EQ(codigo, 0) << leido((ins.ruta() / "salida.txt").string());
  // The building's yearly heating (negative) and cooling, kWh/m2.
  const std::string res = leido((ins.ruta() / "Resultados" / "NewBDL.res").string());
  const std::string clave = "Calefacción, Refrigeración anual\n";
  const std::size_t p = res.find(clave);
  const bool visto = p != std::string::npos;
  if (visto) {
    std::istringstream fila(res.substr(p + clave.size(), res.find('\n', p + clave.size()) - p - clave.size()));
    std::string c, r2;
    std::getline(fila, c, ',');
    std::getline(fila, r2, ',');
    const double calefaccion = -std::stod(c), refrigeracion = std::stod(r2);
    RecordProperty("calefaccion_kWh_m2", std::to_string(calefaccion));
    RecordProperty("refrigeracion_kWh_m2", std::to_string(refrigeracion));
    // A building of the 2006 code's envelope in Bilbao: some tens of kWh/m2
    // of heating a year and little cooling.
    EXPECT_GT(calefaccion, 5.0) << res.substr(p, 200);
    EXPECT_LT(calefaccion, 200.0) << res.substr(p, 200);
    EXPECT_GE(refrigeracion, 0.0) << res.substr(p, 200);
    EXPECT_LT(refrigeracion, 60.0) << res.substr(p, 200);
  }
  EXPECT_TRUE(visto) << res.substr(0, 500);
}

INSTANTIATE_TEST_SUITE_P(Proyectos, Ejemplos, ::testing::Values("vivienda", "oficina"));

}  // namespace
