/*
 * Exercises the two lists of shading elements, the Sombra objects held by bdSombras and the
 * BuildingShade objects held by bdBuildingShades, from their corners to the records they write. A
 * Sombra is built from numbers and a BuildingShade from the text of a record; the tests then
 * compare vertices, written text, the polygons noted by `escena` or the notices noted by `avisos`.
 * Both lists are singletons that outlive a test, so the fixture releases them after each one.
 * Names are unique across the two lists, and both write their records under the same keyword, so
 * several tests fill both at once.
 */
#include "tests/model/InstalacionModelo.h"

#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "core/RevisionTexto.h"
#include "engine/input/LeerBDL.h"
#include "model/shades/BuildingShade.h"
#include "model/shades/Sombra.h"
#include "platform/FallosPrograma.h"
#include "platform/Numeros.h"

#include <cmath>

#include "platform/FallosPrograma.h"
namespace {

class SombrasTest : public pruebas::InstalacionModelo {
 protected:
  // Deleting a shade takes its polygon out of the scene, so both lists are released before the
  // base fixture, which supplies that scene, is torn down.
  void TearDown() override {
    bdSombras::dameInstancia()->destruirInstancia();
    bdBuildingShades::liberar();
    InstalacionModelo::TearDown();
  }
  // The list makes the object and picks its name (the first is "Sombra001"); the pointer returned
  // still belongs to the list. The setters refuse a size of zero, so pass positive sizes. The
  // corners exist only after the closing calcularGeometria, which also puts the polygon in the
  // scene.
  static Sombra* fija(float x, float y, float ancho, float alto, float azimut = 0, float incl = 90) {
    bdSombras* l = bdSombras::dameInstancia();
    auto* s = dynamic_cast<Sombra*>(l->dameItem(l->crearHijo("Sombra", Sombra::TIPO)));
    s->ponAtributoReal("X", x);
    s->ponAtributoReal("Y", y);
    s->ponAtributoReal("Anchura", ancho);
    s->ponAtributoReal("Altura", alto);
    s->ponAtributoReal("Azimuth", azimut);
    s->ponAtributoReal("Inclinación", incl);
    s->calcularGeometria();
    return s;
  }
  // The name serves twice, to pick the block out of the parsed text and to name the object, so it
  // must be the one quoted in the record. The shade joins its list before it is read, and the list
  // owns it from then on.
  static BuildingShade* deEdificio(const std::string& registro, const std::string& nombre) {
    LeerBDL todo = LeerBDL::desdeTexto(registro);
    LeerBDL r(todo, "BUILDING-SHADE", nombre);
    auto* s = new BuildingShade(nombre);
    bdBuildingShades::dameInstancia()->anadirHijo(s);
    s->leerBDL(&r);
    return s;
  }
  // The angle is stored in the building singleton and stays there for later writes, so each call
  // sets it anew before writing the FIXED-SHADE record.
  static std::string fijoConAngulo(ObjetoBase& s, float angulo) {
    Edificio::dameInstancia()->ponAtributoTexto("Ángulo", plataforma::formatoC("%g", angulo));
    std::ostringstream f;
    s.escribirBDLMurvane(f);
    return f.str();
  }
  static float clave(const std::string& registro, const char* palabra) {
    LeerBDL todo = LeerBDL::desdeTexto(registro);
    LeerBDL r(todo, "FIXED-SHADE", todo.dameNombres("FIXED-SHADE").at(0));
    // No expected value here is -999, so a key that leaves v untouched fails the comparison
    // instead of passing for a 0.
    float v = -999;
    r.leerReal(palabra, v);
    return v;
  }
};

// Vertices are compared in order, so the same outline with another starting corner or the opposite
// winding fails. The count check returns from this helper alone, which keeps the loop within
// `esperadas`; the calling test goes on.
void esperarEsquinas(const Coordenadas& c, std::vector<std::array<float, 3>> esperadas) {
  ASSERT_EQ(c.dameNumeroPuntos(), static_cast<int>(esperadas.size()));
  for (int i = 0; i < c.dameNumeroPuntos(); ++i) {
    EXPECT_NEAR(c.dameX(i), esperadas[i][0], 1e-4) << "esquina " << i;
    EXPECT_NEAR(c.dameY(i), esperadas[i][1], 1e-4) << "esquina " << i;
    EXPECT_NEAR(c.dameZ(i), esperadas[i][2], 1e-4) << "esquina " << i;
  }
}

TEST_F(SombrasTest, EsquinasSegunAzimutEInclinacion) {
  struct Caso {
    float azimut, inclinacion;
    std::vector<std::array<float, 3>> esquinas;
  };
  // A side of 5 tilted by 45 degrees advances 5 * sqrt(0.5) = 3.5355 horizontally and rises as
  // much; the last row below uses it for both.
  const float h = 5 * std::sqrt(0.5f);
  // The first corner is the given (X, Y), the second ends the base edge. Azimuth 0 runs the base
  // towards -X (2 - 5 = -3), 90 towards +Y (3 + 5 = 8) and 180 towards +X (2 + 5 = 7). Tilt 90
  // stands the shade upright; tilt 0 lays it flat, at azimuth 0 towards -Y (3 - 5 = -2).
  const std::vector<Caso> casos = {
      {0, 90, {{2, 3, 0}, {-3, 3, 0}, {-3, 3, 5}, {2, 3, 5}}},
      {90, 90, {{2, 3, 0}, {2, 8, 0}, {2, 8, 5}, {2, 3, 5}}},
      {0, 0, {{2, 3, 0}, {-3, 3, 0}, {-3, -2, 0}, {2, -2, 0}}},
      {180, 45, {{2, 3, 0}, {7, 3, 0}, {7, 3 + h, h}, {2, 3 + h, h}}},
  };
  for (const Caso& c : casos) {
    Sombra* s = fija(2, 3, 5, 5, c.azimut, c.inclinacion);
    // Failures are reported at lines inside the helper, so the trace is what tells which row
    // failed.
    SCOPED_TRACE(c.azimut);
    esperarEsquinas(s->dameCoordenadas(), c.esquinas);
    EXPECT_EQ(escena.poligonos().at(s->dameCodigoUnico()).tipo, Sombra::TIPO);
  }
}

TEST_F(SombrasTest, RegistroFixedShadeGiradoConElEdificio) {
  struct Caso {
    float x, y, azimut, angulo;
    float xRef, yRef, azimutEscrito;
  };
  // The position turns clockwise by the building's angle: x' = x cos a + y sin a, y' = y cos a - x
  // sin a, so (0, 10) at 90 degrees becomes (10, 0) and (1, 1) at 30 becomes (1.366, 0.366). The
  // angle is added to the azimuth and the sum brought back into one turn: 350 + 30 = 380 gives 20
  // and -10 gives 350, while exactly 360 stays 360.
  const std::vector<Caso> casos = {
      {1, 1, 350, 30, std::sqrt(2.f) * std::sin(0.785398f + 0.523598f),
       std::sqrt(2.f) * std::cos(0.785398f + 0.523598f), 20},
      {0, 0, 360, 0, 0, 0, 360},
      {0, 0, 10, 340, 0, 0, 350},
      {0, 0, -10, 0, 0, 0, 350},
      {0, 0, 30, 340, 0, 0, 10},
      {0, 10, 0, 90, 10, 0, 90},
      {10, 0, 0, 0, 10, 0, 0},
      {-10, -10, 0, 0, -10, -10, 0},
      {-3, 4, 0, 0, -3, 4, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Sombra* s = fija(c.x, c.y, 5, 5, c.azimut);
    const std::string r = fijoConAngulo(*s, c.angulo);
    EXPECT_NEAR(clave(r, "X-REF"), c.xRef, 2e-4);
    EXPECT_NEAR(clave(r, "Y-REF"), c.yRef, 2e-4);
    EXPECT_FLOAT_EQ(clave(r, "AZIMUTH"), c.azimutEscrito);
  }
}

// Both texts are compared whole, so spacing, key order and number format all count. The
// transmission of 0 and the reflection of 0.7 are defaults, as `fija` sets neither.
TEST_F(SombrasTest, RegistrosDeUnaSombraFija) {
  Sombra* s = fija(2, 3, 5, 4);
  EXPECT_EQ(escrito(*s),
            "\"Sombra001\" = BUILDING-SHADE\n"
            "      X        = 2.000000\n"
            "      Y        = 3.000000\n"
            "      Z        = 0.000000\n"
            "      HEIGHT   = 4.000000\n"
            "      WIDTH    = 5.000000\n"
            "      TILT     = 90.000000\n"
            "      AZIMUTH  = 0.000000\n"
            "      BULB-TRA = \"Default.bulb\"\n"
            "      BULB-REF = \"Default.bulb\"\n"
            "      TRAN     =              0\n"
            "      REFL     =            0.7\n"
            "$ OBSTACULO-REMOTO\n"
            "    ..\n");
  // With the building at angle 0 the position and azimuth come out as they were entered. This
  // record holds geometry only, without bulbs, transmission or reflection.
  EXPECT_EQ(fijoConAngulo(*s, 0),
            "\"Sombra001\" = FIXED-SHADE\n"
            "      X-REF        = 2.000000\n"
            "      Y-REF        = 3.000000\n"
            "      Z-REF        = 0.000000\n"
            "      HEIGHT   = 4.000000\n"
            "      WIDTH    = 5.000000\n"
            "      AZIMUTH  = 0.000000\n"
            "      TILT     = 90.000000\n"
            "    ..\n");
}

TEST_F(SombrasTest, ElMotorLeeLaSombraFijaComoRectangulo) {
  Sombra* s = fija(2, 3, 5, 4, 90);
  const std::string r = escrito(*s);
  // The engine's reader takes a path, so the record goes through a temporary file.
  tmp.escribir("sombra.inp", r);
  motor::LeerBDL todo((tmp.ruta() / "sombra.inp").string());
  // The keyword here and the key " X " below carry blanks on purpose of the lookup: the reader has
  // to find them all the same. Its leerReal answers 0 when the value was read.
  motor::LeerBDL registro(todo, "BUILDING-SHADE ", "Sombra001");
  ASSERT_TRUE(registro.existe());
  float v = 0;
  EXPECT_EQ(registro.leerReal(" X ", v), 0);
  EXPECT_FLOAT_EQ(v, 2);
  EXPECT_EQ(registro.leerReal("AZIMUTH", v), 0);
  EXPECT_FLOAT_EQ(v, 90);
  EXPECT_EQ(registro.leerReal("REFL", v), 0);
  EXPECT_FLOAT_EQ(v, 0.7f);
}

TEST_F(SombrasTest, GuardarYReabrirConservaLaClaseYLosNombres) {
  Sombra* s = fija(2, 3, 5, 4);
  s->ponAtributoTexto("Reflexión", "0.4");
  BuildingShade* b = deEdificio(
      "\"Muro\" = BUILDING-SHADE\n V1 =( 0, 0, 0 )\n V2 =( 4, 0, 0 )\n V3 =( 4, 0, 3 )\n ..\n", "Muro");
  // Both lists write to one stream under the keyword BUILDING-SHADE, so on reading each record has
  // to find its way back to the right list.
  std::ostringstream f;
  bdSombras::dameInstancia()->escribirBDL(f);
  bdBuildingShades::dameInstancia()->escribirBDL(f);
  (void)b;
  // Emptying the lists deletes the originals, so whatever is found afterwards comes from the text.
  // `s` and `b` are dangling from here on.
  bdSombras::dameInstancia()->destruirInstancia();
  bdBuildingShades::liberar();

  LeerBDL proyecto = LeerBDL::desdeTexto(f.str());
  leerSombrasProyecto(proyecto);
  ASSERT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 1);
  ASSERT_EQ(bdBuildingShades::dameInstancia()->dameNumeroHijos(), 1);
  auto* leida = dynamic_cast<Sombra*>(bdSombras::dameInstancia()->dameItem("Sombra001"));
  ASSERT_NE(leida, nullptr);
  float v = 0;
  leida->dameAtributoReal("Reflexión", v);
  EXPECT_FLOAT_EQ(v, 0.4f);
  // No calcularGeometria is called here: reading the project has already placed the corners.
  esperarEsquinas(leida->dameCoordenadas(), {{2, 3, 0}, {-3, 3, 0}, {-3, 3, 4}, {2, 3, 4}});
  auto* poligono = dynamic_cast<BuildingShade*>(bdBuildingShades::dameInstancia()->dameItem("Muro"));
  ASSERT_NE(poligono, nullptr);
  EXPECT_TRUE(poligono->esPoligonal());
  EXPECT_EQ(poligono->dameCoordenadas().dameNumeroPuntos(), 3);
}

// A polygon's vertex beyond the reach of a building (1e30) is noted with
// its record, key and line and read as 0, as a plan outline's is; one at
// the bound is read as it stands.
TEST_F(SombrasTest, LosVerticesDeUnaSombraPoligonalTienenSuLimite) {
  // Drops the notes left by earlier reads, so the list taken further down holds those of this
  // record alone.
  campos::tomarRechazos();
  const std::string registro =
      "\"Muro\" = BUILDING-SHADE\n V1 =( 0, 0, 0 )\n V2 =( 1e30, 0, -1000000 )\n V3 =( 4, -1e30, 3 )\n ..\n";
  BuildingShade* b = deEdificio(registro, "Muro");
  ASSERT_TRUE(b->esPoligonal());
  // Only the coordinate out of range turns to 0 and its neighbours stay: V2 (1e30, 0, -1000000)
  // becomes (0, 0, -1000000), since the bound itself is allowed, and V3 (4, -1e30, 3) becomes (4,
  // 0, 3).
  esperarEsquinas(b->dameCoordenadas(), {{0, 0, 0}, {0, 0, -1000000}, {4, 0, 3}});
  std::vector<std::string> lineas;
  for (const std::string& r : campos::tomarRechazos()) lineas.push_back(r + revision::enLinea(registro, r));
  EXPECT_EQ(lineas, (std::vector<std::string>{
                        "\"Muro\", V2 = 1e+30: fuera de [-1e+06, 1e+06], valor por defecto: 0 (línea 3)",
                        "\"Muro\", V3 = -1e+30: fuera de [-1e+06, 1e+06], valor por defecto: 0 (línea 4)"}));
}

TEST_F(SombrasTest, NombresUnicosEntreLasDosListas) {
  Sombra* s = fija(0, 0, 5, 5);
  auto* b = new BuildingShade("Edif");
  bdBuildingShades::dameInstancia()->anadirHijo(b);
  // Automatic names share one counter and never repeat across the lists.
  const std::string otro = bdBuildingShades::dameInstancia()->crearHijo("Sombra", BuildingShade::TIPO);
  EXPECT_EQ(otro, "Sombra002");
  // The name is taken in the other list, so no shade called that may turn up in this one.
  bdBuildingShades::dameInstancia()->crearHijoNombre("Sombra001", BuildingShade::TIPO, false);
  EXPECT_EQ(bdBuildingShades::dameInstancia()->dameItem("Sombra001"), nullptr);

  // A taken name is refused: the old one stays and one notice quotes the name wanted. The count
  // starts with the test, so it also shows that the creation above gave no notice.
  s->cambiarNombre("Edif");
  EXPECT_EQ(s->dameNombre(), "Sombra001");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Edif"), std::string::npos);
  b->cambiarNombre("Sombra001");
  EXPECT_EQ(b->dameNombre(), "Edif");
  b->cambiarNombre("Libre");
  EXPECT_EQ(b->dameNombre(), "Libre");
  s->cambiarNombre("Otro");
  // The scene's label follows the new name without the geometry being calculated again.
  EXPECT_EQ(escena.poligonos().at(s->dameCodigoUnico()).etiquetas.elemento, "Otro");
}

TEST_F(SombrasTest, RangosDeLosValoresTecleados) {
  Sombra* s = fija(0, 0, 5, 5);
  struct Caso {
    const char* atributo;
    const char* texto;
    float esperado;
    bool aviso;
  };
  // The rows run on one shade, in order. A value out of range gives a notice and falls back to the
  // default, not to the last good value: reflection is 1 when "1.5" arrives and ends at 0.7. Text
  // that is no number gives no notice, and the height stays at 5.
  const std::vector<Caso> casos = {
      {"Reflexión", "0.3", 0.3f, false}, {"Reflexión", "1", 1, false},
      {"Reflexión", "1.5", 0.7f, true},  {"Reflexión", "-0.1", 0.7f, true},
      {"Transmisión", "0", 0, false},    {"Transmisión", "2", 0, true},
      {"X", "-500", -500, false},        {"X", "501", 0, true},
      {"Altura", "abc", 5, false},       {"Inclinación", "-360", -360, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.atributo) + " " + c.texto);
    // Notices pile up, so they are dropped before each row to count that row's alone.
    avisos.olvidar();
    s->ponAtributoTexto(c.atributo, c.texto);
    float v = -1;
    s->dameAtributoReal(c.atributo, v);
    EXPECT_FLOAT_EQ(v, c.esperado);
    EXPECT_EQ(avisos.cuantos(), c.aviso ? 1u : 0u);
  }
  // The attribute setter of the sizes refuses a size of zero.
  s->ponAtributoReal("Anchura", 0);
  // The width was 5 from `fija` and must still be 5 after the zero; the 3 set next shows that the
  // setter does take a valid size.
  float ancho = 0;
  s->dameAtributoReal("Anchura", ancho);
  EXPECT_FLOAT_EQ(ancho, 5);
  s->ponAtributoReal("Anchura", 3);
  s->dameAtributoReal("Anchura", ancho);
  EXPECT_FLOAT_EQ(ancho, 3);
  float alto = 0;
  s->dameAtributoReal("Altura", alto);
  EXPECT_FLOAT_EQ(alto, 5);
}

