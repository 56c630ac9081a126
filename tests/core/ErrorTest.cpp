/*
 * Checks the message catalogue and the boxes shown from it. The composing functions are called
 * without an instance and turn a code, a detail and a language into text, caption and icon, so
 * they can be compared directly. The showing methods go through the singleton, take the language
 * from Idioma at the time of the call, and are observed through a recorder of boxes. The last
 * group reads the log of the calculation engine, which falls back to message 54 when it has
 * nothing to show.
 */
#include "core/Error.h"

#include <string>

#include <gtest/gtest.h>

#include "core/Directorios.h"
#include "core/Idioma.h"
#include "platform/Avisos.h"
#include "tests/support/TemporalTest.h"

using plataforma::Icono;

namespace {

constexpr unsigned char ES = Idioma::kEspanol;
constexpr unsigned char EN = Idioma::kIngles;
constexpr unsigned char CL = Idioma::kChileno;

// Puts the language back to Spanish after each test.
class ConIdioma : public ::testing::Test {
 protected:
  // The language belongs to a singleton and would otherwise carry over into the next test, where
  // Spanish is expected.
  void TearDown() override { Idioma::dameInstancia()->ponIdioma(ES); }
};

// One catalogue entry as it must come out, byte for byte: blanks and line ends at the close of a
// text are part of it.
struct CasoMensaje {
  int codigo;
  unsigned char idioma;
  const char* detalle;
  const char* texto;
  const char* titulo;
  Icono icono;
};

// Caption and icon are chosen separately, so one cannot be derived from the other: code 17 has the
// caption Error with the information icon, and code 29 the caption Information with the warning
// icon.
TEST(ErrorCatalogo, TextosCaptionsEIconosPorIdioma) {
  const CasoMensaje casos[] = {
      {0, ES, "datos.inp", "No se puede abrir el fichero: datos.inp.\n", "Información", Icono::Informacion},
      {0, EN, "datos.inp", "It was impossible to open the file: datos.inp.\n", "Information", Icono::Informacion},
      {0, CL, "datos.inp", "No se puede abrir el fichero: datos.inp.\n", "Información", Icono::Informacion},
      {1, ES, "fdefault", "El fichero fdefault está corrupto.\n", "Error", Icono::Error},
      {5, ES, "", "No se puede calcular sin \n elegir antes una localidad\n", "Información", Icono::Informacion},
      {6, ES, "", "Antes de mostrar los resultados hay q calcular.\n", "Error de omisión", Icono::Informacion},
      {6, EN, "", "Before showing results it is necessary to accomplish calculations.\n", "Omission error", Icono::Informacion},
      {8, ES, "P1", "El Polígono \"P1\" que está utilizando aun no ha sido definido.\n", "Información", Icono::Informacion},
      {10, ES, "casa", "El Edificio casa no está bien definido.\n ", "Información", Icono::Informacion},
      {11, EN, "casa", "The building \"casa\" is not correctly defined.", "Information", Icono::Informacion},
      {17, ES, "", "El valor que introdujo no es válido para este campo.\n", "Error", Icono::Informacion},
      {19, ES, "", "El polígono es incorrecto.\nSolapa a otro polígono ya existente.", "Información", Icono::Aviso},
      {29, EN, "", "There aren´t Roof. No CoolPanel has been defined. \n", "Information", Icono::Aviso},
      {30, ES, "", "La librería está corrupta. Póngase en contacto con su administrador.\n", "Error", Icono::Error},
      {45, EN, "", "It has been impossible to read savings result file.\n", "Error", Icono::Error},
      {52, ES, "",
       "Ha definido un elemento con 30 vértices. \nSi añade un nuevo vértice a este elemento el fichero generado no será compatible con MURVANE\n",
       "Información", Icono::Informacion},
      {62, ES, "", "El fichero de configuración no existe, el programa no se puede ejecutar.\n", "Error", Icono::Error},
      {65, CL, "Nombre", "Rellene los datos siguientes:\n Nombre.\n", "Información", Icono::Informacion},
  };
  for (const CasoMensaje& c : casos) {
    // The language is an unsigned char; without the cast it would be printed as a character and
    // not as a number.
    SCOPED_TRACE(testing::Message() << "code " << c.codigo << " language " << int(c.idioma));
    const auto m = Error::componerError(c.codigo, c.detalle, c.idioma);
    // Stops here when there is no value, since the next lines dereference it.
    ASSERT_TRUE(m.has_value());
    EXPECT_EQ(m->texto, c.texto);
    EXPECT_EQ(m->titulo, c.titulo);
    EXPECT_EQ(m->icono, c.icono);
  }
}

// Two different kinds of nothing. A code without text in a known language gives a value that holds
// an empty box; an unknown language, here 3, gives no value. Comparing the optional with
// MensajeError{} tells them apart, because an optional without a value is not equal to it.
TEST(ErrorCatalogo, CodigoSinTextoDaCajaVaciaEIdiomaDesconocidoNada) {
  for (int codigo : {20, 25, 31, 44, 66, 200, -1}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Error::componerError(codigo, "x", ES), MensajeError{});
    EXPECT_EQ(Error::componerError(codigo, "x", EN), MensajeError{});
  }
  EXPECT_FALSE(Error::componerError(0, "x", 3).has_value());
}

