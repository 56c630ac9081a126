// Attributes answered from a kind's table: the standard operations of each
// type, a base kind's table, names that the kind or every kind lacks, and
// the readers' numbers through the setters' ranges.
#include "core/Campos.h"
#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"

#include "platform/Avisos.h"
#include "platform/FallosPrograma.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Base : public ObjetoBase {
 public:
  explicit Base(const std::string& n) : ObjetoBase(n) {}
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  float altura = 3;
  std::int32_t estadoAltura = ESTADO_DEFECTO;
  std::string tipo_ = "Ninguno";
  std::int32_t estadoTipo = ESTADO_DEFECTO;
  static const campos::Tabla kCampos;
};

const campos::Tabla Base::kCampos{
    "Base",
    {campos::real("PruebaAltura", &Base::altura, &Base::estadoAltura, 0, 100, 3, 2),
     campos::texto("PruebaTipo", &Base::tipo_, &Base::estadoTipo, "Ninguno")}};

class Hija : public Base {
 public:
  explicit Hija(const std::string& n) : Base(n) {}
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  std::int32_t pisos = 1;
  std::int32_t estadoPisos = ESTADO_DEFECTO;
  bool marca = false;
  static const campos::Tabla kCampos;
};

const campos::Tabla Hija::kCampos{
    "Hija",
    {campos::entero("PruebaPisos", &Hija::pisos, &Hija::estadoPisos, 1, 10, 1).con(campos::kDameReal),
     campos::logico("PruebaMarca", &Hija::marca),
     campos::propio("PruebaDoble", campos::Tipo::Real).alDarReal([](ObjetoBase& o, float& v) {
       v = 2 * static_cast<Hija&>(o).altura;
     })},
    &Base::kCampos};

// Only the base kind holds it.
class Otra : public ObjetoBase {
 public:
  explicit Otra(const std::string& n) : ObjetoBase(n) {}
  const campos::Tabla* dameCampos() const override { return &kCampos; }
  std::string dato;
  static const campos::Tabla kCampos;
};

const campos::Tabla Otra::kCampos{"Otra", {campos::texto("PruebaSoloOtra", &Otra::dato)}};

// A kind whose record the table writes and reads.
class ConRegistro : public ObjetoBase {
 public:
  explicit ConRegistro(const std::string& n) : ObjetoBase(n) {}
  const campos::Tabla* dameCampos() const override { return &kCampos; }

  float ancho = 1, alto = 2, giro = 0;
  std::int32_t estadoAncho = ESTADO_DEFECTO, estadoAlto = ESTADO_DEFECTO, estadoGiro = ESTADO_DEFECTO;
  std::int32_t capas = 1, estadoCapas = ESTADO_DEFECTO;
  std::string vidrio = "Ninguno";
  std::int32_t estadoVidrio = ESTADO_DEFECTO;
  static const campos::Tabla kCampos;
};

using Escritura = campos::Campo::Escritura;
const campos::Tabla ConRegistro::kCampos{
    "ConRegistro",
    {campos::real("PruebaAncho", &ConRegistro::ancho, &ConRegistro::estadoAncho, 0, 10, 1)
         .enRegistro("WIDTH", Escritura::Siempre)
         .enUnidad("m"),
     campos::real("PruebaAlto", &ConRegistro::alto, &ConRegistro::estadoAlto, 0, 10, 2)
         .enRegistro("HEIGHT", Escritura::SiDado),
     campos::entero("PruebaCapas", &ConRegistro::capas, &ConRegistro::estadoCapas, 1, 9, 1)
         .enRegistro("N-LAYERS-OF-THE-RECORD", Escritura::SiDado),
     campos::texto("PruebaVidrio", &ConRegistro::vidrio, &ConRegistro::estadoVidrio, "Ninguno")
         .enRegistro("GLASS-TYPE", Escritura::Siempre),
     // Written and read by the kind's own code.
     campos::real("PruebaGiro", &ConRegistro::giro, &ConRegistro::estadoGiro, -360, 360, 0)
         .enRegistro("AZIMUTH")
         .leidoPorElTipo()}};

}  // namespace

