// The method of morlo on zones and weather made to order: what each system
// is asked, what it delivers and what it burns.
#include "tests/tools/morlo/PruebasMorlo.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/systems/SIS_EDUnizona.h"
#include "hvac/systems/SistemasMultizona.h"
#include "hvac/terminals/UnidadesTerminales.h"

namespace {

using pruebas::zonaResumen;
constexpr std::uint8_t kPrograma = bdLibreria::kPrograma;
constexpr std::uint8_t kUsuario = bdLibreria::kUsuario;

class MetodoTest : public pruebas::InstalacionMorlo {
 protected:
  // A single-zone system with constant-efficiency equipment in a list.
  void unizona(std::uint8_t lista, const std::string& nombre, const std::string& zona,
               std::vector<std::pair<const char*, std::string>> equipo, const std::string& ventilacion = "0") {
    nuevo<EQ_RendimientoCte, bdEquipos>(lista, "Eq_" + nombre, std::move(equipo));
    nuevo<SIS_EDUnizona, bdSistemaBase>(lista, nombre,
                                        {{"Zona", zona}, {"equipo", "Eq_" + nombre}, {"vVentilacion", ventilacion}});
  }
};

// The residential default of a conditioned space: constant efficiencies
// 0.75 (diesel) and 1.7 (electricity) divide the zone's needs exactly, and
// the final energy becomes primary energy and CO2 by the factors that the
// input carries, the equipment database's for the building's territory
// (diesel 1.179 and 0.311 in both; electricity 2.603 and 0.649 on the
// mainland, 3.347 and 0.981 elsewhere).  Needs count only while the system
// is available; the latent load only while the zone is being cooled.
TEST_F(MetodoTest, LosRendimientosDividenLasNecesidades) {
  unizona(kUsuario, "UnizonaC_Acondicionado", "P01_E01",
          {{"daCal", "True"}, {"daRef", "True"}, {"renCal", "0.75"}, {"renRef", "1.7"}});
  auto z = zonaResumen("P01_E01");
  for (int t = 0; t < 100; ++t) z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -2000;
  for (int t = 100; t < 110; ++t) z->cargaSensible[t] = -5000;  // heating not available
  for (int t = 4000; t < 4050; ++t)
    z->refrigeracionDisponible[t] = 1, z->cargaSensible[t] = 1500, z->cargaLatenteInterna[t] = 300;
  for (int t = 4050; t < 4060; ++t) z->refrigeracionDisponible[t] = 1, z->cargaLatenteInterna[t] = 300;
  ponerResumen({z.get()});
  ponerMeteo([](int) { return std::pair(10.0, 0.005); });
  const double calor = 200.0 / 0.75, frio = 90.0 / 1.7;  // kWh
  struct Caso {
    bool peninsular;
    double primaria, co2;
  };
  for (const Caso& k : {Caso{true, 2.603, 0.649}, Caso{false, 3.347, 0.981}}) {
    SCOPED_TRACE(k.peninsular ? "peninsular" : "extrapeninsular");
    datos.peninsular = k.peninsular;
    ASSERT_EQ(correr(), 0) << log();
    EXPECT_NEAR(informe("Global Demanda Cubierta", "CAL"), 200.0, 1e-3);
    EXPECT_NEAR(informe("Global Demanda Cubierta", "REF"), 90.0, 1e-3);
    EXPECT_NEAR(informe("Global Energía Final", "CAL"), calor, 1e-3);
    EXPECT_NEAR(informe("Global Energía Final", "REF"), frio, 1e-3);
    EXPECT_NEAR(informe("Global Energía Final", "TOT"), calor + frio, 1e-3);
    EXPECT_NEAR(informe("Global Energía Primaria", "CAL"), calor * 1.179, 1e-3);
    EXPECT_NEAR(informe("Global Energía Primaria", "REF"), frio * k.primaria, 1e-3);
    EXPECT_NEAR(informe("Global Emisiones CO2", "CAL"), calor * 0.311, 1e-3);
    EXPECT_NEAR(informe("Global Emisiones CO2", "TOT"), calor * 0.311 + frio * k.co2, 1e-3);
    EXPECT_NEAR(informe("Energía Final Gasoleo", "CAL"), calor, 1e-3);
    EXPECT_NEAR(informe("Energía Final Electricidad", "REF"), frio, 1e-3);
    EXPECT_EQ(informe("Global Horas No Cubiertas", "CAL"), 0.0);
  }
}

// An electric heater of 1 kW against 2 kW for ten hours: it delivers what
// it can, the rest is counted as not covered and burns nothing.
TEST_F(MetodoTest, UnEquipoPequenoDejaHorasSinCubrir) {
  nuevo<EQ_CalefaccionElectrica, bdEquipos>(kPrograma, "Radiador", {{"capNom", "1"}, {"conNom", "1"}});
  nuevo<SIS_EDUnizona, bdSistemaBase>(kPrograma, "Calefaccion", {{"Zona", "P01_E01"}, {"equipo", "Radiador"}});
  auto z = zonaResumen("P01_E01");
  for (int t = 0; t < 10; ++t) z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -2000;
  for (int t = 10; t < 20; ++t) z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -800;
  ponerResumen({z.get()});
  ponerMeteo([](int) { return std::pair(5.0, 0.004); });
  ASSERT_EQ(correr(), 0) << log();
  EXPECT_NEAR(informe("Global Demanda Cubierta", "CAL"), 18.0, 1e-3);
  EXPECT_NEAR(informe("Global Demanda No Cubierta", "CAL"), 10.0, 1e-3);
  EXPECT_EQ(informe("Global Horas No Cubiertas", "CAL"), 10.0);
  EXPECT_EQ(informe("Sistema S_Calefaccion", "HORAS-NO-CUBIERTAS-CAL"), 10.0);
  EXPECT_NEAR(informe("Energía Final Electricidad", "CAL"), 18.0, 1e-3);
}

// The systems' outdoor air brought to the set point, by the moist air of
// the ASHRAE Handbook of Fundamentals (2017, ch. 1): at 0 C and W = 0.003,
// the specific volume is 287.042 × 273.15 × (1 + 1.607858 × 0.003) /
// 101325 = 0.777535 m3/kg and cp = 1006 + 1860 × 0.003 = 1011.58 J/(kg K),
// so 100 m3/h to 20 C need 100 / 3600 / 0.777535 × 1011.58 × 20 =
// 722.78 W; a recovery of 0.6 leaves 289.11 W.  Free cooling by
// temperature at 15 C takes the whole supply of 300 m3/h from outside:
// 300 / 3600 / 0.820233 × 1011.58 × 10 = 1027.74 W off a zone that needs
// 2000 W at 25 C.  A zone heated by one system and cooled by the default
// that repeats its outdoor air counts that air once.
TEST_F(MetodoTest, AireExteriorRecuperacionYEnfriamientoGratuito) {
  unizona(kPrograma, "Ventilada", "A", {{"renCal", "1"}, {"renRef", "1"}}, "100");
  unizona(kPrograma, "Calefaccion", "C", {{"daRef", "False"}, {"renCal", "1"}}, "100");
  unizona(kUsuario, "UnizonaC_Acondicionado", "C", {{"daCal", "False"}, {"renRef", "1"}}, "100");
  nuevo<EQ_RendimientoCte, bdEquipos>(kPrograma, "Central", {{"renCal", "1"}, {"renRef", "1"}});
  nuevo<UT_ImpulsionAire, bdUnidadesTerminales>(kPrograma, "Difusor", {{"Zona", "B"}, {"vImpulsionNom", "300"}});
  auto* cd = nuevo<SIS_Multizona_CD2, bdSistemaBase>(
      kPrograma, "Conductos",
      {{"Equipo", "Central"}, {"vRetorno", "200"}, {"recuperacionCalor", "Rotativo"},
       {"eficienciaRecuperador", "0.6"}, {"enfriamientoGratuito", "Control por temperatura"}});
  cd->anadirUnidadTerminal("Difusor");
  auto a = zonaResumen("A"), b = zonaResumen("B"), c = zonaResumen("C");
  for (auto* z : {a.get(), b.get(), c.get()})
    for (int t = 0; t < 100; ++t) z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -1000;
  for (int t = 5000; t < 5100; ++t) b->refrigeracionDisponible[t] = 1, b->cargaSensible[t] = 2000;
  ponerResumen({a.get(), b.get(), c.get()});
  ponerMeteo([](int t) { return std::pair(t < 100 ? 0.0 : 15.0, 0.003); });
  ASSERT_EQ(correr(), 0) << log();
  // A hundred hours of each, kWh.
  EXPECT_NEAR(informe("Sistema S_Ventilada", "CAL"), 100 * (1000 + 722.783) / 1000, 1e-3);
  EXPECT_NEAR(informe("Sistema Conductos", "CAL"), 100 * (1000 + 289.113) / 1000, 1e-3);
  EXPECT_NEAR(informe("Sistema Conductos", "REF"), 100 * (2000 - 1027.736) / 1000, 1e-3);
  EXPECT_NEAR(informe("Sistema S_Calefaccion", "CAL"), 100 * (1000 + 722.783) / 1000, 1e-3);
}

// A system's outdoor air is the space's ventilation brought in through the
// system: it takes the place of as much of the outdoor air the load
// carries (the summary's mass flow, at the zone's air temperature) and
// adds only what it brings beyond it.  100 m3/h at 0 C and W = 0.003 are
// 100 / 3600 / 0.777535 = 0.0357251 kg/s (ASHRAE Handbook of Fundamentals
// 2017, ch. 1, eq. 28), 722.783 W to 20 C (the test above).  A zone at
// 20 C whose load took twice that mass needs the load's 1000 W and no
// more; with a recovery of 0.6 the system's air costs 0.4 of what the
// load's did, 1000 - 0.6 x 722.783 W; a load that took half the system's
// mass needs 1000 + 722.783 / 2 W.  Cooled at 25 C with 35 C outdoors, a
// load that took twice the system's mass already held its air's sensible
// heat: the sensible need is the load's 2000 W.
TEST_F(MetodoTest, ElAireDelSistemaOcupaElLugarDelQueLaCargaYaLleva) {
  const double masa = 100.0 / 3600.0 / 0.777535;
  struct Caso {
    const char* zona;
    double masaCarga;
    const char* recuperador;
    double calor;  // W
  };
  const Caso casos[] = {{"A", 2 * masa, "No tiene", 1000.0},
                        {"B", 2 * masa, "Rotativo", 1000.0 - 0.6 * 722.783},
                        {"C", 0.5 * masa, "No tiene", 1000.0 + 722.783 / 2}};
  nuevo<EQ_RendimientoCte, bdEquipos>(kPrograma, "Central", {{"renCal", "1"}, {"renRef", "1"}});
  std::vector<std::unique_ptr<motor::ResumenZona>> zonas;
  for (const Caso& c : casos) {
    const std::string difusor = std::string("Difusor") + c.zona;
    nuevo<UT_ImpulsionAire, bdUnidadesTerminales>(kPrograma, difusor, {{"Zona", c.zona}, {"vImpulsionNom", "300"}});
    auto* cd = nuevo<SIS_Multizona_CD2, bdSistemaBase>(
        kPrograma, std::string("Conductos") + c.zona,
        {{"Equipo", "Central"}, {"vRetorno", "200"}, {"recuperacionCalor", c.recuperador},
         {"eficienciaRecuperador", "0.6"}, {"enfriamientoGratuito", "No tiene"}});
    cd->anadirUnidadTerminal(difusor);
    auto z = zonaResumen(c.zona);
    for (int t = 0; t < 100; ++t) {
      z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -1000;
      z->temperaturaAire[t] = 20, z->caudalMasicoExterior[t] = static_cast<float>(c.masaCarga);
    }
    for (int t = 5000; t < 5100; ++t) {
      z->refrigeracionDisponible[t] = 1, z->cargaSensible[t] = 2000;
      z->temperaturaAire[t] = 25, z->caudalMasicoExterior[t] = static_cast<float>(2 * masa);
    }
    zonas.push_back(std::move(z));
  }
  ponerResumen({zonas[0].get(), zonas[1].get(), zonas[2].get()});
  ponerMeteo([](int t) { return std::pair(t < 100 ? 0.0 : 35.0, 0.003); });
  ASSERT_EQ(correr(), 0) << log();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.zona);
    EXPECT_NEAR(informe(std::string("Sistema Conductos") + c.zona, "CAL"), 100 * c.calor / 1000, 2e-3);
  }
  EXPECT_NEAR(informe("Sistema ConductosA", "REF"), 100 * 2000.0 / 1000, 2e-3);
}

