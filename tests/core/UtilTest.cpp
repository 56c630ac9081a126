#include "core/Util.h"
#include "platform/Avisos.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/support/TemporalTest.h"

#include <gtest/gtest.h>

namespace {

TEST(Util, ConvertirReal) {
  plataforma::AvisosGrabados avisos;
  float v = 7;
  Util::convertirReal("", v);
  EXPECT_EQ(v, 0.0f);
  Util::convertirReal("2.25", v);
  EXPECT_FLOAT_EQ(v, 2.25f);
  EXPECT_EQ(avisos.cuantos(), 0u);

  // Under a comma separator a typed point still reads as the decimal point.
  plataforma::ponSeparadorDecimal(',');
  Util::convertirReal("12.5", v);
  EXPECT_FLOAT_EQ(v, 12.5f);
  Util::convertirReal("0,5", v);
  EXPECT_FLOAT_EQ(v, 0.5f);
  plataforma::ponSeparadorDecimal('.');

  Util::convertirReal("abc", v);
  EXPECT_FLOAT_EQ(v, 0.5f);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "abc no es un flotante");
  EXPECT_EQ(avisos.ultimo().titulo, "Error");
}

TEST(Util, Comillas) {
  struct {
    const char* entrada;
    const char* sin;
  } casos[] = {{"\"Muro 1\" resto", "Muro 1"}, {"\"abierto", "abierto"}, {"sin", "sin"}, {"", ""}};
  for (const auto& c : casos) {
    std::string t = c.entrada;
    Util::quitarComillas(t);
    EXPECT_EQ(t, c.sin) << c.entrada;
  }
  std::string t = "E1";
  Util::ponerComillas(t);
  EXPECT_EQ(t, "\"E1\"");
}

struct CasoRuta {
  const char* ruta;
  const char* nombre;
  const char* sinExtension;
  const char* carpeta;
  const char* extension;
};

void PrintTo(const CasoRuta& c, std::ostream* os) { *os << c.ruta; }

class Rutas : public ::testing::TestWithParam<CasoRuta> {};

TEST_P(Rutas, PartesDeUnaRuta) {
  const CasoRuta& c = GetParam();
  EXPECT_EQ(Util::dameNombreFichero(c.ruta), c.nombre);
  EXPECT_EQ(Util::dameNombreSinExtension(c.ruta), c.sinExtension);
  EXPECT_EQ(Util::dameNombreBase(c.ruta), c.sinExtension);
  EXPECT_EQ(Util::dameCarpeta(c.ruta), c.carpeta);
  EXPECT_EQ(Util::dameExtension(c.ruta), c.extension);
}

INSTANTIATE_TEST_SUITE_P(
    Util, Rutas,
    ::testing::Values(CasoRuta{"C:\\Obras\\proyecto.CTE", "proyecto.CTE", "proyecto", "C:\\Obras", "CTE"},
                      CasoRuta{"/home/u/obras/casa.v2.CTE", "casa.v2.CTE", "casa.v2", "/home/u/obras", "CTE"},
                      // A point in a folder is not the file's extension.
                      CasoRuta{"obras.2024\\casa", "casa", "casa", "", ""},
                      CasoRuta{"proyecto", "proyecto", "proyecto", "", ""},
                      CasoRuta{"C:\\Obras\\", "", "", "", ""}));

TEST(Util, CambiarExtension) {
  struct {
    const char* nombre;
    const char* resultado;
  } casos[] = {{"casa", "casa.CTE"},
               {"casa.ZPW", "casa.CTE"},
               // The last point of the name, not the first of the path.
               {"casa.v2.ZPW", "casa.v2.CTE"},
               {"obras.2024\\casa", "obras.2024\\casa.CTE"},
               {"obras.2024/casa.zpw", "obras.2024/casa.CTE"}};
  for (const auto& c : casos) {
    std::string t = c.nombre;
    Util::cambiarExtension(t, "CTE");
    EXPECT_EQ(t, c.resultado) << c.nombre;
  }
}

