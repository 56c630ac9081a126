#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"

namespace {

class EspacioRegistros : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
    planta = new Planta("P1");
    edificio->anadirHijo(planta);
    espacio = new Espacio("S1");
    planta->anadirHijo(espacio);
    condicion("Residencial_Acond", "Residencial", "Acondicionado");
    condicion("Residencial_NoAcond", "Residencial", "No acondicionado");
  }
  static CondicionOperacion* condicion(const std::string& n, const std::string& nombreV,
                                       const std::string& tipo, std::uint8_t lista = bdLibreria::kEstandar) {
    auto* c = new CondicionOperacion(n);
    c->ponAtributoTexto("NombreV", nombreV);
    c->ponAtributoTexto("Tipo espacio", tipo);
    bdCondicionOperacion::dameInstancia(lista)->anadirHijo(c);
    return c;
  }
  std::string variante(unsigned char edicion) {
    std::ostringstream s;
    espacio->escribirBDLVariante(s, edicion);
    return s.str();
  }
  std::string hermano() {
    std::ostringstream s;
    espacio->escribirBDLMurvane(s);
    return s.str();
  }
  // A fresh space on the floor read from a SPACE record.
  Espacio* leido(const std::string& registro) {
    auto* e = new Espacio("L1");
    planta->anadirHijo(e);
    LeerBDL todo = LeerBDL::desdeTexto(registro);
    LeerBDL r(todo, "SPACE", "L1");
    e->leerBDL(&r);
    return e;
  }
  static std::string texto(Espacio* e, const char* a) {
    std::string t;
    e->dameAtributoTexto(a, t);
    return t;
  }

  Edificio* edificio = nullptr;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
};

constexpr const char* kMotorTerciario =
    "    \"S1\" = SPACE\n"
    "            SHAPE             = POLYGON \n"
    "            TYPE              = CONDITIONED\n"
    "            SPACE-TYPE        = \"Residencial\"\n"
    "            SYSTEM-CONDITIONS = \"Residencial_Acond\"\n"
    "            SPACE-CONDITIONS  = \"Residencial_Acond\"\n"
    "            FLOOR-WEIGHT      =              0\n"
    "            MULTIPLIER        = 1\n"
    "            MULTIPLIED        = 0\n"
    "            PILLARS-NUMBERS   = 0\n"
    "           INTERIOR-RADIATION  = FIXED\n"
    "           POWER     = 4.400000\n"
    "           VEEI-OBJ  = 7.000000\n"
    "           VEEI-REF  = 10.000000\n"
    "           AIR-CHANGES/HR        = 1.000000\n"
    "            ..\n";

TEST_F(EspacioRegistros, FormaDelMotorTerciarioEdicionPrincipal) {
  edificio->ponAtributoTexto("Tipo edificio", "Terciario");
  EXPECT_EQ(escrito(*espacio), kMotorTerciario);
  // The names the record settled are kept by the space and the library.
  EXPECT_EQ(texto(espacio, "SistemaCondiciones"), "Residencial_Acond");
  EXPECT_EQ(bdCondicionOperacion::dameInstancia(0)->dameUsadas(),
            std::vector<std::string>{"Residencial_Acond"});
  EXPECT_EQ(estado(2), "mal");  // no walls
}

TEST_F(EspacioRegistros, FormaDelMotorNoTerciarioTomaLasRenovacionesDelEdificio) {
  edificio->ponAtributoTexto("Renovaciones", "0.6");
  espacio->ponAtributoTexto("Potencia iluminación", "12");
  espacio->ponAtributoTexto("Renovaciones", "3");
  const std::string t = escrito(*espacio);
  EXPECT_NE(t.find("           POWER     = 4.4\n           VEEI-OBJ  = 7.000000\n"), std::string::npos);
  EXPECT_NE(t.find("           AIR-CHANGES/HR        = 0.600000\n"), std::string::npos);
}

TEST_F(EspacioRegistros, EdicionSiblingIgualQueLaPrincipal) {
  Version::dameInstancia()->ponVersion(Version::kMurvaneRux);
  edificio->ponAtributoTexto("Tipo edificio", "Terciario");
  edificio->ponAtributoTexto("SpaceCondition", "Residencial");
  EXPECT_EQ(escrito(*espacio), kMotorTerciario);
}