TEST_F(SombrasTest, SeleccionJuntoAlBordeBase) {
  // Azimuth 0 with width 10: the base edge runs from (0, 0) to (-10, 0).
  Sombra* s = fija(0, 0, 10, 3);
  // From the middle of a 10 m edge, 0.2 m off it gives a sine of 0.08.
  EXPECT_TRUE(s->estaCerca(-5, 0.2f));
  // At 0.3 m the sine grows to about 0.12 and the point is refused, so the limit lies between 0.08
  // and 0.12.
  EXPECT_FALSE(s->estaCerca(-5, 0.3f));
  EXPECT_TRUE(s->estaCerca(0.5f, 0));
  EXPECT_FALSE(s->estaCerca(1.5f, 0));
  // The point is the corner itself, at distance zero, where no angle to that end can be formed; it
  // still counts as near.
  EXPECT_TRUE(s->estaCerca(0, 0));
  Sombra* n = fija(0, 0, 10, 3, 90);  // along +Y
  EXPECT_TRUE(n->estaCerca(0, 15));
  // Only "colorX" has its state answered; "colorY" is no attribute at all.
  int e = -1;
  // Records the faults raised while it lives, so the unknown attribute can be counted; `e` must
  // keep its -1.
  plataforma::FallosGrabados fallos;
  s->dameColorAtributo("colorY", e);
  EXPECT_EQ(e, -1);
  EXPECT_EQ(fallos.vistos().size(), 1u);
}

