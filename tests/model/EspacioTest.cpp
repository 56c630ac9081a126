#include "tests/model/EspaciosPrueba.h"
#include "tests/model/InstalacionModelo.h"

#include "core/LeerBDL.h"
#include "model/conditions/CondicionOperacion.h"
#include "model/spaces/Espacio.h"
#include "model/building/Planta.h"
#include "platform/FallosPrograma.h"

namespace {

using pruebas::ElementoPrueba;

class EspacioTest : public pruebas::InstalacionModelo {
 protected:
  void SetUp() override {
    InstalacionModelo::SetUp();
    edificio = Edificio::dameInstancia();
    planta = new Planta("P1");
    edificio->anadirHijo(planta);
    espacio = new Espacio("S1");
    planta->anadirHijo(espacio);
  }
  static Poligono* poligono(const std::string& n, std::vector<std::pair<float, float>> v) {
    auto* p = new Poligono(n);
    for (auto [x, y] : v) p->anadirVertice(x, y);
    bdPoligonos::dameInstancia()->anadirHijo(p);
    return p;
  }
  static CondicionOperacion* condicionEstandar(const std::string& n, const std::string& nombreV,
                                               const std::string& tipo) {
    auto* c = new CondicionOperacion(n);
    c->ponAtributoTexto("NombreV", nombreV);
    c->ponAtributoTexto("Tipo espacio", tipo);
    bdCondicionOperacion::dameInstancia(bdLibreria::kEstandar)->anadirHijo(c);
    return c;
  }
  std::string texto(const char* a) {
    std::string t = "sin tocar";
    espacio->dameAtributoTexto(a, t);
    return t;
  }
  float real(const char* a) {
    float v = -99;
    espacio->dameAtributoReal(a, v);
    return v;
  }
  int color(const char* a) {
    int e = -1;
    espacio->dameColorAtributo(a, e);
    return e;
  }
  std::vector<std::pair<float, float>> contorno() {
    std::vector<std::pair<float, float>> r;
    for (const auto& p : espacio->dameCoordenadas()->damePuntos()) r.emplace_back(p.x, p.y);
    return r;
  }

