// The example buildings run through the built engine in a temporary
// installation, and their demand summary read back: the reader follows what
// the engine writes today, whatever the figures.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QStandardItemModel>

#include "results/ResEdificio.h"
#include "tests/results/InstalacionResultados.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the installation's ravix from its folder with no display; its exit code.
int ejecutarRavix(const fs::path& carpeta, const std::string& salida) {
  const std::string programa = (carpeta / "ravix").string();
  std::vector<std::string> args{programa, "NewBDL.inp", "Bilbao.met", "C1", "ejemplo.txt", "Tablas(Dunar).dat"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> entorno;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") && !v.starts_with("QT_QPA_PLATFORM="))
      entorno.push_back(v);
  }
  std::vector<char*> envp;
  for (auto& e : entorno) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&acciones, 2, salida.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  if (rc != 0) return -1;
  int estado = 0;
  waitpid(pid, &estado, 0);
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado);
}

struct EjemploMotor {
  const char* ejemplo;
  std::vector<std::vector<std::string>> plantas;  // space names by floor
};

class MotorReal : public ::testing::TestWithParam<EjemploMotor> {
 protected:
  void TearDown() override {
    FabricaObjetos::vaciar();
    MaxMin::destruirInstancia();
    Directorios::destruirInstancia();
  }
  pruebas::CarpetaTemporal ins;
  pruebas::CarpetaTemporal fuera;
  plataforma::AvisosGrabados avisos;
};

TEST_P(MotorReal, TheSummaryOfARealRunIsReadWhole) {
  const fs::path bin(VATRO_BIN_DIR);
  fs::copy_file(bin / "ravix", ins.ruta() / "ravix");
  fs::copy_file(bin / "config.ini", ins.ruta() / "config.ini");
  for (const char* c : {"Libreria", "Meteorologia"}) fs::copy(bin / c, ins.ruta() / c, fs::copy_options::recursive);
  for (const char* c : {"Datos", "Temporal", "Resultados"}) fs::create_directory(ins.ruta() / c);
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / GetParam().ejemplo / "NewBDL.inp",
                ins.ruta() / "Datos/NewBDL.inp");
  const int codigo = ejecutarRavix(ins.ruta(), fuera.fichero("salida.txt"));
  ASSERT_EQ(codigo, 0) << fuera.leer("salida.txt");

  Directorios::dameInstanciaEn(ins.ruta().string());
  FabricaObjetos::vaciar();
  Resultados::registrar();
  QStandardItemModel modelo;
  Resultados r(pruebas::arbolDe(modelo));
  ASSERT_TRUE(r.leerDemanda("NewBDL"));
  EXPECT_EQ(avisos.cuantos(), 0u);
  const auto& plantas = GetParam().plantas;
  ASSERT_EQ(modelo.rowCount(), 2);
  QStandardItem* edificio = modelo.item(0);
  ASSERT_EQ(edificio->rowCount(), static_cast<int>(plantas.size()));
  int espacios = 0;
  for (std::size_t p = 0; p < plantas.size(); ++p) {
    QStandardItem* planta = edificio->child(static_cast<int>(p));
    ASSERT_EQ(planta->rowCount(), static_cast<int>(plantas[p].size()));
    for (std::size_t e = 0; e < plantas[p].size(); ++e, ++espacios)
      EXPECT_EQ(planta->child(static_cast<int>(e))->text().toStdString(), plantas[p][e]);
  }
  EXPECT_EQ(modelo.item(1)->text(), "Agrupaciones");
  ResEdificio& ed = *r.dameEdificio();
  EXPECT_EQ(ed.numEspacios, espacios);
  EXPECT_LT(ed.calefaccionAnual, 0.0f);
  EXPECT_GT(ed.tablaEspacios.back().area, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, MotorReal,
    ::testing::Values(EjemploMotor{"vivienda", {{"P01_E01", "P01_E02"}, {"P02_E01", "P02_E02"}}},
                      EjemploMotor{"oficina", {{"P01_E01", "P01_E02", "P01_E03", "P01_E04"}}}),
    [](const auto& i) { return std::string(i.param.ejemplo); });

}  // namespace
