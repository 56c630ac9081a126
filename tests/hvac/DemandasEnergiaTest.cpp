#include "tests/hvac/InstalacionHVAC.h"

#include "core/Directorios.h"
#include "hvac/equipment/demandaACS.h"
#include "hvac/library/TipoEnergia.h"
#include "hvac/library/bdTipoEnergia.h"
#include "model/project/Ciudad.h"
#include "model/building/Edificio.h"
#include "tests/support/TemporalTest.h"

#include <numeric>

namespace {

using pruebas::InstalacionHVAC;

// A floor of the given area, repeated.
class PlantaPrueba : public Contenedor {
 public:
  PlantaPrueba(float area, int veces) : Contenedor("P"), area_(area), veces_(veces) {}
  float dameAreaMultiplicada() override { return area_; }
  void dameAtributoEntero(const std::string& n, int& v) override {
    if (n == "Multiplicador") v = veces_;
  }

 private:
  float area_;
  int veces_;
};

class DemandasEnergiaTest : public InstalacionHVAC {
 protected:
  void SetUp() override {
    InstalacionHVAC::SetUp();
    tmp.escribir("config.ini", "MET = met\\\r\nTMP = tmp\\\r\n");
    for (const char* c : {"met", "tmp"}) std::filesystem::create_directory(tmp.ruta() / c);
    tmp.escribir("met/Localidades",
                 "1\nMadrid, Madrid.met, 40.4, -3.7, 589, 15, 111110000111, 000001111000, 1.12, "
                 "1.05, P, D3, 4, 12.5, 60.5, 10.5, 40.5, 8.5, 7, 28\n");
    Directorios::dameInstanciaEn(tmp.ruta().string());
    Ciudad::liberar();
  }
  void TearDown() override {
    if (auto* l = bddemandaACS::existente(3)) l->destruirInstancia();
    if (auto* l = bdTipoEnergia::existente(0)) l->destruirInstancia();
    Edificio::destruirInstancia();
    Ciudad::liberar();
    Directorios::destruirInstancia();
    InstalacionHVAC::TearDown();
  }
  static void edificio(const std::string& tipo, float area, int veces) {
    Edificio* e = Edificio::dameInstancia("Edificio");
    e->ponAtributoTexto("Tipo edificio", tipo);
    e->anadirHijo(new PlantaPrueba(area, veces));
  }
  demandaACS* demanda(const std::string& n) {
    bddemandaACS& l = *bddemandaACS::dameInstancia(3);
    return dynamic_cast<demandaACS*>(l.dameItem(l.crearHijoNombre(n, demandaACS::TIPO, false)));
  }
  static float real(ObjetoBase& o, const std::string& clave) {
    float v = -1;
    o.dameAtributoReal(clave, v);
    return v;
  }
  static std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t = "sin tocar";
    o.dameAtributoTexto(clave, t);
    return t;
  }

  pruebas::CarpetaTemporal tmp;
};

TEST_F(DemandasEnergiaTest, DemandaPorDefectoDelEdificio) {
  // The 2006 code's 30 (single-family) and 22 l a person and day at three
  // persons per 100 m².
  struct Caso {
    const char* tipo;
    float area;
    int veces;
    float litros;
  };
  for (const Caso& k : {Caso{"Unifamiliar", 100, 1, 90}, Caso{"Bloque", 50, 2, 66},
                        Caso{"Terciario", 100, 1, 66}}) {
    SCOPED_TRACE(k.tipo);
    Edificio::destruirInstancia();
    edificio(k.tipo, k.area, k.veces);
    demandaACS* d = demanda(std::string("D") + k.tipo);
    EXPECT_NEAR(real(*d, "conACSDiario"), k.litros, 1e-4);
    EXPECT_EQ(real(*d, "multiplicador"), 1.0f);
    EXPECT_EQ(real(*d, "TUso"), 60.0f);
    EXPECT_EQ(texto(*d, "perfilDiario"), "Demanda_Hor");
    EXPECT_EQ(real(*d, "Tred"), 15.0f);  // no locality chosen
  }
  demandaACS* d = demanda("X");
  d->ponAtributoTexto("conACSDiario", "defecto");
  EXPECT_EQ(texto(*d, "conACSDiario"), "0.66");
}

