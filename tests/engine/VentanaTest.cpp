/*
 * Builds one engine window per case from a short text input and checks its glass and frame
 * properties, hourly gains, filtered loads, pulse response, zonal temperatures and result file
 * against values worked out beside the assertions. The fixture's preparar() writes the input and
 * hangs a stub environment on the shared context; crear() then builds the window, so settings that
 * its construction reads have to be in place between the two. Most hourly tests push series
 * straight into the window through Caras, while the zonal ones let it fetch them from the stub.
 * Gains come first and loads follow once a response filter has been applied. Loops over cases end
 * each turn with TearDown(), so that the next preparar() starts afresh.
 */
#include "engine/envelope/Ventana.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Directorios.h"
#include "engine/input/ListaSchedule.h"
#include "engine/envelope/Espaciador.h"
#include "engine/envelope/Marco.h"
#include "engine/envelope/Vidrio.h"
#include "engine/solar/lamas.h"
#include "engine/geometry/PLinea.h"
#include "engine/geometry/PoliArea.h"
#include "engine/base/ContextoEjecucion.h"
#include "platform/Ficheros.h"
#include "platform/Numeros.h"
#include "tests/engine/EntradaMotor.h"

namespace {

using motor::Ventana;

// Half a turn of pi in radians, handed to the constructor as the last argument; the input text
// itself gives no tilt.
constexpr float vertical = 1.5707963f;

// The solar service and the zones as a window sees them: one outdoor
// surface (code 0) and the zones' conditions.
class EntornoVentana : public motor::EntornoElementos {
 public:
  // Every series gets n entries, one per simulated hour. The starting state is no sun, outdoor air
  // and radiant temperature at 0, outdoor films of 16 and 4, and a zone at 20, so a test sets just
  // the series it is about.
  explicit EntornoVentana(int n)
      : directa(n, 0.0f), difusa(n, 0.0f), angulo(n, 0.0f), aire(n, 0.0f), radiante(n, 0.0f),
        hc(n, 16.0f), hr(n, 4.0f), viento(n, 2.0f), zona(n, 20.0f) {
    for (auto& d : detalle) d.assign(n, 0.0f);
  }
  SeriesSuperficie calcularSuperficie(int) override {
    // The pointers lead straight into the member vectors, so a test can change a series between
    // two calls and the next request sees it. Series must keep their n entries: a longer one would
    // move the storage and leave earlier pointers dangling.
    return {directa.data(), difusa.data(), angulo.data(), aire.data(), radiante.data()};
  }
  const float* coeficienteConvectivoExterior() override { return hc.data(); }
  const float* coeficienteRadiativoExterior() override { return hr.data(); }
  const float* velocidadViento() override { return viento.data(); }
  const float* temperaturaZona(int) override { return zona.data(); }
  std::vector<motor::Elemento*> elementosZona(int) override { return {}; }
  DetalleSuperficie detalleSuperficie(int) override {
    return {detalle[0].data(), detalle[1].data(), detalle[2].data(), detalle[3].data()};
  }
  std::string condicionesZona(int) override { return condiciones; }

  std::vector<float> directa, difusa, angulo, aire, radiante, hc, hr, viento, zona;
  std::vector<float> detalle[4];
  std::string condiciones = "\"Residencial_SPC\"";
};

// A year of constant schedules, one day and week of one value.
std::string horario(const std::string& nombre, const std::string& valor) {
  // A schedule needs three linked records: the day profile, a week that names the day, and the
  // schedule that names the week. The names are tied by suffix, so horario("MEDIA", "0.5") writes
  // "MEDIA-D", "MEDIA-W" and "MEDIA". Its single period ends on 31 December and so covers the
  // whole year.
  return "\"" + nombre + "-D\" = DAY-SCHEDULE-PD\n TYPE = FRACTION\n VALUES = ( " + valor + " )\n ..\n" +
         "\"" + nombre + "-W\" = WEEK-SCHEDULE-PD\n TYPE = FRACTION\n DAY-SCHEDULES = ( \"" + nombre +
         "-D\" )\n ..\n" + "\"" + nombre + "\" = SCHEDULE-PD\n TYPE = FRACTION\n MONTH = ( 12 )\n DAY = ( 31 )\n" +
         " WEEK-SCHEDULES = ( \"" + nombre + "-W\" )\n ..\n";
}

// Glazings of the tests: a double glazing (shading coefficient 0.75, summer
// 0.65, U 2.8) and a clear single glass (1.0, U 5.7).
const std::string vidrios =
    "\"DOBLE\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 0.75\n SHADING-COEF-SUMMER = 0.65\n"
    " GLASS-CONDUCTANCE = 2.8\n ..\n"
    "\"SENCILLO\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 1.0\n GLASS-CONDUCTANCE = 5.7\n ..\n"
    "\"MULTI\" = GLASS-TYPE\n TYPE = GLASS-TYPE-CODE\n GLASS-TYPE-CODE = \"DOBLE-LIB\"\n ..\n";

// The window; GLASS-TYPE given in the keys replaces the double glazing.
std::string ventana(const std::string& claves) {
  // The search is for the bare text anywhere in the keys. A second GLASS-TYPE line in the same
  // record is thus avoided when a case brings its own glazing. The fixed 1.2 by 1.0 size below is
  // where the area of 1.2 in the expected values comes from.
  const bool propio = claves.find("GLASS-TYPE") != std::string::npos;
  return "\"V1\" = WINDOW\n" + std::string(propio ? "" : " GLASS-TYPE = \"DOBLE\"\n") +
         " WIDTH = 1.2\n HEIGHT = 1.0\n" + claves + " ..\n";
}

// Fixture that owns the stub environment and offers the two steps of every case, preparar() and
// crear().
class VentanaTest : public pruebas::EntradaMotor {
 protected:
  // The context holds a bare pointer to the stub that the fixture owns, so it is cleared before
  // the base class takes its own state down. Loops call this by hand after a case and gtest calls
  // it again when the test ends, so it must bear running twice in a row.
  void TearDown() override {
    contexto.entornoElementos = nullptr;
    pruebas::EntradaMotor::TearDown();
  }
  // The input with the window's keys, a run of `horas` hours of PROGRAM
  // `programa`, the defaults of the readers' tests with `defectosExtra`.
  void preparar(const std::string& claves, int horas = 48, const std::string& programa = "DEMANDA",
                const std::string& defectosExtra = "") {
    tmp.escribir("config.ini", "");
    instalarCarpetas();
    // The qualified name is needed because this method hides the base's preparar(). The glazings
    // and the schedules MEDIA and UNO are written in every case, whether used or not, so a test
    // refers to them just by naming them in the window's keys.
    pruebas::EntradaMotor::preparar("NUM-HORAS = " + std::to_string(horas) + "\n" + vidrios +
                                        horario("MEDIA", "0.5") + horario("UNO", "1") + ventana(claves),
                                    defectosMinimos() + defectosExtra);
    // The program has to be set before crear(): the window settles its file name while it is
    // built, and for VATRO that name is empty.
    global_->ponPrograma(programa);
    entorno = std::make_unique<EntornoVentana>(horas);
    contexto.entornoElementos = entorno.get();
  }
  std::unique_ptr<Ventana> crear(float area = 1.2f) {
    // Two faces: code 0 is the outdoor surface and -1 the zone. The area argument does not come
    // from the input, so the default has to agree with the WIDTH and HEIGHT that ventana() writes,
    // 1.2 x 1.0.
    const float areas[2] = {area, 4.4f};
    const int codigos[2] = {0, -1};
    return std::make_unique<Ventana>(contexto, 1, "\"V1\"", 2, areas, codigos, vertical);
  }

