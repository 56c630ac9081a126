#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/equipment/TiposEquipo.h"
#include "hvac/library/Curva.h"
#include "hvac/systems/SistemaBase.h"

#include <map>

namespace {

using pruebas::InstalacionHVAC;
using Op = plataforma::InformeGrabado::Tipo;

// A program system naming its equipment and its tank.
class SistemaPrueba : public SistemaBase {
 public:
  SistemaPrueba(const std::string& n, std::vector<std::string> eq, std::string acumulador = {})
      : SistemaBase(n) {
    for (auto& e : eq) anadirEquipo(e);
    equipoAcumulador = std::move(acumulador);
  }
};

struct Clase {
  std::uint8_t tipo;
  const char* etiqueta;
  bool primero;
  // (key, text) of a new object under a point.
  std::vector<std::pair<const char*, const char*>> textos;
  // The children's texts of a new object's element (the project form adds
  // "multiplicador" = 1).
  std::vector<const char*> elemento;
  int filasTabla, filasPropiedad, reglas;
};

const char* const SD = "\"Sin Definir\"";

const Clase kClases[] = {
    {71, "EQ_Caldera", true,
     {{"capNom", "11.0"}, {"renNom", "0.92"}, {"tipoEnergia", "Electricidad"}, {"cap_T", "Sin Definir"}},
     {"11", "0.920000016689301", SD, SD, SD, SD, "\"Electricidad\""}, 5, 10, 5},
    {72, "EQ_ED_AireAire_BDC", false,
     {{"capTotRefNom", "4.00"}, {"capSenRefNom", "2.60"}, {"conRefNom", "1.60"}, {"capCalNom", "4.00"},
      {"conCalNom", "1.43"}, {"vImpulsionNom", "1200.00"}, {"dtTermostato", "1.00"}},
     {"4", "2.59999990463257", "1.60000002384186", "4", "1.42857146263123", "1200", "1", SD, SD, SD,
      SD, SD, SD, SD, SD},
     4, 23, 15},
    {73, "EQ_ED_AireAgua_BDC", false,
     {{"capNom", "11.0"}, {"conNom", "3.9"}, {"con_FCP", "Sin Definir"}},
     {"11", "3.92857146263123", SD, SD, SD}, 6, 5, 4},
    {74, "EQ_ED_AireAire_SF", false,
     {{"capTotRefNom", "4.0"}, {"capSenRefNom", "2.60"}, {"conRefNom", "1.6"}, {"vImpulsionNom", "1200.0"},
      {"dtTermostato", "1.0"}},
     {"4", "2.59999990463257", "1.60000002384186", "1200", "1", SD, SD, SD, SD, SD}, 4, 23, 11},
    {75, "EQ_RendimientoCte", true,
     {{"daCal", "True"}, {"renCal", "0.9"}, {"renRef", "2.5"}, {"tipoEnergiaCal", "Gasoleo"},
      {"demandaMinLimRef", "0.0"}},
     {"True", "True", "0.899999976158142", "2.5", "0", "0", "\"Electricidad\"", "\"Gasoleo\""}, 8, 0, 0},
    {76, "EQ_CalefaccionElectrica", true,
     {{"capNom", "4.0"}, {"conNom", "4.0"}, {"dtTermostato", "1.0"}},
     {"4", "4", SD, "1"}, 7, 0, 0},
    {77, "EQ_Acumulador_AC", false,
     {{"volumen", "100"}, {"UA", "1.0"}, {"tConsignaBaja", "60.00"}, {"tConsignaAlta", "80.0"}},
     {"100", "1", "60", "80", "15", "25"}, 3, 10, 6},
    {78, "EQ_ED_UnidadExterior", false,
     {{"capTotRefNom", "4.0"}, {"capSenRefNom", "2.60"}, {"conRefNom", "1.60"}, {"capCalNom", "4.00"},
      {"conCalNom", "1.43"}},
     {"4", "2.59999990463257", "1.60000002384186", "4", "1.42857146263123", SD, SD, SD, SD, SD, SD, SD,
      SD},
     3, 40, 14},
};

class EquiposTest : public InstalacionHVAC, public ::testing::WithParamInterface<Clase> {
 protected:
  EquipoDescrito* nuevoEquipo(std::uint8_t lista, const std::string& nombre, std::uint8_t tipo) {
    bdEquipos& l = *bdEquipos::dameInstancia(lista);
    return dynamic_cast<EquipoDescrito*>(l.dameItem(l.crearHijoNombre(nombre, tipo, false)));
  }
  static std::string texto(ObjetoBase& o, const std::string& clave) {
    std::string t = "sin tocar";
    o.dameAtributoTexto(clave, t);
    return t;
  }
  // Every field given a value of its own: numbers within their ranges,
  // names, texts; and the multiplier.
  static void rellenar(EquipoDescrito& e) {
    int i = 0;
    for (const CampoHVAC& c : e.dameDescripcion().campos) {
      ++i;
      switch (c.tipo) {
        case CampoHVAC::Tipo::Real: {
          // A field bounded by another (a sensible capacity) takes a part of it.
          const double v =
              c.maximoDe >= 0
                  ? 0.61803 *
                        e.dameReal(e.dameDescripcion().campos[static_cast<std::size_t>(c.maximoDe)].clave)
                  : c.minimo + 0.1234567 * i;
          e.ponAtributoTexto(c.clave, plataforma::formatoC("%.9g", v));
          break;
        }
        case CampoHVAC::Tipo::Factor: e.ponAtributoTexto(c.clave, "F" + std::to_string(i)); break;
        case CampoHVAC::Tipo::Texto: e.ponAtributoTexto(c.clave, "T" + std::to_string(i)); break;
        case CampoHVAC::Tipo::Logico: e.ponAtributoTexto(c.clave, "True"); break;
      }
    }
    e.ponAtributoTexto("multiplicador", "5");
  }
  static void igual(EquipoDescrito& a, EquipoDescrito& b) {
    for (const CampoHVAC& c : a.dameDescripcion().campos) {
      SCOPED_TRACE(c.clave);
      EXPECT_EQ(texto(a, c.clave), texto(b, c.clave));
      EXPECT_EQ(a.dameReal(c.clave), b.dameReal(c.clave));
    }
    EXPECT_EQ(a.dameMultiplicador(), b.dameMultiplicador());
  }
};

TEST_P(EquiposTest, UnEquipoNuevo) {
  const Clase& k = GetParam();
  EquipoDescrito* e = nuevoEquipo(3, "A", k.tipo);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dameTipo(), k.tipo);
  EXPECT_EQ(e->dameNombreAnterior(), "A");
  EXPECT_EQ(texto(*e, "multiplicador"), "1");
  EXPECT_EQ(texto(*e, "Nombre"), "sin tocar");
  for (char sep : {'.', ','}) {
    plataforma::ponSeparadorDecimal(sep);
    for (auto [clave, t] : k.textos) {
      std::string esperado = t;
      if (sep == ',' && std::string(clave).find("tipo") != 0)
        for (char& c : esperado)
          if (c == '.') c = ',';
      EXPECT_EQ(texto(*e, clave), esperado) << clave << " '" << sep << "'";
    }
  }
  for (bool motor : {false, true}) {
    plataforma::ponSeparadorDecimal(motor ? ',' : '.');
    pugi::xml_node p = doc.append_child("P");
    p.append_child("Otro");
    e->escribirXMLPropiedades(documento, p, motor);
    pugi::xml_node el = k.primero ? p.first_child() : p.last_child();
    EXPECT_STREQ(el.name(), k.etiqueta);
    EXPECT_EQ(std::string(el.attribute("nombre").value()), motor ? "EQ_A" : "A");
    std::vector<std::string> hijos, esperados(k.elemento.begin(), k.elemento.end());
    for (pugi::xml_node h : el.children()) hijos.push_back(h.text().get());
    if (!motor) esperados.push_back("1");
    EXPECT_EQ(hijos, esperados);
    if (!motor) {
      EXPECT_STREQ(el.last_child().name(), "multiplicador");
    }
  }
}

