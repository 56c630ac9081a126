// The example projects of examples/: what the writer makes of the two
// example buildings, opened again without errors, and their engine input
// calculated by the built engine.
#include "tests/app/EjemplosPrueba.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

#include "core/Campos.h"
#include "core/FicheroLog.h"
#include "model/project/Defectos.h"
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
  ASSERT_TRUE(escribir(r, 0));
  EXPECT_TRUE(FicheroLog::dameInstancia()->esCorrecto()) << ::testing::PrintToString(errores());
  const std::string escrito = bytes(r);
  EXPECT_EQ(escrito.find(tmp.ruta().string()), std::string::npos) << "the file names the test's folder";
  if (std::getenv("VATRO_REGENERAR_DATOS")) plataforma::escribirBytes(enEjemplos(GetParam()).string(), escrito);
  EXPECT_TRUE(escrito == bytes(enEjemplos(GetParam()).string()));
}

TEST_P(Ejemplos, SeAbreSinErroresYSuEntradaSeCalcula) {
  const std::string r = ruta("proyectos/" + GetParam() + ".CTE");
  fs::copy_file(enEjemplos(GetParam()), r);
  ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());
  // The building's own lines ("$", which the engine passes over) come back
  // from the file: its locality, zone and conditions, written again as
  // they were.
  Edificio* edificio = Edificio::dameInstancia();
  std::string localidad, zona, condicion;
  edificio->dameAtributoTexto("Localidad", localidad);
  edificio->dameAtributoTexto("Zona", zona);
  edificio->dameAtributoTexto("SpaceCondition", condicion);
  EXPECT_EQ(localidad, "Bilbao");
  EXPECT_EQ(zona, "C1");
  EXPECT_EQ(condicion, "Residencial");
  const std::string otra = ruta("proyectos/otra.CTE");
  ASSERT_TRUE(escribir(otra, 0));
  const std::string antes = bytes(enEjemplos(GetParam()).string()), despues = bytes(otra);
  for (const char* clave : {"NOMBRE    =", "LOCALIDAD =", "ZONE      =", "COND-OPER =", "TYPE-OPER ="}) {
    const std::string marca = std::string("\r\n$          ") + clave;
    const auto linea = [&](const std::string& t) {
      const std::size_t p = t.find(marca);
      return p == std::string::npos ? std::string() : t.substr(p, t.find('\r', p + 2) - p);
    };
    EXPECT_NE(linea(antes), "") << clave;
    EXPECT_EQ(linea(despues), linea(antes)) << clave;
  }
  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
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

// The dwelling's two floors, each deleted in turn as the editors delete a
// floor: the floor left keeps nothing that names a space that is gone (the
// upper floor's slabs named the lower spaces, and the engine stopped on
// them), the spaces under a deleted floor have ceilings again (they were
// left open and calculated so), and the engine input runs.
class PlantaEliminada : public pruebas::EjemplosPrueba, public ::testing::WithParamInterface<std::string> {};

