#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/library/TablaFactor.h"

#include <array>

namespace {

using pruebas::InstalacionHVAC;

class TablasTest : public InstalacionHVAC {
 protected:
  template <class Tabla>
  Tabla* tabla(std::uint8_t lista, const std::string& nombre,
               std::vector<std::vector<const char*>> vi, std::vector<const char*> vd) {
    Tabla* t = nuevo<Tabla>(lista, nombre);
    for (std::size_t k = 0; k < vi.size(); ++k)
      for (const char* v : vi[k]) t->anadirValorVI(v, static_cast<int>(k + 1));
    for (const char* v : vd) t->anadirValorVD(v);
    return t;
  }
  static std::vector<std::string> valores(const TablaFactor& t, int n) {
    std::vector<std::string> v;
    for (int i = 0; i < t.dameNumeroValoresVI(n); ++i) v.push_back(t.dameValorVI(i, n));
    return v;
  }
  static std::vector<std::string> dependientes(const TablaFactor& t) {
    std::vector<std::string> v;
    for (int i = 0; i < t.dameNumeroValoresVD(); ++i) v.push_back(t.dameValorVD(i));
    return v;
  }
  static std::string atributo(ObjetoBase& o, const std::string& n) {
    std::string v;
    o.dameAtributoTexto(n, v);
    return v;
  }
};

TEST_F(TablasTest, UnaTablaNueva) {
  for (TablaFactor* t : std::initializer_list<TablaFactor*>{
           nuevo<TablasTip1>(3, "T1"), nuevo<TablasTip2>(3, "T2"), nuevo<TablasTip3>(3, "T3")}) {
    SCOPED_TRACE(t->dameNombre());
    EXPECT_EQ(atributo(*t, "nomVariable1"), "Sin definir");
    EXPECT_EQ(atributo(*t, "MinVarInd1"), "0");
    EXPECT_EQ(atributo(*t, "TipoTabla"), "");
    EXPECT_EQ(atributo(*t, "SubTipo"), "");
    EXPECT_EQ(atributo(*t, "Nombre completo"), t->dameNombre());
    int color = 0;
    t->dameColorAtributo("Nombre", color);
    EXPECT_EQ(color, ESTADO_DEFECTO);
    bool m = true;
    t->dameAtributoLogico("Modificado", m);
    EXPECT_FALSE(m);
    EXPECT_EQ(t->dameNumeroValoresVD(), 0);
  }
}

TEST_F(TablasTest, ValoresConvertidosYAcotados) {
  TablasTip1* t1 = nuevo<TablasTip1>(3, "T1");
  TablasTip3* t3 = nuevo<TablasTip3>(3, "T3");
  struct Caso {
    TablaFactor* tabla;
    int variable;  // 0: dependent value
    const char* entrada;
    const char* guardado;
    bool mensaje;
  };
  const Caso casos[] = {
      {t1, 1, "-7", "-7", false},  // a temperature below zero on the axis
      {t1, 1, "1500", "0", true},        {t1, 0, "-5", "0", true},
      {t1, 0, "1000", "1000", false},    {t1, 1, "1,5", "1.5", false},
      {t1, 1, "0.123456789", "0.123457", false},
      {t3, 0, "2500", "0", true},        {t3, 0, "-0.5", "-0.5", false},
      {t3, 2, "abc", "0", false},        {t3, 0, "33.3333333", "33.3333", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.entrada);
    avisos.olvidar();
    k.tabla->vaciarValores();
    if (k.variable) k.tabla->anadirValorVI(k.entrada, k.variable);
    else k.tabla->anadirValorVD(k.entrada);
    EXPECT_EQ(k.variable ? k.tabla->dameValorVI(0, k.variable) : k.tabla->dameValorVD(0),
              k.guardado);
    EXPECT_EQ(avisos.cuantos(), k.mensaje ? 1u : 0u);
  }
  t1->ponAtributoTexto("MinVarInd1", "2000000");
  EXPECT_EQ(atributo(*t1, "MinimoVariableIndependiente1"), "0");
  t1->ponAtributoTexto("MaximoVariableIndependiente1", "12,5");
  EXPECT_EQ(atributo(*t1, "MaxVarInd1"), "12.5");
  t3->ponAtributoTexto("TipoTabla", "EQ_Caldera");
  t3->ponAtributoTexto("grupo", "otro");
  EXPECT_EQ(atributo(*t3, "grupo"), "EQ_Caldera");
  t3->ponAtributoTexto("MaxVarInd3", "0.1");
  EXPECT_EQ(atributo(*t3, "MaxVarInd3"), "0.100000001490116");
  EXPECT_THROW(t3->dameValorVI(5, 1), std::out_of_range);
}

TEST_F(TablasTest, FormasXMLExactas) {
  plataforma::ponSeparadorDecimal(',');
  TablasTip1* t1 = tabla<TablasTip1>(3, "T1", {{"10", "20", "30"}}, {"0.5", "0.75", "1"});
  TablasTip2* t2 = tabla<TablasTip2>(3, "T2", {{"10", "20"}, {"0.5", "1"}}, {"1", "2", "3", "4"});
  TablasTip3* t3 = tabla<TablasTip3>(3, "T3", {{"1"}, {"20", "25.5"}, {"-5"}}, {"1", "2"});
  for (TablaFactor* t : {static_cast<TablaFactor*>(t1), static_cast<TablaFactor*>(t2),
                         static_cast<TablaFactor*>(t3)}) {
    t->ponAtributoTexto("TipoTabla", "EQ_Caldera");
    t->ponAtributoTexto("SubTipo", "rendimiento");
    t->ponAtributoTexto("MinVarInd1", "0,5");
    t->ponAtributoTexto("MaxVarInd1", "40");
  }
  const std::string cab = "<tipoObjeto>EQ_Caldera</tipoObjeto><tipoPropiedad>rendimiento</tipoPropiedad>";
  struct Caso {
    TablaFactor* tabla;
    std::string proyecto, motor;
  };
  const Caso casos[] = {
      {t1,
       "<TablaComportamiento_Niveles nombre=\"T1\">" + cab +
           "<numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
           "<Modificado>False</Modificado><nombreVI_1>Sin definir</nombreVI_1>"
           "<minVI_1>0,5</minVI_1><maxVI_1>40</maxVI_1><valoresVI_1>10;20;30</valoresVI_1>"
           "<valoresVD>0.5;0.75;1</valoresVD></TablaComportamiento_Niveles>",
       "<TablaComportamiento nombre=\"T1\">" + cab +
           "<numeroVariablesIndependientes>1</numeroVariablesIndependientes>"
           "<nombreVI_1>Sin definir</nombreVI_1><minVI_1>0.5</minVI_1><maxVI_1>40</maxVI_1>"
           "<valoresVI_1>\"10;20;30\"</valoresVI_1><valoresVD>\"0.5;0.75;1\"</valoresVD>"
           "</TablaComportamiento>"},
      {t2,
       "<TablaComportamiento_Niveles nombre=\"T2\">" + cab +
           "<numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
           "<nombreVI_1>Sin definir</nombreVI_1><nombreVI_2>Sin definir</nombreVI_2>"
           "<minVI_1>0,5</minVI_1><maxVI_1>40</maxVI_1><minVI_2>0</minVI_2><maxVI_2>0</maxVI_2>"
           "<valoresVI_1>10;20</valoresVI_1><valoresVI_2>0.5;1</valoresVI_2>"
           "<valoresVD>1;2;3;4</valoresVD><Modificado>False</Modificado>"
           "</TablaComportamiento_Niveles>",
       "<TablaComportamiento nombre=\"T2\">" + cab +
           "<numeroVariablesIndependientes>2</numeroVariablesIndependientes>"
           "<nombreVI_1>Sin definir</nombreVI_1><minVI_1>0.5</minVI_1><maxVI_1>40</maxVI_1>"
           "<nombreVI_2>Sin definir</nombreVI_2><minVI_2>0</minVI_2><maxVI_2>0</maxVI_2>"
           "<valoresVI_1>\"10;20\"</valoresVI_1><valoresVI_2>\"0.5;1\"</valoresVI_2>"
           "<valoresVD>\"1;2;3;4\"</valoresVD></TablaComportamiento>"},
      {t3,
       "<TablaComportamiento_Niveles nombre=\"T3\">" + cab +
           "<numeroVariablesIndependientes>3</numeroVariablesIndependientes>"
           "<nombreVI_1>Sin definir</nombreVI_1><nombreVI_2>Sin definir</nombreVI_2>"
           "<nombreVI_3>Sin definir</nombreVI_3><minVI_1>0,5</minVI_1><maxVI_1>40</maxVI_1>"
           "<minVI_2>0</minVI_2><maxVI_2>0</maxVI_2><minVI_3>0</minVI_3><maxVI_3>0</maxVI_3>"
           "<valoresVI_1>1</valoresVI_1><valoresVI_2>20;25.5</valoresVI_2>"
           "<valoresVI_3>-5</valoresVI_3><valoresVD>1;2</valoresVD>"
           "<Modificado>False</Modificado></TablaComportamiento_Niveles>",
       "<TablaComportamiento nombre=\"T3\">" + cab +
           "<numeroVariablesIndependientes>3</numeroVariablesIndependientes>"
           "<nombreVI_1>Sin definir</nombreVI_1><minVI_1>0.5</minVI_1><maxVI_1>40</maxVI_1>"
           "<nombreVI_2>Sin definir</nombreVI_2><minVI_2>0</minVI_2><maxVI_2>0</maxVI_2>"
           "<nombreVI_3>Sin definir</nombreVI_3><minVI_3>0</minVI_3><maxVI_3>0</maxVI_3>"
           "<valoresVI_1>\"1\"</valoresVI_1><valoresVI_2>\"20;25.5\"</valoresVI_2>"
           "<valoresVI_3>\"-5\"</valoresVI_3><valoresVD>\"1;2\"</valoresVD>"
           "</TablaComportamiento>"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tabla->dameNombre());
    pugi::xml_node p = doc.append_child("P");
    pugi::xml_node m = doc.append_child("M");
    k.tabla->escribirXML(documento, p);
    k.tabla->escribirXMLTablas(documento, m);
    EXPECT_EQ(xml(p.first_child()), k.proyecto);
    EXPECT_EQ(xml(m.first_child()), k.motor);
  }
  // A then B written: B's element first.
  pugi::xml_node dos = doc.append_child("Dos");
  t1->escribirXMLTablas(documento, dos);
  t2->escribirXMLTablas(documento, dos);
  EXPECT_STREQ(dos.first_child().attribute("nombre").value(), "T2");
}

TEST_F(TablasTest, IdaYVueltaPorElFicheroDeSistemas) {
  plataforma::ponSeparadorDecimal(',');
  TablasTip1* t1 = tabla<TablasTip1>(3, "T1", {{"-7", "2", "7"}}, {"0.5", "0.75", "1"});
  TablasTip2* t2 = tabla<TablasTip2>(3, "T2", {{"10", "20"}, {"0.5", "1"}}, {"1", "2", "3", "4"});
  TablasTip3* t3 = tabla<TablasTip3>(3, "T3", {{"1", "2"}, {"20", "25.5"}, {"-5"}},
                                     {"1", "2", "3", "-4"});
  TablasTip3* vacia = nuevo<TablasTip3>(3, "V");
  for (TablaFactor* t : std::initializer_list<TablaFactor*>{t1, t2, t3, vacia}) {
    SCOPED_TRACE(t->dameNombre());
    t->ponAtributoTexto("MinVarInd1", "0,1");
    t->ponAtributoTexto("nomVariable" + std::to_string(t->dameNumeroVariables()), "PLR");
    t->ponAtributoLogico("Modificado", t != vacia);
    pugi::xml_node p = doc.append_child("P");
    t->escribirXML(documento, p);
    TablaFactor* leida = dynamic_cast<TablaFactor*>(
        tablas(0).dameItem(tablas(0).crearHijo("tabla", t->dameTipo())));
    leida->leerXML(p.first_child());
    for (int n = 1; n <= t->dameNumeroVariables(); ++n) {
      EXPECT_EQ(valores(*leida, n), valores(*t, n));
      for (const char* clave : {"nomVariable", "MinVarInd", "MaxVarInd"})
        EXPECT_EQ(atributo(*leida, clave + std::to_string(n)), atributo(*t, clave + std::to_string(n)));
    }
    EXPECT_EQ(dependientes(*leida), dependientes(*t));
    bool a = false, b = true;
    t->dameAtributoLogico("Modificado", a);
    leida->dameAtributoLogico("Modificado", b);
    EXPECT_EQ(a, b);
  }
}

TEST_F(TablasTest, LecturaDeListasConSeparadoresSobrantes) {
  struct Caso {
    std::uint8_t tipo;
    const char* texto;
    std::vector<std::string> valores;
  };
  const Caso casos[] = {{TablasTip1::TIPO, ";;", {"0"}},     {TablasTip1::TIPO, "1;;2", {"1", "2"}},
                        {TablasTip2::TIPO, ";;", {"0"}},     {TablasTip3::TIPO, ";;", {}},
                        {TablasTip3::TIPO, "1;;2;", {"1", "2"}}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    pugi::xml_node e = doc.append_child("TablaComportamiento_Niveles");
    e.append_child("valoresVD").text().set(k.texto);
    auto* t = dynamic_cast<TablaFactor*>(tablas(0).dameItem(tablas(0).crearHijo("tabla", k.tipo)));
    t->leerXML(e);
    EXPECT_EQ(dependientes(*t), k.valores);
    bool m = true;
    t->dameAtributoLogico("Modificado", m);
    EXPECT_FALSE(m);  // no "Modificado": unchanged
  }
  // leerXML of the values 10;20;30 / 0.5;1 / 1..6: the fifth dependent value
  // is the one at the second variable's 1 and the first's 20.
  pugi::xml_node e = doc.append_child("TablaComportamiento_Niveles");
  e.append_child("valoresVI_1").text().set("10;20;30");
  e.append_child("valoresVI_2").text().set("0.5;1");
  e.append_child("valoresVD").text().set("1;2;3;4;5;6");
  auto* t2 = dynamic_cast<TablasTip2*>(tablas(0).dameItem(tablas(0).crearHijo("tabla", 68)));
  t2->leerXML(e);
  EXPECT_EQ(t2->posicion({1, 1, 0}), 4u);
  EXPECT_EQ(t2->dameValorVD(4), "5");
}

TEST_F(TablasTest, PosicionDeLosValoresDeTresVariables) {
  // N1 = 2, N2 = 3, N3 = 2: the second value of variable 1, the second of
  // variable 3 and the third of variable 2 is (1·2 + 1)·3 + 2 = 11.
  std::vector<const char*> vd;
  static const char* const numeros[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
  for (const char* n : numeros) vd.push_back(n);
  TablasTip3* t = tabla<TablasTip3>(3, "T", {{"1", "2"}, {"10", "20", "30"}, {"5", "6"}}, vd);
  EXPECT_EQ(t->posicion({1, 2, 1}), 11u);
  EXPECT_EQ(t->valor({2, 30, 6}).valor, 11.0);
  EXPECT_EQ(t->valor({1, 10, 5}).valor, 0.0);
}

TEST_F(TablasTest, ValoresEntreSobreYFueraDeLaRejilla) {
  TablasTip1* t1 = tabla<TablasTip1>(3, "T1", {{"-10", "0", "20"}}, {"0.6", "0.8", "1"});
  // Grid 10/20 (first) by 0.5/1 (second): 1 2 / 3 4.
  TablasTip2* t2 = tabla<TablasTip2>(3, "T2", {{"10", "20"}, {"0.5", "1"}}, {"1", "2", "3", "4"});
  // Corners of the unit cube: f = 1 + x + 2 y + 4 z, exact for trilinear.
  TablasTip3* t3 = tabla<TablasTip3>(
      3, "T3", {{"0", "1"}, {"0", "1"}, {"0", "1"}},
      // order (i·N3 + j)·N2 + m: i = x, j = z, m = y
      {"1", "3", "5", "7", "2", "4", "6", "8"});
  struct Caso {
    TablaFactor* tabla;
    std::vector<double> x;
    double f;
  };
  const Caso casos[] = {
      {t1, {-10}, 0.6}, {t1, {-5}, 0.7},   {t1, {10}, 0.9},  {t1, {20}, 1.0},
      {t1, {-40}, 0.6}, {t1, {35}, 1.0},   {t2, {10, 0.5}, 1}, {t2, {15, 0.5}, 1.5},
      {t2, {15, 0.75}, 2.5}, {t2, {0, 2}, 3}, {t2, {25, 0.75}, 3},
      {t3, {0.5, 0.5, 0.5}, 4.5}, {t3, {0.25, 0.5, 0.75}, 5.25}, {t3, {2, -1, 0.5}, 4},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tabla->dameNombre() + " " + std::to_string(k.x[0]));
    const ValorFactor v = k.tabla->valor(k.x);
    ASSERT_TRUE(v.valido) << v.motivo;
    EXPECT_NEAR(v.valor, k.f, 1e-6);
  }
  // Lists that do not fit together.
  t2->anadirValorVD("5");
  EXPECT_NE(t2->valor({10, 1}).motivo.find("valores dependientes"), std::string::npos);
  TablasTip1* desordenada = tabla<TablasTip1>(3, "D", {{"5", "1"}}, {"1", "2"});
  EXPECT_NE(desordenada->valor({2}).motivo.find("crecientes"), std::string::npos);
  EXPECT_FALSE(t1->valor({1, 2}).valido);
  EXPECT_FALSE(nuevo<TablasTip1>(3, "E")->valor({1}).valido);
}

TEST_F(TablasTest, SeccionesDelInforme) {
  plataforma::ponSeparadorDecimal(',');
  TablasTip2* t2 = tabla<TablasTip2>(3, "T2", {{"10", "20", "30"}, {"0.5", "1"}},
                                     {"1", "2", "3", "4", "5", "6"});
  t2->rellenarRejilla(informe);
  EXPECT_TRUE(informe.operaciones().empty());
  t2->ponAtributoLogico("Modificado", true);
  t2->ponAtributoTexto("MaxVarInd2", "1.5");
  t2->rellenarRejilla(informe);
  auto filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 3u + 3u + 4u);
  EXPECT_EQ(filas[5], (std::vector<std::string>{"Vi2", "Sin definir", "1,50", "0,00"}));
  EXPECT_EQ(filas[7], (std::vector<std::string>{"Vi2", "10", "20", "30"}));
  EXPECT_EQ(filas[9], (std::vector<std::string>{"1", "4", "5", "6"}));
  auto ops = informe.deTipo(plataforma::InformeGrabado::Tipo::FilaTabla);
  EXPECT_EQ(ops[6].anchos, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(ops[8].anchos, (std::vector<float>(4, 0.25f)));
  EXPECT_EQ(ops[9].estilos, (std::vector<std::string>{"Black", "Normal", "Normal", "Normal"}));
  EXPECT_EQ(informe.operaciones().back().tipo, plataforma::InformeGrabado::Tipo::Bajar);

  informe.olvidar();
  TablasTip3* t3 = tabla<TablasTip3>(3, "T3", {{"1", "2"}, {"1", "2", "3", "4"}, {"5"}},
                                     {"1", "2", "3", "4", "5", "6", "7", "8"});
  t3->ponAtributoLogico("Modificado", true);
  t3->rellenarRejilla(informe);
  filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 3u + 4u + 2u * 4u);
  EXPECT_EQ(filas[7], (std::vector<std::string>{"Vi1", "1"}));
  EXPECT_EQ(filas[8], (std::vector<std::string>{"", "Vi3"}));
  EXPECT_EQ(filas[14], (std::vector<std::string>{"5", "5", "6", "7", "8"}));
  ops = informe.deTipo(plataforma::InformeGrabado::Tipo::FilaTabla);
  EXPECT_EQ(ops[7].anchos, (std::vector<float>{0.2f, 0.8f}));
  EXPECT_EQ(ops[9].anchos, (std::vector<float>(5, 0.2f)));