TEST_P(EquiposTest, IdaYVueltaCampoACampoYCopias) {
  const Clase& k = GetParam();
  for (char sep : {'.', ','}) {
    plataforma::ponSeparadorDecimal(sep);
    EquipoDescrito* e = nuevoEquipo(0, std::string("E") + sep, k.tipo);
    rellenar(*e);
    EXPECT_TRUE(avisos.vistos().empty());
    pugi::xml_node p = doc.append_child("P");
    e->escribirXML(documento, p);
    EquipoDescrito* leido = nuevoEquipo(3, "tmp", k.tipo);
    leido->leerXML("L", p.first_child());
    EXPECT_EQ(leido->dameNombre(), "L");
    EXPECT_EQ(leido->dameNombreAnterior(), "L");
    igual(*e, *leido);

    // The copy keeps every digit (the getters' texts round them).
    const std::string n = e->copiarAPrograma(e, false);
    EXPECT_EQ(n, e->dameNombre());
    igual(*e, *dynamic_cast<EquipoDescrito*>(bdEquipos::dameInstancia(3)->dameItem(n)));
    const std::string otra = e->copiarAPrograma(e, false);
    EXPECT_NE(otra, n);
  }
}

TEST_P(EquiposTest, FilasDelInforme) {
  const Clase& k = GetParam();
  EquipoDescrito* e = nuevoEquipo(3, "A", k.tipo);
  e->rellenarRejilla(informe);
  const auto ops = informe.operaciones();
  EXPECT_EQ(informe.deTipo(Op::FilaTabla).size(), static_cast<std::size_t>(k.filasTabla));
  EXPECT_EQ(informe.deTipo(Op::FilaPropiedad).size(), static_cast<std::size_t>(k.filasPropiedad));
  EXPECT_EQ(informe.deTipo(Op::LineaSeparacion).size(), static_cast<std::size_t>(k.reglas));
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops[0].textos, (std::vector<std::string>{"Nombre", "A"}));
  EXPECT_EQ(ops[1].textos, (std::vector<std::string>{"Tipo", e->dameGrupo()}));
  EXPECT_EQ(ops.back().tipo, Op::Bajar);
  for (const auto& o : informe.deTipo(Op::FilaPropiedad)) {
    const float altura = o.valor;
    if (o.textos.size() == 2) {
      EXPECT_EQ(altura, 1.0f);
    } else {
      EXPECT_TRUE(altura == 0.75f || altura == 0.7f);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Clases, EquiposTest, ::testing::ValuesIn(kClases),
                         [](const auto& info) { return std::string(info.param.etiqueta); });

class EquiposCasosTest : public InstalacionHVAC {};

TEST_F(EquiposCasosTest, RangosYValoresPorDefecto) {
  struct Caso {
    std::uint8_t tipo;
    std::vector<std::pair<const char*, const char*>> antes;
    const char* clave;
    const char* texto;
    float valor;
    bool mensaje;
  };
  const Caso casos[] = {
      {74, {{"capTotRefNom", "10"}}, "capSenRefNom", "", 6.5f, false},
      {74, {{"capTotRefNom", "10"}}, "conRefNom", "x", 4.0f, false},
      {74, {{"capTotRefNom", "10"}}, "vImpulsionNom", "-1", 3000.0f, true},
      {74, {}, "dtTermostato", "0.05", 1.0f, true},
      {74, {}, "dtTermostato", "10", 10.0f, false},
      {72, {{"capCalNom", "7"}}, "conCalNom", "x", static_cast<float>(7 * 0.357142857142857), false},
      {72, {}, "conRefNom", "1e15", 1.6f, true},
      {72, {}, "capTotRefNom", "1e15", 1e15f, false},
      {78, {}, "capCalNom", "", 4.4f, false},
      {78, {{"capCalNom", "7"}}, "conCalNom", "", 2.5f, false},
      {73, {{"capNom", "14"}}, "conNom", "x", 5.0f, false},
      {76, {{"capNom", "6"}}, "conNom", "x", 6.0f, false},
      {71, {}, "renNom", "1.5", 0.92f, true},
      {71, {}, "capNom", "", 11.0f, false},
      {75, {}, "renCal", "10.5", 0.9f, true},
      {75, {}, "renCal", "0,75", 0.75f, false},
      {75, {}, "demandaMinLimCal", "5", 5.0f, false},
      {77, {}, "volumen", "x", 100.0f, false},
      {77, {}, "UA", "x", 1.0f, false},
      {77, {}, "tConsignaBaja", "120", 60.0f, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.clave) + " = '" + k.texto + "'");
    bdEquipos& l = *bdEquipos::dameInstancia(3);
    auto* e = dynamic_cast<EquipoDescrito*>(l.dameItem(l.crearHijo("E", k.tipo)));
    for (auto [c, t] : k.antes) e->ponAtributoTexto(c, t);
    avisos.olvidar();
    e->ponAtributoTexto(k.clave, k.texto);
    EXPECT_EQ(e->dameReal(k.clave), k.valor);
    EXPECT_EQ(avisos.cuantos(), k.mensaje ? 1u : 0u);
  }
  // The multiplier, in every kind.
  auto* e = dynamic_cast<EquipoDescrito*>(
      bdEquipos::dameInstancia(3)->dameItem(bdEquipos::dameInstancia(3)->crearHijo("M", 72)));
  e->ponAtributoTexto("multiplicador", "101");
  std::string t;
  e->dameAtributoTexto("multiplicador", t);
  EXPECT_EQ(t, "1");
  // Quotes: the heat pump's setter removes them, the outdoor unit's keeps
  // them; both readers remove them.
  e->ponAtributoTexto("capTotRef_T", "\"C\"");
  EXPECT_EQ(e->dameFactor(0), "C");
  auto* u = dynamic_cast<EquipoDescrito*>(
      bdEquipos::dameInstancia(3)->dameItem(bdEquipos::dameInstancia(3)->crearHijo("U", 78)));
  u->ponAtributoTexto("conRef_T", "\"C\"");
  EXPECT_EQ(u->dameFactor(0), "\"C\"");
}

