// The reference building's rules on small inputs: constructions at the limit
// U, ground floors at theirs as the engine's check counts them, windows at
// their band's limits without shading of their own or with the object's
// glazing and shading, the record file kept line for line, and the failures.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LeerBDL.h"
#include "tests/support/TemporalTest.h"
#include "tools/bastel/EdificioReferencia.h"
#include "tools/bastel/Solera.h"

using namespace bastel;

namespace {

// Film coefficients of the installation's defaults (HREXT the engine's own).
const Peliculas peliculas{20.0f, 4.63f, 2.5f, 5.13f};

const char* libreria = R"("Yeso" = MATERIAL
   TYPE = PROPERTIES
   THICKNESS = 0.015
   CONDUCTIVITY = 0.57
   DENSITY = 1150
   SPECIFIC-HEAT = 1000
   ..
"Ladrillo" = MATERIAL
   TYPE = PROPERTIES
   THICKNESS = 0.115
   CONDUCTIVITY = 0.35
   DENSITY = 900
   SPECIFIC-HEAT = 1000
   ..
"Lana" = MATERIAL
   TYPE = PROPERTIES
   THICKNESS = 0.06
   CONDUCTIVITY = 0.04
   DENSITY = 40
   SPECIFIC-HEAT = 1000
   ..
"Camara" = MATERIAL
   TYPE = RESISTANCE
   RESISTANCE = 0.18
   ..
"Muro" = LAYERS
   MATERIAL = ( "Ladrillo", "Camara", "Lana",
                "Ladrillo", "Yeso" )
   ..
"Muro" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "Muro"
   ..
"I_Muro" = LAYERS
   MATERIAL = ( "Yeso", "Ladrillo", "Lana", "Camara", "Ladrillo" )
   ..
"I_Muro" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "I_Muro"
   ..
"Hoja" = LAYERS
   MATERIAL = ( "Ladrillo" )
   THICKNESS = ( 0.24 )
   ..
"Hoja" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "Hoja"
   ..
"Dada" = CONSTRUCTION
   TYPE = U-VALUE
   U-VALUE = 2.5
   ..
"Catalogada" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "DelCatalogo"
   ..
"Vidrio" = GLASS-TYPE
   TYPE = SHADING-COEF
   SHADING-COEF = 0.75
   GLASS-CONDUCTANCE = 2.8
   ..
)";

const char* catalogo = R"($ catalogue
"Hormigon" = MATERIAL
    TYPE              = PROPERTIES
    THICKNESS         =           0.20
    CONDUCTIVITY      =            2.3
    DENSITY           =           2400
    SPECIFIC-HEAT     =           1000
    LIBRARY       = NO
    ..
"DelCatalogo" = LAYERS
    MATERIAL = ( "Hormigon" )
    ..
)";

// A one-room building: one wall of `construccion` facing south, holding the
// window "V" with an overhang, and a roof of "Muro".
std::string entrada(const std::string& construccion) {
  return std::string("$ object\nTEMPLARY = STANDARD\n") + libreria +
         "\"Edificio\" = BUILD-PARAMETERS\n   BUILDING-TYPE = OBJETO\n   AZIMUTH = 0\n   ..\n"
         "\"S\" = SPACE\n   TYPE = CONDITIONED\n   ..\n"
         "\"M\" = EXTERIOR-WALL\n   CONSTRUCTION = \"" + construccion + "\"\n   LOCATION = SPACE-V1\n   ..\n"
         "\"V\" = WINDOW\n   GLASS-TYPE = \"Vidrio\"\n   X = 1\n   Y = 1\n   WIDTH = 2\n   HEIGHT = 1.5\n"
         "   FRAME-WIDTH = 0.08\n   SETBACK = 0.1\n   OVERHANG-A = 0.2\n   OVERHANG-D = 0.8\n"
         "   LEFT-FIN-D = 0.3\n   ..\n"
         "\"C\" = ROOF\n   CONSTRUCTION = \"Muro\"\n   LOCATION = TOP\n   ..\n";
}

