#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/building/Planta.h"

namespace {

class EdificioRegistros : public pruebas::InstalacionModelo {
 protected:
  static std::string periodos(const std::string& texto) {
    std::string r;
    std::istringstream s(texto);
    for (std::string l; std::getline(s, l);)
      if (l.find("ING-PERIOD") != std::string::npos) r += l + "\n";
    return r;
  }
  // Reads a written project form back into a fresh building.
  Edificio* releer(const std::string& texto) {
    Edificio::destruirInstancia();
    Edificio* e = Edificio::dameInstancia();
    LeerBDL todo = LeerBDL::desdeTexto(texto);
    LeerBDL registro(todo, "BUILD-PARAMETERS", "Edificio");
    e->leerBDL(&registro);
    return e;
  }
};

constexpr const char* kProyectoNuevo =
    "         \"Run Period 1\" = RUN-PERIOD-PD\n"
    "           END-MONTH = 12\n"
    "           END-DAY   = 31\n"
    "           ..\n"
    "    \"Edificio\" = BUILD-PARAMETERS\n"
    "$          NOMBRE    = \"Edificio\"\n"
    "           LATITUDE  = 0.000000\n"
    "           ALTITUDE  = 0.000000\n"
    "           ISPENINSULAR  = YES\n"
    "           AZIMUTH   = 0.000000\n"
    "$          LOCALIDAD = \"Ninguna\"\n"
    "$          ZONE      = \"-- Todas --\"\n"
    "           CLASE-HIGROMETRIA  = 3\n"
    "           ANGLE              = 0.000000\n"
    "$          COND-OPER = \"Residencial\"\n"
    "$          TYPE-OPER = \"Ninguno\"\n"
    "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
    "           COOLING-PERIOD = (  6, 7, 8, 9)\n"
    "           INTERNAL-PARTITIONS = CUSTOM\n"
    "           TYPE-BUILD         = Unifamiliar\n"
    "           HR                 = 1.000000\n"
    "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n"
    "           ..\n"
    "$ valores por defecto\n\n";

constexpr const char* kTodoElAno =
    "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"
    "           COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n";

TEST_F(EdificioRegistros, FormaDeProyectoDeUnEdificioNuevo) {
  Edificio* e = edificioEn(Version::kVatro);
  EXPECT_EQ(escrito(*e), kProyectoNuevo);
  EXPECT_EQ(estado(0), "mal");  // no floors yet
}

TEST_F(EdificioRegistros, EdicionSiblingIgualQueLaPrincipal) {
  EXPECT_EQ(escrito(*edificioEn(Version::kMurvaneRux)), kProyectoNuevo);
}

TEST_F(EdificioRegistros, EdicionDePuntaSinCondicionYTodoElAno) {
  Edificio* e = edificioEn(Version::kPelmar);
  const std::string t = escrito(*e);
  EXPECT_NE(t.find("$          COND-OPER = \"\"\n"), std::string::npos);
  EXPECT_EQ(periodos(t), kTodoElAno);
}

TEST_F(EdificioRegistros, TablaDePeriodos) {
  struct Caso {
    unsigned char edicion, idioma;
    const char* tipo;
    std::string lineas;
  };
  const std::string invierno =
      "           HEATING-PERIOD = (  1, 2, 3, 4, 5, 10, 11, 12)\n"
      "           COOLING-PERIOD = (  6, 7, 8, 9)\n";
  const Caso casos[] = {
      {Version::kVatro, Idioma::kEspanol, "Bloque", invierno},
      {Version::kVatro, Idioma::kEspanol, "Terciario", kTodoElAno},
      {Version::kVatro, Idioma::kIngles, "Unifamiliar", invierno},
      {Version::kMurvaneRux, Idioma::kEspanol, "Terciario", kTodoElAno},
      {Version::kPelmar, Idioma::kEspanol, "Bloque", kTodoElAno},
      {Version::kTemudaro, Idioma::kChileno, "Bloque", kTodoElAno},
      {Version::kVatro, Idioma::kChileno, "Bloque", ""},  // no locality chosen
  };
  for (const auto& c : casos) {
    Edificio* e = edificioEn(c.edicion);
    Idioma::dameInstancia()->ponIdioma(c.idioma);
    e->ponAtributoTexto("Tipo edificio", c.tipo);
    EXPECT_EQ(periodos(escrito(*e)), c.lineas)
        << int(c.edicion) << " " << int(c.idioma) << " " << c.tipo;
  }
}

TEST_F(EdificioRegistros, IdiomaChilenoParaSiempreTrasLosRequisitos) {
  Edificio* e = Edificio::dameInstancia();
  Idioma::dameInstancia()->ponIdioma(Idioma::kChileno);
  e->ponAtributoTexto("Parar cálculos", "NO");
  const std::string t = escrito(*e);
  EXPECT_NE(t.find("           STOP-AFTER-MINIMUM-REQUIREMENTS = \"YES\"\n"
                   "           LONGITUD-DE-REFERENCIA= -1000.000000\n           ..\n"),
            std::string::npos);
  Idioma::dameInstancia()->ponIdioma(Idioma::kEspanol);
  EXPECT_NE(escrito(*e).find("STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n"), std::string::npos);
}

TEST_F(EdificioRegistros, IdaYVueltaConservaDiaMesYDatos) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Dia", "20");
  e->ponAtributoTexto("Mes", "5");
  e->ponAtributoTexto("Latitud", "43.3");
  e->ponAtributoTexto("Altitud", "39");
  e->ponAtributoTexto("Ángulo", "15");
  e->ponAtributoTexto("Zona", "C1");
  e->ponAtributoTexto("Tipo edificio", "Bloque");
  e->ponAtributoTexto("Renovaciones", "0.6");
  e->ponAtributoTexto("SpaceCondition", "Oficinas");
  e->ponAtributoLogico("Peninsular", false);
  e->ponAtributoLogico("Aislamiento", true);
  e->ponAtributoTexto("Ancho aislamiento", "0.5");
  e->ponAtributoTexto("Resistencia aislamiento", "1.2");
  e->ponAtributoEntero("Clase higrometría", 5);
  e->ponAtributoTexto("Parar cálculos", "NO");
  e->ponAtributoReal("Building", 30);
  const std::string t = escrito(*e);
  // The engine's run period stays the whole year.
  EXPECT_LT(t.find("           END-MONTH = 12\n"), t.find("BUILD-PARAMETERS"));
  EXPECT_NE(t.find("$          END-MONTH = 5\n$          END-DAY   = 20\n"), std::string::npos);