TEST_F(EquiposCasosTest, OrdenDeLosElementosYRendimientoConstante) {
  bdEquipos& l = *bdEquipos::dameInstancia(3);
  for (auto [n, t] : {std::pair{"A", 71}, {"X", 72}, {"B", 71}})
    l.crearHijoNombre(n, static_cast<std::uint8_t>(t), false);
  pugi::xml_node p = doc.append_child("Equipos");
  l.escribirXML(documento, p);
  std::vector<std::string> orden;
  for (pugi::xml_node h : p.children()) orden.push_back(h.attribute("nombre").value());
  EXPECT_EQ(orden, (std::vector<std::string>{"B", "A", "X"}));

  // A service it does not give leaves its efficiency out; read into a new
  // object that efficiency is the constructor's.
  auto* r = dynamic_cast<EQ_RendimientoCte*>(l.dameItem(l.crearHijoNombre("R", 75, false)));
  r->ponAtributoTexto("daCal", "true");  // only "True" is true
  r->ponAtributoTexto("renCal", "0.75");
  pugi::xml_node q = doc.append_child("Q");
  r->escribirXML(documento, q);
  EXPECT_FALSE(q.first_child().child("renCal"));
  EXPECT_TRUE(q.first_child().child("renRef"));
  auto* leido = dynamic_cast<EQ_RendimientoCte*>(l.dameItem(l.crearHijo("L", 75)));
  leido->leerXML("L", q.first_child());
  EXPECT_FALSE(leido->daCalefaccion());
  EXPECT_EQ(leido->dameReal("renCal"), 0.9f);

  // The constant-efficiency block lists only the equipment in use.
  l.dameInstancia(3)->rellenarRejilla2(informe);
  EXPECT_TRUE(informe.operaciones().empty());
  bdSistemaBase::dameInstancia(3)->anadirHijo(new SistemaPrueba("S", {"R"}));
  l.rellenarRejilla2(informe);
  EXPECT_EQ(informe.titulos(), (std::vector<std::string>{"Equipos rendimiento constante"}));
  EXPECT_EQ(informe.filasTabla(), (std::vector<std::vector<std::string>>{{"Nombre", "R"}}));
  EXPECT_EQ(informe.deTipo(Op::FilaTexto).size(), 2u);
}

