#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/library/Curva.h"

namespace {

using pruebas::EquipoPrueba;
using pruebas::InstalacionHVAC;

class ListasHVACTest : public InstalacionHVAC {};

TEST_F(ListasHVACTest, UnaListaPorTipoConSuNombre) {
  struct Caso {
    std::uint8_t tipo;
    const char* equiposTablas;
    const char* sistemas;
    const char* unidades;  // null: no list
  };
  const Caso casos[] = {{0, "ListaTablEstandar", "ListaSisEstandar", "ListaTablEstandar"},
                        {2, "ListaAcrUsuario", "ListaSisUsuario", "ListaAcrUsuario"},
                        {3, "ListaPrograma", "ListaSisPrograma", "ListaPrograma"},
                        {4, "ListaReferencia", "ListaSisReferencia", nullptr}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(int(c.tipo));
    EXPECT_EQ(bdEquipos::dameInstancia(c.tipo)->dameNombre(), c.equiposTablas);
    EXPECT_EQ(bdTablas::dameInstancia(c.tipo)->dameNombre(), c.equiposTablas);
    EXPECT_EQ(bdTablas::dameInstancia(c.tipo)->dameTipoLista(), c.tipo);
    EXPECT_EQ(bdSistemaBase::dameInstancia(c.tipo)->dameNombre(), c.sistemas);
    auto* u = bdUnidadesTerminales::dameInstancia(c.tipo);
    if (c.unidades) EXPECT_EQ(u->dameNombre(), c.unidades);
    else EXPECT_EQ(u, nullptr);
  }
  for (std::uint8_t t : {1, 5, 255}) {
    EXPECT_EQ(bdEquipos::dameInstancia(t), nullptr);
    EXPECT_EQ(bdTablas::dameInstancia(t), nullptr);
    EXPECT_EQ(bdSistemaBase::dameInstancia(t), nullptr);
  }
}

TEST_F(ListasHVACTest, DestruirInstanciaDejaUnaListaNuevaYVacia) {
  bdSistemaBase* a = bdSistemaBase::dameInstancia(3);
  EXPECT_EQ(bdSistemaBase::dameInstancia(3), a);
  a->anadirHijo(new Contenedor("S1"));
  a->destruirInstancia();  // a is gone
  EXPECT_EQ(bdSistemaBase::existente(3), nullptr);
  bdSistemaBase* b = bdSistemaBase::dameInstancia(3);
  EXPECT_EQ(b->dameNombre(), "ListaSisPrograma");
  EXPECT_EQ(b->dameNumeroHijos(), 0);

  bdTablas& t = tablas(3);
  t.crearHijo("Curva", Curva::TIPO);
  t.quitarHijo(nullptr);
  t.destruirInstancia();
  EXPECT_EQ(tablas(3).dameNumeroHijos(), 0);
  EXPECT_EQ(tablas(3).dameNombre(), "ListaPrograma");
}

TEST_F(ListasHVACTest, EquiposEnLaEntradaDelMotorEnOrdenInversoYConElementoValido) {
  bdEquipos& l = *bdEquipos::dameInstancia(3);
  auto* a = new EquipoPrueba("A", 0, 71);
  a->ponGrupo("EQ_Caldera");
  auto* b = new EquipoPrueba("B", 0, 72);
  b->ponGrupo("Autónomo aire-aire");
  auto* c = new EquipoPrueba("C", 0, 74);
  c->ponGrupo("Expansión directa aire-aire sólo frio");  // no element name: the class's
  l.anadirHijo(a);
  l.anadirHijo(b);
  l.anadirHijo(c);
  pugi::xml_node raiz = doc.append_child("Contenedor");
  l.escribirXMLTablas(documento, raiz);
  EXPECT_EQ(xml(raiz),
            "<Contenedor><EQ_ED_AireAire_SF nombre=\"C\"/><EQ_ED_AireAire_BDC nombre=\"B\"/>"
            "<EQ_Caldera nombre=\"A\"/></Contenedor>");
}

TEST_F(ListasHVACTest, SeccionesDelInforme) {
  // Empty lists write nothing.
  bdEquipos::dameInstancia(3)->rellenarRejilla(informe);
  bdEquipos::dameInstancia(3)->rellenarRejilla2(informe);
  bdSistemaBase::dameInstancia(3)->rellenarRejilla(informe);
  bdSistemaBase::dameInstancia(3)->escribirContribucionSolar(informe);
  bdUnidadesTerminales::dameInstancia(3)->rellenarRejilla(informe);
  EXPECT_TRUE(informe.operaciones().empty());

  // Equipment nobody uses: the heading alone; a constant-efficiency one that
  // no system uses leaves the block out.
  bdEquipos::dameInstancia(3)->anadirHijo(new EquipoPrueba("R", 0, 75));
  bdEquipos::dameInstancia(3)->rellenarRejilla(informe);
  bdEquipos::dameInstancia(3)->rellenarRejilla2(informe);
  ASSERT_EQ(informe.operaciones().size(), 1u);
  EXPECT_EQ(informe.operaciones()[0].textos[0], "Equipos");
  EXPECT_EQ(informe.operaciones()[0].nivel, 0);
  informe.olvidar();

  // No factor modified: no heading.
  tablas(3).crearHijo("Curva", Curva::TIPO);
  tablas(3).rellenarRejilla(informe);
  EXPECT_TRUE(informe.operaciones().empty());
  bool m = false;
  tablas(3).dameHijo(0)->ponAtributoLogico("Modificado", true);
  EXPECT_EQ(tablas(3).dameNumeroModificados(), 1);
  // Modified but used by no equipment: it writes nothing, so no heading
  // stands empty over it.
  tablas(3).rellenarRejilla(informe);
  EXPECT_TRUE(informe.operaciones().empty());
  // Used: the heading and the curve's own rows.
  auto* usa = new EquipoPrueba("Usa", 1);
  usa->ponFactor(0, tablas(3).dameHijo(0)->dameNombre());
  bdEquipos::dameInstancia(3)->anadirHijo(usa);
  tablas(3).rellenarRejilla(informe);
  ASSERT_GE(informe.titulos().size(), 2u);
  EXPECT_EQ(informe.titulos()[0], "Factores de corrección");
  EXPECT_EQ(informe.titulos()[1], "Definicion del factor de corrección: Curva");
  tablas(3).dameHijo(0)->dameAtributoLogico("Modificado", m);
  EXPECT_TRUE(m);
  informe.olvidar();

  // Systems of kinds without solar share: heading, rule, header, no row.
  bdSistemaBase::dameInstancia(3)->anadirHijo(new Contenedor("Unizona"));
  bdSistemaBase::dameInstancia(3)->escribirContribucionSolar(informe);
  using T = plataforma::InformeGrabado::Tipo;
  ASSERT_EQ(informe.operaciones().size(), 3u);
  EXPECT_EQ(informe.operaciones()[0].textos[0], "Contribución solar");
  EXPECT_EQ(informe.operaciones()[0].nivel, 1);
  EXPECT_EQ(informe.operaciones()[1].tipo, T::LineaSeparacion);
  EXPECT_EQ(informe.operaciones()[2].textos,
            (std::vector<std::string>{"Nombre", "Contribución Solar Minima",
                                      "Contribución Solar Minima HE-4"}));
  EXPECT_EQ(informe.operaciones()[2].anchos, (std::vector<float>{0.3f, 0.35f, 0.35f}));
}

}  // namespace
