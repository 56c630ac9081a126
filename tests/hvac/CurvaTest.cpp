#include "tests/hvac/InstalacionHVAC.h"

#include "hvac/library/Curva.h"

namespace {

using pruebas::InstalacionHVAC;

class CurvaTest : public InstalacionHVAC {
 protected:
  // A curve of the program list: variables (name, min, max), coefficients,
  // exponents.
  Curva* curva(const std::string& nombre, std::vector<std::array<const char*, 3>> variables,
               std::vector<const char*> coeficientes, std::vector<const char*> exponentes) {
    Curva* c = nuevo<Curva>(3, nombre);
    c->ponAtributoReal("", static_cast<float>(variables.size()));
    for (const auto& v : variables) {
      c->anadirNombreVariable(v[0]);
      c->anadirMinimoVariable(v[1]);
      c->anadirMaximoVariable(v[2]);
    }
    for (const char* t : coeficientes) c->anadirCoeficiente(t);
    for (const char* t : exponentes) c->anadirExponente(t);
    c->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
    c->ponAtributoTexto("tipoPropiedad", "capacidad");
    return c;
  }
};

TEST_F(CurvaTest, LosNumerosSeGuardanComoTextoG) {
  struct Caso {
    const char* entrada;
    const char* guardado;
    bool mensaje;
  };
  const Caso casos[] = {{"0,5", "0.5", false},        {"0.123456789", "0.123457", false},
                        {"1e-7", "1e-07", false},      {"2e20", "0", true},
                        {"-3", "-3", false},           {"abc", "0", false}};
  Curva* c = nuevo<Curva>(3, "C");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.entrada);
    avisos.olvidar();
    c->vaciarTerminos();
    c->anadirCoeficiente(k.entrada);
    EXPECT_EQ(c->dameCoeficiente(0), k.guardado);
    EXPECT_EQ(avisos.cuantos(), k.mensaje ? 1u : 0u);
  }
  EXPECT_THROW(c->dameCoeficiente(1), std::out_of_range);
}

TEST_F(CurvaTest, AtributosPorNombre) {
  Curva* c = nuevo<Curva>(3, "C");
  std::string t = "sin tocar";
  c->dameAtributoTexto("Nombre", t);
  EXPECT_EQ(t, "sin tocar");
  c->dameAtributoTexto("tipoObjeto", t);
  EXPECT_EQ(t, "Sin Definir");
  c->ponAtributoReal("cualquiera", 2.9f);
  EXPECT_EQ(c->dameNumeroVariables(), 2);
  c->ponAtributoTexto("numeroVariablesIndependientes", "3");
  c->dameAtributoTexto("numeroVariablesIndependientes", t);
  EXPECT_EQ(t, "3");
  c->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
  EXPECT_EQ(c->dameGrupo(), "EQ_Caldera");
}

TEST_F(CurvaTest, ElementosDelProyectoYDelMotor) {
  Curva* c = curva("C", {{"PLR", "0", "1"}}, {"2", "3"}, {"0", "1"});
  pugi::xml_node raiz = doc.append_child("Contenedor");
  c->escribirXML(documento, raiz);
  const std::string cabecera =
      "<CurvaComportamiento nombre=\"C\"><tipoObjeto>EQ_Caldera</tipoObjeto>"
      "<tipoPropiedad>capacidad</tipoPropiedad>"
      "<numeroVariablesIndependientes>1</numeroVariablesIndependientes>";
  EXPECT_EQ(xml(raiz.first_child()),
            cabecera +
                "<Modificado>False</Modificado><nombreVI_1>PLR</nombreVI_1><minVI_1>0</minVI_1>"
                "<maxVI_1>1</maxVI_1><coeficientes>2;3</coeficientes><exponentes>0;1</exponentes>"
                "</CurvaComportamiento>");
  pugi::xml_node motor = doc.append_child("Motor");
  c->escribirXMLTablas(documento, motor);
  EXPECT_EQ(xml(motor.first_child()),
            cabecera +
                "<nombreVI_1>PLR</nombreVI_1><minVI_1>0</minVI_1><maxVI_1>1</maxVI_1>"
                "<coeficientes>\"2;3\"</coeficientes><exponentes>\"1\"</exponentes>"
                "</CurvaComportamiento>");

  // Exponents of the engine: those of the terms after the first.
  struct Caso {
    std::vector<const char*> coeficientes, exponentes;
    const char* texto;
  };
  const Caso casos[] = {{{"1", "0.5", "0.25"}, {"0", "0", "1", "0", "0", "1"}, "\"1/0;0/1\""},
                        {{"1"}, {"0", "0"}, "\"\""}};
  for (const Caso& k : casos) {
    Curva* d = curva("D", {{"x", "0", "1"}, {"y", "0", "1"}}, k.coeficientes, k.exponentes);
    EXPECT_EQ(d->textoExponentesMotor(), k.texto);
    tablas(3).quitarHijo(d);
  }

  // Two curves written into one parent stand in reverse order.
  Curva* b = curva("B", {}, {}, {});
  pugi::xml_node dos = doc.append_child("Dos");
  c->escribirXML(documento, dos);
  b->escribirXML(documento, dos);
  EXPECT_STREQ(dos.first_child().attribute("nombre").value(), "B");
  EXPECT_STREQ(dos.last_child().attribute("nombre").value(), "C");
  EXPECT_STREQ(dos.first_child().child("coeficientes").text().get(), "");
}