  // One hour's film coefficients and temperatures on both faces, for all hours.
  struct Caras {
    // The outdoor films add up to 16 + 4 = 20 and the indoor ones to 3 + 5 = 8, with 0 degrees
    // outside and 20 inside. These are the numbers repeated in the calls to balance() and in the
    // film resistances 1/20 and 1/8 further down.
    explicit Caras(int n)
        : I1a(n, 0.0f), I1b(n, 0.0f), I1c(n, 0.0f), Ta1(n, 0.0f), Tr1(n, 0.0f), hc1(n, 16.0f),
          hr1(n, 4.0f), I2(n, 0.0f), Ta2(n, 20.0f), Tr2(n, 20.0f), hc2(n, 3.0f), hr2(n, 5.0f) {}
    std::vector<float> I1a, I1b, I1c, Ta1, Tr1, hc1, hr1, I2, Ta2, Tr2, hc2, hr2;
    // The hour count is taken from I1a, so the other vectors must be at least as long. The single
    // zero series I2 stands for all three sun series of the indoor face. A z of -2 plays a second
    // zone that computes the same window again.
    void sobre(Ventana& v, int z = -1) {
      v.calcularCaras(static_cast<int>(I1a.size()), z, I1a.data(), I1b.data(), I1c.data(), Ta1.data(),
                      Tr1.data(), hc1.data(), hr1.data(), I2.data(), I2.data(), I2.data(), Ta2.data(),
                      Tr2.data(), hc2.data(), hr2.data(), false);
    }
  };

