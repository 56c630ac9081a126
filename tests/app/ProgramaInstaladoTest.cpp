// The built program as the build lays it out: a copy of build/bin (its data
// folders, the codes its data step wrote, its programs linked in), started
// in every edition and language with only config.ini's two lines changed.
// Each must show its main window and keep running; in the sibling edition
// the window then opens its systems editor on the example dwelling and
// rates it, with the installation's own codes, folders and programs.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/Entrada.h"
#include "platform/Ficheros.h"
#include "hvac/Climatizacion.h"
#include "hvac/certificacion/vista/VistaResultadosVM.h"
#include "project/Proyecto.h"
#include "tests/app/VentanaProgramas.h"
#include "tests/hvac/InstalacionHVAC.h"
#include "tests/support/Programas.h"
#include "tests/support/TemporalTest.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The folders a run leaves in bin/: not part of the installation.
const std::set<std::string> kCarpetasDeTrabajo = {"Temporal", "Resultados", "Datos", "Documentos"};

// build/bin copied into `destino`: data files copied, programs and
// libraries linked (they are only read), the work folders left out.
void copiarInstalacion(const fs::path& destino) {
  const fs::path bin(VATRO_BIN_DIR);
  for (const fs::directory_entry& e : fs::directory_iterator(bin)) {
    const std::string nombre = e.path().filename().string();
    if (e.is_directory()) {
      if (!kCarpetasDeTrabajo.count(nombre)) fs::copy(e.path(), destino / nombre, fs::copy_options::recursive);
      continue;
    }
    const bool programa = (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
    std::error_code ec;
    if (programa) fs::create_hard_link(e.path(), destino / nombre, ec);
    if (!programa || ec) fs::copy_file(e.path(), destino / nombre);
  }
}

std::string salidaDe(const std::string& orden) {
  std::string texto;
  if (FILE* f = ::popen(orden.c_str(), "r")) {
    char bloque[4096];
    for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) texto.append(bloque, n);
    ::pclose(f);
  }
  return texto;
}

// The titles of the shown top-level windows on the display of each of the
// processes asked for.  One look at the display's windows serves them all:
// it starts a small X program for each window, and a look for each process
// (fifteen of them, some sixty windows) took longer than the whole wait on
// a busy machine.
std::map<pid_t, std::vector<std::string>> ventanasDe(const std::set<pid_t>& procesos) {
  std::map<pid_t, std::vector<std::string>> titulos;
  const std::string clavePid = "_NET_WM_PID(CARDINAL) = ";
  std::istringstream lineas(salidaDe("xwininfo -root -children 2>/dev/null"));
  for (std::string l; std::getline(lineas, l);) {
    const std::size_t p = l.find("0x");
    if (p == std::string::npos || l.find("children") != std::string::npos) continue;
    const std::string id = l.substr(p, l.find(' ', p) - p);
    const std::string propiedades = salidaDe("xprop -id " + id + " _NET_WM_PID WM_NAME 2>/dev/null");
    const std::size_t k = propiedades.find(clavePid);
    if (k == std::string::npos) continue;
    const pid_t pid = static_cast<pid_t>(std::atol(propiedades.c_str() + k + clavePid.size()));
    if (!procesos.count(pid)) continue;
    if (salidaDe("xwininfo -id " + id + " 2>/dev/null").find("IsViewable") == std::string::npos) continue;
    const std::size_t t = propiedades.find("WM_NAME");
    const std::size_t a = propiedades.find('"', t), b = propiedades.rfind('"');
    if (t != std::string::npos && a != std::string::npos && b > a)
      titulos[pid].push_back(propiedades.substr(a + 1, b - a - 1));
  }
  return titulos;
}