TEST_F(CurvaTest, LeerXMLDevuelveLoEscritoYSaltaSeparadoresVacios) {
  Curva* c = curva("C", {{"T", "-5", "20"}, {"PLR", "0", "1"}}, {"1", "0.5", "0.25"},
                   {"0", "0", "1", "0", "0", "1"});
  c->ponAtributoLogico("Modificado", true);
  pugi::xml_node raiz = doc.append_child("Contenedor");
  c->escribirXML(documento, raiz);
  pugi::xml_node e = raiz.first_child();
  e.child("coeficientes").text().set(";1;;0.5;0.25;");

  Curva* leida = nuevo<Curva>(0, "L");
  leida->leerXML(2, e);
  EXPECT_EQ(leida->dameNumeroVariables(), 2);
  ASSERT_EQ(leida->dameNumeroCoeficientes(), 3);
  EXPECT_EQ(leida->dameCoeficiente(1), "0.5");
  EXPECT_EQ(leida->dameNumeroExponentes(), 6);
  EXPECT_EQ(leida->dameNombreVariable(1), "PLR");
  EXPECT_EQ(leida->dameMinimoVariable(0), "-5");
  EXPECT_EQ(leida->dameMaximoVariable(0), "20");
  bool m = false;
  leida->dameAtributoLogico("Modificado", m);
  EXPECT_TRUE(m);
}

TEST_F(CurvaTest, ValorDeUnaBicuadraticaYDeLaCurvaDeCargaParcial) {
  // f(x, y) = 0.8 + 0.02 x + 0.001 x² - 0.01 y + 0.0002 y² - 0.0005 x y,
  // x within 10...25, y within 20...40; the values worked out by hand.
  Curva* b = curva("Bicuadratica", {{"x", "10", "25"}, {"y", "20", "40"}},
                   {"0.8", "0.02", "0.001", "-0.01", "0.0002", "-0.0005"},
                   {"0", "0", "1", "0", "2", "0", "0", "1", "0", "2", "1", "1"});
  struct Caso {
    double x, y, f;
  };
  const Caso casos[] = {{15, 30, 0.98},  {20, 25, 1.225}, {10, 40, 0.82},
                        {5, 50, 0.82},   {30, 10, 1.555}};  // the last two held at the limits
  for (const Caso& k : casos) {
    const ValorFactor v = b->valor({k.x, k.y});
    ASSERT_TRUE(v.valido) << v.motivo;
    EXPECT_NEAR(v.valor, k.f, 1e-12) << k.x << ", " << k.y;
  }

  // EN 14825 part-load factor 1 - Cd (1 - PLR) with the standard's default
  // degradation coefficient Cd = 0.25, PLR within 0...1.
  Curva* plr = curva("PLR", {{"PLR", "0", "1"}}, {"0.75", "0.25"}, {"0", "1"});
  for (auto [x, f] : {std::pair{0.5, 0.875}, {0.2, 0.8}, {1.0, 1.0}, {1.5, 1.0}, {-0.2, 0.75}})
    EXPECT_NEAR(plr->valor({x}).valor, f, 1e-12) << x;

  // Lists that do not fit give no value, and say why.
  EXPECT_FALSE(plr->valor({0.5, 1}).valido);
  plr->anadirExponente("2");
  const ValorFactor v = plr->valor({0.5});
  EXPECT_FALSE(v.valido);
  EXPECT_NE(v.motivo.find("exponentes"), std::string::npos);
}