TEST_F(EspacioRegistros, EdicionDePuntaConSusCondiciones) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  espacio->ponAtributoTexto("Condicion", "Oficina");
  espacio->ponAtributoTexto("SistemaCondiciones", "Sistema 1");
  espacio->ponAtributoTexto("Altura", "2.8");
  EXPECT_EQ(escrito(*espacio),
            "    \"S1\" = SPACE\n"
            "              HEIGHT        =            2.8\n"
            "            SHAPE             = POLYGON \n"
            "            TYPE              = CONDITIONED\n"
            "            SPACE-TYPE        = \"Oficina\"\n"
            "            SYSTEM-CONDITIONS = \"Sistema 1\"\n"
            "            SPACE-CONDITIONS  = \"Oficina\"\n"
            "            FLOOR-WEIGHT      =              0\n"
            "            MULTIPLIER        = 1\n"
            "            MULTIPLIED        = 0\n"
            "            PILLARS-NUMBERS   = 0\n"
            "           INTERIOR-RADIATION  = FIXED\n"
            "            ..\n");
  // The project form writes the operating condition on all three lines.
  const std::string proyecto = variante(Version::kPelmar);
  EXPECT_NE(proyecto.find("             HEIGHT        =            2.8\n"), std::string::npos);
  EXPECT_NE(proyecto.find("            SYSTEM-CONDITIONS = \"Oficina\"\n"), std::string::npos);
}

TEST_F(EspacioRegistros, FormaDeProyectoParaLaEdicionPrincipalDesdeLaDePunta) {
  Version::dameInstancia()->ponVersion(Version::kPelmar);
  auto* c = condicion("Oficina", "Oficina", "Acondicionado", bdLibreria::kPrograma);
  c->ponAtributoTexto("Condición CTE", "Residencial");
  espacio->ponAtributoTexto("Condicion", "Oficina");
  const std::string t = variante(Version::kVatro);
  EXPECT_NE(t.find("            SPACE-TYPE        = \"Residencial\"\n"
                   "            SYSTEM-CONDITIONS = \"Residencial_Acond\"\n"),
            std::string::npos);
  EXPECT_NE(t.find("           POWER     = 4.4\n"), std::string::npos);
}

TEST_F(EspacioRegistros, OtraEdicionSinCondicionesNiIluminacion) {
  Version::dameInstancia()->ponVersion(Version::kTemudaro);
  const std::string t = escrito(*espacio);
  EXPECT_EQ(t.find("SPACE-TYPE"), std::string::npos);
  EXPECT_EQ(t.find("POWER"), std::string::npos);
  EXPECT_EQ(t.find("AIR-CHANGES"), std::string::npos);
}