  Edificio* edificio = nullptr;
  Planta* planta = nullptr;
  Espacio* espacio = nullptr;
};

void esperarContorno(const std::vector<std::pair<float, float>>& real,
                     const std::vector<std::pair<float, float>>& esperado) {
  ASSERT_EQ(real.size(), esperado.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    EXPECT_NEAR(real[i].first, esperado[i].first, 1e-4) << "punto " << i;
    EXPECT_NEAR(real[i].second, esperado[i].second, 1e-4) << "punto " << i;
  }
}

TEST_F(EspacioTest, ValoresDeUnEspacioNuevo) {
  edificio->ponAtributoEntero("Clase higrometría", 4);
  EXPECT_EQ(espacio->dameTipo(), 2);
  EXPECT_EQ(texto("TipoEspacio"), "Acondicionado");
  EXPECT_EQ(texto("Repetidor"), "1");
  EXPECT_EQ(texto("Radiación"), "FIXED");
  int opcion = 0;
  espacio->dameAtributoEntero("Opción", opcion);
  EXPECT_EQ(opcion, 1);
  EXPECT_EQ(texto("Clase higrometría"), "4");  // the building's class
  EXPECT_EQ(texto("Potencia iluminación"), "4.40");
  EXPECT_EQ(texto("VEEI Obj"), "7.0");
  EXPECT_EQ(texto("VEEI Ref"), "10.0");
  EXPECT_EQ(texto("Renovaciones"), "1.0");
  EXPECT_EQ(texto("X"), "-10000000000");
  EXPECT_EQ(real("X"), 0.0f);
  EXPECT_EQ(real("Azimuth"), Espacio::kNoDado);
  // A name that no kind holds changes nothing, and is told as a fault.
  plataforma::FallosGrabados fallos;
  EXPECT_EQ(texto("Desconocido"), "sin tocar");
  ASSERT_EQ(fallos.vistos().size(), 1u);
  EXPECT_NE(fallos.vistos()[0].find("\"Desconocido\""), std::string::npos) << fallos.vistos()[0];
}

struct CasoEntrada {
  const char* atributo;
  const char* texto;
  float valor;
  int estado;
  std::size_t cajas;
};

TEST_F(EspacioTest, EntradasConSusLimitesYValoresDeRechazo) {
  const CasoEntrada casos[] = {
      {"Altura", "2.7", 2.7f, ESTADO_ENTRADO, 0},
      {"Altura", "", 3.0f, ESTADO_ERRONEO, 0},
      {"Altura", "150", 3.0f, ESTADO_ERRONEO, 1},
      {"X", "-4999", -4999, ESTADO_ENTRADO, 0},
      {"Azimuth", "-361", 0, ESTADO_ERRONEO, 1},
      {"Repetidor", "0", 1, ESTADO_ERRONEO, 1},
      // Cleared fields take the constructor's values.
      {"Potencia iluminación", "", 4.4f, ESTADO_ERRONEO, 0},
      {"VEEI Obj", "", 7.0f, ESTADO_ERRONEO, 0},
      {"VEEI Ref", "x", 10.0f, ESTADO_ERRONEO, 0},
      {"Renovaciones", "", 1.0f, ESTADO_ERRONEO, 0},
      {"Renovaciones", "2", 2.0f, ESTADO_ENTRADO, 0},
  };
  for (const auto& c : casos) {
    avisos.olvidar();
    Espacio e("E");
    e.ponAtributoTexto(c.atributo, c.texto);
    float v = -99;
    int estado = -1;
    e.dameAtributoReal(c.atributo, v);
    e.dameColorAtributo(c.atributo, estado);
    EXPECT_FLOAT_EQ(v, c.valor) << c.atributo << " '" << c.texto << "'";
    EXPECT_EQ(estado, c.estado) << c.atributo << " '" << c.texto << "'";
    EXPECT_EQ(avisos.cuantos(), c.cajas) << c.atributo << " '" << c.texto << "'";
  }
  Espacio e("E");
  e.ponAtributoEntero("Clase higrometría", 7);
  int clase = 0;
  e.dameAtributoEntero("Clase higrometría", clase);
  EXPECT_EQ(clase, 3);
}

TEST_F(EspacioTest, OpcionesDeHigrometria) {
  espacio->ponAtributoLogico("Ritmo", true);
  int opcion = 0;
  espacio->dameAtributoEntero("Opción", opcion);
  EXPECT_EQ(opcion, 1);  // the option by class is still set and read first
  EXPECT_EQ(color("Ritmo"), ESTADO_ENTRADO);
  EXPECT_EQ(color("Clase higrometría"), ESTADO_DEFECTO);
  espacio->ponAtributoLogico("Clase higrometría", false);
  espacio->dameAtributoEntero("Opción", opcion);
  EXPECT_EQ(opcion, 2);
}

TEST_F(EspacioTest, CondicionesHeredadasDePlantaYEdificio) {
  edificio->ponAtributoTexto("SpaceCondition", "Residencial");
  EXPECT_EQ(texto("CondicionesOperacionales"), "Residencial");
  planta->ponAtributoTexto("Condición operación", "Oficina");
  EXPECT_EQ(texto("CondicionesOperacionales"), "Oficina");
  espacio->ponAtributoTexto("Condicion", "Aula");
  EXPECT_EQ(texto("CondicionesOperacionales"), "Aula");
  EXPECT_EQ(texto("SistemaCondiciones"), "Aula");
  EXPECT_EQ(texto("SpaceCondiciones"), "Aula");

  Espacio* otro = new Espacio("S2");
  auto* p2 = new Planta("P2");
  edificio->anadirHijo(p2);
  p2->anadirHijo(otro);
  edificio->ponAtributoTexto("SpaceCondition", "Ninguno");
  std::string t = "del llamante";
  otro->dameAtributoTexto("CondicionesOperacionales", t);
  EXPECT_EQ(t, "del llamante");
}

TEST_F(EspacioTest, ListasDeConstruccionesYHuecos) {
  struct Muro : ElementoPrueba {
    Muro(const std::string& n, std::uint8_t t, const std::string& c) : ElementoPrueba(n), c_(c) { tipo = t; }
    void dameAtributoTexto(const std::string& a, std::string& v) override {
      if (a == "Construcción") v = c_;
      else if (a == "Hueco") v = c_;
    }
    std::string c_;
  };
  auto* exterior = new Muro("M1", 3, "Fachada");
  exterior->anadirHijo(new Muro("V1", 4, "Ventana doble"));
  auto* interior = new Muro("M2", 5, "Tabique");
  interior->anadirHijo(new Muro("V2", 4, "Puerta"));
  espacio->anadirHijo(exterior);
  espacio->anadirHijo(interior);
  espacio->anadirHijo(new Muro("M3", 3, "Fachada"));
  espacio->anadirHijo(new Muro("M4", 3, "Ninguno"));
  std::vector<std::string> lista{"ya"};
  espacio->dameAtributoLista("Cerramientos", lista);
  EXPECT_EQ(lista, (std::vector<std::string>{"ya", "Fachada", "Tabique"}));
  lista.clear();
  espacio->dameAtributoLista("Huecos", lista);
  EXPECT_EQ(lista, std::vector<std::string>{"Ventana doble"});
}

TEST_F(EspacioTest, ComprobacionYNombreCorto) {
  espacio->comprobar();
  EXPECT_EQ(estado(2), "mal");
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "ESPACIO: S1: no tiene definido los muros.");

