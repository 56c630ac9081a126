#include "library/Material.h"

#include <filesystem>
#include <sstream>

#include "core/LeerBDL.h"
#include "library/bdMateriales.h"
#include "tests/library/Instalacion.h"

namespace {

using pruebas::InstalacionLibreria;

class MaterialTest : public InstalacionLibreria {
 protected:
  // A material read from one record.
  static void leer(Material& m, const std::string& registro) {
    LeerBDL lector = LeerBDL::desdeTexto(registro);
    m.leerBDL(&lector);
  }
};

TEST_F(MaterialTest, PorResistenciaSinCambioDeEspesorEscribeSoloSusLineas) {
  Material m("Camara");
  leer(m, "\"Camara\" = MATERIAL\n TYPE = RESISTANCE\n RESISTANCE = 0.18\n"
          " VAPOUR-RESISTIVITY = 0.06\n NAME = \"Camara de aire\"\n GROUP = \"\"\n ..\n");
  bool cambio = false;
  m.dameAtributoLogico("Cambio Espesor", cambio);
  EXPECT_TRUE(cambio);
  std::string grupo;
  m.dameAtributoTexto("Grupo", grupo);
  EXPECT_EQ(grupo, "Otro");
  const std::string proyecto = texto([&](std::ostream& f) { m.escribirBDLProyecto(f); });
  EXPECT_EQ(proyecto,
            "\"Camara\" = MATERIAL\n"
            "    TYPE               = RESISTANCE\n"
            "    RESISTANCE         =           0.18\n"
            "    VAPOUR-RESISTIVITY =           0.06\n"
            "    VAPOUR-DIFFUSIVITY-FACTOR =              1\n"
            "    NAME          = \"Camara de aire\"\n"
            "    GROUP         = \"Otro\"\n"
            "    IMAGE          = \"\"\n"
            "    NAME_MURVANE   = \"\"\n"
            "    LIBRARY       = NO\n"
            "    UTIL          =  NO\n"
            "    ..\n");
}

// A picture is kept by its file name, found in the pictures folder of the
// installation that opens the database: a path another installation wrote
// keeps its name; a record without one shows its group's picture, which
// the installation ships.
TEST_F(MaterialTest, ElDibujoSeGuardaPorSuNombre) {
  struct Caso {
    const char* registro;
    const char* imagen;
  };
  const Caso casos[] = {
      {" GROUP = \"Aislantes\"\n", "Aislante.bmp"},
      {" GROUP = \"Hormigones\"\n", "Hormigon.bmp"},
      {" GROUP = \"Metales\"\n", ""},
      {" GROUP = \"Aislantes\"\n IMAGE = \"/otra/instalacion/Imagenes/Madera.bmp\"\n", "Madera.bmp"},
      {" IMAGE = \"C:\\Vatro\\Imagenes\\Materiales\\Yeso.bmp\"\n", "Yeso.bmp"},
      {" IMAGE = \"\"\n", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    Material m("M");
    leer(m, std::string("\"M\" = MATERIAL\n TYPE = PROPERTIES\n") + c.registro + " ..\n");
    EXPECT_EQ(m.dameImagen(), c.imagen);
    std::ostringstream f;
    m.escribirBDL(f);
    EXPECT_NE(f.str().find(std::string("    IMAGE          = \"") + c.imagen + "\"\n"), std::string::npos) << f.str();
  }
  EXPECT_EQ(Material("Nuevo").dameImagen(), "Ladrillo.bmp");
  for (const char* g : {"Fábricas de ladrillo", "Hormigones", "Aislantes", "Morteros", "Maderas", "Cámaras de aire",
                        "Yesos"}) {
    const std::string imagen = Material::imagenDeGrupo(g);
    ASSERT_FALSE(imagen.empty()) << g;
    EXPECT_TRUE(std::filesystem::exists(std::string(VATRO_SOURCE_DIR) + "/data/Imagenes/Materiales/" + imagen)) << g;
  }
}

TEST_F(MaterialTest, RegistroDeLibreriaConElCambioDeEspesorEnLaLineaDelMaximo) {
  Material m("Ladrillo");
  leer(m, "\"Ladrillo\" = MATERIAL\n TYPE = PROPERTIES\n THICKNESS = 0.115\n THICKNESS_CHANGE = NO\n"
          " CONDUCTIVITY = 0.567\n DENSITY = 1020\n SPECIFIC-HEAT = 1000\n IMAGE = \"l.bmp\"\n"
          " UTIL = YES\n ..\n");
  const std::string libreria = texto([&](std::ostream& f) { m.escribirBDL(f); });
  EXPECT_NE(libreria.find("    THICKNESS_CHANGE  =        NO    THICKNESS_MAX         =              2\n"),
            std::string::npos)
      << libreria;
  EXPECT_NE(libreria.find("    UTIL          =  YES\n"), std::string::npos);
  // Read back, the record gives the same values.
  Material otro("Ladrillo");
  leer(otro, libreria);
  EXPECT_EQ(texto([&](std::ostream& f) { otro.escribirBDL(f); }), libreria);
  EXPECT_EQ(otro.dameTipologia(), Material::kPropiedades);
  EXPECT_FLOAT_EQ(otro.dameEspesor(), 0.115f);
  EXPECT_FLOAT_EQ(otro.dameConductividad(), 0.567f);
  EXPECT_FLOAT_EQ(otro.dameDensidad(), 1020);
  EXPECT_FLOAT_EQ(otro.dameCalorEspecifico(), 1000);
  EXPECT_FLOAT_EQ(otro.dameEspesorMaximo(), 2);
  EXPECT_FALSE(otro.dameCambioEspesor());
}

TEST_F(MaterialTest, UnItemDeLibreriaNoEscribeRegistroDeLibreriaNiDeProyecto) {
  Material m("M");
  leer(m, "\"M\" = MATERIAL\n LIBRARY = YES\n UTIL = YES\n ..\n");
  EXPECT_TRUE(m.esLibreria());
  EXPECT_EQ(texto([&](std::ostream& f) { m.escribirBDL(f); }), "");
  EXPECT_EQ(texto([&](std::ostream& f) { m.escribirBDLProyecto(f); }), "");
  // The engine still gets it.
  EXPECT_NE(texto([&](std::ostream& f) { m.escribirCalculo(f); }), "");
}

TEST_F(MaterialTest, FormaDeCalculoConElNombreHermanoDeLosUltimos32Caracteres) {
  const std::string nombre = "Ladrillo perforado de medio pie, 40 a 60";  // 40 characters
  ASSERT_EQ(nombre.size(), 40u);
  Material m(nombre);
  EXPECT_EQ(texto([&](std::ostream& f) { m.escribirCalculo(f); }), "");  // not used
  std::vector<std::string> fila;
  m.rellenarFilaResumen(fila);
  EXPECT_TRUE(fila.empty());

  m.ponAtributoLogico("Utilizado", true);
  EXPECT_EQ(texto([&](std::ostream& f) { m.escribirCalculo(f); }),
            "\"" + nombre.substr(8) + "\" = MATERIAL\n"
            "    TYPE              = PROPERTIES\n"
            "    THICKNESS         =            0.1\n"
            "    CONDUCTIVITY      =            0.6\n"
            "    DENSITY           =           1500\n"
            "    SPECIFIC-HEAT     =            800\n"
            "    ..\n");
  std::string murvane;
  m.dameAtributoTexto("Murvane", murvane);
  EXPECT_EQ(murvane, nombre.substr(8));
}

TEST_F(MaterialTest, ValoresTecleados) {
  struct Caso {
    const char* atributo;
    const char* texto;
    float guardado;
    int estado;  // -1: the value's state is not reported
    bool aviso;
  };
  const Caso casos[] = {
      {"Conductividad", "600", 0.6f, ESTADO_ERRONEO, true},
      {"Conductividad", "0,035", 0.035f, ESTADO_ENTRADO, false},
      {"Densidad", "abc", 1500.0f, ESTADO_ERRONEO, false},
      {"Vapor R", "0.01", 0.055f, ESTADO_ERRONEO, true},
      {"Espesor", "5.5", 0.1f, ESTADO_ERRONEO, true},
      // The thickness bounds take values in their own ranges.
      {"EspesorMinimo", "0.02", 0.02f, -1, false},
      {"EspesorMaximo", "10", 10.0f, -1, false},
      {"EspesorMaximo", "2", 0.1f, -1, true},
  };
  for (const Caso& c : casos) {
    Material m("M");
    avisos.olvidar();
    m.ponAtributoTexto(c.atributo, c.texto);
    float v = -1;
    m.dameAtributoReal(c.atributo, v);
    EXPECT_FLOAT_EQ(v, c.guardado) << c.atributo << " " << c.texto;
    if (c.estado >= 0) {
      int estado = -1;
      m.dameColorAtributo(c.atributo, estado);
      EXPECT_EQ(estado, c.estado) << c.atributo << " " << c.texto;
    }
    EXPECT_EQ(avisos.cuantos(), c.aviso ? 1u : 0u) << c.atributo << " " << c.texto;
  }
}

TEST_F(MaterialTest, FilaDelInformeYCopia) {
  Material m("EPS");
  leer(m, "\"EPS\" = MATERIAL\n TYPE = PROPERTIES\n CONDUCTIVITY = 0.0375\n DENSITY = 30\n"
          " SPECIFIC-HEAT = 1000\n VAPOUR-DIFFUSIVITY-FACTOR = 20\n THICKNESS_MIN = 0.002\n"
          " NAME = \"Poliestireno\"\n GROUP = \"Aislantes\"\n LIBRARY = YES\n UTIL = YES\n ..\n");
  std::vector<std::string> fila;
  m.rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"Poliestireno", "PROPIEDADES", "0.038", "30.00",
                                            "1000.00", "20", "0.20", "SI"}));

  Material copia("Otro");
  copia.copiarAtributosDe(&m);
  EXPECT_EQ(copia.dameNombre(), "Otro");
  EXPECT_TRUE(copia.esLibreria());
  EXPECT_FALSE(copia.esUtilizado());
  float minimo = 0;
  copia.dameAtributoReal("EspesorMinimo", minimo);
  EXPECT_FLOAT_EQ(minimo, 0.002f);
  copia.ponAtributoLogico("Utilizado", true);
  fila.clear();
  copia.rellenarFilaResumen(fila);
  EXPECT_EQ(fila.front(), "Poliestireno");
  EXPECT_EQ(avisos.cuantos(), 0u);  // copying shows nothing
}