  std::unique_ptr<EntornoVentana> entorno;
};

// --- Construction -----------------------------------------------------------------------

TEST_F(VentanaTest, FrameComesFromTheRecordOnlyWhenItGivesItsWidth) {
  // The stored conductance and the one used for heat flow are separate: in the last case the frame
  // keeps its 7.0 while uMarco stops at 5.88. Without FRAME-WIDTH the other two frame keys have no
  // effect, even when they are present.
  const struct {
    const char* caso;
    std::string claves;
    float ancho, absortancia, conductancia, uMarco;
  } casos[] = {
      {"defaults", "", 0.06f, 0.7f, 5.7f, 5.7f},
      {"own width", " FRAME-WIDTH = 0.1\n FRAME-ABS = 0.4\n FRAME-CONDUCT = 3.2\n", 0.1f, 0.4f, 3.2f, 3.2f},
      {"own width, default absorptance", " FRAME-WIDTH = 0.1\n FRAME-CONDUCT = 3.2\n", 0.1f, 0.7f, 3.2f, 3.2f},
      {"no width: record values ignored", " FRAME-ABS = 0.4\n FRAME-CONDUCT = 3.2\n", 0.06f, 0.7f, 5.7f, 5.7f},
      {"conductance above the cap", " FRAME-WIDTH = 0.1\n FRAME-CONDUCT = 7.0\n", 0.1f, 0.7f, 7.0f, 5.88f},
  };
  for (const auto& c : casos) {
    preparar(c.claves);
    const auto v = crear();
    EXPECT_FLOAT_EQ(v->marco->ancho, c.ancho) << c.caso;
    EXPECT_FLOAT_EQ(v->marco->absortancia, c.absortancia) << c.caso;
    EXPECT_FLOAT_EQ(v->marco->conductancia, c.conductancia) << c.caso;
    EXPECT_FLOAT_EQ(v->uMarco, c.uMarco) << c.caso;
    // The frame runs round all four sides, so its width comes off twice in each direction. With
    // 0.06 the glass is 1.08 x 0.88 = 0.9504 m2 and the frame share (1.2 - 0.9504) / 1.2 = 0.208,
    // the share behind most worked values below.
    const float vidrio = (1.2f - 2 * c.ancho) * (1.0f - 2 * c.ancho);
    EXPECT_FLOAT_EQ(v->area, 1.2f) << c.caso;
    EXPECT_NEAR(v->areaVidrio, vidrio, 1e-6f) << c.caso;
    EXPECT_NEAR(v->fraccionMarco, (1.2f - vidrio) / 1.2f, 1e-6f) << c.caso;
    EXPECT_EQ(v->clase, "window") << c.caso;
    TearDown();
  }
}

TEST_F(VentanaTest, TransmittanceAreaAndSolarFactorsOfGlassAndFrame) {
  preparar("");
  const auto v = crear();
  const float fm = v->fraccionMarco, fv = v->fraccionVidrio;
  const float ug = v->vidrio->dameTransmitancia();
  EXPECT_NEAR(ug, 2.8f, 1e-4f);
  float ua = 0, ut = 0, utabla = 0;
  v->dameConductanciaArea(&ua);
  v->dameTransmitanciaArea(&ut, 1.0f, 100.0f);
  v->dameTransmitanciaAreaTabla(&utabla, 7.0f, 25.0f);
  // Glass and frame conduct side by side, so their U values are weighted by area share: 0.208 x
  // 5.7 + 0.792 x 2.8 = 3.4032 W/m2K, which times 1.2 m2 gives 4.084 W/K. The two other queries
  // return the same figure here whatever their extra arguments.
  EXPECT_NEAR(ua, (fm * 5.7f + 2.8f * fv) * 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(ut, ua);
  EXPECT_FLOAT_EQ(utabla, ua);
  float g = 0, gs = 0;
  v->dameFactorSolar(&g);
  v->dameFactorSolarSombra(&gs);
  // The frame's part is the sun it absorbs and passes inwards, 0.04 x 0.208 x 5.7 x 0.7 = 0.0332.
  // Adding 0.65 x 0.792 for the glass gives about 0.548; with the winter coefficient 0.75 it is
  // about 0.627.
  EXPECT_NEAR(g, 0.04f * fm * 5.7f * 0.7f + 0.65f * fv, 1e-6f);  // summer coefficient
  EXPECT_NEAR(gs, 0.04f * fm * 5.7f * 0.7f + 0.75f * fv, 1e-6f);  // winter until a summer split
  float masa = 9;
  // Starting from 9 shows that the method really writes its result. Zero mass matches the balance
  // used in this file, where a window stores no heat from one hour to the next.
  v->dameMasaSuperficial(&masa);
  EXPECT_EQ(masa, 0.0f);
}

TEST_F(VentanaTest, ShadingCoefficientsReadWhateverTheirOrder) {
  tmp.escribir("config.ini", "");
  instalarCarpetas();
  // SHADING-COEF is also the beginning of SHADING-COEF-SUMMER, so with the summer key first a
  // reader that matched on the prefix would return 0.5 for both. Construction and these glass
  // queries need no stub environment, hence the direct call to the base's preparar().
  pruebas::EntradaMotor::preparar(
      "NUM-HORAS = 48\n\"G\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF-SUMMER = 0.5\n"
      " GLASS-CONDUCTANCE = 3\n SHADING-COEF = 0.8\n ..\n\"V1\" = WINDOW\n GLASS-TYPE = \"G\"\n WIDTH = 1\n"
      " HEIGHT = 1\n ..\n");
  const auto v = crear();
  EXPECT_FLOAT_EQ(v->vidrio->dameCoeficienteSombra(), 0.8f);
  EXPECT_FLOAT_EQ(v->vidrio->dameCoeficienteSombraVerano(), 0.5f);
}

TEST_F(VentanaTest, WindowWithoutFrameIsAllGlass) {
  // A width of 0 counts as given, unlike a missing one, which falls back to 0.06. The absorptance
  // and conductance are then read but weigh nothing, as the frame share is 0, and the result is
  // 2.8 x 1.2 = 3.36 W/K.
  preparar(" FRAME-WIDTH = 0\n FRAME-ABS = 0.9\n FRAME-CONDUCT = 9\n");
  const auto v = crear();
  EXPECT_FLOAT_EQ(v->areaVidrio, v->area);
  EXPECT_FLOAT_EQ(v->fraccionMarco, 0.0f);
  float ua = 0;
  v->dameConductanciaArea(&ua);
  EXPECT_NEAR(ua, 2.8f * 1.2f, 1e-4f);
}

// Either condition alone makes a door: a coefficient of 60, or a frame share above one half. In
// the last case the glass is 0.6 x 0.4 = 0.24 m2 of 1.2, a frame share of 0.8, and the door's 60
// replaces the 20 given in the input.
TEST_F(VentanaTest, OpaqueDoorsByFrameShareOrInfiltrationCoefficient) {
  const struct {
    const char* caso;
    std::string claves;
    const char* clase;
    float permeabilidad;
  } casos[] = {
      {"default permeability", "", "window", 42.0f},
      {"own permeability", " INF-COEF = 27\n", "window", 27.0f},
      {"coefficient 60", " INF-COEF = 60\n", "puertaOpaca", 60.0f},
      {"frame over half the area", " FRAME-WIDTH = 0.3\n INF-COEF = 20\n", "puertaOpaca", 60.0f},
  };
  for (const auto& c : casos) {
    preparar(c.claves);
    const auto v = crear();
    EXPECT_EQ(v->clase, c.clase) << c.caso;
    EXPECT_FLOAT_EQ(v->dameCoeficienteInfiltracion(), c.permeabilidad) << c.caso;
    TearDown();
  }
  // Widening a window can turn it into a door.
  preparar(" FRAME-WIDTH = 0.1\n");
  // At the full 1.2 m the glass is 1.0 x 0.8 = 0.8 m2, so the frame takes one third and this
  // starts as a window. The argument of calcularAreas() is a change added to the width, 1.2 - 0.7
  // = 0.5, and the class and permeability have to be settled again from the new shares.
  const auto v = crear();
  EXPECT_EQ(v->clase, "window");
  v->calcularAreas(-0.7f);  // 0.5 x 1.0: glass 0.3 x 0.8, frame 0.52 of it
  EXPECT_FLOAT_EQ(v->ancho, 0.5f);
  EXPECT_EQ(v->clase, "puertaOpaca");
  EXPECT_FLOAT_EQ(v->permeabilidad, 60.0f);
}

TEST_F(VentanaTest, SpacerOnlyForTheAcceptedTypesSpelledExactly) {
  for (const auto& [claves, conEspaciador] :
       {std::pair<std::string, bool>{"", true}, {" SPACER-TYPE = STEEL\n", true},
        {" SPACER-TYPE = BUTYL/METAL\n", true}, {" SPACER-TYPE = aluminium\n", false},
        {" SPACER-TYPE = WOOD\n", false}}) {
    preparar(claves);
    const auto v = crear();
    // A type that is not accepted leaves the pointer null and does not stop the run, so users of
    // espaciador must test it first. Leaving the key out is not the same as a wrong type: it
    // yields a spacer.
    EXPECT_EQ(v->espaciador != nullptr, conEspaciador) << claves;
    if (v->espaciador) {
      EXPECT_FLOAT_EQ(v->espaciador->coeficiente, 0.06f);
    }
    TearDown();
  }
}

TEST_F(VentanaTest, BlindNeedsAllItsValues) {
  const std::string completa =
      " POSITION-LAMAS = VERTICAL\n LAMAS-DISTANCE = 0.05\n LAMAS-ANGLE = 30\n"
      " LAMAS-TRANSMISIVITY = 0.1\n LAMAS-REFLECTIVITY = 0.6\n";
  // An incomplete blind is no input fault: the window is built without it. A slat width of 0
  // counts like a missing one, and a width alone is not enough either.
  for (const auto& [claves, conLamas] : {std::pair<std::string, bool>{completa + " LAMAS-WIDTH = 0.06\n", true},
                                         {completa + " LAMAS-WIDTH = 0\n", false},
                                         {completa, false}, {" LAMAS-WIDTH = 0.06\n", false}}) {
    preparar(claves);
    const auto v = crear();
    EXPECT_EQ(v->conLamas, conLamas) << claves;
    TearDown();
  }
}

// The blind scales what reaches the glazing: beam sun by its hourly factor,
// diffuse sun by its diffuse factor; the caller's series stay as they were.
TEST_F(VentanaTest, BlindScalesTheSunReachingTheGlazing) {
  preparar(" POSITION-LAMAS = HORIZONTAL\n LAMAS-WIDTH = 0.08\n LAMAS-DISTANCE = 0.06\n LAMAS-ANGLE = 20\n"
           " LAMAS-TRANSMISIVITY = 0.05\n LAMAS-REFLECTIVITY = 0.7\n");
  const auto v = crear();
  ASSERT_TRUE(v->conLamas);
  // The order of the corners decides which way the face looks. Going along +x and then up gives a
  // normal towards -y, azimuth 180; the reverse order would turn the window to the north and the
  // beam factors would no longer match the reference.
  motor::PLinea& l = v->poligonos[0]->crearLinea(0, 4);  // a wall facing south
  l.ponPunto(0, 0, 0, 0);
  l.ponPunto(1, 1.2f, 0, 0);
  l.ponPunto(2, 1.2f, 0, 1);
  l.ponPunto(3, 0, 0, 1);
  ASSERT_TRUE(v->poligonos[0]->inicializar());
  float inclinacion = 0, azimut = 0;
  v->calcularOrientacion(&inclinacion, &azimut);
  ASSERT_NEAR(azimut, 180.0f, 1e-3f);
  // An independent blind with the same slats and latitude, turned to the azimuth the window has
  // just worked out. Its hourly beam factor and its diffuse factor are then multiplied by the
  // glazing's own transmittances, as the blind stands in front of the glass.
  motor::lamas referencia(0.08f, 0.06f, 20, global_->latitud, 70, 0.05f, 0.7f, 0);
  referencia.ponOrientacion(azimut);

  Caras c(48);
  c.I1a.assign(48, 500.0f);
  c.I1b.assign(48, 100.0f);
  c.sobre(*v);
  const float fv = v->fraccionVidrio;
  int conHaz = 0;
  for (int h = 0; h < 48; ++h) {
    const float haz = referencia.calcularTransmision(h);
    if (haz > 0) ++conHaz;
    EXPECT_NEAR(v->gananciaVentana1[h], 500 * haz * 0.7998f * 0.75f * fv, 1e-3f) << h;
    EXPECT_NEAR(v->gananciaVentana2[h], 100 * referencia.dameAngulo() * 0.6990252f * 0.75f * fv, 1e-3f) << h;
  }
  // Without at least one hour of beam sun passing the slats, the loop above would compare zeros
  // with zeros. The next check likewise makes sure that the diffuse factor really reduces
  // something.
  EXPECT_GT(conHaz, 0);
  EXPECT_LT(referencia.dameAngulo(), 1.0f);
  EXPECT_EQ(c.I1a[12], 500.0f);
  EXPECT_EQ(c.I1b[12], 100.0f);
}

TEST_F(VentanaTest, InputFaultsStopTheRun) {
  const std::string sinVidrio = "\"V1\" = WINDOW\n WIDTH = 1\n HEIGHT = 1\n ..\n";
  // The messages are part of what is checked. Some inputs hold a key whose name contains the
  // missing one: SHADING-COEF-SUMMER without SHADING-COEF, and FRAME-WIDTH without WIDTH. The
  // longer key must not be taken for the shorter.
  const struct {
    const char* caso;
    std::string entrada, mensaje;
  } casos[] = {
      {"no window", "", "No se encuentra: \"V1\""},
      {"no glazing key", sinVidrio, "Ventana mal definida, falta clave GLASS-TYPE"},
      {"glazing not defined", "\"V1\" = WINDOW\n GLASS-TYPE = \"X\"\n ..\n", "No se encuentra: \"X\""},
      {"glazing without TYPE", "\"G\" = GLASS-TYPE\n SHADING-COEF = 1\n ..\n\"V1\" = WINDOW\n GLASS-TYPE = \"G\"\n ..\n",
       "GLASS-TYPE mal definido, falta clave obligatoria TYPE"},
      {"no shading coefficient",
       "\"G\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF-SUMMER = 1\n GLASS-CONDUCTANCE = 3\n ..\n"
       "\"V1\" = WINDOW\n GLASS-TYPE = \"G\"\n ..\n",
       "GLASS-TYPE mal definido falta SHADING-COEF"},
      {"no conductance", "\"G\" = GLASS-TYPE\n TYPE = SHADING-COEF\n SHADING-COEF = 1\n ..\n"
                         "\"V1\" = WINDOW\n GLASS-TYPE = \"G\"\n ..\n",
       "GLASS-TYPE mal definido falta GLASS-CONDUCTANCE"},
      {"no width", vidrios + "\"V1\" = WINDOW\n GLASS-TYPE = \"DOBLE\"\n FRAME-WIDTH = 0\n HEIGHT = 1\n ..\n",
       "Ventana mal definida falta WIDTH"},
      {"no height", vidrios + "\"V1\" = WINDOW\n GLASS-TYPE = \"DOBLE\"\n WIDTH = 1\n ..\n",
       "Ventana mal definida falta HEIGHT"},
      {"one schedule", vidrios + horario("MEDIA", "0.5") + ventana(" SHADING-SCH = \"MEDIA\"\n"),
       "hay que incluir ambas SHADING-SCH y CONDUCT-SCH"},
  };
  for (const auto& c : casos) {
    pruebas::EntradaMotor::preparar("NUM-HORAS = 48\n" + c.entrada);
    SCOPED_TRACE(c.caso);
    // The stop has to come from crear(), which looks up the window, its glazing and its schedules
    // by name; reading the faulty text beforehand goes through without stopping.
    EXPECT_PARADA(crear(), c.mensaje);
    TearDown();
  }
}

TEST_F(VentanaTest, ResultsFileStemMustBeAPlainFileName) {
  // Covers both kinds of separator and both quoted and bare values: a parent folder, a subfolder
  // and an absolute path. An accepted stem gets 001.txt added and lands in the temporary folder.
  for (const std::string stem : {"\"../fuera/V\"", "\"sub\\\\V\"", "/tmp/V"}) {
    preparar(" FICH-RESULTADOS = " + stem + "\n");
    EXPECT_PARADA(crear(), "FICH-RESULTADOS debe ser un nombre de fichero");
    TearDown();
  }
  preparar(" FICH-RESULTADOS = \"Sur\"\n");
  EXPECT_EQ(crear()->nombreFichero, carpetas_->rutaTemporal("Sur001.txt"));
  TearDown();
  preparar("", 48, "VATRO");
  EXPECT_EQ(crear()->nombreFichero, "");  // no window file in this run
}

TEST_F(VentanaTest, MinimumRequirementsPassAtTheirLimits) {
  preparar(" INF-COEF = 27\n");
  const auto v = crear();
  float ua = 0;
  v->dameConductanciaArea(&ua);
  const float u = ua / 1.2f;
  // Both limits equal the window's own values, so this call shows that reaching a limit is still a
  // pass. The second call lowers them to 2.0 and 12, below about 3.40 and 27, and leaves one
  // notice in class 0 for the transmittance and one in class 3 for the permeability.
  v->comprobarCondensacionVentana(u, 0, 0, 27.0f);
  EXPECT_FALSE(global_->requisitoIncumplido);
  v->comprobarCondensacionVentana(2.0f, 0, 0, 12.0f);
  ASSERT_EQ(global_->numeroAvisos(0), 1);
  EXPECT_EQ(global_->avisosClase(0)[0],
            "\"V1\": Uventana = " + plataforma::formatoC("%1.2f", u) + "W/m2K Ulimite = 2.00W/m2K");
  ASSERT_EQ(global_->numeroAvisos(3), 1);
  EXPECT_EQ(global_->avisosClase(3)[0], "\"V1\": Permeabilidad = 27.00 Permeabilidad_limite = 12.00");
  TearDown();
  // A door is not tested for its permeability.
  preparar(" INF-COEF = 60\n");
  crear()->comprobarCondensacionVentana(10.0f, 0, 0, 12.0f);
  EXPECT_FALSE(global_->requisitoIncumplido);
}

// --- Hourly balance ------------------------------------------------------------------------

// The window's two-node balance of one hour, by hand.
struct Balance {
  float To, Ti, q;
};
Balance balance(float S, float U, float hc1, float hr1, float Ta1, float Tr1, float hc2, float hr2,
                float Ta2, float Tr2) {
  // U runs from air to air, so the film resistances are taken off to leave the glass and frame
  // alone. For U = 3.4032 that is 0.2938 - 0.05 - 0.125 = 0.1188. Above U = 1 / 0.175, about 5.71,
  // nothing would be left and K would turn negative or infinite, hence the floor of 0.04.
  float R = 1 / U - 1 / (hc1 + hr1) - 1 / (hc2 + hr2);
  if (R <= 0) R = 0.04f;
  const float K = 1 / R, a1 = hc1 + hr1 + K, a2 = hc2 + hr2 + K;
  // Absorbed sun is split evenly between the two nodes. The nodes obey a1 To - K Ti = b1 and a2 Ti
  // - K To = b2, solved here by determinants; D stays positive because a1 and a2 each exceed K by
  // their film coefficients.
  const float b1 = S / 2 + hc1 * Ta1 + hr1 * Tr1, b2 = S / 2 + hc2 * Ta2 + hr2 * Tr2;
  const float D = a1 * a2 - K * K;
  const float To = (a2 * b1 + K * b2) / D, Ti = (a1 * b2 + K * b1) / D;
  // The flow is counted positive into the zone, from the inner node to the air and to the radiant
  // surroundings, so a cold night gives a negative value.
  return {To, Ti, (Ti - Ta2) * hc2 + (Ti - Tr2) * hr2};
}
Balance balance(float S, float U, float hc1, float hr1, float T1, float hc2, float hr2, float T2) {
  return balance(S, U, hc1, hr1, T1, T1, hc2, hr2, T2, T2);
}

TEST_F(VentanaTest, HourlyBalanceAndTransmittedSun) {
  preparar("");
  const auto v = crear();
  // Without schedules both multipliers are 1, and no series is kept for them.
  EXPECT_TRUE(v->horariosUno && v->horarioSombra.empty() && v->horarioConductancia.empty());
  Caras c(48);
  c.I1a[12] = 400.0f;
  c.I1b[12] = 100.0f;
  c.I1c[12] = 0.0f;
  c.sobre(*v);
  float ua = 0;
  v->dameConductanciaArea(&ua);
  const float U = ua / 1.2f, fv = v->fraccionVidrio, fm = v->fraccionMarco;
  // Night: conduction only.
  EXPECT_NEAR(v->gananciaA[0], -U * 20.0f, 1e-3f);  // air to air at the window's U
  // Noon in January (heating): winter coefficient 0.75 on the absorbing-glass table.
  const float A = (100 * 0.1956803f + 400 * (1 - 0.7998f)) * 0.75f;
  // Beam and diffuse sun are kept in separate series because calcularRespuesta() filters them
  // separately later. Here the beam gives 400 x 0.7998 x 0.75 x 0.792 = 190.0 and the diffuse 100
  // x 0.6990 x 0.75 x 0.792 = 41.5, per m2 of window.
  EXPECT_NEAR(v->gananciaVentana1[12], 400 * 0.7998f * 0.75f * fv, 1e-3f);
  EXPECT_NEAR(v->gananciaVentana2[12], 100 * 0.6990252f * 0.75f * fv, 1e-3f);
  // The sun absorbed is 500 x 0.7 x 0.208 = 72.8 in the frame plus 74.74 x 0.792 = 59.2 in the
  // glass, about 132 W/m2 in all. It enters the node balance and reaches the zone as part of
  // gananciaA, not as transmitted sun.
  EXPECT_NEAR(v->gananciaA[12], balance(500 * 0.7f * fm + A * fv, U, 16, 4, 0, 3, 5, 20).q, 1e-3f);
  float q[48];
  // dameFlujo() reports the loads that calcularRespuesta() produces, not the gains just computed,
  // so the sun of hour 12 does not show yet.
  v->dameFlujo(-1, q, 48);  // nothing filtered yet
  EXPECT_EQ(q[12], 0.0f);
}

TEST_F(VentanaTest, ShadedSunIsAllDiffuseAndConductanceScheduleScalesU) {
  preparar(" SHADING-SCH = \"MEDIA\"\n CONDUCT-SCH = \"MEDIA\"\n");
  const auto v = crear();
  Caras c(48);
  c.I1a[12] = 400.0f;
  c.I1b[12] = 100.0f;
  c.sobre(*v);
  const float fv = v->fraccionVidrio;
  EXPECT_FLOAT_EQ(v->gananciaVentana1[12], 0.0f);
  // With a shading multiplier below 1 the beam series becomes 0 and its share moves into the
  // diffuse one: 0.5 x (319.92 + 69.90) x 0.75 x 0.792 = 115.8. The beam part still uses the
  // transmittance for its own angle.
  EXPECT_NEAR(v->gananciaVentana2[12], 0.5f * (400 * 0.7998f + 100 * 0.6990252f) * 0.75f * fv, 1e-3f);
  float ua = 0;
  v->dameConductanciaArea(&ua);
  EXPECT_NEAR(v->gananciaA[0], balance(0, 0.5f * ua / 1.2f, 16, 4, 0, 3, 5, 20).q, 1e-3f);
}

TEST_F(VentanaTest, TooConductiveWindowTakesTheSmallestResistance) {
  // Naming schedules that hold 1 makes the window keep its own hourly series. Without them the
  // vectors stay empty and writing hour 0 below would be out of range.
  preparar(" CONDUCT-SCH = \"UNO\"\n SHADING-SCH = \"UNO\"\n");
  const auto v = crear();
  v->horarioConductancia[0] = 3.0f;  // U three times the glazing's
  Caras c(48);
  c.sobre(*v);
  // Three times U is about 10.2, whose resistance 0.098 is less than the 0.175 of the films alone.
  // The floor gives 20 / (0.05 + 0.04 + 0.125) = 93.0 W/m2 lost.
  const float q = (20.0f - 0.0f) / (1 / 20.0f + 0.04f + 1 / 8.0f);  // R = 0.04 between the films
  EXPECT_NEAR(v->gananciaA[0], -q, 1e-2f);
}

TEST_F(VentanaTest, AutomaticShutterChangesOnlyTheWindowsOwnMultipliers) {
  const std::string persiana =
      "AUTOMATIC-SHUTTER = YES\nSHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER = 0.3\n"
      "SHUTTER-CONDUCTANCE-FACTOR = 2.0\nSHUTTER-PERCENTAGE = 0.8\n";
  // The shutter works in two cases: on winter nights it cuts the conductance, and on summer days
  // it cuts both sun and conductance. The last case has a summer day's sun but zone conditions to
  // which the shutter does not apply.
  const struct {
    const char* caso;
    const char* condiciones;
    bool invierno, dia;
    float sombra;
    bool conductanciaCambia;
  } casos[] = {
      {"winter night", "\"Residencial_SPC\"", true, false, 1.0f, true},
      {"winter day", "\"Residencial_SPC\"", true, true, 1.0f, false},
      {"summer day", "\"Res-Acondicionado\"", false, true, 0.3f, true},
      {"summer night", "\"Res-Acondicionado\"", false, false, 1.0f, false},
      {"other conditions", "\"Oficinas\"", false, true, 1.0f, false},
  };
  for (const auto& k : casos) {
    preparar(" SHADING-SCH = \"UNO\"\n CONDUCT-SCH = \"UNO\"\n", 48, "DEMANDA", persiana);
    entorno->condiciones = k.condiciones;
    global_->temporadaCalefaccion.assign(48, k.invierno ? 1.0f : 0.0f);
    const auto v = crear();
    float ua = 0;
    v->dameConductanciaArea(&ua);
    // The shutter adds a resistance of 2.0 behind 80 % of the window, where U becomes U / (1 +
    // 2U); the other 20 % keeps U. For U = 3.4032 the factor is 0.2 + 0.8 / 7.8064 = 0.302, so
    // about 1.03 W/m2K remains.
    const float U = ua / 1.2f, F = 0.2f + 0.8f / (U * 2.0f + 1.0f);
    Caras c(48);
    // Day and night are told apart by the sun on the window, not by the clock: hour 5, checked
    // below, counts as day as soon as it has 100 W/m2 of diffuse sun.
    if (k.dia) c.I1b.assign(48, 100.0f);
    c.sobre(*v);
    const float fv = v->fraccionVidrio;
    const float sinSombra = 100 * 0.6990252f * (k.invierno ? 0.75f : 0.65f) * fv;
    EXPECT_NEAR(v->gananciaVentana2[5], k.dia ? k.sombra * sinSombra : 0.0f, 1e-3f) << k.caso;
    // Shading changes what is transmitted, not what the glass absorbs.
    const float S =
        k.dia ? 100 * 0.7f * v->fraccionMarco + 100 * 0.1956803f * (k.invierno ? 0.75f : 0.65f) * fv : 0.0f;
    EXPECT_NEAR(v->gananciaA[5], balance(S, (k.conductanciaCambia ? F : 1.0f) * U, 16, 4, 0, 3, 5, 20).q, 2e-3f)
        << k.caso;
    // The schedule itself, and the window's copy of it, are untouched.
    EXPECT_FLOAT_EQ(contexto.listaSchedules->dameValores("\"UNO\"")[5], 1.0f) << k.caso;
    // The shutter's factors must stay local to the hour's calculation. The same window can be
    // computed again, for another zone or in the final pass, and factors written back here would
    // then be applied twice.
    EXPECT_FLOAT_EQ(v->horarioSombra[5], 1.0f) << k.caso;
    EXPECT_FLOAT_EQ(v->horarioConductancia[5], 1.0f) << k.caso;
    TearDown();
  }
}

// An hour whose inputs have the bits of the hour before is not worked out
// again: it must give what it gives worked out, across a change of heating
// season and of the schedules, with and without the automatic shutter.
TEST_F(VentanaTest, AnHourLikeTheOneBeforeGivesWhatItGivesWorkedOut) {
  const std::string automatica =
      "AUTOMATIC-SHUTTER = YES\nSHUTTER-TRANSMITTANCE-MULTIPLIER-SUMMER = 0.3\n"
      "SHUTTER-CONDUCTANCE-FACTOR = 2.0\nSHUTTER-PERCENTAGE = 0.8\n";
  for (const bool persiana : {false, true}) {
    SCOPED_TRACE(persiana ? "automatic shutter" : "no shutter");
    preparar(" SHADING-SCH = \"UNO\"\n CONDUCT-SCH = \"UNO\"\n", 48, "DEMANDA", persiana ? automatica : "");
    global_->temporadaCalefaccion.assign(48, 0.0f);
    std::fill_n(global_->temporadaCalefaccion.begin(), 20, 1.0f);  // heating until hour 20
    // Both sides of the comparison need a new window with the same two altered hours. With the
    // constant inputs below, the season at hour 20 and the multipliers at hours 30 and 40 are what
    // breaks the run of equal hours.
    const auto ventana = [&] {
      auto v = crear();
      v->horarioSombra[30] = 0.4f;
      v->horarioConductancia[40] = 2.0f;
      return v;
    };
    Caras constante(48);
    std::fill(constante.I1a.begin(), constante.I1a.end(), 300.0f);
    std::fill(constante.I1b.begin(), constante.I1b.end(), 80.0f);
    const auto v = ventana();
    constante.sobre(*v);
    // The hours of one parity worked out: the hours of the other made unlike.
    for (int paridad : {0, 1}) {
      Caras c = constante;
      // Giving every other hour a different outdoor temperature leaves no two neighbours alike, so
      // the hours in between have to be computed. For paridad 0 the odd hours change and the even
      // ones are compared. Equality is exact, since a reused result must have the same bits.
      for (int h = 1 - paridad; h < 48; h += 2) c.Ta1[h] = 7.0f;
      const auto u = ventana();
      c.sobre(*u);
      for (int h = paridad; h < 48; h += 2) {
        EXPECT_EQ(u->gananciaA[h], v->gananciaA[h]) << "hour " << h;
        EXPECT_EQ(u->gananciaVentana1[h], v->gananciaVentana1[h]) << "hour " << h;
        EXPECT_EQ(u->gananciaVentana2[h], v->gananciaVentana2[h]) << "hour " << h;
      }
    }
    // Hours 19 and 20 have equal sun and multipliers and differ only in season. If the comparison
    // with the previous hour left the season out, hour 20 would keep the gain of hour 19.
    EXPECT_NE(v->gananciaVentana2[20], v->gananciaVentana2[19]);  // the season reached the gains
    TearDown();
  }
}

// --- Window file ---------------------------------------------------------------------------

int lineas(const std::string& texto) { return static_cast<int>(std::count(texto.begin(), texto.end(), '\n')); }

TEST_F(VentanaTest, FinalPassWritesEveryHourOnceEvenWhenComputedAgain) {
  preparar("", 48, "DEMANDA");
  const auto v = crear();
  Caras c(48);
  // The hour number itself serves as the detail value, so the row for hour 7 can be recognised by
  // a 7 in that column.
  for (int h = 0; h < 48; ++h) entorno->detalle[2][h] = static_cast<float>(h);
  c.sobre(*v);  // during the run: no file
  EXPECT_FALSE(plataforma::existeFichero(v->nombreFichero));
  v->pasadaFinal = true;
  c.I1a[7] = 123.0f;
  c.sobre(*v);
  // The value 999 must never reach the file: the hour was already written with 123 in the first
  // call of the final pass. The line count, one heading and 48 hours, would show a second set of
  // rows.
  c.I1a[7] = 999.0f;  // the second zone of the window computes it again
  c.sobre(*v, -2);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(v->nombreFichero, texto));
  EXPECT_EQ(v->nombreFichero, carpetas_->rutaTemporal("V001.txt"));
  ASSERT_EQ(lineas(texto), 49);
  EXPECT_EQ(texto.substr(0, texto.find('\n')), "\"V1\" Area: 1.200000 m2");
  // Hour 7: detail cell 3, the direct sun on the glazing and the glass node.
  const std::size_t p = texto.find("\n7 ");
  // The search text holds the line break before and the space after, so that hours 17, 27, 37 and
  // 47 do not match.
  ASSERT_NE(p, std::string::npos);
  std::istringstream linea(texto.substr(p + 1, texto.find('\n', p + 1) - p - 1));
  std::vector<float> campos;
  for (float x; linea >> x;) campos.push_back(x);
  ASSERT_EQ(campos.size(), 16u);
  EXPECT_FLOAT_EQ(campos[3], 7.0f);
  EXPECT_FLOAT_EQ(campos[5], 123.0f);
  EXPECT_NEAR(campos[7], 123.0f * 0.7998f * 0.75f * v->fraccionVidrio, 1e-4f);
  // The sun the glass and the frame absorb, per m2 of window, in the first
  // cell of each pair.
  EXPECT_GT(campos[10], 0.0f);
  EXPECT_LT(campos[10], 123.0f * v->fraccionVidrio);
  EXPECT_FLOAT_EQ(campos[11], 0.0f);
  EXPECT_GT(campos[12], 0.0f);
  EXPECT_FLOAT_EQ(campos[13], 0.0f);
  EXPECT_FLOAT_EQ(campos[15], 0.0f);  // outdoor air
  // Written in the files' own line ends.
  std::string bytes;
  // Read as raw bytes, since the line ends themselves are being checked: a row closes with a
  // space, a carriage return and a line feed.
  ASSERT_TRUE(plataforma::leerBytes(v->nombreFichero, bytes));
  EXPECT_NE(bytes.find(" \r\n"), std::string::npos);
}

TEST_F(VentanaTest, TemudaroRunsAddTheFilteredGainsOnce) {
  preparar("", 24, "temudaro");
  const auto v = crear();
  v->pasadaFinal = true;
  Caras c(24);
  c.sobre(*v);
  const float uno = 1.0f;
  // Filters with a single coefficient of 1 pass the gains through unchanged; what matters is that
  // calcularRespuesta() runs twice. The expected lines are the heading, 24 rows from
  // calcularCaras() and 24 from the first response, with none added by the second.
  for (int vez = 0; vez < 2; ++vez)
    v->calcularRespuesta(24, 1, &uno, 1, &uno, 0.0f, {1, &uno, 1, &uno, 0.0f, 1.0f}, false, 1);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(v->nombreFichero, texto));
  EXPECT_EQ(lineas(texto), 1 + 24 + 24);
}

