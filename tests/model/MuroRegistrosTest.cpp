#include "tests/model/MurosPrueba.h"

#include <cmath>

#include "core/LeerBDL.h"
#include "core/Vocabulario.h"
#include "model/envelope/ParedContactoTerreno.h"
#include "model/envelope/ParedExterior.h"
#include "model/envelope/ParedInterior.h"
#include "model/envelope/ParedTrombe.h"
#include "platform/Numeros.h"

namespace {

class MuroRegistros : public pruebas::MurosPrueba {
 protected:
  // A fresh wall of the kind in S1 read from the record of its name.
  template <class T>
  T* leido(const std::string& nombre, const std::string& palabra, const std::string& fichero) {
    auto* m = muro<T>(nombre);
    LeerBDL todo = LeerBDL::desdeTexto(fichero);
    bool encontrado = true;
    LeerBDL r(todo, palabra, nombre, encontrado);
    EXPECT_TRUE(encontrado);
    m->leerBDL(&r);
    return m;
  }
};

constexpr const char* kConstruccionNinguno =
    "                  \"Ninguno\" =  CONSTRUCTION\n"
    "                        TYPE   = LAYERS  \n"
    "                        LAYERS = \"Ninguno\" \n"
    "                        ..\n";

TEST_F(MuroRegistros, MuroExteriorNuevoEnLaFormaDeProyecto) {
  auto* m = muro<ParedExterior>("M1");
  EXPECT_EQ(escrito(m, &Muro::escribirBDL),
            std::string("            \"M1\" = EXTERIOR-WALL\n"
                        "                  ABSORPTANCE   =            0.6\n"
                        "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
                        "                  CONSTRUCTION  = \"Ninguno\"  \n"
                        "                      ..\n") +
                kConstruccionNinguno);
  EXPECT_EQ(estado(3), "mal");
}

TEST_F(MuroRegistros, CuerpoConTodosSusValores) {
  auto* m = muro<ParedContactoTerreno>("G1");
  m->ponAtributoTexto("Construcción", "Muro1");
  for (auto [a, v] : {std::pair{"X", "1.5"}, {"Y", "-2"}, {"Z", "0.25"}, {"Azimuth", "90"},
                      {"Inclinación", "60"}, {"Altura", "2.5"}, {"Anchura", "4"},
                      {"Origen", "ESPCO-V2"}, {"RoofPond", "Discontinuo"}, {"Pdec", "PD1"}})
    m->ponAtributoTexto(a, v);
  m->ponArea(12.5f);
  m->ponPerimetro(9);
  EXPECT_EQ(escrito(m, &Muro::escribirBDL),
            "            \"G1\" = UNDERGROUND-WALL\n"
            "                  Z-GROUND      =              0\n"
            "   COMPROBAR-REQUISITOS-MINIMOS = YES\n"
            "                  CONSTRUCTION  = \"Muro1\"  \n"
            "                  X             =            1.5\n"
            "                  Y             =             -2\n"
            "                  Z             =           0.25\n"
            "                  AZIMUTH       =             90\n"
            "                  TILT          =             60\n"
            "                  LOCATION      = SPACE-V2  \n"
            "                   HEIGHT        =            2.5\n"
            "                   WIDTH         =               4\n"
            "                  ROOFPOND      = \"Discontinuo\"\n"
            "                  PDEC              = \"PD1\"\n"
            "                   AREA          =            12.5\n"
            "                   PERIMETRO     =               9\n"
            "                      ..\n"
            "                  \"Muro1\" =  CONSTRUCTION\n"
            "                        TYPE   = LAYERS  \n"
            "                        LAYERS = \"Muro1\" \n"
            "                        ..\n");
  EXPECT_EQ(estado(6), "bien");
  // The shorter form of an exterior wall leaves out roof pond, PDEC, area
  // and perimeter (a ground-contact wall writes its project form there).
  EXPECT_EQ(escrito(m, &Muro::escribirBDLMurvane2), escrito(m, &Muro::escribirBDL));
  auto* e = muro<ParedExterior>("E1");
  e->copiarAtributosDe(m);
  e->ponArea(12.5f);
  e->ponPerimetro(9);
  const std::string corto = escrito(e, &Muro::escribirBDLMurvane2);
  EXPECT_NE(corto.find("LOCATION      = SPACE-V2  \n"), std::string::npos);
  for (const char* k : {"ROOFPOND", "PDEC", "AREA", "PERIMETRO"})
    EXPECT_EQ(corto.find(k), std::string::npos) << k;
  // An own outline replaces height and width.
  bdPoligonos::dameInstancia()->anadirHijo(new Poligono("G1_Poligono"));
  m->ponAtributoTexto("Poligono", "G1_Poligono");
  const std::string conPoligono = escrito(m, &Muro::escribirBDL);
  EXPECT_NE(conPoligono.find("                  POLYGON       = \"G1_Poligono\"\n"), std::string::npos);
  EXPECT_EQ(conPoligono.find("HEIGHT"), std::string::npos);
}

TEST_F(MuroRegistros, ElSueloDeLaPlantaNombraLaConstruccionInvertida) {
  auto* m = muro<ParedExterior>("Suelo");
  m->ponAtributoTexto("Construcción", "Muro1");
  m->ponAtributoTexto("Origen", "SUELO");
  puntos(m, {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0}});
  const std::string proyecto = escrito(m, &Muro::escribirBDL);
  const std::string motor = escrito(m, &Muro::escribirBDLLibreria);
  const std::string hermano = escrito(m, &Muro::escribirBDLMurvane);
  EXPECT_NE(proyecto.find("CONSTRUCTION  = \"Muro1\"  \n"), std::string::npos);
  EXPECT_NE(proyecto.find("\"Muro1\" =  CONSTRUCTION\n"), std::string::npos);
  EXPECT_NE(motor.find("CONSTRUCTION  = \"I_Muro1\"  \n"), std::string::npos);
  EXPECT_NE(motor.find("                  \"I_Muro1\" =  CONSTRUCTION\n"), std::string::npos);
  EXPECT_NE(motor.find("                        LAYERS = \"I_Muro1\" \n"), std::string::npos);
  EXPECT_EQ(hermano,
            "            \"Suelo\" = EXTERIOR-WALL\n"
            "                  CONSTRUCTION  = \"I_Muro1-C\"  \n"
            "                  LOCATION      = BOTTOM  \n"
            "                      ..\n");
  // A wall above the floor keeps its construction in every form.
  puntos(m, {{0, 0, 3}, {0, 3, 3}, {4, 3, 3}, {4, 0, 3}});
  EXPECT_NE(escrito(m, &Muro::escribirBDLLibreria).find("\"Muro1\"  \n"), std::string::npos);
  EXPECT_NE(escrito(m, &Muro::escribirBDLMurvane).find("\"Muro1-C\"  \n"), std::string::npos);
}