FilaElemento fila(const char* nombre, float area, int tipo, float tilt, float angNorte, float u = 1, float f = 0,
                  float fv = 0) {
  FilaElemento e;
  e.nombre = nombre;
  e.area = area;
  e.tipo = tipo;
  e.tilt = tilt;
  e.angNorte = angNorte;
  e.u = u;
  e.f = f;
  e.fv = fv;
  e.codigo0 = 1;
  e.codigo1 = -1;
  return e;
}

// Wall of 12 m2 net and a 3 m2 window (20 %) facing south, a 20 m2 roof.
TablaLeida tabla(float ganancia = 4.5f, float areaVentana = 3.0f, float areaMuro = 12.0f) {
  TablaLeida t;
  t.elementos = {fila("V", areaVentana, 1, 90, 180, 2.9f, 0.66f, 0.64f), fila("M", areaMuro, 0, 90, 180),
                 fila("C", 20, 0, 0, 270)};
  t.zonas = {FilaZona{"S", -1, true, 20, ganancia}};
  return t;
}

LimitesZona limitesC1() {
  LimitesZona l;
  l.muros = l.murosTerreno = 0.73f;
  l.cubiertas = 0.41f;
  l.suelos = l.suelosTerreno = 0.50f;
  return l;
}

Resultado referencia(const std::string& texto, const TablaLeida& t, const LimitesZona& l,
                     const FicheroRegistros* cat = nullptr) {
  std::string error;
  auto r = construirReferencia(FicheroRegistros(texto), cat, t, l, peliculas, error);
  EXPECT_TRUE(r) << error;
  return r ? *r : Resultado{};
}

std::string valorDe(const LeerBDL& r, const char* palabra, const std::string& nombre, const char* clave) {
  const LeerBDL s(r, palabra, nombre);
  std::string v;
  s.leerTexto(clave, v);
  if (v.size() >= 2 && v.front() == '"') v = v.substr(1, v.size() - 2);
  return v;
}

float realDe(const LeerBDL& r, const char* palabra, const std::string& nombre, const char* clave) {
  const LeerBDL s(r, palabra, nombre);
  float v = -1;
  s.leerReal(clave, v);
  return v;
}

// U of a construction of the written input, films as the element table
// takes them (outside he, inside hi), summed here layer by layer on the
// keyword reader; and the layers' mass per area.
struct Capa {
  double R = 0, masa = 0;
};
Capa sumar(const LeerBDL& r, const std::string& construccion) {
  Capa c;
  const LeerBDL cons(r, "CONSTRUCTION", construccion);
  float u = 0;
  if (cons.leerReal("U-VALUE", u) == 0) {
    c.R = 1.0 / u;
    return c;
  }
  std::string capas;
  cons.leerTexto("LAYERS", capas);
  const LeerBDL l(r, "LAYERS", capas);
  std::vector<std::string> materiales;
  l.leerListaTextos("MATERIAL", materiales);
  std::vector<float> espesores(materiales.size(), -1.0f);
  l.leerListaReales("THICKNESS", espesores);
  for (std::size_t i = 0; i < materiales.size(); ++i) {
    const LeerBDL m(r, "MATERIAL", materiales[i]);
    float e = 0, k = 0, rho = 0, res = 0;
    m.leerReal("THICKNESS", e);
    if (espesores[i] > 0) e = espesores[i];
    if (m.leerReal("RESISTANCE", res) == 0) c.R += res;
    if (m.leerReal("CONDUCTIVITY", k) == 0) c.R += e / k;
    m.leerReal("DENSITY", rho);
    c.masa += rho * e;
  }
  return c;
}
double uTabla(const Capa& c) { return 1.0 / (c.R + 1.0 / peliculas.he() + 1.0 / peliculas.hi()); }

}  // namespace