TEST_F(VentanaTest, OtherProgramsWriteNoWindowFile) {
  preparar("", 24, "VATRO");
  const auto v = crear();
  // Even in the final pass this program leaves no file; the path checked is the one a DEMANDA run
  // would use.
  v->pasadaFinal = true;
  Caras c(24);
  c.sobre(*v);
  EXPECT_FALSE(plataforma::existeFichero(carpetas_->rutaTemporal("V001.txt")));
}

// --- Loads, pulse response ----------------------------------------------------------------------

TEST_F(VentanaTest, FilteringBlendsEachGainWithItsFraction) {
  preparar("");
  const auto v = crear();
  // The gains are set directly, without calcularCaras(), so the four series must first be given
  // their 48 entries.
  for (auto* s : {&v->gananciaA, &v->gananciaB, &v->gananciaVentana1, &v->gananciaVentana2}) s->assign(48, 0.0f);
  for (int h = 0; h < 48; ++h) {
    v->gananciaA[h] = 1.0f;
    v->gananciaVentana1[h] = 10.0f;
    v->gananciaVentana2[h] = 100.0f;
    v->gananciaB[h] = 1000.0f;
  }
  // Numerators that delay by one hour; the denominator 1.
  const float den = 1.0f, retraso[2] = {0.0f, 1.0f}, inmediato = 1.0f;
  const motor::PonderacionZona zona{1, &inmediato, 1, &inmediato, 0.5f, 2.0f};
  v->calcularRespuesta(48, 1, &den, 2, retraso, 0.25f, zona, false, 1);
  EXPECT_FLOAT_EQ(v->cargaA[5], 1.0f);  // a constant gain is its load once delayed
  v->gananciaA[10] = 5.0f;
  v->calcularRespuesta(48, 1, &den, 2, retraso, 0.25f, zona, false, 1);
  // The fraction 0.25 of a gain becomes load at once and the rest goes through the filter, here a
  // delay of one hour. A step to 5 at hour 10 gives 0.25 x 5 + 0.75 x 1 = 2 in that hour and 0.25
  // x 1 + 0.75 x 5 = 4 in the next.
  EXPECT_FLOAT_EQ(v->cargaA[10], 0.25f * 5.0f + 0.75f * 1.0f);
  EXPECT_FLOAT_EQ(v->cargaA[11], 0.25f * 1.0f + 0.75f * 5.0f);
  EXPECT_FLOAT_EQ(v->cargaVentana1[10], 10.0f * 2.0f);    // numB, fB and the zone's sun factor
  EXPECT_FLOAT_EQ(v->cargaVentana2[10], 100.0f * 2.0f);   // numA, fA and the sun factor
  // The zone's sun factor of 2 applies to the two transmitted series and not to this one. The flow
  // below is then the plain sum of the four loads, 2 + 20 + 200 + 1000 = 1222.
  EXPECT_FLOAT_EQ(v->cargaB[10], 1000.0f);
  float q[48];
  v->dameFlujo(-1, q, 48);
  EXPECT_FLOAT_EQ(q[10], v->cargaA[10] + 20.0f + 200.0f + 1000.0f);
}