TEST_F(MuroRegistros, PalabrasDeLocalizacion) {
  struct Caso {
    const char* origen;
    const char* escrito;
  };
  const Caso casos[] = {{"TECHO", "TOP"}, {"SUELO", "BOTTOM"}, {"ESPCO-V2", "SPACE-V2"},
                        {"ESPCO-V12", "SPACE-V12"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.origen);
    EXPECT_EQ(Muro::localizacionDeOrigen(c.origen), c.escrito);
    EXPECT_EQ(Muro::origenDeLocalizacion(c.escrito), c.origen);
    auto* m = muro<ParedExterior>("M1");
    m->ponAtributoTexto("Origen", c.origen);
    const std::string t = escrito(m, &Muro::escribirBDL);
    EXPECT_NE(t.find(std::string("LOCATION      = ") + c.escrito + "  \n"), std::string::npos);
    auto* r = leido<ParedExterior>("R1", "EXTERIOR-WALL", "\"R1\"" + t.substr(t.find(" = EXTERIOR")));
    EXPECT_EQ(texto(r, "Origen"), c.origen);
    EXPECT_EQ(color(r, "Origen"), ESTADO_LEIDO);
    espacio->quitarHijo(m);
    espacio->quitarHijo(r);
  }
  // Short texts are kept whole; "Ninguno" writes no LOCATION.
  EXPECT_EQ(Muro::origenDeLocalizacion("SP"), "ESPCO");
  EXPECT_EQ(Muro::localizacionDeOrigen("E"), "SPACE");
  EXPECT_EQ(escrito(muro<ParedExterior>("M2"), &Muro::escribirBDL).find("LOCATION"), std::string::npos);
}