TEST(ErrorCatalogo, ElDetalleEntraTalCual) {
  // A % in a name is never read as a format; an absent detail is empty.
  EXPECT_EQ(Error::componerError(23, "a%sb%d", ES)->texto, "El nombre a%sb%d está siendo utilizado.\n");
  EXPECT_EQ(Error::componerError(0, {}, ES)->texto, "No se puede abrir el fichero: .\n");
  // A long detail is inserted whole, unlike the text of the engine's log, which is cut.
  const std::string largo(600, 'x');
  EXPECT_EQ(Error::componerError(64, largo, ES)->texto, "La librería " + largo + " es estándar.\n");
}

TEST(ErrorCatalogo, TextosQueFaltabanEnUnIdioma) {
  // The catalogue lacked the English texts of 50 to 65 and the Spanish ones
  // of 45 to 49; a box never comes up empty for them.
  for (int codigo = 45; codigo <= 65; ++codigo) {
    SCOPED_TRACE(codigo);
    for (unsigned char idioma : {ES, EN}) {
      const auto m = Error::componerError(codigo, "d", idioma);
      EXPECT_FALSE(m->texto.empty());
      EXPECT_FALSE(m->titulo.empty());
    }
  }
  EXPECT_EQ(Error::componerError(54, "", EN)->icono, Icono::Error);
}

// Some names end in a blank and others do not, and the composed boxes insert them as they are, so
// the blank shows in the final text. An unknown language, 7 here, gets the Spanish name. A kind
// without a name in the language gives an empty string, as 16 does in English.
TEST(ErrorCatalogo, NombresDeTipos) {
  struct {
    int tipo;
    unsigned char idioma;
    const char* nombre;
  } casos[] = {
      {0, ES, "Edificio "},        {0, EN, "Building "},
      {1, ES, "Planta"},           {1, CL, "Piso"},
      {1, EN, "Floor "},           {1, 7, "Planta"},
      {6, ES, "Cerramiento en Contacto con el Terreno "},
      {9, CL, "Polígono "},        {14, EN, "Operational conditions "},
      {16, ES, "Hueco"},           {16, CL, "Vano"},
      {16, EN, ""},                {7, ES, ""},
      {7, EN, ""},                 {8, CL, ""},
      {15, ES, ""},                {36, ES, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "kind " << c.tipo << " language " << int(c.idioma));
    EXPECT_EQ(Error::nombreTipo(c.tipo, c.idioma), c.nombre);
  }
}