TEST_F(DemandasEnergiaTest, TemperaturasPerfilYElementos) {
  edificio("Unifamiliar", 100, 1);
  Ciudad::dameInstancia()->ponAtributo("Ciudad", "Madrid");
  demandaACS* d = demanda("D1");
  EXPECT_EQ(real(*d, "Tred"), 12.5f);
  struct Caso {
    const char* clave;
    const char* texto;
    const char* leido;  // the key read back
    float valor;
    bool mensaje;
  };
  const Caso casos[] = {{"TredLibre", "12", "Tred", 12, false}, {"TredLibre", "35", "Tred", 12.5f, true},
                        {"Tred", "14", "Tred", 14, false},      {"TUso", "95", "TUso", 45, true},
                        {"multiplicador", "0.5", "multiplicador", 3, true}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.clave) + " " + k.texto);
    avisos.olvidar();
    d->ponAtributoTexto(k.clave, k.texto);
    EXPECT_EQ(real(*d, k.leido), k.valor);
    EXPECT_EQ(avisos.cuantos(), k.mensaje ? 1u : 0u);
  }
  d->ponAtributoTexto("perfilDiario", "Oficina");
  d->ponAtributoTexto("Tred", "15.4");
  d->ponAtributoTexto("multiplicador", "120");

  plataforma::ponSeparadorDecimal(',');
  pugi::xml_node p = doc.append_child("DemandasACS");
  d->escribirXMLPropiedades(documento, p, true);
  EXPECT_EQ(xml(p.first_child()),
            "<DemandaACS nombre=\"dem_D1\"><perfilDiario>Oficina</perfilDiario>"
            "<conACSDiario>90</conACSDiario><multiplicador>120</multiplicador><TUso>45</TUso>"
            "<TRed>15.3999996185303</TRed></DemandaACS>");
  // Read back, the typed mains temperature and the profile stay.
  demandaACS* leida = demanda("L");
  leida->leerXML(p.first_child());
  for (const char* c : {"conACSDiario", "multiplicador", "TUso", "Tred"})
    EXPECT_EQ(real(*leida, c), real(*d, c)) << c;
  EXPECT_EQ(texto(*leida, "perfilDiario"), "Oficina");

  // A, B, C written give C, B, A; the list's report is its heading alone.
  demanda("A");
  pugi::xml_node todas = doc.append_child("Todas");
  bddemandaACS::dameInstancia(3)->escribirXML(documento, todas);
  EXPECT_STREQ(todas.first_child().attribute("nombre").value(), "A");
  EXPECT_STREQ(todas.last_child().attribute("nombre").value(), "D1");
  bddemandaACS::dameInstancia(3)->rellenarRejilla(informe);
  EXPECT_EQ(informe.titulos(), (std::vector<std::string>{"Demandas"}));
  EXPECT_EQ(informe.operaciones().size(), 1u);
}

TEST_F(DemandasEnergiaTest, PerfilEstandar) {
  const auto& f = Perfil_Diario::kDemandaHor;
  EXPECT_NEAR(std::accumulate(f.begin(), f.end(), 0.0), 1.0, 1e-6);
  pugi::xml_node p = doc.append_child("PerfilesDiarios");
  Perfil_Diario::escribirXMLEstandar(p);
  pugi::xml_node e = p.first_child();
  EXPECT_STREQ(e.attribute("nombre").value(), "Demanda_Hor");
  EXPECT_STREQ(e.child("fHoraria_7").text().get(), "0.0990");
  EXPECT_EQ(std::distance(e.children().begin(), e.children().end()), 24);
}

TEST_F(DemandasEnergiaTest, TiposDeEnergia) {
  bdTipoEnergia& l = *bdTipoEnergia::dameInstancia(0);
  EXPECT_EQ(l.dameNombre(), "ListaTablEstandar");
  EXPECT_EQ(bdTipoEnergia::dameInstancia(4), nullptr);
  auto* e = dynamic_cast<TipoEnergia*>(l.dameItem(l.crearHijoNombre("Electricidad", TipoEnergia::TIPO, false)));
  e->ponAtributoTexto("precioEnergia", "0.12");
  EXPECT_EQ(texto(*e, "precioEnergiaPen"), "0.120");
  EXPECT_EQ(texto(*e, "precioEnergiaIns"), "0.120");
  e->ponAtributoTexto("precioEnergiaIns", "0.2");
  EXPECT_EQ(texto(*e, "precioEnergiaPen"), "0.120");
  EXPECT_EQ(texto(*e, "precioEnergia"), "sin tocar");
  avisos.olvidar();
  e->ponAtributoTexto("conversionEmisionesCO2", "-1");
  EXPECT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(texto(*e, "conversionEmisionesCO2Ins"), "1.000");
  e->ponAtributoTexto("conversionEnergiaPrimariaPen", "2");
  e->ponAtributoTexto("conversionEnergiaPrimariaIns", "2,5");

  plataforma::ponSeparadorDecimal(',');
  for (bool pen : {true, false}) {
    pugi::xml_node p = doc.append_child("TiposEnergia");
    l.escribirXMLPropiedades(documento, p, pen);
    EXPECT_EQ(xml(p.first_child()),
              std::string("<TipoEnergia nombre=\"Electricidad\"><precioEnergia>") +
                  (pen ? "0.120" : "0.200") + "</precioEnergia><conversionEnergiaPrimaria>" +
                  (pen ? "2.000" : "2.500") +
                  "</conversionEnergiaPrimaria><conversionEmisionesCO2>1.000</conversionEmisionesCO2>"
                  "</TipoEnergia>");
  }
  // The database's forms: a plain child wins; else "Pen" and "ExtPen".
  pugi::xml_node a = doc.append_child("TipoEnergia");
  a.append_child("precioEnergia").text().set("0.3");
  a.append_child("precioEnergiaPen").text().set("0.4");
  a.append_child("conversionEnergiaPrimariaPen").text().set("2");
  a.append_child("conversionEnergiaPrimariaExtPen").text().set("3");
  auto* g = dynamic_cast<TipoEnergia*>(l.dameItem(l.crearHijo("TipoEnergia", TipoEnergia::TIPO)));
  g->leerXML(a);
  EXPECT_EQ(texto(*g, "precioEnergiaIns"), "0,300");
  EXPECT_EQ(texto(*g, "conversionEnergiaPrimariaPen"), "2,000");
  EXPECT_EQ(texto(*g, "conversionEnergiaPrimariaIns"), "3,000");
  EXPECT_EQ(texto(*g, "conversionEmisionesCO2Pen"), "1,000");
}

}  // namespace