TEST_F(MuroRegistros, NumeroDeVerticeDeUnOrigen) {
  struct Caso {
    const char* texto;
    std::optional<int> numero;
  };
  const Caso casos[] = {{"ESPCO-V3", 3}, {"ESPCO-V12", 12}, {"V3", 3},         {"V12", 12},
                        {"V0", 0},       {"ESPCO-V", {}},   {"ESPCO-Vx", {}},  {"TECHO", {}},
                        {"", {}},        {"V1a", {}}};
  for (const auto& c : casos) EXPECT_EQ(Muro::numeroVertice(c.texto), c.numero) << c.texto;
}

TEST_F(MuroRegistros, TiposDeParamentoInterior) {
  struct Caso {
    const char* tipo;
    bool vecinoDado;
    const char* proyecto;   // INT-WALL-TYPE and NEXT-TO of the project and engine forms
    const char* hermano;    // of the sibling form
    const char* corto;      // of the shorter form
  };
  const std::string nt = "                  NEXT-TO       = \"S2\"  \n";
  const Caso casos[] = {
      {"ESTANDAR", false, "STANDARD", "STANDARD", "STANDARD"},
      {"ESTANDAR", true, "STANDARD+", "STANDARD+", "STANDARD+"},
      {"ADIABATICO", true, "ADIABATIC+", "ADIABATIC", "ADIABATIC"},
      {"MEDIANERA", true, "PARTY_WALL", "ADIABATIC", "PARTY_WALL"},
  };
  auto esperado = [&](std::string p) {
    const bool vecino = !p.empty() && p.back() == '+';
    if (vecino) p.pop_back();
    return "            \"I1\" = INTERIOR-WALL\n                  INT-WALL-TYPE = " + p + "  \n" +
           (vecino ? nt : "");
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.vecinoDado ? " with neighbour" : ""));
    auto* m = muro<ParedInterior>("I1");
    m->ponAtributoTexto("TipoParamento", c.tipo);
    if (c.vecinoDado) m->ponAtributoTexto("Vecino", "S2");
    for (auto forma : {&Muro::escribirBDL, &Muro::escribirBDLLibreria})
      EXPECT_EQ(escrito(m, forma).rfind(esperado(c.proyecto) + "   COMPROBAR-REQUISITOS-MINIMOS = NO\n", 0),
                0u);
    EXPECT_EQ(escrito(m, &Muro::escribirBDLMurvane).rfind(esperado(c.hermano) + "                  CONSTRUCTION", 0), 0u);
    EXPECT_EQ(escrito(m, &Muro::escribirBDLMurvane2).rfind(esperado(c.corto) + "                  CONSTRUCTION", 0), 0u);
    espacio->quitarHijo(m);
  }
  // A neighbour set back to "Ninguno" is no longer written.
  auto* m = muro<ParedInterior>("I1");
  m->ponAtributoTexto("Vecino", "S2");
  m->ponAtributoTexto("Vecino", "Ninguno");
  EXPECT_EQ(color(m, "Vecino"), ESTADO_DEFECTO);
  EXPECT_EQ(escrito(m, &Muro::escribirBDL).find("NEXT-TO"), std::string::npos);
  m->ponComprobarRequisitos(true);
  EXPECT_NE(escrito(m, &Muro::escribirBDL).find("   COMPROBAR-REQUISITOS-MINIMOS = YES\n"), std::string::npos);
}

TEST_F(MuroRegistros, LecturaDelTipoDeParamento) {
  struct Caso {
    const char* palabra;
    const char* tipo;
    const char* vecino;
  };
  const Caso casos[] = {{"PARTY_WALL", "MEDIANERA", "Ninguno"}, {"STANDARD", "ESTANDAR", "S2"},
                        {"ADIABATIC", "ADIABATICO", "S2"},       {"ADIABATICO", "ADIABATICO", "S2"},
                        {"", "ESTANDAR", "S2"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.palabra);
    const std::string tipo = *c.palabra ? std::string("  INT-WALL-TYPE = ") + c.palabra + "\n" : "";
    auto* m = leido<ParedInterior>("I1", "INTERIOR-WALL",
                                   "\"I1\" = INTERIOR-WALL\n" + tipo + "  NEXT-TO = \"S2\"\n  ..\n");
    EXPECT_EQ(texto(m, "TipoParamento"), c.tipo);
    EXPECT_EQ(texto(m, "Vecino"), c.vecino);
    espacio->quitarHijo(m);
  }
}