TEST_P(PlantaEliminada, DejaLaOtraCerradaYSuEntradaSeCalcula) {
  const auto techos = [](Espacio* e) {
    int n = 0;
    for (int i = 0; i < e->dameNumeroHijos(); ++i)
      if (auto* m = dynamic_cast<Muro*>(e->dameHijo(i)); m && m->dameTipo() == 3 && m->estaEnTechoEspacio()) ++n;
    return n;
  };
  const std::string eliminada = GetParam();
  const std::string r = ruta("proyectos/vivienda.CTE");
  fs::copy_file(fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE", r);
  ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());
  Edificio* edificio = Edificio::dameInstancia();
  auto* planta = dynamic_cast<Planta*>(edificio->buscarPorNombre(eliminada));
  ASSERT_NE(planta, nullptr);
  // The elements made take the constructions the example's options name,
  // its own (they were all "Ninguno", which the calculation refused).
  std::set<std::string> antes;
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)))
      for (int j = 0; j < p->dameNumeroHijos(); ++j)
        for (int k = 0; k < p->dameHijo(j)->dameNumeroHijos(); ++k) antes.insert(p->dameHijo(j)->dameHijo(k)->dameNombre());
  planta->eliminarEspaciosYDerivarVecinos();
  EXPECT_EQ(planta->dameNumeroHijos(), 0);
  planta->quitarDe3D();
  edificio->eliminarHijo(planta);

  std::vector<std::string> espacios;
  std::vector<Espacio*> quedan;
  for (int i = 0; i < edificio->dameNumeroHijos(); ++i)
    if (auto* p = dynamic_cast<Planta*>(edificio->dameHijo(i)))
      for (int j = 0; j < p->dameNumeroHijos(); ++j)
        if (auto* e = dynamic_cast<Espacio*>(p->dameHijo(j))) {
          espacios.push_back(e->dameNombre());
          quedan.push_back(e);
        }
  ASSERT_EQ(quedan.size(), 2u);
  for (Espacio* e : quedan) {
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
      std::string vecino;
      e->dameHijo(i)->dameAtributoTexto("Vecino", vecino);
      EXPECT_TRUE(vecino.empty() || std::count(espacios.begin(), espacios.end(), vecino) == 1)
          << e->dameHijo(i)->dameNombre() << " names " << vecino;
    }
    if (eliminada == "P02") {
      EXPECT_GE(techos(e), 1) << e->dameNombre();
    }
    for (int i = 0; i < e->dameNumeroHijos(); ++i) {
      ObjetoBase* m = e->dameHijo(i);
      if (antes.count(m->dameNombre()) || !dynamic_cast<Muro*>(m)) continue;
      std::string construccion;
      m->dameAtributoTexto("Construcción", construccion);
      EXPECT_NE(GestorBD::delProyecto().dameElemento(12, construccion), nullptr)
          << m->dameNombre() << " takes \"" << construccion << "\"";
    }
  }

  const std::string motor = Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp");
  ASSERT_TRUE(escribir(motor, 0));
  EXPECT_TRUE(FicheroLog::dameInstancia()->esCorrecto()) << ::testing::PrintToString(errores());
  pruebas::CarpetaTemporal ins;
  const int codigo = pruebas::calcularEntradaBilbao(VATRO_BIN_DIR, ins.ruta(), motor, "ejemplo.txt");
  EXPECT_EQ(codigo, 0) << leido((ins.ruta() / "salida.txt").string());
}

INSTANTIATE_TEST_SUITE_P(Vivienda, PlantaEliminada, ::testing::Values("P02", "P01"));

// Numbers of a project outside their attributes' ranges, read by the
// program's reader: each is refused as a typed one would be (the setter's
// fallback, shown as refused), one box names every element and attribute,
// the rest of the project is read, and the calculation's checks stop on it.
class ValoresFueraDeRango : public pruebas::EjemplosPrueba {
 protected:
  // The value after "keyword =" in the first line of the record that
  // starts with `cabecera`.
  static void cambiar(std::string& texto, const std::string& cabecera, const std::string& clave,
                      const std::string& valor) {
    const std::size_t r = texto.find(cabecera);
    ASSERT_NE(r, std::string::npos) << cabecera;
    std::size_t l = texto.find("\n", r);
    for (;;) {
      ASSERT_NE(l, std::string::npos) << cabecera << " " << clave;
      const std::size_t fin = texto.find('\n', l + 1);
      const std::string linea = texto.substr(l + 1, fin - l - 1);
      const std::size_t k = linea.find_first_not_of(' ');
      ASSERT_NE(linea.substr(k, 2), "..") << cabecera << " has no " << clave;
      if (linea.compare(k, clave.size(), clave) == 0 && linea.find('=') != std::string::npos) {
        texto.replace(l + 1, fin - l - 1, linea.substr(0, linea.find('=') + 1) + " " + valor);
        return;
      }
      l = fin;
    }
  }
  static float real(ObjetoBase* o, const char* a) {
    float v = -99;
    o->dameAtributoReal(a, v);
    return v;
  }
  static int estado(ObjetoBase* o, const char* a) {
    int e = -1;
    o->dameColorAtributo(a, e);
    return e;
  }
  static int elementos(ObjetoBase* o) {
    int n = 1;
    for (int i = 0; i < o->dameNumeroHijos(); ++i) n += elementos(o->dameHijo(i));
    return n;
  }
};

// The installation's own data never trips a range: the catalogue, the
// standard conditions and schedules of both editions, the standard bridges.
TEST_F(ValoresFueraDeRango, LosDatosInstaladosCabenEnSusRangos) {
  const std::string libreria = std::string(VATRO_SOURCE_DIR) + "/data/Libreria/";
  campos::tomarRechazos();
  GestorBD catalogo("Catalogo", bdLibreria::kEstandar);
  catalogo.leerFichero(libreria + "BDCatalogo.bdc");
  EXPECT_GT(catalogo.dameMateriales()->dameNumeroHijos(), 0);
  for (const char* f : {"COF.LIB", "CONDCL.LIB"}) {
    LeerBDL l(libreria + f);
    ASSERT_TRUE(l.tieneTexto()) << f;
    bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
    bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
    bdHorariosAnuales::dameInstancia(0)->leerBDL(&l);
    bdCondicionOperacion::dameInstancia(0)->leerBDL(&l);
  }
  FicheroProyecto::cargarPuentesEstandar();
  EXPECT_EQ(campos::tomarRechazos(), std::vector<std::string>{});
}