  FicheroLog::dameInstancia()->inicializar();
  espacio->ponAtributoTexto("TipoEspacio", "No habitable");
  espacio->comprobar();
  ASSERT_EQ(errores().size(), 1u);
  EXPECT_EQ(errores()[0], "ESPACIO: S1 Ninguno");

  FicheroLog::dameInstancia()->inicializar();
  espacio->ponAtributoEntero("Multiplicado", 1);
  espacio->comprobar();
  EXPECT_EQ(estado(2), "bien");
  EXPECT_TRUE(errores().empty());
  EXPECT_EQ(espacio->dameNombreMurvane(), "S1");
}

TEST_F(EspacioTest, NombresLargosDanNombresCortosDistintos) {
  const std::string base(38, 'a');
  auto* a = new Espacio(base + "01");
  auto* b = new Espacio(base + "02");
  auto* c = new Espacio("b" + base + "01");  // the same last 32 characters as a
  for (auto* e : {a, b, c}) planta->anadirHijo(e);
  for (auto* e : {a, b, c}) e->comprobar();
  EXPECT_EQ(a->dameNombreMurvane(), std::string(30, 'a') + "01");
  EXPECT_EQ(b->dameNombreMurvane(), std::string(30, 'a') + "02");
  EXPECT_EQ(c->dameNombreMurvane().size(), 32u);
  EXPECT_NE(c->dameNombreMurvane(), a->dameNombreMurvane());
}

TEST_F(EspacioTest, QuitarHijoBorraElMuroYSuPoligonoSinOtroUso) {
  poligono("M1_Poligono", {{0, 0}, {1, 0}, {1, 1}});
  poligono("Comun", {{0, 0}, {1, 0}, {1, 1}});
  espacio->anadirHijo(new ElementoPrueba("M1", "M1_Poligono"));
  espacio->anadirHijo(new ElementoPrueba("M2", "Comun"));
  espacio->ponAtributoTexto("Poligono", "Comun");
  espacio->quitarHijo(espacio->dameHijo(0));
  espacio->quitarHijo(espacio->dameHijo(0));
  EXPECT_EQ(espacio->dameNumeroHijos(), 0);
  ASSERT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), 1);
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameHijo(0)->dameNombre(), "Comun");
  espacio->quitarHijo(nullptr);
}

