#include "tests/engine/EntradaMotor.h"
#include "tests/model/InstalacionModelo.h"

#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "engine/input/CondicionesOperacionales.h"
#include "engine/input/CondicionesSistemas.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/conditions/DescripcionCondicion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "model/conditions/bdCondicionOperacion.h"
#include "model/schedules/HorarioAnual.h"
#include "platform/Ficheros.h"
#include "platform/InformePDF.h"

namespace {

class CondicionesTest : public pruebas::InstalacionModelo {
 protected:
  void TearDown() override {
    if (bdDescripcionCondicion* d = bdDescripcionCondicion::dameInstancia()) d->vaciar();
    bdDescripcionCondicion::liberarInstancia();
    InstalacionModelo::TearDown();
  }
  static std::string texto(ObjetoBase& c, const std::string& a) {
    std::string v = "sin tocar";
    c.dameAtributoTexto(a, v);
    return v;
  }
  static float real(ObjetoBase& c, const std::string& a) {
    float v = -99;
    c.dameAtributoReal(a, v);
    return v;
  }
  static bool logico(ObjetoBase& c, const std::string& a) {
    bool v = false;
    c.dameAtributoLogico(a, v);
    return v;
  }
  static int color(ObjetoBase& c, const std::string& a) {
    int v = -1;
    c.dameColorAtributo(a, v);
    return v;
  }
  static std::string registros(CondicionOperacion& c, bool ponderaciones = false) {
    std::ostringstream f;
    c.escribirBDLProyecto(f, ponderaciones);
    return f.str();
  }
  static void leerEspacio(CondicionOperacion& c, const std::string& cuerpo) {
    LeerBDL todo = LeerBDL::desdeTexto("\"C\" = SPACE-CONDITIONS\n" + cuerpo + "  ..\n");
    LeerBDL r(todo, "SPACE-CONDITIONS", "C");
    c.leerCondicionesEspacio(&r);
  }
};

TEST_F(CondicionesTest, RegistrosDeUnaCondicionNueva) {
  CondicionOperacion c("C1");
  EXPECT_EQ(registros(c),
            "\"C1\" = SPACE-CONDITIONS\n"
            "    NAME               = \"\"\n"
            "    TEMPERATURE        = 22.5\n"
            "    PEOPLE-SCHEDULE    = \"Ninguno\"\n"
            "    PEOPLE-HG-LAT      =          45.42\n"
            "    PEOPLE-HG-SENS     =          71.79\n"
            "    PEOPLE-SPLIT-CR    =       0.568185\n"
            "    LIGHTING-SCHEDULE  = \"Ninguno\"\n"
            "    NUMBER-OF-PEOPLE   =              1\n"
            "    LIGHTING-TYPE      = SUS-FLUOR\n"
            "    LIGHTING-KW        =           0.05\n"
            "    LIGHTING-SPLIT-CR =             0.5\n"
            "    EQUIP-SCHEDULE        = \"Ninguno\"\n"
            "    EQUIP-SENSIBLE        =             90\n"
            "    EQUIP-LATENT          =             10\n"
            "    EQUIPMENT-SPLIT-CR    =      0.3333333\n"
            "    EQUIPMENT-KW          =           0.05\n"
            "    FURN-FRACTION         =            0.5\n"
            "    FURN-WEIGHT           =              0\n"
            "    FRACCION-SOLAR-SUELO  =            0.6\n"
            "    INF-SCHEDULE          = \"Ninguno\"\n"
            "    INF-FLOW/AREA         =              0\n"
            "    INF-METHOD            = CRACK\n"
            "    PEAK-LOAD-TYPE        = CONDITIONED\n"
            "    MET-LEVEL           = 1\n"
            "      ..\n"
            "\"C1\" = SYSTEM-CONDITIONS\n"
            "    NAME               = \"\"\n"
            "    ZONAL-ZONE-METHOD  = FULLY-MIXED\n"
            "    TYPE               = CONDITIONED\n"
            "    MAX-HEAT-RATE      = -1e20\n"
            "    MAX-COOL-RATE      = 1e20\n"
            "    FLOW/AREA          = 0\n"
            "    SEASON-SCH         = \"SSHA\"\n"
            "    OUTSIDE-AIR-FLOW   = 0\n"
            "    RECOV-TEMP         = 0\n"
            "    RECOV-KW           = 0\n"
            "    RECOV-EFF          = 0\n"
            "    THROTTLING-RANGE   = 0\n"
            "    OA-CONTROL         = TEMP\n"
            "            ..\n");
  // Every schedule and nothing else is missing.
  EXPECT_EQ(estado(CondicionOperacion::TIPO), "mal");
  EXPECT_EQ(errores().size(), 7u);
  EXPECT_NE(std::find(errores().begin(), errores().end(),
                      "CONDICIÓN OPERACIÓN: C1 no tiene definido el horario de ocupación."),
            errores().end());
  // The peak-load input adds the weightings; a type beyond the table is
  // written as an uninhabited space, an unknown lamp as incandescent.
  c.ponAtributoTexto("Tipo espacio", "Otra cosa");
  c.ponAtributoTexto("Tipo Iluminación", "Led");
  c.ponAtributoTexto("Carga punta", "CONDITIONED-TI");
  const std::string punta = registros(c, true);
  for (const char* linea : {"    HEATING-PONDERATION =              1\n", "    COOLING-PONDERATION =              1\n",
                            "    TYPE               = UNHABITED\n    MAX-HEAT-RATE      = 0\n",
                            "    LIGHTING-TYPE      = INCAND\n", "    LIGHTING-SPLIT-CR =             0.2\n",
                            "    PEAK-LOAD-TEMP-S     =             30\n    PEAK-LOAD-TEMP-W     =             10\n"})
    EXPECT_NE(punta.find(linea), std::string::npos) << linea;
}

TEST_F(CondicionesTest, ValoresDeCreacionYSetters) {
  CondicionOperacion c("C");
  EXPECT_EQ(texto(c, "Valor Ocupación"), "1");
  EXPECT_EQ(texto(c, "Potencia Ocupación"), "117.21");
  EXPECT_FLOAT_EQ(real(c, "Potencia Equipo"), 5);
  c.recalcularPotencia("Equipo");
  EXPECT_FLOAT_EQ(real(c, "Potencia Equipo"), 100);
  struct Caso {
    const char* atributo;
    const char* texto;
    float esperado;
    int color;
    bool aviso;
  };
  for (const Caso& k : std::vector<Caso>{{"Temperatura verano", "", 30, ESTADO_ERRONEO, false},
                                         {"Temperatura verano", "150", 30, ESTADO_ERRONEO, true},
                                         {"Temperatura verano", "24", 24, ESTADO_ENTRADO, false},
                                         {"Temperatura invierno", "x", 10, ESTADO_ERRONEO, false},
                                         {"Potencia Ocupación", "117.5", 117.5f, ESTADO_ENTRADO, false},
                                         {"Latente Ocupación", "101", 45.42f, ESTADO_ERRONEO, true}}) {
    SCOPED_TRACE(std::string(k.atributo) + " '" + k.texto + "'");
    avisos.olvidar();
    c.ponAtributoTexto(k.atributo, k.texto);
    EXPECT_FLOAT_EQ(real(c, k.atributo), k.esperado);
    EXPECT_EQ(color(c, k.atributo), k.color);
    EXPECT_EQ(avisos.cuantos(), k.aviso ? 1u : 0u);
  }
  c.ponAtributoTexto("Nivel", "4");
  int nivel = 0;
  c.dameAtributoEntero("Nivel", nivel);
  EXPECT_EQ(nivel, 1);
  c.ponAtributoTexto("Tipo espacio", "Acondicionado");
  EXPECT_EQ(color(c, "Tipo espacio"), ESTADO_DEFECTO);
  // A copy takes every value and the name.
  c.ponAtributoTexto("Horario Equipo", "H");
  CondicionOperacion copia("Otra");
  copia.copiarAtributosDe(&c);
  EXPECT_EQ(copia.dameNombre(), "C");
  EXPECT_EQ(texto(copia, "Horario Equipo"), "H");
  EXPECT_FLOAT_EQ(real(copia, "Temperatura verano"), 24);
  EXPECT_FLOAT_EQ(real(copia, "Radiante Ocupación"), 31);
  EXPECT_EQ(texto(copia, "Nombre espacio"), "Otra");
}

TEST_F(CondicionesTest, LecturaConValoresQueFaltan) {
  CondicionOperacion c("C");
  leerEspacio(c, " NAME = \"Visible\"\n");
  EXPECT_EQ(texto(c, "NombreV"), "Visible");
  EXPECT_FLOAT_EQ(real(c, "Convectivo Ocupación"), 27);
  EXPECT_FLOAT_EQ(real(c, "Radiante Ocupación"), 63);
  EXPECT_FALSE(logico(c, "Persona"));
  EXPECT_FALSE(logico(c, "KW ilu"));
  EXPECT_FALSE(logico(c, "KW equ"));
  EXPECT_EQ(texto(c, "Método Infiltración"), "Vent/Inf según Ocupación");
  EXPECT_EQ(color(c, "Nombre"), ESTADO_LEIDO);
  const std::string r = registros(c);
  EXPECT_NE(r.find("    AIR-CHANGES/HR        =            0.5\n"), std::string::npos);
  EXPECT_NE(r.find("    INF-METHOD            = CRACK-AIR-CHANGE\n"), std::string::npos);

  CondicionOperacion e("E");
  leerEspacio(e, " PEOPLE-SPLIT-CR = 0.5\n EQUIP-LATENT = 20\n LIGHTING-TYPE = INCAND\n INF-FLOW/AREA = 2\n");
  EXPECT_FLOAT_EQ(real(e, "Convectivo Equipo"), 40);
  EXPECT_FLOAT_EQ(real(e, "Radiante Equipo"), 40);
  EXPECT_EQ(texto(e, "Tipo Iluminación"), "Incandescente o halógena");
  EXPECT_FLOAT_EQ(real(e, "Caudal"), 2);
  EXPECT_NE(registros(e).find("    INF-FLOW/AREA         =              2\n"), std::string::npos);

  // Parts derived from damaged numbers are refused as typed ones would be:
  // the part's default, shown as refused, and one line each for the
  // reader's box.
  campos::tomarRechazos();
  CondicionOperacion d("D");
  leerEspacio(d, " PEOPLE-HG-SENS = 1e6\n EQUIP-SENSIBLE = 100\n EQUIPMENT-SPLIT-CR = -2\n");
  EXPECT_FLOAT_EQ(real(d, "Convectivo Ocupación"), 40.79f);
  EXPECT_FLOAT_EQ(real(d, "Radiante Ocupación"), 31);
  EXPECT_EQ(color(d, "Convectivo Ocupación"), ESTADO_ERRONEO);
  EXPECT_FLOAT_EQ(real(d, "Radiante Equipo"), 60);
  EXPECT_FLOAT_EQ(real(d, "Convectivo Equipo"), 30);
  EXPECT_EQ(color(d, "Convectivo Equipo"), ESTADO_ERRONEO);
  EXPECT_EQ(campos::tomarRechazos().size(), 4u);

  LeerBDL todo = LeerBDL::desdeTexto("\"S\" = SYSTEM-CONDITIONS\n NAME = \"S\"\n ..\n");
  LeerBDL r2(todo, "SYSTEM-CONDITIONS", "S");
  e.leerCondicionesSistema(&r2);
  EXPECT_EQ(texto(e, "Tipo espacio"), "Ninguno");
  EXPECT_NE(registros(e).find("TYPE               = UNHABITED"), std::string::npos);
}

TEST_F(CondicionesTest, SufijosDeLosRegistrosDelProyecto) {
  LeerBDL proyecto = LeerBDL::desdeTexto(
      "\"Oficina_SPC\" = SPACE-CONDITIONS\n NAME = \"Oficina\"\n NUMBER-OF-PEOPLE = 3\n ..\n"
      "\"Oficina_NOAC\" = SYSTEM-CONDITIONS\n TYPE = UNCONDITIONED\n ..\n"
      "\"Aula_SPC\" = SPACE-CONDITIONS\n NAME = \"Aula\"\n ..\n"
      "\"Aula_AC_NOAC\" = SYSTEM-CONDITIONS\n TYPE = CONDITIONED\n ..\n");
  bdCondicionOperacion* programa = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  programa->leerProyecto(&proyecto, "Oficina");
  programa->leerProyecto(&proyecto, "Aula");
  ObjetoBase* o = programa->dameItem("Oficina");
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(texto(*o, "Nombre espacio"), "Oficina");
  EXPECT_EQ(texto(*o, "Nombre sistema"), "Oficina_NOAC");
  EXPECT_EQ(texto(*o, "Tipo espacio"), "No acondicionado");
  EXPECT_FLOAT_EQ(real(*o, "Valor Ocupación"), 3);
  ASSERT_NE(programa->dameItem("Aula"), nullptr);
  EXPECT_EQ(texto(*programa->dameItem("Aula"), "Nombre sistema"), "Aula_AC_NOAC");
  EXPECT_TRUE(programa->tieneCondicionesSistema());
  // A name the list holds is not read again.
  o->ponAtributoTexto("Horario Equipo", "Mio");
  programa->leerProyecto(&proyecto, "Oficina");
  EXPECT_EQ(texto(*o, "Horario Equipo"), "Mio");
  EXPECT_EQ(programa->dameNumeroHijos(), 2);
  EXPECT_EQ(bdCondicionOperacion::dameInstancia(2), nullptr);
  EXPECT_FALSE(programa->esNombreValido("Aula"));
  EXPECT_TRUE(programa->esNombreValido("Otra"));
}

TEST_F(CondicionesTest, UsadasYCondicionesEditadas) {
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar);
  bdCondicionOperacion* programa = bdCondicionOperacion::dameInstancia(bdLibreria::kPrograma);
  for (const char* n : {"A", "B"}) estandar->crearHijoNombre(n, CondicionOperacion::TIPO, false);
  programa->copiarCondiciones(estandar);
  EXPECT_EQ(programa->dameNumeroHijos(), 2);
  programa->copiarCondiciones(estandar);
  EXPECT_EQ(programa->dameNumeroHijos(), 2);
  // The user edits the project's copy: the standard list writes that one.
  programa->dameItem("B")->ponAtributoTexto("Horario Equipo", "Editado");
  estandar->anadirUsada("B");
  estandar->anadirUsada("b");
  estandar->anadirUsada("A");
  EXPECT_EQ(estandar->dameUsadas(), (std::vector<std::string>{"B", "A"}));
  std::ostringstream f;
  estandar->escribirBDLProyecto(f, false);
  EXPECT_EQ(f.str().find("\"B\" = SPACE-CONDITIONS"), 0u);
  EXPECT_NE(f.str().find("EQUIP-SCHEDULE        = \"Editado\""), std::string::npos);
  EXPECT_NE(f.str().find("\"A\" = SYSTEM-CONDITIONS"), std::string::npos);
  std::ostringstream g;
  programa->escribirLista(g, false, {"A", "X", "A"});
  EXPECT_EQ(static_cast<int>(g.str().find("\"A\" = SPACE-CONDITIONS", 1) != std::string::npos), 1);
}

