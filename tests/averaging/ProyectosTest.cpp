// The averaged demand of calculated projects: names and paths of the list,
// the checks of the result files, their reading, the sums and the verdict.
#include "averaging/Proyectos.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "averaging/Promedio.h"
#include "platform/Avisos.h"
#include "tests/averaging/InstalacionPromedio.h"

namespace fs = std::filesystem;

namespace {

using Instalacion = pruebas::InstalacionPromedio;

// One entry appended as the window appends it: the path in the folder's
// place, blanks elsewhere.
int anadir(Proyectos& p, const std::string& ruta, const std::string& multiplicador) {
  p.anadirProyecto({" ", ruta, " ", " ", " ", " ", " ", " ", " ", multiplicador});
  return p.dameNumeroProyectos() - 1;
}

TEST_F(Instalacion, NombreCarpetaYResultadosDeLaRuta) {
  const struct {
    std::string ruta, nombre, carpeta;
  } casos[] = {
      {"C:\\obras\\casa.CTE", "casa", "C:\\obras\\"},
      {"C:\\obras\\casa.nueva.CTE", "casa.nueva", "C:\\obras\\"},
      {"/home/obras/casa.cte", "casa", "/home/obras/"},
      {"D:\\mis obras/casa.CTE", "casa", "D:\\mis obras/"},
  };
  for (const auto& c : casos) {
    Proyectos p;
    const int i = anadir(p, c.ruta, "1");
    EXPECT_EQ(p.cargarProyecto(i, c.ruta), Proyectos::kSinProyecto) << c.ruta;
    EXPECT_EQ(p.dameNombre(i), c.nombre) << c.ruta;
    EXPECT_EQ(p.dameCarpeta(i), c.carpeta) << c.ruta;
    // The results are those of the installation's results folder.
    EXPECT_EQ(p.dameResultadosObjeto(i), Directorios::dameInstancia()->dameRutaResultados(c.nombre + "O.res"));
    EXPECT_EQ(p.dameResultadosReferencia(i), Directorios::dameInstancia()->dameRutaResultados(c.nombre + "R.res"));
    EXPECT_EQ(p.mensajeCarga(i, Proyectos::kSinProyecto), "no se encontro el fichero \n " + c.carpeta + c.nombre);
  }
}

// The files of a project checked in order: each fault gives its code.
TEST_F(Instalacion, CodigosDeCarga) {
  const auto cambiarByte = [](const std::string& ruta) {
    std::string b;
    ASSERT_TRUE(plataforma::leerBytes(ruta, b));
    b[b.size() / 2] = b[b.size() / 2] == '1' ? '2' : '1';
    ASSERT_TRUE(plataforma::escribirBytes(ruta, b));
  };
  const struct {
    const char* caso;
    std::function<void()> romper;
    int codigo;
    std::string mensaje;
  } casos[] = {
      {"completo", [] {}, 0, ""},
      {"sin proyecto", [&] { fs::remove(vivienda); }, 2, "no se encontro el fichero \n " + tmp.fichero("obras/vivienda")},
      {"sin objeto", [&] { fs::remove(resultados("viviendaO.res")); }, 3,
       "no se encontraron resultados objeto:\n " + resultados("viviendaO.res")},
      {"objeto cambiado", [&] { cambiarByte(resultados("viviendaO.res")); }, 4,
       "el fichero de resultados no es valido (Objeto vivienda)"},
      {"sin codigo del objeto", [&] { fs::remove(resultados("viviendaO.cl")); }, 4,
       "el fichero de resultados no es valido (Objeto vivienda)"},
      {"sin referencia", [&] { fs::remove(resultados("viviendaR.res")); }, 5,
       "no se encontraron resultados referencia:\n " + resultados("viviendaR.res")},
      {"referencia cambiada", [&] { cambiarByte(resultados("viviendaR.res")); }, 6,
       "el fichero de resultados no es valido (Referenciavivienda)"},
      {"resultados de otro proyecto", [&] {
         fs::copy_file(resultados("oficinaR.res"), resultados("viviendaR.res"), fs::copy_options::overwrite_existing);
         fs::copy_file(resultados("oficinaR.cl"), resultados("viviendaR.cl"), fs::copy_options::overwrite_existing);
       }, 6, "el fichero de resultados no es valido (Referenciavivienda)"},
  };
  for (const auto& c : casos) {
    preparar();
    c.romper();
    Proyectos p;
    const int i = anadir(p, vivienda, "1");
    EXPECT_EQ(p.cargarProyecto(i, vivienda), c.codigo) << c.caso;
    EXPECT_EQ(p.mensajeCarga(i, c.codigo), c.mensaje) << c.caso;
  }
}

// The numbers read are the texts of the annual line and of the TOTAL line.
TEST_F(Instalacion, LeeLasLineasAnualYTotal) {
  Proyectos p;
  const int i = anadir(p, vivienda, "1");
  ASSERT_EQ(p.cargarProyecto(i, vivienda), 0);
  ASSERT_TRUE(p.leerResultados(i, false));
  ASSERT_TRUE(p.leerResultados(i, true));
  EXPECT_EQ(p.dameCalefaccionObjeto(i), "-29.329859");
  EXPECT_EQ(p.dameRefrigeracionObjeto(i), "2.108587");
  EXPECT_EQ(p.dameCalefaccionReferencia(i), "-35.536613");
  EXPECT_EQ(p.dameRefrigeracionReferencia(i), "1.863322");
  EXPECT_EQ(p.dameArea(i), "160.000000");
}

// A summary without one of its numbers is not read, and nothing of it is
// kept; the message names the file and the line that does not hold what it
// must (quoted), or the line the file lacks.
TEST_F(Instalacion, ResultadosIncompletosNoSeLeen) {
  const std::string entero = pruebas::bytesFuente("tests/results/data/vivienda.res");
  const auto quitar = [&](const std::string& desde, const std::string& por) {
    std::string t = entero;
    const std::size_t a = t.find(desde);
    EXPECT_NE(a, std::string::npos) << desde;
    return t.replace(a, desde.size(), por);
  };
  const auto linea = [&](const std::string& trozo) {
    const std::size_t a = entero.find(trozo);
    return ", línea " + std::to_string(1 + std::count(entero.begin(), entero.begin() + static_cast<long>(a), '\n')) +
           ": ";
  };
  const std::string anual = linea("-29.329859, 2.108587"), total = linea("TOTAL, 160.000000");
  const struct {
    const char* caso;
    std::string texto;
    std::string falta;  // what follows the file's path, at least
  } casos[] = {
      {"sin linea anual", quitar("anual\r\n-29.329859, 2.108587", "anual\r\n"), anual},
      {"demanda que no es numero", quitar("-29.329859, 2.108587", "-29.3x, 2.108587"), anual + "-29.3x, 2.108587"},
      {"sin TOTAL", quitar("TOTAL, 160.000000", "TOTALES, 160.000000"), ": no tiene la línea \"TOTAL\""},
      {"area que no es numero", quitar("TOTAL, 160.000000", "TOTAL, abc"), total + "TOTAL, abc, -29.329859"},
      {"area negativa", quitar("TOTAL, 160.000000", "TOTAL, -160.000000"), total + "TOTAL, -160.000000"},
      {"area nula", quitar("TOTAL, 160.000000", "TOTAL, 0"), total + "TOTAL, 0, "},
      {"area hexadecimal", quitar("TOTAL, 160.000000", "TOTAL, 0x1A"), total + "TOTAL, 0x1A"},
      {"demanda 1e30", quitar("-29.329859, 2.108587", "-1e30, 2.108587"), anual + "-1e30, 2.108587"},
      {"demanda con coma decimal", quitar("-29.329859, 2.108587", "-29,3, 2.108587"), anual + "-29,3, 2.108587"},
      {"area con coma decimal", quitar("TOTAL, 160.000000", "TOTAL, 160,000000"), total + "TOTAL, 160,000000"},
      {"sin tabla de zonas", quitar("Nombre, m2, multiplicador", "Nombre, m3, multiplicador"),
       ": no tiene la línea \"Nombre, m2, multiplicador, Calefacción, Refrigeración\""},
      {"vacio", "", ": no tiene la línea \"Calefacción, Refrigeración anual\""},
  };
  for (const auto& c : casos) {
    tmp.escribir("Resultados/viviendaO.res", c.texto);
    Proyectos p;
    const int i = anadir(p, vivienda, "1");
    p.cargarProyecto(i, vivienda);
    EXPECT_FALSE(p.leerResultados(i, false)) << c.caso;
    EXPECT_EQ(p.dameCalefaccionObjeto(i), " ") << c.caso;
    EXPECT_EQ(p.dameArea(i), " ") << c.caso;
    const std::string mensaje = p.mensajeLectura(i, false);
    EXPECT_EQ(mensaje.rfind("Error en la lectura de los resultados\n " + resultados("viviendaO.res") + c.falta, 0), 0u)
        << c.caso << ": " << mensaje;
  }
}

// The dwelling once and the office once or three times, worked by hand from the
// files' lines:
//   heating  object  -29.329859 x 160 - 15.309826 x 240 x 3 = -15715.852
//            ref.    -35.536613 x 160 - 15.309826 x 240 x 3 = -16708.933
//   cooling  object    2.108587 x 160 + 27.782538 x 240 x 3 =  20340.801
//            ref.      1.863322 x 160 + 27.782538 x 240 x 3 =  20301.559
// so 94.0566 % and 100.1933 % of the reference, and shares
// 15715.852 / 36056.653 = 43.5866 % and 56.4134 %.
TEST_F(Instalacion, PromedioPonderado) {
  const struct {
    int multiplicadorOficina;
    float figuras[4];
  } casos[] = {
      {1, {89.390409f, 100.563347f, 54.429887f, 45.570113f}},
      {3, {94.056588f, 100.193297f, 43.586552f, 56.413448f}},
  };
  for (const auto& c : casos) {
    Proyectos p;
    for (const std::string& ruta : {vivienda, oficina}) {
      const int i = anadir(p, ruta, ruta == oficina ? std::to_string(c.multiplicadorOficina) : "1");
      ASSERT_EQ(p.cargarProyecto(i, ruta), 0) << ruta;
      ASSERT_TRUE(p.leerResultados(i, false) && p.leerResultados(i, true)) << ruta;
    }
    const auto f = calcularPromedio(p);
    ASSERT_TRUE(f);
    EXPECT_GT(f->proporcionCalefaccion, 0);
    EXPECT_GT(f->proporcionRefrigeracion, 0);
    EXPECT_FLOAT_EQ(f->proporcionCalefaccion + f->proporcionRefrigeracion, 100);
    EXPECT_NEAR(f->porcentajeCalefaccion, c.figuras[0], 1e-3);
    EXPECT_NEAR(f->porcentajeRefrigeracion, c.figuras[1], 1e-3);
    EXPECT_NEAR(f->proporcionCalefaccion, c.figuras[2], 1e-3);
    EXPECT_NEAR(f->proporcionRefrigeracion, c.figuras[3], 1e-3);
  }
}

// Multipliers as typed: a whole number of at least 1 in digits alone, or
// refused with its message; none becomes 1 without a word (which changed
// the average silently).
TEST(Multiplicadores, UnoOMasEnCifrasOSeRechazaConSuMensaje) {
  const std::string resto = " del proyecto casa no es un valor valido: escriba un número entero mayor o igual que 1.";
  const struct {
    const char* texto;
    std::optional<int> valor;
  } casos[] = {
      {"3", 3},           {"1", 1},           {"2147483647", 2147483647},
      {"0", std::nullopt}, {"-3", std::nullopt}, {"2.5", std::nullopt}, {" 3", std::nullopt},
      {"3 ", std::nullopt}, {"+3", std::nullopt}, {"abc", std::nullopt}, {"1e30", std::nullopt},
      {"", std::nullopt},  {"2147483648", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string("\"") + c.texto + "\"");
    plataforma::AvisosGrabados avisos;
    EXPECT_EQ(comprobarMultiplicador(c.texto, "casa"), c.valor);
    ASSERT_EQ(avisos.cuantos(), c.valor ? 0u : 1u);
    if (!c.valor) {
      EXPECT_EQ(avisos.ultimo().texto, "El multiplicador \"" + std::string(c.texto) + "\"" + resto);
    }
  }
}

// The verdict on the two percentages of the reference's demand.
TEST(Veredicto, Casos) {
  const struct {
    float calefaccion, refrigeracion;
    bool cumple;
  } casos[] = {
      {5, 150, false},   // heating negligible: cooling decides
      {50, 3, true},     // cooling negligible: heating decides
      {120, 5, false},
      {0, 0, false},     // nothing to compare
      {0, 99, true},     // a zero component is negligible
      {130, 0, false},
      {10, 100, false},  // exactly a tenth
      {10, 99.9f, true},
      {11, 99.9f, true}, // neither negligible: both below 100
      {90, 101, false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(cumplePromedio(c.calefaccion, c.refrigeracion), c.cumple) << c.calefaccion << " " << c.refrigeracion;
    Proyectos p;
    p.ponPorcentajeCalefaccion(c.calefaccion);
    p.ponPorcentajeRefrigeracion(c.refrigeracion);
    EXPECT_EQ(p.cumple(), c.cumple);
  }
}

// No projects at all: the shares fall to 0 and 100.
TEST(Promedio, SinProyectos) {
  const auto f = calcularPromedio(Proyectos());
  ASSERT_TRUE(f);
  EXPECT_EQ(f->porcentajeCalefaccion, 0);
  EXPECT_EQ(f->porcentajeRefrigeracion, 0);
  EXPECT_EQ(f->proporcionCalefaccion, 0);
  EXPECT_EQ(f->proporcionRefrigeracion, 100);
}

} // namespace