TEST_F(ValoresFueraDeRango, SeRechazanAlLeerComoAlEscribirlosYNadaMasSePierde) {
  struct Caso {
    const char* cabecera;
    const char* clave;
    const char* valor;
    const char* elemento;
    const char* atributo;
    float defecto;
  };
  const Caso casos[] = {
      {"\"P01_E01_EV1\" = EXTERIOR-WALL", "ABSORPTANCE", "1e6", "P01_E01_EV1", "Absortividad", 0.3f},
      {"\"P01_E01_EV1_V1\" = WINDOW", "WIDTH", "-1.4", "P01_E01_EV1_V1", "Anchura", 0},
      {"\"P01_E01\" = SPACE", "HEIGHT", "500", "P01_E01", "Altura", 3},
      {"\"P01_E01\" = SPACE", "MULTIPLIER", "-3", "P01_E01", "Repetidor", 1},
      {"\"Edificio\" = BUILD-PARAMETERS", "ALTITUDE", "99999", "Edificio", "Altitud", 0},
      {"\"Lana mineral\" = MATERIAL", "CONDUCTIVITY", "-0.04", "Lana mineral", "Conductividad", 0.6f},
      {"\"Doble bajo emisivo\" = GLASS-TYPE", "SHADING-COEF", "-2", "Doble bajo emisivo", "Factor solar", -1},
  };
  const fs::path ejemplo = fs::path(VATRO_SOURCE_DIR) / "examples" / "vivienda" / "vivienda.CTE";
  const std::string sano = ruta("proyectos/sano.CTE");
  fs::copy_file(ejemplo, sano);
  ASSERT_TRUE(fichero->leerFicheroProyecto(sano)) << ::testing::PrintToString(errores());
  const int todos = elementos(Edificio::dameInstancia());
  const float latitud = real(Edificio::dameInstancia(), "Latitud");
  EXPECT_EQ(avisos.cuantos(), 0u);

  std::string texto = leido(sano);
  for (const Caso& c : casos) cambiar(texto, c.cabecera, c.clave, c.valor);
  const std::string r = ruta("proyectos/danado.CTE");
  plataforma::escribirTexto(r, texto);
  avisos.olvidar();
  ASSERT_TRUE(fichero->leerFicheroProyecto(r)) << ::testing::PrintToString(errores());

  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
  Edificio* edificio = Edificio::dameInstancia();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.elemento) + " " + c.atributo);
    ObjetoBase* o = std::string(c.elemento) == "Edificio" ? edificio : edificio->buscarPorNombre(c.elemento);
    if (!o) o = GestorBD::delProyecto().dameMateriales()->dameItem(c.elemento);
    if (!o) o = GestorBD::delProyecto().dameAcristalamientos()->dameItem(c.elemento);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(real(o, c.atributo), c.defecto);
    EXPECT_EQ(estado(o, c.atributo), ESTADO_ERRONEO);
    EXPECT_NE(avisos.ultimo().texto.find(std::string(c.elemento) + ", " + c.atributo + ": "), std::string::npos)
        << avisos.ultimo().texto;
  }
  // Nothing else is lost: every element, and the values beside the refused ones.
  EXPECT_EQ(elementos(edificio), todos);
  EXPECT_EQ(real(edificio->buscarPorNombre("P01_E01_EV3"), "Absortividad"), 0.6f);
  EXPECT_EQ(real(edificio->buscarPorNombre("P01_E01_EV1_V1"), "Altura"), 1.4f);
  EXPECT_EQ(estado(edificio->buscarPorNombre("P01_E01_EV1_V1"), "Altura"), ESTADO_LEIDO);
  EXPECT_EQ(real(edificio, "Latitud"), latitud);

  // The refused wall value stops the calculation until it is entered again.
  ASSERT_TRUE(escribir(Directorios::dameInstancia()->dameRutaDatos("NewBDL.inp"), 0));
  EXPECT_FALSE(FicheroLog::dameInstancia()->esCorrecto());
  const std::vector<std::string>& e = errores();
  EXPECT_NE(std::find_if(e.begin(), e.end(),
                         [](const std::string& l) {
                           return l.find("P01_E01_EV1: valor no válido en Absortividad") != std::string::npos;
                         }),
            e.end())
      << ::testing::PrintToString(e);
}

}  // namespace