TEST_F(CondicionesTest, SeccionDelInforme) {
  CondicionOperacion c("Aula");
  plataforma::InformeGrabado d;
  c.escribirPDF(d);
  const auto lineas = d.deTipo(plataforma::InformeGrabado::Tipo::Linea);
  ASSERT_EQ(lineas.size(), 29u);
  EXPECT_EQ(lineas[0].textos, (std::vector<std::string>{"Nombre: ", "Aula"}));
  EXPECT_EQ(d.operaciones()[1].tipo, plataforma::InformeGrabado::Tipo::AlturaLinea);
  EXPECT_FLOAT_EQ(d.operaciones()[1].valor, 0.6f * 28.34f);
  EXPECT_EQ(lineas[4].textos, (std::vector<std::string>{"Potencia:   ", "117.21"}));
  EXPECT_EQ(lineas[22].textos, (std::vector<std::string>{"Caudal: ", "0"}));
  EXPECT_FLOAT_EQ(lineas[22].valor, 4);
  EXPECT_EQ(lineas[28].textos, (std::vector<std::string>{"Tipo de Espacio: ", "Acondicionado"}));
  CondicionOperacion r("R");
  leerEspacio(r, " AIR-CHANGES/HR = 0.5\n");
  plataforma::InformeGrabado e;
  r.escribirPDF(e);
  EXPECT_EQ(e.deTipo(plataforma::InformeGrabado::Tipo::Linea)[22].textos,
            (std::vector<std::string>{"Renovaciones / hora: ", "0.5"}));
}