TEST(Util, RutaRelativaCopiaElFicheroFueraDeLaCarpeta) {
  pruebas::CarpetaTemporal tmp;
  const std::string base = tmp.fichero("proyecto") + "/";
  tmp.escribir("proyecto/planos/p.dxf", "dentro");
  EXPECT_EQ(Util::dameRutaRelativa(base, base + "planos/p.dxf"), "planos/p.dxf");

  const std::string fuera = tmp.escribir("otra/q.dxf", "nuevo");
  EXPECT_EQ(Util::dameRutaRelativa(base, fuera), "q.dxf");
  EXPECT_EQ(tmp.leer("proyecto/q.dxf"), "nuevo");
  // A file already there is never overwritten.
  tmp.escribir("otra/q.dxf", "cambiado");
  EXPECT_EQ(Util::dameRutaRelativa(base, fuera), "q.dxf");
  EXPECT_EQ(tmp.leer("proyecto/q.dxf"), "nuevo");
  // A failed copy is ignored.
  EXPECT_EQ(Util::dameRutaRelativa(base, tmp.fichero("no/esta.dxf")), "esta.dxf");
}

TEST(Util, EspaciosCodificadosViajanPorLosFicheros) {
  std::string nombre = "Horario de oficina";
  const std::string codificado = Util::codificarEspacios(nombre);
  EXPECT_EQ(nombre, codificado);
  EXPECT_EQ(codificado.find(' '), std::string::npos);
  // In the file it is the byte 205.
  pruebas::CarpetaTemporal tmp;
  ASSERT_TRUE(plataforma::escribirTexto(tmp.fichero("h.txt"), codificado + " 1\n"));
  EXPECT_EQ(tmp.leer("h.txt"), "Horario\xCD" "de\xCD" "oficina 1\r\n");
  std::string leido;
  ASSERT_TRUE(plataforma::leerTexto(tmp.fichero("h.txt"), leido));
  std::string campo = leido.substr(0, leido.find(' '));
  EXPECT_EQ(Util::decodificarEspacios(campo), "Horario de oficina");
  // The raw byte decodes too.
  std::string crudo = "a\xCD" "b";
  EXPECT_EQ(Util::decodificarEspacios(crudo), "a b");
}

TEST(Util, BuscarEnListaPorSubcadena) {
  const std::vector<std::string> lista{"Zona 1", "Zona 12"};
  EXPECT_EQ(Util::buscarEnLista(lista, "Zona 1"), 0);
  EXPECT_EQ(Util::buscarEnLista(lista, "12"), 1);
  EXPECT_EQ(Util::buscarEnLista(lista, "Zona 3"), -1);
}

// Names of spaces and systems are matched as the files' code page writes
// them, whatever their letters' case.
TEST(Util, IgualesSinMayusculas) {
  struct Caso {
    const char* a;
    const char* b;
    bool iguales;
  };
  const Caso casos[] = {
      {"Salon", "SALON", true},
      {"Calefacción", "CALEFACCIÓN", true},
      {"Año", "AÑO", true},
      {"Œuvre Šal Žar Ÿ", "œuvre šal žar ÿ", true},
      {"Ĉu Łódź", "ĉU łÓDŹ", true},
      {"Straße", "STRASSE", false},  // no letter becomes two
      {"Salon", "Salón", false},     // accents count
      {"Salon", "Salon ", false},
      {"", "", true},
      {"a\xff", "A\xff", true},  // a byte that is no UTF-8 is read as Latin-1
      {"\xe9", "\xc9", true},
      {"\xe9", "\xc3\xa9", true},
  };
  for (const Caso& c : casos) EXPECT_EQ(Util::igualesSinMayusculas(c.a, c.b), c.iguales) << c.a << " | " << c.b;
}

TEST(Util, SepararCampos) {
  struct {
    const char* linea;
    int contador;
    std::vector<std::string> campos;
  } casos[] = {{"a, b,c\n", 2, {"a", "b", "c"}},
               {"solo", 0, {"solo"}},
               {"a,,b", 2, {"a", "", "b"}},
               {"a,\t b,", 2, {"a", "b", ""}},
               {"x y,z\nresto", 1, {"x y", "z"}}};
  for (const auto& c : casos) {
    int n = -1;
    std::vector<std::string> campos{"viejo"};
    Util::separarCampos(c.linea, n, campos);
    EXPECT_EQ(n, c.contador) << c.linea;
    EXPECT_EQ(campos, c.campos) << c.linea;
  }
}

struct Nodo {
  int imagen = -1, seleccionada = -1;
  void setImageIndex(int i) { imagen = i; }
  void setSelectedIndex(int i) { seleccionada = i; }
};

TEST(Util, IconoDeUnNodo) {
  Nodo n;
  Util::ponIconoNodo(&n, 4);
  EXPECT_EQ(n.imagen, 4);
  EXPECT_EQ(n.seleccionada, 4);
  Util::ponIconoNodo(static_cast<Nodo*>(nullptr), 4);
}

} // namespace