TEST(Campos, EachTypeAnswersItsOperationsHereAndInTheBaseTable) {
  plataforma::AvisosGrabados avisos;
  Hija h("H");
  std::string t = "sin tocar";
  h.dameAtributoTexto("PruebaAltura", t);
  EXPECT_EQ(t, "3.00");
  h.ponAtributoTexto("PruebaAltura", "12,5");
  float r = 0;
  h.dameAtributoReal("PruebaAltura", r);
  EXPECT_EQ(r, 12.5f);
  int e = 0;
  h.dameColorAtributo("PruebaAltura", e);
  EXPECT_EQ(e, ESTADO_ENTRADO);
  // A refused text: the box, the fallback and the refused state.
  h.ponAtributoTexto("PruebaAltura", "101");
  h.dameAtributoReal("PruebaAltura", r);
  h.dameColorAtributo("PruebaAltura", e);
  EXPECT_EQ(r, 3.0f);
  EXPECT_EQ(e, ESTADO_ERRONEO);
  ASSERT_EQ(avisos.cuantos(), 1u);

  // Texts: the default text sets the default state.
  h.ponAtributoTexto("PruebaTipo", "A");
  h.dameColorAtributo("PruebaTipo", e);
  EXPECT_EQ(e, ESTADO_ENTRADO);
  h.ponAtributoTexto("PruebaTipo", "Ninguno");
  h.dameColorAtributo("PruebaTipo", e);
  EXPECT_EQ(e, ESTADO_DEFECTO);

  // Integers, also as reals; logical values; an attribute's own getter.
  h.ponAtributoTexto("PruebaPisos", "4");
  int n = 0;
  h.dameAtributoEntero("PruebaPisos", n);
  h.dameAtributoReal("PruebaPisos", r);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(r, 4.0f);
  h.ponAtributoLogico("PruebaMarca", true);
  bool b = false;
  h.dameAtributoLogico("PruebaMarca", b);
  EXPECT_TRUE(b);
  h.dameAtributoReal("PruebaDoble", r);
  EXPECT_EQ(r, 6.0f);

  // An operation the attribute does not answer leaves the value alone.
  n = -7;
  h.dameAtributoEntero("PruebaAltura", n);
  EXPECT_EQ(n, -7);
  h.ponAtributoReal("PruebaTipo", 1);
  h.dameAtributoTexto("PruebaTipo", t);
  EXPECT_EQ(t, "Ninguno");
}

TEST(Campos, ANameOfAnotherKindIsIgnoredOneOfNoKindIsAFault) {
  plataforma::FallosGrabados fallos;
  Hija h("H");
  std::string t = "sin tocar";
  h.dameAtributoTexto("PruebaSoloOtra", t);
  h.ponAtributoTexto("PruebaSoloOtra", "x");
  EXPECT_EQ(t, "sin tocar");
  EXPECT_TRUE(fallos.vistos().empty());

  h.dameAtributoTexto("PruebaAltur", t);
  h.ponAtributoTexto("PruebaAltur", "5");
  EXPECT_EQ(t, "sin tocar");
  EXPECT_EQ(h.altura, 3.0f);
  ASSERT_EQ(fallos.vistos().size(), 2u);
  EXPECT_EQ(fallos.vistos()[0], "attribute \"PruebaAltur\" asked of a Hija: no kind has it");

  // An object without a table answers nothing and tells nothing.
  ObjetoBase sinTabla("S");
  sinTabla.dameAtributoTexto("PruebaAltur", t);
  EXPECT_EQ(fallos.vistos().size(), 2u);
}

TEST(Campos, ReadNumbersGoThroughTheSettersRange) {
  plataforma::AvisosGrabados avisos;
  campos::tomarRechazos();
  struct Caso {
    const char* registro;
    float altura;
    std::int32_t estado;
    const char* rechazo;  // "" when the value is kept
  } casos[] = {
      {"\"H\" = X\n   HEIGHT = 7.5\n   ..", 7.5f, ESTADO_LEIDO, ""},
      {"\"H\" = X\n   HEIGHT = 100\n   ..", 100, ESTADO_LEIDO, ""},
      {"\"H\" = X\n   HEIGHT = 1e6\n   ..", 3, ESTADO_ERRONEO,
       "H, PruebaAltura: 1000000.000000 > 100.000000 (máximo), valor por defecto: 3.000000"},
      {"\"H\" = X\n   HEIGHT = -1\n   ..", 3, ESTADO_ERRONEO,
       "H, PruebaAltura: -1.000000 < 0.000000 (mínimo), valor por defecto: 3.000000"},
      {"\"H\" = X\n   HEIGHT = 1e39\n   ..", 3, ESTADO_ERRONEO, "H, PruebaAltura: inf, valor por defecto: 3.000000"},
      {"\"H\" = X\n   ..", 9, ESTADO_DEFECTO, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.registro);
    Hija h("H");
    h.altura = 9;
    LeerBDL lector = LeerBDL::desdeTexto(c.registro);
    h.leerCampo(&lector, "HEIGHT ", "PruebaAltura");
    EXPECT_EQ(h.altura, c.altura);
    EXPECT_EQ(h.estadoAltura, c.estado);
    const std::vector<std::string> rechazos = campos::tomarRechazos();
    if (*c.rechazo) {
      ASSERT_EQ(rechazos.size(), 1u);
      EXPECT_EQ(rechazos[0], c.rechazo);
    } else {
      EXPECT_TRUE(rechazos.empty());
    }
  }
  // A reader shows no box: the file's reader shows the noted lines.
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST(Campos, ANumberGivenAsANumberKeepsTheTextSettersRules) {
  plataforma::AvisosGrabados avisos;
  ObjetoBase o("O");
  float v = 1;
  std::int32_t e = ESTADO_DEFECTO;
  o.ponerReal(v, e, 1, 0, 10, 5);
  EXPECT_EQ(e, ESTADO_DEFECTO);  // the same value: nothing changes
  o.ponerReal(v, e, 2, 0, 10, 5);
  EXPECT_EQ(v, 2.0f);
  EXPECT_EQ(e, ESTADO_ENTRADO);
  o.ponerReal(v, e, 11, 0, 10, 5);
  EXPECT_EQ(v, 5.0f);
  EXPECT_EQ(e, ESTADO_ERRONEO);
  EXPECT_TRUE(o.hayErrorAcumulado());
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "11.000000 > 10.000000 (máximo), valor por defecto: 5.000000");
}