TEST_F(CondicionesTest, DescripcionesYFueInt) {
  bdDescripcionCondicion* lista = bdDescripcionCondicion::dameInstancia();
  lista->crearHijoNombre("Personas", DescripcionCondicion::TIPO, false);
  lista->crearHijoNombre("Ordenadores", DescripcionCondicion::TIPO, false);
  ObjetoBase* p = lista->buscarPorNombre("Personas");
  ObjetoBase* o = lista->buscarPorNombre("Ordenadores");
  EXPECT_EQ(texto(*p, "Tipo"), "Ocupación");
  std::ostringstream nueva;
  p->escribirBDL(nueva);
  EXPECT_EQ(nueva.str(),
            "\"Personas\" = DESCRIPTION-CONDICTION\n"
            "    TYPE                = \"Ocupación\"\n"
            "    FRACTION-LATENT     =              0\n"
            "    FRACTION-SENSIBLE   =              0\n"
            "    FRACTION-CONVECTIVE =              0\n"
            "    FRACTION-RADIANT    =              0\n"
            "..\n");
  p->ponAtributoTexto("Fracción convectivo", "30");
  p->ponAtributoTexto("Fracción radiante", "20");
  EXPECT_EQ(texto(*p, "Fracción sensible"), "50.00");
  p->ponAtributoTexto("Fracción latente", "120");
  EXPECT_FLOAT_EQ(real(*p, "Fracción latente"), 0);
  EXPECT_EQ(avisos.cuantos(), 1u);
  p->ponAtributoTexto("Fracción latente", "12.5");
  o->ponAtributoTexto("Tipo", "Equipo");
  std::vector<std::string> equipos;
  lista->dameNombresPorTipo(equipos, "Equipo");
  EXPECT_EQ(equipos, (std::vector<std::string>{"Ordenadores"}));

  lista->guardarLibreria();
  std::string guardado;
  ASSERT_TRUE(plataforma::leerTexto((tmp.ruta() / "lib" / "FueInt.lib").string(), guardado));
  EXPECT_EQ(guardado.rfind("$\n\"Personas\" = DESCRIPTION-CONDICTION\n", 0), 0u);
  lista->vaciar();
  lista->leerLibreria();
  ASSERT_EQ(lista->dameNumeroHijos(), 2);
  ObjetoBase* leida = lista->buscarPorNombre("Personas");
  EXPECT_FLOAT_EQ(real(*leida, "Fracción latente"), 12.5f);
  EXPECT_FLOAT_EQ(real(*leida, "Fracción sensible"), 50);
  const auto& d = dynamic_cast<const DescripcionCondicion&>(*leida);
  EXPECT_EQ(d.dameTipoGanancia(), "Ocupación");
  EXPECT_FLOAT_EQ(d.dameFraccionLatente(), 12.5f);
  EXPECT_FLOAT_EQ(d.dameFraccionConvectiva(), 30);
  EXPECT_FLOAT_EQ(d.dameFraccionRadiante(), 20);
  EXPECT_FLOAT_EQ(d.dameFraccionSensible(), 50);
  EXPECT_EQ(texto(*lista->buscarPorNombre("Ordenadores"), "Tipo"), "Equipo");
  // A project's description replaces the listed one of its name.
  LeerBDL proyecto = LeerBDL::desdeTexto(
      "\"Personas\" = DESCRIPTION-CONDICTION\n TYPE = \"Ocupación\"\n FRACTION-LATENT = 40\n ..\n");
  lista->leerBDL(&proyecto);
  EXPECT_EQ(lista->dameNumeroHijos(), 2);
  EXPECT_FLOAT_EQ(real(*lista->buscarPorNombre("Personas"), "Fracción latente"), 40);
  EXPECT_FLOAT_EQ(real(*lista->buscarPorNombre("Personas"), "Fracción sensible"), 0);
}

