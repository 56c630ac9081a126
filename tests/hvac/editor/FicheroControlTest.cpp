// The control description file read into its line model, and the two
// evaluators of the run-time controls (computed fields, enable conditions).
#include <map>

#include <gtest/gtest.h>

#include "hvac/editor/EvaluadoresControl.h"
#include "hvac/editor/FicheroControl.h"
#include "platform/Numeros.h"

namespace {

using controlTxt::Clase;

controlTxt::FicheroControl leer(const std::string& texto) { return controlTxt::leerFicheroControl(texto); }

TEST(FicheroControl, SeccionesYLineas) {
  struct Caso {
    const char* que;
    const char* texto;
    const char* seccion;
    std::vector<Clase> clases;
  };
  const Caso casos[] = {
      {"comment after the bracket", "[A] panel del sistema\nLine,1,i,0,0,10,no\n", "A", {Clase::Linea}},
      {"comments, Form, empty lines are skipped", "[A]\n; nota\nForm,0\n\n   \nLine,1,i,0,0,10,no\n", "A",
       {Clase::Linea}},
      {"a section ends at the next header", "[A]\nLine,1,i,0,0,10,no\n[B]\nLine,2,i,0,0,10,no\nLine,3,i,0,0,10,no\n",
       "B", {Clase::Linea, Clase::Linea}},
      {"the first of two equal headers wins", "[A]\nLine,1,i,0,0,10,no\n[A]\n", "A", {Clase::Linea}},
      {"a last line without line end is read", "[A]\r\nLine,1,i,0,0,10,no\r\nLine,2,i,0,0,10,no", "A",
       {Clase::Linea, Clase::Linea}},
      {"keywords by their first characters", "[A]\nLabelX,1,n,i,0,0,T,no,\nPagina,2,0,100\nPestaña,3,T\n", "A",
       {Clase::Etiqueta, Clase::Pagina, Clase::Pestana}},
  };
  for (const Caso& c : casos) {
    const auto f = leer(c.texto);
    const controlTxt::Seccion* s = f.seccion(c.seccion);
    ASSERT_NE(s, nullptr) << c.que;
    std::vector<Clase> clases;
    for (const auto& l : s->lineas) clases.push_back(l.clase);
    EXPECT_EQ(clases, c.clases) << c.que;
    EXPECT_TRUE(s->faltas.empty()) << c.que << ": " << (s->faltas.empty() ? "" : s->faltas[0]);
  }
  EXPECT_EQ(leer("[A]\n").seccion("a"), nullptr);  // names compared with their case
}

TEST(FicheroControl, CamposSeparados) {
  EXPECT_EQ(controlTxt::separarCampos("Edit, 1,\t Nombre ,x"),
            (std::vector<std::string>{"Edit", "1", "Nombre ", "x"}));
  // The character after a comma and its blanks begins a field, even a comma.
  EXPECT_EQ(controlTxt::separarCampos("a,,b"), (std::vector<std::string>{"a", ",b"}));
  EXPECT_EQ(controlTxt::separarCampos("; a, b"), (std::vector<std::string>{";"}));
  // No limit on fields or their length.
  std::string larga = "Label";
  for (int i = 0; i < 30; ++i) larga += "," + std::string(80, 'x');
  EXPECT_EQ(controlTxt::separarCampos(larga).size(), 31u);
}

TEST(FicheroControl, LineasDeEdicionYCombo) {
  const auto f = leer(
      "[A]\n"
      "Edit,1,vVentilacion,no,i,0,0,50,no,no\n"
      "%.2f 0 1e11 4.5 resto ignorado\n"
      "Edit,2,calc,no,i,0,0,50,no,no\n"
      "%.1f 0 100 -999\n"
      "#1, 2, *\n"
      "Combo,3,a,no,i,0,0,50,no\n-999\nLZonas\n"
      "Combo,4,b,no,i,0,0,50,no\n-1\n"
      "Combo,5,c,no,i,0,0,50,no\n0\n0\n"
      "Combo,6,d,no,i,0,0,50,no\n2\nuno\n dos, tres\n2\n");
  const auto* s = f.seccion("A");
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->lineas.size(), 6u);
  const auto& e = s->lineas[0].limites;
  EXPECT_EQ(e.formato, "%.2f");
  EXPECT_FLOAT_EQ(e.maximo, 1e11f);
  EXPECT_FLOAT_EQ(e.defecto, 4.5f);
  EXPECT_EQ(e.formula, "no");
  EXPECT_EQ(s->lineas[1].limites.formula, "#1, 2, *");
  EXPECT_EQ(s->lineas[2].elementos.cuenta, -999);
  EXPECT_EQ(s->lineas[2].elementos.listaNombrada, "LZonas");
  EXPECT_EQ(s->lineas[3].elementos.cuenta, -1);  // the next line is a control line again
  EXPECT_EQ(s->lineas[4].elementos.elementos.size(), 0u);
  EXPECT_EQ(s->lineas[4].elementos.seleccion, 0);
  // Item lines are taken whole.
  EXPECT_EQ(s->lineas[5].elementos.elementos, (std::vector<std::string>{"uno", " dos, tres"}));
  EXPECT_EQ(s->lineas[5].elementos.seleccion, 2);
  EXPECT_EQ(s->lineas[5].numero, 15);
  EXPECT_TRUE(s->faltas.empty()) << s->faltas[0];
}