TEST_F(EspacioRegistros, ValoresDadosYLineasOpcionales) {
  for (auto [a, v] : {std::pair{"X", "1.5"}, {"Z", "0.3"}, {"Y", "-2"}, {"Azimuth", "30"},
                      {"Poligono", "S1_Pol"}, {"Origen", "PLNTA-V3"}, {"Pdec", "Torre"},
                      {"Area", "20"}, {"Volumen", "60"}, {"Condicion", "Residencial"}})
    espacio->ponAtributoTexto(a, v);
  espacio->ponAtributoLogico("Ritmo", true);
  espacio->ponAtributoLogico("Clase higrometría", false);
  espacio->ponAtributoLogico("Ritmo", true);
  espacio->ponAtributoTexto("TipoEspacio", "No habitable");
  const std::string t = escrito(*espacio);
  EXPECT_NE(t.find("    \"S1\" = SPACE\n"
                   "            X                 =            1.5\n"
                   "            Z                 =            0.3\n"
                   "            Y                 =             -2\n"
                   "            AZIMUTH           =             30\n"
                   "            SHAPE             = POLYGON \n"
                   "            POLYGON           = \"S1_Pol\"\n"
                   "            LOCATION          = FLOOR-V3  \n"
                   "            TYPE              = UNHABITED\n"
                   "            SPACE-TYPE        = \"Residencial\"\n"
                   "            FLOOR-WEIGHT"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("            PDEC              = \"Torre\"\n"
                   "            AREA        =             20\n"
                   "            VOLUME        =             60\n"
                   "           INTERIOR-RADIATION  = FIXED\n"
                   "           HIGROMETRIA-G  = 10.000000\n"
                   "           HIGROMETRIA-n  = 2.000000\n"),
            std::string::npos)
      << t;
  EXPECT_EQ(t.find("AIR-CHANGES"), std::string::npos);  // unhabitable
}

TEST_F(EspacioRegistros, ElEspacioRepetidoTambienSeComprueba) {
  espacio->ponAtributoTexto("Repetidor", "3");
  escrito(*espacio);
  EXPECT_EQ(estado(2), "mal");
}

TEST_F(EspacioRegistros, FormaDelProgramaHermano) {
  espacio->ponAtributoTexto("Altura", "3");
  espacio->ponAtributoTexto("Potencia iluminación", "8");
  edificio->ponAtributoTexto("Renovaciones", "0.5");
  EXPECT_EQ(hermano(),
            "    \"S1\" = SPACE\n"
            "            X                 =              0\n"
            "            Z                 =              0\n"
            "            Y                 =              0\n"
            "            AZIMUTH           =              0\n"
            "                   HEIGHT        =              3\n"
            "            ZONE-TYPE         = CONDITIONED\n"
            "            MULTIPLIER        = 1\n"
            "            LIGHTING-W/AREA   = (             8)\n"
            "            C-C-REND-LUM      =              7\n"
            "            C-AREA            =             10\n"
            "           AIR-CHANGES/HR        = 0.500000\n"
            "            ..\n");
  EXPECT_EQ(estado(2), "mal");
  espacio->ponAtributoEntero("Multiplicado", 1);
  EXPECT_EQ(hermano(), "");
}

TEST_F(EspacioRegistros, LecturaDeLasClaves) {
  Espacio* e = leido(
      "\"L1\" = SPACE\n  X = 1\n  Y = 2\n  AZIMUTH = 15\n  HEIGHT = 2.6\n  POLYGON = \"L1_Pol\"\n"
      "  LOCATION = FLOOR-V12\n  TYPE = CONDITIONED\n  SPACE-TYPE = \"#Residencial\"\n"
      "  SYSTEM-CONDITIONS = \"Residencial_Acond\"\n  SPACE-CONDITIONS = \"Residencial_Acond\"\n"
      "  FLOOR-WEIGHT = 250\n  MULTIPLIER = 2\n  MULTIPLIED = 0\n  PILLARS-NUMBERS = 4\n"
      "  AREA = 12\n  INTERIOR-RADIATION = FIXED\n  HIGROMETRIA-HR = 70\n  POWER = 9\n"
      "  VEEI-OBJ = 5\n  AIR-CHANGES/HR = 0.8\n  ..\n");
  EXPECT_EQ(texto(e, "TipoEspacio"), "Acondicionado");
  EXPECT_EQ(texto(e, "CondicionesOperacionales"), "Residencial");
  EXPECT_EQ(texto(e, "Origen"), "PLNTA-V12");
  EXPECT_EQ(texto(e, "Poligono"), "L1_Pol");
  int v = 0;
  e->dameAtributoEntero("Repetidor", v);
  EXPECT_EQ(v, 2);
  e->dameAtributoEntero("Opción", v);
  EXPECT_EQ(v, 3);  // only the relative humidity was given
  e->dameAtributoEntero("Humedad", v);
  EXPECT_EQ(v, 70);
  float r = 0;
  e->dameAtributoReal("Z", r);
  EXPECT_EQ(r, 0.0f);
  int estadoZ = 0;
  e->dameColorAtributo("Z", estadoZ);
  EXPECT_EQ(estadoZ, ESTADO_DEFECTO);
  e->dameAtributoReal("Potencia iluminación", r);
  EXPECT_EQ(r, 9.0f);
  e->dameAtributoReal("Renovaciones", r);
  EXPECT_FLOAT_EQ(r, 0.8f);
  // Written back: LOCATION as read, the only hygrometry line, no Z.
  const std::string t = escrito(*e);
  EXPECT_NE(t.find("            LOCATION          = FLOOR-V12  \n"), std::string::npos);
  EXPECT_NE(t.find("           HIGROMETRIA-HR  = 70\n           POWER"), std::string::npos);
  EXPECT_EQ(t.find("CLASE-HIGROMETRIA"), std::string::npos);
  EXPECT_EQ(t.find(" Z "), std::string::npos);
  EXPECT_TRUE(errores().empty() || errores()[0].find("obsoleta") == std::string::npos);
}

TEST_F(EspacioRegistros, TablaDeTiposLeidos) {
  const std::pair<const char*, const char*> casos[] = {
      {"  TYPE = CONDITIONED\n", "Acondicionado"},
      {"  TYPE = UNHABITED\n", "No habitable"},
      {"  TYPE = UNCONDITIONED\n", "No acondicionado"},
      {"", "No acondicionado"},
      {"  TYPE = CONDITIONED\n  MULTIPLIED = 1\n", "Multiplicado"},
  };
  Version::dameInstancia()->ponVersion(Version::kTemudaro);  // no obsolete-condition step
  int i = 0;
  for (auto [claves, tipo] : casos) {
    auto* e = new Espacio("T" + std::to_string(i));
    planta->anadirHijo(e);
    LeerBDL todo = LeerBDL::desdeTexto("\"" + e->dameNombre() + "\" = SPACE\n" + claves + "  ..\n");
    LeerBDL r(todo, "SPACE", e->dameNombre());
    e->leerBDL(&r);
    EXPECT_EQ(texto(e, "TipoEspacio"), tipo) << claves;
    ++i;
  }
  std::string ultimo = escrito(*dynamic_cast<Espacio*>(planta->dameHijo(planta->dameNumeroHijos() - 1)));
  EXPECT_NE(ultimo.find("TYPE              = UNHABITED"), std::string::npos);
}

TEST_F(EspacioRegistros, SinAlturaTomaLaDeLaPlantaYNoLaEscribe) {
  planta->ponAtributoTexto("AlturaEspacios", "2.9");
  Espacio* e = leido("\"L1\" = SPACE\n  TYPE = CONDITIONED\n  SPACE-TYPE = \"Residencial\"\n  ..\n");
  float h = 0;
  e->dameAtributoReal("Altura", h);
  EXPECT_FLOAT_EQ(h, 2.9f);
  EXPECT_EQ(escrito(*e).find("HEIGHT"), std::string::npos);
  EXPECT_EQ(texto(e, "Poligono"), "Ninguno");
  EXPECT_EQ(texto(e, "CondicionesOperacionales"), "Residencial");
}

TEST_F(EspacioRegistros, CondicionObsoletaSeSustituye) {
  Espacio* e = leido(
      "\"L1\" = SPACE\n  TYPE = UNCONDITIONED\n  SPACE-TYPE = \"Vieja\"\n  ..\n");
  EXPECT_EQ(texto(e, "TipoEspacio"), "Acondicionado");
  EXPECT_EQ(texto(e, "CondicionesOperacionales"), "Residencial");
  EXPECT_EQ(texto(e, "SistemaCondiciones"), "Residencial");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0],
            "ESPACIO: El espacio L1 utiliza una condición operacional obsoleta. Ha sido modificada. ");

  edificio->ponAtributoTexto("Tipo edificio", "Terciario");
  struct Caso {
    const char* tipo;
    const char* condicion;
    const char* tipoLeido;
    const char* nueva;
  };
  const Caso casos[] = {{"UNHABITED", "Vieja", "No habitable", "Nivel de estanqueidad 1"},
                        {"CONDITIONED", "Baja carga interna", "Acondicionado", "Residencial"},
                        {"CONDITIONED", "Vieja", "Acondicionado", "Intensidad Alta - 12h"}};
  for (const auto& c : casos) {
    planta->quitarHijo(e);
    delete e;
    e = leido(std::string("\"L1\" = SPACE\n  TYPE = ") + c.tipo + "\n  SPACE-TYPE = \"" + c.condicion +
              "\"\n  ..\n");
    EXPECT_EQ(texto(e, "TipoEspacio"), c.tipoLeido);
    EXPECT_EQ(texto(e, "CondicionesOperacionales"), c.nueva);
  }
}