// --- The standard conditions and the engine -------------------------------------------

// The standard schedules and conditions of one library file in the
// standard lists.
void cargarEstandar(const std::string& fichero) {
  LeerBDL l(pruebas::datoInstalado(fichero));
  bdHorariosSemanales::dameInstancia(0)->leerBDL(&l);
  bdHorariosDiarios::dameInstancia(0)->leerBDL(&l);
  bdHorariosAnuales::dameInstancia(0)->leerBDL(&l);
  bdCondicionOperacion::dameInstancia(0)->leerBDL(&l);
}

TEST_F(CondicionesTest, LasCondicionesEstandarSeEscribenComoEstan) {
  for (const char* fichero : {"COF.LIB", "CONDCL.LIB"}) {
    SCOPED_TRACE(fichero);
    cargarEstandar(fichero);
    bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(0);
    EXPECT_TRUE(estandar->tieneCondicionesSistema());
    ASSERT_EQ(estandar->dameNumeroHijos(), 15);
    std::string original;
    ASSERT_TRUE(plataforma::leerTexto(pruebas::datoInstalado(fichero), original));
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
      auto* c = dynamic_cast<CondicionOperacion*>(estandar->dameHijo(i));
      SCOPED_TRACE(c->dameNombre());
      const std::string escrito = registros(*c);
      const std::size_t p = original.find("\"" + c->dameNombre() + "\" = SPACE-CONDITIONS\n");
      ASSERT_NE(p, std::string::npos);
      EXPECT_EQ(original.substr(p, escrito.size()), escrito);
    }
    estandar->destruirInstancia();
    pruebas::destruirListasHorarios();
  }
}

