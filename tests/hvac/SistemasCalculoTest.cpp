// The HVAC steps around a certification calculation: the default systems of
// the object and the reference building by the spaces' condition and
// marks, the clean-up, the release of the project's lists and the two
// checks before anything runs.
#include "tests/hvac/InstalacionEdificioHVAC.h"

#include "hvac/driver/SistemasCalculo.h"
#include "hvac/equipment/EquipoDescrito.h"
#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/AplicarSistemas.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "core/NombresPorDefecto.h"

namespace {

// The spaces, their condition and the marks a project's systems leave.
struct EspacioPrueba {
  const char* nombre;
  const char* condicion;
  bool calefaccion, refrigeracion;
  float caudal;
};
const EspacioPrueba kEspacios[] = {
    {"A", "Acondicionado", false, false, 0},       {"B", "Acondicionado", true, false, 30.5f},
    {"C", "Acondicionado", false, true, 12.34567f}, {"D", "Acondicionado", true, true, 0},
    {"E", "Acondicionado", false, false, 0},       {"N1", "No acondicionado", false, false, 0},
    {"N2", "No acondicionado", false, true, 7},     {"N3", "No acondicionado", true, false, 0},
    {"H", "No habitable", false, false, 0},
};

class SistemasCalculoTest : public pruebas::InstalacionEdificioHVAC {
 protected:
  void SetUp() override {
    InstalacionEdificioHVAC::SetUp();
    Planta* p1 = planta("P1");
    Planta* p2 = planta("P2");
    for (const EspacioPrueba& k : kEspacios) espacioEn(k.nombre[0] == 'N' ? p1 : p2, k.nombre, k.condicion);
  }
  static void marcar() {
    for (const EspacioPrueba& k : kEspacios) {
      Espacio* e = espacio(k.nombre);
      if (k.calefaccion) e->ponCalefaccion();
      if (k.refrigeracion) e->ponRefrigeracion();
      if (k.caudal > 0) e->sumarCaudalVentilacion(k.caudal);
    }
  }
  static std::string texto(ObjetoBase* o, const char* clave) {
    std::string t;
    o->dameAtributoTexto(clave, t);
    return t;
  }
  static std::string numero(float v) { return plataforma::formatoC("%.9g", static_cast<double>(v)); }
  // Each system of the list as "name|zone|flow|equipment|daCal|daRef|
  // renCal|renRef", the numbers as the items hold them.
  static std::vector<std::string> pares(std::uint8_t lista) {
    std::vector<std::string> v;
    recoger(lista, v);
    return v;
  }
  static void recoger(std::uint8_t lista, std::vector<std::string>& v) {
    bdSistemaBase* s = bdSistemaBase::existente(lista);
    bdEquipos* q = bdEquipos::existente(lista);
    if (!s) return;
    for (int i = 0; i < s->dameNumeroHijos(); ++i) {
      ObjetoBase* sis = s->dameHijo(i);
      EXPECT_EQ(sis->dameTipo(), SIS_EDUnizona::TIPO);
      ObjetoBase* eq = q ? q->dameItem(texto(sis, "equipo")) : nullptr;
      EXPECT_NE(eq, nullptr) << sis->dameNombre();
      if (!eq) continue;
      EXPECT_EQ(eq->dameTipo(), EQ_RendimientoCte::TIPO);
      auto* equipo = dynamic_cast<EquipoDescrito*>(eq);
      ASSERT_NE(equipo, nullptr);
      v.push_back(sis->dameNombre() + "|" + texto(sis, "Zona") + "|" +
                  numero(dynamic_cast<SistemaBase*>(sis)->dameCaudalVentilacion()) + "|" + eq->dameNombre() + "|" +
                  texto(eq, "daCal") + "|" + texto(eq, "daRef") + "|" + numero(equipo->dameReal("renCal")) + "|" +
                  numero(equipo->dameReal("renRef")));
    }
  }
};

using Lineas = std::vector<std::string>;

// The object defaults supply what no project system gives; the second
// conditioned space without systems takes the names with the kinds'
// counters.  The flow is the space's, in the general form of the user's
// separator; an efficiency of a service not given keeps the kind's.
TEST_F(SistemasCalculoTest, DefectosDelObjetoPorCondicionYMarcas) {
  for (char separador : {'.', ','}) {
    SCOPED_TRACE(separador);
    plataforma::ponSeparadorDecimal(separador);
    NombresPorDefecto::reiniciar();
    marcar();
    hvac::crearSistemasDefectoObjeto();
    const Lineas v = pares(bdLibreria::kUsuario);
    EXPECT_EQ(v, (Lineas{
                     "UnizonaC_Acondicionado|A|0|RenCteC_Acondicionado|True|True|0.75|1.70000005",
                     "UnizonaC_Acondicionado1|B|30.5|RenCteC_Acondicionado1|False|True|0.899999976|1.70000005",
                     "UnizonaC_Acondicionado2|C|12.3456697|RenCteC_Acondicionado2|True|False|0.75|2.5",
                     "UnizonaC_Acondicionado3|E|0|RenCteC_Acondicionado3|True|True|0.75|1.70000005",
                     "UnizonaC_NoAcondicionado|N1|0|RenCteC_NoAcondicionado|True|True|0.75|1.70000005",
                     "UnizonaC|N2|7|RenCteC|True|False|0.75|2.5",
                     "UnizonaC_NoAcondicionado4|N3|0|RenCteC_NoAcondicionado4|False|True|0.899999976|1.70000005",
                 }));
    hvac::limpiarSistemasEspacios();
  }
}

// The reference defaults follow the services the project gives the
// conditioned spaces, flows to three decimals; a second call replaces the
// first one's.
TEST_F(SistemasCalculoTest, DefectosDeReferenciaPorMarcasYTresDecimales) {
  marcar();
  for (int vez = 0; vez < 2; ++vez) {
    hvac::crearSistemasDefectoReferencia();
    EXPECT_EQ(pares(bdLibreria::kReferencia),
              (Lineas{"UnizonaC_REF|B|30.5|RenCteC_REF|True|False|0.75|2.5",
                      "UnizonaC_REF1|C|12.3459997|RenCteC_REF1|False|True|0.899999976|1.70000005",
                      "Unizona_C_REF|D|0|RenCte_C_REF|True|True|0.75|1.70000005"}));
    NombresPorDefecto::reiniciar();
  }
  // The three decimals in the user's separator read back alike.
  plataforma::ponSeparadorDecimal(',');
  hvac::crearSistemasDefectoReferencia();
  EXPECT_EQ(pares(bdLibreria::kReferencia)[1], "UnizonaC_REF1|C|12.3459997|RenCteC_REF1|False|True|0.899999976|1.70000005");
  EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kUsuario), nullptr);
}