// The two kinds come first and then the two names, in the same order: the object that refers and
// the one it refers to. Kind 0 named Casa refers to kind 13 named Ladrillo.
TEST(ErrorCatalogo, CajasCompuestas) {
  const MensajeError ref = Error::componerReferenciaInexistente(0, 13, "Casa", "Ladrillo", ES);
  // The double blank comes from "Edificio ", which ends in one, followed by " - ".
  EXPECT_EQ(ref.texto,
            "En el Edificio  - Casa se hace referencia a un Material  - Ladrillo\n que NO EXISTE en la base de datos.\n ");
  EXPECT_EQ(ref.titulo, "Información");
  EXPECT_EQ(ref.icono, Icono::Informacion);

  EXPECT_EQ(Error::componerReferenciaInexistente(4, 10, "V1", "Doble", EN).texto,
            "In the Window  - V1 it is referenced a Glass  - Doble\n that DOES NOT EXIST in the database.\n ");
  EXPECT_EQ(Error::componerReferenciaInexistente(4, 10, "V1", "Doble", EN).titulo, "Information");

  EXPECT_EQ(Error::componerNombreUtilizado(1, "P01", CL).texto,
            "El nombre P01 está siendo utilizado por otro/a Piso.\n");
  // The blank before the full stop is the one at the end of "Zone ".
  EXPECT_EQ(Error::componerNombreUtilizado(2, "E1", EN).texto, "The name E1 is being used by another Zone .\n");

  // The element box keeps its Spanish wording in English.
  const MensajeError elem = Error::componerErrorElemento(1, "P01", "La altura es cero.", EN);
  // The name of the kind and the caption do follow the language; only the sentence around them
  // stays as it is.
  EXPECT_EQ(elem.texto, "En el Floor  - P01 : La altura es cero.\n ");
  EXPECT_EQ(elem.titulo, "Information");
}

// The engine numbers its errors in its own way, so a code must not be passed to the other
// function: engine code 31 has the text that the catalogue keeps under 54. There is no language
// argument, and the texts are Spanish.
TEST(ErrorCatalogo, NumeracionDelMotor) {
  // The detail goes in twice, once in each sentence.
  EXPECT_EQ(Error::componerErrorMotor(11, "casa").texto,
            "El Edificio casa no está bien definido.\nNo se puede realizar casa NBE.\n");
  EXPECT_EQ(Error::componerErrorMotor(34, "Tablas(Dunar).dat").texto,
            "El fichero Tablas(Dunar).dat no se encuentra.\n");
  EXPECT_EQ(Error::componerErrorMotor(34, "x").titulo, "Información");
  EXPECT_EQ(Error::componerErrorMotor(35, "x").texto, "Error en cálculo: x.\n");
  EXPECT_EQ(Error::componerErrorMotor(4, "").texto, "No se pueden llevar a cabo los cálculos.\n");
  EXPECT_EQ(Error::componerErrorMotor(18, "").titulo, "Error");
  EXPECT_EQ(Error::componerErrorMotor(31, "").texto, "Ha ocurrido un error inesperado.\n");
  EXPECT_EQ(Error::componerErrorMotor(30, "").titulo, "Error");
  // 19, 23, 29, 54 and 62 do have a text in the catalogue, yet as engine codes they give an empty
  // box.
  for (int codigo : {19, 23, 29, 36, 54, 62}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(Error::componerErrorMotor(codigo, "x"), MensajeError{});
  }
}

// The test framework builds a new fixture for each test, so every test starts with its own
// recorder. The Error pointer is the shared instance and is not deleted here.
class ErrorCajas : public ConIdioma {
 protected:
  plataforma::AvisosGrabados avisos;
  Error* error = Error::dameInstancia();
};

TEST_F(ErrorCajas, MuestraEnElIdiomaDeCadaLlamada) {
  error->mostrarError(7);
  Idioma::dameInstancia()->ponIdioma(EN);
  error->mostrarError(7);
  Idioma::dameInstancia()->ponIdioma(9);
  error->mostrarError(7);  // no box in an unknown language
  // Three calls and two boxes: the one made under language 9 shows nothing and fails silently.
  ASSERT_EQ(avisos.cuantos(), 2u);
  EXPECT_EQ(avisos.vistos()[0].texto, "Los resultados no se pueden visualizar.\n");
  EXPECT_EQ(avisos.vistos()[1].texto, "Results can not be showed.\n");
  EXPECT_EQ(avisos.vistos()[1].titulo, "Information");
  EXPECT_FALSE(avisos.vistos()[1].esPregunta);
}