TEST_F(MuroRegistros, IdaYVueltaDeCadaClase) {
  auto* e = muro<ParedExterior>("E1");
  auto* i = muro<ParedInterior>("I1");
  auto* g = muro<ParedContactoTerreno>("G1");
  auto* t = muro<ParedTrombe>("T1");
  for (Muro* m : std::initializer_list<Muro*>{e, i, g, t}) {
    m->ponAtributoTexto("Construcción", "Muro1");
    for (auto [a, v] : {std::pair{"X", "-1.5"}, {"Y", "2"}, {"Azimuth", "270"}, {"Altura", "2.8"},
                        {"Anchura", "3.25"}, {"Origen", "ESPCO-V3"}, {"Air", "R1"}})
      m->ponAtributoTexto(a, v);
  }
  e->ponAtributoTexto("Absortividad", "0.45");
  i->ponAtributoTexto("TipoParamento", "ADIABATICO");
  i->ponAtributoTexto("Vecino", "S2");
  g->ponAtributoTexto("Profundidad", "-1.2");
  t->ponAtributoTexto("Tipo trombe", "FUERA-DENTRO");
  t->ponAtributoTexto("Acristalamiento", "Doble");
  t->ponAtributoTexto("Caudal aire", "3.5");
  auto leerComo = [this](Muro* original, const std::string& palabra, const std::string& fichero) -> Muro* {
    const std::string n = original->dameNombre() + "_L";
    const std::string copia = [&] {
      std::string f = fichero;
      const std::string cabecera = "\"" + original->dameNombre() + "\" = ";
      f.replace(f.find(cabecera), cabecera.size(), "\"" + n + "\" = ");
      return f;
    }();
    switch (original->dameTipo()) {
      case ParedExterior::TIPO: return leido<ParedExterior>(n, palabra, copia);
      case ParedInterior::TIPO: return leido<ParedInterior>(n, palabra, copia);
      case ParedContactoTerreno::TIPO: return leido<ParedContactoTerreno>(n, palabra, copia);
      default: return leido<ParedTrombe>(n, palabra, copia);
    }
  };
  for (auto [m, palabra] : {std::pair<Muro*, const char*>{e, "EXTERIOR-WALL"}, {i, "INTERIOR-WALL"},
                            {g, "UNDERGROUND-WALL"}, {t, "TROMBE-WALL"}}) {
    SCOPED_TRACE(palabra);
    const std::string original = escrito(m, &Muro::escribirBDL);
    Muro* r = leerComo(m, palabra, original);
    std::string otra = escrito(r, &Muro::escribirBDL);
    const std::string n = m->dameNombre();
    otra.replace(otra.find(n + "_L"), n.size() + 2, n);
    EXPECT_EQ(otra, original);
    bool modificado = false;
    r->dameAtributoLogico("Modificado", modificado);
    EXPECT_TRUE(modificado);
    EXPECT_EQ(color(r, "X"), ESTADO_LEIDO);
  }
  EXPECT_NE(escrito(t, &Muro::escribirBDL).find("                  TYPE-TROMBE   = OUT-IN\n"),
            std::string::npos);
}