// One description of a field: its key, and who writes and reads it, come
// from the entry; what the table writes the table reads back.
TEST(Campos, TheTableWritesAndReadsTheKeysOfItsEntries) {
  plataforma::AvisosGrabados avisos;
  ConRegistro o("O");
  std::ostringstream nuevo;
  campos::escribirCampos(nuevo, o, ConRegistro::kCampos, 3);
  // A value written only when given is left out while it is the default.
  EXPECT_EQ(nuevo.str(),
            "   WIDTH         =              1\n"
            "   GLASS-TYPE    = \"Ninguno\"\n");

  o.ponAtributoTexto("PruebaAncho", "2.5");
  o.ponAtributoTexto("PruebaAlto", "7");
  o.ponAtributoTexto("PruebaCapas", "3");
  o.ponAtributoTexto("PruebaVidrio", "Doble");
  o.ponAtributoTexto("PruebaGiro", "90");
  std::ostringstream f;
  f << "\"O\" = PRUEBA\n";
  campos::escribirCampos(f, o, ConRegistro::kCampos, 3);
  f << "   ..\n";
  // A key longer than its column keeps one blank before "=".
  EXPECT_EQ(f.str(),
            "\"O\" = PRUEBA\n"
            "   WIDTH         =            2.5\n"
            "   HEIGHT        =              7\n"
            "   N-LAYERS-OF-THE-RECORD = 3\n"
            "   GLASS-TYPE    = \"Doble\"\n"
            "   ..\n");

  ConRegistro leido("O");
  LeerBDL lector = LeerBDL::desdeTexto(f.str() + "\"P\" = PRUEBA\n   AZIMUTH = 45\n   ..\n");
  bool encontrado = true;
  LeerBDL registro(lector, "PRUEBA", "O", encontrado);
  ASSERT_TRUE(encontrado);
  leido.leerCampos(&registro, ConRegistro::kCampos);
  EXPECT_EQ(leido.ancho, 2.5f);
  EXPECT_EQ(leido.alto, 7.0f);
  EXPECT_EQ(leido.capas, 3);
  EXPECT_EQ(leido.vidrio, "Doble");
  for (std::int32_t e : {leido.estadoAncho, leido.estadoAlto, leido.estadoCapas, leido.estadoVidrio})
    EXPECT_EQ(e, ESTADO_LEIDO);
  // The key read apart is left to its kind.
  EXPECT_EQ(leido.giro, 0.0f);
  EXPECT_EQ(leido.estadoGiro, ESTADO_DEFECTO);
  EXPECT_TRUE(leido.leerCampo(&registro, ConRegistro::kCampos.de(&ConRegistro::giro)) == false);
  EXPECT_EQ(avisos.cuantos(), 0u);
}

TEST(Campos, CopiesAndRefusedValuesGoThroughTheTable) {
  plataforma::AvisosGrabados avisos;
  ConRegistro a("A");
  a.ponAtributoTexto("PruebaAlto", "4");
  a.ponAtributoTexto("PruebaVidrio", "Doble");
  a.ponAtributoTexto("PruebaCapas", "12");  // refused: the fallback, in the refused state
  ConRegistro sin("B"), con("C");
  campos::copiarCampos(sin, a, ConRegistro::kCampos, false);
  campos::copiarCampos(con, a, ConRegistro::kCampos, true);
  for (ConRegistro* c : {&sin, &con}) {
    EXPECT_EQ(c->alto, 4.0f);
    EXPECT_EQ(c->vidrio, "Doble");
    EXPECT_EQ(c->capas, 1);
    EXPECT_NE(c->dameNombre(), "A");
  }
  EXPECT_EQ(sin.estadoAlto, ESTADO_DEFECTO);
  EXPECT_EQ(con.estadoAlto, ESTADO_ENTRADO);
  EXPECT_EQ(con.estadoVidrio, ESTADO_ENTRADO);

  std::vector<std::string> rechazados;
  campos::valoresRechazados(con, rechazados);
  EXPECT_EQ(rechazados, std::vector<std::string>{"PruebaCapas"});

  // A member no entry keeps is a fault of the caller.
  plataforma::FallosGrabados fallos;
  const campos::Campo& ninguno = Base::kCampos.de(&Base::estadoAltura);
  EXPECT_EQ(ninguno.clave, nullptr);
  ASSERT_EQ(fallos.vistos().size(), 1u);
  EXPECT_EQ(fallos.vistos()[0], "a member of a Base that no entry of its table keeps");
}