TEST(FicheroRegistros, KeepsEveryLineAndEditsOnlyTheRecordAsked) {
  const std::string texto = entrada("Muro") + "SET-DEFAULT FOR WINDOW\n   FRAME-WIDTH = 0.1\n   ..\n$ end\n" + catalogo;
  FicheroRegistros f(texto);
  EXPECT_EQ(f.texto(), texto);
  Bloque* capas = f.registro("LAYERS", "Muro");
  ASSERT_NE(capas, nullptr);
  EXPECT_EQ(*capas->valor("MATERIAL"), "( \"Ladrillo\", \"Camara\", \"Lana\", \"Ladrillo\", \"Yeso\" )");
  capas->ponValor("MATERIAL", "( \"Yeso\" )");
  Bloque* v = f.registro("WINDOW", "V");
  EXPECT_TRUE(v->quitar("SETBACK"));
  EXPECT_FALSE(v->quitar("SETBACK"));
  v->ponValor("GLASS-TYPE-CODE", "\"2000\"");
  const std::string t = f.texto();
  EXPECT_NE(t.find("\"Muro\" = LAYERS\n   MATERIAL = ( \"Yeso\" )\n   ..\n"), std::string::npos);
  EXPECT_NE(t.find("   LEFT-FIN-D = 0.3\n   GLASS-TYPE-CODE = \"2000\"\n   ..\n"), std::string::npos);
  EXPECT_EQ(t.find("SETBACK"), std::string::npos);
  EXPECT_NE(t.find("    THICKNESS         =           0.20\n"), std::string::npos);  // other records as they were
}

// A record is found by its keyword and name as the file lists them: the first
// of that keyword and name, whatever other records share the name, and the
// first of a name among several keywords in file order; blocks added later
// are found too.
TEST(FicheroRegistros, FindsTheFirstRecordOfItsKeywordAndName) {
  FicheroRegistros f("$ \"A\" = LAYERS in a comment\n\"A\" = MATERIAL\n   TYPE = RESISTANCE\n   ..\n"
                     "\"B\" = WINDOW\n   ..\n\"A\" = LAYERS\n   MATERIAL = ( \"A\" )\n   ..\n"
                     "\"A\" = LAYERS\n   MATERIAL = ( \"B\" )\n   ..\n\"A\" = CONSTRUCTION\n   ..\n");
  const auto& b = f.bloques();
  ASSERT_EQ(b.size(), 6u);
  struct Caso {
    std::vector<std::string> palabras;
    std::string nombre;
    std::size_t indice;
  };
  const Caso casos[] = {{{"MATERIAL"}, "A", 1},
                        {{"LAYERS"}, "A", 3},
                        {{"CONSTRUCTION"}, "A", 5},
                        {{"CONSTRUCTION", "LAYERS"}, "A", 3},
                        {{"WINDOW", "CONSTRUCTION"}, "B", 2},
                        {{"WINDOW"}, "A", std::string::npos},
                        {{"LAYERS"}, "C", std::string::npos},
                        {{"LAYERS"}, "\"A\"", std::string::npos}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.palabras[0] + " " + c.nombre);
    EXPECT_EQ(f.buscarEntre(c.palabras, c.nombre), c.indice);
    if (c.palabras.size() == 1) {
      EXPECT_EQ(f.buscar(c.palabras[0], c.nombre), c.indice);
    }
  }
  f.bloques()[3].ponValor("MATERIAL", "( \"C\" )");
  EXPECT_EQ(f.buscar("LAYERS", "A"), 3u);
  Bloque nuevo;
  nuevo.registro = true;
  nuevo.nombre = "C";
  nuevo.palabra = "LAYERS";
  nuevo.lineas = {"\"C\" = LAYERS", "   .."};
  f.bloques().push_back(nuevo);
  EXPECT_EQ(f.buscar("LAYERS", "C"), 6u);
  EXPECT_EQ(f.registro("LAYERS", "C")->lineas.front(), "\"C\" = LAYERS");
}

// Each construction at the limit U, computed as the element table computes
// it, within 0.5 %; mass per area unchanged; the original left as it was.
TEST(Referencia, ConstructionsAtTheLimitWithTheirMass) {
  const FicheroRegistros cat(catalogo);
  for (const char* construccion : {"Hoja", "Muro", "I_Muro", "Dada", "Catalogada"}) {
    SCOPED_TRACE(construccion);
    const std::string texto = entrada(construccion);
    const Resultado r = referencia(texto, tabla(), limitesC1(), &cat);
    const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
    const std::string copia = valorDe(salida, "EXTERIOR-WALL", "M", "CONSTRUCTION");
    EXPECT_NE(copia, construccion);
    EXPECT_EQ(copia.rfind(std::string(construccion) + "_REF", 0), 0u);
    const Capa antes = sumar(LeerBDL::desdeTexto(texto + catalogo), construccion);
    const Capa despues = sumar(LeerBDL::desdeTexto(r.texto + catalogo), copia);
    EXPECT_NEAR(uTabla(despues), 0.73, 0.73 * 0.005);
    EXPECT_NEAR(despues.masa, antes.masa, 1e-3 * (1 + antes.masa));
    // The original construction is still there, unchanged, for whatever else uses it.
    EXPECT_NEAR(uTabla(sumar(LeerBDL::desdeTexto(r.texto + catalogo), construccion)), uTabla(antes), 1e-6);
  }
}