TEST_F(CurvaTest, InformeRegistroYFilaResumen) {
  Curva* c = curva("C", {{"PLR", "0", "1"}}, {"2", "3"}, {"0", "1"});
  c->rellenarRejilla(informe);
  EXPECT_TRUE(informe.operaciones().empty());  // not modified
  c->ponAtributoLogico("Modificado", true);
  c->rellenarRejilla(informe);
  EXPECT_EQ(informe.titulos(),
            (std::vector<std::string>{"Definicion del factor de corrección: Curva",
                                      "Propiedades de la curva", "Propiedades variables",
                                      "Valor variables"}));
  const auto filas = informe.filasTabla();
  ASSERT_EQ(filas.size(), 3u + 4u + 3u);
  EXPECT_EQ(filas[2], (std::vector<std::string>{"Tipo curva", "capacidad"}));
  EXPECT_EQ(filas[3], (std::vector<std::string>{"Vi1"}));
  EXPECT_EQ(filas[7], (std::vector<std::string>{"", "Coeficientes", "Exp. Vi1"}));
  EXPECT_EQ(filas[9], (std::vector<std::string>{"Termino 2", "3", "1"}));
  const auto ops = informe.deTipo(plataforma::InformeGrabado::Tipo::FilaTabla);
  EXPECT_FLOAT_EQ(ops.back().anchos[0], 0.333333333f);

  const std::string largo(60, 'n');
  c->ponNombreCompleto(largo);
  EXPECT_EQ(texto([&](std::ostream& f) { c->escribirBDL(f); }),
            "\"" + largo + "\" = CURVE\n     LIBRARY       =  NO\n    ..\n");
  c->ponLibreria();
  EXPECT_EQ(texto([&](std::ostream& f) { c->escribirCalculo(f); }),
            "\"" + largo + "\" = CURVE\n    ..\n");
  std::vector<std::string> fila;
  c->rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{largo, "--"}));
}

TEST_F(CurvaTest, CopiasAlProgramaYALaReferencia) {
  Curva* s = nuevo<Curva>(0, "S");
  s->ponAtributoReal("", 1);
  s->anadirNombreVariable("PLR");
  s->anadirMaximoVariable("1");
  s->anadirMinimoVariable("0");
  s->anadirCoeficiente("0.75");
  s->anadirExponente("0");
  s->ponAtributoTexto("tipoObjeto", "EQ_Caldera");
  s->ponAtributoLogico("Modificado", true);
  s->ponLibreria();

  EXPECT_EQ(s->copiarAPrograma(s, false), "S");
  auto* p = dynamic_cast<Curva*>(tablas(3).dameItem("S"));
  ASSERT_NE(p, nullptr);
  bool m = true;
  p->dameAtributoLogico("Modificado", m);
  EXPECT_FALSE(m);
  EXPECT_FALSE(p->esLibreria());
  EXPECT_EQ(p->dameCoeficiente(0), "0.75");
  EXPECT_EQ(p->dameNombreVariable(0), "PLR");
  EXPECT_EQ(p->dameGrupo(), "EQ_Caldera");

  const std::string segunda = s->copiarAPrograma(s, false);  // the name is taken
  EXPECT_NE(segunda, "S");
  EXPECT_EQ(segunda.rfind("S", 0), 0u);
  EXPECT_EQ(tablas(3).dameNumeroHijos(), 2);
  EXPECT_EQ(s->copiarAReferencia(s, false), "S");
  EXPECT_NE(tablas(4).dameItem("S"), nullptr);
}

TEST_F(CurvaTest, EnUsoSoloPorLosEquiposDelPrograma) {
  Curva* c = nuevo<Curva>(0, "F");
  EXPECT_FALSE(c->estaEnUso());
  equipo(0, "E0", {"F"});
  EXPECT_FALSE(c->estaEnUso());
  equipo(3, "E1", {"Sin Definir", "f"});
  EXPECT_FALSE(c->estaEnUso());  // case counts
  equipo(3, "E2", {"Sin Definir", "\"F\""});
  EXPECT_TRUE(c->estaEnUso());
}

}  // namespace