TEST_F(VentanaTest, PulseResponseOfTheTwoNodes) {
  preparar("");
  const auto v = crear();
  const int n = 4;
  // The result arrays start at 9 so that an hour left unwritten shows up: the hours without a
  // pulse have to be set to 0, not skipped.
  std::vector<float> q1(n, 9), q2(n, 9), T1(n, 9), T2(n, 9), hc1(n, 16), hr1(n, 4), hc2(n, 3), hr2(n, 5);
  v->calcularBloque(-1, n, q1.data(), q2.data(), T1.data(), T2.data(), hc1.data(), hr1.data(), hc2.data(),
                    hr2.data());
  float ua = 0;
  v->dameConductanciaArea(&ua);
  // A radiant pulse of 1/hr2 on the zone side: the zone-side node of the
  // balance with that radiant temperature.
  const auto b = [&] {
    // A radiant temperature of 1 / 5 times the coefficient 5 puts exactly one unit on the inner
    // node and none on the outer. With K = 8.41 the outer node reaches 0.0213 and the inner one
    // 0.0718.
    const float U = ua / 1.2f, K = 1 / (1 / U - 1 / 20.0f - 1 / 8.0f);
    const float a1 = 20 + K, a2 = 8 + K, D = a1 * a2 - K * K;
    return std::pair{K * 1.0f / D, a1 * 1.0f / D};
  }();
  EXPECT_FLOAT_EQ(T1[0], 0.0f);
  EXPECT_NEAR(T1[1], b.first, 1e-6f);
  EXPECT_NEAR(T2[1], b.second, 1e-6f);
  EXPECT_NEAR(q1[1], b.first * 20.0f, 1e-5f);
  EXPECT_NEAR(q2[1], (b.second - 0.2f) * 5.0f + b.second * 3.0f, 1e-5f);
  // The pulse falls in hour 1 and nothing is stored in the window, so its effect is already gone
  // in hour 2.
  EXPECT_FLOAT_EQ(q2[2], 0.0f);
  // What the zone side loses goes through the glass to outdoors.
  EXPECT_NEAR(-q2[1], q1[1], 1e-5f);
}