TEST_F(EspacioRegistros, AreaYRenovacionesPasanALaCondicion) {
  auto* c = dynamic_cast<CondicionOperacion*>(
      bdCondicionOperacion::dameInstancia(0)->buscarPorNombre("Residencial_Acond"));
  ASSERT_NE(c, nullptr);
  auto* p = new Poligono("S1_Pol");
  for (auto [x, y] : {std::pair{0.f, 0.f}, {4.f, 0.f}, {4.f, 3.f}, {0.f, 3.f}}) p->anadirVertice(x, y);
  bdPoligonos::dameInstancia()->anadirHijo(p);
  espacio->ponAtributoTexto("Poligono", "S1_Pol");
  espacio->calcularGeometria();
  espacio->ponAtributoTexto("Condicion", "Residencial_Acond");
  edificio->ponAtributoTexto("Renovaciones", "0.7");
  escrito(*espacio);
  float area = 0, caudal = 0;
  c->dameAtributoReal("Área", area);
  c->dameAtributoReal("Caudal", caudal);
  EXPECT_FLOAT_EQ(area, 12);
  EXPECT_FLOAT_EQ(caudal, 0.7f);
}

// An annual schedule that only records the air-change rate it is given.
class HorarioGrabado : public ObjetoBase {
 public:
  using ObjetoBase::ObjetoBase;
  void ponAtributoReal(const std::string& a, float v) override {
    if (a == "HR") hr = v;
  }
  float hr = -1;
};