TEST(FicheroControl, LineasMalasPorNumero) {
  struct Caso {
    const char* que;
    const char* seccion;  // the section after "[A]\n"
    const char* falta;    // its one fault, beginning with the line
  };
  const Caso casos[] = {
      {"unknown keyword", "Boton,1\n", "línea 2: \"Boton\" no es una clase de control"},
      {"tab sheet without page control", "Pestaña,1,T\n", "línea 2: pestaña sin página"},
      {"edit without limits", "Edit,1,x,no,i,0,0,5,no,no\n", "línea 2: falta la línea de límites"},
      {"limits without four items", "Edit,1,x,no,i,0,0,5,no,no\n%f 0 1\n", "línea 3: los límites"},
      {"format of no number", "Edit,1,x,no,i,0,0,5,no,no\n%d 0 1 0\n", "línea 3: \"%d\" no es un formato"},
      {"computed edit without formula", "Edit,1,x,no,i,0,0,5,no,no\n%f 0 1 -999\n", "línea 3: falta la fórmula"},
      {"formula field of nothing", "Edit,1,x,no,i,0,0,5,no,no\n%f 0 1 -999\n#1,x2,+\n", "línea 4: \"x2\""},
      {"formula to a missing tag", "Edit,1,x,no,i,0,0,5,no,no\n%f 0 1 -999\n#9,2,+\n",
       "línea 2: la fórmula se refiere a #9"},
      {"combo count of no number", "Combo,1,x,no,i,0,0,5,no\nmuchos\n", "línea 3: el número de elementos"},
      {"combo items missing", "Combo,1,x,no,i,0,0,5,no\n2\nuno\n", "línea 2: faltan elementos"},
      {"selection beyond the items", "Combo,1,x,no,i,0,0,5,no\n1\nuno\n3\n", "línea 5: el elemento elegido"},
      {"condition of two words", "Line,1,i,0,0,5,5 ==\n", "línea 2: \"5 ==\" no es un término"},
      {"condition without its field", "Line,1,i,0,0,5\n", "línea 2: falta la condición"},
      {"condition on no check box", "Line,1,i,0,0,5,1 == 1\n", "línea 2: la condición se refiere a 1"},
  };
  for (const Caso& c : casos) {
    const auto f = leer(std::string("[A]\n") + c.seccion + "[B]\n");
    const auto* s = f.seccion("A");
    ASSERT_NE(s, nullptr) << c.que;
    ASSERT_EQ(s->faltas.size(), 1u) << c.que;
    EXPECT_EQ(s->faltas[0].rfind(c.falta, 0), 0u) << c.que << ": " << s->faltas[0];
    ASSERT_NE(f.seccion("B"), nullptr) << c.que;  // a missing line never swallows the next header
  }
}