// The clean-up clears every space, whatever its condition, so that a
// served unconditioned space does not add its flow again at the next
// calculation; the user lists go, the reference lists stay.
TEST_F(SistemasCalculoTest, LimpiezaDeTodosLosEspaciosYDeLasListasDeUsuario) {
  auto* s = dynamic_cast<SIS_EDUnizona*>(bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->dameItem(
      bdSistemaBase::dameInstancia(bdLibreria::kPrograma)->crearHijoNombre("S", SIS_EDUnizona::TIPO, false)));
  ASSERT_NE(s, nullptr);
  s->ponAtributoTexto("Zona", "N3");
  s->ponAtributoTexto("vVentilacion", "20");
  for (int vez = 0; vez < 2; ++vez) {
    hvac::aplicarSistemasAEspacios();
    EXPECT_EQ(espacio("N3")->dameCaudalVentilacion(), 20.0f);
    hvac::crearSistemasDefectoObjeto();
    hvac::crearSistemasDefectoReferencia();
    hvac::limpiarSistemasEspacios();
  }
  EXPECT_TRUE(avisos.vistos().empty()) << avisos.ultimo().texto;
  marcar();
  hvac::limpiarSistemasEspacios();
  for (const EspacioPrueba& k : kEspacios) {
    SCOPED_TRACE(k.nombre);
    EXPECT_FALSE(espacio(k.nombre)->tieneCalefaccion());
    EXPECT_FALSE(espacio(k.nombre)->tieneRefrigeracion());
    EXPECT_EQ(espacio(k.nombre)->dameCaudalVentilacion(), 0.0f);
  }
  EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kUsuario), nullptr);
  EXPECT_EQ(bdEquipos::existente(bdLibreria::kUsuario), nullptr);
  EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kReferencia)->dameNumeroHijos(), 0);
}