TEST_F(EquiposCasosTest, EnUsoPorLosSistemasDelPrograma) {
  bdEquipos& l = *bdEquipos::dameInstancia(3);
  auto* c = l.dameItem(l.crearHijoNombre("C", 71, false));
  auto* t = l.dameItem(l.crearHijoNombre("T", 77, false));
  EXPECT_FALSE(c->estaEnUso());
  EXPECT_FALSE(t->estaEnUso());
  bdSistemaBase::dameInstancia(0)->anadirHijo(new SistemaPrueba("S0", {"C"}, "T"));
  EXPECT_FALSE(c->estaEnUso());
  bdSistemaBase::dameInstancia(3)->anadirHijo(new SistemaPrueba("S1", {"T", "c"}));
  EXPECT_FALSE(c->estaEnUso());
  EXPECT_FALSE(t->estaEnUso());  // a tank counts only as a tank
  bdSistemaBase::dameInstancia(3)->anadirHijo(new SistemaPrueba("S2", {"C"}, "T"));
  EXPECT_TRUE(c->estaEnUso());
  EXPECT_TRUE(t->estaEnUso());
  c->ponNombre("C2");
  EXPECT_FALSE(c->estaEnUso());
}

TEST_F(EquiposCasosTest, ImportarTablasCopiaLasQueFaltanYAvisaDeLasQueNoHay) {
  bdTablas& estandar = tablas(0);
  estandar.crearHijoNombre("C1", Curva::TIPO, false);
  estandar.crearHijoNombre("C3", Curva::TIPO, false);
  tablas(3).crearHijoNombre("C3", Curva::TIPO, false);
  bdEquipos& l = *bdEquipos::dameInstancia(0);
  auto* sin = dynamic_cast<Equipos*>(l.dameItem(l.crearHijoNombre("Vacia", 71, false)));
  sin->importarTablas("Vacia");
  EXPECT_EQ(avisos.cuantos(), 0u);  // every slot unassigned

  auto* b = dynamic_cast<Equipos*>(l.dameItem(l.crearHijoNombre("B", 71, false)));
  b->ponFactor(0, "C1");
  b->ponFactor(1, "C2");
  b->ponFactor(3, "C3");
  b->importarTablas("B");
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "El equipo: B tiene tablas asociadas se importaran estas tablas");
  EXPECT_EQ(avisos.vistos()[1].texto, "factor de corrección 'C2' no encontrado");
  EXPECT_NE(tablas(3).dameItem("C1"), nullptr);
  EXPECT_EQ(tablas(3).dameNumeroHijos(), 2);  // C3 not copied again
}

}  // namespace