  informe.olvidar();
  TablasTip1* t1 = tabla<TablasTip1>(3, "T1", {{"1", "2", "3"}}, {"4", "5", "6"});
  t1->ponAtributoLogico("Modificado", true);
  t1->rellenarRejilla(informe);
  filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 3u + 2u + 4u);
  EXPECT_EQ(filas[5], (std::vector<std::string>{"Vi1", "Valor"}));
  EXPECT_EQ(filas[8], (std::vector<std::string>{"3", "6"}));
}

TEST_F(TablasTest, CopiasRegistrosYFilasResumen) {
  TablasTip2* s = tabla<TablasTip2>(0, "TT", {{"1", "2"}, {"3", "4", "5", "6", "7"}},
                                    {"1", "2", "3"});
  s->ponNombreCompleto("corto");
  s->ponAtributoTexto("TipoTabla", "EQ_Caldera");
  s->ponAtributoTexto("SubTipo", "capacidad");
  s->ponAtributoTexto("MaxVarInd2", "7");
  s->ponAtributoLogico("Modificado", true);
  s->ponLibreria();

  EXPECT_EQ(s->copiarAPrograma(s, false), "TT");
  auto* p = dynamic_cast<TablasTip2*>(tablas(3).dameItem("TT"));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(valores(*p, 2), valores(*s, 2));
  EXPECT_EQ(dependientes(*p), dependientes(*s));
  EXPECT_EQ(atributo(*p, "TipoTabla"), "EQ_Caldera");
  EXPECT_EQ(atributo(*p, "SubTipo"), "capacidad");
  EXPECT_EQ(atributo(*p, "MaxVarInd2"), "7");
  EXPECT_EQ(p->dameNombreCompleto(), "corto");
  bool m = true;
  p->dameAtributoLogico("Modificado", m);
  EXPECT_FALSE(m);
  EXPECT_FALSE(p->esLibreria());

  // The name is taken: a unique one made from it, never a second "TT".
  const std::string otra = s->copiarAPrograma(s, false);
  EXPECT_NE(otra, "TT");
  std::vector<std::string> nombres;
  tablas(3).dameNombresHijos(nombres);
  EXPECT_EQ(std::count(nombres.begin(), nombres.end(), "TT"), 1);
  EXPECT_EQ(s->copiarAReferencia(s, true).rfind("TT", 0), 0u);

  TablasTip1* t1 = nuevo<TablasTip1>(3, "T1");
  t1->copiarAtributosDe(s);
  EXPECT_TRUE(t1->esLibreria());
  EXPECT_EQ(t1->dameNombreCompleto(), "corto");

  EXPECT_EQ(texto([&](std::ostream& f) { s->escribirBDL(f); }),
            "\"corto\" = CURVE\n     LIBRARY       =  YES\n    ..\n");
  EXPECT_EQ(texto([&](std::ostream& f) { p->escribirCalculo(f); }), "\"corto\" = CURVE\n    ..\n");
  std::vector<std::string> fila;
  s->rellenarFilaResumen(fila);
  p->rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"corto", "--", "corto", "SI"}));

  equipo(3, "E", {"TT"});
  EXPECT_TRUE(p->estaEnUso());
  EXPECT_TRUE(s->estaEnUso());  // the same name in another list
}

}  // namespace