// The project's and the user's lists go; the standard and the reference
// lists and the energy types stay.
TEST_F(SistemasCalculoTest, LiberarListasDelProyecto) {
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kUsuario, bdLibreria::kPrograma, bdLibreria::kReferencia}) {
    bdSistemaBase::dameInstancia(t);
    bdEquipos::dameInstancia(t);
    bdTablas::dameInstancia(t);
  }
  bdUnidadesTerminales::dameInstancia(bdLibreria::kPrograma);
  bddemandaACS::dameInstancia(bdLibreria::kPrograma);
  bdTipoEnergia::dameInstancia(bdLibreria::kEstandar);
  hvac::liberarListas();
  EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(bdEquipos::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(bdTablas::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(bdUnidadesTerminales::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(bddemandaACS::existente(bdLibreria::kPrograma), nullptr);
  EXPECT_EQ(bdSistemaBase::existente(bdLibreria::kUsuario), nullptr);
  EXPECT_EQ(bdEquipos::existente(bdLibreria::kUsuario), nullptr);
  for (std::uint8_t t : {bdLibreria::kEstandar, bdLibreria::kReferencia}) {
    EXPECT_NE(bdSistemaBase::existente(t), nullptr);
    EXPECT_NE(bdEquipos::existente(t), nullptr);
    EXPECT_NE(bdTablas::existente(t), nullptr);
  }
  EXPECT_NE(bdTablas::existente(bdLibreria::kUsuario), nullptr);
  EXPECT_NE(bdTipoEnergia::existente(bdLibreria::kEstandar), nullptr);
}

// The two checks by building use and the kinds of the project's systems.
TEST_F(SistemasCalculoTest, ComprobacionesDeACSYAmbito) {
  const std::string acs = "El edificio debe contener al menos un sistema ACS o Mixto";
  const std::string ambito =
      "Existen sistemas definidos para edificios no residenciales. \nDebe eliminarlos para continuar";
  struct Caso {
    const char* tipoEdificio;
    std::vector<std::uint8_t> sistemas;
    bool terciario, hayACS, ambitoCorrecto;
  };
  const Caso casos[] = {
      {"Unifamiliar", {}, false, false, true},
      {"Bloque", {86}, false, true, true},
      {"", {79, 80, 81, 82}, false, false, true},
      {"terciario", {85, 84, 84}, false, true, false},
      {"Unifamiliar", {83}, false, false, false},
      {"Terciario", {83, 84}, true, false, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(::testing::PrintToString(k.tipoEdificio) + " " + ::testing::PrintToString(k.sistemas));
    Edificio::dameInstancia()->ponAtributoTexto("Tipo edificio", k.tipoEdificio);
    bdSistemaBase* l = bdSistemaBase::dameInstancia(bdLibreria::kPrograma);
    for (std::uint8_t t : k.sistemas)
      FabricaObjetos::creaCrearHijoNombre(t) ? l->crearHijoNombre("S", t, false) : l->crearHijo("S", t);
    ASSERT_EQ(l->dameNumeroHijos(), static_cast<int>(k.sistemas.size()));
    avisos.olvidar();
    EXPECT_EQ(hvac::esTerciario(), k.terciario);
    EXPECT_EQ(hvac::comprobarSistemaACS(), k.hayACS);
    EXPECT_EQ(hvac::comprobarAmbitoSistemas(), k.ambitoCorrecto);
    Lineas esperados;
    if (!k.hayACS) esperados.push_back(acs);
    if (!k.ambitoCorrecto) esperados.push_back(ambito);
    Lineas vistos;
    for (const auto& v : avisos.vistos()) vistos.push_back(v.texto);
    EXPECT_EQ(vistos, esperados);
    l->destruirInstancia();
  }
}

}  // namespace