// Each number a wall kind's table gives a key (its own and its base's) is
// written under that key by the project form and read back from it, and
// the key is one the kind's record has: a row added to a table travels
// without more code in the writer or the reader.
TEST_F(MuroRegistros, CadaNumeroDeLaTablaVaYVuelvePorSuClave) {
  const std::pair<Muro*, const char*> clases[] = {{muro<ParedExterior>("E1"), "EXTERIOR-WALL"},
                                                  {muro<ParedInterior>("I1"), "INTERIOR-WALL"},
                                                  {muro<ParedContactoTerreno>("G1"), "UNDERGROUND-WALL"},
                                                  {muro<ParedTrombe>("T1"), "TROMBE-WALL"}};
  for (auto [m, palabra] : clases) {
    SCOPED_TRACE(palabra);
    std::vector<const campos::Campo*> numeros;
    for (const campos::Tabla* t = m->dameCampos(); t; t = t->dameBase())
      for (const campos::Campo& c : t->dameCampos())
        if (c.clave && c.tipo == campos::Tipo::Real && c.conRango) numeros.push_back(&c);
    ASSERT_FALSE(numeros.empty());
    // A value of its own inside each range (never its middle, where a
    // coordinate's default lies).
    std::vector<float> dados;
    const auto n = static_cast<float>(numeros.size());
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      const campos::Campo& c = *numeros[i];
      const float v = c.minimo + (c.maximo - c.minimo) * (2 * static_cast<float>(i) + 1) / (2 * n + 3);
      dados.push_back(std::round(v * 1000) / 1000);
      m->ponAtributoTexto(c.nombre, plataforma::formatoC("%g", static_cast<double>(dados.back())));
      ASSERT_EQ(color(m, c.nombre), ESTADO_ENTRADO) << c.nombre;
    }
    const std::string registro = escrito(m, &Muro::escribirBDL);
    for (const campos::Campo* c : numeros)
      EXPECT_NE(registro.find(std::string(" ") + c->clave + " "), std::string::npos) << c->clave;
    EXPECT_TRUE(vocabulario::revisar(registro, vocabulario::Lector::Proyecto, 10).empty()) << registro;
    std::string copia = registro;
    const std::string cabecera = "\"" + m->dameNombre() + "\" = ";
    copia.replace(copia.find(cabecera), cabecera.size(), "\"L\" = ");
    Muro* r = nullptr;
    switch (m->dameTipo()) {
      case ParedExterior::TIPO: r = leido<ParedExterior>("L", palabra, copia); break;
      case ParedInterior::TIPO: r = leido<ParedInterior>("L", palabra, copia); break;
      case ParedContactoTerreno::TIPO: r = leido<ParedContactoTerreno>("L", palabra, copia); break;
      default: r = leido<ParedTrombe>("L", palabra, copia);
    }
    for (std::size_t i = 0; i < numeros.size(); ++i) {
      float v = -1e9f;
      r->dameAtributoReal(numeros[i]->nombre, v);
      EXPECT_NEAR(v, dados[i], 1e-5 * (1 + std::fabs(dados[i]))) << numeros[i]->nombre;
      EXPECT_EQ(color(r, numeros[i]->nombre), ESTADO_LEIDO) << numeros[i]->nombre;
    }
    espacio->quitarHijo(r);
  }
}

TEST_F(MuroRegistros, InclinacionQueFaltaSegunElOrigen) {
  for (auto [origen, palabra, inclinacion] :
       {std::tuple{"TECHO", "TOP", 0.0f}, {"SUELO", "BOTTOM", 180.0f}, {"ESPCO-V1", "SPACE-V1", 90.0f}}) {
    SCOPED_TRACE(origen);
    auto* m = leido<ParedExterior>(
        "M1", "EXTERIOR-WALL", std::string("\"M1\" = EXTERIOR-WALL\n  LOCATION = ") + palabra + "\n  ..\n");
    float t = -1, angulo = -1;
    m->dameAtributoReal("Inclinación", t);
    m->dameAtributoReal("ÁnguloRadianes", angulo);
    EXPECT_EQ(t, inclinacion);
    EXPECT_FLOAT_EQ(angulo, (90.0f - inclinacion) * 0.017453289f);
    EXPECT_EQ(color(m, "Inclinación"), ESTADO_DEFECTO);
    EXPECT_EQ(escrito(m, &Muro::escribirBDL).find("TILT"), std::string::npos);
    espacio->quitarHijo(m);
  }
}

TEST_F(MuroRegistros, PdecYRadiadorLeidosJuntosEscribenSoloPdec) {
  auto* m = leido<ParedExterior>("M1", "EXTERIOR-WALL",
                                 "\"M1\" = EXTERIOR-WALL\n  PDEC = \"P1\"\n  AIRRADIATOR = \"A1\"\n  ..\n");
  const std::string t = escrito(m, &Muro::escribirBDL);
  EXPECT_NE(t.find("PDEC              = \"P1\""), std::string::npos);
  EXPECT_EQ(t.find("AIRRADIATOR"), std::string::npos);
}