TEST(Referencia, RoofsAndWallsOfOneConstructionGetCopiesOfTheirOwn) {
  // A name the copies would take is already the input's: they take another.
  const std::string texto = entrada("Muro") + "\"Muro_REF1\" = CONSTRUCTION\n   TYPE = U-VALUE\n   U-VALUE = 1\n   ..\n";
  const Resultado r = referencia(texto, tabla(), limitesC1());
  const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
  const std::string muro = valorDe(salida, "EXTERIOR-WALL", "M", "CONSTRUCTION");
  const std::string cubierta = valorDe(salida, "ROOF", "C", "CONSTRUCTION");
  EXPECT_NE(muro, cubierta);
  EXPECT_NE(muro, "Muro_REF1");
  EXPECT_NE(cubierta, "Muro_REF1");
  EXPECT_NEAR(uTabla(sumar(salida, muro)), 0.73, 0.73 * 0.005);
  EXPECT_NEAR(uTabla(sumar(salida, cubierta)), 0.41, 0.41 * 0.005);
  EXPECT_EQ(valorDe(salida, "BUILD-PARAMETERS", "Edificio", "BUILDING-TYPE"), "REFERENCIA");
}

// No limit in the table: the window keeps its glazing and frame, and its own
// shading (reveal, overhang, fins) as well.
TEST(Referencia, WindowWithoutLimitsKeepsItsGlazingAndItsShading) {
  const Resultado r = referencia(entrada("Muro"), tabla(), limitesC1());
  const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
  EXPECT_EQ(valorDe(salida, "WINDOW", "V", "GLASS-TYPE"), "Vidrio");
  EXPECT_FLOAT_EQ(realDe(salida, "WINDOW", "V", "FRAME-WIDTH"), 0.08f);
  const LeerBDL v(salida, "WINDOW", "V");
  std::string t;
  for (const char* k : {"SETBACK", "OVERHANG-A", "OVERHANG-D", "LEFT-FIN-D"}) EXPECT_EQ(v.leerTexto(k, t), 0) << k;
}

TEST(Referencia, BandsOrientationsAndLoadClass) {
  struct Caso {
    double porcentaje;
    int banda;
  };
  for (const Caso c : {Caso{0, 0}, {10, 0}, {10.4, 0}, {10.6, 1}, {20, 1}, {21, 2}, {55, 5}, {60, 5}, {80, 5}})
    EXPECT_EQ(bandaDe(c.porcentaje), c.banda) << c.porcentaje;
  struct Sector {
    float angulo;
    Orientacion o;
  };
  for (const Sector s : {Sector{0, Orientacion::N}, {59.9f, Orientacion::N}, {60, Orientacion::E},
                         {110.9f, Orientacion::E}, {111, Orientacion::SE}, {161.9f, Orientacion::SE},
                         {162, Orientacion::S}, {197.9f, Orientacion::S}, {198, Orientacion::SO},
                         {249, Orientacion::O}, {299.9f, Orientacion::O}, {300, Orientacion::N},
                         {-90, Orientacion::O}})
    EXPECT_EQ(orientacionDe(s.angulo), s.o) << s.angulo;
  EXPECT_EQ(columnaDe(Orientacion::O), EsteOeste);
  EXPECT_EQ(columnaDe(Orientacion::SO), SuresteSuroeste);
  EXPECT_EQ(claseDeInclinacion(59.9f), Clase::Cubierta);
  EXPECT_EQ(claseDeInclinacion(60), Clase::Fachada);
  EXPECT_EQ(claseDeInclinacion(119.9f), Clase::Fachada);
  EXPECT_EQ(claseDeInclinacion(120), Clase::Suelo);

  // Floor-area weighting over the habitable zones only.
  TablaLeida t;
  t.zonas = {FilaZona{"a", -1, true, 40, 4}, FilaZona{"b", -2, true, 20, 10}, FilaZona{"c", -3, false, 100, 50}};
  EXPECT_DOUBLE_EQ(gananciaMedia(t), 6.0);
  EXPECT_FALSE(cargaInternaAlta(t));
  t.zonas[1].ganancia = 10.5;
  EXPECT_TRUE(cargaInternaAlta(t));
}