  Edificio* r = releer(t);
  int dia = 0, mes = 0, clase = 0, estadoDia = 0;
  r->dameAtributoEntero("Dia", dia);
  r->dameAtributoEntero("Mes", mes);
  r->dameAtributoEntero("Clase higrometría", clase);
  r->dameColorAtributo("Dia", estadoDia);
  EXPECT_EQ(dia, 20);
  EXPECT_EQ(mes, 5);
  EXPECT_EQ(estadoDia, ESTADO_LEIDO);
  EXPECT_EQ(clase, 5);
  float v = 0;
  r->dameAtributoReal("Latitud", v);
  EXPECT_FLOAT_EQ(v, 43.3f);
  r->dameAtributoReal("Ángulo", v);
  EXPECT_FLOAT_EQ(v, 15);
  r->dameAtributoReal("Ancho aislamiento", v);
  EXPECT_FLOAT_EQ(v, 0.5f);
  bool b = true;
  r->dameAtributoLogico("Peninsular", b);
  EXPECT_FALSE(b);
  r->dameAtributoLogico("Aislamiento", b);
  EXPECT_TRUE(b);
  std::string s;
  r->dameAtributoTexto("Zona", s);
  EXPECT_EQ(s, "C1");
  r->dameAtributoTexto("Tipo edificio", s);
  EXPECT_EQ(s, "Bloque");
  r->dameAtributoTexto("SpaceCondition", s);
  EXPECT_EQ(s, "Oficinas");
  r->dameAtributoTexto("Parar cálculos", s);
  EXPECT_EQ(s, "NO");
  // Written again, the record is the same.
  EXPECT_EQ(escrito(*r), t);
}

TEST_F(EdificioRegistros, LecturaDeRegistroSinClavesOpcionales) {
  Edificio* r = releer(
      "\"Edificio\" = BUILD-PARAMETERS\n  ANGLE = 20\n  AZIMUTH = 10\n"
      "  X-REF = 1.5\n  Y-REF = -2\n  ..\n");
  bool b = false;
  r->dameAtributoLogico("Peninsular", b);
  EXPECT_TRUE(b);  // no ISPENINSULAR
  r->dameAtributoLogico("Aislamiento", b);
  EXPECT_FALSE(b);
  float v = 0;
  r->dameAtributoReal("Ángulo", v);
  EXPECT_EQ(v, 20.0f);  // ANGLE wins over AZIMUTH
  const std::string t = escrito(*r);
  EXPECT_NE(t.find("           X-REF     = 1.500000\n           Y-REF     = -2.000000\n"),
            std::string::npos);
  EXPECT_EQ(t.find("D-AISLAMIENTO"), std::string::npos);
  EXPECT_EQ(escrito(*edificioEn(Version::kVatro)).find("X-REF"), std::string::npos);
}