TEST_F(SombrasTest, SombraDelEdificioPoligonalYRectangular) {
  BuildingShade* p = deEdificio(
      "\"P\" = BUILDING-SHADE\n V1 =( 0, 0, 0 )\n V2 =( 4, 0, 0 )\n V3 =( 4, 0, 3 )\n ..\n", "P");
  EXPECT_EQ(escrito(*p),
            "\"P\" = BUILDING-SHADE\n"
            "      BULB-TRA = \"Default.bulb\"\n"
            "      BULB-REF = \"Default.bulb\"\n"
            "      TRAN     =              0\n"
            "      REFL     =            0.7\n"
            "      V1       =( 0, 0, 0 )\n"
            "      V2       =( 4, 0, 0 )\n"
            "      V3       =( 4, 0, 3 )\n"
            "           ..\n");
  EXPECT_EQ(escena.poligonos().at(p->dameCodigoUnico()).etiquetas,
            (plataforma::EtiquetasEscena{"NULLL", "P", "P", "NULL"}));
  // A FIXED-SHADE is described by a width and a height, so a polygon writes none.
  EXPECT_EQ(fijoConAngulo(*p, 0), "");
  // Typing an X keeps the polygon.
  p->ponAtributoTexto("X", "7");
  p->calcularGeometria();
  EXPECT_TRUE(p->esPoligonal());
  EXPECT_EQ(p->dameCoordenadas().dameNumeroPuntos(), 3);

  // When a record brings both the rectangle's keys and vertices, the rectangle wins and the
  // vertices are not written back.
  BuildingShade* r = deEdificio(
      "\"R\" = BUILDING-SHADE\n X = 2\n Y = 3\n Z = 0\n HEIGHT = 4\n WIDTH = 5\n TILT = 90\n"
      " AZIMUTH = 0\n V1 =( 0, 0, 0 )\n V2 =( 4, 0, 0 )\n V3 =( 4, 0, 3 )\n ..\n",
      "R");
  EXPECT_FALSE(r->esPoligonal());
  const std::string texto = escrito(*r);
  EXPECT_EQ(texto.find("V1"), std::string::npos);
  EXPECT_NE(texto.find("      X        = 2.000000\n"), std::string::npos);
  Sombra* igual = fija(2, 3, 5, 4);
  // The cuts skip the quoted names, 3 characters for "R" and 11 for "Sombra001"; the rest must
  // match, so both classes turn a rectangle the same way.
  EXPECT_EQ(fijoConAngulo(*r, 30).substr(3), fijoConAngulo(*igual, 30).substr(11));

  auto* vacia = new BuildingShade("Vacia");
  bdBuildingShades::dameInstancia()->anadirHijo(vacia);
  EXPECT_EQ(escrito(*vacia), "");
  // Vertices come packed as x, y, z, so two of them take 6 floats. Fewer than three are refused
  // with a notice and the shade stays without points.
  const float dos[6] = {0, 0, 0, 1, 0, 0};
  vacia->ponerVertices(dos, 2);
  EXPECT_EQ(avisos.ultimo().texto, "No se puede crear un Elemento de Sombra con menos de 3 vértices");
  EXPECT_EQ(vacia->dameCoordenadas().dameNumeroPuntos(), 0);
  const std::string largo(60, 'n');
  vacia->ponNombre(largo);
  const float tres[9] = {0, 0, 0, 1, 0, 0, 1, 0, 1};
  vacia->ponerVertices(tres, 3);
  // The 60 letters and two quotes make 62 characters: a long name is written uncut.
  EXPECT_EQ(escrito(*vacia).substr(0, 62), "\"" + largo + "\"");
}

TEST_F(SombrasTest, BorrarLasListasQuitaLasSombrasDeLaEscena) {
  Sombra* s = fija(0, 0, 5, 5);
  // The code is kept apart because it is still needed once the shade is deleted.
  const int codigo = s->dameCodigoUnico();
  BuildingShade* b = deEdificio("\"B\" = BUILDING-SHADE\n V1 =( 0, 0, 0 )\n V2 =( 4, 0, 0 )\n V3 =( 4, 0, 3 )\n ..\n", "B");
  const int codigoB = b->dameCodigoUnico();
  // Taking a shade out of its list neither deletes it nor hides it. The test owns it from here,
  // and only its deletion clears the scene.
  bdSombras::dameInstancia()->quitarHijo(s);
  EXPECT_EQ(bdSombras::dameInstancia()->dameNumeroHijos(), 0);
  EXPECT_TRUE(escena.muestra(codigo));
  delete s;
  EXPECT_FALSE(escena.muestra(codigo));
  bdBuildingShades::liberar();
  EXPECT_FALSE(escena.muestra(codigoB));
}

}  // namespace
