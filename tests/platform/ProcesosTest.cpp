#include "platform/Dialogos.h"
#include "platform/Procesos.h"
#include "tests/support/AbridorFalso.h"
#include "tests/support/TemporalTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

using namespace plataforma;

class ProcesosTest : public pruebas::ConCarpetaTemporal {};

TEST_F(ProcesosTest, EsperaDaCodigoYErroresEnSuCarpeta) {
  ProcesosPosix p;
  // Each argument reaches the child whole: no shell splits or expands it.
  const ResultadoProceso r = p.ejecutarYEsperar(
      "/bin/sh", {"-c", "printf '%s' \"$1\" > salida.txt; echo fallo >&2; exit 3", "sh", "a b; $HOME *"},
      tmp.ruta().string());
  EXPECT_TRUE(r.arrancado);
  EXPECT_EQ(r.codigo, 3);
  EXPECT_EQ(r.errores, "fallo\n");
  EXPECT_EQ(tmp.leer("salida.txt"), "a b; $HOME *");
}

TEST_F(ProcesosTest, ProgramaQueFaltaNoArranca) {
  ProcesosPosix p;
  const ResultadoProceso r = p.ejecutarYEsperar(tmp.fichero("no-existe"), {}, "");
  EXPECT_FALSE(r.arrancado);
  EXPECT_EQ(r.codigo, -1);
  EXPECT_FALSE(p.arrancar(tmp.fichero("no-existe"), {}, ""));
  // A file that is not executable does not start either.
  EXPECT_FALSE(p.arrancar(tmp.escribir("texto", "x"), {}, ""));
}

TEST_F(ProcesosTest, ArrancarNoEspera) {
  ProcesosPosix p;
  // The child goes on only once the caller, back from arrancar, says so.
  ASSERT_TRUE(p.arrancar("/bin/sh",
                         {"-c", "i=0; while [ ! -e sigue ] && [ $i -lt 200 ]; do sleep 0.05; "
                                "i=$((i+1)); done; touch hecho"},
                         tmp.ruta().string()));
  EXPECT_FALSE(std::filesystem::exists(tmp.ruta() / "hecho"));
  tmp.escribir("sigue", "");
  for (int i = 0; i < 100 && !std::filesystem::exists(tmp.ruta() / "hecho"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(std::filesystem::exists(tmp.ruta() / "hecho"));
}

// A document counts as shown only when the opener took it: xdg-open's
// failure (3: no handler) is a document not shown.
TEST_F(ProcesosTest, UnDocumentoSinVisorNoSeDaPorAbierto) {
  ProcesosPosix p;
  const std::string documento = tmp.escribir("informe con blancos.pdf", "%PDF");
  for (const auto& [codigo, abierto] : {std::pair{3, false}, {4, false}, {0, true}}) {
    SCOPED_TRACE(codigo);
    pruebas::AbridorFalso abridor(codigo);
    EXPECT_EQ(p.abrirDocumento(documento), abierto);
    EXPECT_EQ(abridor.abiertos(), documento + "\n");
  }
}

TEST(Procesos, GrabadosRecogenLosPedidos) {
  ProcesosGrabados g;
  EXPECT_EQ(&procesos(), &g);
  g.responder({true, 2, "x"});
  EXPECT_EQ(procesos().ejecutarYEsperar("ravix", {"a", "b"}, "/d").codigo, 2);
  EXPECT_EQ(procesos().ejecutarYEsperar("ravix", {}, "").codigo, 0);
  EXPECT_TRUE(procesos().abrirDocumento("https://x"));
  ASSERT_EQ(g.pedidos().size(), 3u);
  EXPECT_EQ(g.pedidos()[0].argumentos, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(g.pedidos()[0].carpeta, "/d");
  EXPECT_EQ(g.pedidos()[2].tipo, ProcesosGrabados::Pedido::Tipo::Abrir);
}

// The huge-page setting joins the tunables the caller has; a setting of its
// own, whatever its value, is kept as it is.
TEST(Procesos, LasPaginasGrandesSeAnadenALoQueYaSeAjusta) {
  const char* antes = std::getenv("GLIBC_TUNABLES");
  const std::string guardado = antes ? antes : "";
  struct Caso {
    const char* actual;  // nullptr: not set
    const char* esperado;
  };
  const Caso casos[] = {
      {nullptr, "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"},
      {"", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"},
      {"glibc.malloc.arena_max=2", "GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=0", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"},
      {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2", "GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2"},
      {"glibc.malloc.hugetlbx=1", "GLIBC_TUNABLES=glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"},
  };
  for (const Caso& c : casos) {
    if (c.actual) setenv("GLIBC_TUNABLES", c.actual, 1);
    else unsetenv("GLIBC_TUNABLES");
    EXPECT_EQ(variablePaginasGrandes(), c.esperado) << (c.actual ? c.actual : "(not set)");
  }
  if (antes) setenv("GLIBC_TUNABLES", guardado.c_str(), 1);
  else unsetenv("GLIBC_TUNABLES");
}

TEST(Dialogos, SinPantallaSeCancelanYLosGrabadosContestan) {
  EXPECT_FALSE(dialogos().abrirFichero("Abrir", "", ""));
  DialogosGrabados g;
  g.responder("/p/casa.cte");
  g.cancelar();
  EXPECT_EQ(dialogos().guardarFichero("Guardar", "Ficheros VATRO (*.cte)|*.CTE", "/p", "Defecto"),
            "/p/casa.cte");
  EXPECT_FALSE(dialogos().elegirCarpeta("Carpeta", "/"));
  EXPECT_FALSE(dialogos().abrirFichero("Abrir", "", ""));
  ASSERT_EQ(g.pedidos().size(), 3u);
  EXPECT_EQ(g.pedidos()[0].tipo, PeticionDialogo::Tipo::Guardar);
  EXPECT_EQ(g.pedidos()[0].nombrePropuesto, "Defecto");
  EXPECT_EQ(g.pedidos()[1].tipo, PeticionDialogo::Tipo::Carpeta);
}

TEST(Dialogos, PartesDelFiltro) {
  using P = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(partesFiltro(""), P{});
  EXPECT_EQ(partesFiltro("Ficheros VATRO (*.cte)|*.CTE"), (P{{"Ficheros VATRO (*.cte)", "*.CTE"}}));
  EXPECT_EQ(partesFiltro("A|*.ZPW|B|*.CTE;*.cte"), (P{{"A", "*.ZPW"}, {"B", "*.CTE;*.cte"}}));
  // A caption without its pattern is dropped.
  EXPECT_EQ(partesFiltro("A|*.a|B"), (P{{"A", "*.a"}}));
}