// --- A year ------------------------------------------------------------------------------------

// A double-glazed window facing south over a year of synthetic weather: the
// transmitted sun and the conduction summed over the year match a hand
// computation with the same model.
TEST_F(VentanaTest, DoubleGlazedWindowOverAYear) {
  preparar(" FRAME-WIDTH = 0.08\n FRAME-CONDUCT = 3.5\n FRAME-ABS = 0.6\n", 8760, "DEMANDA");
  const auto v = crear();
  const int N = 8760;
  Caras c(N);
  for (int h = 0; h < N; ++h) {
    const int hora = h % 24, dia = h / 24;
    const float estacion = std::cos(2 * 3.14159265f * (dia - 15) / 365.0f);  // 1 in January
    const float sol = hora >= 7 && hora <= 17 ? std::sin(3.14159265f * (hora - 6) / 12.0f) : 0.0f;
    c.I1a[h] = 600.0f * sol * (0.6f + 0.4f * estacion);
    c.I1b[h] = 120.0f * sol;
    // Night hours go beyond 90 degrees, up to 5 + 60 + 48 = 113 at a summer midnight. This does
    // not touch the sums, because the beam sun is 0 in those hours.
    c.I1c[h] = 5.0f + 30.0f * (1 - estacion) + 4.0f * std::abs(hora - 12);  // 5 to 85 degrees
    c.Ta1[h] = 15.0f - 10.0f * estacion + 5.0f * std::sin(2 * 3.14159265f * (hora - 9) / 24.0f);
    c.Tr1[h] = c.Ta1[h] - 6.0f;
  }
  c.sobre(*v);

  // By hand: glazing of shading coefficient 0.75 (winter) / 0.65 (summer),
  // absorbing-glass table of U 2.8; frame of width 0.08.
  const float vidrio = (1.2f - 0.16f) * (1.0f - 0.16f), fv = vidrio / 1.2f, fm = 1 - fv;
  // The glass is 1.04 x 0.84 = 0.8736 m2, a share of 0.728, so U = 0.272 x 3.5 + 0.728 x 2.8 =
  // 2.990.
  const float U = fm * 3.5f + fv * 2.8f;
  // Cosines of 0 to 90 degrees in steps of ten, in falling order. The two rows below are ratios to
  // the value at normal incidence, so each is multiplied by 0.7998 or 0.2238905 after
  // interpolation.
  const float cosenos[10] = {1, 0.984808f, 0.939693f, 0.866025f, 0.766044f, 0.642788f, 0.5f, 0.34202f, 0.173648f, 0};
  const float rTau[10] = {1, 0.999f, 0.996f, 0.99f, 0.976f, 0.946f, 0.873f, 0.691f, 0.352f, 0};
  const float rAlfa[10] = {1, 1, 1.01f, 1.03f, 1.05f, 1.1f, 1.21f, 1.47f, 1.65f, 0};
  // Interpolates linearly in the cosine, not in the angle. At 45 degrees x = 0.7071 falls between
  // the entries for 40 and 50 degrees, the ratio is 0.9617 and the transmittance 0.769. The limit
  // i < 9 keeps the index inside the table for cosines of 0 or less.
  const auto tabla = [&](const float* y, float x) {
    int i = 1;
    while (i < 9 && cosenos[i] > x) ++i;
    return y[i - 1] + (x - cosenos[i - 1]) * (y[i] - y[i - 1]) / (cosenos[i] - cosenos[i - 1]);
  };
  double solar = 0, conduccion = 0, solarVentana = 0, conduccionVentana = 0;
  for (int h = 0; h < N; ++h) {
    const float k = global_->esCalefaccion(h) ? 0.75f : 0.65f;
    const float x = std::cos(c.I1c[h] * 0.017453292f);
    const float tau = tabla(rTau, x) * 0.7998f;
    // The glass cannot absorb more than it does not transmit. At normal incidence the table gives
    // 0.2239 but 1 - 0.7998 leaves 0.2002, so the limit applies there.
    const float alfa = std::min(tabla(rAlfa, x) * 0.2238905f, 1 - tau);
    const float A = (c.I1b[h] * 0.1956803f + c.I1a[h] * alfa) * k;
    solar += (c.I1a[h] * tau + c.I1b[h] * 0.6990252f) * k * fv;
    const float S = (c.I1a[h] + c.I1b[h]) * 0.6f * fm + A * fv;
    conduccion += balance(S, U, 16, 4, c.Ta1[h], c.Tr1[h], 3, 5, 20, 20).q;
    solarVentana += v->gananciaVentana1[h] + v->gananciaVentana2[h];
    conduccionVentana += v->gananciaA[h];
  }
  // The tolerance is relative to the yearly total, one part in ten thousand, as 8760
  // single-precision hours are added up.
  EXPECT_NEAR(solarVentana, solar, 1e-4 * solar);
  EXPECT_NEAR(conduccionVentana, conduccion, 1e-4 * std::abs(conduccion));
  EXPECT_GT(solar, 0.0);
  EXPECT_LT(conduccion, 0.0);  // a window loses heat over the year

  // The final pass, once for each zone the window faces: the file holds
  // every hour once, in order.
  v->pasadaFinal = true;
  c.sobre(*v);
  c.sobre(*v, -2);
  std::string texto;
  ASSERT_TRUE(plataforma::leerTexto(v->nombreFichero, texto));
  std::istringstream lineasFichero(texto);
  std::string linea;
  std::getline(lineasFichero, linea);
  int esperada = 0;
  while (std::getline(lineasFichero, linea)) {
    // Each row begins with its hour, so comparing it with a running counter catches missing,
    // repeated and misplaced rows at once; the final count catches a file that ends early.
    ASSERT_EQ(std::stoi(linea), esperada) << linea;
    ++esperada;
  }
  EXPECT_EQ(esperada, N);
}