// With limits in the table, the window becomes a frameless glazing at the
// band's U and the load class's modified solar factor.
TEST(Referencia, WindowAtItsBandsLimits) {
  LimitesZona l = limitesC1();
  for (int b = 0; b < numeroBandas; ++b) {
    l.uHuecos[Sur][b] = 4.0f - 0.1f * b;
    l.fHuecosBaja[Sur][b] = 0.60f - 0.01f * b;
    l.fHuecosAlta[Sur][b] = 0.50f - 0.01f * b;
  }
  struct Caso {
    float ganancia;
    float f;
  };
  const auto sombraPropia = [](const LeerBDL& salida) {
    const LeerBDL v(salida, "WINDOW", "V");
    std::string t;
    return v.leerTexto("OVERHANG-D", t) == 0 || v.leerTexto("SETBACK", t) == 0;
  };
  for (const Caso c : {Caso{4.5f, 0.59f}, Caso{9.0f, 0.49f}}) {  // 20 % of the façade: band 11-20
    const Resultado r = referencia(entrada("Muro"), tabla(c.ganancia), l);
    const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
    const std::string vidrio = valorDe(salida, "WINDOW", "V", "GLASS-TYPE");
    EXPECT_NE(vidrio, "Vidrio");
    EXPECT_FLOAT_EQ(realDe(salida, "WINDOW", "V", "FRAME-WIDTH"), 0.0f);
    EXPECT_FLOAT_EQ(realDe(salida, "GLASS-TYPE", vidrio, "GLASS-CONDUCTANCE"), 3.9f);
    EXPECT_FLOAT_EQ(realDe(salida, "GLASS-TYPE", vidrio, "SHADING-COEF-SUMMER"), c.f);
    EXPECT_FLOAT_EQ(realDe(salida, "GLASS-TYPE", vidrio, "SHADING-COEF ="), c.f);
    EXPECT_FALSE(sombraPropia(salida));  // the modified solar factor counts it
  }
  // A U limit alone keeps the object's solar factors (the table's f and fv)
  // and its own shading.
  l.fHuecosBaja[Sur] = Bandas{};
  const Resultado r = referencia(entrada("Muro"), tabla(), l);
  const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
  const std::string vidrio = valorDe(salida, "WINDOW", "V", "GLASS-TYPE");
  EXPECT_FLOAT_EQ(realDe(salida, "GLASS-TYPE", vidrio, "SHADING-COEF-SUMMER"), 0.66f);
  EXPECT_FLOAT_EQ(realDe(salida, "GLASS-TYPE", vidrio, "SHADING-COEF ="), 0.64f);
  EXPECT_TRUE(sombraPropia(salida));
}

// The check's U of a floor on the ground, against what the engine's check
// gives for the dwelling's ground floor (5 x 8 m, B' = 40 / 13: tiles, mortar,
// 8 cm of XPS, concrete; no band given, so the XPS is the band).
TEST(Solera, AsTheEnginesCheckCountsIt) {
  const std::vector<double> capas{0.02 / 1.0, 0.02 / 1.3, 0.08 / 0.034, 0.25 / 2.3};
  EXPECT_NEAR(uSolera(Solera{40.0 / 13, 0, 0, 0}, capas), 0.525935, 1e-5);
  // A band given: added to the XPS; a wider band or a deeper floor gives less.
  const double conBanda = uSolera(Solera{40.0 / 13, 0, 1.0, 1.5}, capas);
  EXPECT_LT(conBanda, 0.525935);
  EXPECT_LT(uSolera(Solera{40.0 / 13, 0, 1.5, 1.5}, capas), conBanda);
  EXPECT_LT(uSolera(Solera{40.0 / 13, -1.0, 0, 0}, capas), uSolera(Solera{40.0 / 13, -0.2, 0, 0}, capas));
  EXPECT_EQ(uSolera(Solera{0, 0, 0, 0}, capas), 0.0);
}

