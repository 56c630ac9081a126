/*
 * Pins down what ObjetoBase offers to the kinds built on it: turning typed text into bounded
 * numbers, storing values with their state, checking names, splitting fields and reading keywords
 * from a BDL record. A conversion that fails returns the default and raises two flags; the
 * actualizar methods use the first to choose the state and then clear it, while the accumulated
 * one stays until the caller clears it. The message boxes go to a recorder, so tests can compare
 * their text.
 */
#include "core/LeerBDL.h"
#include "core/ObjetoBase.h"

#include "platform/Avisos.h"
#include "platform/Numeros.h"

#include <gtest/gtest.h>

using plataforma::AvisosGrabados;

namespace {

// One conversion and its outcome. falla and aviso are separate because a text that is no number
// fails silently when the default lies within the bounds, while a value out of bounds fails with a
// box.
struct CasoReal {
  const char* texto;
  float minimo, maximo, porDefecto;
  float esperado;
  bool falla;
  const char* aviso;  // "" when no box is shown
};

// The recorder lives as long as the test, so it gathers the boxes of every row; tests that count
// them call olvidar before each conversion.
class Conversion : public ::testing::Test {
 protected:
  AvisosGrabados avisos;
  ObjetoBase objeto{"O"};
};

}  // namespace

// Both bounds are inclusive: with 0 to 10, "10" and "0" pass, while "12" returns the default 5,
// raises both flags and shows one box. Comma and point both work as decimal mark, and surrounding
// blanks are ignored, but trailing letters, hexadecimal, nan and inf are refused.
TEST_F(Conversion, ConvertirRealSegunElTexto) {
  const CasoReal casos[] = {
      {"", 0, 10, 5, 5, true, ""},
      {"abc", 0, 10, 5, 5, true, ""},
      {"1.5x", 0, 10, 5, 5, true, ""},
      {"nan", 0, 10, 5, 5, true, ""},
      {"inf", 0, 1e30f, 5, 5, true, ""},
      {"0x4", 0, 10, 5, 5, true, ""},
      {"7", 0, 10, 5, 7, false, ""},
      {" 2.5 ", 0, 10, 5, 2.5f, false, ""},
      {"2,5", 0, 10, 5, 2.5f, false, ""},
      {"1e1", 0, 10, 5, 10, false, ""},
      {"10", 0, 10, 5, 10, false, ""},
      {"0", 0, 10, 5, 0, false, ""},
      // A bound is the single-precision value of its text: the same text passes.
      {"7.14", 0, 7.14f, 5.6f, 7.14f, false, ""},
      {"5.81", 0, 5.81f, 5.6f, 5.81f, false, ""},
      {"0.00001", 0.00001f, 1, 0.1f, 0.00001f, false, ""},
      {"5.82", 0, 5.81f, 5.6f, 5.6f, true, "5.820000 > 5.810000 (máximo), valor por defecto: 5.600000"},
      {"12", 0, 10, 5, 5, true, "12.000000 > 10.000000 (máximo), valor por defecto: 5.000000"},
      {"-0.5", 0, 10, 5, 5, true, "-0.500000 < 0.000000 (mínimo), valor por defecto: 5.000000"},
      // The checks run on the default too when the text is no number.
      {"x", 0, 10, 20, 20, true, "20.000000 > 10.000000 (máximo), valor por defecto: 20.000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    // A new object per row, since the accumulated flag would otherwise carry a failure into the
    // rows after it.
    ObjetoBase o("O");
    avisos.olvidar();
    EXPECT_FLOAT_EQ(o.convertirReal(c.texto, c.minimo, c.maximo, c.porDefecto), c.esperado);
    EXPECT_EQ(o.hayErrorConversion(), c.falla);
    EXPECT_EQ(o.hayErrorAcumulado(), c.falla);
    if (*c.aviso) {
      // ASSERT, not EXPECT: with no box recorded there is no last one to look at.
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, c.aviso);
      EXPECT_EQ(avisos.ultimo().titulo, "Error");
      EXPECT_FALSE(avisos.ultimo().esPregunta);
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u);
    }
  }
}

// The separator is a setting shared beyond this test, so the previous one is put back at the end.
// The loop uses only EXPECT, which does not return early, so a failed check still reaches that
// restoring call.
TEST_F(Conversion, LosNumerosNoDependenDelSeparadorDelUsuario) {
  const char anterior = plataforma::separadorDecimal();
  for (char sep : {'.', ','}) {
    plataforma::ponSeparadorDecimal(sep);
    ObjetoBase o("O");
    EXPECT_FLOAT_EQ(o.convertirReal("1,25", 0, 10, 5), 1.25f);
    EXPECT_FLOAT_EQ(o.convertirReal("1.25", 0, 10, 5), 1.25f);
  }
  plataforma::ponSeparadorDecimal(anterior);
}