// --- Zonal model ------------------------------------------------------------------------------

TEST_F(VentanaTest, ZonalStepMixesGlassAndFrameTemperatures) {
  preparar(" FRAME-WIDTH = 0\n", 48);
  const auto sinMarco = crear();
  entorno->directa.assign(48, 300.0f);
  entorno->difusa.assign(48, 80.0f);
  entorno->aire.assign(48, 5.0f);
  entorno->aire[11] = 7.0f;
  entorno->radiante.assign(48, 0.0f);
  sinMarco->ponerValorZonal(21.0f);
  // Halfway between hours 10 and 11 the outdoor air is the mean of 5 and 7. The zone value, the
  // hour and the history have to be set before calcularVentanaZonal(), which takes them from the
  // window and not as arguments.
  sinMarco->ponerHoraZonal(10.5f);
  sinMarco->avanzarHistoria(0.0f, 19.0f);
  float te = 0, ti = 0, ge = 0, gi = 0;
  sinMarco->calcularVentanaZonal(&te, &ti, 40.0f);
  // The glazing alone, with the interpolated outdoor air (6 C at 10.5 h).
  sinMarco->vidrio->ponerCoeficientesPelicula(16, 4, 3, 5);
  sinMarco->vidrio->calcularTemperaturasSuperficiales(0, 300, 80, 6.0f, 0, 40, 21, 19, &ge, &gi);
  EXPECT_FLOAT_EQ(te, ge);
  EXPECT_FLOAT_EQ(ti, gi);
  float solar = 0;
  sinMarco->calcularVentanaZonalSolar(&solar);
  sinMarco->vidrio->ponerAnguloIncidencia(0);
  // On this path the sun is a total for the window and not a value per m2: (239.94 + 55.92) x 0.75
  // x 1.2 = 266.3 W.
  EXPECT_NEAR(solar, (0.7998f * 300 + 0.6990252f * 80) * 0.75f * 1.2f, 1e-3f);
  TearDown();

  preparar("", 48);
  const auto v = crear();
  entorno->aire.assign(48, 5.0f);
  v->ponerValorZonal(21.0f);
  v->ponerHoraZonal(3.0f);
  v->avanzarHistoria(0.0f, 21.0f);
  v->calcularVentanaZonal(&te, &ti, 0.0f);
  float me, mi;
  // The frame is solved as a pane of its own, with its U of 5.7 less both films, which leaves only
  // 0.0004 of resistance. The window's face temperatures are then the frame's and the glass's
  // weighted by their area shares, 0.208 and 0.792.
  motor::Vidrio::temperaturasDosNodos(1 / 5.7f - 1 / 20.0f - 1 / 8.0f, 0, 0, 16, 4, 5, 0, 3, 5, 21, 21, &me, &mi);
  v->vidrio->calcularTemperaturasSuperficiales(0, 0, 0, 5, 0, 0, 21, 21, &ge, &gi);
  EXPECT_NEAR(ti, v->fraccionMarco * mi + v->fraccionVidrio * gi, 1e-4f);
  EXPECT_NEAR(te, v->fraccionMarco * me + v->fraccionVidrio * ge, 1e-4f);
}