// A ground floor of the building: its copy meets the floors' limit as the
// engine's check counts it, from its space's outline or its own AREA and
// PERIMETRO; a floor no construction can bring to it stays as in the object.
TEST(Referencia, GroundFloorAtTheLimitAsTheCheckCountsIt) {
  const std::string losa = R"("Losa" = LAYERS
   MATERIAL = ( "Hormigon", "Lana" )
   ..
"Losa" = CONSTRUCTION
   TYPE = LAYERS
   LAYERS = "Losa"
   ..
)";
  const auto conSuelo = [&](const std::string& medidas) {
    return std::string("$ object\n") + libreria + losa + catalogo +
           "\"Edificio\" = BUILD-PARAMETERS\n   BUILDING-TYPE = OBJETO\n   ..\n"
           "\"P\" = FLOOR\n   Z = 0\n   ..\n"
           "\"S\" = SPACE\n   TYPE = CONDITIONED\n   POLYGON = \"S_Poligono\"\n   ..\n"
           "\"SU\" = UNDERGROUND-WALL\n   Z-GROUND = 0\n   CONSTRUCTION = \"Losa\"\n   LOCATION = BOTTOM\n" +
           medidas + "   ..\n\"S_Poligono\" = POLYGON\n   V1 = ( 0, 0 )\n   V2 = ( 5, 0 )\n   V3 = ( 5, 8 )\n"
           "   V4 = ( 0, 8 )\n   ..\n";
  };
  TablaLeida t;
  FilaElemento suelo = fila("SU", 40, -3, 180, 270);
  t.elementos = {suelo};
  t.zonas = {FilaZona{"S", -1, true, 40, 4.5f}};
  const struct {
    const char* caso;
    std::string medidas;
    double B;
  } casos[] = {{"su contorno", "", 40.0 / 13}, {"AREA y PERIMETRO", "   AREA = 40\n   PERIMETRO = 16\n", 5.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const std::string texto = conSuelo(c.medidas);
    const Resultado r = referencia(texto, t, limitesC1());
    const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
    const std::string copia = valorDe(salida, "UNDERGROUND-WALL", "SU", "CONSTRUCTION");
    ASSERT_EQ(copia.rfind("Losa_REF", 0), 0u) << copia;
    // The copy's layers, each its thickness over its conductivity.
    const LeerBDL capas(salida, "LAYERS", valorDe(salida, "CONSTRUCTION", copia, "LAYERS"));
    std::vector<std::string> materiales;
    capas.leerListaTextos("MATERIAL", materiales);
    std::vector<double> R;
    for (auto m : materiales) {
      m = m.substr(1, m.size() - 2);
      R.push_back(realDe(salida, "MATERIAL", m, "THICKNESS") / realDe(salida, "MATERIAL", m, "CONDUCTIVITY"));
    }
    EXPECT_NEAR(uSolera(Solera{c.B, 0, 0, 0}, R), 0.50, 1e-4);
  }
  // A slab so wide that even bare layers stay below the limit.
  t.elementos[0].area = 4000;
  const Resultado r = referencia(conSuelo("   AREA = 4000\n   PERIMETRO = 260\n"), t, limitesC1());
  EXPECT_EQ(valorDe(LeerBDL::desdeTexto(r.texto), "UNDERGROUND-WALL", "SU", "CONSTRUCTION"), "Losa");
}

