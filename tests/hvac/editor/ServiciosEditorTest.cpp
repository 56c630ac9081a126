// What the systems editor reads of the program lists: captions, candidate
// lists, use checks, the release of the lists, the trees' content.
#include "tests/hvac/editor/InstalacionEditor.h"

#include "hvac/equipment/Equipos.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasACS.h"
#include "hvac/systems/SistemasMultizona.h"

namespace {

using pruebas::InstalacionEditor;
constexpr std::uint8_t P = bdLibreria::kPrograma;

class ServiciosEditorTest : public InstalacionEditor {};

TEST_F(ServiciosEditorTest, CaptionsClasesEImagenes) {
  EXPECT_EQ(hvac::dameNombreTipoEquipo("EQ_Caldera"), "Caldera eléctrica o de combustible");
  EXPECT_EQ(hvac::dameClaseTipoEquipo("Unidad exterior en expansión directa"), "EQ_ED_UnidadExterior");
  EXPECT_EQ(hvac::imagenTipoEquipo("Expansión directa aire-aire sólo frio"), 16);
  // A kind without correction factors, or any other text.
  EXPECT_EQ(hvac::dameNombreTipoEquipo("EQ_Acumulador_AC"), "");
  EXPECT_EQ(hvac::dameClaseTipoEquipo("Caldera"), "");
  EXPECT_EQ(hvac::imagenTipoEquipo("Caldera"), 18);
}

TEST_F(ServiciosEditorTest, EdificioResidencialSalvoTerciario) {
  for (const char* tipo : {"", "Unifamiliar", "Bloque", "terciario"}) {
    tipoEdificio(tipo);
    EXPECT_TRUE(hvac::esResidencial()) << tipo;
  }
  tipoEdificio("Terciario");
  EXPECT_FALSE(hvac::esResidencial());
}

TEST_F(ServiciosEditorTest, ListasNombradas) {
  equipo("T1", 77);
  equipo("T2", 77);
  equipo("ninguno", 77);
  equipo("C1", 71);
  equipo("BC", 73);
  equipo("C2", 71);
  equipo("J", 76);
  equipo("UE", 78);
  auto* s = dynamic_cast<SIS_Acs*>(sistema("ACS", 85));
  s->ponAtributoTexto("EquipoAcumulador", "T1");
  auto* c = sistema("Cal", 80);
  c->ponAtributoTexto("Equipo", "C2");
  planta("P1", {"E1", "N"}, {"N"});
  planta("P2", {"E3", "E2"});

  EXPECT_EQ(hvac::listaNombrada("ListaAcumuladores"), (std::vector<std::string>{"T2", "ninguno"}));
  EXPECT_EQ(hvac::listaNombrada("LZonas"), (std::vector<std::string>{"E1", "E3", "E2"}));
  // By the list's kinds, in their order; C2 is a system's equipment.
  EXPECT_EQ(hvac::listaNombrada("ListaEquiposTipo2"), (std::vector<std::string>{"C1", "BC"}));
  EXPECT_EQ(hvac::listaNombrada("ListaEquiposTipo1"), (std::vector<std::string>{"J"}));
  EXPECT_EQ(hvac::listaNombrada("ListaEquiposTipo3"), (std::vector<std::string>{"UE"}));
  bool conocida = true;
  EXPECT_TRUE(hvac::listaNombrada("ListaOtra", &conocida).empty());
  EXPECT_FALSE(conocida);
}

TEST_F(ServiciosEditorTest, UsosDeLosObjetos) {
  auto* unizona = sistema("U", 79);
  unizona->ponAtributoTexto("equipo", "E1");
  auto* acs = dynamic_cast<SIS_Acs*>(sistema("ACS", 85));
  acs->ponAtributoTexto("EquipoAcumulador", "T1");
  acs->anadirDemandaACS("D1");
  auto* mixto = dynamic_cast<SIS_Mixto*>(sistema("Mixto", 86));
  mixto->anadirDemandaACS("D1");
  mixto->anadirUnidadTerminal("UT1");
  auto* agua = dynamic_cast<SIS_Cal_Multizona_Agua*>(sistema("Agua", 80));
  agua->anadirUnidadTerminal("UT2");
  auto* e = dynamic_cast<Equipos*>(equipo("C", 71));
  e->ponFactor(0, "F1");
  auto* estandar = dynamic_cast<Equipos*>(equipo("CE", 71, bdLibreria::kEstandar));
  estandar->ponFactor(0, "F2");

  EXPECT_TRUE(hvac::equipoEnUso("E1"));
  EXPECT_FALSE(hvac::equipoEnUso("e1"));
  // A tank is its system's tank, not among its equipment.
  EXPECT_TRUE(hvac::acumuladorEnUso("T1"));
  EXPECT_FALSE(hvac::equipoEnUso("T1"));
  EXPECT_TRUE(hvac::unidadTerminalEnUso("UT1", false));
  EXPECT_TRUE(hvac::unidadTerminalEnUso("UT2", false));
  EXPECT_FALSE(hvac::unidadTerminalEnUso("E1", false));
  EXPECT_TRUE(hvac::factorEnUso("F1", false));
  EXPECT_FALSE(hvac::factorEnUso("F2", false));  // only program equipment counts
  EXPECT_EQ(avisos.cuantos(), 0u);

  // One message, for the first user in list order.
  EXPECT_TRUE(hvac::demandaEnUso("D1", true));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "La demanda D1 esta siendo usada por un sistema");
  EXPECT_TRUE(hvac::unidadTerminalEnUso("UT1", true));
  EXPECT_EQ(avisos.ultimo().texto, "La unidad terminal UT1 esta siendo usado por un sistema");
  EXPECT_TRUE(hvac::factorEnUso("F1", true));
  EXPECT_EQ(avisos.ultimo().texto, "El factor de corrección 'F1' . Esta siendo usado por un equipo");
  EXPECT_FALSE(hvac::demandaEnUso("D2", true));
  EXPECT_EQ(avisos.cuantos(), 3u);
}