pid_t arrancar(const fs::path& programa, const std::vector<std::string>& argumentos, const std::string& salida,
               const std::vector<std::string>& entorno) {
  std::vector<std::string> copia{programa.string()};
  copia.insert(copia.end(), argumentos.begin(), argumentos.end());
  std::vector<char*> argv;
  for (auto& a : copia) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables(entorno);
  for (char** v = environ; *v; ++v) {
    const std::string var(*v);
    bool reemplazada = false;
    for (const std::string& nueva : entorno) reemplazada |= var.substr(0, var.find('=')) == nueva.substr(0, nueva.find('='));
    if (!reemplazada) variables.push_back(var);
  }
  std::vector<char*> envp;
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addchdir_np(&acciones, programa.parent_path().c_str());
  posix_spawn_file_actions_addopen(&acciones, 1, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&acciones, 1, 2);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&acciones);
  return rc == 0 ? pid : -1;
}

struct Arranque {
  int edicion = 0;
  int idioma = 0;
  pid_t pid = -1;
  fs::path carpeta;
  std::vector<std::string> ventanas;
  bool terminado = false;
  int estado = 0;
};

TEST(ProgramaInstalado, CadaEdicionYLenguaMuestraSuVentanaYSigue) {
  ASSERT_TRUE(fs::exists(fs::path(VATRO_BIN_DIR) / "Libreria" / "codMur.clc")) << "the build's data step wrote no codes";
  const bool pantalla = std::getenv("DISPLAY") && !salidaDe("xwininfo -root 2>/dev/null").empty();
  if (!pantalla && !std::getenv("CI")) GTEST_SKIP() << "no display to show the windows on";
  ASSERT_TRUE(pantalla) << "no display to show the windows on";

  pruebas::CarpetaTemporal tmp;
  std::vector<Arranque> arranques;
  for (int edicion : {0, 1, 2, 4, 7})
    for (int idioma : {0, 1, 2}) {
      Arranque a;
      a.edicion = edicion;
      a.idioma = idioma;
      arranques.push_back(a);
    }
  for (Arranque& a : arranques) {
    a.carpeta = tmp.ruta() / ("e" + std::to_string(a.edicion) + "i" + std::to_string(a.idioma));
    fs::create_directories(a.carpeta);
    copiarInstalacion(a.carpeta);
    std::string ini;
    ASSERT_TRUE(plataforma::leerBytes((a.carpeta / "config.ini").string(), ini));
    ASSERT_EQ(ini.find("EDICION"), std::string::npos) << "the installed config.ini chooses an edition";
    ini += "EDICION = " + std::to_string(a.edicion) + "\r\nIDIOMA = " + std::to_string(a.idioma) + "\r\n";
    ASSERT_TRUE(plataforma::escribirBytes((a.carpeta / "config.ini").string(), ini));
  }
  for (Arranque& a : arranques) {
    a.pid = arrancar(a.carpeta / "vatro", {}, (a.carpeta / "salida.txt").string(), {"QT_QPA_PLATFORM=xcb"});
    ASSERT_GT(a.pid, 0);
  }
  // Each shows its main window within a while (the machine may be busy),
  // and is still running a second later.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < limite) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::set<pid_t> buscados;
    for (Arranque& a : arranques) {
      if (a.terminado || !a.ventanas.empty()) continue;
      if (waitpid(a.pid, &a.estado, WNOHANG) == a.pid) {
        a.terminado = true;
        continue;
      }
      buscados.insert(a.pid);
    }
    if (buscados.empty()) break;
    const auto ventanas = ventanasDe(buscados);
    for (Arranque& a : arranques) {
      const auto v = ventanas.find(a.pid);
      if (buscados.count(a.pid) && v != ventanas.end()) a.ventanas = v->second;
    }
  }
  std::this_thread::sleep_for(std::chrono::seconds(1));
  for (Arranque& a : arranques) {
    SCOPED_TRACE("EDICION = " + std::to_string(a.edicion) + ", IDIOMA = " + std::to_string(a.idioma));
    std::string salida;
    plataforma::leerBytes((a.carpeta / "salida.txt").string(), salida);
    if (!a.terminado && waitpid(a.pid, &a.estado, WNOHANG) == a.pid) a.terminado = true;
    EXPECT_FALSE(a.terminado) << "it ended (status " << a.estado << "): " << salida;
    EXPECT_FALSE(a.ventanas.empty()) << "no window shown: " << salida;
    // No code file of its own: the data step's codes were there.
    for (const char* f : {"codVat.clc", "codDun.clc", "codMur.clc", "METEOCOD", "METEOCODCHILE"}) {
      std::string instalado, copia;
      plataforma::leerBytes((fs::path(VATRO_BIN_DIR) / "Libreria" / f).string(), instalado);
      plataforma::leerBytes((a.carpeta / "Libreria" / f).string(), copia);
      EXPECT_EQ(copia, instalado) << f;
    }
    if (!a.terminado) {
      kill(a.pid, SIGTERM);
      waitpid(a.pid, &a.estado, 0);
    }
  }
}