// A façade above 60 % windows: the window shrinks about its centre to 60 %.
TEST(Referencia, WindowShareAboveSixtyPercentIsBroughtDownToIt) {
  const Resultado r = referencia(entrada("Muro"), tabla(4.5f, 8.0f, 2.0f), limitesC1());  // 80 %
  const LeerBDL salida = LeerBDL::desdeTexto(r.texto);
  const double s = std::sqrt(60.0 / 80.0);
  EXPECT_NEAR(realDe(salida, "WINDOW", "V", " WIDTH"), 2 * s, 1e-5);
  EXPECT_NEAR(realDe(salida, "WINDOW", "V", "HEIGHT"), 1.5 * s, 1e-5);
  EXPECT_NEAR(realDe(salida, "WINDOW", "V", "X"), 1 + (1 - s), 1e-5);
  EXPECT_NEAR(realDe(salida, "WINDOW", "V", "Y"), 1 + 0.75 * (1 - s), 1e-5);
}

TEST(Referencia, FailuresSayWhy) {
  std::string error;
  TablaLeida ajena = tabla();
  ajena.elementos[1].nombre = "Otro";
  EXPECT_FALSE(construirReferencia(FicheroRegistros(entrada("Muro")), nullptr, ajena, limitesC1(), peliculas, error));
  EXPECT_NE(error.find("no corresponde"), std::string::npos) << error;
  EXPECT_NE(error.find("Otro"), std::string::npos) << error;

  EXPECT_FALSE(construirReferencia(FicheroRegistros(entrada("Inexistente")), nullptr, tabla(), limitesC1(),
                                   peliculas, error));
  EXPECT_NE(error.find("No se encuentra: Inexistente"), std::string::npos) << error;

  EXPECT_FALSE(TablaLeida::leer("Nombre\n A U\n2 1\n\"a\"\n 1 2 3\n", error));
  EXPECT_FALSE(error.empty());
}

TEST(Limites, ZoneAndOrientationsOfTheTableFile) {
  pruebas::CarpetaTemporal tmp;
  const std::string ruta = tmp.escribir(
      "Tablas.dat",
      "\"C1\" = ZONA\n   Transmitancia-media-cubierta = 0.41\n   ..\n"
      "\"NORTE-C1\" = ORIENTACION\n   Transmitancia-media-muros = 0.73\n"
      "   Transmitancia-media-de-huecos = ( 4.4, 3.4, -1 )\n   ..\n"
      "\"ESTE/OESTE-C1\" = ORIENTACION\n   ..\n\"SURESTE/SUROESTE-C1\" = ORIENTACION\n   ..\n"
      "\"SUR-C1\" = ORIENTACION\n   Factor-solar-modificado-de-huecos-alto = ( 0.6, &d, 0.5 )\n   ..\n"
      "\"3\" = ZONA\n   Transmitancia-maxima-muros = 1.9\n   Transmitancia-maxima-techumbres = 0.47\n   ..\n");
  std::string error;
  const auto l = leerLimites(ruta, "C1", true, error);
  ASSERT_TRUE(l) << error;
  EXPECT_FLOAT_EQ(*l->muros, 0.73f);
  EXPECT_FLOAT_EQ(*l->cubiertas, 0.41f);
  EXPECT_FALSE(l->suelos);  // not in the table: no limit
  EXPECT_FLOAT_EQ(*l->uHuecos[Norte][1], 3.4f);
  EXPECT_FALSE(l->uHuecos[Norte][2]);  // a negative value is a dash
  EXPECT_FALSE(l->uHuecos[EsteOeste][0]);
  EXPECT_FLOAT_EQ(*l->fHuecosAlta[Sur][1], 0.6f);
  EXPECT_FLOAT_EQ(*l->fHuecosAlta[Sur][5], 0.5f);

  const auto chile = leerLimites(ruta, "3", false, error);
  ASSERT_TRUE(chile) << error;
  EXPECT_FLOAT_EQ(*chile->muros, 1.9f);
  EXPECT_FLOAT_EQ(*chile->cubiertas, 0.47f);
  EXPECT_FALSE(chile->murosTerreno);

  EXPECT_FALSE(leerLimites(ruta, "Z9", true, error));
  EXPECT_NE(error.find("No se encuentra: Z9"), std::string::npos) << error;
  EXPECT_FALSE(leerLimites(ruta, "3", true, error));  // Spanish rules without the orientations
  EXPECT_NE(error.find("NORTE-3"), std::string::npos) << error;
  EXPECT_FALSE(leerLimites(tmp.fichero("falta.dat"), "C1", true, error));
}