TEST_F(ServiciosEditorTest, DestruirListasDejaListasVacias) {
  equipo("C", 71);
  equipo("CE", 71, bdLibreria::kEstandar);
  sistema("S", 79);
  nuevo<bdTipoEnergia>(bdLibreria::kEstandar, 92, "Gas");
  nuevo<bdTablas>(bdLibreria::kReferencia, 65, "Curva");
  hvac::destruirListas();
  EXPECT_EQ(bdEquipos::dameInstancia(P)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdEquipos::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdSistemaBase::dameInstancia(P)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdTipoEnergia::dameInstancia(bdLibreria::kEstandar)->dameNumeroHijos(), 0);
  EXPECT_EQ(bdTablas::dameInstancia(bdLibreria::kReferencia)->dameNumeroHijos(), 0);
  EXPECT_TRUE(hvac::listaNombrada("ListaEquiposTipo2").empty());
}

// A tree branch as "text/image/dimmed(*)" lines, children indented.
std::string rama(const std::vector<hvac::NodoHVAC>& nodos, const std::string& sangria = "") {
  std::string t;
  for (const auto& n : nodos)
    t += sangria + n.texto + "/" + std::to_string(n.imagen) + (n.atenuado ? "*" : "") +
         (n.expandido ? "+" : "") + "\n" + rama(n.hijos, sangria + "  ");
  return t;
}

TEST_F(ServiciosEditorTest, RamasDelProyecto) {
  equipo("Caldera B", 71);
  equipo("caldera a", 71);
  equipo("BC", 73);
  equipo("Tanque", 77);
  equipo("Libre", 77);
  auto* curva = nuevo<bdTablas>(P, 65, "Curva1");
  curva->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
  nuevo<bdTablas>(P, 67, "Tabla1")->ponAtributoTexto("TipoTabla", "x");
  dynamic_cast<Equipos*>(bdEquipos::dameInstancia(P)->dameItem("BC"))->ponFactor(0, "Curva1");
  auto* u = sistema("Uni", 79);
  u->ponAtributoTexto("Zona", "Sala");
  u->ponAtributoTexto("equipo", "Caldera B");
  auto* agua = dynamic_cast<SIS_Cal_Multizona_Agua*>(sistema("Agua", 80));
  agua->anadirZona("Z2");
  agua->anadirZona("Z1");
  agua->ponAtributoTexto("EquipoAcumulador", "Tanque");
  nuevo<bdUnidadesTerminales>(P, 87, "UT");
  nuevo<bddemandaACS>(P, 90, "D");

  const auto r = hvac::ramasProyecto();
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(rama(r[0]), "D/29*\n");
  EXPECT_EQ(rama(r[1]), "U.T. De Agua Caliente/11+\n  UT/34*\n");
  // Groups and objects sorted; a used tank drawn normally, a free one dimmed.
  EXPECT_EQ(rama(r[2]),
            "Acumulador Agua Caliente/18+\n  Libre/14*\n  Tanque/14\n"
            "Caldera eléctrica o de combustible/20+\n  caldera a/1*\n  Caldera B/1\n"
            "Expansión directa bomba de calor aire-agua/15+\n  BC/3*\n");
  EXPECT_EQ(rama(r[3]), "Uni/6+\n  Sala/9\nAgua/6+\n  Z2/9\n  Z1/9\n");
  // Factors grouped by their kind's caption; a group of no kind has none.
  std::string factores = rama(r[4]);
  EXPECT_NE(factores.find("Caldera eléctrica o de combustible/20+\n  Curva1/13\n"), std::string::npos) << factores;
  EXPECT_NE(factores.find("  Tabla1/7*\n"), std::string::npos) << factores;

  // The database tree: standard lists, nothing dimmed, units not sorted.
  equipo("Z", 71, bdLibreria::kEstandar);
  nuevo<bdUnidadesTerminales>(bdLibreria::kEstandar, 89, "UB");
  nuevo<bdUnidadesTerminales>(bdLibreria::kEstandar, 88, "UA");
  const auto b = hvac::ramasBaseDatos();
  EXPECT_EQ(rama(b[2]), "Caldera eléctrica o de combustible/20+\n  Z/1\n");
  EXPECT_EQ(rama(b[1]), "U.T. Unidad Interior/11+\n  UB/30\nU.T. De impulsión de aire/11+\n  UA/32\n");
}

}  // namespace