TEST_F(EdificioRegistros, LecturaConAislamientoYRotacionALosDefectos) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoReal("Building", 25);
  LeerBDL todo = LeerBDL::desdeTexto(
      "\"Edificio\" = BUILD-PARAMETERS\n  D-AISLAMIENTO-PERIMETRAL = 0.8\n  ISPENINSULAR = NO\n  ..\n");
  LeerBDL registro(todo, "BUILD-PARAMETERS", "Edificio");
  e->leerBDL(&registro);
  bool b = false;
  e->dameAtributoLogico("Aislamiento", b);
  EXPECT_TRUE(b);
  e->dameAtributoLogico("Peninsular", b);
  EXPECT_FALSE(b);
  EXPECT_EQ(Defectos::dameInstancia()->azimutEdificio, 25.0f);
}

TEST_F(EdificioRegistros, FormaDePunta) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Parar cálculos", "YES");
  std::ostringstream s;
  e->escribirBDLCalculo(s, 4032);
  EXPECT_EQ(s.str(),
            "         \"Run Period 1\" = RUN-PERIOD-PD\n"
            "           NUM-HORAS = 4032\n"
            "           ..\n"
            "    \"Edificio\" = BUILD-PARAMETERS\n"
            "$          NOMBRE    = \"Edificio\"\n"
            "           LATITUDE  = 0.000000\n"
            "           ALTITUDE  = 0.000000\n"
            "           ISPENINSULAR  = YES\n"
            "           AZIMUTH   = 0.000000\n"
            "$          LOCALIDAD = \"Ninguna\"\n"
            "$          ZONE      = \"-- Todas --\"\n"
            "$          COND-OPER = \"Residencial\"\n"
            "$          TYPE-OPER = \"Ninguno\"\n"
            "           HEATING-PERIOD = (  1 , 2, 3, 4)\n"
            "           COOLING-PERIOD = (  5, 6, 7, 8)\n"
            "           INTERNAL-PARTITIONS = CUSTOM\n"
            "           CLASE-HIGROMETRIA  = 3\n"
            "           ANGLE              = 0.000000\n"
            "           TYPE-BUILD         = Unifamiliar\n"
            "           HR                 = 1.000000\n"
            "           STOP-AFTER-MINIMUM-REQUIREMENTS = \"NO\"\n"
            "           ..\n");
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  std::ostringstream p;
  e->escribirBDLCalculo(p, 10);
  // Both seasons over the whole run: the season schedule switches them.
  EXPECT_NE(p.str().find("           HEATING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"
                         "           COOLING-PERIOD = (  1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12)\n"),
            std::string::npos);
}

TEST_F(EdificioRegistros, FormaDelProgramaHermano) {
  Edificio* e = Edificio::dameInstancia();
  std::ostringstream s;
  e->escribirBDLMurvane(s);
  EXPECT_EQ(s.str(),
            "    \"Periodo Simulación\" = RUN-PERIOD-PD\n"
            "           ..\n\n"
            "    \"Localización\" = SITE-PARAMETERS\n"
            "          C-CLIMATE-REGION  = 2\n"
            "          C-CLIMATE-ZONE  = 0\n"
            "           ..\n\n"
            "    \"Datos Edificio\" = BUILD-PARAMETERS\n"
            "           AZIMUTH   = 0.000000\n"
            "           ..\n");
}

TEST_F(EdificioRegistros, SinFicheroDeDefectosNoSeEscribe) {
  std::filesystem::remove(tmp.ruta() / "lib" / "fdefault");
  Edificio* e = Edificio::dameInstancia();
  std::ostringstream s;
  EXPECT_THROW(e->escribirBDL(s), EscrituraInterrumpida);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("No se puede abrir el fichero"), std::string::npos);
  EXPECT_NE(avisos.ultimo().texto.find("fdefault"), std::string::npos);
}

TEST_F(EdificioRegistros, ExportacionSinEspacioAcondicionadoSeRechaza) {
  Edificio* e = Edificio::dameInstancia();
  e->anadirHijo(new Planta("P1"));
  std::ostringstream s;
  EXPECT_THROW(e->escribirZonasMurvane(s), EscrituraInterrumpida);
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Al menos un espacio debe ser acondicionado");
  EXPECT_EQ(avisos.ultimo().titulo, "Error al generar archivo para MURVANE");
}

}  // namespace