TEST_F(EspacioRegistros, LasRenovacionesPasanAlHorarioDeInfiltracionSalvoEnTerciario) {
  CondicionOperacion* c = condicion("Cond", "Cond", "Acondicionado");
  c->ponAtributoTexto("Horario Infiltración", "Inf");
  auto* horario = new HorarioGrabado("Inf");
  bdHorariosAnuales::dameInstancia(bdLibreria::kEstandar)->anadirHijo(horario);
  espacio->ponAtributoTexto("Condicion", "Cond");
  edificio->ponAtributoTexto("Renovaciones", "0.8");
  escrito(*espacio);
  float caudal = 0;
  c->dameAtributoReal("Caudal", caudal);
  EXPECT_FLOAT_EQ(caudal, 0.8f);
  EXPECT_FLOAT_EQ(horario->hr, 0.8f);

  edificio->ponAtributoTexto("Tipo edificio", "Terciario");
  espacio->ponAtributoTexto("Renovaciones", "2");
  horario->hr = -1;
  escrito(*espacio);
  c->dameAtributoReal("Caudal", caudal);
  EXPECT_FLOAT_EQ(caudal, 2.0f);
  EXPECT_FLOAT_EQ(horario->hr, -1.0f);
}

TEST_F(EspacioRegistros, LecturaDentroDeLaExtensionDeSuPlanta) {
  // Two floors hold a space record of the same name; each floor's reader
  // finds its own.
  const std::string fichero =
      "\"P1\" = FLOOR\n  ..\n\"S\" = SPACE\n  TYPE = CONDITIONED\n  HEIGHT = 2.5\n  ..\n"
      "\"P2\" = FLOOR\n  ..\n\"S\" = SPACE\n  TYPE = UNHABITED\n  HEIGHT = 4\n  ..\n";
  LeerBDL todo = LeerBDL::desdeTexto(fichero);
  std::size_t desde = 0, hasta = 0;
  ASSERT_TRUE(todo.dameExtensionObjeto("FLOOR", "P2", desde, hasta));
  bool encontrado = true;
  LeerBDL registro(todo, "SPACE", "S", desde, hasta, encontrado);
  ASSERT_TRUE(encontrado);
  float h = 0;
  EXPECT_EQ(registro.leerReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 4.0f);
  ASSERT_TRUE(todo.dameExtensionObjeto("FLOOR", "P1", desde, hasta));
  LeerBDL primero(todo, "SPACE", "S", desde, hasta, encontrado);
  EXPECT_EQ(primero.leerReal("HEIGHT", h), 0);
  EXPECT_EQ(h, 2.5f);
  LeerBDL ninguno(todo, "SPACE", "T", desde, hasta, encontrado);
  EXPECT_FALSE(encontrado);
}

}  // namespace