// The fraction is dropped before the bounds are checked: "10.9" becomes 10 and passes a maximum of
// 10, whereas "11" is refused. Truncation goes towards zero, so "-2.9" gives -2, not -3.
TEST_F(Conversion, ConvertirEnteroTruncaHaciaCero) {
  struct Caso {
    const char* texto;
    int esperado;
    bool falla;
    const char* aviso;
  } casos[] = {
      {"3.7", 3, false, ""},
      {"-2.9", -2, false, ""},
      {"-0.5", 0, false, ""},
      {"10.9", 10, false, ""},
      {"11", 5, true, "11 > 10 (máximo), valor por defecto: 5"},
      {"-11", 5, true, "-11 < -10 (mínimo), valor por defecto: 5"},
      // Far outside the 32-bit range: refused, never wrapped into range.
      {"1e20", 5, true, "100000000000000000000 > 10 (máximo), valor por defecto: 5"},
      {"", 5, true, ""},
      {"tres", 5, true, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ObjetoBase o("O");
    avisos.olvidar();
    EXPECT_EQ(o.convertirEntero(c.texto, -10, 10, 5), c.esperado);
    EXPECT_EQ(o.hayErrorConversion(), c.falla);
    if (*c.aviso) {
      ASSERT_EQ(avisos.cuantos(), 1u);
      EXPECT_EQ(avisos.ultimo().texto, c.aviso);
    } else {
      EXPECT_EQ(avisos.cuantos(), 0u);
    }
  }
}

// The state depends on the old value, the old state and whether the text was accepted. For
// example, "12" exceeds 10, so the field takes the default 5 and is marked ESTADO_ERRONEO. Typing
// "3" over a stored 3 keeps ESTADO_LEIDO, but turns ESTADO_ERRONEO into ESTADO_ENTRADO, because an
// accepted text must clear the refusal even when the number is the same.
TEST_F(Conversion, ActualizarGuardaValorYEstado) {
  struct Caso {
    const char* texto;
    float campo;
    std::int32_t estado;
    float campoFinal;
    std::int32_t estadoFinal;
  } casos[] = {
      {"", 3, ESTADO_DEFECTO, 5, ESTADO_ERRONEO},      // empty: default, refused
      {"abc", 3, ESTADO_ENTRADO, 5, ESTADO_ERRONEO},
      {"12", 3, ESTADO_LEIDO, 5, ESTADO_ERRONEO},      // out of range
      {"4", 3, ESTADO_DEFECTO, 4, ESTADO_ENTRADO},     // a new value typed
      {"3", 3, ESTADO_LEIDO, 3, ESTADO_LEIDO},         // unchanged: keeps its state
      {"3", 3, ESTADO_DEFECTO, 3, ESTADO_DEFECTO},
      {"3", 3, ESTADO_ERRONEO, 3, ESTADO_ENTRADO},     // a refused value typed again
      {"5", 3, ESTADO_ERRONEO, 5, ESTADO_ENTRADO},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    ObjetoBase o("O");
    float campo = c.campo;
    std::int32_t estado = c.estado;
    o.actualizarReal(campo, estado, c.texto, 0, 10, 5);
    EXPECT_FLOAT_EQ(campo, c.campoFinal);
    EXPECT_EQ(estado, c.estadoFinal);
    EXPECT_FALSE(o.hayErrorConversion());  // cleared after use
    EXPECT_EQ(o.hayErrorAcumulado(), c.estadoFinal == ESTADO_ERRONEO);

    // The same rows serve for integers because their numbers are all whole, so the casts lose
    // nothing. The object is reused, so its accumulated flag may already be set and is not checked
    // again.
    std::int32_t entero = static_cast<std::int32_t>(c.campo);
    std::int32_t estadoEntero = c.estado;
    o.actualizarEntero(entero, estadoEntero, c.texto, 0, 10, 5);
    EXPECT_EQ(entero, static_cast<std::int32_t>(c.campoFinal));
    EXPECT_EQ(estadoEntero, c.estadoFinal);
  }
}

// The second update succeeds, yet the flag raised by "x" remains. A caller can thus update several
// fields and ask once at the end whether one of them failed.
TEST_F(Conversion, ElErrorAcumuladoSoloLoLimpiaQuienLlama) {
  float campo = 0;
  std::int32_t estado = 0;
  objeto.actualizarReal(campo, estado, "x", 0, 10, 1);
  objeto.actualizarReal(campo, estado, "2", 0, 10, 1);
  EXPECT_TRUE(objeto.hayErrorAcumulado());
  objeto.limpiarErrorAcumulado();
  EXPECT_FALSE(objeto.hayErrorAcumulado());
}

// Equality with the default is decided first: such text gets ESTADO_DEFECTO whether or not it
// changed. Otherwise a change gives ESTADO_ENTRADO and unchanged text keeps its state.
TEST(ActualizarTexto, EstadoSegunCambioYDefecto) {
  ObjetoBase o("O");
  std::string campo = "A";
  std::int32_t estado = ESTADO_LEIDO;
  o.actualizarTexto(campo, estado, "A", "Ninguno");
  EXPECT_EQ(estado, ESTADO_LEIDO);  // unchanged text keeps the state
  o.actualizarTexto(campo, estado, "B", "Ninguno");
  EXPECT_EQ(campo, "B");
  EXPECT_EQ(estado, ESTADO_ENTRADO);
  o.actualizarTexto(campo, estado, "Ninguno", "Ninguno");
  EXPECT_EQ(campo, "Ninguno");
  EXPECT_EQ(estado, ESTADO_DEFECTO);
  // The step before already left ESTADO_DEFECTO; without this reset the last check would pass even
  // if the call did nothing.
  estado = ESTADO_LEIDO;
  o.actualizarTexto(campo, estado, "Ninguno", "Ninguno");  // equal to the default, unchanged
  EXPECT_EQ(estado, ESTADO_DEFECTO);
}

// Accepted here are unaccented letters, digits, space, underscore, hyphen and comma; the empty
// name counts as valid too.
TEST(ObjetoBase, NombresValidos) {
  ObjetoBase o("O");
  for (const char* bueno : {"", "Muro_01-A, planta 2", "ABCxyz0123456789"})
    EXPECT_TRUE(o.esNombreValido(bueno)) << bueno;
  // The first literal is split in two because a hexadecimal escape takes in every hex digit that
  // follows, and the final "a" is one.
  for (const char* malo : {"Espa\xC3\xB1" "a", "Cami\xC3\xB3n", "P1.2", "a/b", "a\\b", "\"a\"",
                           "tab\there"})
    EXPECT_FALSE(o.esNombreValido(malo)) << malo;
}

// The number returned is the index of the last field, not the count: three fields give 2 and a
// text without commas gives 0. Blanks just after a comma are dropped, the first field keeps its
// own, and the text from the line break on is ignored. Each call replaces the vector's contents,
// and empty fields at the end are kept.
TEST(ObjetoBase, SepararCampos) {
  std::vector<std::string> campos;
  int n = -1;
  ObjetoBase::separarCampos(" a ,b, \tc\nresto", campos, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(campos, (std::vector<std::string>{" a ", "b", "c"}));

  ObjetoBase::separarCampos("uno", campos, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(campos, (std::vector<std::string>{"uno"}));

  ObjetoBase::separarCampos("x,,", campos, n);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(campos, (std::vector<std::string>{"x", "", ""}));
}

// The first code depends on how many were handed out earlier in the process, so only its lower
// bound and the step of one are checked.
TEST(ObjetoBase, CodigosUnicosConsecutivos) {
  const std::uint32_t a = dameNuevoCodigo();
  const std::uint32_t b = dameNuevoCodigo();
  EXPECT_GE(a, 1u);
  EXPECT_EQ(b, a + 1);
}

// The root class leaves the output argument untouched for an attribute it doesn't know. Each
// variable therefore starts with a recognisable value, which must survive the call.
TEST(ObjetoBase, LaRaizNoRespondeAtributosYBuscaSoloSuNombre) {
  ObjetoBase o("Muro1");
  std::string texto = "previo";
  float real = 1.5f;
  int entero = 7;
  bool logico = true;
  int color = 99;
  o.dameAtributoTexto("Nombre", texto);
  o.dameAtributoReal("Nombre", real);
  o.dameAtributoEntero("Nombre", entero);
  o.dameAtributoLogico("Nombre", logico);
  o.dameColorAtributo("Grupo", color);
  EXPECT_EQ(texto, "previo");
  EXPECT_EQ(real, 1.5f);
  EXPECT_EQ(entero, 7);
  EXPECT_TRUE(logico);
  EXPECT_EQ(color, 99);

  EXPECT_EQ(o.buscarPorNombre("Muro1"), &o);
  // The search is case-sensitive.
  EXPECT_EQ(o.buscarPorNombre("muro1"), nullptr);
  EXPECT_EQ(o.buscarPorNombre("Muro2"), nullptr);
  o.ponNombreCompleto("Largo");
  EXPECT_EQ(o.buscarPorNombreCorto("Largo"), &o);
  EXPECT_EQ(o.buscarPorClave(""), &o);  // no operation sets the key text

  // The root class holds no children: adding null throws, and so does index 0, while the count
  // stays at 0.
  EXPECT_THROW(o.anadirHijo(nullptr), std::logic_error);
  EXPECT_THROW(o.dameHijo(0), std::logic_error);
  EXPECT_EQ(o.dameNumeroHijos(), 0);
  EXPECT_EQ(o.esValido(), 1);
}

namespace {

// Covers the value forms the readers must handle: quoted text with a blank, a bare word, numbers,
// and lists in parentheses. The tests also ask for keywords such as GROUP or VECES that must stay
// out of this record.
const char* const kRegistro =
    "\"M1\" = MATERIAL\n"
    "   NAME        = \"Ladrillo hueco\"\n"
    "   TYPE        = PROPERTIES\n"
    "   CONDUCTIVITY = 0.49\n"
    "   DENSITY     = 1200\n"
    "   CAPAS       = ( \"L1\", \"L 2\", \"L3\" )\n"
    "   DIMENSIONES = ( 1.5, 2, 3.25 )\n"
    "   ..\n";

}  // namespace

TEST(LecturaDeClaves, ValoresPresentesAusentesYSinLector) {
  LeerBDL lector = LeerBDL::desdeTexto(kRegistro);
  ObjetoBase o("M1");

  float real = 7.0f;
  std::int32_t estadoReal = ESTADO_DEFECTO;
  o.leerReal(&lector, "CONDUCTIVITY", &real, &estadoReal);
  EXPECT_FLOAT_EQ(real, 0.49f);
  EXPECT_EQ(estadoReal, ESTADO_LEIDO);

  std::int32_t entero = 3;
  std::int32_t estadoEntero = ESTADO_DEFECTO;
  o.leerEntero(&lector, "DENSITY", &entero, &estadoEntero);
  EXPECT_EQ(entero, 1200);
  EXPECT_EQ(estadoEntero, ESTADO_LEIDO);

  std::string texto = "previo";
  std::int32_t estadoTexto = ESTADO_DEFECTO;
  o.leerTexto(&lector, "NAME", texto, estadoTexto);
  EXPECT_EQ(texto, "Ladrillo hueco");
  EXPECT_EQ(estadoTexto, ESTADO_LEIDO);
  // A bare word is read like a quoted one, whose quotes are removed.
  o.leerTexto(&lector, "TYPE", texto, estadoTexto);
  EXPECT_EQ(texto, "PROPERTIES");

  // Absent keywords and a missing reader keep the constructor's defaults.
  real = 7.0f;
  estadoReal = ESTADO_DEFECTO;
  // Both calls come before the checks, so a write by either one would show.
  o.leerReal(&lector, "SPECIFIC-HEAT", &real, &estadoReal);
  o.leerReal(nullptr, "CONDUCTIVITY", &real, &estadoReal);
  EXPECT_EQ(real, 7.0f);
  EXPECT_EQ(estadoReal, ESTADO_DEFECTO);
  entero = 3;
  estadoEntero = ESTADO_DEFECTO;
  o.leerEntero(&lector, "VECES", &entero, &estadoEntero);
  o.leerEntero(nullptr, "DENSITY", &entero, &estadoEntero);
  EXPECT_EQ(entero, 3);
  EXPECT_EQ(estadoEntero, ESTADO_DEFECTO);
  texto = "previo";
  estadoTexto = ESTADO_DEFECTO;
  o.leerTexto(&lector, "GROUP", texto, estadoTexto);
  o.leerTexto(nullptr, "NAME", texto, estadoTexto);
  EXPECT_EQ(texto, "previo");
  EXPECT_EQ(estadoTexto, ESTADO_DEFECTO);
}

TEST(LecturaDeClaves, Listas) {
  LeerBDL lector = LeerBDL::desdeTexto(kRegistro);
  ObjetoBase o("M1");

  std::vector<std::string> nombres{"previo"};
  std::int32_t estado = ESTADO_DEFECTO;
  // Items are appended, so "previo" stays in front; a caller wanting only the record's items must
  // pass an empty vector.
  o.leerListaTextos(&lector, "CAPAS", nombres, estado);
  EXPECT_EQ(nombres, (std::vector<std::string>{"previo", "L1", "L 2", "L3"}));
  EXPECT_EQ(estado, ESTADO_LEIDO);

  std::vector<std::string> vacia;
  estado = ESTADO_DEFECTO;
  o.leerListaTextos(&lector, "VENTANAS", vacia, estado);
  EXPECT_TRUE(vacia.empty());
  EXPECT_EQ(estado, ESTADO_DEFECTO);

  std::vector<std::string> numeros;
  // Numbers arrive as text with two decimals, so 1.5 becomes "1.50" and 2 becomes "2.00". An
  // absent keyword leaves the three earlier items in place.
  o.leerListaReales(&lector, "DIMENSIONES", numeros);
  EXPECT_EQ(numeros, (std::vector<std::string>{"1.50", "2.00", "3.25"}));
  o.leerListaReales(&lector, "AUSENTE", numeros);
  EXPECT_EQ(numeros.size(), 3u);
}