TEST_F(MuroRegistros, MuroTrombeNuevoYSuFormaParaElProgramaHermano) {
  auto* t = muro<ParedTrombe>("T1");
  EXPECT_EQ(escrito(t, &Muro::escribirBDL),
            std::string("            \"T1\" = TROMBE-WALL\n"
                        "                  ABSORPTANCE   =            0.7\n"
                        "                  AIR-FLOW-RATE =              2\n"
                        "                  GLASS-TYPE    = \"Ninguno\"\n"
                        "                  TYPE-TROMBE   = IN-IN\n"
                        "                  CONSTRUCTION  = \"Ninguno\"  \n"
                        "                      ..\n") +
                kConstruccionNinguno);
  t->ponAtributoTexto("Tipo trombe", "Ninguno");
  EXPECT_EQ(escrito(t, &Muro::escribirBDL).find("TYPE-TROMBE"), std::string::npos);
  EXPECT_EQ(escrito(t, &Muro::escribirBDLMurvane),
            "            \"T1\" = EXTERIOR-WALL\n"
            "                  CONSTRUCTION  = \"Ninguno-C\"  \n"
            "                      ..\n");
}

TEST_F(MuroRegistros, ContornoEspejoDeUnSueloParaElProgramaHermano) {
  const std::string nombre = "ContornoDeSueloConNombreLargo1";  // 30 characters
  auto* p = new Poligono(nombre);
  for (auto [x, y] : {std::pair{1.f, 2.f}, {5.f, 2.f}, {5.f, 6.f}, {1.f, 7.f}}) p->anadirVertice(x, y);
  bdPoligonos::dameInstancia()->anadirHijo(p);
  auto* espacioPol = new Poligono("S1_Pol");
  espacioPol->anadirVertice(10, 20);
  bdPoligonos::dameInstancia()->anadirHijo(espacioPol);
  espacio->ponAtributoTexto("Poligono", "S1_Pol");

  auto* m = muro<ParedExterior>("Suelo");
  m->ponAtributoTexto("Origen", "SUELO");
  m->ponAtributoTexto("Poligono", nombre);
  m->ponAtributoTexto("Azimuth", "30");
  m->crearPoligonoEspejo();
  const std::string espejo = m->damePoligonoEspejo();
  EXPECT_EQ(espejo.rfind(nombre.substr(5) + "-MR", 0), 0u) << espejo;
  auto* creado =
      dynamic_cast<Poligono*>(bdPoligonos::dameLista(bdPoligonos::LISTA_PROGRAMA)->buscarPorNombre(espejo));
  ASSERT_NE(creado, nullptr);
  const std::vector<std::pair<float, float>> esperado = {{2, 1}, {7, 1}, {6, 5}, {2, 5}};
  ASSERT_EQ(creado->dameNumeroVertices(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(creado->dameX(i), esperado[i].first) << i;
    EXPECT_EQ(creado->dameY(i), esperado[i].second) << i;
  }
  EXPECT_EQ(escrito(m, &Muro::escribirBDLMurvane),
            "            \"Suelo\" = EXTERIOR-WALL\n"
            "                  CONSTRUCTION  = \"Ninguno-C\"  \n"
            "                  X             =             10\n"
            "                  Y             =             20\n"
            "                  AZIMUTH       =            -60\n"
            "                  LOCATION      = BOTTOM  \n"
            "                  POLYGON       = \"" + espejo + "\"\n"
            "                      ..\n");
  // A ceiling with its own outline makes no mirror and names its own.
  auto* techo = muro<ParedExterior>("Techo");
  techo->ponAtributoTexto("Origen", "TECHO");
  techo->ponAtributoTexto("Poligono", nombre);
  techo->ponAtributoTexto("Azimuth", "-30");
  techo->crearPoligonoEspejo();
  EXPECT_EQ(techo->damePoligonoEspejo(), "");
  EXPECT_NE(escrito(techo, &Muro::escribirBDLMurvane).find("POLYGON       = \"" + nombre + "\""),
            std::string::npos);
}

}  // namespace