TEST(FicheroControl, FormatoDeLosValores) {
  plataforma::ponSeparadorDecimal(',');
  EXPECT_EQ(controlTxt::formatear("%.2f", 3.5), "3,50");
  EXPECT_EQ(controlTxt::formatear("%s", 3.5), "");
  EXPECT_EQ(controlTxt::formatear("%5.1f kW", 2), "  2,0 kW");
  plataforma::ponSeparadorDecimal('.');
  for (const char* malo : {"%d", "%n", "%s%s", "%f%f", "texto", "%.2f %%", "%1234567.2f"})
    EXPECT_FALSE(controlTxt::esFormatoValido(malo)) << malo;
  EXPECT_EQ(controlTxt::formatear("%n", 3.5), "3.5");
}

// The controls of tags 1 to 3 show these texts; tag 4 bears none.
std::optional<std::string> textos(int marca) {
  static const std::map<int, std::string> t{{1, "2,5"}, {2, "4"}, {3, "abc"}, {5, "-3"}};
  const auto i = t.find(marca);
  if (i == t.end()) return std::nullopt;
  return i->second;
}

TEST(EvaluadoresControl, Formulas) {
  bool fallo = false;
  EXPECT_EQ(controlTxt::sustituirReferencias("#1, #2, *", textos, &fallo),
            (std::vector<std::string>{"2.500000", "4.000000", "*"}));
  EXPECT_FALSE(fallo);
  struct Caso {
    const char* formula;
    float valor;
    bool fallo;
  };
  const Caso casos[] = {
      {"#1, #2, *", 10.0f, false},
      {"#99, 3, +", 3.0f, false},   // a tag no control bears counts 0
      {"#3, 7, +", 7.0f, true},     // a text that is no number counts 0, marked
      {"#2, 1, -, 2, *", 6.0f, false},  // every field, the last one too
      {"10, #5, -", 13.0f, false},  // a negative number is not the operator "-"
      {"#2, 0, /", 4.0f, false},    // a zero divisor is dropped
  };
  for (const Caso& c : casos) {
    bool f = false;
    EXPECT_FLOAT_EQ(controlTxt::evaluarFormula(c.formula, textos, &f), c.valor) << c.formula;
    EXPECT_EQ(f, c.fallo) << c.formula;
  }
}

TEST(EvaluadoresControl, Condiciones) {
  // Tags 5 and 7 checked, 6 not.
  const controlTxt::ValorDeMarca marca = [](int m) { return m == 5 || m == 7 ? 1 : 0; };
  struct Caso {
    const char* condicion;
    bool valor;
  };
  const Caso casos[] = {
      {"no", true},
      {"5 == 1", true},
      {"6 == 1", false},
      {"6 == 1 | 5 == 1", true},
      {"5 == 1 & 6 != 1 | 7 == 1", true},
      {"5 == 1 & 6 == 1 | 7 != 1", false},  // 5 and (6 or not 7)
      {"6 == 1 & 5 == 1 | 7 == 1", false},  // not (6 and 5) or 7: grouped to the right
      {"  5   >  0 ", true},
      {"5 < 1", false},
      {"5 =< 1", false},
      {"5 == ", false},
      {"5 == 1\n| 6 == 1", true},
  };
  for (const Caso& c : casos) EXPECT_EQ(controlTxt::evaluarCondicion(c.condicion, marca), c.valor) << c.condicion;
}

TEST(EvaluadoresControl, NumerosDelUsuario) {
  double v = 0;
  EXPECT_TRUE(controlTxt::leerNumeroUsuario("  3,5", v));
  EXPECT_DOUBLE_EQ(v, 3.5);
  EXPECT_TRUE(controlTxt::leerNumeroUsuario("3.5", v));
  EXPECT_DOUBLE_EQ(v, 3.5);
  EXPECT_TRUE(controlTxt::leerNumeroUsuario("1e20", v));
  for (const char* malo : {"", "abc", "3,5,1", "3 5"}) EXPECT_FALSE(controlTxt::leerNumeroUsuario(malo, v)) << malo;
}

}  // namespace
