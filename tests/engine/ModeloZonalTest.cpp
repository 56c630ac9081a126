// The zonal model in whole runs: a week of examples/oficina-zonal (one
// office room, the direct method, a warm jet from the South wall, an outlet
// low in the North wall, a painted wall emitting CO2) with the zonal trace
// on, and single steps of a box room for the jet's stratification.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/base/ContextoEjecucion.h"
#include "engine/input/LeerBDL.h"
#include "engine/zonal/Cell.h"
#include "engine/zonal/Domain.h"
#include "engine/zonal/ZonalModel.h"
#include "platform/Codificacion.h"
#include "tests/engine/CajasPrueba.h"
#include "tests/engine/SalaZonal.h"

namespace {

namespace fs = std::filesystem;

std::string ejemplo() {
  std::ifstream f(fs::path(VATRO_SOURCE_DIR) / "examples/oficina-zonal/NewBDL.inp", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Five days (the zonal model on the fifth): exit 0, one result line
// an hour with no system power once the zonal model runs, the jet's supply
// of CO2 in the air, the mean air within 2 K of a well-mixed node with the
// same walls and supply, no step at an iteration limit, and the trace's one
// set of files for the zone in its folder of the temporary folder.
TEST(ModeloZonal, FiveDaysOfTheZonalOffice) {
  pruebas::cajas::Instalacion ins;
  std::string entrada = ejemplo();
  const std::string fin = "   END-MONTH = 12\r\n   END-DAY = 31\r\n";
  const std::size_t p = entrada.find(fin);
  ASSERT_NE(p, std::string::npos);
  entrada.replace(p, fin.size(), "   END-MONTH = 1\r\n   END-DAY = 5\r\n");
  std::ofstream(ins.carpeta.ruta() / "Libreria/defectos.inp", std::ios::app | std::ios::binary)
      << "ZONAL-TRACE = YES\r\n";
  ASSERT_TRUE(ins.correr(entrada));

  std::istringstream e(ins.leer("Resultados/E001.txt"));
  int lineas = 0;
  for (std::string l; std::getline(e, l); ++lineas) {
    std::istringstream in(l);
    double t, hora, T, Qs, Ql, c;
    ASSERT_TRUE(in >> t >> hora >> T >> Qs >> Ql >> c) << l;
    EXPECT_GT(T, 5.0);
    EXPECT_LT(T, 40.0);
    if (t >= 96) {
      EXPECT_EQ(Qs, 0.0);
      EXPECT_EQ(Ql, 0.0);
      EXPECT_NEAR(c, 6e-4, 1e-5);  // the supply's CO2 and a little of the wall's
    }
  }
  EXPECT_EQ(lineas, 120);

  const std::string registro = plataforma::cp1252AUtf8(ins.leer("Temporal/ModeloZonal001.log"));
  EXPECT_NE(registro.find("ZONAL MODEL V.1"), std::string::npos);
  EXPECT_NE(registro.find("23:00"), std::string::npos);  // the last step's clock line
  EXPECT_NE(registro.find(": 0 pasos acabaron en el límite de iteraciones de la energía (30) y 0 en el de las presiones"),
            std::string::npos)
      << registro;
  const std::string clave = "impulsión: ";
  const std::size_t k = registro.find(clave);
  ASSERT_NE(k, std::string::npos) << registro;
  EXPECT_LT(std::stod(registro.substr(k + clave.size())), 2.0);

  const fs::path tmp = ins.carpeta.ruta() / "Temporal";
  for (const char* f : {"Temps.dat", "Linear_Press.dat", "Pollutants.dat", "001_Mesh.dat", "001_Res.dat",
                        "001_Results.dat", "Jet.dat", "M_r.dat", "Pol_Matrix.dat", "Correspondencia.dat"})
    EXPECT_TRUE(fs::exists(tmp / "Zonal001" / f)) << f;
  EXPECT_TRUE(fs::exists(tmp / "$$$RESU001.txt"));
  int ficheros = 0;
  for (const auto& x : fs::directory_iterator(tmp / "Zonal001")) ficheros += x.is_regular_file();
  EXPECT_EQ(ficheros, 10);
}

// A warm jet rises: the cells above mid-height end warmer than those below,
// with every wall at one temperature.
TEST(ModeloZonal, AWarmJetLeavesTheUpperAirWarmer) {
  pruebas::CajaZonal caja(4, 3, 3);
  motor::LeerBDL vacio;
  motor::Domain d{motor::ContextoEjecucion{}, vacio};
  d.largoX = 4;
  d.anchoY = 3;
  d.alto = 3;
  d.formaEntrada = 1;
  d.diametroEntrada = 0.1f;
  d.centroEntrada = {0, 1.5f, 1.2f};
  d.velocidadEntrada = 1;
  d.temperaturaEntrada = 300;
  d.formaSalida = 2;
  d.salidaX = d.salidaY = 0.1f;
  d.centroSalida = {4, 1.55f, 0.55f};
  d.temperaturaAire = d.temperaturaAireInicial = 295;
  d.particionChorro = 4;
  d.particionTransversal = 3;
  d.particiones = {3, 2, 4};
  d.ponNumeroElementos(6);
  d.ponRecintos(&caja.paredes, caja.tipos());
  d.reservarContaminantes(0, 6);
  for (int e = 0; e < 6; ++e) d.ponTemperaturaElemento(e, 295);
  motor::ZonalModel m(d, "\"S1\"", 1, 0.0f, "");
  m.inicializar(100, 3600, 100, true);
  m.paso({});
  double arriba = 0, abajo = 0, va = 0, vb = 0;
  for (int i = 1; i <= m.dameNumeroCeldas(); ++i) {
    const motor::Cell& c = *d.celdas[i];
    if (c.tipo == motor::Cell::Chorro) continue;
    (c.centro[2] > 1.5f ? arriba : abajo) += double(c.temperatura) * c.volumen;
    (c.centro[2] > 1.5f ? va : vb) += c.volumen;
  }
  EXPECT_GT(arriba / va, abajo / vb + 0.05);
  EXPECT_GT(m.dameTemperaturaMedia(), 295.0f);
  m.liberar();
}

} // namespace