TEST_F(ErrorCajas, MensajeLibreSinIcono) {
  error->mostrarMensaje("Hola", "Información");
  EXPECT_EQ(avisos.ultimo().texto, "Hola");
  EXPECT_EQ(avisos.ultimo().titulo, "Información");
  EXPECT_EQ(avisos.ultimo().icono, Icono::Ninguno);
}

TEST_F(ErrorCajas, NombreTipoSigueAlIdioma) {
  Idioma::dameInstancia()->ponIdioma(CL);
  EXPECT_EQ(error->dameNombreTipo(16), "Vano");
  error->mostrarErrorElemento(16, "H1", "sin marco");
  // A single blank before the dash this time, since "Vano" does not end in one.
  EXPECT_EQ(avisos.ultimo().texto, "En el Vano - H1 : sin marco\n ");
}

class ErrorLogMotor : public ConIdioma {
 protected:
  pruebas::CarpetaTemporal tmp;
  plataforma::AvisosGrabados avisos;
};

TEST_F(ErrorLogMotor, MuestraElTextoDelLog) {
  // The engine writes Windows-1252 with CR LF.
  const std::string ruta = tmp.escribir("Error.log", "Fichero meteorol\xF3gico ausente\r\nL\xEDnea 2\r\n");
  Error::dameInstancia()->mostrarErrorCalculo(ruta);
  ASSERT_EQ(avisos.cuantos(), 1u);
  // The text is converted to UTF-8 and each CR LF becomes one line feed; the last line end is
  // kept.
  EXPECT_EQ(avisos.ultimo().texto, "Fichero meteorológico ausente\nLínea 2\n");
  EXPECT_EQ(avisos.ultimo().titulo, "Error de cálculo");
  EXPECT_EQ(avisos.ultimo().icono, Icono::Error);
}

// Without a path, the log is looked for in the TMP folder of config.ini. The folders must
// therefore be loaded before the call.
TEST_F(ErrorLogMotor, BuscaElLogEnLaCarpetaTemporal) {
  tmp.escribir("config.ini", "TMP = temp\\\r\n");
  std::filesystem::create_directory(tmp.ruta() / "temp");
  tmp.escribir("temp/Error.log", "Zona sin muros");
  Directorios::dameInstanciaEn(tmp.ruta().string());
  Error::dameInstancia()->mostrarErrorCalculo();
  // Destroyed before the assertions: a failed ASSERT leaves the test at once and would otherwise
  // leave the singleton pointing to a deleted folder.
  Directorios::destruirInstancia();
  ASSERT_EQ(avisos.cuantos(), 1u);
  EXPECT_EQ(avisos.ultimo().texto, "Zona sin muros");
}

// The first character decides. A log that starts with a blank or a line end counts as having no
// message, even when text follows.
TEST_F(ErrorLogMotor, LogAusenteVacioOQueEmpiezaEnBlancoDaMensaje54) {
  const MensajeError m54 = *Error::componerError(54, "", ES);
  EXPECT_EQ(Error::componerErrorCalculo(tmp.fichero("Error.log"), ES), m54);
  EXPECT_EQ(Error::componerErrorCalculo(tmp.escribir("vacio.log", ""), ES), m54);
  EXPECT_EQ(Error::componerErrorCalculo(tmp.escribir("blanco.log", " El calculo fallo"), ES), m54);
  // The carriage return is the first character here, so the second line is not reached.
  EXPECT_EQ(Error::componerErrorCalculo(tmp.escribir("linea.log", "\r\nEl calculo fallo"), ES), m54);
  EXPECT_EQ(m54.texto, "Ha ocurrido un error inesperado.\n");
  EXPECT_EQ(m54.icono, Icono::Error);
}

TEST_F(ErrorLogMotor, LogLargoSeCortaEnCaracteres) {
  // 600 two-byte characters once read: the box shows the first 499 whole.
  const std::string ruta = tmp.escribir("Error.log", std::string(600, '\xF1'));
  const MensajeError m = Error::componerErrorCalculo(ruta, ES);
  // In UTF-8 the limit amounts to 499 x 2 = 998 bytes; it counts characters, so none is split in
  // half.
  std::string esperado;
  for (int i = 0; i < 499; ++i) esperado += "ñ";
  EXPECT_EQ(m.texto, esperado);
}

} // namespace