// One zone instance against one unit, the energy times the zone's
// multiplier from the summary; a unit whose multiplier differs, and a unit
// whose zone the summary lacks, are logged by position, never by name.
TEST_F(MetodoTest, MultiplicadoresYZonasQueFaltan) {
  unizona(kPrograma, "Triple", "P01_E01", {{"renCal", "0.5"}});
  unizona(kPrograma, "Perdido", "Zona fantasma", {{"renCal", "0.5"}});
  auto z = zonaResumen("P01_E01", 3);
  for (int t = 0; t < 10; ++t) z->calefaccionDisponible[t] = 1, z->cargaSensible[t] = -1000;
  ponerResumen({z.get()});
  ponerMeteo([](int) { return std::pair(5.0, 0.004); });
  ASSERT_EQ(correr(), 0) << log();
  EXPECT_NEAR(informe("Global Demanda Cubierta", "CAL"), 30.0, 1e-3);
  EXPECT_NEAR(informe("Global Energía Final", "CAL"), 60.0, 1e-3);
  const std::string l = log();
  EXPECT_NE(l.find("Sistema 1, unidad 1: su multiplicador no es el de su zona; se usa el de la zona"), std::string::npos) << l;
  EXPECT_NE(l.find("Sistema 2, unidad 1: su zona no está en el resumen de zonas; no tiene carga"), std::string::npos) << l;
  for (const char* nombre : {"Triple", "Perdido", "fantasma", "P01_E01"}) EXPECT_EQ(l.find(nombre), std::string::npos);
}

}  // namespace