TEST_F(MaterialTest, LaResistenciaDeSusPropiedadesYUnNombreQueOtroLleva) {
  Material m("M");
  m.ponAtributoTexto("Espesor", "0.2");
  m.ponAtributoTexto("Conductividad", "0.5");
  m.calcularResistencia();
  std::string r;
  m.dameAtributoTexto("Resistencia", r);
  EXPECT_EQ(r, "0.400");
  int estado = 0;
  m.dameColorAtributo("Resistencia", estado);
  EXPECT_EQ(estado, ESTADO_ERRONEO);
  // A conductivity of 0 (set as a number, unchecked) gives 10.
  m.ponAtributoReal("Conductividad", 0.0f);
  m.calcularResistencia();
  EXPECT_FLOAT_EQ(m.dameResistencia(), 10.0f);

  // Items are found by name: one another item of the list bears is not
  // taken.
  bdMateriales lista("L", bdLibreria::kUsuario);
  lista.crearHijoNombre("A", Material::TIPO, false);
  lista.crearHijoNombre("B", Material::TIPO, false);
  ObjetoBase* b = lista.dameItem("B");
  b->ponAtributoTexto("Nombre", "A");
  EXPECT_EQ(b->dameNombre(), "B");
  b->ponAtributoTexto("Nombre", "C");
  EXPECT_EQ(b->dameNombre(), "C");
}

}  // namespace