TEST_F(CondicionesTest, UnEspacioConUnaCondicionEstandarLaNombraYSeEscribe) {
  cargarEstandar("COF.LIB");
  auto* planta = new Planta("P1");
  Edificio::dameInstancia()->anadirHijo(planta);
  auto* espacio = new Espacio("S1");
  planta->anadirHijo(espacio);
  espacio->ponAtributoTexto("TipoEspacio", "Acondicionado");
  espacio->ponAtributoTexto("Condicion", "Residencial");
  bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(0);
  estandar->vaciarUsadas();
  const std::string registro = escrito(*espacio);
  EXPECT_NE(registro.find("SYSTEM-CONDITIONS = \"Residencial\"\n"), std::string::npos) << registro;
  EXPECT_NE(registro.find("SPACE-CONDITIONS  = \"Residencial\"\n"), std::string::npos);
  ASSERT_EQ(estandar->dameUsadas(), std::vector<std::string>{"Residencial"});
  std::ostringstream f;
  estandar->escribirBDLProyecto(f, false);
  EXPECT_EQ(f.str().find("\"Residencial\" = SPACE-CONDITIONS\n"), 0u);
  EXPECT_NE(f.str().find("\"Residencial\" = SYSTEM-CONDITIONS\n"), std::string::npos);
}

