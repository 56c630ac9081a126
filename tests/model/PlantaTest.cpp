#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/building/Planta.h"

namespace {

using pruebas::ElementoPrueba;

class PlantaTest : public pruebas::InstalacionModelo {
 protected:
  Planta* planta(const std::string& n = "P1") {
    auto* p = new Planta(n);
    Edificio::dameInstancia()->anadirHijo(p);
    return p;
  }
  static void leer(Planta* p, const std::string& registro) {
    LeerBDL todo = LeerBDL::desdeTexto(registro);
    LeerBDL r(todo, "FLOOR", p->dameNombre());
    p->leerBDL(&r);
  }
  static float real(Planta* p, const char* a) {
    float v = -99;
    p->dameAtributoReal(a, v);
    return v;
  }
  static int color(Planta* p, const char* a) {
    int e = -1;
    p->dameColorAtributo(a, e);
    return e;
  }
};

TEST_F(PlantaTest, FactoriaYCodigoUnico) {
  Edificio* e = Edificio::dameInstancia();
  const std::string n = e->crearHijo("Planta", Planta::TIPO);
  auto* p = dynamic_cast<Planta*>(e->buscarPorNombre(n));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->dameTipo(), 1);
  EXPECT_NE(p->dameCodigoUnico(), Planta("Otra").dameCodigoUnico());
  EXPECT_EQ(p->consultarContenedor(), 1);
}

TEST_F(PlantaTest, PlantaNuevaEscritaEnseguida) {
  Planta* p = planta();
  EXPECT_EQ(escrito(*p),
            "\"P1\" = FLOOR\n"
            "      POLYGON       =  \"Ninguno\"\n"
            "      FLOOR-HEIGHT  =              3\n"
            "      SPACE-HEIGHT  =              3\n"
            "      SHAPE         =  POLYGON\n"
            "      PREVIOUS      =  \"\"\n"
            "      ..\n");
  EXPECT_EQ(estado(1), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "PLANTA: P1: no tiene definido ningún espacio.");
}

TEST_F(PlantaTest, ValoresEntradosOLeidosSeEscriben) {
  Planta* p = planta();
  p->anadirHijo(new ElementoPrueba("S1"));
  p->ponAtributoTexto("Y", "-4.5");
  p->ponAtributoTexto("Z", "3.2");
  p->ponAtributoTexto("Multiplicador", "2");
  p->ponAtributoTexto("Azimuth", "120");
  p->ponAtributoTexto("PlantaAnterior", "P0");
  EXPECT_EQ(escrito(*p),
            "\"P1\" = FLOOR\n"
            "      Y             =           -4.5\n"
            "      Z             =             3.2\n"
            "      AZIMUTH       =            120\n"
            "      POLYGON       =  \"Ninguno\"\n"
            "      FLOOR-HEIGHT  =              3\n"
            "      SPACE-HEIGHT  =              3\n"
            "      MULTIPLIER    = 2\n"
            "      SHAPE         =  POLYGON\n"
            "      PREVIOUS      =  \"P0\"\n"
            "      ..\n");
  EXPECT_EQ(estado(1), "bien");
}

TEST_F(PlantaTest, LimitesDeLasEntradas) {
  struct Caso {
    const char* atributo;
    const char* texto;
    float valor;
    int estado;
  };
  const Caso casos[] = {
      {"Azimuth", "120", 120, ESTADO_ENTRADO},  {"Azimuth", "360", 360, ESTADO_ENTRADO},
      {"Azimuth", "361", 0, ESTADO_ERRONEO},    {"X", "-250.5", -250.5f, ESTADO_ENTRADO},
      {"Y", "1500", 1500, ESTADO_ENTRADO},      {"X", "", 0, ESTADO_ERRONEO},
      {"Z", "-100", -100, ESTADO_ENTRADO},      {"Z", "101", 0, ESTADO_ERRONEO},
      {"Z", "1.234", 1.23f, ESTADO_ENTRADO},    {"Multiplicador", "101", 1, ESTADO_ERRONEO},
      {"AlturaEspacios", "2.567", 2.567f, ESTADO_ENTRADO},
      {"AlturaPlanta", "-1", 3, ESTADO_ERRONEO},
  };
  for (const auto& c : casos) {
    Planta p("P");
    p.ponAtributoTexto("Azimuth", "45");
    p.ponAtributoTexto(c.atributo, c.texto);
    EXPECT_FLOAT_EQ(real(&p, c.atributo), c.valor) << c.atributo << " " << c.texto;
    EXPECT_EQ(color(&p, c.atributo), c.estado) << c.atributo << " " << c.texto;
  }
}

TEST_F(PlantaTest, AlturaDePlantaRedondeadaPasaALaDeEspacios) {
  Planta p("P");
  p.ponAtributoTexto("AlturaPlanta", "2.567");
  EXPECT_FLOAT_EQ(real(&p, "AlturaPlanta"), 2.57f);
  EXPECT_FLOAT_EQ(real(&p, "AlturaEspacios"), 2.57f);
  EXPECT_EQ(color(&p, "AlturaEspacios"), ESTADO_DEFECTO);
  EXPECT_FLOAT_EQ(p.dameValor("alturaEspacios"), 2.57f);
  p.ponAtributoTexto("AlturaEspacios", "2.4");
  EXPECT_FLOAT_EQ(real(&p, "AlturaPlanta"), 2.57f);
  EXPECT_FLOAT_EQ(real(&p, "AlturaEspacios"), 2.4f);
  std::string t;
  p.dameAtributoTexto("AlturaPlanta", t);
  EXPECT_EQ(t, "2.57");
}