// The codes the data step wrote match the installation in every edition,
// and none after one of its files is changed.
TEST(ProgramaInstalado, LosCodigosDeLaInstalacionSeComprueban) {
  pruebas::CarpetaTemporal tmp;
  copiarInstalacion(tmp.ruta());
  const auto comparar = [&tmp] {
    const std::vector<std::string> orden{tmp.fichero("vazazo_codigos"), "comparar", "0", "comparar", "2", "comparar", "4"};
    EXPECT_EQ(pruebas::ejecutarPrograma(orden, tmp.ruta(), tmp.fichero("salida.txt")), 0);
    std::istringstream lineas(tmp.leer("salida.txt"));
    std::string resultados;
    for (std::string l; std::getline(lineas, l);)
      if (l.rfind("RESULTADO ", 0) == 0) resultados += l.substr(10);
    return resultados;
  };
  EXPECT_EQ(comparar(), "111");
  std::string defectos;
  ASSERT_TRUE(plataforma::leerBytes(tmp.fichero("Libreria/defectos.inp"), defectos));
  ASSERT_TRUE(plataforma::escribirBytes(tmp.fichero("Libreria/defectos.inp"), defectos + "$\r\n"));
  EXPECT_EQ(comparar(), "000");
}

// The sibling edition in the copied installation: this test program linked
// into it runs the next test there, so that the folders, the codes and the
// verification-code library are the installation's own.
TEST(ProgramaInstalado, LaEdicionHermanaCalificaLaVivienda) {
  pruebas::CarpetaTemporal tmp;
  copiarInstalacion(tmp.ruta());
  std::string ini;
  ASSERT_TRUE(plataforma::leerBytes(tmp.fichero("config.ini"), ini));
  ASSERT_TRUE(plataforma::escribirBytes(tmp.fichero("config.ini"), ini + "EDICION = 4\r\nIDIOMA = 0\r\n"));
  fs::create_directories(tmp.ruta() / "Datos");
  for (const char* f : {"vivienda.CTE", "vivienda.xml"})
    fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / f, tmp.ruta() / "Datos" / f);
  const fs::path yo = fs::read_symlink("/proc/self/exe");
  std::error_code ec;
  fs::create_hard_link(yo, tmp.ruta() / "prueba", ec);
  if (ec) fs::copy_file(yo, tmp.ruta() / "prueba");
  const pid_t pid = arrancar(tmp.ruta() / "prueba", {"--gtest_filter=ProgramaInstaladoHijo.*"}, tmp.fichero("salida.txt"),
                             {"VATRO_EN_INSTALACION=1", "QT_QPA_PLATFORM=offscreen"});
  ASSERT_GT(pid, 0);
  // Two demand runs and the systems run: minutes on a busy machine, never
  // a wait for ever.
  int estado = 0;
  const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(8);
  while (waitpid(pid, &estado, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > limite) {
      kill(pid, SIGKILL);
      waitpid(pid, &estado, 0);
      FAIL() << "it did not end: " << tmp.leer("salida.txt");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  const std::string salida = tmp.leer("salida.txt");
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << salida;
  EXPECT_NE(salida.find("[  PASSED  ] 1 test"), std::string::npos) << salida;
  EXPECT_NE(salida.find("Calificacion de la vivienda: "), std::string::npos) << salida;
  RecordProperty("salida", salida.substr(salida.find("Calificacion")));
}

// Run only by the test above, inside the copied installation.
TEST(ProgramaInstaladoHijo, SistemasYCalificacionDeLaVivienda) {
  if (!std::getenv("VATRO_EN_INSTALACION")) GTEST_SKIP() << "runs inside a copied installation only";
  pruebas::aplicacionQt();
  Directorios::destruirInstancia();
  Directorios* dir = Directorios::dameInstancia();
  ASSERT_TRUE(dir->estaCargado());
  entrada::leerEdicionIdioma(dir->dameCarpetaPrograma() + "config.ini");
  ASSERT_EQ(Version::dameInstancia()->dameVersion(), Version::kMurvaneRux);
  FabricaObjetos::vaciar();
  Libreria::registrar();
  Modelo::registrar();
  Climatizacion::registrar();
  Resultados::registrar();
  ResultadosVatro::registrar();
  plataforma::AvisosGrabados avisos;
  pruebas::ProcesosReales procesos;
  pruebas::VentanasGrabadas ventanas;
  std::vector<QDialog*> modales;
  // The modal windows (the certification among them) are recorded, not run.
  formularios::Mostrador anterior = formularios::instalarMostrador([&modales](QDialog& d) {
    modales.push_back(&d);
    return int(QDialog::Accepted);
  });
  TforVentanaPrincipal v(TforVentanaPrincipal::Servicios{ventanas.todas(), nullptr, nullptr});
  v.esperaImagenInicio = 0;
  v.mostrarModal = [&modales](QDialog& d) { modales.push_back(&d); };
  const auto sinAvisos = [&avisos] {
    for (const auto& a : avisos.vistos()) ADD_FAILURE() << a.titulo << ": " << a.texto;
    avisos.olvidar();
  };
  ASSERT_TRUE(v.FormCreate());
  sinAvisos();

  v.cargarProyecto(dir->dameRutaDatos("vivienda.CTE"));
  ASSERT_EQ(Proyecto::actual().nombre(), "vivienda");
  sinAvisos();
  ASSERT_TRUE(v.accion("btnSistema")->isEnabled());
  v.accion("btnSistema")->trigger();
  ASSERT_NE(v.marcoEditorSistemas(), nullptr);
  EXPECT_TRUE(v.marcoEditorSistemas()->isVisibleTo(&v));
  sinAvisos();

  v.btnCalcularClick();
  sinAvisos();
  ASSERT_NE(v.vistaResultadosVM(), nullptr);
  const certificacion::Calificacion& clases = v.vistaResultadosVM()->dameCalificacion();
  ASSERT_FALSE(modales.empty());
  EXPECT_EQ(modales.back()->objectName(), "forResultadosVM");
  // Bilbao has no mean demands in the shipped localities: no class, and the
  // window says why, naming it.
  const std::string& clase = clases.totalObjeto.clase;
  EXPECT_EQ(clase, "-") << clases.totalObjeto.indice;
  const std::string aviso = "La localidad \"Bilbao\" no tiene demandas medias de referencia: no se puede calificar.";
  EXPECT_EQ(clases.avisos, std::vector<std::string>{aviso});
  auto* razones = modales.back()->findChild<QLabel*>("Avisos");
  ASSERT_NE(razones, nullptr);
  EXPECT_FALSE(razones->isHidden());
  EXPECT_EQ(razones->text().toStdString(), aviso);
  std::printf("Calificacion de la vivienda: %s (%s)\n", clase.c_str(), razones->text().toStdString().c_str());
  formularios::instalarMostrador(std::move(anterior));
}

}  // namespace