class CondicionesEnMotor : public pruebas::EntradaMotor {
 protected:
  void TearDown() override {
    if (auto* l = bdCondicionOperacion::existente(0)) l->destruirInstancia();
    pruebas::destruirListasHorarios();
    FicheroLog::destruirInstancia();
    Directorios::destruirInstancia();
    pruebas::EntradaMotor::TearDown();
  }
};

TEST_F(CondicionesEnMotor, ElMotorLeeLasCondicionesEstandarComoSeEscriben) {
  tmp.escribir("config.ini", "LIB = lib\\\r\nTMP = tmp\\\r\n");
  for (const char* c : {"lib", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
  Directorios::dameInstanciaEn(tmp.ruta().string());
  FabricaObjetos::vaciar();
  Modelo::registrar();
  for (const char* fichero : {"COF.LIB", "CONDCL.LIB"}) {
    SCOPED_TRACE(fichero);
    TearDown();
    Directorios::dameInstanciaEn(tmp.ruta().string());
    cargarEstandar(fichero);
    bdCondicionOperacion* estandar = bdCondicionOperacion::dameInstancia(0);
    bdHorariosAnuales* anuales = bdHorariosAnuales::dameInstancia(0);
    std::ostringstream f;
    anuales->escribirBDLProyecto(f);
    // The season schedule that the main window's writers define.
    f << "\"dSSHA\" = DAY-SCHEDULE-PD\n  VALUES = ( 1)\n  ..\n"
         "\"sSSHA\" = WEEK-SCHEDULE-PD\n  DAY-SCHEDULES = ( \"dSSHA\")\n  ..\n"
         "\"SSHA\" = SCHEDULE-PD\n  MONTH = ( 12)\n  DAY = ( 31)\n  WEEK-SCHEDULES = ( \"sSSHA\")\n  ..\n";
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i) estandar->anadirUsada(estandar->dameHijo(i)->dameNombre());
    estandar->escribirBDLProyecto(f, false);
    ASSERT_NO_THROW(preparar(f.str()));
    for (int i = 0; i < estandar->dameNumeroHijos(); ++i) {
      auto* c = dynamic_cast<CondicionOperacion*>(estandar->dameHijo(i));
      const std::string nombre = "\"" + c->dameNombre() + "\"";
      SCOPED_TRACE(nombre);
      motor::LeerBDL espacio(*lector_, "SPACE-CONDITIONS", nombre);
      motor::LeerBDL sistema(*lector_, "SYSTEM-CONDITIONS", nombre);
      ASSERT_TRUE(espacio.existe() && sistema.existe());
      std::unique_ptr<motor::CondicionesOperacionales> co;
      std::unique_ptr<motor::CondicionesSistemas> cs;
      ASSERT_NO_THROW(co = std::make_unique<motor::CondicionesOperacionales>(contexto, espacio, nombre));
      ASSERT_NO_THROW(cs = std::make_unique<motor::CondicionesSistemas>(contexto, sistema));
      auto serie = [&](const char* atributo) {
        std::string h;
        c->dameAtributoTexto(atributo, h);
        return horarios_->dameValores("\"" + h + "\"");
      };
      EXPECT_EQ(co->horarioOcupantes, serie("Horario Ocupación"));
      EXPECT_EQ(co->horarioIluminacion, serie("Horario Iluminación"));
      EXPECT_EQ(co->horarioEquipos, serie("Horario Equipo"));
      EXPECT_EQ(co->horarioInfiltracion, serie("Horario Infiltración"));
      // The equipment split as the percentages say.
      float latente = 0;
      c->dameAtributoReal("Latente Equipo", latente);
      EXPECT_NEAR(co->fraccionLatenteEquipos, latente / 100, 1e-6);
      std::string tipo;
      c->dameAtributoTexto("Tipo espacio", tipo);
      if (tipo == "Acondicionado") {
        const float* calefaccion = serie("Horario mínimo");
        const float* refrigeracion = serie("Horario máximo");
        for (int h = 0; h < 8760; h += 97) {
          ASSERT_FLOAT_EQ(cs->consignaCalefaccion[h], calefaccion[h]) << "hora " << h;
          ASSERT_FLOAT_EQ(cs->consignaRefrigeracion[h], refrigeracion[h]) << "hora " << h;
        }
      }
    }
  }
}

}  // namespace