TEST_F(PlantaTest, LecturaDelRegistro) {
  Planta* p = planta();
  leer(p,
       "\"P1\" = FLOOR\n  X = 2\n  Y = 3\n  Z = 6\n  AZIMUTH = 30\n  POLYGON = \"P1_Pol\"\n"
       "  FLOOR-HEIGHT = 3.2\n  SPACE-HEIGHT = 2.8\n  MULTIPLIER = 4\n  SHAPE = BOX\n"
       "  PREVIOUS = \"P0\"\n  ..\n");
  EXPECT_EQ(real(p, "X"), 2.0f);
  EXPECT_EQ(real(p, "Y"), 3.0f);
  EXPECT_EQ(real(p, "Z"), 6.0f);
  EXPECT_EQ(real(p, "Azimuth"), 30.0f);
  EXPECT_FLOAT_EQ(real(p, "AlturaPlanta"), 3.2f);
  EXPECT_FLOAT_EQ(real(p, "AlturaEspacios"), 2.8f);
  EXPECT_EQ(real(p, "Multiplicador"), 4.0f);
  EXPECT_EQ(p->dameNombrePoligono(), "P1_Pol");
  std::string t;
  p->dameAtributoTexto("Shape", t);
  EXPECT_EQ(t, "POLYGON");  // not read back
  p->dameAtributoTexto("PlantaAnterior", t);
  EXPECT_EQ(t, "P0");
  for (const char* a : {"Nombre", "Poligono", "X", "Y", "Z", "Azimuth", "Multiplicador"})
    EXPECT_EQ(color(p, a), ESTADO_LEIDO) << a;
  // X and Y read from the file are written back.
  const std::string escrita = escrito(*p);
  EXPECT_NE(escrita.find("      X             =              2\n"
                         "      Y             =              3\n"),
            std::string::npos);
}

TEST_F(PlantaTest, RegistroSinAlturaDeEspaciosNiPoligono) {
  Planta* p = planta();
  p->ponAtributoTexto("AlturaEspacios", "2.7");
  leer(p, "\"P1\" = FLOOR\n  Z = 3\n  ..\n");
  EXPECT_FLOAT_EQ(real(p, "AlturaEspacios"), 2.7f);
  EXPECT_EQ(p->dameNombrePoligono(), "DEFECTO POLIGONO");
  EXPECT_EQ(color(p, "Poligono"), ESTADO_DEFECTO);
  p->anadirHijo(new ElementoPrueba("S1"));
  escrito(*p);
  EXPECT_EQ(avisos.cuantos(), 0u);  // no missing-height box
  EXPECT_EQ(estado(1), "bien");
}

TEST_F(PlantaTest, SinAlturaDeEspaciosMuestraLaCaja) {
  Planta* p = planta();
  p->anadirHijo(new ElementoPrueba("S1"));
  p->ponAtributoTexto("AlturaEspacios", "0");
  escrito(*p);
  EXPECT_EQ(estado(1), "mal");
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("La altura de los espacios no ha sido indicada."),
            std::string::npos);
  EXPECT_TRUE(errores().empty());
}

TEST_F(PlantaTest, FormaDelProgramaHermano) {
  Edificio* e = Edificio::dameInstancia();
  e->ponAtributoTexto("Ángulo", "15");
  Planta* p = planta();
  p->ponAtributoTexto("Azimuth", "40");
  p->ponAtributoTexto("AlturaPlanta", "0");
  p->ponAtributoTexto("AlturaEspacios", "2.5");
  std::ostringstream s;
  p->escribirBDLMurvane(s);
  EXPECT_EQ(s.str(),
            "\"P1\" = FLOOR\n"
            "      Z             =               0\n"
            "      AZIMUTH       =             15\n"
            "      POLYGON       =  \"Ninguno\"\n"
            "      FLOOR-HEIGHT  =            2.5\n"
            "      MULTIPLIER    = 1\n"
            "      ..\n");
}

TEST_F(PlantaTest, CondicionYCopiaDeAtributos) {
  Planta* p = planta();
  p->ponAtributoTexto("Condición operación", "Ninguno");
  EXPECT_EQ(color(p, "Condición operación"), ESTADO_DEFECTO);
  p->ponAtributoTexto("Condición operación", "Oficina");
  EXPECT_EQ(color(p, "Condición operación"), ESTADO_ENTRADO);
  p->ponAtributoTexto("X", "5");
  p->ponAtributoTexto("Multiplicador", "3");
  p->ponAtributoTexto("Poligono", "Base");
  Planta copia("Copia");
  copia.copiarAtributosDe(p);
  EXPECT_EQ(real(&copia, "X"), 5.0f);
  EXPECT_EQ(real(&copia, "Multiplicador"), 3.0f);
  EXPECT_EQ(copia.dameNombrePoligono(), "Base");
  EXPECT_EQ(color(&copia, "X"), ESTADO_DEFECTO);  // states are not copied
}

TEST_F(PlantaTest, QuitarDe3DPorSuCodigo) {
  Planta* p = planta();
  escena.anadirPoligono(p->dameCodigoUnico(), 1, {{0, 0, 0}}, {"P1", "", "P1"});
  p->quitarDe3D();
  EXPECT_FALSE(escena.muestra(p->dameCodigoUnico()));
}

}  // namespace