// A library glazing (GLASS-TYPE-CODE) has no shading coefficient: the zone
// of the direct method takes its transmitted sun as it is, tau_d Idir +
// tau_dif Idif over the glass area, at the angle of the hour.
TEST_F(VentanaTest, ZonalSunOfALibraryGlazingIsItsTransmittedSun) {
  std::string cabecera = "$LIBRARY-ENTRY";
  // The entry's heading has fixed columns, so each field is padded to its place: the name starts
  // after 15 characters, the kind after 47 and the family after 63.
  cabecera.resize(15, ' ');
  cabecera += "DOBLE-LIB";
  cabecera.resize(47, ' ');
  cabecera += "GLASS-TYPE-CODE";
  cabecera.resize(63, ' ');
  cabecera += "GLASS";
  preparar(" GLASS-TYPE = \"MULTI\"\n FRAME-WIDTH = 0\n", 48);
  // The library has to exist before crear(), which looks the entry up. In the optical lists ten
  // values run from 0 to 90 degrees in steps of ten and the eleventh is for diffuse sun: TSOL
  // holds 0.64 for 40 degrees and 0.60 for diffuse.
  tmp.escribir("BDLLIB.DAT",
               cabecera + "\r\n   NLAYER = 2\r\n"
               "   ABS-1 = ( 0.10, 0.10, 0.105, 0.11, 0.115, 0.12, 0.125, 0.12, 0.09, 0.0, 0.11 )\r\n"
               "   ABS-2 = ( 0.07, 0.07, 0.072, 0.075, 0.078, 0.08, 0.08, 0.07, 0.05, 0.0, 0.075 )\r\n"
               "   TSOL = ( 0.70, 0.70, 0.69, 0.67, 0.64, 0.58, 0.48, 0.31, 0.11, 0.0, 0.60 )\r\n"
               "   RBSOL-HEMI = 0.15\r\n   PANES-THICK = ( 4, 4 )\r\n   PANES-COND = ( 1.0, 1.0 )\r\n"
               "   PANES-TIR = ( 0, 0 )\r\n   PANES-EMIS-F = ( 0.837, 0.837 )\r\n"
               "   PANES-EMIS-B = ( 0.837, 0.837 )\r\n   FILMS-COND = ( 18.69, 4.31, 8.6 )\r\n"
               "   U-CENTER = 2.9\r\n   ..\r\n");
  const auto v = crear();
  entorno->directa.assign(48, 300.0f);
  entorno->difusa.assign(48, 80.0f);
  entorno->angulo.assign(48, 40.0f);
  entorno->aire.assign(48, 5.0f);
  v->ponerValorZonal(21.0f);
  v->ponerHoraZonal(10.0f);
  v->avanzarHistoria(0.0f, 21.0f);
  float te = 0, ti = 0, solar = 0;
  v->calcularVentanaZonal(&te, &ti, 0.0f);
  v->calcularVentanaZonalSolar(&solar);
  v->vidrio->ponerAnguloIncidencia(40.0f);
  const float tau = v->vidrio->dameTransmitanciaDirecta();
  EXPECT_NEAR(tau, 0.64f, 0.03f);  // the entry's own value at 40 degrees
  // No shading coefficient appears here: with a transmittance of 0.64 the result is (192 + 48) x
  // 1.2 = 288 W, over the whole window because its frame width is 0.
  EXPECT_NEAR(solar, (tau * 300 + 0.60f * 80) * 1.2f, 1e-3f);
  // What the panes absorb reaches the zone through the inner face.
  entorno->directa.assign(48, 0.0f);
  entorno->difusa.assign(48, 0.0f);
  float teSinSol = 0, tiSinSol = 0;
  v->calcularVentanaZonal(&teSinSol, &tiSinSol, 0.0f);
  // The weather is otherwise the same in both calls, so the inner face can be warmer in the first
  // one only through the sun absorbed in the panes.
  EXPECT_GT(ti, tiSinSol + 0.5f);
}

} // namespace