TEST_F(EspacioTest, TransformacionesDelPlano) {
  using P = Espacio::PuntoPlano;
  P p[2] = {{1, 0}, {0, 1}};
  Espacio::transformarPuntos({0, 0}, {1, 0}, {0, 0}, {1, 0}, 90, 0, 0, 2, p, p);
  EXPECT_NEAR(p[0].x, 0, 1e-5);
  EXPECT_NEAR(p[0].y, -1, 1e-5);
  EXPECT_NEAR(p[1].x, 1, 1e-5);
  EXPECT_NEAR(p[1].y, 0, 1e-5);
  P q[1] = {{1, 0}};
  P r[1];
  Espacio::transformarPuntos({0, 0}, {0, 1}, {0, 0}, {1, 0}, Espacio::kNoDado, Espacio::kNoDado,
                             Espacio::kNoDado, 1, r, q);
  EXPECT_NEAR(r[0].x, 0, 1e-5);
  EXPECT_NEAR(r[0].y, 1, 1e-5);

  poligono("Cuatro", {{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  P a, b;
  ASSERT_TRUE(Espacio::dameLadoReferencia("Cuatro", "V4", a, b));
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(a.y, 4);
  EXPECT_EQ(b.x, 0);
  EXPECT_EQ(b.y, 0);
  ASSERT_TRUE(Espacio::dameLadoReferencia("Cuatro", "ESPCO-V2", a, b));
  EXPECT_EQ(a.x, 4);
  EXPECT_EQ(b.y, 4);
  EXPECT_FALSE(Espacio::dameLadoReferencia("Nadie", "V1", a, b));
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_NE(avisos.ultimo().texto.find("Nadie"), std::string::npos);
}

TEST_F(EspacioTest, ColocacionSinEtiquetaConGiroDelEdificio) {
  poligono("S1_Pol", {{0, 0}, {2, 0}, {2, 1}, {0, 1}});
  espacio->ponAtributoTexto("Poligono", "S1_Pol");
  espacio->ponAtributoTexto("X", "10");
  espacio->ponAtributoTexto("Y", "5");
  espacio->ponAtributoTexto("Z", "1");
  planta->ponAtributoTexto("Z", "3");
  planta->ponAtributoTexto("X", "100");  // no label: the floor's placement does not apply
  espacio->calcularGeometria();
  esperarContorno(contorno(), {{10, 5}, {12, 5}, {12, 6}, {10, 6}});
  EXPECT_FLOAT_EQ(espacio->dameCoordenadas()->dameZ(0), 4);
  EXPECT_FLOAT_EQ(espacio->dameArea(), 2);
  ASSERT_TRUE(escena.muestra(espacio->dameCodigoUnico()));
  const auto& mostrado = escena.poligonos().at(espacio->dameCodigoUnico());
  EXPECT_EQ(mostrado.tipo, 2);
  EXPECT_EQ(mostrado.etiquetas, (plataforma::EtiquetasEscena{"P1", "S1", "S1", "NULL"}));

  edificio->ponAtributoReal("Building", 90);
  edificio->ponAtributoTexto("Nombre", "Edificio");
  espacio->calcularGeometria();
  esperarContorno(contorno(), {{5, -10}, {5, -12}, {6, -12}, {6, -10}});
  EXPECT_EQ(escena.operaciones().back().rfind("actualizar", 0), 0u);
}

TEST_F(EspacioTest, ColocacionPorUnLadoDeLaPlanta) {
  poligono("P1_Pol", {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  planta->ponAtributoTexto("Poligono", "P1_Pol");
  poligono("S1_Pol", {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  espacio->ponAtributoTexto("Poligono", "S1_Pol");
  espacio->ponAtributoTexto("Origen", "PLNTA-V2");
  espacio->calcularGeometria();
  // The space's x axis runs along the floor's second edge, from (10, 0) up.
  esperarContorno(contorno(), {{10, 0}, {10, 1}, {9, 1}, {9, 0}});

  planta->ponAtributoTexto("X", "20");  // with a label the floor's placement applies
  espacio->calcularGeometria();
  esperarContorno(contorno(), {{30, 0}, {30, 1}, {29, 1}, {29, 0}});
}

TEST_F(EspacioTest, PoligonoInexistenteNoTocaElContorno) {
  espacio->ponAtributoTexto("Poligono", "Nadie");
  espacio->calcularGeometria();
  EXPECT_EQ(espacio->dameNumeroPuntos(), 0);
  EXPECT_FALSE(escena.muestra(espacio->dameCodigoUnico()));
}

TEST_F(EspacioTest, QuitarDe3DYVolverAAnadir) {
  poligono("S1_Pol", {{0, 0}, {1, 0}, {1, 1}});
  espacio->ponAtributoTexto("Poligono", "S1_Pol");
  espacio->calcularGeometria();
  escena.anadirMarcadores(espacio->dameCodigoUnico(), {{0, 0, 0}});
  espacio->quitarDe3D();
  EXPECT_FALSE(escena.muestra(espacio->dameCodigoUnico()));
  EXPECT_TRUE(escena.marcadores().empty());
  espacio->calcularGeometria();
  EXPECT_EQ(escena.operaciones().back().rfind("anadir", 0), 0u);
}

TEST_F(EspacioTest, BorrarGeometriaConEspaciosReales) {
  poligono("Comun", {{0, 0}, {1, 0}, {1, 1}});
  espacio->ponAtributoTexto("Poligono", "Comun");
  auto* otro = new Espacio("S2");
  planta->anadirHijo(otro);
  otro->ponAtributoTexto("Poligono", "Comun");
  auto* muro = new ElementoPrueba("M1");
  espacio->anadirHijo(muro);
  espacio->calcularGeometria();
  otro->calcularGeometria();
  edificio->borrarGeometria();
  EXPECT_EQ(edificio->dameNumeroHijos(), 0);
  EXPECT_TRUE(escena.poligonos().empty());
  EXPECT_EQ(bdPoligonos::dameInstancia()->dameNumeroHijos(), 0);
}

TEST_F(EspacioTest, FilasDeResumenYHigrometria) {
  espacio->ponAtributoTexto("Altura", "2.5");
  espacio->ponAtributoTexto("Condicion", "Residencial");
  std::vector<std::string> fila;
  espacio->rellenarFilaResumen(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"S1", "P1", "Residencial", "3", "0.00", "2.50"}));
  espacio->ponAtributoLogico("Humedad", true);
  espacio->ponAtributoLogico("Clase higrometría", false);
  fila.clear();
  espacio->escribirFilaHigrometria(fila);
  EXPECT_EQ(fila, (std::vector<std::string>{"S1", "-", "-", "65.00", "Residencial", "1", "0.00", "2.50"}));
}

}  // namespace
